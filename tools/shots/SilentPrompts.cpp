// SPDX-License-Identifier: GPL-3.0-or-later
#include "SilentPrompts.h"

#include <cstdio>

namespace v7::shots {

// Only the caption and text are reported, on standard error. The owner and icon are ignored.
void SilentPrompts::Tell(QWidget*, const QString& caption, const QString& text, PromptIcon) {
  std::fprintf(stderr, "message box \"%s\": %s\n", qPrintable(caption), qPrintable(text));
}

// The offered choices and the preset are ignored, and the answer is always No.
PromptAnswer SilentPrompts::Ask(QWidget*, const QString& caption, const QString& text,
                                PromptChoices, PromptAnswer) {
  std::fprintf(stderr, "question \"%s\": %s (answered No)\n", qPrintable(caption),
               qPrintable(text));
  return PromptAnswer::No;
}

// An empty name is how both file dialogs report that they were cancelled.
QString SilentPrompts::AskOpenFileName(QWidget*, const QString&) {
  return {};
}

QString SilentPrompts::AskSaveFileName(QWidget*, const QString&, const QString&, const QString&) {
  return {};
}

}  // namespace v7::shots
