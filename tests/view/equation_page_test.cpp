// The page 输入方程 of the window 解题过程 on the offscreen platform, with solvers of the test's
// own: the first page, opened by its menu item and Ctrl+E with the keyboard in its field; Return
// solves; ↑ and ↓ recall what was solved; a fault keeps the text, is selected in the field and
// is said; a long solve says 正在计算… and the next 求解 gives it up; 复制 copies the page; Shift
// with Return begins a line, and the field grows to five lines.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <atomic>
#include <memory>
#include <vector>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/equation_page_view.h"
#include "app/view/math_objects.h"
#include "app/view/steps_window.h"
#include "worked/steps/renderings.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// A solution of `text` with the given lines, one root x = 1.
EquationSolution Solved(std::string_view text, std::vector<std::string> lines) {
  EquationSolution solution;
  solution.text = text;
  solution.kind = "linear";
  solution.roots = {{"x", "1", "1"}};
  solution.steps = steps::Rendered(std::move(lines));
  return solution;
}

}  // namespace

class EquationPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void isTheFirstPageOpenedByItsMenuItemAndCtrlE();
  void returnSolvesAndTheStepsAreShownAndCopied();
  void upAndDownRecallTheEquationsSolved();
  void aFaultKeepsTheTextSelectsItAndIsSaid();
  void aLongSolveSaysSoAndTheNextSolveGivesItUp();
  void shiftReturnBeginsALineAndTheFieldGrowsToFiveLines();
  void aFieldOfSeveralLinesIsReadAndMarkedLineByLine();

 private:
  StepsWindow& Steps() { return program_->Window().Steps(); }
  EquationPageView& Page() { return Steps().Equation(); }
  EquationField* Field() { return Page().Field(); }
  void OpenPage() {
    program_->Window().findChild<QAction*>("mnuViewEquation")->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&Steps()));
    QTRY_COMPARE(QApplication::focusWidget(), Field());
  }
  void TypeAndSolve(const QString& text) {
    Field()->selectAll();
    QTest::keyClicks(Field(), text);
    QTest::keyClick(Field(), Qt::Key_Return);
  }

  std::unique_ptr<Program> program_;
};

void EquationPageTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
}

void EquationPageTest::init() {
  program_ = std::make_unique<Program>();
  program_->Form().Equation().SetSolver([](std::string_view text) {
    return Solved(text, {"解方程：" + std::string(text), "∴ x = 1"});
  });
  program_->Window().show();
  QVERIFY(QTest::qWaitForWindowActive(&program_->Window()));
}

void EquationPageTest::cleanup() {
  program_.reset();
}

void EquationPageTest::isTheFirstPageOpenedByItsMenuItemAndCtrlE() {
  auto* pages = Steps().findChild<QTabWidget*>("stepsPages");
  QCOMPARE(pages->tabText(0), QStringLiteral("输入方程"));
  QCOMPARE(pages->widget(0), &Page());
  QCOMPARE(Page().SolveButton()->text(), QStringLiteral("求解"));
  // From a coefficient field, whose own Ctrl+E (the end of the line) gives way to the menu's.
  auto* text1 = program_->Window().findChild<QLineEdit*>("Text1");
  text1->setFocus();
  QTest::keyClicks(text1, QStringLiteral("25"));
  text1->setCursorPosition(1);
  QTest::keyClick(text1, Qt::Key_E, Qt::ControlModifier);
  QTRY_VERIFY(Steps().isActiveWindow());
  QCOMPARE(pages->currentIndex(), 0);
  QCOMPARE(QApplication::focusWidget(), Field());
  QCOMPARE(text1->text(), QStringLiteral("25"));
  QCOMPARE(text1->cursorPosition(), 1);
  // The menu item turns the window back to the page from another.
  pages->setCurrentIndex(2);
  program_->Window().activateWindow();
  QTRY_VERIFY(program_->Window().isActiveWindow());
  program_->Window().findChild<QAction*>("mnuViewEquation")->trigger();
  QTRY_COMPARE(QApplication::focusWidget(), Field());
  QCOMPARE(pages->currentIndex(), 0);
  QVERIFY(!Steps().CurrentPanel().has_value());
}

