#include "app/view/screen_reader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "app/view/design_look.h"
#include "app/view/field_accessible.h"
#include "app/view/message_box.h"
#include "app/view/page_accessible.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

// An object on the AT-SPI bus: the bus name of its application and its path there.
struct AtSpiObject {
  QString service;
  QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const AtSpiObject& object) {
  argument.beginStructure();
  argument << object.service << object.path;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, AtSpiObject& object) {
  argument.beginStructure();
  argument >> object.service >> object.path;
  argument.endStructure();
  return argument;
}

}  // namespace
}  // namespace tamrix::view

Q_DECLARE_METATYPE(tamrix::view::AtSpiObject)

namespace tamrix::view {
namespace {

// Qt's AT-SPI bridge sends a description change with the object itself where AT-SPI puts the new
// text, and Orca, which speaks that text, finds nothing to say. So the change goes out once more
// with its text, from Qt's own connection to the accessibility bus (named "a11y") and with the
// path under which the bridge shows the widget there.
void SendDescriptionChange(QWidget& widget, const QString& text) {
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return;
  static const bool registered = [] {
    qDBusRegisterMetaType<AtSpiObject>();
    return true;
  }();
  static_cast<void>(registered);
  const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
  const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&widget));
  QDBusMessage change = QDBusMessage::createSignal(prefix + QString::number(id),
                                                   QStringLiteral("org.a11y.atspi.Event.Object"),
                                                   QStringLiteral("PropertyChange"));
  change << QStringLiteral("accessible-description") << 0 << 0
         << QVariant::fromValue(QDBusVariant(text))
         << QVariant::fromValue(
                AtSpiObject{bus.baseService(), QDBusObjectPath(prefix + QStringLiteral("root"))});
  bus.send(change);
}

// Sets the description and raises the event for it also when the text is the same, so that a
// screen reader says the result of every solve, not only of one that found something new.
void Describe(QPushButton& button, const QString& text) {
  if (button.accessibleDescription() != text) {
    button.setAccessibleDescription(text);
  } else {
    QAccessibleEvent event(&button, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  SendDescriptionChange(button, text);
}

// The size grip of the status bar is drawn, not operated from the keyboard; Qt gives it a role
// that no screen reader knows.
QAccessibleInterface* SizeGripInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QSizeGrip") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

// Qt's events on their way to the platform's bridge, or to whoever took them before (a test's
// recorder). A text box that gets the focus by Tab selects its text before Qt says that it has the
// focus, and a screen reader then speaks the selection and, at the focus, the text again; the early
// selection goes no further (IsSelectionOutOfTurn), and the screen reader hears the text once,
// selected, at the focus. A page of 解题过程 has its caret told in its spoken text
// (IsPageEventOutOfTurn).
QAccessible::UpdateHandler previous_handler = nullptr;
AnnouncementWatcher announcement_watcher;
QPointer<QObject> last_focus_told;

// Whether `event` is a selection change that a screen reader would speak out of turn: the
// select-all of a text box taking the focus, before Qt has said that it has it, or the deselection
// of the one the focus has left ("text unselected" on every Tab).
bool IsSelectionOutOfTurn(const QAccessibleEvent& event) {
  auto* edit = qobject_cast<QLineEdit*>(event.object());
  if (event.type() != QAccessible::TextSelectionChanged || edit == nullptr) return false;
  if (edit != QApplication::focusWidget()) return !edit->hasSelectedText();
  return edit != last_focus_told && edit->selectedText().size() == edit->text().size();
}

void PassOn(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Focus) last_focus_told = event->object();
  if (IsSelectionOutOfTurn(*event) || IsPageEventOutOfTurn(*event)) return;
  if (previous_handler != nullptr) {
    previous_handler(event);
  } else if (QPlatformAccessibility* bridge =
                 QGuiApplicationPrivate::platformIntegration()->accessibility()) {
    bridge->notifyAccessibilityUpdate(event);
  }
}

}  // namespace

Button SolveButtonOf(Button button) {
  return PanelOf(button).solve;
}

