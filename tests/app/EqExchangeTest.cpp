// SPDX-License-Identifier: GPL-3.0-or-later
// The EQ exchange in the running program over the simulated machine: an imported file is one
// undoable step that sends only the bands it changes, a refused text changes nothing, copy and
// paste carry a page's bands to another page, and an export reads back as the same bands.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/EditingSession.h"
#include "app/EqExchangeSession.h"
#include "app/MainView.h"
#include "app/ShellFixture.h"
#include "controllers/EditActions.h"
#include "controllers/EditHistory.h"
#include "controllers/EqExchange.h"
#include "files/ParametricEqText.h"
#include "i18n/EqTextChinese.h"
#include "protocol/Commands.h"
#include "sim/MachineParameters.h"
#include "support/CjkText.h"
#include "ui/dialogs/EqTextReportBox.h"
#include "ui/panels/BandTable.h"
#include "ui/panels/ChannelPanel.h"
#include "ui/widgets/EqGraph.h"

namespace v7::test {
namespace {

using Exchange = EqExchange::Command;
using Bands = std::vector<EqBandSettings>;

// Fixture that starts with the machine read and the channel panel shown (StartWithPanel). Its
// helpers compare one page's bands as the program's image holds them with the bands decoded from
// the simulated machine's memory.
class EqExchangeTest : public ShellFixture {
 protected:
  void SetUp() override { StartWithPanel(); }

  EditHistory& History() { return app->Editing().History(); }
  EqExchange& Exchange() { return app->EqExchanging().Exchange(); }
  // Triggers the QAction that the exchange object holds for the command, so each test takes the
  // same path as a menu or context-menu click.
  void Run(EqExchange::Command command) { Exchange().Action(command)->trigger(); }
  Bands PageBands(int page) const { return BandsOfPage(app->Image().eqArea, page); }
  // Copies the first area.size() entries of the simulated machine's current memory into an EqArea
  // and decodes one page from it. This relies on the EQ area lying at the start of that memory.
  Bands MachineBands(int page) const {
    EqArea area{};
    const auto memory = machine.Current().memory;
    std::copy_n(memory.begin(), area.size(), area.begin());
    return BandsOfPage(area, page);
  }
  // Sending to the machine is asynchronous, so this polls for up to kWaitMs until both sides agree
  // for the page. It returns false on time-out.
  bool MachineHasImageBands(int page) {
    return QTest::qWaitFor([&] { return MachineBands(page) == PageBands(page); }, kWaitMs);
  }
  // Writes the text into the fixture's temporary directory. A failed open is recorded as a test
  // failure, but the path is still returned.
  QString WriteFile(const char* name, const std::string& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }
};

TEST_F(EqExchangeTest, AnImportedFileIsOneStepThatSendsOnlyTheChangedBandsAndUndoesBack) {
  const Bands before = PageBands(kPageMic);
  ASSERT_EQ(before.size(), 10u);
  // Only band 1's gain and band 4's frequency differ from the current page, so the import should
  // write exactly two records. The preamp line is extra text that the importer reports but does
  // not apply.
  Bands wanted = before;
  wanted[1].gainDb = 4.5f;
  wanted[4].freqHz = 2500;
  // The scripted prompts answer the next open-file dialog with this path. Clearing the requests
  // afterwards leaves only the import's traffic to count.
  prompts.fileAnswers = {WriteFile("mic.txt", "Preamp: -3 dB\n" + WriteParametricEqText(wanted))};
  machine.ClearRequests();

  Run(Exchange::Import);

  ASSERT_EQ(prompts.OfKind(PromptRecord::Kind::OpenFile).size(), 1u);
  EXPECT_TRUE(prompts.OfKind(PromptRecord::Kind::OpenFile)[0].filter.contains("*.txt"));
  EXPECT_EQ(PageBands(kPageMic), wanted);
  EXPECT_TRUE(MachineHasImageBands(kPageMic));
  // One record for each of the two bands, and nothing else written to memory.
  EXPECT_EQ(CountRequests(kCmdWriteMemory), 2);
  // The whole import is a single history step, named after the page.
  EXPECT_EQ(History().StepCount(), 1);
  EXPECT_EQ(History().UndoName(Language::English), "Import Mic EQ");
  EXPECT_EQ(panel->Graph()->Band(1).gain, 4.5f);
  // The ignored preamp is reported in a box the user can read and copy.
  EqTextReportBox* report = app->EqExchanging().ReportBox();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_TRUE(report->Notes().contains("Preamp -3.0 dB ignored")) << report->Notes().toStdString();
  report->CopyButton()->click();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(report->Notes()));

  // Undo goes through the edit-action command and must restore both the image and the machine,
  // leaving nothing further to undo.
  app->Editing().Actions().Action(EditActions::Command::Undo)->trigger();
  EXPECT_EQ(PageBands(kPageMic), before);
  EXPECT_TRUE(MachineHasImageBands(kPageMic));
  EXPECT_FALSE(History().CanUndo());
}

TEST_F(EqExchangeTest, ARefusedFileChangesNothingAndNamesTheLine) {
  const EqArea before = app->Image().eqArea;
  prompts.fileAnswers = {
      WriteFile("bad.txt", "Filter 1: ON PK Fc 100 Hz Gain 3 dB Q 1\nFilter 2: ON NO Fc 200 Hz\n")};
  machine.ClearRequests();

  Run(Exchange::Import);

  const auto told = prompts.OfKind(PromptRecord::Kind::Tell);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].icon, PromptIcon::Warning);
  EXPECT_TRUE(told[0].text.contains("line 2: NO filters are not supported"))
      << told[0].text.toStdString();
  EXPECT_EQ(app->Image().eqArea, before);
  EXPECT_EQ(History().StepCount(), 0);
  // Neither memory writes nor DSP writes leave the program, and no report box is created.
  EXPECT_EQ(CountRequests(kCmdWriteMemory) + CountRequests(kCmdWriteDsp), 0);
  EXPECT_EQ(app->EqExchanging().ReportBox(), nullptr);
}

