#include "app/view/steps_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <span>
#include <string>

#include "app/view/design_look.h"
#include "app/view/equation_page_view.h"
#include "app/view/math_objects.h"
#include "app/view/page_accessible.h"
#include "app/view/screen_reader.h"
#include "app/view/view_texts.h"
#include "app/view/window_placement.h"
#include "app/view/worked_builds.h"

namespace tamrix::view {
namespace {

// The window's client area in twips: with the graph under the steps, and the least it can be.
constexpr int kStackedHeight = 11430;
constexpr int kNarrowestWidth = 3600;
constexpr int kLowestHeight = 4500;

QString Joined(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined.append(FromUtf8(line));
  return joined.join(QLatin1Char('\n'));
}

// The page 输入方程 comes first, then the panels' pages in the order of the panels.
constexpr int kEquationPage = 0;
constexpr int kFirstPanelPage = 1;

QStringList LinesOf(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.append(FromUtf8(line));
  return list;
}

// The keys that turn the pages, forward and back, and that close the window.
constexpr QKeyCombination kNextPage[] = {Qt::CTRL | Qt::Key_PageDown, Qt::CTRL | Qt::Key_Tab};
constexpr QKeyCombination kPreviousPage[] = {Qt::CTRL | Qt::Key_PageUp, Qt::CTRL | Qt::Key_Backtab,
                                             Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab};
constexpr QKeyCombination kClose[] = {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W};

}  // namespace

void PrepareStepsBrowser(QTextBrowser& browser, const QString& page, const QString& spoken) {
  browser.setObjectName(QStringLiteral("steps_") + page);
  browser.setAccessibleName(spoken);
  browser.setOpenLinks(false);
  MakeReadablePage(browser);
  // Qt leaves the scroll bars unnamed.
  browser.verticalScrollBar()->setAccessibleName(FromUtf8(spoken::kVerticalScrollBar));
  browser.horizontalScrollBar()->setAccessibleName(FromUtf8(spoken::kHorizontalScrollBar));
}

StepsWindow::StepsWindow(StepsBook& book, GraphBook& graphs, EquationPage& equation, QWidget* owner)
    : QWidget(owner, Qt::Window),
      book_(book),
      builds_(new WorkedBuilds(book, graphs, this)),
      pages_(new QTabWidget(this)),
      equation_(new EquationPageView(equation, pages_)) {
  setObjectName("frmSteps");
  setWindowTitle(FromUtf8(text::kStepsTitle));
  setAccessibleName(FromUtf8(text::kStepsTitle));
  setFont(SongFont(10.5, false));
  stale_.fill(true);

  pages_->setObjectName("stepsPages");
  pages_->addTab(equation_, FromUtf8(equation_text::kPageTitle));
  connect(equation_, &EquationPageView::SolutionShown, this, &StepsWindow::EquationShown);
  for (const PanelControls& controls : kPanels) {
    const StepsPanel panel = controls.id;
    const QString name = FromUtf8(controls.page);
    const QString title = FromUtf8(controls.title);
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("stepsPage_") + name);
    auto* row = new QHBoxLayout(page);
    auto* browser = new StepsBrowser(page);
    PrepareStepsBrowser(*browser, name, FromUtf8(spoken::kStepsPagePrefix) + title);
    row->addWidget(browser, 1);
    auto* extras = new QVBoxLayout;
    row->addLayout(extras);
    browsers_[Index(panel)] = browser;
    extras_[Index(panel)] = extras;
    rows_[Index(panel)] = row;
    pages_->addTab(page, title);
  }

  // And the stack that holds the pages.
  pages_->findChild<QStackedWidget*>()->setAccessibleName(FromUtf8(spoken::kStepsPages));

