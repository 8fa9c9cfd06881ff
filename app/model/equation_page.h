#pragma once
// The page 输入方程 of the window 解题过程 as a model: an equation typed as the student writes it,
// solved from the text into the textbook's steps and the graph of y = left − right.
//
// The page keeps the text last solved and its solution (the kind of equation, the roots, the
// steps, the graph, a refusal's or an error's message and where the text cannot be read), and the
// history of the equations solved since the program started, which the page's field recalls as a
// shell recalls its commands. Whoever starts the program sets the solver (the window-free solvers
// read and solve the text); the model only keeps what was solved. A solve may take long: it is
// prepared on the window's thread, run wherever the view likes, and shown on the window's thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/graph.h"
#include "app/model/worked_steps.h"
#include "threads/interruption.h"

namespace tamrix {

// One root of a typed equation, as the page and the driver give it.
struct EquationRoot {
  std::string label;                 // "x1", "x2" …, or "x" for a single root
  std::optional<std::string> exact;  // its exact form, where it has a short one
  std::string decimal;               // to 15 significant digits
};

// One value of a system's solution: the unknown as typed, the value's exact form where it has a
// short one, and its decimal to 15 significant digits.
struct EquationValue {
  std::string unknown;
  std::optional<std::string> exact;
  std::string decimal;
};

// An interval of an inequality's 解集; a bound left out is −∞ or +∞. A bound is written in its
// exact form, or as its decimal to 15 significant digits where it has no short one.
struct EquationInterval {
  std::optional<std::string> from;
  bool from_closed = false;
  std::optional<std::string> to;
  bool to_closed = false;
};

// The characters of the typed text that cannot be read, counted in code points from 0.
struct EquationFault {
  std::size_t position = 0;
  std::size_t length = 1;
};

// A typed equation solved, or refused.
struct EquationSolution {
  std::string text;  // as typed
  // identity, contradiction, linear, quadratic, cubic, quartic, polynomial, fractional; system,
  // system-quadratic; inequality, inequality-system; error
  std::string kind;
  std::vector<EquationRoot> roots;
  // A system's solutions, each its values in the order of the conclusion.
  std::vector<std::vector<EquationValue>> solutions;
  // An inequality's 解集, intervals from left to right; none where no number solves it.
  std::vector<EquationInterval> intervals;
  WorkedSteps steps;
  Graph graph;  // no curve where there is nothing to draw (an error)
  // A refusal or an error, in the words the page and a screen reader show; nothing when solved.
  std::optional<std::string> message;
  std::optional<EquationFault> fault;
};

using EquationSolver = std::function<EquationSolution(std::string_view text)>;

// The equations solved since the start, oldest first, recalled one at a time: Older (↑) goes back
// from the text being typed, Newer (↓) forward again, and past the newest entry gives back the text
// that was being typed when the recall began. A solve adds its text (not twice in a row) and
// starts the recall afresh.
class EquationHistory {
 public:
  void Add(std::string text);
  // The entry before the one shown, or nothing at the oldest; `typed` is the field's text, kept
  // when the recall starts from it.
  std::optional<std::string> Older(std::string_view typed);
  // The entry after the one shown, or the text kept when the recall began; nothing when no entry
  // is shown.
  std::optional<std::string> Newer();
  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  std::size_t shown_ = 0;  // entries_.size() while the field shows what is being typed
  std::string typed_;
};

class EquationPage {
 public:
  void SetSolver(EquationSolver solver) { solver_ = std::move(solver); }

  // The solve of one text, made on the window's thread, run on any, shown on the window's thread.
  class Solve {
   public:
    const std::string& Text() const { return text_; }
    // Solves the text, once. A cancelled run leaves no solution.
    void Run(const CancelToken& token);
    bool WasCancelled() const { return cancelled_; }

   private:
    friend class EquationPage;
    Solve(EquationSolver solver, std::string text, unsigned long number)
        : solver_(std::move(solver)), text_(std::move(text)), number_(number) {}
    EquationSolver solver_;
    std::string text_;
    unsigned long number_;
    std::optional<EquationSolution> solution_;
    bool cancelled_ = false;
  };
  // A solve of `text`, which goes into the history; it supersedes every solve prepared before it,
  // whose solution is never shown. Nothing without a solver.
  std::shared_ptr<Solve> Prepare(std::string text);
  // Shows the solution of `solve` if it ran to its end and no later solve has been prepared;
  // returns whether it did.
  bool Show(const Solve& solve);
  // The text of the solve prepared last while it has not been shown; nothing otherwise.
  const std::optional<std::string>& Solving() const { return solving_; }

  // The solution shown: of the text last solved; nothing before the first.
  const EquationSolution* Last() const { return last_ ? &*last_ : nullptr; }
  // Its graph, with the number of its solve (a new number is a new graph to show in its default
  // view); no graph before the first solve or where the solution has neither a plot nor a note.
  GraphBook::Shown ShownGraph() const;

  EquationHistory& History() { return history_; }
  const EquationHistory& History() const { return history_; }

 private:
  EquationSolver solver_;
  EquationHistory history_;
  std::optional<std::string> solving_;
  std::optional<EquationSolution> last_;
  unsigned long prepared_ = 0;
  unsigned long shown_ = 0;
};

}  // namespace tamrix
