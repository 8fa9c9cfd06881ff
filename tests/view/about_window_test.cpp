// frmAbout on the offscreen platform: its frame, controls, texts, focus, how it closes, that it
// blocks the main window while open, and that every opening loads a fresh window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/main_window.h"
#include "app/view/view_texts.h"
#include "view_fixture.h"

namespace tamrix::view {
namespace {

// The description as the window must show it, one entry per line, line ends left out.
const QStringList kDescriptionLines = {
    "     该程序可用于解决较简单的同元高次方",
    "程和多元一次方程组，包括（一元一次方程、",
    "一元二次方程、二元一次方程组、三元一次方",
    "程组、不完全三次方程等），提供验算功能，",
    "保证精度。可作为初、高中数学的重要工具之",
    "一，欢迎下载。",
    "",
    "    该程序支持科学记数法。Eg.3×10^6（3",
    "乘10的六次方）记作\"3E+6\"输入(电脑的输出",
    "）；3×10^-6（3乘10的负六次方）记作",
    "\"3E-6\"输入(或电脑的输出）。 ",
    "",
    "    该程序为2.0版，增设了一元二次方程的",
    "虚数解，同时调整了数据的显示模式，使输出",
    "更可观。 ",
    " ",
};

template <typename T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(name);
  if (child == nullptr) qWarning("no control %s", name);
  return child;
}

// Types ASCII text through the window system, as the keyboard does, into the window's focus.
void TypeKeys(QWindow* window, const char* keys) {
  for (const char* key = keys; *key != '\0'; ++key) QTest::keyClick(window, *key);
}

// A mouse click at the centre of a control, delivered to its window as the window system delivers
// it, so that a window blocked by a modal one does not get it.
void ClickThroughWindow(QWidget* control) {
  QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                    control->mapTo(control->window(), control->rect().center()));
}

QDialog* OpenAboutWindow() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  return dialog != nullptr && dialog->objectName() == "frmAbout" ? dialog : nullptr;
}

struct AboutSession {
  bool opened = false;
  bool open_after_body = false;  // the body left the window open (the session then closed it)
  bool destroyed = false;        // no trace of the window once ShowAboutWindow returned
};

// Opens About over the main window with `open` (by default its Help menu's command), runs `body`
// with the window once it is shown and active, closes it if the body did not, and returns when the
// opening has returned. The test fails if the window never opened.
AboutSession RunAbout(MainWindow& main, const std::function<void(QDialog*)>& body,
                      const std::function<void()>& open = {}) {
  AboutSession session;
  QPointer<QDialog> seen;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QDialog* dialog = OpenAboutWindow();
    if (dialog == nullptr || !dialog->isVisible() || session.opened) return;
    poll.stop();
    session.opened = true;
    seen = dialog;
    // Not qWaitForWindowActive: a transient window counts as active while its owner is.
    if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
      qWarning("frmAbout never became active");
    body(dialog);
    if (seen && seen->isVisible()) {
      session.open_after_body = true;
      seen->reject();
    }
  });
  poll.start();
  if (open) {
    open();
  } else {
    main.Model().Click(MenuItem::mnuHelpAbout);
  }
  session.destroyed = seen.isNull() && main.findChildren<QDialog*>().isEmpty();
  if (!session.opened) QTest::qFail("frmAbout did not open", __FILE__, __LINE__);
  return session;
}

}  // namespace

class AboutWindowTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void frameTitleAndPlacement();
  void controlGeometry_data();
  void controlGeometry();
  void texts();
  void label2Font();
  void focusStartsOnOkAndTabCyclesTwoControls();
  void closes_data();
  void closes();
  void descriptionIsReadOnlyButSelectableAndScrollable();
  void descriptionMenuIsChinese();
  void everyOpeningLoadsAFreshWindow();
  void mainWindowTakesNoInputWhileOpen();

 private:
  // Closes any modal window still open after a few seconds, so that a test that leaves one open
  // fails instead of hanging in a nested event loop.
  QTimer watchdog_;
  QStringList unexpected_;
};

void AboutWindowTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
}

void AboutWindowTest::init() {
  unexpected_.clear();
  watchdog_.setInterval(5000);
  watchdog_.disconnect();
  connect(&watchdog_, &QTimer::timeout, this, [this] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && dialog->isVisible()) {
        unexpected_ << dialog->objectName();
        dialog->reject();
      }
    }
  });
  watchdog_.start();
  QVERIFY(Start());
}

void AboutWindowTest::cleanup() {
  watchdog_.stop();
  End();
  QVERIFY2(unexpected_.isEmpty(), qPrintable("left open: " + unexpected_.join(", ")));
}

