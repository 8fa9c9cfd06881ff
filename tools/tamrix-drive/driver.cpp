#include "tools/tamrix-drive/driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/controls.h"
#include "app/view/design_look.h"
#include "app/view/equation_page_view.h"
#include "app/view/graph_pages.h"
#include "app/view/graph_widget.h"
#include "app/view/main_window.h"
#include "app/view/message_box.h"
#include "app/view/steps_window.h"
#include "app/view/worked_builds.h"
#include "numtext/enum_names.h"
#include "tools/tamrix-drive/json_text.h"
#include "tools/tamrix-drive/script_input.h"
#include "tools/tamrix-drive/user_actions.h"
#include "tools/tamrix-drive/watchdog.h"

namespace tamrix::drive {
namespace {

using view::FromUtf8;
using view::ToUtf8;

// The longest text that `fill` makes, ten megabytes of digits.
constexpr std::size_t kMaxFillLength = 10'000'000;

// The name of `widget`, or null when no widget is given.
Json NameOrNull(const QWidget* widget) {
  return widget != nullptr ? Json(ToUtf8(widget->objectName())) : Json(nullptr);
}

// Names in reading order: runs of digits compare by their value, so Text2 comes before Text13 and
// Label2(9) before Label2(17).
bool NaturalLess(const QString& a, const QString& b) {
  qsizetype i = 0;
  qsizetype j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      const qsizetype start_i = i;
      const qsizetype start_j = j;
      while (i < a.size() && a[i].isDigit()) ++i;
      while (j < b.size() && b[j].isDigit()) ++j;
      const qulonglong number_a = a.mid(start_i, i - start_i).toULongLong();
      const qulonglong number_b = b.mid(start_j, j - start_j).toULongLong();
      if (number_a != number_b) return number_a < number_b;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  return a.size() - i < b.size() - j;
}

// The controls of `window` itself (not of the windows it owns) that carry a design name and pass
// `wanted`, in reading order. Qt's own helpers are named "qt_…".
template <typename Wanted>
std::vector<QWidget*> NamedControls(QWidget& window, Wanted wanted) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (widget->window() == &window && !name.isEmpty() && !name.startsWith("qt_") &&
        wanted(widget)) {
      controls.push_back(widget);
    }
  }
  std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
    return NaturalLess(a->objectName(), b->objectName());
  });
  return controls;
}

// Whether a step runs while the window computes: `key` and `close`, what a user does to cancel.
bool ReachesBusyWindow(std::string_view line) {
  const std::string_view word = line.substr(0, line.find(' '));
  return word == "key" || word == "close";
}

// The word that begins `rest` and what follows the blank after it; nothing unless a word and a
// blank begin it.
std::optional<std::pair<std::string_view, std::string_view>> SplitWord(
    std::optional<std::string_view> rest) {
  const std::size_t blank = rest ? rest->find(' ') : std::string_view::npos;
  if (blank == std::string_view::npos || blank == 0) return std::nullopt;
  return std::pair(rest->substr(0, blank), rest->substr(blank + 1));
}

// A number written in decimal digits and nothing else.
std::optional<std::size_t> ReadLength(std::string_view digits) {
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return length;
}

bool HoldsControlCharacter(const QString& text) {
  const QList<uint> characters = text.toUcs4();
  return std::any_of(characters.begin(), characters.end(),
                     [](uint c) { return c < 0x20 || c == 0x7F; });
}

bool IsTextBoxOrButton(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractButton*>(widget) != nullptr;
}

// The text a user reads in a text box, on a button or in a label; nothing for other widgets.
std::optional<QString> ShownText(const QWidget* widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return plain->toPlainText();
  if (auto* rich = qobject_cast<const QTextEdit*>(widget)) return rich->toPlainText();
  return std::nullopt;
}

// The kind of a message box by the icon the user sees; the program shows neither the information
// icon nor the question mark, which are named by themselves.
std::string_view KindName(QMessageBox::Icon icon) {
  if (const std::optional<MessageKind> kind = view::KindOfIcon(icon)) return MessageKindName(*kind);
  return icon == QMessageBox::Question ? "Question" : "Information";
}

