#pragma once
// The script on standard input, read line by line on a thread of its own, so that the program's
// event loop never blocks on input and a script can be fed one step at a time.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tamrix::drive {

class ScriptInput {
 public:
  ScriptInput();
  ~ScriptInput();
  ScriptInput(const ScriptInput&) = delete;
  ScriptInput& operator=(const ScriptInput&) = delete;

  struct Line {
    std::string text;  // without its line end; empty at the end of input
    bool end = false;  // the input has ended; no line follows
  };

  // The next line if one has been read, else nothing.
  std::optional<Line> Take();

  // `wake` is called (on the reading thread) whenever a line or the end of input arrives; an empty
  // function stops the calls.
  void SetWake(std::function<void()> wake);

 private:
  // Shared with the reading thread, which may outlive this object (see the destructor).
  struct State {
    std::mutex mutex;
    std::deque<Line> lines;
    std::function<void()> wake;
    bool ended = false;
  };
  static void Read(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::thread reader_;
};

}  // namespace tamrix::drive
