#include "cli/ProgressLine.h"

namespace v7 {

void ProgressLine::Show(int done, int total) {
  if (!shown_) return;
  err_.Text("\r" + label_ + " " + std::to_string(done) + "/" + std::to_string(total) +
            (done >= total ? "\n" : ""));
}

}  // namespace v7
