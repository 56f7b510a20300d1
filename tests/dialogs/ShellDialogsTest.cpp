// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "support/ScriptedPrompts.h"
#include "sync/ReadSequence.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/InfoBox.h"
#include "ui/dialogs/SyncDialog.h"

namespace v7 {
namespace {

// Returns the first child of type T whose controlId property equals id, or null when none does.
template <typename T>
T* ChildWithId(QWidget* parent, int id) {
  for (T* child : parent->findChildren<T*>())
    if (child->property("controlId").toInt() == id) return child;
  return nullptr;
}

// --- information box ---

TEST(InfoBox, TitleByLanguageAndANewMessageRestartsTheTime) {
  // The second message replaces the first and restarts the countdown at 1100 ms, so the remaining
  // time sits just under 1100 rather than near 5000; the 900 floor leaves room for a slow run.
  QPointer<InfoBox> box = new InfoBox(Language::English, nullptr);
  EXPECT_EQ(box->windowTitle(), QStringLiteral("Information"));
  EXPECT_EQ(ChildWithId<QPushButton>(box, InfoBox::kCloseId)->text(), QStringLiteral("Close"));
  box->ShowMessage(QStringLiteral("first"), 5000);
  box->ShowMessage(QStringLiteral("Setting valid"), 1100);
  EXPECT_EQ(box->Message(), QStringLiteral("Setting valid"));
  EXPECT_LE(box->RemainingMilliseconds(), 1100);
  EXPECT_GT(box->RemainingMilliseconds(), 900);
  delete box;
}

// A 20 ms message runs out and the box deletes itself; a 60 s one stays until its Close button is
// clicked, since Return does not close it.
TEST(InfoBox, DeletesItselfWhenItsTimeIsUpOrItIsClosed) {
  QPointer<InfoBox> timed = new InfoBox(Language::Chinese, nullptr);
  EXPECT_EQ(timed->windowTitle(), QStringLiteral("信息"));
  timed->ShowMessage(QStringLiteral("x"), 20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return timed.isNull(); }, 2000));

  QPointer<InfoBox> closed = new InfoBox(Language::Chinese, nullptr);
  closed->ShowMessage(QStringLiteral("x"), 60000);
  auto* button = ChildWithId<QPushButton>(closed, InfoBox::kCloseId);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("关闭"));
  QTest::keyClick(closed, Qt::Key_Return);  // Enter does nothing
  EXPECT_TRUE(closed->isVisible());
  button->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }, 2000));
}

// --- sync dialog ---

// Busy until the first count, then the count of requests done on a bar that fills, in the
// interface language.
TEST(SyncDialog, ShowsRequestsDoneOutOfTheSequenceLength) {
  // Expected texts per language; spoken is the progress bar's accessible description once 36 of 36
  // requests are done.
  const struct {
    Language language;
    const char16_t* title;
    const char16_t* wait;
    const char16_t* reading;
    const char16_t* writing;
    const char16_t* spoken;
  } cases[] = {
      {Language::English, u"Synchronize", u"Please wait a moment……", u"Reading from the machine……",
       u"Writing to the machine……", u"36 of 36 requests done"},
      {Language::Chinese, u"同步过程", u"当前正在与机器同步数据,请稍后......",
       u"正在从机器读取数据……", u"正在向机器写入数据……", u"36 / 36 个请求已完成"},
  };
  for (const auto& c : cases) {
    test::ScriptedPrompts prompts;
    SyncDialog dialog(c.language, prompts, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf16(c.title));
    auto* text = ChildWithId<QLabel>(&dialog, SyncDialog::kTextId);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QString::fromUtf16(c.wait));
    EXPECT_EQ(dialog.cursor().shape(), Qt::WaitCursor);
    dialog.show();
    // Showing starts the dialog's timers; Finish later stops them and hides the dialog.
    EXPECT_TRUE(dialog.TimersActive());
    // A QProgressBar with a maximum of 0 shows a busy indicator instead of a count.
    EXPECT_EQ(dialog.ProgressMaximum(), 0);  // busy
    EXPECT_TRUE(dialog.CountText().isEmpty());

    // The first count replaces the wait text with the reading or writing text for the kind given,
    // and the bar takes the total as its maximum.
    dialog.ShowProgress(SyncKind::kRead, 0, kReadSequenceRequests);
    EXPECT_EQ(text->text(), QString::fromUtf16(c.reading));
    EXPECT_EQ(dialog.CountText(), QStringLiteral("0 / 36"));
    dialog.ShowProgress(SyncKind::kRead, 36, kReadSequenceRequests);
    EXPECT_EQ(dialog.Progress(), 36);
    EXPECT_EQ(dialog.ProgressMaximum(), 36);
    EXPECT_EQ(dialog.CountText(), QStringLiteral("36 / 36"));
    auto* bar = ChildWithId<QProgressBar>(&dialog, SyncDialog::kProgressId);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->accessibleDescription(), QString::fromUtf16(c.spoken));
    // The write case carries its own total, 86 of 86.
    dialog.ShowProgress(SyncKind::kWrite, 86, 86);
    EXPECT_EQ(text->text(), QString::fromUtf16(c.writing));
    EXPECT_EQ(dialog.CountText(), QStringLiteral("86 / 86"));

    // Escape leaves the dialog open; it is hidden only by the Finish call below.
    QTest::keyClick(&dialog, Qt::Key_Escape);  // not a way out
    EXPECT_TRUE(dialog.isVisible());
    dialog.Finish();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.TimersActive());
    EXPECT_TRUE(prompts.records.empty());
  }
}

