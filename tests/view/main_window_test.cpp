// The Qt view of frmMain on the offscreen platform: the design state, geometry, fonts and colours,
// focus order, the model's changes on screen, message boxes, menus and their shortcuts with real
// key events, and what is drawn on the client area's surface.

#include "app/view/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QFocusFrame>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QToolTip>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/client_area.h"
#include "view_fixture.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// An answer whose making waits until the test lets it end, and tells how it went. The making may
// outlive the test's own variables: what it tells is shared with it.
class HeldAnswer {
 public:
  explicit HeldAnswer(std::string text) : text_(std::move(text)) {}
  // The release here lets a maker that still waits go on when a failed check leaves the test
  // early, rather than hold its thread for the rest of the ten seconds.
  ~HeldAnswer() { Release(); }
  // A copy would share the same State through the pointer, and whichever of the two was destroyed
  // first would release the other's maker.
  HeldAnswer(const HeldAnswer&) = delete;
  HeldAnswer& operator=(const HeldAnswer&) = delete;

  // The lambda holds its own copies of the shared state and the text, never this, so it can run on
  // another thread after the HeldAnswer is destroyed. It counts and notes its thread before it
  // sets started, and waits only then. A test that has seen Started() can therefore rely on the
  // making being under way and held.
  std::function<std::string()> Maker() const {
    return [state = state_, text = text_] {
      ++state->makings;
      // A plain thread id, not an atomic. It is written before the atomic started is set, so a
      // reader must see Started(), or an answer already delivered, before it calls MadeOn().
      state->made_on = std::this_thread::get_id();
      state->started = true;
      // Never for ever: a window that made it on its own thread would wait here.
      state->released.wait_for(std::chrono::seconds(10));
      // Set just before the text is returned, so Ended() does not mean that the answer has reached
      // the window. Tests that look for a late delivery therefore go on waiting a little after it.
      state->ended = true;
      return text;
    };
  }
  void Release() {
    // The exchange lets only the first call through. A second set_value on the same promise would
    // throw std::future_error, and a second call is usual: the test releases the answer and then
    // the destructor does so again.
    if (!state_->releasing.exchange(true)) state_->release.set_value();
  }
  bool Started() const { return state_->started; }
  bool Ended() const { return state_->ended; }
  int Makings() const { return state_->makings; }
  std::thread::id MadeOn() const { return state_->made_on; }

 private:
  // What the test and the maker's thread share. The flags and the counter are atomic because one
  // side writes while the other polls.
  struct State {
    std::promise<void> release;
    // Members are initialised in the order of their declaration, so release has to stand before
    // this one, which takes its future. A shared future can be waited on by more than one making,
    // which Makings() would then count.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> releasing{false};
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    std::atomic<int> makings{0};
    std::thread::id made_on;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::string text_;
};

// Lightness is the HSL value from 0 to 255, the mean of the largest and smallest channel. Black
// gives 0 and the greys 192 and 224 of the fields stay well above the limit, while navy (0, 0,
// 128) gives 64 and counts as dark too.
bool IsDark(QColor colour) {
  return colour.lightness() < 80;
}

}  // namespace

// Qt Test runs the private slots as test functions, with init and cleanup around each one and
// around each row of a table. A slot whose name ends in _data fills the table for the slot of the
// same name without it. Each run therefore begins with a newly started window, and no test may
// rely on what an earlier one left in it.
class MainWindowTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void designState();
  void geometryFollowsTheDesign();
  void resizingMovesOnlyTheStatusBar();
  void labelsLieBeneathTheControls();
  void fontsFollowTheDesign();
  void coloursFollowTheDesign();
  void resultFieldsFollowTheColourScheme();
  void tabOrder_data();
  void tabOrder();
  void typingGoesIntoTheModel();
  void aCoefficientFieldNamesWhatItDoesNotRead();
  void modelChangesShowAtOnce();
  void resultFieldsAreReadOnlyButSelectable();
  void resultFieldsShowTheirDescription();
  void answersAreMadeAfterThePress();
  void answersAreMadeApartFromTheWindow();
  void askingBeforeTheAnswerIsMadeWaitsForIt_data();
  void askingBeforeTheAnswerIsMadeWaitsForIt();
  void anAnswerReplacedWhileMadeIsNeverShown();
  void buttonsRaiseClicks();
  void returnPressesTheFocusedButtonOrTheFieldsSolve();
  void messageBox_data();
  void messageBox();
  void menus();
  void contextMenus_data();
  void contextMenus();
  void accessLettersOpenAndChoose();
  void ctrlNResetsFromAnyField();
  void ctrlHOpensAboutAndErasesNothing();
  void ctrlXExitsAndCutsNothing_data();
  void ctrlXExitsAndCutsNothing();
  void closeBoxEndsWithoutAQuestion();
  void printedLinesStackBeneathTheControls();
  void bracesAreDrawn();
  void command2CaptionStandsLevelWithItsFields();
  void statusBar();
  void icon();

 private:
  // A widget's place in the client area, which starts below the menu bar.
  QRect ClientRect(const QWidget* widget) const {
    // Measured through the window and not from the central widget, so that the status bar, which
    // lies outside the central widget, gets its place in the same coordinates. With a menu bar 22
    // pixels high, a field at y = 30 in the window is at y = 8 here.
    return {widget->mapTo(window_, QPoint(0, 0)) - QPoint(0, window_->menuBar()->height()),
            widget->size()};
  }
  // The 68 controls of the design: text boxes, buttons and labels on the client area.
  // The design's controls: the client area's children but the frame around the focus.
  QList<QWidget*> Controls() const {
    // Only direct children count, since a text box may hold widgets of its own that are no
    // controls of the design. The 26 text boxes, 8 buttons and 34 labels checked in designState
    // add up to the 68 that resizingMovesOnlyTheStatusBar expects.
    QList<QWidget*> controls =
        window_->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](QWidget* w) { return qobject_cast<QFocusFrame*>(w) != nullptr; });
    return controls;
  }
  // Without a focus the name is empty, so a comparison fails and shows what it got instead of
  // reading through a null pointer.
  QString FocusName() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
  }

  // Made anew for each run, before the window starts, and kept until the window has ended, so
  // modal windows opened at either end are noticed too.
  std::unique_ptr<ModalWatchdog> watchdog_;
};

void MainWindowTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  // Exit closes the window under test; the test program itself goes on.
  QApplication::setQuitOnLastWindowClosed(false);
}

void MainWindowTest::init() {
  watchdog_ = std::make_unique<ModalWatchdog>();
  QVERIFY(Start());
}

// A failing QVERIFY2 returns from the function at once. The window is therefore ended and the
// watchdog's findings copied out before the first check, or a failure would leave both behind for
// the next test. A window that opened unasked fails the test, and so does one that was expected
// and never came.
void MainWindowTest::cleanup() {
  End();
  const QStringList unexpected = watchdog_->Unexpected();
  const bool still_expecting = watchdog_->StillExpecting();
  watchdog_.reset();
  QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected modal window: " + unexpected.join(", ")));
  QVERIFY2(!still_expecting, "an expected modal window never opened");
}

