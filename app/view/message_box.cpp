#include "app/view/message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>

#include "app/view/design_look.h"
#include "app/view/window_rules.h"

namespace tamrix::view {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Plain:
      break;
  }
  return QMessageBox::NoIcon;
}

// A message box is as wide as its text, and a short text ("计算正确") leaves too little of the
// title bar for the title once the window manager has put its buttons there. The box is made wide
// enough for the title in a title-bar font up to twice as wide as the text's, beside an icon and
// three buttons as wide as two lines of text each.
void WidenForTitle(QMessageBox& box) {
  QFont title_font = box.font();
  title_font.setWeight(QFont::Bold);
  const QFontMetrics metrics(title_font);
  const int width = 2 * metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * metrics.height();
  // QMessageBox lays itself out in a grid; a spacer across it makes the grid that wide.
  auto* grid = static_cast<QGridLayout*>(box.layout());
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void ShowMessageBox(QWidget* owner, MessageKind kind, std::string_view title,
                    std::string_view text) {
  QMessageBox box(IconOf(kind), FromUtf8(title), FromUtf8(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // Styles that decorate dialog buttons put a green arrow on OK; the button shows its text alone.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  WidenForTitle(box);
  KeepWithOwner(box);
  box.exec();
}

}  // namespace tamrix::view
