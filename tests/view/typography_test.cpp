// How the text of both windows comes out on screen, rendered offscreen at the scale the test runs
// at (QT_SCALE_FACTOR; ctest runs it at 1, 1.25, 1.5 and 2): bold is visibly heavier than regular,
// the coloured headings reach their design colours, no label's text runs out of its box, and a
// message box leaves room for its title.

#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <functional>
#include <tuple>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/design_look.h"
#include "app/view/design_table.h"
#include "app/view/main_window.h"
#include "view_fixture.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// How much darker than `blank` the image is, summed over its pixels: the ink of what was drawn
// on `blank`, the same widget without its text.
double InkBetween(const QImage& drawn, const QImage& blank) {
  double ink = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      ink += qMax(0, qGray(blank.pixel(x, y)) - qGray(drawn.pixel(x, y)));
    }
  }
  return ink;
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The ink of a widget's text: the widget drawn with it against the widget drawn without it.
double TextInk(QWidget* widget, const std::function<void(const QString&)>& set_text,
               const QString& text) {
  set_text(text);
  const QImage drawn = Grab(widget);
  set_text(QString());
  const QImage blank = Grab(widget);
  set_text(text);
  return InkBetween(drawn, blank);
}

}  // namespace

class TypographyTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void boldIsBold();
  void headingsReachTheirColours();
  void labelsHoldTheirText();
  void messageBoxesLeaveRoomForTheTitle();
  void exponentsClearTheirX();

 private:
  qreal scale_ = 1;
};

void TypographyTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
  scale_ = qApp->devicePixelRatio();
  qInfo("scale %g, 宋体 drawn in %s", scale_, qPrintable(QFontInfo(SongFont(12, true)).family()));
}

void TypographyTest::init() {
  QVERIFY(Start());
}

void TypographyTest::cleanup() {
  End();
}

void TypographyTest::boldIsBold() {
  // Every kind of bold text: sign labels, a solve button, a coefficient field and a result field
  // with the full-width digits and "。" that a Chinese input method types.
  struct Case {
    const char* name;
    QString text;
  };
  for (const Case& c : {Case{"Label2(0)", "X+"},
                        {"Label2(3)", "X+"},
                        {"Label2(11)", "X="},
                        {"Command1", "X="},
                        {"Text1", "－１。５"},
                        {"Text3", "-0.333333333333333315"},
                        {"Text22", "1.5"}}) {
    QWidget* widget = Find(c.name);
    QVERIFY2(widget->font().bold(), c.name);
    std::function<void(const QString&)> set_text;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      set_text = [label](const QString& text) { label->setText(text); };
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      set_text = [button](const QString& text) { button->setText(text); };
    } else {
      auto* edit = qobject_cast<QLineEdit*>(widget);
      set_text = [edit](const QString& text) {
        edit->setText(text);
        edit->setCursorPosition(0);
      };
    }
    // Away from the cursor, which a field with the focus would draw in one grab and not the other.
    widget->clearFocus();
    const double bold = TextInk(widget, set_text, c.text);
    const QFont bold_font = widget->font();
    QFont regular_font = bold_font;
    regular_font.setWeight(QFont::Normal);
    widget->setFont(regular_font);
    const double regular = TextInk(widget, set_text, c.text);
    widget->setFont(bold_font);
    const double ratio = bold / regular;
    qInfo("%s \"%s\": bold ink %.2f x regular", c.name, qPrintable(c.text), ratio);
    QVERIFY2(ratio >= 1.3,
             qPrintable(QStringLiteral("%1: bold has only %2 times the ink of regular")
                            .arg(c.name)
                            .arg(ratio)));
  }
}

void TypographyTest::headingsReachTheirColours() {
  // Thin strokes never cover a whole pixel, and a heading in them looks paler than its colour.
  struct Heading {
    const char* name;
    QColor colour;
  };
  for (const Heading& h : {Heading{"Label1(0)", QColor(0, 0, 128)},
                           {"Label1(1)", QColor(64, 0, 0)},
                           {"Label1(2)", QColor(0, 64, 0)},
                           {"Label1(3)", QColor(128, 0, 0)}}) {
    const QImage shot = Grab(Find(h.name));
    QColor darkest = shot.pixelColor(0, 0);
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        const QColor pixel = shot.pixelColor(x, y);
        if (pixel.red() + pixel.green() + pixel.blue() <
            darkest.red() + darkest.green() + darkest.blue()) {
          darkest = pixel;
        }
      }
    }
    qInfo("%s: darkest pixel %d,%d,%d for %d,%d,%d", h.name, darkest.red(), darkest.green(),
          darkest.blue(), h.colour.red(), h.colour.green(), h.colour.blue());
    QVERIFY2(qAbs(darkest.red() - h.colour.red()) <= 24 &&
                 qAbs(darkest.green() - h.colour.green()) <= 24 &&
                 qAbs(darkest.blue() - h.colour.blue()) <= 24,
             qPrintable(QStringLiteral("%1: darkest pixel %2,%3,%4")
                            .arg(h.name)
                            .arg(darkest.red())
                            .arg(darkest.green())
                            .arg(darkest.blue())));
  }
}

