// What a screen reader says for the controls of both windows, on the offscreen platform: every
// control that can take the focus has a name of its own, which says which panel and which part of
// the equation it is, and nothing in the main window's tree is nameless or of a role that screen
// readers do not know.

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QtTest/QTest>
#include <functional>

#include "app/module1.h"
#include "app/view/design_table.h"
#include "app/view/main_window.h"
#include "view_fixture.h"

namespace tamrix::view {
namespace {

// The name that assistive technology reads for the widget.
QString SpokenName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Every widget of the window that can take the focus, by design name, with its spoken name; a
// disabled button counts, since it takes the focus once it is enabled. Fails on an empty name and
// on a name that two controls share.
QMap<QString, QString> FocusableNames(QWidget* window) {
  QMap<QString, QString> names;
  QMap<QString, QString> owner_of_name;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->focusPolicy() == Qt::NoFocus || widget->window() != window) continue;
    const QString name = SpokenName(widget);
    const QString control =
        widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
    if (name.isEmpty()) QTest::qFail(qPrintable(control + " has no name"), __FILE__, __LINE__);
    if (owner_of_name.contains(name)) {
      QTest::qFail(
          qPrintable(control + " and " + owner_of_name[name] + " are both \"" + name + "\""),
          __FILE__, __LINE__);
    }
    owner_of_name[name] = control;
    names[control] = name;
  }
  return names;
}

}  // namespace

class AccessibleNamesTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void mainWindowControlsHaveDistinctNames();
  void mainWindowNames_data();
  void mainWindowNames();
  void aboutWindowControlsHaveDistinctNames();
  void everyObjectHasAKnownRoleAndAName();
};

void AccessibleNamesTest::init() {
  QVERIFY(Start(Shown::Exposed));
}

void AccessibleNamesTest::cleanup() {
  End();
}

void AccessibleNamesTest::mainWindowControlsHaveDistinctNames() {
  const QMap<QString, QString> names = FocusableNames(window_);
  if (QTest::currentTestFailed()) return;
  // Every text box and button of the design is among them.
  for (const ControlDesign& design : kControls) {
    if (design.kind == ControlKind::Label) continue;
    const QString control = Q(design.name);
    QVERIFY2(names.contains(control), qPrintable(control + " does not take the focus"));
  }
}

void AccessibleNamesTest::mainWindowNames_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::newRow("linear a") << "Text1"
                            << "一元一次方程 一次项系数 a";
  QTest::newRow("linear solve") << "Command1"
                                << "解一元一次方程 X=";
  QTest::newRow("linear check") << "Command6"
                                << "验算一元一次方程";
  QTest::newRow("quadratic a") << "Text4"
                               << "一元二次方程 二次项系数 a";
  QTest::newRow("quadratic X2") << "Text8"
                                << "一元二次方程 结果 X2";
  QTest::newRow("cubic q") << "Text11"
                           << "不完全三次方程 常数项 q";
  QTest::newRow("cubic check") << "Command8"
                               << "验算不完全三次方程";
  QTest::newRow("system row 1 d") << "Text9"
                                  << "二/三元一次方程组 第1个方程 常数项";
  QTest::newRow("system row 2 b") << "Text17"
                                  << "二/三元一次方程组 第2个方程 Y 的系数";
  QTest::newRow("quadratic solve") << "Command2"
                                   << "解一元二次方程 X1= X2=";
  QTest::newRow("system row 1 c") << "Text15"
                                  << "二/三元一次方程组 第1个方程 Z 的系数 可选";
  QTest::newRow("system row 3 a") << "Text19"
                                  << "二/三元一次方程组 第3个方程 X 的系数 可选";
  QTest::newRow("system row 3 c") << "Text21"
                                  << "二/三元一次方程组 第3个方程 Z 的系数 可选";
  QTest::newRow("system Z") << "Text24"
                            << "二/三元一次方程组 结果 Z";
  QTest::newRow("system solve") << "Command4"
                                << "解二/三元一次方程组 解得";
}

void AccessibleNamesTest::mainWindowNames() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QWidget* widget = Find(control);
  QVERIFY(widget != nullptr);
  QCOMPARE(SpokenName(widget), name);
}

void AccessibleNamesTest::aboutWindowControlsHaveDistinctNames() {
  QMap<QString, QString> names;
  WithModal([this] { Model().Click(MenuItem::mnuHelpAbout); },
            [&names](QDialog* about) { names = FocusableNames(about); });
  if (QTest::currentTestFailed()) return;
  const QMap<QString, QString> expected = {{"Text1", "关于窗口 简单说明"},
                                           {"cmdOK", "关于窗口 确定"}};
  QCOMPARE(names, expected);
}

void AccessibleNamesTest::everyObjectHasAKnownRoleAndAName() {
  // The roles that AT-SPI has no role for; screen readers present them as "unknown".
  const QSet<QAccessible::Role> unknown = {
      QAccessible::NoRole, QAccessible::Grip,      QAccessible::Sound, QAccessible::Cursor,
      QAccessible::Caret,  QAccessible::Indicator, QAccessible::Clock, QAccessible::UserRole};
  // Objects that only group others, or only divide them, need no name of their own.
  const QSet<QAccessible::Role> unnamed = {QAccessible::Client, QAccessible::Separator};
  QStringList faults;
  const std::function<void(QAccessibleInterface*, const QString&)> walk =
      [&](QAccessibleInterface* object, const QString& path) {
        const QString name = object->text(QAccessible::Name);
        const QString here = path + "/" + (name.isEmpty() ? QString::number(object->role()) : name);
        if (unknown.contains(object->role())) faults << here + " has no known role";
        if (name.isEmpty() && !unnamed.contains(object->role())) faults << here + " has no name";
        for (int i = 0; i < object->childCount(); ++i) walk(object->child(i), here);
      };
  walk(QAccessible::queryAccessibleInterface(window_), QString());
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

}  // namespace tamrix::view

QTEST_MAIN(tamrix::view::AccessibleNamesTest)
#include "accessible_names_test.moc"
