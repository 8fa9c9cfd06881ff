#include "app/model/press_job.h"

#include <span>
#include <utility>

namespace tamrix {

// Writes down what the handler does to the copy.
class PressJob::Recorder : public FrmMainPresenter {
 public:
  Recorder(const FrmMain& copy, std::vector<Effect>& effects) : copy_(copy), effects_(effects) {}

  void TextChanged(Field field) override {
    effects_.push_back(WriteText{field, copy_.Text(field)});
  }
  void DescriptionChanged(Field field) override {
    if (const auto& pending = copy_.PendingDescriptionOf(field)) {
      effects_.push_back(DescribeWhenAsked{field, pending});
    } else {
      effects_.push_back(WriteDescription{field, copy_.Description(field)});
    }
  }
  void EnabledChanged(Button button) override {
    effects_.push_back(Enable{button, copy_.Enabled(button)});
  }
  void LinePrinted(std::size_t line_index) override {
    effects_.push_back(Print{copy_.PrintedLines()[line_index]});
  }
  void ShowMessage(MessageKind kind, std::string_view, std::string_view text) override {
    effects_.push_back(Message{kind, std::string(text)});
  }
  void SolveReported(const PanelControls& panel, bool written) override {
    effects_.push_back(SolveEnd{&panel, written, copy_.ShowsFastSolve(panel)});
  }

 private:
  const FrmMain& copy_;
  std::vector<Effect>& effects_;
};

PressJob::PressJob(Button button) : button_(button) {}

PressJob::~PressJob() = default;

std::unique_ptr<PressJob> PressJob::Prepare(const FrmMain& form, Button button) {
  const ClickHandler handler = form.Handler(button);
  if (!form.Loaded() || !form.Enabled(button) || handler == nullptr) return nullptr;
  std::unique_ptr<PressJob> job(new PressJob(button));
  for (int i = 1; i <= kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    job->copy_.SetText(field, form.Text(field));
    if (const auto& pending = form.PendingDescriptionOf(field)) {
      job->copy_.SetDescriptionWhenAsked(std::span(&field, 1), pending);
    } else {
      job->copy_.SetDescription(field, form.Description(field));
    }
  }
  for (int i = 1; i <= kButtonCount; ++i) {
    const auto each = static_cast<Button>(i);
    job->copy_.SetEnabled(each, form.Enabled(each));
  }
  job->copy_.TakeSolvesFrom(form);
  job->copy_.SetClickHandler(button, handler);
  job->pressed_ = StepsBook::Capture(form, button);
  return job;
}

void PressJob::Run(const CancelToken& token) {
  Recorder recorder(copy_, effects_);
  copy_.SetPresenter(&recorder);
  try {
    const CancelScope scope(token);
    copy_.Click(button_);
  } catch (const Cancelled&) {
    pressed_.reset();
    effects_.clear();
  }
  copy_.SetPresenter(nullptr);
}

void PressJob::Apply(FrmMain& form) const {
  if (pressed_) form.Steps().Record(*pressed_);
  for (const Effect& effect : effects_) {
    if (!form.Loaded()) return;
    if (const auto* write = std::get_if<WriteText>(&effect)) {
      form.SetText(write->field, write->text);
    } else if (const auto* describe = std::get_if<WriteDescription>(&effect)) {
      form.SetDescription(describe->field, describe->description);
    } else if (const auto* leave = std::get_if<DescribeWhenAsked>(&effect)) {
      form.SetDescriptionWhenAsked(std::span(&leave->field, 1), leave->pending);
    } else if (const auto* enable = std::get_if<Enable>(&effect)) {
      form.SetEnabled(enable->button, enable->enabled);
    } else if (const auto* message = std::get_if<Message>(&effect)) {
      form.ShowMessage(message->kind, message->text);
    } else if (const auto* end = std::get_if<SolveEnd>(&effect)) {
      if (end->written) {
        form.SolveWritten(*end->panel, end->by_fast_path);
      } else {
        form.SolveRefused(*end->panel);
      }
    } else {
      form.PrintLine(std::get<Print>(effect).text);
    }
  }
  if (pressed_) form.Steps().Recorded();
}

}  // namespace tamrix