void MainWindowTest::designState() {
  QCOMPARE(window_->objectName(), QStringLiteral("frmMain"));
  QCOMPARE(window_->windowTitle(), QStringLiteral("TamrixV2.0"));
  const Qt::WindowFlags flags = window_->windowFlags();
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(FocusName(), QStringLiteral("Text1"));

  // The 26 text boxes: the seven result fields read-only and showing "0", the others editable and
  // empty; every one left-aligned, taking the focus, without a length limit.
  const QStringList results = {"Text3", "Text7", "Text8", "Text12", "Text22", "Text23", "Text24"};
  // The numbers run from 1 to 26 without a gap. Text7, say, is in the list of results, so it must
  // show "0" and be read-only, while Text4 must be empty and editable.
  for (int number = 1; number <= 26; ++number) {
    const QString name = QStringLiteral("Text%1").arg(number);
    auto* edit = window_->centralWidget()->findChild<QLineEdit*>(name);
    QVERIFY2(edit != nullptr, qPrintable(name));
    const bool result = results.contains(name);
    QCOMPARE(edit->text(), result ? QStringLiteral("0") : QString());
    QCOMPARE(edit->isReadOnly(), result);
    QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
    // The alignment also carries vertical bits, which are masked out so that only the horizontal
    // part is compared.
    QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // A QLineEdit takes 32767 characters unless told otherwise, so this holds only when the view
    // raises the limit itself.
    QVERIFY2(edit->maxLength() > 1'000'000, qPrintable(name));
  }

  // The eight buttons: the solve buttons enabled, the check buttons disabled, none the default.
  struct ButtonState {
    const char* name;
    QString caption;
    bool enabled;
  };
  // The first entry names its type, from which the element type of the list is deduced; the others
  // can then be bare braces. The tables further down are written the same way.
  for (const ButtonState& e : {ButtonState{"Command1", "X=", true},
                               {"Command2", "X1= X2=", true},
                               {"Command3", "X=", true},
                               {"Command4", "解得", true},
                               {"Command5", "验算", false},
                               {"Command6", "验算", false},
                               {"Command7", "验算", false},
                               {"Command8", "验算", false}}) {
    auto* button = Find<QPushButton>(e.name);
    QVERIFY2(button != nullptr, e.name);
    QCOMPARE(button->text(), e.caption);
    QCOMPARE(button->isEnabled(), e.enabled);
    QVERIFY2(!button->isDefault(), e.name);
  }

  // The 34 labels never take the focus and let the window's background show through.
  const QList<QLabel*> labels =
      window_->centralWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  QCOMPARE(labels.size(), 34);
  for (const QLabel* label : labels) {
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
  }
  QCOMPARE(window_->centralWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(),
           26);
  QCOMPARE(window_->centralWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size(),
           8);
  struct LabelText {
    const char* name;
    QString text;
  };
  for (const LabelText& e : {LabelText{"Label1(0)", "解一元一次方程："},
                             {"Label2(0)", "X+"},
                             {"Label3(0)", "=0"},
                             {"Label1(1)", "解一元二次方程："},
                             {"Label2(1)", "X"},
                             {"Label4(0)", "2"},
                             {"Label2(2)", "+"},
                             {"Label1(2)", "解不完全三次方程："},
                             {"Label4(1)", "3"},
                             {"Label2(8)", "=0"},
                             {"Label1(3)", "解二/三元一次方程组："},
                             {"Label2(10)", "Y+"},
                             {"Label3(1)", "Z"},
                             {"Label2(23)", "+"},
                             {"Label2(18)", "=0"},
                             {"Label2(11)", "X="},
                             {"Label2(16)", "Y="},
                             {"Label2(17)", "Z="}}) {
    auto* label = Find<QLabel>(e.name);
    QVERIFY2(label != nullptr, e.name);
    QCOMPARE(label->text(), e.text);
  }
}

void MainWindowTest::geometryFollowsTheDesign() {
  // The client area below the menu bar is 6060 x 6930 twips, the status bar included.
  QCOMPARE(window_->width(), 404);
  // 6060 / 15 = 404 and 6930 / 15 = 462. The status bar takes the last 18 of these rows, so it
  // starts at 462 - 18 = 444.
  QCOMPARE(window_->height() - window_->menuBar()->height(), 462);
  QCOMPARE(ClientRect(window_->statusBar()), QRect(0, 444, 404, 18));
  QCOMPARE(window_->statusBar()->objectName(), QStringLiteral("sbStatusBar"));

  // Places and sizes worked out by hand from the twips of the design, 15 twips to the pixel.
  struct Place {
    const char* name;
    QRect rect;
  };
  for (const Place& e : {
           Place{"Label1(0)", QRect(16, 8, 121, 17)},  // 240, 120; 1815 x 255
           {"Text1", QRect(144, 8, 49, 18)},           // 2160, 120; 735 x 270
           {"Text3", QRect(56, 32, 281, 18)},          // 840, 480; 4215 x 270
           {"Command6", QRect(336, 32, 41, 17)},       // 5040, 480; 615 x 255
           {"Label4(0)", QRect(200, 72, 9, 17)},       // 3000, 1080; 135 x 255
           {"Command2", QRect(16, 104, 41, 41)},       // 240, 1560; 615 x 615
           {"Text8", QRect(56, 128, 281, 18)},         // 840, 1920; 4215 x 270
           {"Command7", QRect(336, 104, 41, 41)},      // 5040, 1560; 615 x 615
           {"Label2(7)", QRect(224, 176, 25, 25)},     // 3360, 2640; 375 x 375
           {"Text11", QRect(248, 176, 49, 18)},        // 3720, 2640; 735 x 270
           {"Command3", QRect(16, 200, 41, 17)},       // 240, 3000; 615 x 255
           {"Text13", QRect(48, 272, 49, 18)},         // 720, 4080
           {"Label3(1)", QRect(264, 272, 25, 17)},     // 3960, 4080; 375 x 255
           {"Text9", QRect(288, 272, 49, 18)},         // 4320, 4080
           {"Label3(3)", QRect(264, 296, 17, 17)},     // 3960, 4440; 255 x 255
           {"Text25", QRect(288, 296, 49, 18)},        // 4320, 4440
           {"Text21", QRect(208, 320, 49, 18)},        // 3120, 4800
           {"Command4", QRect(280, 352, 97, 25)},      // 4200, 5280; 1455 x 375
           {"Label2(16)", QRect(48, 376, 25, 25)},     // 720, 5640; 375 x 375
           {"Label2(17)", QRect(48, 400, 33, 17)},     // 720, 6000; 495 x 255
           {"Text24", QRect(72, 400, 193, 18)},        // 1080, 6000; 2895 x 270
           {"Command5", QRect(280, 392, 97, 25)},      // 4200, 5880; 1455 x 375
       }) {
    const QWidget* widget = Find(e.name);
    QVERIFY2(widget != nullptr, e.name);
    QCOMPARE(ClientRect(widget), e.rect);
  }

  // The braces' segments, twelve of them, drawn on the client area.
  const QList<DesignLine*> lines = window_->findChildren<DesignLine*>();
  QCOMPARE(lines.size(), 12);
  struct Segment {
    const char* name;
    QLine line;
  };
  // Two QLines are equal only when both their start and their end agree, so the direction in which
  // a segment is given counts: Line6(1) runs from (40, 392) up to (32, 384) and not the other way.
  for (const Segment& e : {
           Segment{"Line2(0)", QLine(40, 280, 48, 272)},  // 600, 4200 - 720, 4080
           {"Line3(2)", QLine(40, 312, 40, 328)},         // 600, 4680 - 600, 4920
           {"Line6(1)", QLine(40, 392, 32, 384)},         // 600, 5880 - 480, 5760
           {"Line4(1)", QLine(40, 408, 48, 416)},         // 600, 6120 - 720, 6240
       }) {
    const QObject* line = window_->findChild<QObject*>(e.name);
    QVERIFY2(line != nullptr, e.name);
    // Read by name through Qt's property system, so the line has to be a declared property of the
    // object. An unknown name would give an empty QVariant and with it a null line, which fails
    // the comparison.
    QCOMPARE(line->property("line").toLine(), e.line);
  }
}

