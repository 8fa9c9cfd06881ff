// A random walk through the real program: one instance of tamrix-drive, many random steps from a
// fixed seed. After every step the program must be alive, every message it showed must be one of
// its known texts with its kind, and every result field must hold a well-formed text.
//
// Usage: tamrix_random_walk DRIVER STEPS SEED

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "numtext/message.h"
#include "tests/support/random.h"
#include "tests/support/result_text.h"

namespace {

using tamrix::MessageKind;

constexpr int kReplyTimeoutMs = 30000;

std::string Quote(const std::string& text) {
  return QJsonDocument(QJsonArray{QString::fromStdString(text)})
      .toJson(QJsonDocument::Compact)
      .mid(1)
      .chopped(1)
      .toStdString();
}

class Walk {
 public:
  Walk(const QString& driver, unsigned seed) : random_(seed) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(driver, {});
    if (!process_.waitForStarted()) Fail("the driver did not start");
  }

  void Step() {
    last_step_ = RandomStep();
    Send(last_step_);
    Send("state");
    for (;;) {
      const QJsonObject reply = ReadLine();
      if (reply.contains("state")) {
        CheckState(reply["state"].toObject());
        return;
      }
      CheckEvent(reply);
    }
  }

  void Finish() {
    Send("click mnuFileExit");
    for (;;) {
      const QJsonObject reply = ReadLine();
      if (reply.contains("exit")) {
        if (reply["exit"].toInt() != 0) Fail("the program ended with a non-zero code");
        break;
      }
      CheckEvent(reply);
    }
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kReplyTimeoutMs) || process_.exitCode() != 0)
      Fail("the driver did not end cleanly");
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "random walk: %s\n  after step: %s\n", what.c_str(), last_step_.c_str());
    std::exit(1);
  }

  void Send(const std::string& line) {
    process_.write((line + "\n").c_str());
    if (!process_.waitForBytesWritten(kReplyTimeoutMs)) Fail("the driver takes no input");
  }

  QJsonObject ReadLine() {
    while (!process_.canReadLine()) {
      if (process_.state() != QProcess::Running) Fail("the program is gone");
      if (!process_.waitForReadyRead(kReplyTimeoutMs)) Fail("the program does not answer");
    }
    const QByteArray line = process_.readLine();
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject()) Fail("not a JSON object: " + line.toStdString());
    return document.object();
  }

  void CheckEvent(const QJsonObject& event) {
    if (event.contains("message")) {
      const QJsonObject box = event["message"].toObject();
      const QString kind = box["kind"].toString();
      const MessageKind kinds[] = {MessageKind::Plain, MessageKind::Warning, MessageKind::Error};
      bool known = false;
      for (MessageKind k : kinds) {
        known = known || (QString::fromUtf8(tamrix::MessageKindName(k).data()) == kind &&
                          tamrix::testing::IsKnownMessage(k, box["text"].toString().toStdString()));
      }
      if (!known) Fail("unknown message: " + QJsonDocument(box).toJson().toStdString());
      if (box["title"].toString().toStdString() != tamrix::kAppTitle) Fail("wrong message title");
    } else if (event.contains("window")) {
      if (event["window"].toString() != "frmAbout" ||
          event["title"].toString().toStdString() != tamrix::kAppTitle)
        Fail("unexpected window");
    } else if (event.contains("equation")) {
      CheckEquation(event["equation"].toObject());
    } else if (event.contains("error")) {
      Fail("the driver could not perform a step: " + event["error"].toString().toStdString());
    } else {
      Fail("unexpected line: " + QJsonDocument(event).toJson().toStdString());
    }
  }

  // An answer of the page 输入方程: a known kind, a message exactly for an error, steps otherwise,
  // and every root with its decimal.
  void CheckEquation(const QJsonObject& answer) {
    static const QStringList kKinds = {"identity",   "contradiction", "linear",
                                       "quadratic",  "cubic",         "quartic",
                                       "polynomial", "fractional",    "error"};
    const QString kind = answer["kind"].toString();
    if (!kKinds.contains(kind)) Fail("unknown kind of equation: " + kind.toStdString());
    const bool error = kind == "error";
    const bool has_steps = !answer["steps"].toArray().isEmpty();
    if (error && !answer["message"].isString()) Fail("an error without its message");
    if (error && has_steps) Fail("an error with steps");
    if (!error && !has_steps) Fail("a solution without steps");
    for (const QJsonValue root : answer["roots"].toArray()) {
      if (root.toObject()["decimal"].toString().isEmpty()) Fail("a root without its decimal");
    }
  }

  void CheckState(const QJsonObject& state) {
    const auto text = [&](const char* name) {
      return state[name].toObject()["text"].toString().toStdString();
    };
    const auto fixed = [&](const char* name, int places, bool may_be_empty = false) {
      const std::string t = text(name);
      if (t == "0" || (may_be_empty && t.empty())) return;
      if (!tamrix::testing::IsFixedText(t, places))
        Fail(std::string(name) + " shows \"" + t + "\"");
    };
    fixed("Text3", 18);
    fixed("Text12", 18);
    fixed("Text22", 12);
    fixed("Text23", 12);
    fixed("Text24", 12, true);
    for (const char* name : {"Text7", "Text8"}) {
      const std::string t = text(name);
      if (t != "0" && !tamrix::testing::IsFixedText(t, 16) &&
          !tamrix::testing::IsComplexRootText(t))
        Fail(std::string(name) + " shows \"" + t + "\"");
    }
  }

  std::string RandomStep() {
    const int kind = Pick(100);
    if (kind < 55) return "type Text" + std::to_string(1 + Pick(26)) + " " + Quote(RandomText());
    if (kind < 85) {
      static const std::array<const char*, 10> kClickable = {
          "Command1", "Command2", "Command3", "Command4",   "Command5",
          "Command6", "Command7", "Command8", "mnuFileNew", "mnuHelpAbout"};
      return std::string("click ") + kClickable[Pick(kClickable.size())];
    }
    if (kind < 90) return "equation " + Quote(RandomEquation());
    static const std::array<const char*, 4> kKeys = {"Tab", "Shift+Tab", "Ctrl+N", "Return"};
    return std::string("key ") + Quote(kKeys[Pick(kKeys.size())]);
  }

  // Numbers as students type them, and what they should not type.
  std::string RandomText() {
    static const std::array<const char*, 24> kTexts = {"",
                                                       "0",
                                                       "-0",
                                                       "1E400",
                                                       "-1E400",
                                                       "1E-400",
                                                       "1E308",
                                                       "1E200",
                                                       "1E-300",
                                                       "３Ｅ＋６",
                                                       "－２。５",
                                                       "　７",
                                                       "−4",
                                                       "&H10",
                                                       "?",
                                                       "abc",
                                                       "1.2.3",
                                                       "1,5",
                                                       "- 4",
                                                       "2E+",
                                                       "0.1",
                                                       "1E154",
                                                       "9999999999999999999",
                                                       "5E-324"};
    switch (Pick(4)) {
      case 0:
        return kTexts[Pick(kTexts.size())];
      case 1: {  // an ordinary decimal
        std::string text = Pick(2) ? "-" : "";
        text += std::to_string(Pick(1000));
        if (Pick(2)) text.append(".").append(std::to_string(Pick(1000)));
        if (Pick(4) == 0) text.append("E").append(std::to_string(static_cast<int>(Pick(41)) - 20));
        return text;
      }
      case 2: {  // garbage bytes that are still valid UTF-8 text
        static const std::array<const char*, 12> kPieces = {"1", "9", ".",  "E",  "-",  "+",
                                                            " ", "x", "０", "中", "　", "e"};
        std::string text;
        for (std::size_t i = 0, n = Pick(12); i < n; ++i) text += kPieces[Pick(kPieces.size())];
        return text;
      }
      default: {  // very long
        std::string text(1 + Pick(300), '9');
        if (Pick(2)) text.insert(Pick(text.size()), ".");
        return text;
      }
    }
  }

  // Equations as students type them, whole or broken: pieces of notation put together at random.
  std::string RandomEquation() {
    static const std::array<const char*, 16> kPieces = {
        "x", "2", "(", ")", "+", "−", "/", "=", "²", "^3", "0.5", "x − 1", " ", "３", "×", "y"};
    std::string text;
    for (std::size_t i = 0, n = 1 + Pick(10); i < n; ++i) text += kPieces[Pick(kPieces.size())];
    return text;
  }

  std::size_t Pick(std::size_t n) { return random_.Below(n); }

  QProcess process_;
  tamrix::testing::Random random_;
  std::string last_step_ = "(start)";
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s DRIVER STEPS SEED\n", argv[0]);
    return 2;
  }
  const int steps = std::atoi(argv[2]);
  Walk walk(QString::fromLocal8Bit(argv[1]),
            static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)));
  for (int i = 0; i < steps; ++i) walk.Step();
  walk.Finish();
  std::printf("random walk: %d steps, all well formed\n", steps);
  return 0;
}