TEST_F(EqExchangeTest, CopyThenPasteOnAnotherPageCarriesTheBands) {
  Bands mic = PageBands(kPageMic);
  mic[0].gainDb = -6.0f;
  mic[7].q = 3.0f;
  // Sets up the Mic page directly through ApplyText, which records one history step. The paste
  // adds the second step, hence the count of 2 below.
  ASSERT_TRUE(Exchange().ApplyText(kPageMic, WriteParametricEqText(mic), Exchange::Import));
  // Music must start out different from the new Mic bands, so the paste is shown to carry them
  // across.
  ASSERT_NE(PageBands(kPageMusic), mic);

  Run(Exchange::Copy);
  // The clipboard must hold the Mic page's export, so Copy acts on the page shown at that moment,
  // which is Mic here.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            ExportParametricEqText(app->Image().eqArea, kPageMic));
  // Paste acts on the shown page, so switching to Music makes Music the target.
  app->ShowPanelPage(kPageMusic);
  Run(Exchange::Paste);

  EXPECT_EQ(PageBands(kPageMusic), mic);
  EXPECT_TRUE(MachineHasImageBands(kPageMusic));
  EXPECT_EQ(History().UndoName(Language::English), "Paste Music EQ");
  EXPECT_EQ(History().StepCount(), 2);
}

TEST_F(EqExchangeTest, AnExportWritesThePageAsAFilterListThatImportsBack) {
  app->ShowPanelPage(kPageMain);
  const QString path = dir.filePath(QStringLiteral("main.txt"));
  prompts.fileAnswers = {path};

  Run(Exchange::Export);

  const auto asked = prompts.OfKind(PromptRecord::Kind::SaveFile);
  ASSERT_EQ(asked.size(), 1u);
  // The save dialog proposes a name derived from the page, with no extension.
  EXPECT_EQ(asked[0].proposedName, "main-eq");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  EXPECT_EQ(text, ExportParametricEqText(app->Image().eqArea, kPageMain));
  // The page's band count is the parser's limit. The exported text must parse without error back
  // into the same bands.
  const EqTextParse read =
      ParseParametricEqText(text, static_cast<int>(PageBands(kPageMain).size()));
  EXPECT_FALSE(read.error);
  EXPECT_EQ(read.filters, PageBands(kPageMain));
}

TEST_F(EqExchangeTest, TheBandTableOffersTheFourCommands) {
  const QList<QAction*> offered = panel->Table()->actions();
  EXPECT_EQ(panel->Table()->contextMenuPolicy(), Qt::ActionsContextMenu);
  // The table shows its own actions as its context menu, one per exchange command. The first is
  // Import, whose text carries a mnemonic and an ellipsis, and the fourth has a tooltip.
  ASSERT_EQ(offered.size(), EqExchange::kCommandCount);
  EXPECT_EQ(offered[0]->text(), "&Import EQ...");
  EXPECT_FALSE(offered[3]->toolTip().isEmpty());
}

// Every note and error reads in Chinese with its line, and quotes a word it names.
TEST(EqTextChineseTest, NotesAndErrorsAreWordedWithTheirLine) {
  EqTextNote limited{EqTextNoteKind::kLimited, 4, 2, 0, EqTextValue::kGain, 18.0, 15.0};
  EXPECT_EQ(ChineseEqTextNote(limited),
            QString::fromUtf8("滤波器2: 增益 +18.0 dB 已限制为 +15.0 dB"));
  EXPECT_EQ(
      ChineseEqTextNote({EqTextNoteKind::kBandsTurnedOff, 0, 8, 10, EqTextValue::kGain, 0, 0}),
      QString::fromUtf8("第8至10段不在文本中: 已关闭"));
  EXPECT_EQ(
      ChineseEqTextNote({EqTextNoteKind::kPreampIgnored, 1, 0, 0, EqTextValue::kGain, -3.0, 0}),
      QString::fromUtf8("第1行: 前级增益 -3.0 dB 已忽略 (均衡没有前级增益)"));
  const EqTextProblem problems[] = {
      EqTextProblem::kNotAFilterLine,  EqTextProblem::kNoOnOff,       EqTextProblem::kUnknownType,
      EqTextProblem::kUnsupportedType, EqTextProblem::kShelfSlope,    EqTextProblem::kBandwidth,
      EqTextProblem::kBadNumber,       EqTextProblem::kMissingValue,  EqTextProblem::kRepeatedValue,
      EqTextProblem::kUnexpectedWord,  EqTextProblem::kTooManyFilters};
  for (const EqTextProblem problem : problems) {
    const QString text = ChineseEqTextError({problem, 3, "Zq\x01", 12.0, 40, 10});
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("第3行: "))) << text.toStdString();
    EXPECT_TRUE(HasCjk(text)) << text.toStdString();
    // The control byte in the quoted word must be dropped or replaced, never passed through into
    // the message.
    EXPECT_FALSE(text.contains(QChar(1))) << text.toStdString();
  }
  EXPECT_EQ(ChineseEqTextError({EqTextProblem::kNoFilters, 0, {}, 0, 0, 0}),
            QString::fromUtf8("文本中没有滤波器行; 未作任何更改"));
}

}  // namespace
}  // namespace v7::test
