// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "files/FileErrorObserver.h"

namespace v7::testing_support {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, because
// both stream iterators are at the end from the start.
inline std::vector<uint8_t> Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the file or cuts it to zero length, then writes exactly these bytes. Nothing is
// returned, so a test that depends on the result reads the file back.
inline void PutFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Records what a file operation tells the user.
struct RecordingObserver : FileErrorObserver {
  // Keeps only the latest caption and text. Both error callbacks add to calls, so a test can
  // require exactly one report of either kind.
  void OnFileError(const std::string& c, const std::string& t) override {
    caption = c;
    text = t;
    ++calls;
  }
  void OnNotRegularFile(const std::string& path) override {
    notRegular = path;
    ++calls;
  }
  // Limited values do not add to calls, so a read that only limits values still leaves calls at
  // zero.
  void OnValuesLimited(const std::string& path, std::span<const LimitedValue> values) override {
    limitedIn = path;
    limited.assign(values.begin(), values.end());
  }
  std::string caption;
  std::string text;
  std::string notRegular;
  std::string limitedIn;
  std::vector<LimitedValue> limited;
  int calls = 0;
};

}  // namespace v7::testing_support
