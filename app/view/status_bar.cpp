#include "app/view/status_bar.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QTimer>

#include "app/view/chinese_desktop.h"
#include "app/view/design_look.h"
#include "app/view/design_table.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

QLabel* Panel(const char* name, const QString& text, QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setObjectName(name);
  panel->setTextFormat(Qt::PlainText);
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  panel->setMinimumWidth(Pixels(kStatusPanelMinWidth));
  panel->setIndent(2);
  return panel;
}

}  // namespace

StatusBar::StatusBar(QWidget* parent)
    : QStatusBar(parent),
      text_(Panel("Panel1", {}, this)),
      date_(Panel("Panel2", {}, this)),
      time_(Panel("Panel3", {}, this)),
      clock_(new QTimer(this)) {
  setObjectName("sbStatusBar");
  setFixedHeight(Pixels(kStatusBarHeight));
  // The text panel takes whatever width the date and the time leave.
  ShowComputing(false);
  addWidget(text_, 1);
  addPermanentWidget(date_);
  addPermanentWidget(time_);
  ShowClock();
  // A second's tick keeps the minute shown at most a second late, without tracking clock changes.
  connect(clock_, &QTimer::timeout, this, &StatusBar::ShowClock);
  clock_->start(1000);
}

void StatusBar::ShowComputing(bool computing) {
  text_->setText(FromUtf8(computing ? text::kStatusComputing : text::kStatusReady));
}

void StatusBar::ShowClock() {
  // The Chinese short form, 2026/12/22, as everything else in the window is Chinese.
  date_->setText(ProgramLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  time_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}

}  // namespace tamrix::view
