#pragma once
// The driver: runs the steps of a script against the real main window, one at a time inside the
// program's event loop, and reports what the user would see as JSON lines on standard output.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tools/tamrix-drive/json_text.h"
#include "tools/tamrix-drive/script_input.h"

namespace tamrix::view {
class GraphWidget;
class MainWindow;
}  // namespace tamrix::view

namespace tamrix::drive {

class Watchdog;

// Writes one line of output and flushes it, so a reader sees every event as it happens.
void WriteLine(std::string_view json);

// What the step `graph` writes of the graph on the page `page` of 解题过程, built if it has not
// been: its view and its marked points.
Json GraphLine(std::string_view page, view::GraphWidget& widget);

// How the driver closes the modal windows it meets, as the step `modal` chooses.
enum class ModalAction { Ok, Return, Escape, Close };

class Driver : public QObject {
 public:
  // Attaches to the shown main window and becomes its child, so it goes with the window.
  Driver(view::MainWindow& window, ScriptInput& input, Watchdog& watchdog);
  ~Driver() override;

 protected:
  // Notices every modal window as it is shown.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What follows a step's word, as far as the step takes it.
  struct StepArguments {
    std::string name;        // a control or an action
    std::size_t length = 0;  // a number of characters
    QString text;            // the text of a JSON string literal
  };

  void Start();
  void Pump();
  // What follows a step's word: nothing, a name, a JSON string literal, a name and a literal, or a
  // name, a length and a literal.
  enum class Arguments { None, Name, Text, NameAndText, NameLengthAndText };
  struct Step {
    std::string_view word;
    Arguments arguments;
    std::string_view usage;
    void (Driver::*run)(const StepArguments&);
  };

  // Reads the line's step and its arguments, then runs it; a line that is no step reports why.
  void RunStep(const std::string& line);
  // The step of that word, or nothing.
  static const Step* FindStep(std::string_view word);
  // What `rest`, the line after the word, holds for `step`; nothing after reporting what is wrong.
  std::optional<StepArguments> ReadArguments(const Step& step,
                                             std::optional<std::string_view> rest);
  // The text of a JSON string literal; nothing after reporting that it is none.
  std::optional<QString> ReadText(std::string_view literal);

  // The steps, each given what its line holds beyond the word.
  void Type(const StepArguments& arguments);
  void Fill(const StepArguments& arguments);
  void ClickControl(const StepArguments& arguments);
  void Key(const StepArguments& arguments);
  void Get(const StepArguments& arguments);
  void Focus(const StepArguments&);
  void Printed(const StepArguments&);
  void Steps(const StepArguments& arguments);
  void Latex(const StepArguments& arguments);
  void State(const StepArguments&);
  void Modal(const StepArguments& arguments);
  void Close(const StepArguments&);
  void Screenshot(const StepArguments& arguments);
  void Graph(const StepArguments& arguments);
  // tools/tamrix-drive/equation_step.cpp: the page 输入方程.
  void Equation(const StepArguments& arguments);
  void EquationGraph();

  // The step waits for what 解题过程 builds apart (its steps, its graph, the solve of 输入方程), as
  // a user waits for them to appear: it runs again once they are done, its line held meanwhile.
  void RunAgainWhenBuilt() { runs_again_ = true; }
  // Whether 解题过程 builds or solves apart.
  bool StepsBusy() const;

  void HandleModal(const QPointer<QWidget>& modal);
  void ReportModal(QWidget& modal);
  void CloseModal(QWidget& modal);
  void GiveKeyboardBack();

  // The named control of the main window (not of a window it owns), or nothing after an error.
  QWidget* FindControl(std::string_view name);
  void Error(std::string_view text);

  QPointer<view::MainWindow> window_;
  ScriptInput& input_;
  Watchdog& watchdog_;
  ModalAction modal_action_ = ModalAction::Ok;
  std::set<QWidget*> open_modals_;  // shown, not yet handled
  // A line read while a computation runs, whose step waits for it to end; or the line of a step
  // that runs again once 解题过程 has built what it waits for.
  std::optional<ScriptInput::Line> held_line_;
  bool runs_again_ = false;
  bool started_ = false;
  bool running_ = false;  // a step is under way (perhaps waiting in a modal window's loop)
  bool finished_ = false;
};

}  // namespace tamrix::drive
