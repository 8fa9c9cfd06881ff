#pragma once
// The worked solutions (解题过程) of the panels' last solves.
//
// A press of a panel's solve button records the texts of the panel's coefficient fields as they
// stand at the press; the steps are built from those texts only when they are asked for (by the
// 解题过程 window or the driver), never inside the press, and kept until the panel's next solve.
// Reset forgets every record. A build may run on any thread (StepsBuild): it is prepared and kept
// on the model's thread, and what it made is kept only while no record or Reset has come since.
// Whoever starts the program sets the builders (the window-free solvers write the steps); the model
// only keeps what was pressed.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/controls.h"
#include "app/model/panel_table.h"

namespace tamrix {

class FrmMain;

// The steps of one solve in their renderings, one list of lines.
struct WorkedSteps {
  // Plain text, one step a line: what 复制 copies and the driver reports.
  std::vector<std::string> lines;
  // Each line as a screen reader says it (√, ², fractions in words).
  std::vector<std::string> spoken;
  // The page as Qt rich text.
  std::string html;
  // The page for a LaTeX document (复制为 LaTeX).
  std::string latex;
};

// Builds the steps from the coefficient texts recorded at a press, in the order of the panel's
// coefficient fields.
using StepsBuilder = std::function<WorkedSteps(const std::vector<std::string>& coefficient_texts)>;

// The build of one panel's steps from what its last solve recorded, made on the model's thread
// with its own copy of the texts and the builder, run on any thread.
class StepsBuild {
 public:
  // Builds the steps, once. A builder that throws (Cancelled) leaves nothing built.
  void Run();

 private:
  friend class StepsBook;
  StepsBuild(StepsPanel panel, unsigned long record, std::vector<std::string> texts,
             StepsBuilder builder)
      : panel_(panel), record_(record), texts_(std::move(texts)), builder_(std::move(builder)) {}
  StepsPanel panel_;
  unsigned long record_;
  std::vector<std::string> texts_;
  StepsBuilder builder_;
  std::optional<WorkedSteps> steps_;
};

class StepsBook {
 public:
  void SetBuilder(StepsPanel panel, StepsBuilder builder);
  // Called after every record and after Clear, once the press has ended.
  void SetListener(std::function<void()> listener) { listener_ = std::move(listener); }

  // What a press of a solve button leaves for the steps: its panel and its coefficient texts.
  struct PressRecord {
    StepsPanel panel;
    std::vector<std::string> texts;
  };
  // The texts a press of `button` on `form` records, taken now; nothing for a button that is no
  // solve button. A press run apart from the window (app/model/press_job.h) takes them when it is
  // prepared and records them when its effects are applied.
  static std::optional<PressRecord> Capture(const FrmMain& form, Button button);
  void Record(PressRecord pressed);
  // If `button` is a solve button, records its panel's coefficient texts from `form` and returns
  // true.
  bool RecordPress(const FrmMain& form, Button button);
  // Tells the listener that a record was made.
  void Recorded() const;
  // Forgets every record.
  void Clear();

  // The panel solved last since the start or the last Reset.
  std::optional<StepsPanel> LastSolved() const { return last_; }
  bool Has(StepsPanel panel) const { return pages_[Index(panel)].texts.has_value(); }
  // The coefficient texts of the panel's last solve; nothing when it has none.
  const std::vector<std::string>* TextsOf(StepsPanel panel) const {
    const auto& texts = pages_[Index(panel)].texts;
    return texts ? &*texts : nullptr;
  }
  // The steps of the panel's last solve, built now if they have not been; empty when the panel has
  // not been solved since the start or the last Reset.
  const WorkedSteps& Steps(StepsPanel panel);
  // The same without building them: null while they are still to be built.
  const WorkedSteps* Built(StepsPanel panel) const;
  // The build of the steps of the panel's last solve; null when Built has them.
  std::shared_ptr<StepsBuild> PrepareBuild(StepsPanel panel) const;
  // Keeps what `build` made, if it ran to its end and the panel has been neither solved again nor
  // Reset since it was prepared; returns whether it did.
  bool Keep(StepsBuild& build);
  // Whether `build` is of the panel's last solve (it may still be kept).
  bool Current(const StepsBuild& build) const;

 private:
  struct Page {
    std::optional<std::vector<std::string>> texts;
    std::optional<WorkedSteps> built;
    // The number of the record, counted from the start over every panel and Reset.
    unsigned long record = 0;
  };
  std::array<StepsBuilder, kStepsPanelCount> builders_;
  std::array<Page, kStepsPanelCount> pages_;
  std::optional<StepsPanel> last_;
  unsigned long records_ = 0;
  std::function<void()> listener_;
  WorkedSteps empty_;
};

}  // namespace tamrix