void AboutWindowTest::frameTitleAndPlacement() {
  RunAbout(*window_, [this](QDialog* about) {
    QCOMPARE(about->windowTitle(), QString("Tamrix 2.0"));
    QCOMPARE(about->size(), QSize(317, 269));  // 4755 x 4035 twips
    QCOMPARE(about->minimumSize(), about->maximumSize());
    const Qt::WindowFlags flags = about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!about->isSizeGripEnabled());
    // Owned by the main window: transient for it (no task bar entry) and modal over the whole
    // program.
    QCOMPARE(about->parentWidget(), window_);
    QCOMPARE(about->windowHandle()->transientParent(), window_->windowHandle());
    QCOMPARE(about->windowModality(), Qt::ApplicationModal);
    const QPoint offset = about->frameGeometry().center() - window_->frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QString("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    QCOMPARE(about->palette().color(QPalette::Inactive, QPalette::Window),
             QApplication::palette().color(QPalette::Active, QPalette::Window));
    auto* text1 = Child<QPlainTextEdit>(about, "Text1");
    QVERIFY(text1 != nullptr);
    QCOMPARE(text1->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Inactive, QPalette::Window));
  });
}

void AboutWindowTest::controlGeometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::newRow("Label8") << "Label8" << QRect(360, 120, 975, 255);
  QTest::newRow("Text1") << "Text1" << QRect(360, 360, 3975, 1095);
  QTest::newRow("Label2") << "Label2" << QRect(480, 1920, 3855, 375);
  QTest::newRow("Line1") << "Line1" << QRect(240, 2400, 4440 - 240, 15);
  QTest::newRow("cmdOK") << "cmdOK" << QRect(3840, 3360, 615, 435);
  QTest::newRow("Line2") << "Line2" << QRect(240, 3600, 3600 - 240, 15);
  QTest::newRow("lblVersion") << "lblVersion" << QRect(240, 3720, 1095, 225);
  QTest::newRow("Label6") << "Label6" << QRect(1560, 3720, 2175, 255);
}

void AboutWindowTest::controlGeometry() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  RunAbout(*window_, [&](QDialog* about) {
    QWidget* control = Child<QWidget>(about, qPrintable(name));
    QVERIFY(control != nullptr);
    QVERIFY(control->isVisible());
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(control->geometry(), pixels);
  });
}

void AboutWindowTest::texts() {
  // The text itself, with its CR LF line ends.
  QCOMPARE(QString::fromUtf8(about::kDescription.data(), about::kDescription.size()),
           kDescriptionLines.join("\r\n") + "\r\n");
  // Full-width punctuation throughout, except the ASCII quotation marks and the two ASCII opening
  // brackets of lines 9 and 11.
  const QString all = kDescriptionLines.join("");
  for (QChar ascii : {u',', u';', u')', u'x', u'\t'}) QCOMPARE(all.count(ascii), 0);
  QCOMPARE(all.count(u'('), 2);
  QCOMPARE(all.count(u'"'), 4);
  QCOMPARE(all.count(u'（'), 3);
  QCOMPARE(all.count(u'）'), 5);
  QCOMPARE(all.count(u'×'), 2);
  QVERIFY(kDescriptionLines[8].contains(u'(') && kDescriptionLines[10].contains(u'('));

  RunAbout(*window_, [](QDialog* about) {
    // The widget keeps each line end as a paragraph break: the same sixteen lines, then the empty
    // line after the last line end.
    auto* text1 = Child<QPlainTextEdit>(about, "Text1");
    QVERIFY(text1 != nullptr);
    QCOMPARE(text1->toPlainText().split('\n'), kDescriptionLines + QStringList{""});
    QCOMPARE(Child<QLabel>(about, "Label8")->text(), QString("简单说明："));
    QCOMPARE(Child<QLabel>(about, "Label2")->text(), QString("欢迎指点     共同提高"));
    QCOMPARE(Child<QPushButton>(about, "cmdOK")->text(), QString("确定"));
    QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), QString("版本 2.0.0"));
    QCOMPARE(Child<QLabel>(about, "Label6")->text(), QString("原创日期:2004年1月21日"));
  });
}

