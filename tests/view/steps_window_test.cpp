// The window 解题过程 (frmSteps) on the offscreen platform: opened from the menu, its shortcut and
// a result field's menu, beside the main window and not modal; a page per panel that turns to the
// panel solved last and shows its steps; 复制 and 复制为 LaTeX; Reset; the steps built only once
// a press has ended and only for a page that is shown; what a screen reader is given and hears:
// each page a read-only document of its spoken lines, read line by line with the caret; the keys
// that turn the pages and close the window; what 复制, 复制为 LaTeX and the graph's keys say.

#include "app/view/steps_window.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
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
#include <QTextBlock>
#include <QTextBrowser>
#include <atomic>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/equation_page_view.h"
#include "app/view/graph_pages.h"
#include "app/view/graph_widget.h"
#include "app/view/math_objects.h"
#include "app/view/screen_reader.h"
#include "view_fixture.h"
#include "worked/steps/steps.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// Where the caret was told to be in each page, as the platform bridge would pass it on.
QList<QPair<QObject*, int>>* caret_events = nullptr;

void RecordCaret(QAccessibleEvent* event) {
  if (caret_events == nullptr || event->type() != QAccessible::TextCaretMoved) return;
  caret_events->append(
      {event->object(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()});
}

}  // namespace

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
  void pageIsReadLineByLineWithTheCaret();
  void keysTurnThePagesAndSayTheNewOne();
  void escapeAndCtrlWCloseAndGiveTheFocusBack_data();
  void escapeAndCtrlWCloseAndGiveTheFocusBack();
  void tabReachesTheGraphAndTheButtonsAndTheGraphSaysItsView();

 private:
  StepsWindow& Steps() { return window_->Steps(); }
  QTabWidget* Pages() { return Steps().findChild<QTabWidget*>("stepsPages"); }
  void TurnTo(StepsPanel panel) {
    Pages()->setCurrentWidget(Steps().Browser(panel)->parentWidget());
  }
  // What a screen reader reads of a widget.
  static QAccessibleInterface* Read(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
  }
  static QString TextOf(QWidget* widget) {
    QAccessibleTextInterface* text = Read(widget)->textInterface();
    return text->text(0, text->characterCount());
  }
  static QString SpokenOf(const WorkedSteps& steps) {
    QStringList lines;
    for (const std::string& line : steps.spoken) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
  }
  void SolveLinear() {
    Type("Text1", QStringLiteral("2"));
    Type("Text2", QStringLiteral("-4"));
    Press("Command1");
  }

  // What was announced at the focus, in order.
  QStringList announced_;
  QList<QPair<QObject*, int>> carets_;
};

void StepsWindowTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
  // As when a screen reader is running: Qt raises accessibility events only while the platform's
  // accessibility is active.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  QVERIFY2(platform != nullptr, "the platform has no accessibility");
  platform->setActive(true);
  QAccessible::installUpdateHandler(RecordCaret);
  caret_events = &carets_;
  WatchAnnouncements([this](QWidget&, const QString& text) { announced_ << text; });
}

void StepsWindowTest::init() {
  QVERIFY(Start());
  announced_.clear();
  carets_.clear();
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
  QTRY_VERIFY(ShownText(*Steps().Browser(StepsPanel::Quadratic)->document())
                  .contains(QStringLiteral("Δ = b² − 4ac = (−7)² − 4×2×3 = 25")));
  Type("Text1", QStringLiteral("2"));
  Type("Text2", QStringLiteral("-4"));
  Press("Command1");
  QTRY_COMPARE(Steps().CurrentPanel(), StepsPanel::Linear);
  QTRY_VERIFY(ShownText(*Steps().Browser(StepsPanel::Linear)->document())
                  .contains(QStringLiteral("系数化为1，得 X = 4/2 = 2")));
  // The quadratic page keeps its solve.
  TurnTo(StepsPanel::Quadratic);
  QVERIFY(ShownText(*Steps().Browser(StepsPanel::Quadratic)->document())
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
  QCOMPARE(announced_, QStringList{"已复制解题过程"});
  QCOMPARE(Steps().findChild<QPushButton*>("copyStepsLatex")->text(),
           QStringLiteral("复制为 LaTeX"));
  QTest::mouseClick(Steps().findChild<QPushButton*>("copyStepsLatex"), Qt::LeftButton);
  QVERIFY(QApplication::clipboard()->text().startsWith(
      QStringLiteral("$2X - 4 = 0$\\par\n解：移项，得$2X = 4$\\par\n")));
  QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("$X = \\frac{4}{2} = 2$")));
  QCOMPARE(announced_, (QStringList{"已复制解题过程", "已复制 LaTeX"}));
  // What the driver's step latex reports.
  QCOMPARE(Steps().CopiedText(StepsPanel::Linear, true).value_or(QString()),
           QApplication::clipboard()->text());
  QVERIFY(!Steps().CopiedText(StepsPanel::Quadratic, true).has_value());
}

