#pragma once
// The worked steps as the window sets them.
//
// Every line stands a fixed pitch below the one before, and so does every row of a wrapped line:
// a line with a stacked fraction, a root or Chinese text in a taller fallback font takes no more
// room than any other. The pitch holds a stacked fraction above and below. The fractions, and the
// roots over them, that the rich text holds as images (app/model/math_object.h) are drawn here:
// the numerator over a bar over the denominator, at the line's baseline; a root's sign as tall as
// its radicand, with its bar over it.

#include <QString>
#include <QTextBrowser>

class QFont;
class QMimeData;
class QTextDocument;

namespace tamrix::view {

// The text browser of a page of steps: a selection copies as the plain lines write it. (It is a
// QTextBrowser to Qt's meta-object system, so a screen reader gets the page's interface.)
class StepsBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

// Shows the rich text of a page of steps in `browser`, set as above. A formula drawn whole that
// is wider than the page as it is now is set as its parts, which Qt breaks where it must.
void ShowSteps(QTextBrowser& browser, const QString& html);
// The distance from one baseline to the next of a page in `font`.
qreal LinePitch(const QFont& font);
// The text of `document` as the plain lines write it: each drawn part as its plain text, no word
// joiner, a blank for a no-break space.
QString ShownText(const QTextDocument& document);

}  // namespace tamrix::view
