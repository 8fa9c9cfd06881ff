#include "app/model/worked_steps.h"

#include <utility>

#include "app/model/frm_main.h"

namespace tamrix {

void StepsBook::SetBuilder(StepsPanel panel, StepsBuilder builder) {
  builders_[Index(panel)] = std::move(builder);
  // What a build under way makes with the builder replaced is not kept.
  pages_[Index(panel)].built.reset();
  pages_[Index(panel)].record = ++records_;
}

std::optional<StepsBook::PressRecord> StepsBook::Capture(const FrmMain& form, Button button) {
  for (const PanelControls& controls : kPanels) {
    if (controls.solve != button) continue;
    std::vector<std::string> texts;
    texts.reserve(controls.coefficients.size());
    for (Field field : controls.coefficients) texts.push_back(form.Text(field));
    return PressRecord{controls.id, std::move(texts)};
  }
  return std::nullopt;
}

void StepsBuild::Run() {
  if (!steps_) steps_ = builder_(texts_);
}

void StepsBook::Record(PressRecord pressed) {
  pages_[Index(pressed.panel)] = {std::move(pressed.texts), std::nullopt, ++records_};
  last_ = pressed.panel;
}

bool StepsBook::RecordPress(const FrmMain& form, Button button) {
  std::optional<PressRecord> pressed = Capture(form, button);
  if (!pressed) return false;
  Record(std::move(*pressed));
  return true;
}

void StepsBook::Recorded() const {
  if (listener_) listener_();
}

void StepsBook::Clear() {
  pages_ = {};
  ++records_;
  last_.reset();
  if (listener_) listener_();
}

const WorkedSteps& StepsBook::Steps(StepsPanel panel) {
  if (const WorkedSteps* built = Built(panel)) return *built;
  const std::shared_ptr<StepsBuild> build = PrepareBuild(panel);
  build->Run();
  Keep(*build);
  return *Built(panel);
}

const WorkedSteps* StepsBook::Built(StepsPanel panel) const {
  const Page& page = pages_[Index(panel)];
  if (!page.texts || !builders_[Index(panel)]) return &empty_;
  return page.built ? &*page.built : nullptr;
}

std::shared_ptr<StepsBuild> StepsBook::PrepareBuild(StepsPanel panel) const {
  if (Built(panel) != nullptr) return nullptr;
  const Page& page = pages_[Index(panel)];
  return std::shared_ptr<StepsBuild>(
      new StepsBuild(panel, page.record, *page.texts, builders_[Index(panel)]));
}

bool StepsBook::Current(const StepsBuild& build) const {
  const Page& page = pages_[Index(build.panel_)];
  return page.texts && page.record == build.record_;
}

bool StepsBook::Keep(StepsBuild& build) {
  if (!build.steps_ || !Current(build)) return false;
  Page& page = pages_[Index(build.panel_)];
  if (!page.built) page.built = std::move(*build.steps_);
  return true;
}

}  // namespace tamrix
