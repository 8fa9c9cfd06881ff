#include "app/view/math_objects.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/math_object.h"
#include "app/view/design_look.h"

namespace tamrix::view {
namespace {

// A fraction's numerator and denominator are set this much smaller than the line.
constexpr qreal kFractionScale = 0.85;
// In line heights of the line's font: the room between the bar and the numerator or the
// denominator, the bar's reach beyond the wider of them, the room between a radicand and the
// root's bar, and the width of a root's sign and of a bracket.
constexpr qreal kBarGap = 0.08;
constexpr qreal kBarOverhang = 0.08;
constexpr qreal kRootGap = 0.08;
constexpr qreal kRootSignWidth = 0.5;
constexpr qreal kBracketWidth = 0.3;
// The index of a cube root, and its size against the line's.
constexpr QLatin1Char kCubeIndex('3');
constexpr qreal kIndexScale = 0.6;
// Qt sets a line with a fixed height with its baseline this far down the line.
constexpr qreal kFixedBaseline = 0.8;

// The height above the baseline of a minus sign's bar, where a fraction's bar stands.
qreal Axis(const QFontMetricsF& metrics) {
  const QRectF minus = metrics.tightBoundingRect(QStringLiteral("\u2212"));
  return minus.isEmpty() ? metrics.xHeight() / 2 : -minus.center().y();
}

qreal BarWidth(const QFontMetricsF& metrics) {
  return std::max<qreal>(1, metrics.lineWidth());
}

QFont Scaled(QFont font, qreal scale) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scale);
  } else {
    font.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
  }
  return font;
}

// Where a drawn object reaches from its baseline.
struct Extent {
  qreal width = 0;
  qreal above = 0;
  qreal below = 0;
};

// Where the ink of `text` reaches from its baseline, with the bar over a radical's radicand.
Extent TextReach(const QString& text, const QTextCharFormat& format, const QFont& font) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(text);
  Extent reach{0, std::max<qreal>(0, -ink.top()), std::max<qreal>(0, ink.bottom())};
  if (format.fontOverline()) {
    reach.above = std::max(reach.above, metrics.overlinePos() + metrics.lineWidth());
  }
  return reach;
}

// A piece of a drawn object (a numerator, a radicand), its rich text laid out on one line.
struct Piece {
  QTextDocument document;
  qreal width = 0;
  qreal baseline = 0;  // from its top
  // How far its text and drawings reach above and below the baseline.
  qreal above = 0;
  qreal below = 0;
};

class MathObjects : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit MathObjects(QTextBrowser& browser) : QObject(&browser), browser_(browser) {}

  void Register(QTextDocument& document) {
    document.documentLayout()->registerHandler(QTextFormat::ImageObject, this);
  }
  // The pieces laid out for the page shown before.
  void Forget() { pieces_.clear(); }
  // Sets each formula drawn whole that is wider than `width` as its parts instead, which Qt
  // breaks where it must rather than let the formula run off the page.
  void BreakWide(QTextDocument& document, qreal width);

  QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
    const std::optional<MathObject> object = ObjectOf(format);
    if (!object) return {};
    const Extent extent = ExtentOf(*object, FontOf(*document, format));
    // Qt sets an image of vertical-align: middle this far above the baseline, and half its
    // height above and below that: the box holds the whole drawing.
    const QFontMetricsF metrics(format.toCharFormat().font());
    const qreal middle = metrics.height() / 2 - metrics.descent();
    return {extent.width, 2 * std::max(extent.above - middle, extent.below + middle)};
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  static std::optional<MathObject> ObjectOf(const QTextFormat& format) {
    return MathObject::FromName(ToUtf8(format.toImageFormat().name()));
  }
  static QFont FontOf(const QTextDocument& document, const QTextFormat& format) {
    return format.toCharFormat().font().resolve(document.defaultFont());
  }

  Piece& PieceOf(const std::string& html, const QFont& font);
  Extent ExtentOf(const MathObject& object, const QFont& font);
  void DrawPiece(QPainter& painter, Piece& piece, QPointF top_left, const QColor& ink);
  void DrawRoot(QPainter& painter, const MathObject& object, const QFont& font, QPointF baseline,
                const QColor& ink);
  void DrawBrackets(QPainter& painter, const MathObject& object, const QFont& font,
                    QPointF baseline, const QColor& ink);

  QTextBrowser& browser_;
  std::map<std::pair<std::string, QString>, std::unique_ptr<Piece>> pieces_;
};