void StepsWindowTest::resetClearsEveryPage() {
  Type("Text1", QStringLiteral("2"));
  Type("Text2", QStringLiteral("-4"));
  Press("Command1");
  Type("Text10", QStringLiteral("-3"));
  Type("Text11", QStringLiteral("2"));
  Press("Command3");
  Find<QAction>("mnuViewSteps")->trigger();
  QTRY_VERIFY(
      ShownText(*Steps().Browser(StepsPanel::Cubic)->document()).contains(QStringLiteral("Δ = 0")));
  QTest::keyClick(Find<QLineEdit>("Text10"), Qt::Key_N, Qt::ControlModifier);
  const QString nothing = QStringLiteral("按下本题的求解按钮后，这里显示解题过程。");
  QTRY_COMPARE(ShownText(*Steps().Browser(StepsPanel::Cubic)->document()), nothing);
  TurnTo(StepsPanel::Linear);
  QCOMPARE(ShownText(*Steps().Browser(StepsPanel::Linear)->document()), nothing);
  // An empty page's hint is its text, heard with the focus; copying it copies and says nothing.
  QCOMPARE(TextOf(Steps().Browser(StepsPanel::Linear)), nothing);
  announced_.clear();
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  QTest::mouseClick(Steps().findChild<QPushButton*>("copySteps"), Qt::LeftButton);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
  QCOMPARE(announced_, QStringList());
}

void StepsWindowTest::stepsAreBuiltAfterThePressForTheShownPageOnly() {
  // Counted on the threads the steps are built on.
  std::atomic<int> linear = 0;
  std::atomic<int> cubic = 0;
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
  QCOMPARE(linear.load(), 0);
  Find<QAction>("mnuViewSteps")->trigger();
  QTRY_COMPARE(linear.load(), 1);
  // Shown: built once the press has ended, not inside it.
  Type("Text11", QStringLiteral("-8"));
  QMetaObject::Connection during = connect(Find<QPushButton>("Command3"), &QPushButton::clicked,
                                           this, [&] { QCOMPARE(cubic.load(), 0); });
  Press("Command3");
  disconnect(during);
  QCOMPARE(cubic.load(), 0);
  QTRY_COMPARE(cubic.load(), 1);
  // The linear page is not built again until it is shown after a new solve.
  QCOMPARE(linear.load(), 1);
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
  // A read-only document of several lines, whose text is the spoken form of the steps.
  QAccessibleInterface* read = Read(page);
  QCOMPARE(read->role(), QAccessible::EditableText);
  QVERIFY(read->state().readOnly);
  QVERIFY(read->state().multiLine);
  QCOMPARE(read->text(QAccessible::Name), QStringLiteral("解题过程：一元二次方程"));
  QCOMPARE(TextOf(page), SpokenOf(Model().Steps().Steps(StepsPanel::Quadratic)));
  QVERIFY(TextOf(page).contains(QStringLiteral("X 等于 2a 分之 （负 b 正负 根号 德尔塔）")));
  // The page 输入方程 too, its hint before the first solve.
  QCOMPARE(TextOf(Steps().Equation().Browser()),
           QStringLiteral("在上面输入方程，按“求解”后，这里显示解题过程。"));
  // And its solution's spoken lines once solved.
  Steps().Equation().Field()->SetText(QStringLiteral("2x - 4 = 0"));
  Steps().Equation().SolveButton()->click();
  QTRY_VERIFY(Steps().Equation().Steps() != nullptr);
  QCOMPARE(TextOf(Steps().Equation().Browser()), SpokenOf(*Steps().Equation().Steps()));
  QVERIFY(TextOf(Steps().Equation().Browser()).contains(QStringLiteral("等于")));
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
    QTRY_COMPARE(ShownText(*Steps().Browser(panel)->document()), lines.join(QLatin1Char('\n')));
  }
}