std::string ModalName(const QWidget& modal) {
  if (qobject_cast<const QMessageBox*>(&modal) != nullptr) return "the message box";
  return modal.objectName().isEmpty() ? "a modal window" : ToUtf8(modal.objectName());
}

// The OK button of a message box, or the button captioned "确定" or "OK" of another window.
QAbstractButton* OkButton(QWidget& modal) {
  if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QMessageBox::AcceptRole) return button;
    }
    return nullptr;
  }
  for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
    const QString caption = button->text().remove('&');
    if (button->window() == &modal && (caption == "确定" || caption == "OK")) return button;
  }
  return nullptr;
}

constexpr EnumNames<ModalAction, 4> kModalActionNames = {{
    {ModalAction::Ok, "ok"},
    {ModalAction::Return, "return"},
    {ModalAction::Escape, "escape"},
    {ModalAction::Close, "close"},
}};

}  // namespace

void WriteLine(std::string_view json) {
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

Driver::Driver(view::MainWindow& window, ScriptInput& input, Watchdog& watchdog)
    : QObject(&window), window_(&window), input_(input), watchdog_(watchdog) {
  qApp->installEventFilter(this);
  const auto resume = [this] {
    if (window_ && !window_->Computing() && !StepsBusy() && held_line_) {
      watchdog_.Disarm();
      QMetaObject::invokeMethod(
          this, [this] { Pump(); }, Qt::QueuedConnection);
    }
  };
  connect(&window, &view::MainWindow::ComputingChanged, this, resume);
  connect(&window.Steps().Builds(), &view::WorkedBuilds::BuildingChanged, this, resume);
  connect(&window.Steps().Equation(), &view::EquationPageView::ComputingChanged, this, resume);
  input_.SetWake([this] {
    QMetaObject::invokeMethod(
        this, [this] { Pump(); }, Qt::QueuedConnection);
  });
  QMetaObject::invokeMethod(
      this, [this] { Start(); }, Qt::QueuedConnection);
}

Driver::~Driver() {
  input_.SetWake(nullptr);
}

void Driver::Start() {
  // Wait, as a user does, for the window to appear; give it the keyboard as the window manager (or
  // the user's click on it) would.
  watchdog_.Arm("waiting for the main window to appear");
  if (QTest::qWaitForWindowExposed(window_.data()) && !window_->isActiveWindow()) {
    window_->activateWindow();
    // A window that stays inactive still takes clicks and keys; only the focus reports differ.
    static_cast<void>(QTest::qWaitForWindowActive(window_.data()));
  }
  watchdog_.Disarm();
  started_ = true;
  Pump();
}

bool Driver::StepsBusy() const {
  const view::StepsWindow& steps = window_->Steps();
  return steps.Builds().Building() || steps.Equation().Computing();
}

void Driver::Pump() {
  if (!started_ || running_ || finished_ || !open_modals_.empty()) return;
  if (!window_ || !window_->isVisible()) {
    finished_ = true;
    watchdog_.Arm("waiting for the program to end after its main window closed");
    return;
  }
  while (auto line = held_line_ ? std::exchange(held_line_, std::nullopt) : input_.Take()) {
    // A press still being computed is waited for, as a user waits for its results; a key (Esc)
    // and the close box reach the window meanwhile.
    if (window_->Computing() && !ReachesBusyWindow(line->text)) {
      held_line_ = std::move(line);
      watchdog_.Arm("waiting for a computation to end before: " +
                    (held_line_->end ? std::string("the end of the script") : held_line_->text));
      return;
    }
    if (line->end) {
      finished_ = true;
      watchdog_.Arm("closing the program at the end of the script");
      CloseLikeCloseBox(*window_);
      return;
    }
    if (line->text.empty() || line->text.front() == '#') continue;
    running_ = true;
    watchdog_.Arm("running the step: " + line->text);
    GiveKeyboardBack();
    RunStep(line->text);
    watchdog_.Disarm();
    running_ = false;
    if (std::exchange(runs_again_, false)) {
      held_line_ = std::move(line);
      watchdog_.Arm("waiting for 解题过程 to build what this step reads: " + held_line_->text);
      return;
    }
    QMetaObject::invokeMethod(
        this, [this] { Pump(); }, Qt::QueuedConnection);
    return;
  }
}

const Driver::Step* Driver::FindStep(std::string_view word) {
  static constexpr Step kSteps[] = {
      {"type", Arguments::NameAndText, "type CONTROL \"TEXT\"", &Driver::Type},
      {"fill", Arguments::NameLengthAndText, "fill CONTROL LENGTH \"TEXT\"", &Driver::Fill},
      {"click", Arguments::Name, "click CONTROL", &Driver::ClickControl},
      {"key", Arguments::Text, "key \"SEQUENCE\"", &Driver::Key},
      {"get", Arguments::Name, "get CONTROL", &Driver::Get},
      {"focus", Arguments::None, "focus", &Driver::Focus},
      {"printed", Arguments::None, "printed", &Driver::Printed},
      {"steps", Arguments::Name, "steps linear|quadratic|cubic|system", &Driver::Steps},
      {"latex", Arguments::Name, "latex linear|quadratic|cubic|system|equation", &Driver::Latex},
      {"state", Arguments::None, "state", &Driver::State},
      {"modal", Arguments::Name, "modal ok|return|escape|close", &Driver::Modal},
      {"close", Arguments::None, "close", &Driver::Close},
      {"screenshot", Arguments::Text, "screenshot \"PATH\"", &Driver::Screenshot},
      {"graph", Arguments::Name, "graph linear|quadratic|cubic|system", &Driver::Graph},
      {"equation", Arguments::Text, "equation \"TEXT\"", &Driver::Equation},
  };
  const auto step = std::find_if(std::begin(kSteps), std::end(kSteps),
                                 [word](const Step& s) { return s.word == word; });
  return step != std::end(kSteps) ? step : nullptr;
}

void Driver::RunStep(const std::string& line) {
  const std::string_view text = line;
  const std::size_t blank = text.find(' ');
  const Step* step = FindStep(text.substr(0, blank));
  if (step == nullptr) {
    Error("unknown step: " + line);
    return;
  }
  const std::optional<std::string_view> rest =
      blank == std::string_view::npos ? std::nullopt : std::optional(text.substr(blank + 1));
  if (const std::optional<StepArguments> arguments = ReadArguments(*step, rest)) {
    (this->*(step->run))(*arguments);
  }
}

std::optional<Driver::StepArguments> Driver::ReadArguments(const Step& step,
                                                           std::optional<std::string_view> rest) {
  const auto usage = [&]() -> std::optional<StepArguments> {
    Error("usage: " + std::string(step.usage));
    return std::nullopt;
  };
  const auto is_name = [](std::string_view s) {
    return !s.empty() && s.find(' ') == std::string_view::npos;
  };

  StepArguments arguments;
  switch (step.arguments) {
    case Arguments::None:
      if (rest) return usage();
      break;
    case Arguments::Name:
      if (!rest || !is_name(*rest)) return usage();
      arguments.name = *rest;
      break;
    case Arguments::Text: {
      if (!rest) return usage();
      std::optional<QString> text = ReadText(*rest);
      if (!text) return std::nullopt;
      arguments.text = *text;
      break;
    }
    case Arguments::NameAndText:
    case Arguments::NameLengthAndText: {
      const auto name = SplitWord(rest);
      if (!name) return usage();
      arguments.name = name->first;
      std::string_view literal = name->second;
      if (step.arguments == Arguments::NameLengthAndText) {
        const auto length = SplitWord(literal);
        const std::optional<std::size_t> value = length ? ReadLength(length->first) : std::nullopt;
        if (!value) return usage();
        arguments.length = *value;
        literal = length->second;
      }
      std::optional<QString> text = ReadText(literal);
      if (!text) return std::nullopt;
      arguments.text = *text;
      break;
    }
  }
  return arguments;
}

std::optional<QString> Driver::ReadText(std::string_view literal) {
  const std::optional<std::string> text = ParseJsonString(literal);
  if (!text) {
    Error("not a JSON string literal: " + std::string(literal));
    return std::nullopt;
  }
  return FromUtf8(*text);
}

void Driver::Type(const StepArguments& arguments) {
  QWidget* control = FindControl(arguments.name);
  if (control == nullptr) return;
  auto* field = qobject_cast<QLineEdit*>(control);
  if (field == nullptr) {
    Error("type: " + arguments.name + " is not a text box");
    return;
  }
  if (HoldsControlCharacter(arguments.text)) {
    Error("type: the text holds a control character");
    return;
  }
  Click(*field);
  if (window_->focusWidget() != field) {
    Error("type: " + arguments.name + " did not take the focus");
    return;
  }
  QWindow& keyboard = *window_->windowHandle();
  PressKeys(keyboard, QKeySequence(QKeySequence::SelectAll));
  PressKeys(keyboard, QKeySequence(Qt::Key_Delete));
  TypeText(keyboard, arguments.text);
}

void Driver::Fill(const StepArguments& arguments) {
  QWidget* control = FindControl(arguments.name);
  if (control == nullptr) return;
  auto* box = qobject_cast<QLineEdit*>(control);
  const std::optional<Field> field = ValueIn(kFieldNames, arguments.name);
  if (box == nullptr || box->isReadOnly() || !field) {
    Error("fill: " + arguments.name + " is not a coefficient field");
    return;
  }
  if (HoldsControlCharacter(arguments.text)) {
    Error("fill: the text holds a control character");
    return;
  }
  const QList<uint> characters = arguments.text.toUcs4();
  if (characters.isEmpty()) {
    Error("fill: the text is empty");
    return;
  }
  if (arguments.length < static_cast<std::size_t>(characters.size()) ||
      arguments.length > kMaxFillLength) {
    Error("fill: LENGTH must be at least the length of TEXT, and at most " +
          std::to_string(kMaxFillLength));
    return;
  }
  // The text as the model holds what a user types: the field shows it, with nothing pressed.
  const char32_t last_character = characters.back();
  const QString last = QString::fromUcs4(&last_character, 1);
  const QString text =
      arguments.text + last.repeated(static_cast<qsizetype>(arguments.length) - characters.size());
  window_->Model().SetText(*field, ToUtf8(text));
}

void Driver::ClickControl(const StepArguments& arguments) {
  const QString name = FromUtf8(arguments.name);
  if (auto* item = window_->findChild<QAction*>(name)) {
    auto* bar = qobject_cast<QMenuBar*>(window_->menuWidget());
    const auto menus = window_->findChildren<QMenu*>();
    const auto menu = std::find_if(menus.begin(), menus.end(),
                                   [&](QMenu* m) { return m->actions().contains(item); });
    if (bar == nullptr || menu == menus.end()) {
      Error("click: no menu of the menu bar holds " + arguments.name);
      return;
    }
    if (auto why_not = ChooseMenuItem(*bar, **menu, *item)) Error("click: " + *why_not);
    return;
  }
  QWidget* control = FindControl(arguments.name);
  if (control == nullptr) return;
  if (!control->isVisible()) {
    Error("click: " + arguments.name + " is not visible");
    return;
  }
  QWidget* hit = WidgetAt(*control, control->rect().center());
  if (hit != control && !control->isAncestorOf(hit)) {
    Error("click: " + arguments.name + " is covered at its centre by " +
          ToUtf8(hit->objectName().isEmpty() ? QString(hit->metaObject()->className())
                                             : hit->objectName()));
  }
  Click(*control);
}

void Driver::Key(const StepArguments& arguments) {
  const QKeySequence keys = QKeySequence::fromString(arguments.text, QKeySequence::PortableText);
  bool known = !keys.isEmpty();
  for (int i = 0; i < keys.count(); ++i) known = known && keys[i].key() != Qt::Key_unknown;
  if (!known) {
    Error("key: not a key sequence: " + ToUtf8(arguments.text));
    return;
  }
  QWindow* target = QGuiApplication::focusWindow();
  PressKeys(target != nullptr ? *target : *window_->windowHandle(), keys);
}

void Driver::Get(const StepArguments& arguments) {
  QWidget* control = FindControl(arguments.name);
  if (control == nullptr) return;
  const auto text = qobject_cast<QLabel*>(control) != nullptr || IsTextBoxOrButton(control)
                        ? ShownText(control)
                        : std::nullopt;
  if (!text) {
    Error("get: " + arguments.name + " is not a text box, button or label");
    return;
  }
  Json line = {{"control", arguments.name},
               {"text", ToUtf8(*text)},
               {"enabled", control->isEnabled()},
               {"focus", control->hasFocus()}};
  // A result field (the read-only text boxes) also tells the panel's whole answer, its tooltip.
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit != nullptr && edit->isReadOnly()) {
    window_->ShowPendingDescriptions();
    line["tooltip"] = ToUtf8(edit->toolTip());
  }
  WriteLine(JsonLine(line));
}

