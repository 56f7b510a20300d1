// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileErrorObserver.h"

#include "files/AtomicFile.h"

namespace v7 {

// The error number is put in as a plain decimal, so errorCode 13 gives "Errcode=13,Can't write to
// file:" followed by the path on the next line.
std::string FileWriteErrorText(int errorCode, const std::string& path) {
  return "Errcode=" + std::to_string(errorCode) + ",Can't write to file:\n" + path +
         "\nProbaby it is write protected.";
}

std::string FileReadErrorText(const std::string& path) {
  return "Can't write to file:\n" + path + "\nProbaby it is write protected.";
}

// Lines are joined with '\n', with none after the last, so an empty span gives an empty string.
std::string LimitedValuesText(std::span<const LimitedValue> values) {
  std::string text;
  for (const LimitedValue& v : values) {
    if (!text.empty()) text += '\n';
    text +=
        std::string(v.name) + ' ' + std::to_string(v.given) + " -> " + std::to_string(v.limited);
  }
  return text;
}

bool ReadFileReporting(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out,
                       FileErrorObserver& observer) {
  const FileResult result = ReadFileBytes(path, maxBytes, out);
  if (result.ok) return true;
  // Only a FIFO, device or socket gets the dedicated callback. Every other failure, a folder
  // included, gets the generic box, and the box text does not carry the error number.
  if (IsNotRegularFileError(result.errorCode))
    observer.OnNotRegularFile(path);
  else
    observer.OnFileError(kFileErrorCaption, FileReadErrorText(path));
  return false;
}

}  // namespace v7