void AboutWindowTest::label2Font() {
  RunAbout(*window_, [](QDialog* about) {
    auto* label2 = Child<QLabel>(about, "Label2");
    QVERIFY(label2 != nullptr);
    const QStringList families = {"LiSu", "隶书", "AR PL UKai CN"};
    QCOMPARE(label2->font().families(), families);
    QCOMPARE(label2->font().pointSizeF(), 15.75);
    QCOMPARE(label2->font().weight(), QFont::Bold);
    // One of them is installed and drawn with: the clerical face, not a generic fallback.
    QVERIFY2(families.contains(QFontInfo(label2->font()).family()),
             qPrintable(QFontInfo(label2->font()).family()));
    // Every other control keeps the window's own font.
    for (const char* name : {"Label8", "Text1", "cmdOK", "lblVersion", "Label6"})
      QCOMPARE(Child<QWidget>(about, name)->font(), about->font());
  });
}

void AboutWindowTest::focusStartsOnOkAndTabCyclesTwoControls() {
  RunAbout(*window_, [](QDialog* about) {
    QWidget* cmd_ok = Child<QWidget>(about, "cmdOK");
    QWidget* text1 = Child<QWidget>(about, "Text1");
    QCOMPARE(QApplication::focusWidget(), cmd_ok);
    const std::pair<Qt::KeyboardModifiers, QWidget*> steps[] = {
        {Qt::NoModifier, text1},
        {Qt::NoModifier, cmd_ok},
        {Qt::ShiftModifier, text1},
        {Qt::ShiftModifier, cmd_ok},
    };
    for (const auto& [modifiers, expected] : steps) {
      QTest::keyClick(about->windowHandle(), Qt::Key_Tab, modifiers);
      QCOMPARE(QApplication::focusWidget(), expected);
    }
    for (QWidget* control : about->findChildren<QWidget*>()) {
      if (control != cmd_ok && control != text1 && control->parentWidget() == about)
        QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
    }
  });
}

void AboutWindowTest::closes_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("action");
  for (const char* focus : {"cmdOK", "Text1"}) {
    for (const char* action : {"Return", "Enter", "Escape", "close button"})
      QTest::addRow("%s in %s", action, focus) << focus << action;
  }
  QTest::newRow("click on cmdOK") << "Text1"
                                  << "click";
  QTest::newRow("Space on cmdOK") << "cmdOK"
                                  << "Space";
}

void AboutWindowTest::closes() {
  QFETCH(QString, focus);
  QFETCH(QString, action);
  const AboutSession session = RunAbout(*window_, [&](QDialog* about) {
    Child<QWidget>(about, qPrintable(focus))->setFocus();
    QWindow* window = about->windowHandle();
    if (action == "Return") QTest::keyClick(window, Qt::Key_Return);
    if (action == "Enter") QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    if (action == "Escape") QTest::keyClick(window, Qt::Key_Escape);
    if (action == "Space") QTest::keyClick(window, Qt::Key_Space);
    if (action == "close button") window->close();
    if (action == "click") ClickThroughWindow(Child<QWidget>(about, "cmdOK"));
  });
  QVERIFY(!session.open_after_body);
  QVERIFY(session.destroyed);
}

void AboutWindowTest::descriptionIsReadOnlyButSelectableAndScrollable() {
  QApplication::clipboard()->setText("pasted");
  const AboutSession session = RunAbout(*window_, [](QDialog* about) {
    auto* text1 = Child<QPlainTextEdit>(about, "Text1");
    QVERIFY(text1 != nullptr);
    QWindow* window = about->windowHandle();
    text1->setFocus();
    TypeKeys(window, "abc");
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::Delete), QKeySequence(Qt::Key_Backspace),
          QKeySequence(QKeySequence::Paste), QKeySequence(QKeySequence::Cut)})
      QTest::keySequence(window, keys);
    QCOMPARE(text1->toPlainText().split('\n'), kDescriptionLines + QStringList{""});

    // Shift+Down selects from the caret at the start, and the selection can be copied.
    QTest::keyClick(window, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(text1->textCursor().selectedText(), kDescriptionLines[0] + QChar::ParagraphSeparator);
    QTest::keySequence(window, QKeySequence::SelectAll);
    QTest::keySequence(window, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), kDescriptionLines.join('\n') + '\n');

    // The text is longer than the box; Ctrl+End scrolls down until its end is in view. (The bar
    // may have a step left: blank lines are shorter than lines of Chinese text.)
    QScrollBar* bar = text1->verticalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(bar->value() > 0);
    QVERIFY(text1->viewport()->rect().contains(text1->cursorRect()));
    const QTextCursor last_words(text1->document()->findBlockByNumber(14));  // "更可观。 "
    QVERIFY(text1->viewport()->rect().contains(text1->cursorRect(last_words)));
    QCOMPARE(QApplication::focusWidget(), text1);
  });
  // None of those keys closed the window.
  QVERIFY(session.open_after_body);
}