void TypographyTest::labelsHoldTheirText() {
  // A label drawn with room to spare all round shows no ink beyond its own box.
  const auto check = [this](QLabel* label) {
    const QRect box = label->geometry();
    constexpr int kSpare = 24;
    const QString text = label->text();
    label->setGeometry(box.adjusted(0, 0, kSpare, kSpare));
    const QImage roomy = Grab(label);
    label->setText(QString());
    const QImage roomy_blank = Grab(label);
    label->setText(text);
    label->setGeometry(box);
    const QRect inside(QPoint(0, 0),
                       QSize(qCeil(box.width() * scale_), qCeil(box.height() * scale_)));
    int outside = 0;
    for (int y = 0; y < roomy.height(); ++y) {
      for (int x = 0; x < roomy.width(); ++x) {
        if (inside.contains(x, y)) continue;
        if (qGray(roomy_blank.pixel(x, y)) - qGray(roomy.pixel(x, y)) > 24) ++outside;
      }
    }
    QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 \"%2\": %3 pixels of ink outside its box")
                                          .arg(label->objectName(), label->text())
                                          .arg(outside)));
  };
  for (const ControlDesign& design : kControls) {
    if (design.kind == ControlKind::Label) check(Find<QLabel>(Q(design.name)));
  }
  WithModal([this] { Model().Click(MenuItem::mnuHelpAbout); },
            [&check](QDialog* about) {
              for (QLabel* label : about->findChildren<QLabel*>()) check(label);
            });
}

void TypographyTest::messageBoxesLeaveRoomForTheTitle() {
  // A window manager sets the title in a bold face of its own, beside the window's icon and its
  // buttons, and scales none of them with the program; a box as wide as "计算正确" cut the title to
  // "Tamri". The title must fit beside an icon and three buttons of 24 pixels with 24 to spare.
  QFont title_font = QApplication::font();
  title_font.setWeight(QFont::Bold);
  const int title = qCeil(QFontMetricsF(title_font).horizontalAdvance("Tamrix 2.0") * scale_);
  for (const char* text : {"计算正确", "方程组解正确！"}) {
    int width = 0;
    QTimer::singleShot(50, [this, &width] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      width = qRound(box->width() * scale_);
      box->accept();
    });
    window_->Model().ShowMessage(MessageKind::Plain, text);
    qInfo("box \"%s\": %d pixels wide, title %d", text, width, title);
    QVERIFY2(width >= title + 5 * 24,
             qPrintable(QStringLiteral("\"%1\": a box %2 pixels wide").arg(text).arg(width)));
  }
}

void TypographyTest::exponentsClearTheirX() {
  // The ink of each exponent and the ink of its "X", drawn where they stand in the window, neither
  // overlap nor touch: no pixel of the one lies next to a pixel of the other. Also with an exponent
  // two points larger, whose foot comes down to the top of the "X" in the faces installed here.
  for (const auto& [exponent_name, x_name, larger] :
       {std::tuple{"Label4(0)", "Label2(1)", 0}, std::tuple{"Label4(1)", "Label2(5)", 0},
        std::tuple{"Label4(0)", "Label2(1)", 2}}) {
    auto* exponent = Find<QLabel>(exponent_name);
    auto* x = Find<QLabel>(x_name);
    const QFont design_font = exponent->font();
    QFont font = design_font;
    font.setPointSizeF(font.pointSizeF() + larger);
    exponent->setFont(font);
    const auto restore = qScopeGuard([exponent, design_font] { exponent->setFont(design_font); });
    const QRect area = exponent->geometry().united(x->geometry()).adjusted(-4, -4, 4, 4);
    const QString exponent_text = exponent->text();
    const QString x_text = x->text();
    const auto shot = [&](const QString& e, const QString& t) {
      exponent->setText(e);
      x->setText(t);
      return window_->centralWidget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage blank = shot({}, {});
    const QImage exponent_ink = shot(exponent_text, {});
    const QImage x_ink = shot({}, x_text);
    shot(exponent_text, x_text);
    const auto inked = [&blank](const QImage& image, int px, int py) {
      return image.rect().contains(px, py) && image.pixel(px, py) != blank.pixel(px, py);
    };
    int touching = 0;
    int lowest_exponent = -1;
    int highest_x = exponent_ink.height();
    for (int py = 0; py < exponent_ink.height(); ++py) {
      for (int px = 0; px < exponent_ink.width(); ++px) {
        if (inked(exponent_ink, px, py)) lowest_exponent = qMax(lowest_exponent, py);
        if (inked(x_ink, px, py)) highest_x = qMin(highest_x, py);
        if (!inked(exponent_ink, px, py)) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) touching += inked(x_ink, px + dx, py + dy) ? 1 : 0;
        }
      }
    }
    qInfo("%s over %s: exponent ink down to row %d, X ink from row %d", exponent_name, x_name,
          lowest_exponent, highest_x);
    QVERIFY(lowest_exponent >= 0 && highest_x < exponent_ink.height());
    QVERIFY2(
        touching == 0,
        qPrintable(
            QStringLiteral("%1 touches %2 at %3 pixels").arg(exponent_name, x_name).arg(touching)));
  }
}

QTEST_MAIN(TypographyTest)
#include "typography_test.moc"