bool IsSolveButton(Button button) {
  return PanelOf(button).solve == button;
}

QString SpokenResult(const FrmMain& model, Button solve) {
  const PanelControls& panel = PanelOf(solve);
  QStringList parts;
  for (const ResultSlot& slot : panel.results) {
    const std::string& text = model.Text(slot.field);
    if (text.empty()) continue;
    parts << FromUtf8(slot.unknown) + FromUtf8(spoken::kResultIs) + FromUtf8(text);
  }
  const QString result = parts.join(FromUtf8(spoken::kResultSeparator));
  return model.Stale(panel.results.front().field) ? FromUtf8(spoken::kStaleResult) + result
                                                  : result;
}

void SpokenResults::SolveStarting(Button solve, int messages_shown) {
  solving_ = solve;
  in_solve_ = true;
  messages_before_ = messages_shown;
  focus_before_ = QApplication::focusWidget();
  results_before_.clear();
  for (const ResultSlot& slot : PanelOf(solve).results) {
    results_before_.push_back(model_.Text(slot.field));
  }
}

void SpokenResults::SolveEnded(int messages_shown) {
  in_solve_ = false;
  const PanelControls& panel = PanelOf(solving_);
  bool written = false;
  for (std::size_t i = 0; i < panel.results.size(); ++i) {
    written = written || results_before_[i] != model_.Text(panel.results[i].field);
  }
  // A solve that showed a message and wrote nothing was refused; one that wrote nothing new without
  // a message found the results that stood there already, and says them again. A refusal of a
  // solved panel says that the results standing there are no longer its fields'.
  const bool refused = !written && messages_shown != messages_before_;
  if (!refused || model_.Stale(panel.results.front().field)) {
    QPushButton& button = *buttons_[Index(solving_)];
    const QString result = SpokenResult(model_, solving_);
    // After a message box the focus comes back to the button that had it, and a screen reader
    // says the button's description with it: told once more, the result would be heard twice.
    if (messages_shown != messages_before_ && focus_before_ == &button) {
      button.setAccessibleDescription(result);
      return;
    }
    Describe(button, result);
    // Pressed by Return in a coefficient field, which keeps the focus: the result is said there.
    if (QApplication::focusWidget() != &button) AnnounceAtFocus(result);
  }
}

void SpokenResults::StaleChanged(Field result) {
  const PanelControls* panel = PanelShowing(result);
  if (panel == nullptr || (in_solve_ && solving_ == panel->solve)) return;
  QPushButton* button = buttons_[Index(panel->solve)];
  if (!button->accessibleDescription().isEmpty()) {
    button->setAccessibleDescription(SpokenResult(model_, panel->solve));
  }
}

void SpokenResults::FieldChanged(Field field) {
  const PanelControls* panel = PanelShowing(field);
  if (panel == nullptr || (in_solve_ && solving_ == panel->solve)) return;
  buttons_[Index(panel->solve)]->setAccessibleDescription(QString());
}

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(SizeGripInterface);
    InstallFieldAccessible();
    InstallPageAccessible();
    InstallMessageBoxInterface();
    previous_handler = QAccessible::installUpdateHandler(PassOn);
    return true;
  }();
  static_cast<void>(installed);
}

void AnnounceAtFocus(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return;
  if (announcement_watcher) announcement_watcher(*focus, text);
  // A screen reader says a description only when it differs from the one it last heard there.
  SendDescriptionChange(*focus, QString());
  SendDescriptionChange(*focus, text);
}

void WatchAnnouncements(AnnouncementWatcher watcher) {
  announcement_watcher = std::move(watcher);
}

void NameWindowParts(QMainWindow& window) {
  window.menuBar()->setAccessibleName(FromUtf8(spoken::kMenuBar));
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
  }
  window.statusBar()->setAccessibleName(FromUtf8(spoken::kStatusBar));
  for (QSizeGrip* grip : window.statusBar()->findChildren<QSizeGrip*>()) {
    grip->setAccessibleName(FromUtf8(spoken::kSizeGrip));
  }
}

}  // namespace tamrix::view
