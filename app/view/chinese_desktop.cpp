#include "app/view/chinese_desktop.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "app/view/design_look.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

// Qt's translation writes Undo in the variant form 撤消; the standard mainland form is 撤销.
// Installed after Qt's translation, this one is asked first and answers for that one text only.
class MainlandTerms : public QTranslator {
 public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char*, const char* source, const char*, int) const override {
    if (qstrcmp(source, "&Undo") == 0) return FromUtf8(text::kUndo);
    return {};
  }
};

}  // namespace

QLocale ProgramLocale() {
  return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

void PrepareChineseDesktop(QApplication& app) {
  auto* qt_texts = new QTranslator(&app);
  // Without the translations package Qt's texts stay English; the program itself runs the same.
  if (qt_texts->load(ProgramLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(qt_texts);
    QApplication::installTranslator(new MainlandTerms(&app));
  }
  QApplication::setFont(SongFont(9, false));
}

}  // namespace tamrix::view
