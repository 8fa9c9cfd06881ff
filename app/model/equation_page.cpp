#include "app/model/equation_page.h"

#include <utility>

namespace tamrix {

void EquationHistory::Add(std::string text) {
  if (entries_.empty() || entries_.back() != text) entries_.push_back(std::move(text));
  shown_ = entries_.size();
  typed_.clear();
}

std::optional<std::string> EquationHistory::Older(std::string_view typed) {
  if (shown_ == 0) return std::nullopt;
  if (shown_ == entries_.size()) typed_ = typed;
  return entries_[--shown_];
}

std::optional<std::string> EquationHistory::Newer() {
  if (shown_ == entries_.size()) return std::nullopt;
  ++shown_;
  return shown_ == entries_.size() ? typed_ : entries_[shown_];
}

void EquationPage::Solve::Run(const CancelToken& token) {
  const CancelScope scope(token);
  try {
    solution_ = solver_(text_);
  } catch (const Cancelled&) {
    cancelled_ = true;
  }
  if (token.Cancelled()) {
    cancelled_ = true;
    solution_.reset();
  }
}

std::shared_ptr<EquationPage::Solve> EquationPage::Prepare(std::string text) {
  if (!solver_) return nullptr;
  history_.Add(text);
  solving_ = text;
  return std::shared_ptr<Solve>(new Solve(solver_, std::move(text), ++prepared_));
}

bool EquationPage::Show(const Solve& solve) {
  if (solve.number_ != prepared_ || !solve.solution_) return false;
  last_ = *solve.solution_;
  solving_.reset();
  shown_ = solve.number_;
  return true;
}

GraphBook::Shown EquationPage::ShownGraph() const {
  if (!last_ || (!last_->graph.Drawn() && last_->graph.note.empty())) return {};
  return {&last_->graph, shown_};
}

}  // namespace tamrix
