#include "app/view/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

#include "app/model/panel_table.h"
#include "app/model/press_job.h"
#include "app/view/about_window.h"
#include "app/view/client_area.h"
#include "app/view/coefficient_input.h"
#include "app/view/description_maker.h"
#include "app/view/design_label.h"
#include "app/view/design_look.h"
#include "app/view/design_table.h"
#include "app/view/field_menus.h"
#include "app/view/focus_frame.h"
#include "app/view/graph_pages.h"
#include "app/view/message_box.h"
#include "app/view/press_runner.h"
#include "app/view/return_presses_button.h"
#include "app/view/shortcut_guard.h"
#include "app/view/status_bar.h"
#include "app/view/steps_window.h"
#include "app/view/view_texts.h"
#include "app/view/window_rules.h"
#include "app/view/wrapped_caption_button.h"

// Resources of a static library must be registered by hand, from the global namespace.
static void InitViewResources() {
  Q_INIT_RESOURCE(view);
}

namespace tamrix::view {
namespace {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/tamrix16.xpm"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/icons/tamrix32.xpm"), QSize(32, 32));
  return icon;
}

}  // namespace

MainWindow::MainWindow(FrmMain& model)
    : model_(model),
      client_(new ClientArea(model_, this)),
      steps_(new StepsWindow(model_.Steps(), model_.Graphs(), model_.Equation(), this)),
      status_bar_(new StatusBar(this)),
      runner_(new PressRunner(
          model_, [this](const PressJob& job) { Apply(job); }, this)),
      description_maker_(new DescriptionMaker(
          [this](const PendingDescription& made) { DescriptionMade(made); }, this)),
      cancel_(new QShortcut(QKeySequence(Qt::Key_Escape), this)) {
  InitViewResources();
  InstallAccessibleInterfaces();
  model_.SetPresenter(this);
  AddGraphs(*steps_, model_);
  setObjectName("frmMain");
  setWindowTitle(FromUtf8(text::kMainWindowTitle));
  setWindowIcon(ProgramIcon());
  // A resizable frame with minimize and close but no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  KeepFromMaximizing(*this);
  // The window's own font: the default for Chinese text, 宋体 9, which the check buttons, the
  // exponents and printed lines use.
  setFont(SongFont(9, false));

  setCentralWidget(client_);
  setStatusBar(status_bar_);
  cancel_->setEnabled(false);
  connect(cancel_, &QShortcut::activated, runner_, &PressRunner::CancelAll);
  connect(runner_, &PressRunner::ComputingChanged, this, &MainWindow::ShowComputing);
  connect(runner_, &PressRunner::ComputingChanged, this, &MainWindow::ComputingChanged);
  BuildMenus();
  CreateControls();
  StackControls();
  ChainTabOrder();
  ApplySystemColours();
  NameWindowParts(*this);

  resize(Pixels(kClientWidth), menuBar()->sizeHint().height() + Pixels(kClientHeight));
  // Smaller, the window would cut the panels off; larger, it moves nothing but the status bar.
  setMinimumSize(size());
  new FocusFrames(this);
  fields_[Index(Field::Text1)]->setFocus();
}

MainWindow::~MainWindow() {
  model_.SetPresenter(nullptr);
  // The computations and the fields go while the window they call back is whole.
  runner_->CancelAll();
  description_maker_->CancelAll();
  delete client_;
}

void MainWindow::BuildMenus() {
  struct Item {
    MenuItem item;
    QString caption;
    QKeyCombination shortcut;
  };
  const auto add = [this](QMenu* menu, const Item& entry) {
    QAction* action = menu->addAction(entry.caption);
    action->setObjectName(FromUtf8(Name(entry.item)));
    action->setShortcut(entry.shortcut);
    connect(action, &QAction::triggered, this, [this, item = entry.item] {
      model_.Click(item);
      if (item == MenuItem::mnuFileNew) AnnounceAtFocus(FromUtf8(spoken::kReset));
    });
    menu_actions_.append(action);
  };

  QMenu* file = menuBar()->addMenu(FromUtf8(text::kMenuControl));
  file->setObjectName("mnuFile");
  add(file, {MenuItem::mnuFileNew, FromUtf8(text::kMenuReset), Qt::CTRL | Qt::Key_N});
  file->addSeparator()->setObjectName("mnuFileBar0");
  add(file, {MenuItem::mnuFileExit, FromUtf8(text::kMenuExit), Qt::CTRL | Qt::Key_X});

  QMenu* view = menuBar()->addMenu(FromUtf8(text::kMenuView));
  view->setObjectName("mnuView");
  QAction* steps = view->addAction(FromUtf8(text::kMenuSteps));
  steps->setObjectName("mnuViewSteps");
  steps->setShortcut(Qt::CTRL | Qt::Key_S);
  connect(steps, &QAction::triggered, steps_, &StepsWindow::Open);
  menu_actions_.append(steps);
  QAction* equation = view->addAction(FromUtf8(equation_text::kMenuItem));
  equation->setObjectName("mnuViewEquation");
  equation->setShortcut(Qt::CTRL | Qt::Key_E);
  connect(equation, &QAction::triggered, steps_, &StepsWindow::OpenOnEquation);
  menu_actions_.append(equation);

  QMenu* help = menuBar()->addMenu(FromUtf8(text::kMenuHelp));
  help->setObjectName("mnuHelp");
  add(help, {MenuItem::mnuHelpAbout, FromUtf8(text::kMenuHelpContents), Qt::CTRL | Qt::Key_H});
}

