// The worked steps as a page of 解题过程 sets them, offscreen at the scale the test runs at: a
// line breaks only between its formulas, every row stands the same pitch below the one before,
// and a fraction is drawn numerator over bar over denominator in the page's text colour.

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <optional>
#include <string>
#include <vector>

#include "app/model/math_object.h"
#include "app/view/design_look.h"
#include "app/view/math_objects.h"
#include "view_fixture.h"
#include "worked/steps/renderings.h"

using namespace tamrix;
using namespace tamrix::view;

namespace {

// A page of the window's font showing `lines`, its text `width` pixels wide.
class Page {
 public:
  Page(const std::vector<std::string>& lines, int width) {
    browser_.setFont(SongFont(10.5, false));
    browser_.document()->setTextWidth(width);
    ShowSteps(browser_, Q(steps::Rendered(lines).html));
  }
  QTextBrowser& Browser() { return browser_; }
  QTextDocument& Document() { return *browser_.document(); }

 private:
  StepsBrowser browser_;
};

bool IsInvisible(QChar c) {
  return c == QChar(0x2060) || c == QChar::Nbsp || c == QLatin1Char(' ');
}

// Chinese text and full-width punctuation, which a line may break beside.
bool IsText(QChar c) {
  return c.script() == QChar::Script_Han || (c.unicode() >= 0x3000 && c.unicode() < 0x3040) ||
         (c.unicode() >= 0xFF00 && c.unicode() < 0xFFF0);
}

// Whether a row may end before `at` in `text`: after the text between formulas, or after an "="
// or "≈", or before text.
bool MayBreakBefore(const QString& text, int at) {
  int left = at - 1;
  while (left > 0 && IsInvisible(text[left])) --left;
  int right = at;
  while (right < text.size() - 1 && IsInvisible(text[right])) ++right;
  const QChar before = text[left];
  return IsText(before) || before == QChar(u'=') || before == QChar(u'≈') || IsText(text[right]);
}

// The text of `block` from `from` to `to`, each drawn formula as its plain text.
QString Shown(const QTextBlock& block, int from, int to) {
  QString shown;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const std::optional<MathObject> object =
        MathObject::FromName(ToUtf8(fragment.charFormat().toImageFormat().name()));
    for (int i = 0; i < fragment.length(); ++i) {
      const int at = fragment.position() - block.position() + i;
      if (at < from || at >= to) continue;
      shown += object ? Q(object->text) : fragment.text().mid(i, 1);
    }
  }
  return shown;
}

// The baseline of every row of the page, from the top of the document.
std::vector<qreal> Baselines(QTextDocument& document) {
  std::vector<qreal> baselines;
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      baselines.push_back(layout->position().y() + layout->lineAt(i).y() +
                          layout->lineAt(i).ascent());
    }
  }
  return baselines;
}

const std::vector<std::string> kLongLines = {
    "x² + x + 1 = 0",
    "验算：把 x = (−1 + √3 i)/2 代入原方程，左边 = ((−1 + √3 i)/2)² + (−1 + √3 i)/2 + 1 = "
    "(−1 − √3 i)/2 + (−1 + √3 i)/2 + 1 = 0，右边 = 0，左边 = 右边",
    "X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(−1/2 + √(31/108)) + ∛(−1/2 − √(31/108)) ≈ 0.5",
    "∴ x₁ = (−1 + √3 i)/2，x₂ = (−1 − √3 i)/2"};

}  // namespace

class TypesetTest : public QObject {
  Q_OBJECT

 private slots:
  void aLineBreaksOnlyBetweenFormulas();
  void aFormulaWiderThanThePageBreaksRatherThanRunningOff();
  void everyRowIsTheSamePitchBelowTheOneBefore();
  void aFractionIsStackedInTheTextColour();
  void aSelectionCopiesAsThePlainLines();
};

void TypesetTest::aLineBreaksOnlyBetweenFormulas() {
  for (const int width : {300, 360, 420, 500, 620}) {
    Page page(kLongLines, width);
    int breaks = 0;
    for (QTextBlock block = page.Document().firstBlock(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int i = 1; i < layout->lineCount(); ++i) {
        ++breaks;
        const int at = layout->lineAt(i).textStart();
        const QString before = Shown(block, 0, at);
        const QString after = Shown(block, at, block.length());
        QVERIFY2(MayBreakBefore(before + after, int(before.size())),
                 qPrintable(QStringLiteral("width %1: %2 | %3").arg(width).arg(before, after)));
      }
    }
    QVERIFY2(breaks > 0, qPrintable(QString::number(width)));
  }
  // Every line shows the text of its plain line.
  Page page(kLongLines, 500);
  QStringList lines;
  for (const std::string& line : kLongLines) lines.append(Q(line));
  QCOMPARE(ShownText(page.Document()), lines.join(QLatin1Char('\n')));
}