void EquationPageTest::returnSolvesAndTheStepsAreShownAndCopied() {
  OpenPage();
  QCOMPARE(ShownText(*Page().Browser()->document()),
           QStringLiteral("在上面输入方程，按“求解”后，这里显示解题过程。"));
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

  TypeAndSolve(QStringLiteral("2x = 2"));
  QCOMPARE(ShownText(*Page().Browser()->document()), QStringLiteral("解方程：2x = 2\n∴ x = 1"));
  QCOMPARE(Field()->Text(), QStringLiteral("2x = 2"));
  QVERIFY(Page().MessageLine()->isHidden());
  QCOMPARE(program_->Form().Equation().Last()->text, "2x = 2");
  QCOMPARE(Field()->accessibleDescription(), QString());
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("解方程：2x = 2\n∴ x = 1"));
  // 求解 with the mouse does the same.
  Field()->SetText(QStringLiteral("3x = 3"));
  QTest::mouseClick(Page().SolveButton(), Qt::LeftButton);
  QCOMPARE(ShownText(*Page().Browser()->document()), QStringLiteral("解方程：3x = 3\n∴ x = 1"));
  // Reset clears the main window and the panels' pages, not this page.
  program_->Form().Click(MenuItem::mnuFileNew);
  QTest::qWait(20);
  QCOMPARE(ShownText(*Page().Browser()->document()), QStringLiteral("解方程：3x = 3\n∴ x = 1"));
  QCOMPARE(Field()->Text(), QStringLiteral("3x = 3"));
}

void EquationPageTest::upAndDownRecallTheEquationsSolved() {
  OpenPage();
  TypeAndSolve(QStringLiteral("x = 1"));
  TypeAndSolve(QStringLiteral("x = 2"));
  Field()->selectAll();
  QTest::keyClicks(Field(), QStringLiteral("x ="));
  const auto key = [this](Qt::Key k) {
    QTest::keyClick(Field(), k);
    return Field()->Text();
  };
  QCOMPARE(key(Qt::Key_Up), QStringLiteral("x = 2"));
  QCOMPARE(key(Qt::Key_Up), QStringLiteral("x = 1"));
  QCOMPARE(key(Qt::Key_Up), QStringLiteral("x = 1"));  // the oldest stays
  QCOMPARE(key(Qt::Key_Down), QStringLiteral("x = 2"));
  QCOMPARE(key(Qt::Key_Down), QStringLiteral("x ="));  // what was being typed
  QCOMPARE(key(Qt::Key_Down), QStringLiteral("x ="));
  // A recalled equation solved again is the newest.
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  QTest::keyClick(Field(), Qt::Key_Return);
  QCOMPARE(key(Qt::Key_Up), QStringLiteral("x = 1"));
  QCOMPARE(key(Qt::Key_Up), QStringLiteral("x = 2"));
}

void EquationPageTest::aFaultKeepsTheTextSelectsItAndIsSaid() {
  // The fault at the code point 3, a character outside the basic plane (two UTF-16 units).
  program_->Form().Equation().SetSolver([](std::string_view text) {
    EquationSolution solution;
    solution.text = text;
    solution.kind = "error";
    solution.message = "第 4 个字符“😀”无法识别";
    solution.fault = EquationFault{3, 1};
    return solution;
  });
  OpenPage();
  // Put in as an input method does: it is no key of a keyboard.
  Field()->insertPlainText(QStringLiteral("2x+😀=1"));
  QTest::keyClick(Field(), Qt::Key_Return);
  QCOMPARE(Field()->Text(), QStringLiteral("2x+😀=1"));
  QCOMPARE(Field()->textCursor().selectedText(), QStringLiteral("😀"));
  QCOMPARE(Field()->textCursor().selectionStart(), 3);
  QCOMPARE(QApplication::focusWidget(), Field());
  QVERIFY(Page().MessageLine()->isVisible());
  QCOMPARE(Page().MessageLine()->text(), QStringLiteral("第 4 个字符“😀”无法识别"));
  // A screen reader hears it at the field, as the field's description.
  QCOMPARE(Field()->accessibleDescription(), QStringLiteral("第 4 个字符“😀”无法识别"));
  QCOMPARE(ShownText(*Page().Browser()->document()), QString());
  // A solve that succeeds takes the message away.
  program_->Form().Equation().SetSolver(
      [](std::string_view text) { return Solved(text, {"∴ x = 1"}); });
  TypeAndSolve(QStringLiteral("x = 1"));
  QVERIFY(Page().MessageLine()->isHidden());
  QCOMPARE(Field()->accessibleDescription(), QString());
}

