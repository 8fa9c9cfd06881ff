#include "app/view/window_placement.h"

#include <QtTest>

namespace tamrix::view {
namespace {

// The main window's frame as it opens, centred on the screen, at scale 1 or 2; the quadratic
// panel's rows within it; the window of the worked steps, 922 × 490 with its graph beside the
// steps, 790 high with the graph under them, and no narrower than 240 × 300.
QRect Centred(const QRect& screen, QSize size) {
  return {screen.left() + (screen.width() - size.width()) / 2,
          screen.top() + (screen.height() - size.height()) / 2, size.width(), size.height()};
}

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void besideTheMainWindowWhereverThereIsRoom_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("stacked");
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 740) << true;
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 740) << true;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1050) << true;
    QTest::newRow("2560x1440") << QRect(0, 0, 2560, 1410) << false;
    QTest::newRow("1920x1080 at scale 2") << QRect(0, 0, 960, 525) << true;
    QTest::newRow("a panel at the top") << QRect(0, 30, 1366, 738) << true;
  }
  void besideTheMainWindowWhereverThereIsRoom() {
    QFETCH(QRect, screen);
    QFETCH(bool, stacked);
    // Sizes are in device-independent pixels: at scale 2 the screen is half as wide in them.
    const QRect owner = Centred(screen, {406, 490});
    const QRect panel(owner.left(), owner.top() + 80, owner.width(), 90);
    const Placement placed = PlaceBeside(screen, owner, panel, {922, 490}, 790, {240, 300});
    QVERIFY(screen.contains(placed.frame));
    QVERIFY(!placed.frame.intersects(owner));
    QCOMPARE(placed.stacked, stacked);
    QVERIFY(placed.frame.width() >= 240);
    QVERIFY(placed.frame.height() >= 300);
  }

  void clearOfThePanelJustSolvedOnASmallScreen() {
    const QRect screen(0, 0, 800, 570);
    const QRect owner = Centred(screen, {406, 490});
    for (const int row : {10, 110, 260, 380}) {
      const QRect panel(owner.left(), owner.top() + row, owner.width(), 90);
      const Placement placed = PlaceBeside(screen, owner, panel, {922, 490}, 790, {240, 300});
      QVERIFY2(screen.contains(placed.frame), qPrintable(QString::number(row)));
      QVERIFY2(!placed.frame.intersects(panel), qPrintable(QString::number(row)));
      QVERIFY(placed.stacked);
    }
  }

  void wideEnoughForTheGraphBesideTheSteps() {
    const QRect screen(0, 0, 2560, 1410);
    const QRect owner(100, 200, 406, 490);
    const Placement placed = PlaceBeside(screen, owner, owner, {922, 490}, 790, {240, 300});
    QCOMPARE(placed.frame, QRect(506, 200, 922, 490));
    QVERIFY(!placed.stacked);
  }
};

}  // namespace
}  // namespace tamrix::view

QTEST_MAIN(tamrix::view::WindowPlacementTest)
#include "window_placement_test.moc"