// The last constructor argument shortens the time-out to 50 ms; exec returns once it expires, and
// the error box must be raised only after the dialog is hidden.
TEST(SyncDialog, TimeOutClosesItAndShowsTheErrorBoxInTheInterfaceLanguage) {
  const struct {
    Language language;
    const char16_t* caption;
    const char16_t* text;
  } cases[] = {
      {Language::Chinese, u"错误", u"发生错误，与设备数据同步超时……"},
      {Language::English, u"Error", u"Error: synchronising with the machine timed out……"},
  };
  for (const auto& c : cases) {
    test::ScriptedPrompts prompts;
    SyncDialog dialog(c.language, prompts, nullptr,
                      50);  // the 20 s time-out shortened for the test
    bool visibleWhenTold = true;
    // Runs when the prompt is raised, recording whether the dialog was still visible at that
    // moment.
    prompts.onPrompt = [&](const test::PromptRecord&) { visibleWhenTold = dialog.isVisible(); };
    dialog.exec();
    ASSERT_EQ(prompts.records.size(), 1u);
    EXPECT_EQ(prompts.records[0].caption, QString::fromUtf16(c.caption));
    EXPECT_EQ(prompts.records[0].text, QString::fromUtf16(c.text));
    EXPECT_EQ(prompts.records[0].icon, PromptIcon::Error);
    EXPECT_FALSE(visibleWhenTold);
    EXPECT_FALSE(dialog.TimersActive());
  }
}

// --- About box ---

TEST(AboutDialog, DisconnectedShowsOnlyFixedLinesUntilF11) {
  // An empty readout is the disconnected case; releasing F11 on the dialog reveals the machine
  // lines and the Peak switch, which starts ticked here with the second argument true.
  AboutDialog about(MachineReadout{}, true, nullptr);
  about.show();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 V7 Control"));
  EXPECT_FALSE(about.MachineLinesVisible());
  EXPECT_FALSE(about.PeakSwitchVisible());
  QTest::keyRelease(&about, Qt::Key_F11);
  EXPECT_TRUE(about.MachineLinesVisible());
  EXPECT_TRUE(about.PeakSwitchVisible());
  auto* peak = ChildWithId<QCheckBox>(&about, AboutDialog::kPeakSwitchId);
  ASSERT_NE(peak, nullptr);
  EXPECT_EQ(peak->text(), QStringLiteral("Peak开关"));
  EXPECT_TRUE(peak->isChecked());
}

TEST(AboutDialog, ConnectedShowsVersionsAndThePeakSwitchReportsChanges) {
  // Communication version 3 is shown padded to two digits, "03".
  AboutDialog about(MachineReadout{true, QStringLiteral("V7"), QStringLiteral("2016-05-20"), 3},
                    false, nullptr);
  about.show();
  auto* versions = ChildWithId<QLabel>(&about, AboutDialog::kVersionsId);
  ASSERT_NE(versions, nullptr);
  EXPECT_TRUE(versions->isVisible());
  EXPECT_EQ(about.VersionsText(), QStringLiteral("MCU版本:2016-05-20 通信版本:03"));
  EXPECT_EQ(about.ModelText(), QStringLiteral("机器型号:V7"));

  // Ticking the Peak switch emits MeterPollChanged once, carrying true.
  QSignalSpy changed(&about, &AboutDialog::MeterPollChanged);
  QTest::keyRelease(&about, Qt::Key_F11);
  auto* peak = ChildWithId<QCheckBox>(&about, AboutDialog::kPeakSwitchId);
  EXPECT_FALSE(peak->isChecked());
  peak->click();
  ASSERT_EQ(changed.size(), 1);
  EXPECT_TRUE(changed[0][0].toBool());
}

// --- screen readers ---

// What a screen reader meets in a shell dialog: every control (and the progress bar) has a name
// of its own, unpadded, in either language.
TEST(ShellDialogs, EveryControlHasAUniqueName) {
  // For each language, every focusable widget or progress bar that is not hidden must have a
  // non-empty accessible name with no surrounding spaces, unique within its dialog.
  for (Language language : {Language::Chinese, Language::English}) {
    test::ScriptedPrompts prompts;
    SyncDialog sync(language, prompts, nullptr);
    AboutDialog about(MachineReadout{true, QStringLiteral("V7"), QStringLiteral("2016-05-20"), 3},
                      true, nullptr, language);
    QTest::keyRelease(&about, Qt::Key_F11);  // shows the Peak switch too
    // Created on the heap because an InfoBox deletes itself when its time runs out; the 60 s
    // message keeps it alive until the explicit delete below.
    InfoBox* info = new InfoBox(language, nullptr);
    info->ShowMessage(QStringLiteral("x"), 60000);
    for (QWidget* dialog : {static_cast<QWidget*>(&sync), static_cast<QWidget*>(&about),
                            static_cast<QWidget*>(info)}) {
      QSet<QString> names;
      for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        const bool control =
            widget->focusPolicy() != Qt::NoFocus || qobject_cast<QProgressBar*>(widget) != nullptr;
        if (!control || widget->isHidden()) continue;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty())
            << dialog->metaObject()->className() << " " << widget->metaObject()->className();
        EXPECT_EQ(name, name.trimmed());
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
      }
    }
    delete info;
  }
}

}  // namespace
}  // namespace v7
