// Every text of both windows and of a message box reads against what it stands on, in a dark and
// in a high-contrast desktop scheme: the contrast ratio (WCAG 2) between the text's colour and its
// background, both taken from the rendered pixels, is at least 4.5.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <functional>

#include "app/model/panel_table.h"
#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "app/view/design_table.h"
#include "app/view/main_window.h"
#include "schemes.h"
#include "view_fixture.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

double Luminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The text's contrast: of every pixel that the text changed, the highest ratio between its colour
// with the text and without it. Only where a stroke covers a whole pixel does it show the text's
// own colour; the edges of strokes are blends.
double TextContrast(const QImage& drawn, const QImage& blank) {
  double best = 1;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      best = qMax(best, ContrastRatio(drawn.pixel(x, y), blank.pixel(x, y)));
    }
  }
  return best;
}

// `widget` as it stands in its window, everything beneath it included.
QImage Shot(QWidget* widget) {
  QWidget* window = widget->window();
  const QRect where(widget->mapTo(window, QPoint(0, 0)), widget->size());
  return window->grab(where).toImage().convertToFormat(QImage::Format_RGB32);
}

// How to take a widget's text away and give it back.
std::function<void(const QString&)> TextSetter(QWidget* widget, QString* text) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    *text = label->text();
    return [label](const QString& t) { label->setText(t); };
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    *text = button->text();
    return [button](const QString& t) { button->setText(t); };
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    *text = edit->text();
    return [edit](const QString& t) {
      edit->setText(t);
      edit->setCursorPosition(0);
    };
  }
  auto* plain = qobject_cast<QPlainTextEdit*>(widget);
  *text = plain->toPlainText();
  return [plain](const QString& t) { plain->setPlainText(t); };
}

// The contrast of the text of `widget`, which must show one.
double ContrastOf(QWidget* widget) {
  QString text;
  const auto set_text = TextSetter(widget, &text);
  const QImage drawn = Shot(widget);
  set_text(QString());
  const QImage blank = Shot(widget);
  set_text(text);
  return TextContrast(drawn, blank);
}

}  // namespace

class ContrastTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void everyTextReads_data();
  void everyTextReads();

 private:
  void Expect(QWidget* widget, QStringList& faults);
};

void ContrastTest::initTestCase() {
  PrepareChineseDesktop(*qApp);
  QApplication::setQuitOnLastWindowClosed(false);
}

void ContrastTest::cleanup() {
  End();
}

void ContrastTest::Expect(QWidget* widget, QStringList& faults) {
  const double ratio = ContrastOf(widget);
  if (ratio < 4.5)
    faults << QStringLiteral("%1 %2").arg(widget->objectName()).arg(ratio, 0, 'f', 2);
}

void ContrastTest::everyTextReads_data() {
  QTest::addColumn<QPalette>("scheme");
  QTest::newRow("dark") << DarkScheme();
  QTest::newRow("high contrast") << HighContrastScheme();
}

void ContrastTest::everyTextReads() {
  QFETCH(QPalette, scheme);
  const QPalette original = QApplication::palette();
  const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
  // The scheme changes while the window is open, as a desktop's does.
  QVERIFY(Start(Shown::Exposed));
  QApplication::setPalette(scheme);
  QTRY_COMPARE(window_->palette().color(QPalette::Window), scheme.color(QPalette::Window));
  FrmMain& model = Model();
  for (Field field : kCoefficientFields) model.SetText(field, "-12.5");
  // The linear panel solved, then edited: its result greyed.
  model.Click(Button::Command1);
  model.SetText(Field::Text2, "3");
  QVERIFY(model.Stale(Field::Text3));
  for (Button button : kCheckButtons) model.SetEnabled(button, true);
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();

  QStringList faults;
  for (const ControlDesign& design : kControls) {
    Expect(Find(Q(design.name)), faults);
  }
  for (QLabel* panel : window_->statusBar()->findChildren<QLabel*>()) Expect(panel, faults);

  WithModal([&model] { model.Click(MenuItem::mnuHelpAbout); },
            [&](QDialog* about) {
              about->focusWidget()->clearFocus();
              for (QLabel* label : about->findChildren<QLabel*>()) {
                if (!label->text().isEmpty()) Expect(label, faults);
              }
              Expect(about->findChild<QPlainTextEdit*>("Text1"), faults);
              Expect(about->findChild<QPushButton*>("cmdOK"), faults);
            });
  WithModal([&model] { model.ShowMessage(MessageKind::Warning, "方程无实数解！"); },
            [&](QDialog* modal) {
              auto* box = qobject_cast<QMessageBox*>(modal);
              box->button(QMessageBox::Ok)->clearFocus();
              Expect(box->findChild<QLabel*>("qt_msgbox_label"), faults);
              Expect(box->button(QMessageBox::Ok), faults);
            });

  QVERIFY2(faults.isEmpty(),
           qPrintable(QStringLiteral("contrast below 4.5: ") + faults.join(", ")));
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