void Driver::Focus(const StepArguments&) {
  WriteLine(JsonLine({{"focus", NameOrNull(QApplication::focusWidget())}}));
}

void Driver::Printed(const StepArguments&) {
  WriteLine(JsonLine({{"printed", window_->Model().PrintedLines()}}));
}

void Driver::Steps(const StepArguments& arguments) {
  const std::optional<StepsPanel> panel = PanelOfPage(arguments.name);
  if (!panel) {
    Error("usage: steps linear|quadratic|cubic|system");
    return;
  }
  const WorkedSteps* steps = window_->Steps().Builds().Steps(*panel);
  if (steps == nullptr) {
    RunAgainWhenBuilt();
    return;
  }
  WriteLine(JsonLine({{"steps", {{"panel", arguments.name}, {"lines", steps->lines}}}}));
}

void Driver::Latex(const StepArguments& arguments) {
  const std::optional<StepsPanel> panel = PanelOfPage(arguments.name);
  if (!panel && arguments.name != "equation") {
    Error("usage: latex linear|quadratic|cubic|system|equation");
    return;
  }
  // As a user waits for the page's steps to appear before copying them.
  view::StepsWindow& steps = window_->Steps();
  if (panel ? steps.Builds().Steps(*panel) == nullptr : steps.Equation().Computing()) {
    RunAgainWhenBuilt();
    return;
  }
  const std::optional<QString> text = steps.CopiedText(panel, true);
  WriteLine(JsonLine(
      {{"latex",
        {{"panel", arguments.name}, {"text", text ? Json(ToUtf8(*text)) : Json(nullptr)}}}}));
}