void MainWindow::CreateControls() {
  auto* guard = new ShortcutGuard(menu_actions_, this);
  auto* return_presses = new ReturnPressesButton(this);
  auto* field_menus = new FieldMenus(this);
  for (const ControlDesign& design : kControls) {
    QWidget* widget = nullptr;
    switch (design.kind) {
      case ControlKind::CoefficientField:
      case ControlKind::ResultField:
        widget = CreateField(design, *guard);
        widget->installEventFilter(field_menus);
        break;
      case ControlKind::Button:
        widget = CreateButton(design, *return_presses);
        break;
      case ControlKind::Label:
        widget = CreateLabel(design);
        break;
    }
    widget->setObjectName(FromUtf8(design.name));
    widget->setAccessibleName(FromUtf8(design.accessible_name));
    widget->setGeometry(Pixels(design.x), Pixels(design.y), Pixels(design.width),
                        Pixels(design.height));
    if (design.font.points != kWindowFont.points) {
      widget->setFont(SongFont(design.font.points, design.font.bold));
    }
  }
}

QLineEdit* MainWindow::CreateField(const ControlDesign& design, QObject& shortcut_guard) {
  const Field field = ValueIn(kFieldNames, design.name).value();
  auto* edit = new QLineEdit(FromUtf8(model_.Text(field)), client_);
  edit->setCursorPosition(0);
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  edit->setReadOnly(design.kind == ControlKind::ResultField);
  if (design.kind == ControlKind::CoefficientField) {
    GuardCoefficientField(
        *edit, [this] { return showing_model_text_; }, [this] { RefuseTooLong(); });
  }
  if (design.kind == ControlKind::ResultField) {
    AddCopyExactItem(edit, field);
    edit->installEventFilter(this);
  }
  edit->installEventFilter(&shortcut_guard);
  if (const PanelControls* panel = PanelReading(field)) {
    // Return in a coefficient field presses its panel's solve button.
    connect(edit, &QLineEdit::returnPressed, this,
            [this, solve = panel->solve] { buttons_[Index(solve)]->click(); });
  }
  connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
    if (!showing_model_text_) model_.SetText(field, ToUtf8(text));
  });
  fields_[Index(field)] = edit;
  return edit;
}

QPushButton* MainWindow::CreateButton(const ControlDesign& design, QObject& return_presses) {
  const Button button = ValueIn(kButtonNames, design.name).value();
  const QString caption = FromUtf8(design.text);
  // The caption of Command2 breaks into two lines, one beside each of its result fields.
  QPushButton* push = caption.contains(QLatin1Char(' '))
                          ? new WrappedCaptionButton(
                                caption, Pixels(Control("Text8").y - Control("Text7").y), client_)
                          : new QPushButton(caption, client_);
  push->setEnabled(model_.Enabled(button));
  push->installEventFilter(&return_presses);
  connect(push, &QPushButton::clicked, this, [this, button] { Press(button); });
  buttons_[Index(button)] = push;
  return push;
}

QLabel* MainWindow::CreateLabel(const ControlDesign& design) {
  return new DesignLabel(FromUtf8(design.text), client_);
}

