// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "i18n/Language.h"

namespace v7 {

class Application;
class ChannelPanel;
class EqExchange;
class EqTextReportBox;
class MainRibbon;

// The EQ exchange in the running program: import, export, copy and paste of the shown page's
// EQ in the application menu and the band table's context menu, the box that reports what an
// accepted text limited or ignored, and the channel panel's device curve, remembered in the
// settings.
class EqExchangeSession : public QObject {
  Q_OBJECT

 public:
  // Element identifiers of the application menu entries.
  static constexpr int kFirstControlId = 33101;

  explicit EqExchangeSession(Application& app);
  ~EqExchangeSession() override;

  // Puts the commands in the application menu and on the channel panel.
  void Attach(MainRibbon& ribbon);
  void ApplyLanguage(Language language);

  EqExchange& Exchange() const { return *exchange_; }
  // The report shown last, while it is open.
  EqTextReportBox* ReportBox() const;

 private:
  ChannelPanel* Panel() const;
  void AttachPanel(ChannelPanel& panel);
  void ShowReport(const QString& caption, const QString& heading, const QString& notes);

  Application& app_;
  std::unique_ptr<EqExchange> exchange_;
  QPointer<EqTextReportBox> reportBox_;
};

}  // namespace v7
