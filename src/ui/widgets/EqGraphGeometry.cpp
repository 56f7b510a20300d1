// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/EqGraphGeometry.h"

#include <algorithm>
#include <cmath>

#include "dsp/ResponseCurve.h"

namespace v7 {

// A graph squeezed below its margins keeps a one-pixel plot so the mappings stay finite.
EqGraphGeometry::EqGraphGeometry(int clientWidth, int clientHeight)
    : clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      width_(std::max(1, clientWidth - kPlotLeft - kRightMargin)),
      height_(std::max(1, clientHeight - kPlotTop - kBottomMargin)) {}

double EqGraphGeometry::XOfFrequency(double hz) const {
  return kPlotLeft + (std::log10(hz) - 1.0) * width_ / kDecades;
}

// +15 dB sits at the plot's top and -15 dB at its bottom; in a 147 px client the plot is 109 px
// high, so 0 dB lands at 18 + 54.5 = 72.5.
double EqGraphGeometry::YOfGain(double db) const {
  return kPlotTop + height_ * kGainTop / kGainSpan - db * height_ / kGainSpan;
}

// Points are spaced evenly across the plot width, so point kResponsePoints would land on Right().
double EqGraphGeometry::XOfPoint(int i) const {
  return kPlotLeft + static_cast<double>(i) * width_ / kResponsePoints;
}

// The inverse of XOfFrequency for x measured from the plot's left edge: plot x 0 gives 10 Hz.
double EqGraphGeometry::FrequencyAtPlotX(double plotX) const {
  return kStartHz * std::pow(10.0, kDecades * plotX / width_);
}

// The inverse of YOfGain for y measured from the plot's top: plot y 0 gives +15 dB and height_
// gives -15 dB.
double EqGraphGeometry::GainAtPlotY(double plotY) const {
  return kGainTop - kGainSpan * plotY / height_;
}

}  // namespace v7