void MainWindow::StackControls() {
  // Labels are drawn on the window's own surface, so every text box and button stands above them;
  // the exponents stand over the right half of their "X", above the other labels.
  QWidget* lowest_control = nullptr;
  for (const ControlDesign& design : kControls) {
    if (design.kind == ControlKind::Label) continue;
    QWidget* control = client_->findChild<QWidget*>(FromUtf8(design.name));
    control->raise();
    if (lowest_control == nullptr) lowest_control = control;
  }
  for (const auto& [exponent, base] :
       {std::pair{"Label4(0)", "Label2(1)"}, std::pair{"Label4(1)", "Label2(5)"}}) {
    auto* label = client_->findChild<DesignLabel*>(exponent);
    label->stackUnder(lowest_control);
    label->KeepClearOf(client_->findChild<QLabel*>(base));
  }
}

void MainWindow::ChainTabOrder() {
  for (std::size_t i = 1; i < kTabOrder.size(); ++i) {
    setTabOrder(client_->findChild<QWidget*>(FromUtf8(kTabOrder[i - 1])),
                client_->findChild<QWidget*>(FromUtf8(kTabOrder[i])));
  }
}

void MainWindow::AddCopyExactItem(QLineEdit* edit, Field field) {
  // The field's own menu, with two more items below the usual ones: the whole answer, one line a
  // root, as the tooltip shows it; and the window of the worked steps.
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, edit, [this, edit, field](QPoint at) {
    ShowPendingDescriptions();
    QMenu* menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* copy = menu->addAction(FromUtf8(text::kCopyExact));
    copy->setObjectName("copyExact");
    const QString description = FromUtf8(model_.Description(field));
    copy->setEnabled(!description.isEmpty());
    connect(copy, &QAction::triggered, edit,
            [description] { QApplication::clipboard()->setText(description); });
    QAction* steps = menu->addAction(FromUtf8(text::kShowSteps));
    steps->setObjectName("showSteps");
    // On the page of the field's own panel.
    connect(steps, &QAction::triggered, steps_,
            [this, field] { steps_->OpenOn(PanelShowing(field)->id); });
    menu->popup(edit->mapToGlobal(at));
  });
}