void Driver::State(const StepArguments&) {
  Json controls = Json::object();
  for (QWidget* control : NamedControls(*window_, IsTextBoxOrButton)) {
    controls[ToUtf8(control->objectName())] = {{"text", ToUtf8(*ShownText(control))},
                                               {"enabled", control->isEnabled()}};
  }
  WriteLine(JsonLine({{"state", controls},
                      {"printed", window_->Model().PrintedLines()},
                      {"focus", NameOrNull(QApplication::focusWidget())}}));
}

void Driver::Modal(const StepArguments& arguments) {
  if (const std::optional<ModalAction> action = ValueIn(kModalActionNames, arguments.name)) {
    modal_action_ = *action;
    return;
  }
  Error("usage: modal ok|return|escape|close");
}

void Driver::Close(const StepArguments&) {
  CloseLikeCloseBox(*window_);
}

void Driver::Screenshot(const StepArguments& arguments) {
  if (arguments.text.isEmpty()) {
    Error("usage: screenshot \"PATH\"");
    return;
  }
  // The window's own picture, with the program's other windows that are open (a menu, a modal
  // window) painted over it where they stand.
  QPixmap shot = window_->grab();
  {
    QPainter painter(&shot);
    const QPoint origin = window_->mapToGlobal(QPoint(0, 0));
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top != window_ && top->isVisible()) {
        painter.drawPixmap(top->mapToGlobal(QPoint(0, 0)) - origin, top->grab());
      }
    }
  }
  if (!shot.save(arguments.text, "PNG"))
    Error("screenshot: cannot write " + ToUtf8(arguments.text));
}

