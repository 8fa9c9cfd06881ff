#include "app/model/equation_page.h"

#include <algorithm>
#include <iterator>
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

namespace {

// What parts equations in a line, full-width and ASCII.
constexpr std::string_view kSeparators[] = {kEquationSeparator, "；", ",", ";"};

// Whether the text read so far is blank or ends with a separator of equations, blanks aside.
bool SeparatedBefore(std::string_view before) {
  const std::size_t last = before.find_last_not_of(" \t\r");
  if (last == std::string_view::npos) return true;
  before = before.substr(0, last + 1);
  return std::any_of(std::begin(kSeparators), std::end(kSeparators),
                     [before](std::string_view s) { return before.ends_with(s); });
}

// Whether the text after a line break is blank or begins with a separator, blanks and line breaks
// aside.
bool SeparatedAfter(std::string_view after) {
  const std::size_t first = after.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return true;
  after = after.substr(first);
  return std::any_of(std::begin(kSeparators), std::end(kSeparators),
                     [after](std::string_view s) { return after.starts_with(s); });
}

}  // namespace

std::string EquationsOfLines(std::string_view text) {
  std::string read;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      read += text[i];
    } else if (SeparatedBefore(read) || SeparatedAfter(text.substr(i + 1))) {
      read += ' ';
    } else {
      read += kEquationSeparator;
    }
  }
  return read;
}

void EquationPage::Solve::Run(const CancelToken& token) {
  const CancelScope scope(token);
  try {
    solution_ = solver_(EquationsOfLines(text_));
    solution_->text = text_;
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
