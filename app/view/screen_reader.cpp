#include "app/view/screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QStatusBar>
#include <algorithm>
#include <cstddef>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "app/view/design_look.h"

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
// path under which the bridge shows the button there.
void SendDescriptionWithItsText(QPushButton& button) {
  const QDBusConnection bus(QStringLiteral("a11y"));
  if (!bus.isConnected()) return;
  static const bool registered = [] {
    qDBusRegisterMetaType<AtSpiObject>();
    return true;
  }();
  static_cast<void>(registered);
  const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
  const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&button));
  QDBusMessage change = QDBusMessage::createSignal(prefix + QString::number(id),
                                                   QStringLiteral("org.a11y.atspi.Event.Object"),
                                                   QStringLiteral("PropertyChange"));
  change << QStringLiteral("accessible-description") << 0 << 0
         << QVariant::fromValue(QDBusVariant(button.accessibleDescription()))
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
  SendDescriptionWithItsText(button);
}

// The size grip of the status bar is drawn, not operated from the keyboard; Qt gives it a role
// that no screen reader knows.
QAccessibleInterface* SizeGripInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QSizeGrip") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

Button SolveButtonOf(Button button) {
  return PanelOf(button).solve;
}

bool IsSolveButton(Button button) {
  return PanelOf(button).solve == button;
}

QString SpokenResult(const FrmMain& model, Button solve) {
  QStringList parts;
  for (const ResultSlot& slot : PanelOf(solve).results) {
    const std::string& text = model.Text(slot.field);
    if (text.empty()) continue;
    parts << FromUtf8(slot.unknown) + QStringLiteral(" = ") + FromUtf8(text);
  }
  return parts.join(QStringLiteral("，"));
}

void SpokenResults::SolveStarting(Button solve, int messages_shown) {
  solving_ = solve;
  in_solve_ = true;
  messages_before_ = messages_shown;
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
  // a message found the results that stood there already, and says them again.
  const bool refused = !written && messages_shown != messages_before_;
  if (!refused) Describe(*buttons_[Index(solving_)], SpokenResult(model_, solving_));
}

void SpokenResults::FieldChanged(Field field) {
  const PanelControls* panel = PanelShowing(field);
  if (panel == nullptr || (in_solve_ && solving_ == panel->solve)) return;
  buttons_[Index(panel->solve)]->setAccessibleDescription(QString());
}

void NameWindowParts(QMainWindow& window) {
  static const bool factory_installed = [] {
    QAccessible::installFactory(SizeGripInterface);
    return true;
  }();
  static_cast<void>(factory_installed);

  window.menuBar()->setAccessibleName(QStringLiteral("菜单栏"));
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
  }
  window.statusBar()->setAccessibleName(QStringLiteral("状态栏"));
  for (QSizeGrip* grip : window.statusBar()->findChildren<QSizeGrip*>()) {
    grip->setAccessibleName(QStringLiteral("调整窗口大小"));
  }
}

}  // namespace tamrix::view
