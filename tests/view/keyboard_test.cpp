// The windows from the keyboard, at the scale the test runs at (QT_SCALE_FACTOR; ctest runs it at
// 1, 1.5 and 2): the control that has the focus is framed in the highlight colour at least two
// pixels wide, Shift+F10 opens a text box's context menu, and the main window cannot be made
// smaller than its design.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/design_table.h"
#include "app/view/main_window.h"
#include "view_fixture.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

bool IsHighlight(QColor pixel, QColor highlight) {
  return qAbs(pixel.red() - highlight.red()) <= 8 && qAbs(pixel.green() - highlight.green()) <= 8 &&
         qAbs(pixel.blue() - highlight.blue()) <= 8;
}

// How many pixels of the highlight colour stand side by side inward from each edge of `widget`,
// at the middle of the edge, as it is drawn in its window: the narrowest of the four.
int FrameWidth(QWidget* widget) {
  QWidget* window = widget->window();
  const QImage shot = window->grab(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()))
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
  const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
  const int mid_x = shot.width() / 2;
  const int mid_y = shot.height() / 2;
  const auto run = [&](int x, int y, int dx, int dy) {
    int count = 0;
    while (shot.rect().contains(x, y) && IsHighlight(shot.pixelColor(x, y), highlight)) {
      ++count;
      x += dx;
      y += dy;
    }
    return count;
  };
  return std::min({run(0, mid_y, 1, 0), run(shot.width() - 1, mid_y, -1, 0), run(mid_x, 0, 0, 1),
                   run(mid_x, shot.height() - 1, 0, -1)});
}

}  // namespace

class KeyboardTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void focusFrameIsPlain();
  void shiftF10OpensTheContextMenu();
  void windowIsNeverSmallerThanItsDesign();
};

void KeyboardTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
}

void KeyboardTest::init() {
  QVERIFY(Start());
}

void KeyboardTest::cleanup() {
  End();
}

void KeyboardTest::focusFrameIsPlain() {
  QStringList faults;
  const auto expect = [&faults](QWidget* widget, const QString& name) {
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const int width = FrameWidth(widget);
    qInfo("%s: frame %d pixels", qPrintable(name), width);
    if (width < 2) faults << QStringLiteral("%1 (%2)").arg(name).arg(width);
  };
  window_->Model().SetEnabled(Button::Command5, true);
  for (const char* name :
       {"Text1", "Text15", "Command1", "Command2", "Text3", "Command4", "Command5", "Text22"}) {
    expect(Find(name), name);
  }
  WithModal([this] { window_->Model().Click(MenuItem::mnuHelpAbout); },
            [&expect](QDialog* about) {
              expect(about->findChild<QPushButton*>("cmdOK"), "frmAbout cmdOK");
              expect(about->findChild<QPlainTextEdit*>("Text1"), "frmAbout Text1");
            });
  WithModal([this] { window_->Model().ShowMessage(MessageKind::Plain, "计算正确"); },
            [&expect](QDialog* dialog) {
              auto* box = qobject_cast<QMessageBox*>(dialog);
              expect(box->button(QMessageBox::Ok), "message box OK");
            });
  QVERIFY2(faults.isEmpty(),
           qPrintable("a focus frame narrower than 2 pixels: " + faults.join(", ")));
}

void KeyboardTest::shiftF10OpensTheContextMenu() {
  const auto menu_of = [](QWidget* field) -> QMenu* {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    static_cast<void>(QTest::qWaitFor([&menu] {
      menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      return menu != nullptr;
    }));
    return menu;
  };
  window_->Model().SetText(Field::Text1, "12");
  for (const char* name : {"Text1", "Text3"}) {
    QMenu* menu = menu_of(Find(name));
    QVERIFY2(menu != nullptr, name);
    // It is named, and starts on its first item that can be chosen, which a screen reader then
    // says.
    QCOMPARE(menu->accessibleName(), QStringLiteral("上下文菜单"));
    QTRY_VERIFY(menu->activeAction() != nullptr);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(menu->activeAction(), *std::find_if(items.begin(), items.end(), [](QAction* a) {
               return a->isEnabled() && !a->isSeparator();
             }));
    // A result field's menu is its own, with the exact answer's item.
    QCOMPARE(menu->findChild<QAction*>("copyExact") != nullptr,
             Find<QLineEdit>(name)->isReadOnly());
    menu->close();
  }
  WithModal([this] { window_->Model().Click(MenuItem::mnuHelpAbout); },
            [&menu_of](QDialog* about) {
              QMenu* menu = menu_of(about->findChild<QPlainTextEdit*>("Text1"));
              QVERIFY2(menu != nullptr, "frmAbout Text1");
              menu->close();
            });
}

void KeyboardTest::windowIsNeverSmallerThanItsDesign() {
  const QSize design(Pixels(kClientWidth), window_->menuBar()->height() + Pixels(kClientHeight));
  QCOMPARE(window_->minimumSize(), design);
  window_->resize(design / 2);
  QCOMPARE(window_->size(), design);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
