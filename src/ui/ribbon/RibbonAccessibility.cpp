// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ribbon/RibbonAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>

#include "ui/ribbon/RibbonButton.h"
#include "ui/ribbon/RibbonSeparator.h"
#include "ui/ribbon/RibbonStepSlider.h"
#include "ui/ribbon/RibbonTab.h"
#include "ui/ribbon/StatusBarPane.h"

namespace v7 {

namespace {

// Accessible face of a RibbonButton. Its role is fixed once, at construction, by RoleOf. The
// button pointer is kept so that state, texts and actions are read live from the element each time
// they are asked for.
class ElementInterface : public QAccessibleWidget {
 public:
  explicit ElementInterface(RibbonButton* button)
      : QAccessibleWidget(button, RoleOf(button)), button_(button) {}

  QAccessible::State state() const override {
    // The state starts from the widget's own state (focus, enabled, visible), and only the check
    // flags are added on top.
    QAccessible::State state = QAccessibleWidget::state();
    // Check boxes, and the mode buttons that light the machine's current mode.
    const QAction* action = button_->Action();
    // A Check element always reports a tick. Any other element reports one only while its action
    // is checkable. An element without an action is never checkable unless it is a Check.
    if (button_->ElementKind() == RibbonButton::Kind::Check ||
        (action != nullptr && action->isCheckable())) {
      state.checkable = true;
      state.checked = button_->IsTicked();
    }
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    // When no accessible name has been set, the element's plain text stands in as its name.
    // Anything set through setAccessibleName, such as a recent file's "1 name", wins over it.
    if (kind == QAccessible::Name && button_->accessibleName().isEmpty())
      return button_->PlainText();
    // The shortcut is reported in the platform's native notation, so it reads the way the system's
    // menus show it.
    if (kind == QAccessible::Accelerator && button_->Action() != nullptr)
      return button_->Action()->shortcut().toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(kind);
  }

  QStringList actionNames() const override {
    // A read-out has nothing to press, so it lists no actions. A check box offers toggle, and
    // every other element offers press.
    if (role() == QAccessible::StaticText) return {};
    return {role() == QAccessible::CheckBox ? toggleAction() : pressAction()};
  }

  void doAction(const QString& name) override {
    // Both action names go through click(), so an assistive tool triggers the same path as a mouse
    // click. Any other name is ignored.
    if (name == pressAction() || name == toggleAction()) button_->click();
  }

 private:
  static QAccessible::Role RoleOf(const RibbonButton* button) {
    // The Check test comes first, so a check box stays a CheckBox even when it takes no focus.
    // Only elements that are not checks and have Qt::NoFocus become static text.
    if (button->ElementKind() == RibbonButton::Kind::Check) return QAccessible::CheckBox;
    if (button->focusPolicy() == Qt::NoFocus) return QAccessible::StaticText;
    return QAccessible::Button;
  }

  RibbonButton* button_;
};

class SliderInterface : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SliderInterface(RibbonStepSlider* slider)
      : QAccessibleWidget(slider, QAccessible::Slider), slider_(slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The value interface is handed out from this same object, so Qt reaches currentValue and
    // setCurrentValue through the cast. Other interface types fall back to the widget defaults.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QString::number(slider_->Position());
    return QAccessibleWidget::text(kind);
  }

  QVariant currentValue() const override { return slider_->Position(); }
  void setCurrentValue(const QVariant& value) override {
    // The position is set first and IssueCommand is called after it, so the command is issued with
    // the value the screen reader asked for.
    slider_->SetPosition(value.toInt());
    slider_->IssueCommand();
  }
  QVariant maximumValue() const override { return slider_->Maximum(); }
  QVariant minimumValue() const override { return slider_->Minimum(); }
  // The slider moves in whole steps, so one unit is the smallest change offered.
  QVariant minimumStepSize() const override { return 1; }

 private:
  RibbonStepSlider* slider_;
};

class TabInterface : public QAccessibleWidget {
 public:
  explicit TabInterface(RibbonTab* tab) : QAccessibleWidget(tab, QAccessible::PageTab), tab_(tab) {}

  QAccessible::State state() const override {
    // A tab is always selectable. It reads as selected only while it is the chosen one.
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = tab_->IsChosen();
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Pressing a tab goes through Choose, the same as selecting it any other way.
    if (name == pressAction()) tab_->Choose();
  }

 private:
  RibbonTab* tab_;
};

// A status pane reads as a label: its name says what it is, its value is what it shows.
class PaneInterface : public QAccessibleWidget {
 public:
  explicit PaneInterface(StatusBarPane* pane)
      : QAccessibleWidget(pane, QAccessible::StaticText), pane_(pane) {}

  QString text(QAccessible::Text kind) const override {
    // Surrounding spaces are trimmed from the value, so padding in the pane's text is not read
    // aloud.
    if (kind == QAccessible::Value) return pane_->Text().trimmed();
    return QAccessibleWidget::text(kind);
  }

 private:
  StatusBarPane* pane_;
};

// Qt calls this factory with the object's meta-object class name. The match is exact and includes
// the namespace, so the static casts are valid. For any other class it returns nullptr, which lets
// Qt fall back to its other factories and built-in interfaces.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("v7::RibbonButton"))
    return new ElementInterface(static_cast<RibbonButton*>(object));
  if (className == QLatin1String("v7::RibbonStepSlider"))
    return new SliderInterface(static_cast<RibbonStepSlider*>(object));
  if (className == QLatin1String("v7::RibbonTab"))
    return new TabInterface(static_cast<RibbonTab*>(object));
  if (className == QLatin1String("v7::StatusBarPane"))
    return new PaneInterface(static_cast<StatusBarPane*>(object));
  if (className == QLatin1String("v7::RibbonSeparator"))
    return new QAccessibleWidget(static_cast<RibbonSeparator*>(object), QAccessible::Separator);
  return nullptr;
}

}  // namespace

void RibbonAccessibility::Install() {
  // A function-local static is initialised once, and thread-safely, so the factory is registered a
  // single time however often Install runs. The void cast only silences the unused-variable
  // warning.
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace v7