void MainWindow::ApplySystemColours() {
  // A field's text and background are a fixed pair or a system pair (TextColourOn); the labels
  // stand on the client area's design surface.
  const QPalette& system = palette();
  for (const ControlDesign& design : kControls) {
    if (design.fore_colour == kDefaultColour && design.back_colour == kDefaultColour) continue;
    auto* widget = client_->findChild<QWidget*>(FromUtf8(design.name));
    QPalette colours;
    if (design.kind == ControlKind::Label) {
      colours.setColor(QPalette::WindowText, ColourOf(design.fore_colour, system));
    } else {
      const QColor back = ColourOf(design.back_colour, system);
      const QColor text = TextColourOn(design.back_colour, design.fore_colour, system);
      // A stale result is greyed, still readable.
      const auto field = ValueIn(kFieldNames, design.name);
      const bool stale = design.kind == ControlKind::ResultField && model_.Stale(*field);
      colours.setColor(QPalette::Base, back);
      colours.setColor(QPalette::Text, stale ? Greyed(text, back) : text);
    }
    widget->setPalette(colours);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  // Centred when first shown: by then the platform knows the frame that the window will get.
  if (!shown_) {
    shown_ = true;
    CentreOnScreen();
  }
  QMainWindow::showEvent(event);
}

void MainWindow::CentreOnScreen() {
  QRect frame = frameGeometry();
  frame.moveCenter(screen()->availableGeometry().center());
  move(frame.topLeft());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box unloads the window as Exit does, and asks nothing.
  const QScopedValueRollback closing(closing_, true);
  runner_->CancelAll();
  description_maker_->CancelAll();
  model_.Unload();
  event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  // The result fields' background is a system colour and follows the user's colour scheme.
  if (event->type() == QEvent::PaletteChange) ApplySystemColours();
  QMainWindow::changeEvent(event);
}

void MainWindow::Press(Button button) {
  runner_->Press(button);
}

void MainWindow::Apply(const PressJob& job) {
  const Button button = job.button();
  if (!IsSolveButton(button)) {
    job.Apply(model_);
    return;
  }
  spoken_results_.SolveStarting(button, messages_shown_);
  job.Apply(model_);
  spoken_results_.SolveEnded(messages_shown_);
}

bool MainWindow::Computing() const {
  return runner_->Computing();
}

void MainWindow::ShowComputing() {
  const bool computing = runner_->Computing();
  if (computing && focus_before_computing_ == nullptr) focus_before_computing_ = focusWidget();
  for (int i = 1; i <= kButtonCount; ++i) {
    const auto button = static_cast<Button>(i);
    buttons_[Index(button)]->setEnabled(model_.Enabled(button) && !runner_->Computing(button));
  }
  for (QAction* action : std::as_const(menu_actions_)) action->setEnabled(!computing);
  status_bar_->ShowComputing(computing);
  cancel_->setEnabled(computing);
  if (computing) {
    if (QApplication::overrideCursor() == nullptr) {
      QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    return;
  }
  if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (focus_before_computing_ != nullptr && focus_before_computing_->isEnabled()) {
    focus_before_computing_->setFocus(Qt::OtherFocusReason);
  }
  focus_before_computing_ = nullptr;
}

void MainWindow::TextChanged(Field field) {
  spoken_results_.FieldChanged(field);
  QLineEdit* edit = fields_[Index(field)];
  const QString text = FromUtf8(model_.Text(field));
  // What the user typed comes back here unchanged and is left alone, cursor and all.
  if (edit->text() == text) return;
  const QScopedValueRollback showing(showing_model_text_, true);
  edit->setText(text);
  edit->setCursorPosition(0);
}

void MainWindow::DescriptionChanged(Field field) {
  // An answer that no field waits for any more (after a Reset or another solve) is given up.
  description_maker_->KeepOnly(
      [this](const PendingDescription& pending) { return Wanted(pending); });
  if (!model_.DescriptionPending(field)) {
    ShowDescription(field);
    return;
  }
  if (descriptions_posted_) return;
  descriptions_posted_ = true;
  QTimer::singleShot(0, this, &MainWindow::MakePendingDescriptions);
}

void MainWindow::MakePendingDescriptions() {
  descriptions_posted_ = false;
  for (Field field : kResultFields) {
    const std::shared_ptr<PendingDescription>& pending = model_.PendingDescriptionOf(field);
    if (pending == nullptr) continue;
    if (pending->Made()) {
      ShowDescription(field);
    } else {
      description_maker_->Make(pending);
    }
  }
}

void MainWindow::DescriptionMade(const PendingDescription& made) {
  for (Field field : kResultFields) {
    if (model_.PendingDescriptionOf(field).get() == &made) ShowDescription(field);
  }
}

bool MainWindow::Wanted(const PendingDescription& pending) const {
  return std::ranges::any_of(kResultFields, [this, &pending](Field field) {
    return model_.PendingDescriptionOf(field).get() == &pending;
  });
}

void MainWindow::ShowPendingDescriptions() {
  for (Field field : kResultFields) {
    if (model_.DescriptionPending(field)) ShowDescription(field);
  }
}

void MainWindow::ShowDescription(Field field) {
  QLineEdit* edit = fields_[Index(field)];
  const QString description = FromUtf8(model_.Description(field));
  const QString shown =
      model_.Stale(field) ? FromUtf8(spoken::kStaleResult) + description : description;
  edit->setToolTip(shown);
  edit->setAccessibleDescription(shown);
}

void MainWindow::StaleChanged(Field field) {
  DescriptionChanged(field);
  ApplySystemColours();
  spoken_results_.StaleChanged(field);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip || event->type() == QEvent::FocusIn) {
    ShowPendingDescriptions();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::EnabledChanged(Button button) {
  QPushButton* push = buttons_[Index(button)];
  const bool enabled = model_.Enabled(button);
  // A button that disables itself would hand the focus on to the next panel; it stays in its own.
  if (!enabled && focusWidget() == push) {
    buttons_[Index(SolveButtonOf(button))]->setFocus(Qt::OtherFocusReason);
  }
  push->setEnabled(enabled && !runner_->Computing(button));
}

void MainWindow::LinePrinted(std::size_t) {
  client_->update();
}

void MainWindow::ShowMessage(MessageKind kind, std::string_view title, std::string_view text) {
  ++messages_shown_;
  ShowMessageBox(this, kind, title, text);
  ReturnFromModal();
}

void MainWindow::RefuseTooLong() {
  // Told once the field has undone the edit, and once for a burst of refusals.
  if (refusal_pending_) return;
  refusal_pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ShowMessage(MessageKind::Warning, kAppTitle, msg::kCoefficientTooLong);
        refusal_pending_ = false;
      },
      Qt::QueuedConnection);
}

void MainWindow::ShowAbout() {
  ShowAboutWindow(this);
  ReturnFromModal();
}

void MainWindow::ReturnFromModal() {
  // Not every platform gives the activation back to the owner of a modal window that has closed;
  // the user then finds the main window as it was, with the focus where it was.
  if (isVisible()) activateWindow();
}

void MainWindow::Unload() {
  if (!closing_) close();
}

}  // namespace tamrix::view