void MainWindowTest::resizingMovesOnlyTheStatusBar() {
  QMap<QString, QRect> before;
  for (const QWidget* control : Controls()) before[control->objectName()] = ClientRect(control);
  // The map is keyed by object name, so 68 entries also show that the names are distinct; two
  // controls with one name would fall together.
  QCOMPARE(before.size(), 68);
  // The client area grows to 404 + 150 = 554 by 462 + 90 = 552 pixels. The status bar keeps its
  // height of 18 and so moves to 552 - 18 = 534.
  window_->resize(window_->width() + 150, window_->height() + 90);
  QTRY_COMPARE(ClientRect(window_->statusBar()), QRect(0, 534, 554, 18));
  for (const QWidget* control : Controls()) {
    QCOMPARE(ClientRect(control), before[control->objectName()]);
  }
}

// Among sibling widgets the order of children() is the stacking order, so a smaller index means
// further down. Each of the 34 labels is compared with each of the 34 text boxes and buttons,
// which makes the rule hold for overlapping pairs wherever they lie.
void MainWindowTest::labelsLieBeneathTheControls() {
  const QObjectList stack = window_->centralWidget()->children();  // bottom first
  const auto level = [&stack, this](std::string_view name) { return stack.indexOf(Find(Q(name))); };
  const QList<QWidget*> controls = Controls();
  for (const QWidget* label : controls) {
    if (qobject_cast<const QLabel*>(label) == nullptr) continue;
    for (const QWidget* control : controls) {
      if (qobject_cast<const QLabel*>(control) != nullptr) continue;
      QVERIFY2(stack.indexOf(label) < stack.indexOf(control),
               qPrintable(label->objectName() + " above " + control->objectName()));
    }
  }
  // Each exponent overlaps its "X" and is drawn after it.
  QVERIFY(Find("Label4(0)")->geometry().intersects(Find("Label2(1)")->geometry()));
  QVERIFY(level("Label4(0)") > level("Label2(1)"));
  QVERIFY(level("Label4(1)") > level("Label2(5)"));
  // A sign label reaches one pixel into the field before it; the field's frame stays whole.
  QVERIFY(Find("Label2(0)")->geometry().intersects(Find("Text1")->geometry()));
}

void MainWindowTest::fontsFollowTheDesign() {
  // The whole list is compared, in its order, because Qt takes the first family it finds. The
  // later names are what the text falls back on where the earlier ones are not installed.
  const QStringList song = {"SimSun", "宋体", "Liberation Serif", "Noto Serif CJK SC",
                            "AR PL UMing CN"};
  const QFont window_font = window_->font();
  QCOMPARE(window_font.families(), song);
  QCOMPARE(window_font.pointSizeF(), 9.0);
  QCOMPARE(window_font.weight(), QFont::Normal);
  // Menus, message boxes and tooltips are set in the window's font, not in a theme's of their own.
  for (const char* kind : {"QMenu", "QMenuBar", "QMessageBox", "QTipLabel"}) {
    QCOMPARE(QApplication::font(kind), window_font);
  }
  QCOMPARE(QToolTip::font(), window_font);

  for (const QWidget* control : Controls()) {
    const QFont font = control->font();
    // QFont holds only what was asked for, while QFontInfo tells which font is really used on this
    // machine. The check therefore needs at least one of the listed families to be installed.
    QVERIFY2(song.contains(QFontInfo(font).family()),
             qPrintable(control->objectName() + " is drawn in " + QFontInfo(font).family()));
  }

  // The fonts of the design; the check buttons and the exponents keep the window's own.
  struct Expected {
    const char* name;
    double points;
    int weight;
  };
  for (const Expected& e : {Expected{"Text1", 9, 700},
                            {"Text13", 9, 700},
                            {"Text3", 10.5, 700},
                            {"Text7", 10.5, 700},
                            {"Text22", 9, 700},
                            {"Label1(2)", 10.5, 400},
                            {"Label1(3)", 10.5, 400},
                            {"Label2(3)", 14.25, 700},
                            {"Label2(9)", 12, 700},
                            {"Label2(16)", 12, 700},
                            {"Command1", 12, 700},
                            {"Command2", 12, 700},
                            {"Command4", 10.5, 400},
                            {"Command5", 10.5, 400}}) {
    const QFont font = Find(e.name)->font();
    QCOMPARE(font.families(), song);
    // The sizes are compared as fractions because 10.5 and 14.25 points would be lost in the whole
    // number that pointSize() returns.
    QCOMPARE(font.pointSizeF(), e.points);
    QCOMPARE(font.weight(), e.weight);
  }
  for (const char* name : {"Command6", "Command7", "Command8", "Label4(0)", "Label4(1)"}) {
    QVERIFY2(Find(name)->font() == window_font, name);
  }
}

void MainWindowTest::coloursFollowTheDesign() {
  const QColor default_text = window_->palette().color(QPalette::WindowText);
  struct LabelColour {
    const char* name;
    QColor text;
  };
  // The colour codes in the remarks have their bytes in the order blue, green, red. &H00800000&
  // therefore has blue 0x80 = 128 and gives QColor(0, 0, 128), while &H00000040& has red 0x40 = 64
  // and gives QColor(64, 0, 0).
  for (const LabelColour& e : {
           LabelColour{"Label1(0)", QColor(0, 0, 128)},  // &H00800000& navy
           {"Label1(1)", QColor(64, 0, 0)},              // &H00000040&
           {"Label1(2)", QColor(0, 64, 0)},              // &H00004000&
           {"Label1(3)", QColor(128, 0, 0)},             // &H00000080& maroon
           {"Label2(4)", QColor(0, 0, 0)},
           {"Label3(1)", QColor(0, 0, 128)},
           {"Label3(3)", QColor(0, 0, 128)},
           {"Label2(12)", QColor(0, 0, 128)},
           {"Label2(19)", QColor(0, 0, 128)},
           {"Label2(17)", QColor(0, 0, 128)},
           {"Label2(9)", default_text},
           {"Label2(16)", default_text},
       }) {
    QCOMPARE(Find(e.name)->palette().color(QPalette::WindowText), e.text);
  }

  // What the fields show: an empty coefficient field's background, away from its frame.
  const QImage shot = window_->centralWidget()->grab().toImage();
  struct FieldColour {
    const char* name;
    QColor background;
  };
  for (const FieldColour& e : {FieldColour{"Text13", QColor(224, 224, 224)},
                               {"Text9", QColor(224, 224, 224)},
                               {"Text15", QColor(192, 192, 192)},
                               {"Text18", QColor(192, 192, 192)},
                               {"Text19", QColor(192, 192, 192)},
                               {"Text26", QColor(192, 192, 192)},
                               {"Text1", QColor(224, 224, 224)}}) {
    const QRect rect = Find(e.name)->geometry();
    // The field's geometry is relative to the central widget, which is also what was grabbed, so
    // it can index the picture directly. Text13 at (48, 272), 49 x 18, is sampled at x = 96 - 5 =
    // 91, y = 280: inside the frame, and far from a text cursor at the left of the empty field.
    QCOMPARE(shot.pixelColor(rect.right() - 5, rect.center().y()), e.background);
  }
  for (const char* name : {"Text3", "Text7", "Text8", "Text12", "Text22", "Text23", "Text24"}) {
    const QPalette palette = Find(name)->palette();
    // The result fields take their background from the window's palette, unlike the coefficient
    // fields with their fixed greys. This is what lets them follow a change of the colour scheme.
    QCOMPARE(palette.color(QPalette::Base),
             window_->palette().color(QPalette::Inactive, QPalette::Window));
    QCOMPARE(palette.color(QPalette::Text), QColor(0, 0, 0));
  }
}

