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

qreal EmBoxAscent(const QFont& font) {
  // The face that draws the ideographs; Latin text may come from another one before it.
  const QRawFont face = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
  if (!face.isValid()) return QFontMetricsF(font).ascent();
  // Each face is read once; every size of it shares the fraction.
  static QHash<QString, qreal> per_em_by_face;
  const QString key = face.familyName() + QLatin1Char('\n') + face.styleName();
  auto found = per_em_by_face.constFind(key);
  if (found == per_em_by_face.constEnd()) {
    found = per_em_by_face.insert(key, TypoAscenderPerEm(face));
  }
  if (*found == 0) return QFontMetricsF(font).ascent();
  return *found * face.pixelSize();
}

DesignLabel::DesignLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DesignLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  const QRect box = contentsRect();
  painter.drawText(QPointF(box.left(), box.top() + EmBoxAscent(font())), text());
}

}  // namespace tamrix::view
