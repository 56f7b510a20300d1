// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RemoteFile.h"

#include <algorithm>
#include <vector>

#include "files/AtomicFile.h"
#include "files/FileNames.h"

namespace v7 {

bool WriteRemoteFile(const RemoteKeyTable& table, const std::string& chosenPath,
                     FileErrorObserver& observer) {
  // The extension is forced before writing, so the error text names the path actually written.
  const std::string path = WithRemoteExtension(chosenPath);
  const FileResult result = WriteFileAtomically(path, table);
  if (!result.ok)
    observer.OnFileError(kFileErrorCaption, FileWriteErrorText(result.errorCode, path));
  return result.ok;
}

bool ReadRemoteFile(RemoteKeyTable& table, const std::string& chosenPath,
                    FileErrorObserver& observer) {
  const std::string path = WithRemoteExtension(chosenPath);
  std::vector<uint8_t> bytes;
  // On failure nothing has been copied yet, so the table is left as it was.
  if (!ReadFileReporting(path, table.size(), bytes, observer)) return false;
  // Copies only the bytes read into the front of the table, so a short file leaves the remaining
  // entries unchanged.
  std::copy(bytes.begin(), bytes.end(), table.begin());
  return true;
}

}  // namespace v7
