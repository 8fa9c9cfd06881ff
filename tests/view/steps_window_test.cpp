// The window 解题过程 (frmSteps) on the offscreen platform: opened from the menu, its shortcut and
// a result field's menu, beside the main window and not modal; a page per panel that turns to the
// panel solved last and shows its steps; 复制 and 复制为 LaTeX; Reset; the steps built only once
// a press has ended and only for a page that is shown; what a screen reader is given.

#include "app/view/steps_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "view_fixture.h"
#include "worked/steps/steps.h"

using namespace tamrix;
using namespace tamrix::view;

class StepsWindowTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void opensFromTheMenuBesideTheMainWindow();
  void ctrlSOpensItFromAField();
  void resultFieldMenuOpensIt();
  void turnsToThePanelSolvedLast();
  void copiesPlainTextAndLatex();
  void resetClearsEveryPage();
  void stepsAreBuiltAfterThePressForTheShownPageOnly();
  void screenReaderGetsThePageAndItsSpokenForm();

 private:
  StepsWindow& Steps() { return window_->Steps(); }
  QTabWidget* Pages() { return Steps().findChild<QTabWidget*>("stepsPages"); }
  void TurnTo(StepsPanel panel) {
    Pages()->setCurrentWidget(Steps().Browser(panel)->parentWidget());
  }
};

void StepsWindowTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
}

void StepsWindowTest::init() {
  QVERIFY(Start());
}

void StepsWindowTest::cleanup() {
  End();
}

void StepsWindowTest::opensFromTheMenuBesideTheMainWindow() {
  QVERIFY(!Steps().isVisible());
  Find<QAction>("mnuViewSteps")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&Steps()));
  QCOMPARE(Steps().objectName(), QStringLiteral("frmSteps"));
  QCOMPARE(Steps().windowTitle(), QStringLiteral("解题过程"));
  QVERIFY(Steps().isWindow());
  QVERIFY(!Steps().isModal());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  // Resizable: no fixed size.
  QVERIFY(Steps().minimumSize() != Steps().maximumSize());
  QStringList titles;
  for (int i = 0; i < Pages()->count(); ++i) titles << Pages()->tabText(i);
  QCOMPARE(titles, (QStringList{"输入方程", "一元一次方程", "一元二次方程", "不完全三次方程",
                                "一次方程组"}));
  // Beside the main window, not over it, where the screen has the room.
  const QRect screen = window_->screen()->availableGeometry();
  if (screen.width() >= window_->frameGeometry().width() + Steps().frameGeometry().width()) {
    QVERIFY(!Steps().frameGeometry().intersects(window_->frameGeometry()));
  }
  // The main window still takes input.
  Type("Text1", QStringLiteral("2"));
  QCOMPARE(Shows("Text1"), QStringLiteral("2"));
}

void StepsWindowTest::ctrlSOpensItFromAField() {
  Type("Text1", QStringLiteral("25"));
  QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_S, Qt::ControlModifier);
  QTRY_VERIFY(Steps().isVisible());
  // The key typed nothing into the field.
  QCOMPARE(Shows("Text1"), QStringLiteral("25"));
}

void StepsWindowTest::resultFieldMenuOpensIt() {
  // On the page of the field's panel, although another was solved last.
  Type("Text1", QStringLiteral("2"));
  Press("Command1");
  QLineEdit* edit = Find<QLineEdit>("Text12");
  QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                          edit->mapToGlobal(edit->rect().center()));
  QApplication::sendEvent(edit, &event);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QAction* item = menu->findChild<QAction*>("showSteps");
  QVERIFY(item != nullptr);
  QCOMPARE(item->text(), QStringLiteral("解题过程"));
  item->trigger();
  menu->close();
  QTRY_VERIFY(Steps().isVisible());
  QCOMPARE(Steps().CurrentPanel(), StepsPanel::Cubic);
}

void StepsWindowTest::turnsToThePanelSolvedLast() {
  Find<QAction>("mnuViewSteps")->trigger();
  Type("Text4", QStringLiteral("2"));
  Type("Text5", QStringLiteral("-7"));
  Type("Text6", QStringLiteral("3"));
  Press("Command2");
  QTRY_COMPARE(Steps().CurrentPanel(), StepsPanel::Quadratic);
  QTRY_VERIFY(Steps()
                  .Browser(StepsPanel::Quadratic)
                  ->toPlainText()
                  .contains(QStringLiteral("Δ = b² − 4ac = (−7)² − 4×2×3 = 25")));
  Type("Text1", QStringLiteral("2"));
  Type("Text2", QStringLiteral("-4"));
  Press("Command1");
  QTRY_COMPARE(Steps().CurrentPanel(), StepsPanel::Linear);
  QTRY_VERIFY(Steps()
                  .Browser(StepsPanel::Linear)
                  ->toPlainText()
                  .contains(QStringLiteral("系数化为1，得 X = 4/2 = 2")));
  // The quadratic page keeps its solve.
  TurnTo(StepsPanel::Quadratic);
  QVERIFY(Steps()
              .Browser(StepsPanel::Quadratic)
              ->toPlainText()
              .contains(QStringLiteral("∴ X₁ = 3，X₂ = 1/2")));
}

