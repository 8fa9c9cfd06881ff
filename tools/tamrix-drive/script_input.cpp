#include "tools/tamrix-drive/script_input.h"

#include <iostream>
#include <utility>

namespace tamrix::drive {

ScriptInput::ScriptInput() : reader_([state = state_] { Read(state); }) {}

ScriptInput::~ScriptInput() {
  bool ended;
  {
    std::lock_guard lock(state_->mutex);
    state_->wake = nullptr;
    ended = state_->ended;
  }
  // A program that ended before its script did leaves the reader waiting for input that may never
  // come (from a terminal); the process ends without it.
  if (ended) {
    reader_.join();
  } else {
    reader_.detach();
  }
}

void ScriptInput::Read(const std::shared_ptr<State>& state) {
  std::string text;
  bool more = true;
  while (more) {
    Line line;
    more = static_cast<bool>(std::getline(std::cin, text));
    if (more) {
      if (!text.empty() && text.back() == '\r') text.pop_back();
      line.text = std::move(text);
    } else {
      line.end = true;
    }
    std::lock_guard lock(state->mutex);
    state->lines.push_back(std::move(line));
    state->ended = !more;
    if (state->wake) state->wake();
  }
}

std::optional<ScriptInput::Line> ScriptInput::Take() {
  std::lock_guard lock(state_->mutex);
  if (state_->lines.empty()) return std::nullopt;
  Line line = std::move(state_->lines.front());
  state_->lines.pop_front();
  return line;
}

void ScriptInput::SetWake(std::function<void()> wake) {
  std::lock_guard lock(state_->mutex);
  state_->wake = std::move(wake);
}

}  // namespace tamrix::drive
