#include "app/view/design_label.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

namespace tamrix::view {
namespace {

// The typographic ascender as a fraction of the em, from the face's OS/2 and head tables; 0 where
// they are missing or hold no usable value.
qreal TypoAscenderPerEm(const QRawFont& face) {
  const QByteArray os2 = face.fontTable("OS/2");
  const QByteArray head = face.fontTable("head");
  constexpr qsizetype kTypoAscender = 68;  // offsets in the tables, in bytes
  constexpr qsizetype kUnitsPerEm = 18;
  if (os2.size() < kTypoAscender + 2 || head.size() < kUnitsPerEm + 2) return 0;
  const qint16 ascender = qFromBigEndian<qint16>(os2.constData() + kTypoAscender);
  const quint16 units_per_em = qFromBigEndian<quint16>(head.constData() + kUnitsPerEm);
  if (ascender <= 0 || units_per_em == 0) return 0;
  return qreal(ascender) / units_per_em;
}

}  // namespace

qreal EmBoxAscent(const QFont& font, int logical_dpi) {
  // The em box is the same in every size and weight of a face, so the fraction is read once for
  // each font list, from its regular weight: a bold label then loads no bold face for it.
  static QHash<QString, qreal> per_em_by_families;
  const QString key = font.families().join(QLatin1Char(','));
  auto found = per_em_by_families.constFind(key);
  if (found == per_em_by_families.constEnd()) {
    QFont regular = font;
    regular.setWeight(QFont::Normal);
    // The face that draws the ideographs; Latin text may come from another one before it.
    const QRawFont face = QRawFont::fromFont(regular, QFontDatabase::SimplifiedChinese);
    found = per_em_by_families.insert(key, face.isValid() ? TypoAscenderPerEm(face) : 0);
  }
  if (*found == 0) return QFontMetricsF(font).ascent();
  const qreal pixels =
      font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * logical_dpi / 72.0;
  return *found * pixels;
}

DesignLabel::DesignLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DesignLabel::KeepClearOf(const QLabel* base) {
  base_ = base;
  update();
}

qreal DesignLabel::Lift(qreal baseline) const {
  if (base_ == nullptr) return 0;
  // The space kept between the digit's foot and the top of the letter, and the letter's top in this
  // label's coordinates: its baseline less its capital height.
  constexpr qreal kGap = 1.5;
  const qreal letter_top = base_->y() - y() + EmBoxAscent(base_->font(), base_->logicalDpiY()) -
                           QFontMetricsF(base_->font()).capHeight();
  // The digit, about as tall as a capital, stays inside the label.
  const qreal room = baseline - QFontMetricsF(font()).capHeight() - contentsRect().top();
  return qBound(0.0, baseline + kGap - letter_top, qMax(0.0, room));
}

void DesignLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const QRect box = contentsRect();
  const qreal baseline = box.top() + EmBoxAscent(font(), logicalDpiY());
  painter.drawText(QPointF(box.left(), baseline - Lift(baseline)), text());
}

}  // namespace tamrix::view
