// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/LanguageTable.h"

#include <QStringDecoder>

namespace v7 {

namespace {

constexpr char kSection[] = "string";

bool IsSectionHeader(const QString& line) {
  return line.startsWith(u'[') && line.endsWith(u']');
}

bool IsComment(const QString& line) {
  return line.startsWith(QLatin1String("//")) || line.startsWith(u';');
}

}  // namespace

bool LanguageTable::Parse(const QByteArray& gbkText) {
  // Cleared first, so a refusal leaves the table empty.
  entries_.clear();
  // The decoder is stateless, so hasError afterwards reports any invalid bytes. isValid is false
  // when this Qt build has no GBK codec.
  QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
  if (!decoder.isValid()) return false;
  const QString text = decoder.decode(gbkText);
  if (decoder.hasError()) return false;

  bool inStringSection = false;
  // Splits on '\n' only; AddLine drops a trailing '\r'. The section flag carries from line to
  // line.
  for (const QString& rawLine : text.split(u'\n')) AddLine(rawLine, &inStringSection);
  return true;
}

void LanguageTable::AddLine(const QString& rawLine, bool* inStringSection) {
  const QString line = rawLine.endsWith(u'\r') ? rawLine.chopped(1) : rawLine;
  const QString trimmed = line.trimmed();
  if (IsSectionHeader(trimmed)) {
    *inStringSection = trimmed.mid(1, trimmed.size() - 2).trimmed().toLower() == kSection;
    return;
  }
  if (!*inStringSection || trimmed.isEmpty() || IsComment(trimmed)) return;
  // The key is taken from the untrimmed line, left of the first '='. A line of spaces then '='
  // yields an empty key and is dropped below.
  const qsizetype equals = line.indexOf(u'=');
  if (equals <= 0) return;
  const QString key = line.left(equals).trimmed().toLower();
  if (key.isEmpty() || entries_.contains(key)) return;  // the first of equal keys wins
  // The value is everything after '=', untrimmed, cut to 999 characters.
  entries_.insert(key, line.mid(equals + 1).left(kMaxValueLength));
}

QString LanguageTable::Lookup(const QString& key) const {
  // Keys are lower-cased both when stored and when looked up, so case never matters.
  return entries_.value(key.toLower());
}

QString LanguageTable::Title(int dialogId) const {
  // Builds "IDD<dialog>_title"; Lookup lower-cases it.
  return Lookup(QStringLiteral("IDD%1_title").arg(dialogId));
}

QString LanguageTable::ControlText(int dialogId, int controlId) const {
  return Lookup(QStringLiteral("IDD%1_%2").arg(dialogId).arg(controlId));
}

}  // namespace v7