void StepsWindowTest::pageIsReadLineByLineWithTheCaret() {
  SolveLinear();
  Find<QAction>("mnuViewSteps")->trigger();
  QTextBrowser* page = Steps().Browser(StepsPanel::Linear);
  QTRY_COMPARE(QApplication::focusWidget(), page);
  const std::vector<std::string>& spoken = Model().Steps().Steps(StepsPanel::Linear).spoken;
  QVERIFY(spoken.size() >= 3);
  const auto line_start = [&spoken](std::size_t n) {
    int offset = 0;
    for (std::size_t i = 0; i < n; ++i) offset += int(QString::fromStdString(spoken[i]).size()) + 1;
    return offset;
  };
  QAccessibleTextInterface* text = Read(page)->textInterface();
  const auto line_at_caret = [text] {
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
  };
  QCOMPARE(text->cursorPosition(), 0);
  QCOMPARE(line_at_caret(), QString::fromStdString(spoken[0]) + QLatin1Char('\n'));
  // ↓ reads the next line, told as a caret move to its start; ↑ the one before.
  QTest::keyClick(page, Qt::Key_Down);
  QVERIFY(!carets_.isEmpty());
  QCOMPARE(line_at_caret(), QString::fromStdString(spoken[1]) + QLatin1Char('\n'));
  QTest::keyClick(page, Qt::Key_Down);
  QCOMPARE(carets_.back().second, line_start(2));
  QTest::keyClick(page, Qt::Key_Up);
  QCOMPARE(carets_.back().second, line_start(1));
  // → the next character of the spoken line.
  QTest::keyClick(page, Qt::Key_Right);
  QCOMPARE(carets_.back().second, line_start(1) + 1);
  // Ctrl+End and Ctrl+Home the ends.
  QTest::keyClick(page, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(line_at_caret(), QString::fromStdString(spoken.back()));
  QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(carets_.back().second, 0);
  // A caret put by assistive technology moves the browser's.
  text->setCursorPosition(line_start(2));
  QCOMPARE(page->textCursor().block().blockNumber(), 2);
  QCOMPARE(text->cursorPosition(), line_start(2));
  // In a page so narrow that every line wraps, ↓ still goes to the next line, not to the next row
  // of the same line, which a screen reader would say again.
  Steps().resize(Steps().minimumSizeHint().width(), Steps().height());
  page->setMaximumWidth(120);
  QTest::keyClick(page, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(page, Qt::Key_Down);
  QCOMPARE(page->textCursor().block().blockNumber(), 1);
  QTest::keyClick(page, Qt::Key_Down);
  QCOMPARE(page->textCursor().block().blockNumber(), 2);
  page->setMaximumWidth(QWIDGETSIZE_MAX);
}

void StepsWindowTest::keysTurnThePagesAndSayTheNewOne() {
  SolveLinear();
  Find<QAction>("mnuViewSteps")->trigger();
  QTRY_COMPARE(QApplication::focusWidget(), Steps().Browser(StepsPanel::Linear));
  const QString first =
      QString::fromStdString(Model().Steps().Steps(StepsPanel::Linear).spoken.front());
  // A panel's page takes the focus with its caret on its first line, which a screen reader says
  // with the page's name; nothing more is said, or it would be heard twice.
  announced_.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
  QCOMPARE(Steps().CurrentPanel(), StepsPanel::Quadratic);
  QCOMPARE(QApplication::focusWidget(), Steps().Browser(StepsPanel::Quadratic));
  QCOMPARE(TextOf(Steps().Browser(StepsPanel::Quadratic)),
           QStringLiteral("按下本题的求解按钮后，这里显示解题过程。"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(Steps().CurrentPanel(), StepsPanel::Linear);
  QCOMPARE(TextOf(Steps().Browser(StepsPanel::Linear)).split(QLatin1Char('\n')).front(), first);
  QCOMPARE(announced_, QStringList());
  // Ctrl+Tab and Ctrl+Shift+Tab too, round from the first page to the last.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(Steps().CurrentPanel(), StepsPanel::Quadratic);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                  Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(Steps().CurrentPanel(), std::nullopt);
  QCOMPARE(QApplication::focusWidget(), Steps().Equation().Field());
  QCOMPARE(announced_.back(),
           QStringLiteral("输入方程，在上面输入方程，按“求解”后，这里显示解题过程。"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
  QCOMPARE(Steps().CurrentPanel(), StepsPanel::System);
}

void StepsWindowTest::escapeAndCtrlWCloseAndGiveTheFocusBack_data() {
  QTest::addColumn<QKeyCombination>("key");
  QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
  QTest::newRow("Ctrl+W") << (Qt::CTRL | Qt::Key_W);
}

void StepsWindowTest::escapeAndCtrlWCloseAndGiveTheFocusBack() {
  QFETCH(QKeyCombination, key);
  SolveLinear();
  Type("Text5", QStringLiteral("3"));
  // From the page, and from the field of 输入方程.
  for (const bool on_equation : {false, true}) {
    QTest::keyClick(Find<QLineEdit>("Text5"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QTest::qWaitForWindowActive(&Steps()));
    if (on_equation) Pages()->setCurrentIndex(0);
    QWidget* from = on_equation ? static_cast<QWidget*>(Steps().Equation().Field())
                                : Steps().Browser(StepsPanel::Linear);
    QTRY_COMPARE(QApplication::focusWidget(), from);
    QTest::keyClick(from, key.key(), key.keyboardModifiers());
    QVERIFY(!Steps().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), Find("Text5"));
    QCOMPARE(Shows("Text5"), QStringLiteral("3"));
  }
}

void StepsWindowTest::tabReachesTheGraphAndTheButtonsAndTheGraphSaysItsView() {
  SolveLinear();
  Find<QAction>("mnuViewSteps")->trigger();
  QTRY_COMPARE(QApplication::focusWidget(), Steps().Browser(StepsPanel::Linear));
  GraphWidget* graph = GraphOn(Steps(), StepsPanel::Linear);
  QList<QWidget*> reached;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget();
  }
  QVERIFY(reached.contains(graph));
  QVERIFY(reached.contains(Steps().findChild<QPushButton*>("copySteps")));
  QVERIFY(reached.contains(Steps().findChild<QPushButton*>("copyStepsLatex")));
  // The graph says each new view from the keyboard, and nothing when the view stays.
  graph->setFocus();
  announced_.clear();
  const GraphView before = graph->View();
  QTest::keyClick(graph, Qt::Key_Plus);
  QCOMPARE(announced_.size(), 1);
  QVERIFY2(announced_.back().startsWith(QStringLiteral("放大，x 从 ")),
           qPrintable(announced_.back()));
  QVERIFY(announced_.back().contains(QStringLiteral("，y 从 ")));
  QTest::keyClick(graph, Qt::Key_Right);
  QVERIFY2(announced_.back().startsWith(QStringLiteral("移动，x 从 ")),
           qPrintable(announced_.back()));
  QVERIFY(!announced_.back().contains(QStringLiteral("y 从")));
  QTest::keyClick(graph, Qt::Key_Home);
  QVERIFY(announced_.back().startsWith(QStringLiteral("复原，x 从 ")));
  QCOMPARE(graph->View(), before);
  QTest::keyClick(graph, Qt::Key_Home);
  QCOMPARE(announced_.size(), 3);
}

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
