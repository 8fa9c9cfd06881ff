#include "app/view/steps_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include "app/view/design_look.h"

namespace tamrix::view {
namespace {

// What an empty page says.
constexpr std::string_view kNothingYet = "按下本题的求解按钮后，这里显示解题过程。";

QString Joined(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined.append(FromUtf8(line));
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

StepsWindow::StepsWindow(StepsBook& book, QWidget* owner)
    : QWidget(owner, Qt::Window), book_(book), pages_(new QTabWidget(this)) {
  setObjectName("frmSteps");
  setWindowTitle(QStringLiteral("解题过程"));
  setAccessibleName(QStringLiteral("解题过程"));
  setFont(SongFont(10.5, false));
  stale_.fill(true);

  pages_->setObjectName("stepsPages");
  for (const PanelControls& controls : kPanels) {
    const StepsPanel panel = controls.id;
    const QString name = FromUtf8(controls.page);
    const QString title = FromUtf8(controls.title);
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("stepsPage_") + name);
    auto* row = new QHBoxLayout(page);
    auto* browser = new QTextBrowser(page);
    browser->setObjectName(QStringLiteral("steps_") + name);
    browser->setAccessibleName(QStringLiteral("解题过程：") + title);
    browser->setOpenLinks(false);
    // Qt leaves the scroll bars unnamed.
    browser->verticalScrollBar()->setAccessibleName(QStringLiteral("垂直滚动条"));
    browser->horizontalScrollBar()->setAccessibleName(QStringLiteral("水平滚动条"));
    row->addWidget(browser, 1);
    auto* extras = new QVBoxLayout;
    row->addLayout(extras);
    browsers_[Index(panel)] = browser;
    extras_[Index(panel)] = extras;
    pages_->addTab(page, title);
  }

  // And the stack that holds the pages.
  pages_->findChild<QStackedWidget*>()->setAccessibleName(QStringLiteral("解题过程的各页"));

  auto* copy = new QPushButton(QStringLiteral("复制"), this);
  copy->setObjectName("copySteps");
  auto* copy_latex = new QPushButton(QStringLiteral("复制为 LaTeX"), this);
  copy_latex->setObjectName("copyStepsLatex");
  connect(copy, &QPushButton::clicked, this, [this] { Copy(false); });
  connect(copy_latex, &QPushButton::clicked, this, [this] { Copy(true); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(copy_latex);

  auto* column = new QVBoxLayout(this);
  column->addWidget(pages_, 1);
  column->addLayout(buttons);

  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    ShowCurrentPage();
    if (isVisible()) Browser(CurrentPanel())->setFocus(Qt::TabFocusReason);
  });
  // The listener is called at the end of a press; the steps wait for the next turn of the loop.
  book_.SetListener([this] { QTimer::singleShot(0, this, &StepsWindow::BookChanged); });
  resize(Pixels(9000), Pixels(6930));
}

StepsWindow::~StepsWindow() {
  book_.SetListener({});
}

StepsPanel StepsWindow::CurrentPanel() const {
  return kPanels[static_cast<std::size_t>(pages_->currentIndex())].id;
}

void StepsWindow::Open() {
  OpenOn(book_.LastSolved());
}

void StepsWindow::OpenOn(std::optional<StepsPanel> page) {
  if (!placed_) {
    // Beside the main window: to its right where the screen has room, else to its left, else on
    // the side with more room, as far from it as the screen allows.
    placed_ = true;
    const QRect owner = parentWidget()->frameGeometry();
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const int right_room = screen.right() - owner.right();
    const int left_room = owner.left() - screen.left();
    const int frame = frameGeometry().width() - width();
    const int wanted = width() + frame;
    int x = owner.right() + 1;
    if (right_room < wanted) {
      x = left_room >= wanted || left_room > right_room
              ? std::max(screen.left(), owner.left() - wanted)
              : screen.right() - wanted + 1;
    }
    move(x, std::max(screen.top(), owner.top()));
  }
  if (page) pages_->setCurrentIndex(Index(*page));
  show();
  raise();
  activateWindow();
  ShowCurrentPage();
  Browser(CurrentPanel())->setFocus(Qt::ActiveWindowFocusReason);
}

void StepsWindow::showEvent(QShowEvent* event) {
  ShowCurrentPage();
  QWidget::showEvent(event);
}

void StepsWindow::BookChanged() {
  stale_.fill(true);
  if (!isVisible()) return;
  if (const std::optional<StepsPanel> last = book_.LastSolved()) {
    pages_->setCurrentIndex(Index(*last));
  }
  ShowCurrentPage();
}

void StepsWindow::ShowCurrentPage() {
  if (!isVisible()) return;
  const StepsPanel panel = CurrentPanel();
  emit PageShown(panel);
  if (!stale_[Index(panel)]) return;
  stale_[Index(panel)] = false;
  QTextBrowser* browser = Browser(panel);
  if (!book_.Has(panel)) {
    browser->setPlainText(FromUtf8(kNothingYet));
    browser->setAccessibleDescription(QString());
    return;
  }
  const WorkedSteps& steps = book_.Steps(panel);
  browser->setHtml(FromUtf8(steps.html));
  browser->setAccessibleDescription(Joined(steps.spoken));
}

void StepsWindow::Copy(bool latex) {
  const StepsPanel panel = CurrentPanel();
  if (!book_.Has(panel)) return;
  const WorkedSteps& steps = book_.Steps(panel);
  QApplication::clipboard()->setText(latex ? FromUtf8(steps.latex) : Joined(steps.lines));
}

}  // namespace tamrix::view