void MainWindowTest::resultFieldsFollowTheColourScheme() {
  const QPalette original = QApplication::palette();
  // The palette belongs to the application and outlives this window. The guard puts the old one
  // back even when a check fails and returns early; otherwise the tests after this one would run
  // in the changed colours.
  const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
  QPalette scheme = original;
  scheme.setColor(QPalette::Window, QColor(200, 220, 180));
  QApplication::setPalette(scheme);
  QTRY_COMPARE(Find("Text23")->palette().color(QPalette::Base), QColor(200, 220, 180));
  QCOMPARE(Find("Text23")->palette().color(QPalette::Text), QColor(0, 0, 0));
  // The counterpart of the result field: a coefficient field has a grey of its own and must not
  // take up the new window colour.
  QCOMPARE(Find("Text14")->palette().color(QPalette::Base), QColor(224, 224, 224));
}

void MainWindowTest::tabOrder_data() {
  QTest::addColumn<QList<Button>>("enabled");
  QTest::addColumn<QStringList>("order");
  const QStringList all = {"Text1",    "Text2",  "Command1", "Text3",  "Command6", "Text4",
                           "Text5",    "Text6",  "Command2", "Text7",  "Text8",    "Command7",
                           "Text10",   "Text11", "Command3", "Text12", "Command8", "Text13",
                           "Text14",   "Text15", "Text9",    "Text16", "Text17",   "Text18",
                           "Text25",   "Text19", "Text20",   "Text21", "Text26",   "Command4",
                           "Command5", "Text22", "Text23",   "Text24"};
  // Both shorter orders are derived from the full one, so a change of the focus order is made in
  // one list only.
  QStringList without_checks = all;
  for (const char* check : {"Command5", "Command6", "Command7", "Command8"}) {
    without_checks.removeOne(check);
  }
  QStringList only_command7 = without_checks;
  // Command7 goes back to its place before Text10, which in the full list stands straight after
  // it: Text8, Command7, Text10.
  only_command7.insert(only_command7.indexOf("Text10"), "Command7");

  QTest::newRow("design state skips the disabled check buttons")
      << QList<Button>{} << without_checks;
  QTest::newRow("every check button enabled")
      << QList<Button>{Button::Command5, Button::Command6, Button::Command7, Button::Command8}
      << all;
  QTest::newRow("only Command7 enabled") << QList<Button>{Button::Command7} << only_command7;
}

void MainWindowTest::tabOrder() {
  QFETCH(QList<Button>, enabled);
  QFETCH(QStringList, order);
  for (Button button : enabled) window_->Model().SetEnabled(button, true);
  QCOMPARE(FocusName(), QStringLiteral("Text1"));
  QStringList visited = {FocusName()};
  // There are as many Tab presses as names in the order, which takes the focus once round and back
  // to Text1. In the design state that is 30 presses and 31 names visited, the first and the last
  // both Text1.
  for (qsizetype i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << FocusName();
  }
  QCOMPARE(visited, order + QStringList{"Text1"});
  // Qt reports Shift+Tab as a key of its own, Key_Backtab. From the first field it has to wrap
  // round to the last one.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(FocusName(), QStringLiteral("Text24"));
}

void MainWindowTest::typingGoesIntoTheModel() {
  Type("Text1", QStringLiteral("3E+6"));
  QCOMPARE(window_->Model().Text(Field::Text1), "3E+6");
  // Each keystroke comes back from the model unchanged; an echo would move the cursor.
  Type("Text10", QStringLiteral("-1.5"));
  // Home puts the cursor before the minus sign, so the 7 lands in front and the cursor stands
  // behind it. Had the model's answer set the text anew, the cursor would have jumped to the end,
  // and the keys that follow would leave a different text.
  QTest::keyClick(Find("Text10"), Qt::Key_Home);
  QTest::keyClicks(Find("Text10"), QStringLiteral("7"));
  QCOMPARE(Shows("Text10"), QStringLiteral("7-1.5"));
  QCOMPARE(window_->Model().Text(Field::Text10), "7-1.5");
  QTest::keyClick(Find("Text10"), Qt::Key_Backspace);  // deletes nothing: the cursor is at 1
  QTest::keyClick(Find("Text10"), Qt::Key_End);
  QTest::keyClick(Find("Text10"), Qt::Key_Backspace);
  // The Backspace after the 7 takes the 7 away and leaves "-1.5"; the one after End takes the 5.
  // With the cursor thrown to the end by an echo, the result would be "7-1" instead.
  QCOMPARE(window_->Model().Text(Field::Text10), "-1.");
}

// "1/3" reads as 1: the field's tooltip and what a screen reader hears say that "/3" was not read
// and where a fraction can be typed; the number alone leaves nothing to say.
void MainWindowTest::aCoefficientFieldNamesWhatItDoesNotRead() {
  const QString note =
      QStringLiteral("“/3”未读入，本系数只取它前面的数；分数、括号等可在“查看 → 输入方程”中输入");
  Type("Text1", QStringLiteral("1/3"));
  auto* edit = Find<QLineEdit>("Text1");
  QCOMPARE(edit->toolTip(), note);
  // Qt keeps the interface in a cache of its own, so it is not deleted here. The same pointer is
  // asked again after the edit, to see that the description is taken back together with the
  // tooltip.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Description), note);
  QTest::keyClick(edit, Qt::Key_End);
  // Two presses take "1/3" to "1/" and then to "1", which is read whole.
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QCOMPARE(window_->Model().Text(Field::Text1), "1");
  QCOMPARE(edit->toolTip(), QString());
  QCOMPARE(accessible->text(QAccessible::Description), QString());
}

// Every check follows its call directly, with no wait for the event loop, so the view has to take
// over a change before the model's setter returns.
void MainWindowTest::modelChangesShowAtOnce() {
  FrmMain& model = window_->Model();
  model.SetText(Field::Text3, "-0.333333333333333315");
  QCOMPARE(Shows("Text3"), QStringLiteral("-0.333333333333333315"));
  // QLineEdit leaves the cursor at the end when its text is set, which scrolls a long number to
  // its last digits. The view therefore has to move the cursor back to the start.
  QCOMPARE(Find<QLineEdit>("Text3")->cursorPosition(), 0);  // the start of a long result shows
  model.SetText(Field::Text13, "?");
  QCOMPARE(Shows("Text13"), QStringLiteral("?"));
  model.SetText(Field::Text24, "");
  QCOMPARE(Shows("Text24"), QString());
  model.SetEnabled(Button::Command5, true);
  QVERIFY(Find("Command5")->isEnabled());
  model.SetEnabled(Button::Command5, false);
  QVERIFY(!Find("Command5")->isEnabled());
}