Piece& MathObjects::PieceOf(const std::string& html, const QFont& font) {
  std::unique_ptr<Piece>& piece = pieces_[{html, font.key()}];
  if (piece != nullptr) return *piece;
  piece = std::make_unique<Piece>();
  piece->document.setDocumentMargin(0);
  piece->document.setDefaultFont(font);
  Register(piece->document);
  piece->document.setHtml(FromUtf8(html));
  piece->width = piece->document.idealWidth();
  const QTextBlock block = piece->document.firstBlock();
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() > 0) {
    piece->baseline = layout->position().y() + layout->lineAt(0).y() + layout->lineAt(0).ascent();
  }
  // Its reach from the ink of what it holds, not from the boxes that Qt gave its text and
  // drawings: a bar or a bracket around it stands close to it.
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextCharFormat format = it.fragment().charFormat();
    const QFont font_of = FontOf(piece->document, format);
    const std::optional<MathObject> object = ObjectOf(format);
    const Extent reach =
        object ? ExtentOf(*object, font_of) : TextReach(it.fragment().text(), format, font_of);
    piece->above = std::max(piece->above, reach.above);
    piece->below = std::max(piece->below, reach.below);
  }
  return *piece;
}

Extent MathObjects::ExtentOf(const MathObject& object, const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal unit = metrics.height();
  const qreal bar = BarWidth(metrics);
  if (object.kind == MathObject::Kind::Fraction) {
    const QFont smaller = Scaled(font, kFractionScale);
    const Piece& over = PieceOf(object.parts[0], smaller);
    const Piece& under = PieceOf(object.parts[1], smaller);
    const qreal axis = Axis(metrics);
    return {std::max(over.width, under.width) + 2 * kBarOverhang * unit,
            over.above + over.below + kBarGap * unit + bar / 2 + axis,
            under.above + under.below + kBarGap * unit + bar / 2 - axis};
  }
  const Piece& radicand = PieceOf(object.parts[0], font);
  if (object.kind == MathObject::Kind::Formula) {
    return {radicand.width, radicand.above, radicand.below};
  }
  if (object.kind == MathObject::Kind::Brackets) {
    return {radicand.width + 2 * kBracketWidth * unit, radicand.above, radicand.below};
  }
  qreal sign = kRootSignWidth * unit;
  if (object.kind == MathObject::Kind::CubeRoot) {
    sign += QFontMetricsF(Scaled(font, kIndexScale)).horizontalAdvance(QString(kCubeIndex)) / 2;
  }
  return {sign + radicand.width + kBarOverhang * unit, radicand.above + kRootGap * unit + bar,
          radicand.below};
}

void MathObjects::DrawPiece(QPainter& painter, Piece& piece, QPointF top_left, const QColor& ink) {
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = browser_.palette();
  context.palette.setColor(QPalette::Text, ink);
  painter.save();
  painter.translate(top_left);
  piece.document.documentLayout()->draw(&painter, context);
  painter.restore();
}