  auto* copy = new QPushButton(FromUtf8(text::kCopySteps), this);
  copy->setObjectName("copySteps");
  auto* copy_latex = new QPushButton(FromUtf8(text::kCopyStepsLatex), this);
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
    if (isVisible()) FocusPage(Qt::TabFocusReason);
  });
  AddKeys();
  connect(builds_, &WorkedBuilds::StepsBuilt, this, &StepsWindow::StepsBuilt);
  // The listener is called at the end of a press; the steps wait for the next turn of the loop.
  book_.SetListener([this] { QTimer::singleShot(0, this, &StepsWindow::BookChanged); });
  resize(Pixels(9000), Pixels(6930));
}

StepsWindow::~StepsWindow() {
  book_.SetListener({});
}

std::optional<StepsPanel> StepsWindow::CurrentPanel() const {
  const int page = pages_->currentIndex();
  if (page < kFirstPanelPage) return std::nullopt;
  return kPanels[static_cast<std::size_t>(page - kFirstPanelPage)].id;
}

void StepsWindow::FocusPage(Qt::FocusReason reason) {
  if (const std::optional<StepsPanel> panel = CurrentPanel()) {
    Browser(*panel)->setFocus(reason);
  } else {
    equation_->Field()->setFocus(reason);
  }
}

void StepsWindow::Open() {
  OpenOn(book_.LastSolved());
}

void StepsWindow::OpenOn(std::optional<StepsPanel> page) {
  if (!placed_) {
    placed_ = true;
    Place(page);
  }
  if (page) pages_->setCurrentIndex(kFirstPanelPage + Index(*page));
  show();
  raise();
  activateWindow();
  ShowCurrentPage();
  FocusPage(Qt::ActiveWindowFocusReason);
}

void StepsWindow::AddKeys() {
  const auto add = [this](std::span<const QKeyCombination> keys, auto act) {
    for (const QKeyCombination key : keys) {
      connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, act);
    }
  };
  add(kNextPage, [this] { Turn(1); });
  add(kPreviousPage, [this] { Turn(-1); });
  add(kClose, &StepsWindow::CloseToOwner);
}

void StepsWindow::Turn(int pages) {
  const int count = pages_->count();
  pages_->setCurrentIndex((pages_->currentIndex() + pages + count) % count);
  // A panel's page takes the focus, and a screen reader says its name and the line at its caret,
  // the first: said once more, they would be heard twice. The page 输入方程 gives the focus to its
  // field, so its name and first line are said here.
  if (CurrentPanel()) return;
  const QString first = SpokenLines(*equation_->Browser()).value(0);
  QString said = pages_->tabText(pages_->currentIndex());
  if (!first.isEmpty()) said += FromUtf8(spoken::kPageFirstLine) + first;
  AnnounceAtFocus(said);
}

void StepsWindow::CloseToOwner() {
  close();
  QWidget& owner = *parentWidget();
  owner.activateWindow();
  if (QWidget* had = owner.focusWidget()) had->setFocus(Qt::ActiveWindowFocusReason);
}

void StepsWindow::Place(std::optional<StepsPanel> page) {
  QWidget& owner = *parentWidget();
  // The frame's margins, as the window manager draws them: this window has none before it is
  // first shown, so they are taken from the main window, framed alike.
  const QSize frame = owner.frameGeometry().size() - owner.size();
  const QSize wide = size() + frame;
  const int tall = Pixels(kStackedHeight) + frame.height();
  const QSize narrowest = QSize(Pixels(kNarrowestWidth), Pixels(kLowestHeight)) + frame;
  // The panel just solved: the rectangle of its fields on the screen.
  QRect keep = owner.frameGeometry();
  if (page) {
    QRect fields;
    const PanelControls& controls = ControlsOf(*page);
    for (const QWidget* child : owner.findChildren<QWidget*>()) {
      const std::string name = child->objectName().toStdString();
      const bool of_panel =
          std::ranges::any_of(controls.coefficients, [&](Field f) { return Name(f) == name; }) ||
          std::ranges::any_of(controls.results,
                              [&](const ResultSlot& r) { return Name(r.field) == name; });
      if (of_panel) fields |= QRect(child->mapToGlobal(QPoint(0, 0)), child->size());
    }
    if (!fields.isEmpty()) keep = fields;
  }
  const Placement placed = PlaceBeside(owner.screen()->availableGeometry(), owner.frameGeometry(),
                                       keep, wide, tall, narrowest);
  stacked_ = placed.stacked;
  LayOutRows();
  resize(placed.frame.size() - frame);
  move(placed.frame.topLeft());
}

