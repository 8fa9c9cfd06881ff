#include "app/view/about_window.h"

#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "app/view/design_label.h"
#include "app/view/design_look.h"
#include "app/view/design_table.h"
#include "app/view/field_menus.h"
#include "app/view/version.h"
#include "app/view/view_texts.h"
#include "app/view/window_rules.h"
#include "numtext/message.h"
#include "numtext/number_text.h"

namespace tamrix::view {
namespace {

QRect TwipRect(int left, int top, int width, int height) {
  return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

QLabel* AddLabel(QWidget* parent, const char* name, QRect geometry, std::string_view text) {
  auto* label = new DesignLabel(FromUtf8(text), parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

// A horizontal line from (x1, y) to (x2, y), one pixel wide, in the window's text colour.
void AddLine(QWidget* parent, const char* name, int x1, int x2, int y) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  line->setGeometry(Pixels(x1), Pixels(y), Pixels(x2 - x1), 1);
}

class FrmAbout : public QDialog {
 public:
  explicit FrmAbout(QWidget* owner);

 private:
  void Form_Load();

  QLabel* lblVersion_ = nullptr;
  QLabel* label6_ = nullptr;
  QPushButton* cmd_ok_ = nullptr;
};

FrmAbout::FrmAbout(QWidget* owner)
    // A fixed dialog frame: a title bar with only the close button. With the owner as parent the
    // window is transient for the main window, so it gets no task bar entry of its own.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmAbout");
  setWindowTitle(FromUtf8(kAppTitle));
  // The window's own font, as frmMain's: the default for Chinese text.
  setFont(SongFont(9, false));
  setFixedSize(Pixels(4755), Pixels(4035));
  setWindowModality(Qt::ApplicationModal);

  // The background is the system colour of an active window border. The palette has no border
  // roles; the active window's background is the grey that desktop schemes give both.
  QPalette window_palette = palette();
  window_palette.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Window));
  setPalette(window_palette);

  // The controls in the order of the design, which is also the Tab order: Text1 and cmdOK are the
  // only ones that take the focus.
  AddLabel(this, "Label8", TwipRect(360, 120, 975, 255), about::kLabel8);

  auto* text1 = new QPlainTextEdit(this);
  text1->setObjectName("Text1");
  text1->setAccessibleName(FromUtf8(about::kText1AccessibleName));
  text1->setGeometry(TwipRect(360, 360, 3975, 1095));
  text1->setReadOnly(true);
  text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette text_palette = text1->palette();
  text_palette.setColor(QPalette::Base, ColourOf(kSystemInactiveBorder, palette()));
  text_palette.setColor(QPalette::Text,
                        TextColourOn(kSystemInactiveBorder, kDefaultColour, palette()));
  text1->setPalette(text_palette);
  // The document keeps each CR LF as a paragraph break, so the widget's plain text has the same
  // sixteen lines (and the empty one after the last line end) with LF line ends.
  text1->setPlainText(FromUtf8(about::kDescription));
  text1->installEventFilter(new FieldMenus(text1));

  QLabel* label2 = AddLabel(this, "Label2", TwipRect(480, 1920, 3855, 375), about::kLabel2);
  QFont lishu = label2->font();
  // 隶书 where it is installed. Debian has no clerical-script face for Chinese; its brush-written
  // AR PL UKai is the nearest.
  lishu.setFamilies({"LiSu", "隶书", "AR PL UKai CN"});
  lishu.setPointSizeF(15.75);
  lishu.setWeight(QFont::Bold);
  label2->setFont(lishu);

  AddLine(this, "Line1", 240, 4440, 2400);

  auto* cmd_ok = cmd_ok_ = new QPushButton(FromUtf8(about::kCmdOK), this);
  cmd_ok->setObjectName("cmdOK");
  cmd_ok->setAccessibleName(FromUtf8(about::kCmdOKAccessibleName));
  cmd_ok->setGeometry(TwipRect(3840, 3360, 615, 435));
  // Default button: Enter presses it wherever the focus is. Esc, the cancel key, closes the
  // dialog the same way.
  cmd_ok->setDefault(true);
  connect(cmd_ok, &QPushButton::clicked, this, &QDialog::accept);

  AddLine(this, "Line2", 240, 3600, 3600);
  lblVersion_ = AddLabel(this, "lblVersion", TwipRect(240, 3720, 1095, 225), "");
  label6_ = AddLabel(this, "Label6", TwipRect(1560, 3720, 2175, 255), about::kLabel6);

  setTabOrder(cmd_ok, text1);
  cmd_ok->setFocus();

  Form_Load();
}

void FrmAbout::Form_Load() {
  const std::string version = std::string(about::kVersionPrefix) + FormatInteger(kVersionMajor) +
                              "." + FormatInteger(kVersionMinor) + "." +
                              FormatInteger(kVersionRevision);
  lblVersion_->setText(FromUtf8(version));
  // The version and the date stand below the button that has the focus when the window opens, and
  // a screen reader reads no label of its own accord: the button says them.
  cmd_ok_->setAccessibleDescription(lblVersion_->text() + FromUtf8(about::kVersionDateSeparator) +
                                    label6_->text());
}

}  // namespace

void ShowAboutWindow(QWidget* owner) {
  FrmAbout frm_about(owner);
  CentreOverOwner(frm_about);
  KeepWithOwner(frm_about);
  frm_about.exec();
}

}  // namespace tamrix::view