void MathObjects::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document,
                             int position, const QTextFormat& format) {
  const std::optional<MathObject> object = ObjectOf(format);
  if (!object) return;
  // The baseline of the object's line, wherever Qt set the object's box on it.
  const QTextBlock block = document->findBlock(position);
  const QTextLayout* layout = block.layout();
  const QTextLine line = layout->lineForTextPosition(position - block.position());
  const qreal baseline =
      line.isValid() ? layout->position().y() + line.y() + line.ascent() : rect.center().y();
  const QFont font = FontOf(*document, format);
  const QBrush foreground = format.foreground();
  const QColor ink = foreground.style() != Qt::NoBrush ? foreground.color()
                                                       : browser_.palette().color(QPalette::Text);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  if (object->kind == MathObject::Kind::Fraction) {
    const QFontMetricsF metrics(font);
    const qreal unit = metrics.height();
    const qreal bar = BarWidth(metrics);
    const qreal bar_y = baseline - Axis(metrics);
    const QFont smaller = Scaled(font, kFractionScale);
    Piece& over = PieceOf(object->parts[0], smaller);
    Piece& under = PieceOf(object->parts[1], smaller);
    const qreal width = ExtentOf(*object, font).width;
    DrawPiece(*painter, over,
              {rect.left() + (width - over.width) / 2,
               bar_y - bar / 2 - kBarGap * unit - over.below - over.baseline},
              ink);
    DrawPiece(*painter, under,
              {rect.left() + (width - under.width) / 2,
               bar_y + bar / 2 + kBarGap * unit + under.above - under.baseline},
              ink);
    painter->fillRect(QRectF(rect.left() + kBarOverhang * unit / 2, bar_y - bar / 2,
                             width - kBarOverhang * unit, bar),
                      ink);
  } else if (object->kind == MathObject::Kind::Brackets) {
    DrawBrackets(*painter, *object, font, {rect.left(), baseline}, ink);
  } else if (object->kind == MathObject::Kind::Formula) {
    Piece& formula = PieceOf(object->parts[0], font);
    DrawPiece(*painter, formula, {rect.left(), baseline - formula.baseline}, ink);
  } else {
    DrawRoot(*painter, *object, font, {rect.left(), baseline}, ink);
  }
  painter->restore();
}

void MathObjects::DrawRoot(QPainter& painter, const MathObject& object, const QFont& font,
                           QPointF baseline, const QColor& ink) {
  const QFontMetricsF metrics(font);
  const qreal unit = metrics.height();
  const qreal bar = BarWidth(metrics);
  Piece& radicand = PieceOf(object.parts[0], font);
  const Extent extent = ExtentOf(object, font);
  const qreal top = baseline.y() - extent.above + bar / 2;
  const qreal bottom = baseline.y() + extent.below;
  const qreal sign_left =
      baseline.x() + extent.width - radicand.width - kBarOverhang * unit - kRootSignWidth * unit;
  const qreal sign_right = sign_left + kRootSignWidth * unit;
  // The sign: a short rising stroke, a long one down to the foot, then up to the bar.
  const qreal knee = bottom - (bottom - top) * 0.4;
  QPainterPath sign;
  sign.moveTo(sign_left, knee + 0.08 * unit);
  sign.lineTo(sign_left + 0.12 * unit, knee);
  sign.lineTo(sign_left + 0.28 * unit, bottom);
  sign.lineTo(sign_right, top);
  sign.lineTo(baseline.x() + extent.width, top);
  painter.setPen(QPen(ink, bar, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPath(sign);
  if (object.kind == MathObject::Kind::CubeRoot) {
    painter.setFont(Scaled(font, kIndexScale));
    painter.drawText(QPointF(baseline.x(), knee - 0.05 * unit), QString(kCubeIndex));
  }
  DrawPiece(painter, radicand, {sign_right, baseline.y() - radicand.baseline}, ink);
}

void MathObjects::BreakWide(QTextDocument& document, qreal width) {
  std::vector<std::pair<int, QString>> wide;
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const std::optional<MathObject> object = ObjectOf(fragment.charFormat());
      if (!object || object->kind != MathObject::Kind::Formula) continue;
      const QFont font = FontOf(document, fragment.charFormat());
      if (ExtentOf(*object, font).width <= width) continue;
      const QString html = FromUtf8(object->parts[0]);
      for (int i = 0; i < fragment.length(); ++i) {
        wide.emplace_back(
            fragment.position() + i,
            font.bold() ? QStringLiteral("<b>") + html + QStringLiteral("</b>") : html);
      }
    }
  }
  // From the last, so that the positions before stay where they were.
  for (auto it = wide.rbegin(); it != wide.rend(); ++it) {
    QTextCursor cursor(&document);
    cursor.setPosition(it->first);
    cursor.setPosition(it->first + 1, QTextCursor::KeepAnchor);
    cursor.insertHtml(it->second);
  }
}

// Where the tallest a line holds, a root over a stacked fraction, reaches above and below the
// baseline of a line in `font`: its numerator and denominator reach as far as the font's ascent
// and descent, further than the ink of most.
Extent TallestReach(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal unit = metrics.height();
  const qreal piece = QFontMetricsF(Scaled(font, kFractionScale)).height();
  const qreal bar = BarWidth(metrics);
  const qreal axis = Axis(metrics);
  return {0, piece + kBarGap * unit + bar / 2 + axis + kRootGap * unit + bar,
          piece + kBarGap * unit + bar / 2 - axis};
}