void AboutWindowTest::descriptionMenuIsChinese() {
  RunAbout(*window_, [](QDialog* about) {
    auto* text1 = Child<QPlainTextEdit>(about, "Text1");
    QVERIFY(text1 != nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, text1->viewport()->rect().center(),
                            text1->viewport()->mapToGlobal(text1->viewport()->rect().center()));
    QApplication::sendEvent(text1->viewport(), &event);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* menu = QApplication::activePopupWidget();
    QStringList items;
    for (const QAction* action : menu->actions()) {
      items << action->text().section(QLatin1Char('\t'), 0, 0);  // the caption, not the shortcut
    }
    menu->close();
    QCOMPARE(items, (QStringList{"复制(&C)", "", "全选"}));
  });
}

void AboutWindowTest::everyOpeningLoadsAFreshWindow() {
  QPointer<QDialog> first;
  RunAbout(*window_, [&](QDialog* about) {
    first = about;
    // Leave it changed: the focus in Text1, scrolled to the end, the version label overwritten.
    Child<QWidget>(about, "Text1")->setFocus();
    QTest::keyClick(about->windowHandle(), Qt::Key_End, Qt::ControlModifier);
    Child<QLabel>(about, "lblVersion")->clear();
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
  });
  QVERIFY(first.isNull());
  for (int opening = 2; opening <= 3; ++opening) {
    const AboutSession session = RunAbout(*window_, [](QDialog* about) {
      QCOMPARE(Child<QLabel>(about, "lblVersion")->text(), QString("版本 2.0.0"));
      QCOMPARE(QApplication::focusWidget(), Child<QWidget>(about, "cmdOK"));
      QCOMPARE(Child<QPlainTextEdit>(about, "Text1")->verticalScrollBar()->value(), 0);
      QTest::keyClick(about->windowHandle(), Qt::Key_Return);
    });
    QVERIFY(session.destroyed);
  }
}

void AboutWindowTest::mainWindowTakesNoInputWhileOpen() {
  FrmMain& model = window_->Model();
  model.SetText(Field::Text1, "2");
  model.SetText(Field::Text2, "-4");
  auto* text5 = Find<QLineEdit>("Text5");
  QVERIFY(text5 != nullptr);
  model.SetText(Field::Text5, "12");
  text5->setFocus();
  text5->setCursorPosition(1);
  QWindow* main_window = window_->windowHandle();

  // Opened from a field by its shortcut, Ctrl+H, which erases nothing there.
  const AboutSession session = RunAbout(
      *window_,
      [&](QDialog* about) {
        // The menu shortcuts belong to the main window: pressed in the About window (with text
        // selected in Text1) they neither reset, nor end the program, nor cut anything.
        Child<QWidget>(about, "Text1")->setFocus();
        QTest::keySequence(about->windowHandle(), QKeySequence::SelectAll);
        for (Qt::Key key : {Qt::Key_N, Qt::Key_X, Qt::Key_H})
          QTest::keyClick(about->windowHandle(), key, Qt::ControlModifier);
        QVERIFY(about->isVisible());
        QVERIFY(model.Loaded());
        QCOMPARE(Child<QPlainTextEdit>(about, "Text1")->toPlainText().split('\n'),
                 kDescriptionLines + QStringList{""});
        // Nor do keys, shortcuts and clicks reach the main window itself.
        TypeKeys(main_window, "34");
        QTest::keyClick(main_window, Qt::Key_N, Qt::ControlModifier);  // Reset
        QTest::keyClick(main_window, Qt::Key_H, Qt::ControlModifier);  // About again
        ClickThroughWindow(Find("Command1"));
        ClickThroughWindow(Find("Text4"));
        QCOMPARE(model.Text(Field::Text5), std::string("12"));
        QCOMPARE(model.Text(Field::Text1), std::string("2"));
        QCOMPARE(model.Text(Field::Text3), std::string("0"));
        QVERIFY(!model.Enabled(Button::Command6));
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return w->objectName() == "frmAbout"; }),
                 1);
      },
      [&] { QTest::keyClick(main_window, Qt::Key_H, Qt::ControlModifier); });
  QVERIFY(session.destroyed);

  // Back as it was, with the focus and the caret where they were.
  QVERIFY(QTest::qWaitForWindowActive(window_));
  QCOMPARE(QApplication::focusWidget(), text5);
  QCOMPARE(text5->cursorPosition(), 1);
  QCOMPARE(model.Text(Field::Text5), std::string("12"));
  TypeKeys(main_window, "x");
  QCOMPARE(model.Text(Field::Text5), std::string("1x2"));
}

}  // namespace tamrix::view

QTEST_MAIN(tamrix::view::AboutWindowTest)
#include "about_window_test.moc"
