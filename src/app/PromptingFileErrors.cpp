// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PromptingFileErrors.h"

#include <QString>

#include "controllers/Prompts.h"
#include "i18n/TextPair.h"

namespace v7 {
namespace {

// Each pair holds the Chinese text first and the English second; In(language_) picks one, and the
// %1 and %2 placeholders are filled by QString::arg.
constexpr TextPair kCannotOpenCaption{"无法打开文件", "Can't open file"};
constexpr TextPair kNotRegularFileText{"这不是普通文件（可能是管道或设备），未读取：\n%1",
                                       "This is not a regular file (perhaps a pipe or a device), "
                                       "so nothing was read:\n%1"};
constexpr TextPair kValuesLimitedCaption{"数值已限制", "Values limited"};
constexpr TextPair kValuesLimitedText{"文件中有机器无法接受的数值，已限制为：\n%1\n\n%2",
                                      "The file holds values the machine cannot take; they were "
                                      "limited as follows:\n%1\n\n%2"};

}  // namespace

// The caption and text arrive already worded by the file layer and are shown as they are, only
// converted from std::string, with no translation here.
void PromptingFileErrors::OnFileError(const std::string& caption, const std::string& text) {
  prompts_.Tell(owner_, QString::fromStdString(caption), QString::fromStdString(text),
                PromptIcon::Warning);
}

// The path fills the text's single %1.
void PromptingFileErrors::OnNotRegularFile(const std::string& path) {
  prompts_.Tell(owner_, kCannotOpenCaption.In(language_),
                kNotRegularFileText.In(language_).arg(QString::fromStdString(path)),
                PromptIcon::Warning);
}

// Limiting is reported as information rather than a warning: %1 takes the path and %2 the list
// that LimitedValuesText builds from the values.
void PromptingFileErrors::OnValuesLimited(const std::string& path,
                                          std::span<const LimitedValue> values) {
  prompts_.Tell(
      owner_, kValuesLimitedCaption.In(language_),
      kValuesLimitedText.In(language_).arg(QString::fromStdString(path),
                                           QString::fromStdString(LimitedValuesText(values))),
      PromptIcon::Information);
}

}  // namespace v7