void MainWindowTest::resultFieldsAreReadOnlyButSelectable() {
  window_->Model().SetText(Field::Text7, "2.");
  auto* edit = Find<QLineEdit>("Text7");
  edit->setFocus();
  QCOMPARE(FocusName(), QStringLiteral("Text7"));
  // The field has the focus and gets real key events, but being read-only it ignores the digit and
  // the Backspace. Selecting and copying still work.
  QTest::keyClicks(edit, QStringLiteral("9"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  QCOMPARE(edit->text(), QStringLiteral("2."));
  QCOMPARE(window_->Model().Text(Field::Text7), "2.");
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(edit->selectedText(), QStringLiteral("2."));
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2."));
}

void MainWindowTest::resultFieldsShowTheirDescription() {
  auto* edit = Find<QLineEdit>("Text7");
  // The event is sent directly and the menu is looked up once sendEvent has returned. This works
  // only if the field opens its menu without waiting in a loop of its own until it is closed.
  const auto context_menu = [edit] {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                            edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The pointer's deleter closes the menu instead of deleting it. The popup thus goes away at
    // the end of each block, also when a check fails, and does not stay open over the steps that
    // follow.
    return std::unique_ptr<QMenu, void (*)(QMenu*)>(menu, [](QMenu* m) {
      if (m != nullptr) m->close();
    });
  };
  const auto copy_exact = [](QMenu* menu) { return menu->findChild<QAction*>("copyExact"); };

  // Nothing to copy before a solve.
  {
    const auto menu = context_menu();
    QVERIFY(menu != nullptr);
    QVERIFY(copy_exact(menu.get()) != nullptr);
    QCOMPARE(copy_exact(menu.get())->text(), QStringLiteral("复制精确解"));
    QVERIFY(!copy_exact(menu.get())->isEnabled());
  }

  const QString answer = QStringLiteral("X1 = √2 ≈ 1.4142135623731\nX2 = -√2 ≈ -1.4142135623731");
  window_->Model().SetDescription(Field::Text7, answer.toStdString());
  QCOMPARE(edit->toolTip(), answer);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Description), answer);
  {
    const auto menu = context_menu();
    QVERIFY(menu != nullptr);
    // The usual items stay: copying the selection and selecting all.
    QStringList usual;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator() && action != copy_exact(menu.get())) usual << action->text();
    }
    QVERIFY2(usual.size() >= 2, qPrintable(usual.join(", ")));
    // Emptied first, so that the comparison can succeed only through what the item copies.
    QApplication::clipboard()->clear();
    copy_exact(menu.get())->trigger();
    QCOMPARE(QApplication::clipboard()->text(), answer);
  }

  window_->Model().SetDescription(Field::Text7, "");
  QCOMPARE(edit->toolTip(), QString());
  QCOMPARE(accessible->text(QAccessible::Description), QString());
}

// A press runs on a copy of the window's model, apart from the window, and leaves its answer to be
// made after it; the field's description follows its root, exact.
void MainWindowTest::answersAreMadeAfterThePress() {
  Type("Text1", QStringLiteral("4"));
  Type("Text2", QStringLiteral("-3"));
  auto* edit = Find<QLineEdit>("Text3");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
  QVERIFY(accessible != nullptr);
  // The fields stand for 4X - 3 = 0, so X = 3/4. The root and the exact description are waited for
  // separately, because the description may still be in the making when the root already shows.
  Press("Command1");
  QTRY_COMPARE(edit->text(), QStringLiteral("0.75"));
  QTRY_COMPARE(edit->toolTip(), QStringLiteral("X = 3/4 = 0.75"));
  QVERIFY(!window_->Model().DescriptionPending(Field::Text3));
  QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("X = 3/4 = 0.75"));
}

// An answer nobody has asked for is made on a thread of its own, once, and shown when made.
void MainWindowTest::answersAreMadeApartFromTheWindow() {
  HeldAnswer answer("X1 = 2\nX2 = 1");
  const std::array fields = {Field::Text7, Field::Text8};
  // One answer serves both fields: it is made a single time, which Makings() proves, and then
  // appears as the tooltip of each.
  window_->Model().SetDescriptionWhenAsked(fields, answer.Maker());
  QCOMPARE(Find<QLineEdit>("Text7")->toolTip(), QString());
  // Nothing has asked for the description so far; the window must begin the making by itself once
  // the event loop runs.
  QTRY_VERIFY(answer.Started());
  answer.Release();
  for (const char* name : {"Text7", "Text8"}) {
    QTRY_COMPARE(Find<QLineEdit>(name)->toolTip(), QStringLiteral("X1 = 2\nX2 = 1"));
  }
  QCOMPARE(answer.Makings(), 1);
  QVERIFY(answer.MadeOn() != std::this_thread::get_id());
}

// Three ways of asking, each with and without a making already under way, give six rows.
void MainWindowTest::askingBeforeTheAnswerIsMadeWaitsForIt_data() {
  QTest::addColumn<QString>("asking");
  QTest::addColumn<bool>("making");
  for (const char* asking : {"focus", "tooltip", "menu"}) {
    QTest::addRow("%s, making under way", asking) << QString::fromLatin1(asking) << true;
    QTest::addRow("%s, before the making", asking) << QString::fromLatin1(asking) << false;
  }
}

// The screen reader (at the focus), a tooltip and the copy item of the field's menu get the exact
// answer, however far its making has come.
void MainWindowTest::askingBeforeTheAnswerIsMadeWaitsForIt() {
  QFETCH(QString, asking);
  QFETCH(bool, making);
  const QString exact = QStringLiteral("X1 = √2 ≈ 1.4142135623731\nX2 = -√2 ≈ -1.4142135623731");
  HeldAnswer answer(exact.toStdString());
  const std::array fields = {Field::Text7, Field::Text8};
  window_->Model().SetDescriptionWhenAsked(fields, answer.Maker());
  // Released while the window waits for it.
  std::thread release;
  if (making) {
    QTRY_VERIFY(answer.Started());
    // The release has to come from another thread, since this one is expected to be stopped in the
    // asking below. The 100 ms give it time to get there, so that the asking meets an unfinished
    // answer.
    release = std::thread([&answer] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      answer.Release();
    });
  } else {
    // The event loop has not run since the answer was set, so the asking follows at once. The
    // maker may run through without a wait.
    answer.Release();
  }
  auto* edit = Find<QLineEdit>("Text8");
  const QPoint at(4, 4);
  if (asking == "focus") {
    edit->setFocus();
  } else if (asking == "tooltip") {
    QHelpEvent event(QEvent::ToolTip, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
  } else {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
  }
  // Joined before the next check can return from the function: destroying a std::thread that is
  // still joinable ends the whole program, and the thread also uses answer by reference.
  if (release.joinable()) release.join();
  if (asking == "menu") {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    const auto close = qScopeGuard([menu] { menu->close(); });
    QApplication::clipboard()->clear();
    menu->findChild<QAction*>("copyExact")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), exact);
  }
  // Compared without retrying: once the asking has returned, the answer must be in place. Text7
  // shares it and must have it too, although only Text8 was asked, and the count of 1 shows that
  // asking did not start a second making.
  QCOMPARE(edit->toolTip(), exact);
  QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description), exact);
  QCOMPARE(Find<QLineEdit>("Text7")->toolTip(), exact);
  QCOMPARE(answer.Makings(), 1);
  QToolTip::hideText();
}

