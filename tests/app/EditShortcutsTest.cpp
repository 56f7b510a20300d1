// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard shortcuts: every edit command has one, no two commands share a key,
// and each edit command's key runs it.

#include <QAction>
#include <QMap>
#include <QShortcut>
#include <QSignalSpy>

#include "app/EditingSession.h"
#include "app/MainWindow.h"
#include "app/ShellFixture.h"
#include "controllers/EditActions.h"

namespace v7::test {
namespace {

using Command = EditActions::Command;

class EditShortcutsTest : public ShellFixture {
 protected:
  void SetUp() override {
    Start(Language::English);
    ASSERT_TRUE(WaitForFirstSync());
    app->Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app->Window()));
  }
  QAction* Action(Command command) const { return app->Editing().Actions().Action(command); }
};

// Each key with the commands it runs: the actions the window's widgets offer and the window's
// own shortcuts.
QMap<QKeySequence, QSet<QObject*>> KeysOf(QWidget* window) {
  QMap<QKeySequence, QSet<QObject*>> keys;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.append(window);
  for (QWidget* widget : widgets) {
    for (QAction* action : widget->actions()) {
      for (const QKeySequence& key : action->shortcuts()) keys[key].insert(action);
    }
  }
  for (QAction* action : window->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) keys[key].insert(action);
  }
  for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
    for (const QKeySequence& key : shortcut->keys()) keys[key].insert(shortcut);
  }
  return keys;
}

TEST_F(EditShortcutsTest, EveryEditCommandHasAKeyNoOtherCommandUses) {
  const QMap<QKeySequence, QSet<QObject*>> keys = KeysOf(app->Window());
  for (auto entry = keys.cbegin(); entry != keys.cend(); ++entry)
    EXPECT_EQ(entry.value().size(), 1) << entry.key().toString().toStdString();
  for (int index = 0; index < EditActions::kCommandCount; ++index) {
    QAction* action = Action(static_cast<Command>(index));
    ASSERT_FALSE(action->shortcut().isEmpty()) << index;
    EXPECT_TRUE(keys.value(action->shortcut()).contains(action)) << index;
  }
}

// In this order each command is enabled when its key is pressed.
TEST_F(EditShortcutsTest, EachSlotCommandRunsFromItsKey) {
  for (Command command : {Command::KeepA, Command::KeepB, Command::RecallA, Command::RecallB,
                          Command::Toggle, Command::SaveA, Command::SaveB}) {
    QAction* action = Action(command);
    QSignalSpy triggered(action, &QAction::triggered);
    const QKeyCombination key = action->shortcut()[0];
    QTest::keyClick(app->Window(), key.key(), key.keyboardModifiers());
    EXPECT_EQ(triggered.size(), 1) << action->shortcut().toString().toStdString();
  }
}

}  // namespace
}  // namespace v7::test