void EquationPageTest::aLongSolveSaysSoAndTheNextSolveGivesItUp() {
  // "slow" runs until it is cancelled; any other text is solved at once.
  auto slow_cancelled = std::make_shared<std::atomic<bool>>(false);
  program_->Form().Equation().SetSolver([slow_cancelled](std::string_view text) {
    if (text == "slow") {
      try {
        for (;;) StopIfCancelled();
      } catch (const Cancelled&) {
        slow_cancelled->store(true);
        throw;
      }
    }
    return Solved(text, {"解方程：" + std::string(text)});
  });
  OpenPage();
  TypeAndSolve(QStringLiteral("slow"));
  QVERIFY(Page().Computing());
  QCOMPARE(Page().MessageLine()->text(), QStringLiteral("正在计算…"));
  QVERIFY(Page().MessageLine()->isVisible());
  // The window is the user's meanwhile.
  QTest::keyClicks(Field(), QStringLiteral("er"));
  QCOMPARE(Field()->Text(), QStringLiteral("slower"));
  TypeAndSolve(QStringLiteral("x = 5"));
  QTRY_VERIFY(slow_cancelled->load());
  QVERIFY(!Page().Computing());
  QCOMPARE(ShownText(*Page().Browser()->document()), QStringLiteral("解方程：x = 5"));
  QVERIFY(Page().MessageLine()->isHidden());
  QTest::qWait(50);
  QCOMPARE(program_->Form().Equation().Last()->text, "x = 5");
}

void EquationPageTest::shiftReturnBeginsALineAndTheFieldGrowsToFiveLines() {
  OpenPage();
  const int one_line = Field()->height();
  QTest::keyClicks(Field(), QStringLiteral("x+y=3"));
  QTest::keyClick(Field(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(Field(), QStringLiteral("x-y=1"));
  QCOMPARE(Field()->Text(), QStringLiteral("x+y=3\nx-y=1"));
  QCOMPARE(program_->Form().Equation().Last(), nullptr);
  std::vector<int> heights = {one_line, Field()->height()};
  for (int line = 3; line <= 7; ++line) {
    QTest::keyClick(Field(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::keyClicks(Field(), QStringLiteral("x=1"));
    heights.push_back(Field()->height());
  }
  // One line taller each time up to five, then the same, the lines beyond scrolled to.
  for (std::size_t k = 1; k < 5; ++k) QVERIFY(heights[k] > heights[k - 1]);
  QCOMPARE(heights[5], heights[4]);
  QCOMPARE(heights[6], heights[4]);
  QVERIFY(Field()->verticalScrollBar()->isVisible());
  // ↑ goes up the lines, and from the first recalls what was solved before.
  QTest::keyClick(Field(), Qt::Key_Return);
  QCOMPARE(program_->Form().Equation().Last()->text, "x+y=3\nx-y=1\nx=1\nx=1\nx=1\nx=1\nx=1");
  TypeAndSolve(QStringLiteral("x = 2"));
  Field()->SetText(QStringLiteral("a\nb"));
  QTest::keyClick(Field(), Qt::Key_Up);
  QCOMPARE(Field()->Text(), QStringLiteral("a\nb"));
  QTest::keyClick(Field(), Qt::Key_Up);
  QCOMPARE(Field()->Text(), QStringLiteral("x = 2"));
  QCOMPARE(Field()->height(), one_line);
}

void EquationPageTest::aFieldOfSeveralLinesIsReadAndMarkedLineByLine() {
  // The fault at the second line's y, the code point 8.
  program_->Form().Equation().SetSolver([](std::string_view text) {
    EquationSolution solution;
    solution.text = text;
    solution.kind = "error";
    solution.message = "第 9 个字符“y”无法识别";
    solution.fault = EquationFault{8, 1};
    return solution;
  });
  OpenPage();
  Field()->SetText(QStringLiteral("x+y=3\nx-y=1"));
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Field());
  QCOMPARE(field->text(QAccessible::Name), QStringLiteral("输入方程：要解的方程"));
  QAccessibleTextInterface* text = field->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->characterCount(), 11);
  int start = 0;
  int end = 0;
  QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
           QStringLiteral("x+y=3\n"));
  QCOMPARE(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end), QStringLiteral("x-y=1"));
  QCOMPARE(start, 6);
  QCOMPARE(end, 11);
  QCOMPARE(text->textBeforeOffset(8, QAccessible::LineBoundary, &start, &end),
           QStringLiteral("x+y=3\n"));
  QCOMPARE(text->textAfterOffset(8, QAccessible::LineBoundary, &start, &end), QString());
  QCOMPARE(start, -1);
  QTest::keyClick(Field(), Qt::Key_Return);
  QCOMPARE(Field()->textCursor().selectedText(), QStringLiteral("y"));
  QCOMPARE(Field()->textCursor().selectionStart(), 8);
  text->selection(0, &start, &end);
  QCOMPARE(start, 8);
  QCOMPARE(end, 9);
}

QTEST_MAIN(EquationPageTest)
#include "equation_page_test.moc"