// An answer being made when another solve or a Reset replaces it, or the window closes, is never
// shown.
void MainWindowTest::anAnswerReplacedWhileMadeIsNeverShown() {
  auto* edit = Find<QLineEdit>("Text3");
  const std::array field = {Field::Text3};
  HeldAnswer replaced("X = 1");
  window_->Model().SetDescriptionWhenAsked(field, replaced.Maker());
  QTRY_VERIFY(replaced.Started());
  window_->Model().SetDescriptionWhenAsked(field, [] { return std::string("X = 2"); });
  // The first maker is still held at this point. The retry gives up after five seconds, sooner
  // than the maker's ten, so the new answer must not have to queue behind the old one.
  QTRY_COMPARE(edit->toolTip(), QStringLiteral("X = 2"));
  replaced.Release();
  QTRY_VERIFY(replaced.Ended());
  // The wait keeps the event loop running, so that a late delivery of "X = 1" would have its
  // chance to arrive and be caught by the comparison.
  QTest::qWait(100);
  QCOMPARE(edit->toolTip(), QStringLiteral("X = 2"));

  HeldAnswer reset("X = 3");
  window_->Model().SetDescriptionWhenAsked(field, reset.Maker());
  QTRY_VERIFY(reset.Started());
  // The Reset clears the tooltip within the call, while the maker is still held. Afterwards
  // nothing may count as pending, or a later question would wait for an answer that no longer
  // belongs to the field.
  window_->Model().Click(MenuItem::mnuFileNew);
  QCOMPARE(edit->toolTip(), QString());
  reset.Release();
  QTRY_VERIFY(reset.Ended());
  QTest::qWait(100);
  QCOMPARE(edit->toolTip(), QString());
  QVERIFY(!window_->Model().DescriptionPending(Field::Text3));

  // The window goes, as at the program's end, while its answer is still being made.
  HeldAnswer closed("X = 4");
  window_->Model().SetDescriptionWhenAsked(field, closed.Maker());
  QTRY_VERIFY(closed.Started());
  window_->close();
  // The window is ended here while the maker is held, and cleanup calls End() again, so End() has
  // to bear a second call. From here on window_ must not be used in this test.
  End();
  closed.Release();
  QTRY_VERIFY(closed.Ended());
  // Gives a result meant for the closed window time to come in through the event loop, where
  // touching the destroyed window could show up as a crash.
  QTest::qWait(100);
}