void Driver::Graph(const StepArguments& arguments) {
  if (arguments.name == "equation") {
    EquationGraph();
    return;
  }
  const std::optional<StepsPanel> panel = PanelOfPage(arguments.name);
  if (!panel) {
    Error("usage: graph linear|quadratic|cubic|system");
    return;
  }
  view::GraphWidget& graph = *view::GraphOn(window_->Steps(), *panel);
  graph.Refresh(true);
  if (graph.Building()) {
    RunAgainWhenBuilt();
    return;
  }
  WriteLine(JsonLine({{"graph", GraphLine(arguments.name, graph)}}));
}

Json GraphLine(std::string_view page, view::GraphWidget& widget) {
  widget.Refresh(true);
  const tamrix::Graph* graph = widget.Shown();
  Json line = {
      {"panel", std::string(page)}, {"x", nullptr}, {"y", nullptr}, {"points", Json::array()}};
  if (graph != nullptr && graph->Drawn()) {
    const GraphView& view = widget.View();
    line["x"] = {view.XMin(), view.XMax()};
    // A number line has no vertical extent.
    if (graph->kind == Graph::Kind::Plane) line["y"] = {view.YMin(), view.YMax()};
    for (const GraphPoint& point : graph->points) {
      line["points"].push_back(
          {{"label", point.label}, {"x", point.x_nearest}, {"y", point.y_nearest}});
    }
    Json lines = Json::array();
    for (const GraphCurve& curve : graph->curves) {
      if (!curve.label.empty()) lines.push_back(curve.label);
    }
    if (!lines.empty()) line["lines"] = lines;
  }
  return line;
}