void MathObjects::DrawBrackets(QPainter& painter, const MathObject& object, const QFont& font,
                               QPointF baseline, const QColor& ink) {
  const QFontMetricsF metrics(font);
  const qreal unit = metrics.height();
  const qreal bracket = kBracketWidth * unit;
  Piece& inside = PieceOf(object.parts[0], font);
  const qreal top = baseline.y() - inside.above;
  const qreal bottom = baseline.y() + inside.below;
  // Each bracket a crescent, thickest halfway, its tips towards what it holds.
  const qreal thickness = 2 * BarWidth(metrics);
  const auto crescent = [&](qreal tip, qreal bulge) {
    const qreal middle = (top + bottom) / 2;
    const qreal inner = bulge + (tip > bulge ? 2 : -2) * thickness;
    QPainterPath path;
    path.moveTo(tip, top);
    path.quadTo(bulge, middle, tip, bottom);
    path.quadTo(inner, middle, tip, top);
    painter.fillPath(path, ink);
  };
  const qreal left = baseline.x();
  const qreal right = left + 2 * bracket + inside.width;
  crescent(left + 0.8 * bracket, left);
  crescent(right - 0.8 * bracket, right);
  DrawPiece(painter, inside, {left + bracket, baseline.y() - inside.baseline}, ink);
}

// Every line of `document` the pitch of its font apart; above the first and below the last as
// much room as a fraction there needs, and the document's margin beyond it.
void Typeset(QTextDocument& document) {
  const QFont& font = document.defaultFont();
  const qreal pitch = LinePitch(font);
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  QTextBlockFormat lines;
  lines.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
  cursor.mergeBlockFormat(lines);
  const Extent reach = TallestReach(font);
  const qreal margin = document.documentMargin();
  QTextFrameFormat frame = document.rootFrame()->frameFormat();
  frame.setTopMargin(std::max<qreal>(0, margin + reach.above - kFixedBaseline * pitch));
  frame.setBottomMargin(margin + std::max<qreal>(0, reach.below - (1 - kFixedBaseline) * pitch));
  document.rootFrame()->setFrameFormat(frame);
}

}  // namespace

qreal LinePitch(const QFont& font) {
  const Extent reach = TallestReach(font);
  return std::ceil(std::max(reach.above + reach.below, reach.above / kFixedBaseline));
}

QMimeData* StepsBrowser::createMimeDataFromSelection() const {
  QTextDocument selected;
  QTextCursor(&selected).insertFragment(textCursor().selection());
  auto* data = new QMimeData;
  data->setText(ShownText(selected));
  return data;
}

void ShowSteps(QTextBrowser& browser, const QString& html) {
  auto* objects = browser.findChild<MathObjects*>(QString(), Qt::FindDirectChildrenOnly);
  if (objects == nullptr) objects = new MathObjects(browser);
  objects->Forget();
  objects->Register(*browser.document());
  browser.setHtml(html);
  QTextDocument& document = *browser.document();
  // One change of the document, laid out once.
  QTextCursor change(&document);
  change.beginEditBlock();
  if (document.textWidth() > 0) {
    objects->BreakWide(document, document.textWidth() - 2 * document.documentMargin());
  }
  Typeset(document);
  change.endEditBlock();
}

QString ShownText(const QTextDocument& document) {
  const QChar joiner = FromUtf8(kFormulaJoiner).front();
  const QChar blank = FromUtf8(kFormulaBlank).front();
  QStringList lines;
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    QString line;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const std::optional<MathObject> object =
          format.isImageFormat() ? MathObject::FromName(ToUtf8(format.toImageFormat().name()))
                                 : std::nullopt;
      for (const QChar c : fragment.text()) {
        if (object && c == QChar::ObjectReplacementCharacter) {
          line += FromUtf8(object->text);
        } else if (c == blank) {
          line += QLatin1Char(' ');
        } else if (c != joiner) {
          line += c;
        }
      }
    }
    lines.append(line);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tamrix::view

#include "math_objects.moc"