void TypesetTest::aFormulaWiderThanThePageBreaksRatherThanRunningOff() {
  // Digits alone, and fractions, which are drawn whole where the page is wide enough.
  const std::string fractions = "1/2 + 1/3 + 1/4 + 1/5 + 1/6 + 1/7 + 1/8 + 1/9 + 1/10 + 1/11";
  for (const int width : {120, 2000}) {
    Page page(
        {"x = 1", "123456789012345678901234567890 + 123456789012345678901234567890", fractions},
        width);
    for (QTextBlock block = page.Document().firstBlock().next(); block.isValid();
         block = block.next()) {
      const QTextLayout* layout = block.layout();
      QCOMPARE(layout->lineCount() > 1, width < 1000);
      for (int i = 0; i < layout->lineCount(); ++i) {
        QVERIFY(layout->lineAt(i).naturalTextWidth() <= width);
      }
    }
    QCOMPARE(ShownText(page.Document()).split(QLatin1Char('\n')).last(), Q(fractions));
  }
}

void TypesetTest::everyRowIsTheSamePitchBelowTheOneBefore() {
  // Plain formulas, Chinese text, a root and fractions, a root over fractions and rows of wrapped
  // lines.
  std::vector<std::string> lines = kLongLines;
  lines.insert(lines.begin() + 1, {"Δ = b² − 4ac = 1 − 4 = −3", "Δ < 0，方程没有实数根",
                                   "x = (−b ± √Δ)/(2a) = (−1 ± √3 i)/2", "2√(−p/3) = 2"});
  Page page(lines, 420);
  const std::vector<qreal> baselines = Baselines(page.Document());
  QVERIFY(baselines.size() > lines.size());
  const qreal pitch = LinePitch(page.Document().defaultFont());
  for (std::size_t i = 1; i < baselines.size(); ++i) {
    // Within a pixel: Qt adds the leading of a row's font to the baseline of a row of text, and
    // none to one that holds an image.
    QVERIFY2(qAbs(baselines[i] - baselines[i - 1] - pitch) < 1,
             qPrintable(QStringLiteral("row %1: %2 below the one before, not %3")
                            .arg(i)
                            .arg(baselines[i] - baselines[i - 1])
                            .arg(pitch)));
  }
  // A line takes no less room than a stacked fraction needs, nor much more than twice a line of
  // text.
  const qreal text = QFontMetricsF(page.Document().defaultFont()).height();
  QVERIFY(pitch > 1.5 * text && pitch < 2.2 * text);
}

void TypesetTest::aFractionIsStackedInTheTextColour() {
  for (const auto& [text, base] : {std::pair{QColor(Qt::black), QColor(Qt::white)},
                                   std::pair{QColor(Qt::white), QColor(20, 20, 20)}}) {
    Page page({"x = 1", "1234/5678"}, 300);
    QPalette palette = page.Browser().palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    page.Browser().setPalette(palette);
    page.Browser().resize(320, 200);
    const QImage image = page.Browser().viewport()->grab().toImage();
    // The fraction's box on the line, in the viewport's logical pixels.
    const QTextBlock block = page.Document().lastBlock();
    const QTextLine line = block.layout()->lineAt(0);
    const qreal left = block.layout()->position().x() + line.cursorToX(0);
    const qreal right = block.layout()->position().x() + line.cursorToX(1);
    const qreal scale = image.devicePixelRatio();
    const auto ink = [&](int x, int y) {
      const QColor c = image.pixelColor(qRound(x * scale), qRound(y * scale));
      return qAbs(qGray(c.rgb()) - qGray(base.rgb())) > 96;
    };
    // The bar: a row inked from end to end of the fraction, which no row of digits is; the
    // digits: ink above it and below it.
    int bar = -1;
    for (int y = 0; y < 200 && bar < 0; ++y) {
      bool across = true;
      for (int x = int(left) + 3; x < int(right) - 3; ++x) across = across && ink(x, y);
      if (across) bar = y;
    }
    QVERIFY2(bar > 0, "no bar");
    const auto inked_rows = [&](int from, int to) {
      int rows = 0;
      for (int y = from; y < to; ++y) {
        bool any = false;
        for (int x = int(left); x < int(right); ++x) any = any || ink(x, y);
        rows += any ? 1 : 0;
      }
      return rows;
    };
    const int digit = QFontMetrics(page.Document().defaultFont()).capHeight() / 2;
    QVERIFY(inked_rows(bar - 3 * digit, bar - 1) >= digit);
    QVERIFY(inked_rows(bar + 3, bar + 3 * digit) >= digit);
  }
}

void TypesetTest::aSelectionCopiesAsThePlainLines() {
  Page page(kLongLines, 500);
  page.Browser().selectAll();
  page.Browser().copy();
  QStringList lines;
  for (const std::string& line : kLongLines) lines.append(Q(line));
  QCOMPARE(QApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));
}

QTEST_MAIN(TypesetTest)
#include "typeset_test.moc"
