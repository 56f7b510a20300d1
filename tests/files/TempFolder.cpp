// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempFolder.h"

#include <stdlib.h>

#include <stdexcept>

namespace v7::testing_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "v7test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs the string's own buffer. Throwing here stops
  // a test from running without its folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Owner permissions are added first so a folder that a test made read-only can still be emptied.
  // The error_code overloads keep the destructor from throwing.
  std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(root_, ignored);
}

}  // namespace v7::testing_support