bool Driver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow() && widget->isModal() && widget != window_ &&
        open_modals_.insert(widget).second) {
      // Handled once its own event loop runs, after it has been laid out and given the focus.
      QTimer::singleShot(0, this, [this, widget, modal = QPointer<QWidget>(widget)] {
        open_modals_.erase(widget);
        HandleModal(modal);
        QMetaObject::invokeMethod(
            this, [this] { Pump(); }, Qt::QueuedConnection);
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

void Driver::HandleModal(const QPointer<QWidget>& modal) {
  if (!modal || !modal->isVisible()) return;
  ReportModal(*modal);
  CloseModal(*modal);
  if (modal && modal->isVisible()) {
    Error(ModalName(*modal) + " stayed open after " +
          std::string(NameIn(kModalActionNames, modal_action_)));
    // Closed all the same, so that the script goes on.
    if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
}

void Driver::GiveKeyboardBack() {
  // A window manager activates the owner again once a modal window has closed; without one (the
  // offscreen platform, a bare X server) no window would be active and the main window's focus
  // would be out of reach of the user's keys.
  QWindow* main = window_->windowHandle();
  if (QGuiApplication::focusWindow() != main && QApplication::activeModalWidget() == nullptr &&
      QApplication::activePopupWidget() == nullptr) {
    window_->activateWindow();
    static_cast<void>(
        QTest::qWaitFor([main] { return QGuiApplication::focusWindow() == main; }, 1000));
  }
}

void Driver::ReportModal(QWidget& modal) {
  if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
    WriteLine(JsonLine({{"message",
                         {{"kind", KindName(box->icon())},
                          {"title", ToUtf8(box->windowTitle())},
                          {"text", ToUtf8(box->text())}}}}));
    return;
  }
  Json controls = Json::object();
  for (QWidget* control :
       NamedControls(modal, [](QWidget* w) { return ShownText(w).has_value(); })) {
    controls[ToUtf8(control->objectName())] = ToUtf8(*ShownText(control));
  }
  WriteLine(JsonLine({{"window", ToUtf8(modal.objectName())},
                      {"title", ToUtf8(modal.windowTitle())},
                      {"focus", NameOrNull(modal.focusWidget())},
                      {"controls", controls}}));
}

void Driver::CloseModal(QWidget& modal) {
  switch (modal_action_) {
    case ModalAction::Ok:
      if (QAbstractButton* ok = OkButton(modal)) {
        Click(*ok);
      } else {
        Error(ModalName(modal) + " has no OK button");
      }
      break;
    case ModalAction::Return:
      PressKeys(*modal.windowHandle(), QKeySequence(Qt::Key_Return));
      break;
    case ModalAction::Escape:
      PressKeys(*modal.windowHandle(), QKeySequence(Qt::Key_Escape));
      break;
    case ModalAction::Close:
      CloseLikeCloseBox(modal);
      break;
  }
}

QWidget* Driver::FindControl(std::string_view name) {
  for (QWidget* widget : window_->findChildren<QWidget*>(FromUtf8(name))) {
    if (widget->window() == window_) return widget;
  }
  Error("unknown control: " + std::string(name));
  return nullptr;
}

void Driver::Error(std::string_view text) {
  WriteLine(JsonLine({{"error", std::string(text)}}));
}

}  // namespace tamrix::drive