void MainWindowTest::buttonsRaiseClicks() {
  Type("Text1", QStringLiteral("2"));
  Type("Text2", QStringLiteral("-4"));
  // At the start only the solve buttons are enabled. No modal window is expected yet, so a message
  // box opened by this press would be reported in cleanup.
  Press("Command6");  // disabled: no Click, no message
  Press("Command1");
  QCOMPARE(Shows("Text3"), QStringLiteral("2."));
  QVERIFY(Find("Command6")->isEnabled());

  QString shown;
  // Registered before the press, because the message box keeps the press from returning until
  // somebody closes it. The watchdog calls this while the box is open.
  watchdog_->Expect([&shown](QWidget* modal) {
    shown = qobject_cast<QMessageBox*>(modal)->text();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  PressWithSpace("Command6");
  QCOMPARE(shown, QStringLiteral("计算正确"));
  // A check that succeeds uses the button up: it was enabled by the solve and is disabled again
  // after the message.
  QVERIFY(!Find("Command6")->isEnabled());
}

void MainWindowTest::returnPressesTheFocusedButtonOrTheFieldsSolve() {
  // In a coefficient field Return presses its own panel's solve button, and no other.
  Type("Text1", QStringLiteral("4"));
  Type("Text2", QStringLiteral("-2"));
  Type("Text4", QStringLiteral("1"));
  Type("Text6", QStringLiteral("-4"));
  // 4X - 2 = 0 gives 0.5 in Text3. The second panel already holds its coefficients 1 and -4, and
  // Text7 must still show "0": a Return that pressed every solve button would have filled it.
  QTest::keyClick(Find("Text2"), Qt::Key_Return);
  QCOMPARE(Shows("Text3"), QStringLiteral("0.5"));
  QVERIFY(Find("Command6")->isEnabled());
  QCOMPARE(Shows("Text7"), QStringLiteral("0"));
  QTest::keyClick(Find("Text6"), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(Shows("Text7"), QStringLiteral("2."));
  // In a result field it presses nothing; on a button it presses that one.
  Type("Text1", QStringLiteral("0"));  // 40X - 2 = 0
  // Type adds to what the field holds, so "4" has become "40". The old 0.5 still standing here
  // shows that no solve ran, since the new coefficients would give 2 / 40 = 0.05.
  QTest::keyClick(Find("Text3"), Qt::Key_Return);
  QCOMPARE(Shows("Text3"), QStringLiteral("0.5"));
  Find("Command1")->setFocus();
  QTest::keyClick(Find("Command1"), Qt::Key_Return);
  QCOMPARE(Shows("Text3"), QStringLiteral("0.05"));
  Type("Text2", QStringLiteral("0"));  // 40X - 20 = 0
  Find("Command1")->setFocus();
  // With "-2" grown to "-20" the root is 20 / 40 = 0.5. It differs from the 0.05 before it, so the
  // change proves that the keypad's Enter pressed the button too.
  QTest::keyClick(Find("Command1"), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(Shows("Text3"), QStringLiteral("0.5"));
  for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
    QVERIFY2(!Find<QPushButton>(name)->isDefault(), name);
}

void MainWindowTest::messageBox_data() {
  QTest::addColumn<MessageKind>("kind");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::newRow("Plain has no icon") << MessageKind::Plain << QMessageBox::NoIcon;
  QTest::newRow("Warning has the exclamation mark") << MessageKind::Warning << QMessageBox::Warning;
  QTest::newRow("Error has the stop sign") << MessageKind::Error << QMessageBox::Critical;
}

void MainWindowTest::messageBox() {
  QFETCH(MessageKind, kind);
  QFETCH(QMessageBox::Icon, icon);
  bool seen = false;
  watchdog_->Expect([&](QWidget* modal) {
    // Set before the checks, so that a box which opened but failed one of them is told apart from
    // a box that never opened. A failing check returns from this callback only, not from the test.
    seen = true;
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    QCOMPARE(box->parentWidget(), window_);
    QVERIFY(box->isModal());
    QCOMPARE(box->windowTitle(), QStringLiteral("Tamrix 2.0"));
    QCOMPARE(box->text(), QStringLiteral("数值超出范围，请检查输入！"));
    QCOMPARE(box->icon(), icon);
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    QCOMPARE(box->defaultButton(), box->buttons().front());
    QCOMPARE(box->buttons().front()->text(), QStringLiteral("确定"));
    QVERIFY(box->buttons().front()->icon().isNull());
    // Return reaches the default button, and that closes the box. ShowMessage can return only
    // after this, which is why seen can be checked straight after the call.
    QTest::keyClick(box, Qt::Key_Return);
  });
  window_->Model().ShowMessage(kind, "数值超出范围，请检查输入！");
  QVERIFY(seen);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void MainWindowTest::menus() {
  auto* file = Find<QMenu>("mnuFile");
  auto* view = Find<QMenu>("mnuView");
  auto* help = Find<QMenu>("mnuHelp");
  QVERIFY(file != nullptr && view != nullptr && help != nullptr);
  // The whole list is compared, so neither a further menu nor a different order would pass.
  QCOMPARE(window_->menuBar()->actions(),
           (QList<QAction*>{file->menuAction(), view->menuAction(), help->menuAction()}));
  QCOMPARE(file->title(), QStringLiteral("控制(&C)"));
  QCOMPARE(view->title(), QStringLiteral("查看(&V)"));
  QCOMPARE(help->title(), QStringLiteral("帮助(&H)"));

  const QList<QAction*> items = file->actions();
  QCOMPARE(items.size(), 3);
  QCOMPARE(items[0]->objectName(), QStringLiteral("mnuFileNew"));
  QCOMPARE(items[0]->text(), QStringLiteral("重置(&N)"));
  QCOMPARE(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  QCOMPARE(items[1]->objectName(), QStringLiteral("mnuFileBar0"));
  QVERIFY(items[1]->isSeparator());
  QCOMPARE(items[2]->objectName(), QStringLiteral("mnuFileExit"));
  QCOMPARE(items[2]->text(), QStringLiteral("退出(&X)"));
  QCOMPARE(items[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
  QCOMPARE(help->actions().size(), 1);
  QAction* about = help->actions().front();
  QCOMPARE(about->objectName(), QStringLiteral("mnuHelpAbout"));
  // The caption ends in a space, and the comparison is exact.
  QCOMPARE(about->text(), QStringLiteral("内容(&H) "));
  QCOMPARE(about->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));
  QCOMPARE(view->actions().size(), 2);
  QAction* steps = view->actions().front();
  QCOMPARE(steps->objectName(), QStringLiteral("mnuViewSteps"));
  QCOMPARE(steps->text(), QStringLiteral("解题过程(&S)"));
  QCOMPARE(steps->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  QAction* equation = view->actions().back();
  QCOMPARE(equation->objectName(), QStringLiteral("mnuViewEquation"));
  QCOMPARE(equation->text(), QStringLiteral("输入方程(&E)"));
  QCOMPARE(equation->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
  for (QAction* action : {items[0], items[2], about, steps, equation}) {
    QVERIFY(action->isEnabled() && action->isVisible() && !action->isCheckable());
  }
}

void MainWindowTest::contextMenus_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QStringList>("items");
  QTest::newRow("coefficient field")
      << "Text4" << QStringList{"撤销(&U)", "重做(&R)", "", "剪切(&T)", "复制(&C)",
                                "粘贴(&P)", "删除",     "", "全选"};
  QTest::newRow("result field") << "Text7" << QStringList{"复制(&C)", "",           "全选",
                                                          "",         "复制精确解", "解题过程"};
}

void MainWindowTest::contextMenus() {
  // The right mouse button opens the field's menu of Qt's own, in Chinese whatever the locale. The
  // items show their shortcuts after a tab, except Cut: Ctrl+X is the Exit command's.
  QFETCH(QString, field);
  QFETCH(QStringList, items);
  QWidget* edit = Find(field);
  QContextMenuEvent event(QContextMenuEvent::Mouse, edit->rect().center(),
                          edit->mapToGlobal(edit->rect().center()));
  QApplication::sendEvent(edit, &event);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QWidget* popup = QApplication::activePopupWidget();
  QStringList shown;
  for (const QAction* action : popup->actions()) {
    // Qt puts a shortcut into an item's text behind a tab, as in "复制(&C)" followed by a tab and
    // Ctrl+C. Only the part before the tab is compared with the table.
    shown << action->text().section(QLatin1Char('\t'), 0, 0);
    // For Cut the full text has to equal the part before the tab, which means that it has no
    // shortcut to show.
    if (shown.back() == QStringLiteral("剪切(&T)")) QCOMPARE(action->text(), shown.back());
  }
  // Closed before the comparison, which returns from the test when it fails.
  popup->close();
  QCOMPARE(shown, items);
}

void MainWindowTest::accessLettersOpenAndChoose() {
  Type("Text1", QStringLiteral("5"));
  auto* file = Find<QMenu>("mnuFile");
  // Alt with the letter marked in "控制(&C)" opens that menu, and the field must not take the letter
  // as text. N then goes to the open menu and chooses "重置(&N)", which empties the field.
  QTest::keyClick(Find("Text1"), Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(file->isVisible());
  QCOMPARE(Shows("Text1"), QStringLiteral("5"));
  QTest::keyClick(file, Qt::Key_N);
  QTRY_VERIFY(!file->isVisible());
  QCOMPARE(Shows("Text1"), QString());
  QCOMPARE(window_->Model().Text(Field::Text1), "");
}

void MainWindowTest::ctrlNResetsFromAnyField() {
  Type("Text4", QStringLiteral("1"));
  Type("Text21", QStringLiteral("7"));
  window_->Model().SetText(Field::Text8, "1.");
  window_->Model().SetEnabled(Button::Command7, true);
  auto* field = Find<QLineEdit>("Text21");
  // With everything selected, a letter taken by the field would replace its text. The shortcut has
  // to win over the field that holds the focus.
  field->selectAll();
  QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(Shows("Text4"), QString());
  QCOMPARE(Shows("Text21"), QString());
  QCOMPARE(Shows("Text8"), QStringLiteral("0"));
  // The Reset empties the coefficient fields and puts "0" back into the results, but it leaves the
  // check buttons as they are and the focus where it was.
  QVERIFY(Find("Command7")->isEnabled());
  QCOMPARE(FocusName(), QStringLiteral("Text21"));
}

void MainWindowTest::ctrlHOpensAboutAndErasesNothing() {
  Type("Text2", QStringLiteral("abc"));  // the cursor stands after "c"
  QString opened;
  // The About window is modal and holds up the key press until it is closed, so the closing is
  // arranged beforehand.
  watchdog_->Expect([&opened](QWidget* modal) {
    opened = modal->objectName();
    modal->close();
  });
  QTest::keyClick(Find("Text2"), Qt::Key_H, Qt::ControlModifier);
  QCOMPARE(opened, QStringLiteral("frmAbout"));
  // A field that took Ctrl+H for a Backspace would have lost the "c". Both the field and the model
  // are asked, so that a change on either side alone would be noticed.
  QCOMPARE(Shows("Text2"), QStringLiteral("abc"));
  QCOMPARE(window_->Model().Text(Field::Text2), "abc");
  QVERIFY(window_->isVisible());
  QTRY_COMPARE(FocusName(), QStringLiteral("Text2"));
}

void MainWindowTest::ctrlXExitsAndCutsNothing_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("coefficient field") << "Text5"
                                     << "-3";
  QTest::newRow("result field") << "Text12"
                                << "0";
}

void MainWindowTest::ctrlXExitsAndCutsNothing() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  // A known text to start from: had Ctrl+X also cut the selection, the field's text would stand
  // here afterwards.
  QApplication::clipboard()->setText(QStringLiteral("clipboard before"));
  auto* edit = Find<QLineEdit>(field);
  edit->setFocus();
  // In Text5 this types "-3". Text12 is read-only and ignores the key, but it already shows "0",
  // so in both rows the selection equals the text of the table.
  QTest::keyClicks(edit, text);
  edit->selectAll();
  QCOMPARE(edit->selectedText(), text);
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  QVERIFY(!window_->isVisible());
  // Exit closes and unloads the window but does not destroy it, so its model and its fields can
  // still be read here.
  QVERIFY(!window_->Model().Loaded());
  QCOMPARE(edit->text(), text);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clipboard before"));
}

void MainWindowTest::closeBoxEndsWithoutAQuestion() {
  Type("Text1", QStringLiteral("5"));
  // close() returns false when the window refuses to go. The watchdog expects nothing in this
  // test, so a question to the user would fail it in cleanup.
  QVERIFY(window_->close());
  QVERIFY(!window_->isVisible());
  QVERIFY(!window_->Model().Loaded());
  // An unloaded window raises no more Clicks.
  window_->Model().Click(Button::Command1);
  // Text1 holds 5, yet the click on the solve button leaves the result at its "0".
  QCOMPARE(window_->Model().Text(Field::Text3), "0");
}

void MainWindowTest::printedLinesStackBeneathTheControls() {
  QWidget* client = window_->centralWidget();
  const QImage before = client->grab().toImage();
  window_->Model().PrintLine("No Root!");
  // Long enough to start left of Text1, run under it and come out on its right side.
  window_->Model().PrintLine("No Root! No Root! No Root! No Root! No Root!");
  const QImage after = client->grab().toImage();

  const int line_height = QFontMetrics(window_->font()).height();
  QCOMPARE(static_cast<const ClientArea*>(client)->PrintedLineTop(1), line_height);
  const QRect text1 = Find("Text1")->geometry();
  // The rounded corners of the field's frame let the surface show through.
  const QRect text1_inside = text1.adjusted(2, 2, -2, -2);
  QRect changed;
  QSet<int> rows;
  int dark = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      // Only pixels that differ between the two pictures count, which leaves out the controls and
      // the braces and keeps just the printed text.
      if (after.pixel(x, y) == before.pixel(x, y)) continue;
      changed |= QRect(x, y, 1, 1);
      if (IsDark(after.pixelColor(x, y))) ++dark;
      // Sorts the changed pixels by line: with a line height of 12, y = 0 to 11 falls into row 0
      // and y = 12 to 23 into row 1.
      rows << y / line_height;
      QVERIFY2(!text1_inside.contains(x, y), "printed text shows through Text1");
    }
  }
  QCOMPARE(rows, (QSet<int>{0, 1}));  // two lines, one below the other, nothing below them
  QVERIFY2(changed.left() <= 1 && changed.top() < line_height / 2,
           qPrintable(QStringLiteral("the first line starts at %1,%2, not in the top-left corner")
                          .arg(changed.left())
                          .arg(changed.top())));
  QVERIFY2(changed.right() > text1.right(), "the second line runs on beneath Text1");
  QVERIFY2(dark > 0, "the glyphs are in the default text colour");
}

void MainWindowTest::bracesAreDrawn() {
  const QImage shot = window_->centralWidget()->grab().toImage();
  // On the segments: the two tips, the vertical strokes, the diagonal ends.
  for (QPoint on :
       {QPoint(32, 304), QPoint(40, 290), QPoint(44, 276), QPoint(36, 308), QPoint(40, 320),
        QPoint(44, 332), QPoint(32, 384), QPoint(40, 370), QPoint(40, 400), QPoint(48, 416)}) {
    QVERIFY2(IsDark(shot.pixelColor(on)),
             qPrintable(QStringLiteral("no line at %1,%2").arg(on.x()).arg(on.y())));
  }
  // Points close beside the lines: four pixels to either side of the vertical stroke at x = 40,
  // two to the left of the upper tip and four to the right of the lower one. They would turn dark
  // if a line were too thick or out of place.
  for (QPoint off : {QPoint(36, 290), QPoint(44, 290), QPoint(30, 304), QPoint(36, 384)}) {
    QVERIFY2(!IsDark(shot.pixelColor(off)),
             qPrintable(QStringLiteral("stray ink at %1,%2").arg(off.x()).arg(off.y())));
  }
}

void MainWindowTest::command2CaptionStandsLevelWithItsFields() {
  QWidget* button = Find("Command2");
  const QImage shot = button->grab().toImage();
  // Rows holding caption ink, away from the frame at the edges.
  QList<int> inked;
  // The margins of 3 rows and 6 columns keep the button's own frame from being taken for ink.
  for (int y = 3; y < shot.height() - 3; ++y) {
    for (int x = 6; x < shot.width() - 6; ++x) {
      if (IsDark(shot.pixelColor(x, y))) {
        inked << y;
        break;
      }
    }
  }
  QVERIFY(!inked.isEmpty());
  // Two bands of ink, the first beside Text7 (rows 0-17), the second beside Text8 (rows 24-41).
  QList<QPair<int, int>> bands;
  for (int y : inked) {
    // A row that does not follow directly on the last one opens a new band. Inked rows 5, 6, 7,
    // 27, 28 give the bands 5-7 and 27-28.
    if (bands.isEmpty() || y > bands.back().second + 1) bands.append({y, y});
    bands.back().second = y;
  }
  QCOMPARE(bands.size(), 2);
  QVERIFY(bands[0].first >= 0 && bands[0].second <= 17);
  // Text8 starts at y = 128 and the button at y = 104, so the field begins at row 24 of the
  // button's picture.
  QVERIFY(bands[1].first >= 24 && bands[1].second <= 41);
}

void MainWindowTest::statusBar() {
  QStatusBar* bar = window_->statusBar();
  auto* text = bar->findChild<QLabel*>("Panel1");
  auto* date = bar->findChild<QLabel*>("Panel2");
  auto* time = bar->findChild<QLabel*>("Panel3");
  QVERIFY(text != nullptr && date != nullptr && time != nullptr);
  QCOMPARE(text->text(), QStringLiteral("状态"));
  // The Chinese short form whatever the locale: 2026/12/22, 2027/1/5.
  QCOMPARE(date->text(), QDate::currentDate().toString(QStringLiteral("yyyy/M/d")));
  QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(time->text()).hasMatch());
  const QTime shown = QTime::fromString(time->text(), QStringLiteral("HH:mm"));
  // The panel shows whole minutes and may lag behind the clock: at 14:05:59 it reads 14:05, which
  // is already 59 seconds back. Two minutes leave room for that and for a late tick.
  QVERIFY(qAbs(shown.secsTo(QTime::currentTime())) < 120);
  // Left to right: the text panel, the date, the time; each at least 1440 twips wide.
  QVERIFY(text->x() < date->x() && date->x() < time->x());
  // 1440 / 15 = 96 pixels.
  for (QLabel* panel : {text, date, time}) QVERIFY(panel->width() >= 96);
  QTimer* clock = bar->findChild<QTimer*>();
  QVERIFY(clock != nullptr && clock->isActive());
  // The text panel takes the width that the window gains; date and time keep theirs.
  const int text_width = text->width();
  const int date_width = date->width();
  window_->resize(window_->width() + 200, window_->height());
  // Retried because the new layout may come only with the event loop. The date panel is compared
  // afterwards, when the widths have settled.
  QTRY_COMPARE(text->width(), text_width + 200);
  QCOMPARE(date->width(), date_width);
}

void MainWindowTest::icon() {
  const QIcon icon = window_->windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  QVERIFY(sizes.contains(QSize(16, 16)));
  QVERIFY(sizes.contains(QSize(32, 32)));
  for (int size : {16, 32}) {
    const QImage image = icon.pixmap(size, size).toImage();
    // QIcon scales a picture down when needed but never up, so a missing 32-pixel version would
    // come out smaller and fail here.
    QCOMPARE(image.size(), QSize(size, size));
    QSet<QRgb> colours;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Only fully opaque pixels are counted, so blended or transparent edges add no colours of
        // their own. The mask strips the alpha byte and leaves red, green and blue, in which
        // 0x800000 is red 128.
        if (qAlpha(image.pixel(x, y)) == 255) colours << (image.pixel(x, y) & 0xFFFFFF);
      }
    }
    QVERIFY(colours.size() <= 16);
    QVERIFY2(colours.contains(0xFFFFFF), "a white clipboard");
    QVERIFY2(colours.contains(0x800000), "a dark-red check mark");
  }
}

// QTEST_MAIN creates the application object that initTestCase reaches as qApp. The moc output has
// to be included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