void StepsWindow::PutExtrasUnder(std::optional<StepsPanel> page, bool under) {
  under_[page ? Index(*page) : kStepsPanelCount] = under;
  LayOutRows();
}

void StepsWindow::LayOutRows() {
  const auto direction = [this](std::size_t page) {
    return stacked_ || under_[page] ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
  };
  for (std::size_t page = 0; page < kStepsPanelCount; ++page) {
    rows_[page]->setDirection(direction(page));
  }
  equation_->Row()->setDirection(direction(kStepsPanelCount));
}

void StepsWindow::OpenOnEquation() {
  pages_->setCurrentIndex(kEquationPage);
  OpenOn(std::nullopt);
}

void StepsWindow::showEvent(QShowEvent* event) {
  ShowCurrentPage();
  QWidget::showEvent(event);
}

void StepsWindow::BookChanged() {
  builds_->DropStale();
  stale_.fill(true);
  if (!isVisible()) return;
  if (const std::optional<StepsPanel> last = book_.LastSolved()) {
    pages_->setCurrentIndex(kFirstPanelPage + Index(*last));
  }
  ShowCurrentPage();
}

void StepsWindow::ShowCurrentPage() {
  if (!isVisible()) return;
  const std::optional<StepsPanel> shown = CurrentPanel();
  if (!shown) {
    emit EquationShown();
    return;
  }
  const StepsPanel panel = *shown;
  // The page's graph and steps are built side by side, before either is waited for.
  builds_->Prepare(panel);
  emit PageShown(panel);
  if (stale_[Index(panel)]) ShowPageSteps(panel);
}

void StepsWindow::ShowPageSteps(StepsPanel panel) {
  stale_[Index(panel)] = false;
  waiting_[Index(panel)] = false;
  QTextBrowser* browser = Browser(panel);
  const WorkedSteps* steps = book_.Has(panel) ? builds_->Steps(panel) : nullptr;
  if (steps == nullptr) {
    waiting_[Index(panel)] = book_.Has(panel);
    const QString said = FromUtf8(book_.Has(panel) ? text::kStepsBuilding : text::kStepsNothingYet);
    browser->setPlainText(said);
    SetSpokenLines(*browser, {said});
    return;
  }
  ShowSteps(*browser, FromUtf8(steps->html));
  SetSpokenLines(*browser, LinesOf(steps->spoken));
}

void StepsWindow::StepsBuilt(StepsPanel panel) {
  // Any other page shows its steps when it is next shown afresh.
  if (!waiting_[Index(panel)]) return;
  if (!isVisible() || CurrentPanel() != panel) {
    stale_[Index(panel)] = true;
    return;
  }
  ShowPageSteps(panel);
  // A screen reader heard 正在生成… at the page; it hears the first step now, where the caret is.
  QTextBrowser* browser = Browser(panel);
  if (browser->hasFocus()) AnnounceAtFocus(SpokenLines(*browser).value(0));
}

std::optional<QString> StepsWindow::CopiedText(std::optional<StepsPanel> panel, bool latex) const {
  // Nothing while the page's steps are being built.
  const WorkedSteps* steps = panel ? book_.Built(*panel) : equation_->Steps();
  if (steps == nullptr || steps->lines.empty()) return std::nullopt;
  return latex ? FromUtf8(steps->latex) : Joined(steps->lines);
}

void StepsWindow::Copy(bool latex) {
  const std::optional<QString> text = CopiedText(CurrentPanel(), latex);
  if (!text) return;
  QApplication::clipboard()->setText(*text);
  AnnounceAtFocus(FromUtf8(latex ? spoken::kCopiedLatex : spoken::kCopiedSteps));
}

}  // namespace tamrix::view
