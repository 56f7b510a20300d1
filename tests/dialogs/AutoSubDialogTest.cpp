// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPointer>

#include "app/MainWindow.h"
#include "controllers/MachineConnection.h"
#include "dialogs/DialogFixture.h"
#include "protocol/Commands.h"
#include "ui/dialogs/AutoSubDialog.h"
#include "ui/ribbon/MainRibbon.h"
#include "ui/ribbon/RibbonAppMenu.h"
#include "ui/ribbon/RibbonBar.h"
#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonIds.h"
#include "ui/widgets/ImageSlider.h"

namespace v7 {
namespace {

// Fixture opening the dialog through the application, which returns the one instance it keeps, or
// null.
class AutoSubDialogTest : public test::DialogFixture {
 protected:
  AutoSubDialog* Open() {
    app->OpenMicSubDialog();
    return app->MicSubDialog();
  }
  // Sets the value and then emits the slider's change signal itself, the path a user move takes
  // into the dialog.
  static void MoveSlider(ImageSlider* slider, int value) {
    slider->SetValue(value);
    emit slider->ValueChanged(slider->ControlId(), slider->Value());
  }
};

// Restore 30 shows "3.0 s"; moving it to 0 sends 0 followed by the unchanged 40 and 50, and then
// all three labels read OFF.
TEST_F(AutoSubDialogTest, RestoreTimeZeroShowsOffEverywhereAndSendsZero) {
  StartConnected(Language::English);
  app->Image().autoSub = {30, 40, 50, 0, 0, 0};
  AutoSubDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Auto sub"));
  EXPECT_EQ(dialog->LabelText(AutoSubControl::RestoreTime), QStringLiteral("3.0 s"));
  MoveSlider(dialog->Slider(AutoSubControl::RestoreTime), 0);
  ASSERT_TRUE(WaitForRequest(kCmdAutoSub));
  const Report sent = RequestsWith(kCmdAutoSub).front();
  EXPECT_EQ(sent.bytes[2], 0);
  EXPECT_EQ(sent.bytes[3], 0);
  EXPECT_EQ(sent.bytes[4], 40);
  EXPECT_EQ(sent.bytes[5], 50);
  for (const AutoSubControlInfo& info : AutoSubControls())
    EXPECT_EQ(dialog->LabelText(info.control), QStringLiteral("OFF"));
}

// Shows the Chinese title and the OFF text for a zero restore time; three moves send three
// reports, and the last carries all three new values, 255, 99 and 20.
TEST_F(AutoSubDialogTest, MovesShowTheirValuesInEitherLanguage) {
  StartConnected(Language::Chinese);
  app->Image().autoSub = {0, 40, 50, 0, 0, 0};
  AutoSubDialog* dialog = Open();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("话筒控超低"));
  EXPECT_EQ(dialog->LabelText(AutoSubControl::Ratio), QStringLiteral("关闭"));
  MoveSlider(dialog->Slider(AutoSubControl::RestoreTime), 255);
  MoveSlider(dialog->Slider(AutoSubControl::Ratio), 99);
  MoveSlider(dialog->Slider(AutoSubControl::Sensitivity), 20);
  // Waiting for three requests means each move has been handled before the labels are checked.
  ASSERT_TRUE(WaitForRequest(kCmdAutoSub, 3));
  EXPECT_EQ(dialog->LabelText(AutoSubControl::RestoreTime), QStringLiteral("25.5 s"));
  EXPECT_EQ(dialog->LabelText(AutoSubControl::Ratio), QStringLiteral("99%"));
  EXPECT_EQ(dialog->LabelText(AutoSubControl::Sensitivity), QStringLiteral("20"));
  const Report last = RequestsWith(kCmdAutoSub).back();
  EXPECT_EQ(last.bytes[3], 255);
  EXPECT_EQ(last.bytes[4], 99);
  EXPECT_EQ(last.bytes[5], 20);
}

// Stored sensitivity 10 lies below the slider's minimum 20: the slider sits at 20 while the label
// keeps 10, and opening sends nothing even though position and byte differ.
TEST_F(AutoSubDialogTest, ASensitivityBelowTheRangeShowsAsStored) {
  StartConnected(Language::English);
  app->Image().autoSub = {10, 0, 10, 0, 0, 0};
  AutoSubDialog* dialog = Open();
  EXPECT_EQ(dialog->Slider(AutoSubControl::Sensitivity)->Value(), 20);
  EXPECT_EQ(dialog->LabelText(AutoSubControl::Sensitivity), QStringLiteral("10"));
  // Gives any queued send time to reach the machine before checking that none did.
  QTest::qWait(20);
  EXPECT_TRUE(RequestsWith(kCmdAutoSub).empty());  // opening sends nothing
}

// A second open returns the same window and reloads it from the image changed in between: ratio
// 20, and restore 50 shown as "5.0 s".
TEST_F(AutoSubDialogTest, OpeningTwiceGivesOneWindowWithFreshValues) {
  StartConnected(Language::English);
  AutoSubDialog* first = Open();
  app->Image().autoSub = {50, 20, 30, 0, 0, 0};
  EXPECT_EQ(Open(), first);
  EXPECT_EQ(app->Window()->findChildren<AutoSubDialog*>().size(), 1);
  EXPECT_EQ(first->Slider(AutoSubControl::Ratio)->Value(), 20);
  EXPECT_EQ(first->LabelText(AutoSubControl::RestoreTime), QStringLiteral("5.0 s"));
}

// A read sync reloads the open dialog from the machine, undoing a slider position that was never
// sent; Escape then destroys the dialog and the application forgets it.
TEST_F(AutoSubDialogTest, ASyncReloadsItAndEscapeClosesIt) {
  StartConnected(Language::English);
  QPointer<AutoSubDialog> dialog = Open();
  MoveSlider(dialog->Slider(AutoSubControl::Ratio), 33);  // the machine now holds 33
  ASSERT_TRUE(WaitForRequest(kCmdAutoSub));
  // Changes the position without emitting, so nothing is sent and the machine keeps 33.
  dialog->Slider(AutoSubControl::Ratio)->SetValue(1);
  app->StartReadSync();
  EXPECT_EQ(dialog->Slider(AutoSubControl::Ratio)->Value(), 33);
  QTest::keyClick(dialog, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, kWaitMs));
  EXPECT_EQ(app->MicSubDialog(), nullptr);
}

// The application menu entry enables once the link is open, opens a visible dialog when triggered,
// and disables again after the device closes.
TEST_F(AutoSubDialogTest, TheApplicationMenuOffersItWhileConnected) {
  StartConnected(Language::English);
  auto* ribbon = dynamic_cast<MainRibbon*>(app->Window()->Ribbon());
  RibbonButton* entry =
      test::DialogFixture::ChildWithId<RibbonButton>(ribbon->Bar()->AppMenu(), RibbonId::kMicSub);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Action()->text(), QStringLiteral("Mic Sub"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return entry->Action()->isEnabled(); }, kWaitMs));
  entry->Action()->trigger();
  ASSERT_NE(app->MicSubDialog(), nullptr);
  EXPECT_TRUE(app->MicSubDialog()->isVisible());
  app->Connection().CloseUsbDevice();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !entry->Action()->isEnabled(); }, kWaitMs));
}

}  // namespace
}  // namespace v7