void StepsWindowTest::copiesPlainTextAndLatex() {
  Type("Text1", QStringLiteral("2"));
  Type("Text2", QStringLiteral("-4"));
  Press("Command1");
  Find<QAction>("mnuViewSteps")->trigger();
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(),
           QStringLiteral("2X − 4 = 0\n解：移项，得 2X = 4\n系数化为1，得 X = 4/2 = 2\n∴ X = 2\n"
                          "验算：把 X = 2 代入原方程，\n左边 = 2×2 − 4 = 4 − 4 = 0 = 右边"));
  QCOMPARE(Steps().findChild<QPushButton*>("copyStepsLatex")->text(),
           QStringLiteral("复制为 LaTeX"));
  QTest::mouseClick(Steps().findChild<QPushButton*>("copyStepsLatex"), Qt::LeftButton);
  QVERIFY(QApplication::clipboard()->text().startsWith(
      QStringLiteral("$2X - 4 = 0$\\par\n解：移项，得$2X = 4$\\par\n")));
  QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("$X = \\frac{4}{2} = 2$")));
}

void StepsWindowTest::resetClearsEveryPage() {
  Type("Text1", QStringLiteral("2"));
  Type("Text2", QStringLiteral("-4"));
  Press("Command1");
  Type("Text10", QStringLiteral("-3"));
  Type("Text11", QStringLiteral("2"));
  Press("Command3");
  Find<QAction>("mnuViewSteps")->trigger();
  QTRY_VERIFY(Steps().Browser(StepsPanel::Cubic)->toPlainText().contains(QStringLiteral("Δ = 0")));
  QTest::keyClick(Find<QLineEdit>("Text10"), Qt::Key_N, Qt::ControlModifier);
  const QString nothing = QStringLiteral("按下本题的求解按钮后，这里显示解题过程。");
  QTRY_COMPARE(Steps().Browser(StepsPanel::Cubic)->toPlainText(), nothing);
  TurnTo(StepsPanel::Linear);
  QCOMPARE(Steps().Browser(StepsPanel::Linear)->toPlainText(), nothing);
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void StepsWindowTest::stepsAreBuiltAfterThePressForTheShownPageOnly() {
  int linear = 0;
  int cubic = 0;
  StepsBook& book = Model().Steps();
  book.SetBuilder(StepsPanel::Linear, [&](const std::vector<std::string>& texts) {
    ++linear;
    return LinearSteps(texts);
  });
  book.SetBuilder(StepsPanel::Cubic, [&](const std::vector<std::string>& texts) {
    ++cubic;
    return CubicSteps(texts);
  });
  // Hidden: nothing is built.
  Type("Text1", QStringLiteral("2"));
  Press("Command1");
  QTest::qWait(20);
  QCOMPARE(linear, 0);
  Find<QAction>("mnuViewSteps")->trigger();
  QCOMPARE(linear, 1);
  // Shown: built once the press has ended, not inside it.
  Type("Text11", QStringLiteral("-8"));
  QMetaObject::Connection during = connect(Find<QPushButton>("Command3"), &QPushButton::clicked,
                                           this, [&] { QCOMPARE(cubic, 0); });
  Press("Command3");
  disconnect(during);
  QCOMPARE(cubic, 0);
  QTRY_COMPARE(cubic, 1);
  // The linear page is not built again until it is shown after a new solve.
  QCOMPARE(linear, 1);
}

void StepsWindowTest::screenReaderGetsThePageAndItsSpokenForm() {
  Type("Text4", QStringLiteral("1"));
  Type("Text5", QStringLiteral("-4"));
  Type("Text6", QStringLiteral("-7"));
  Press("Command2");
  Find<QAction>("mnuViewSteps")->trigger();
  QTextBrowser* page = Steps().Browser(StepsPanel::Quadratic);
  QCOMPARE(page->accessibleName(), QStringLiteral("解题过程：一元二次方程"));
  QTRY_COMPARE(QApplication::focusWidget(), page);
  QVERIFY(page->accessibleDescription().contains(
      QStringLiteral("X 等于 2a 分之 （负 b 正负 根号 德尔塔）")));
  // Turning the page takes the focus there, so its name is said.
  TurnTo(StepsPanel::System);
  QTRY_COMPARE(QApplication::focusWidget(), Steps().Browser(StepsPanel::System));
  // Each page reads exactly as its lines, a system's too (no table's frame marks among them).
  Type("Text13", QStringLiteral("3"));
  Type("Text14", QStringLiteral("4"));
  Type("Text9", QStringLiteral("-10"));
  Type("Text16", QStringLiteral("2"));
  Type("Text17", QStringLiteral("-3"));
  Type("Text25", QStringLiteral("-1"));
  Press("Command4");
  for (StepsPanel panel : {StepsPanel::Quadratic, StepsPanel::System}) {
    TurnTo(panel);
    QStringList lines;
    for (const std::string& line : Model().Steps().Steps(panel).lines) {
      lines << QString::fromStdString(line);
    }
    QTRY_COMPARE(Steps().Browser(panel)->toPlainText(), lines.join(QLatin1Char('\n')));
  }
}

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
