// What a long coefficient costs, at several lengths: a keystroke in the field of the real window
// (the edit, the model's copy, the field's layout and paint), and the slowest press a field of that
// length can make, computed as a press is (through the model, on the calling thread). The field
// limit, kMaxCoefficientLength, is chosen from this table: at it a keystroke must stay within
// 50 ms and every press within 1 s. Last, the time a paste far beyond the limit takes to be
// refused.
//
// Usage: QT_QPA_PLATFORM=offscreen tamrix_bench_field_length [KEYSTROKES]   (default 20)

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/module1.h"
#include "app/view/chinese_desktop.h"
#include "numtext/number_text.h"
#include "solvers/press/panel_handlers.h"

namespace {

using namespace tamrix;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// "1." and `length - 2` digits drawn from a fixed seed.
std::string Digits(std::size_t length, unsigned seed) {
  std::mt19937 random(seed);
  std::string text = "1.";
  while (text.size() < length) text += static_cast<char>('0' + random() % 10);
  return text;
}

// The mean time of a keystroke at the end of a field holding `length` characters: a digit typed,
// then taken back, each painted before the next.
double KeystrokeSeconds(Program& program, std::size_t length, int keystrokes) {
  program.Form().SetText(Field::Text11, Digits(length, 1));
  auto* edit = program.Window().findChild<QLineEdit*>("Text11");
  edit->setFocus();
  edit->end(false);
  edit->repaint();
  const auto start = Clock::now();
  for (int i = 0; i < keystrokes; ++i) {
    QTest::keyClick(edit, i % 2 == 0 ? Qt::Key_9 : Qt::Key_Backspace);
    edit->repaint();
  }
  return Seconds(Clock::now() - start) / keystrokes;
}

// The time a paste of `length` characters takes to be refused, the field holding a short text.
// The message that follows it waits for the next turn of the event loop, which never comes here.
double RefusedPasteSeconds(Program& program, std::size_t length) {
  program.Form().SetText(Field::Text10, "12");
  auto* edit = program.Window().findChild<QLineEdit*>("Text10");
  edit->setFocus();
  QApplication::clipboard()->setText(QString(static_cast<qsizetype>(length), QLatin1Char('7')));
  const auto start = Clock::now();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  edit->repaint();
  return Seconds(Clock::now() - start);
}

// A press through the model.
double PressSeconds(FrmMain& form, Button button) {
  const auto start = Clock::now();
  form.Click(button);
  return Seconds(Clock::now() - start);
}

struct Press {
  const char* name;
  double seconds;
};

// The presses that cost most at a length: each panel with every coefficient that long, and the
// nearly double roots whose separation the length decides.
std::vector<Press> SlowestPresses(std::size_t length) {
  FrmMain f;  // shown to nobody, so its messages wait for no one
  ConnectPanelHandlers(f);
  std::vector<Press> presses;
  const auto both = [&](const char* name, Button solve, Button check) {
    const double s = PressSeconds(f, solve);
    const double c = PressSeconds(f, check);
    presses.push_back({name, std::max(s, c)});
  };
  f.SetText(Field::Text1, Digits(length, 2));
  f.SetText(Field::Text2, Digits(length, 3));
  both("linear", Button::Command1, Button::Command6);
  f.SetText(Field::Text4, Digits(length, 4));
  f.SetText(Field::Text5, "-" + Digits(length, 5));
  f.SetText(Field::Text6, "-" + Digits(length, 6));
  both("quadratic", Button::Command2, Button::Command7);
  // X² − 2X + c with c = 1.00…01: a complex pair of imaginary part 10^(−length/2).
  f.SetText(Field::Text4, "1");
  f.SetText(Field::Text5, "-2");
  f.SetText(Field::Text6, "1." + std::string(length - 3, '0') + "1");
  both("quadratic, nearly double", Button::Command2, Button::Command7);
  f.SetText(Field::Text10, "-" + Digits(length, 7));
  f.SetText(Field::Text11, Digits(length, 8));
  both("cubic", Button::Command3, Button::Command8);
  // X³ − 3X + 1.99…9: two real roots 10^(−length/2) apart.
  f.SetText(Field::Text10, "-3");
  f.SetText(Field::Text11, "1." + std::string(length - 2, '9'));
  both("cubic, nearly double", Button::Command3, Button::Command8);
  unsigned seed = 9;
  for (Field field :
       {Field::Text13, Field::Text14, Field::Text15, Field::Text9, Field::Text16, Field::Text17,
        Field::Text18, Field::Text25, Field::Text19, Field::Text20, Field::Text21, Field::Text26}) {
    f.SetText(field, Digits(length, seed++));
  }
  both("system of three", Button::Command4, Button::Command5);
  return presses;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  view::PrepareChineseDesktop(app);
  const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 20;
  Program program;
  program.Window().show();
  static_cast<void>(QTest::qWaitForWindowExposed(&program.Window()));
  std::printf("field limit: %d characters\n\n", kMaxCoefficientLength);
  std::printf("%10s  %12s  %12s  %s\n", "length", "keystroke/ms", "slowest/ms", "slowest press");
  for (std::size_t length : {10'000u, 30'000u, 100'000u, 200'000u, 300'000u, 1'000'000u}) {
    const double keystroke = KeystrokeSeconds(program, length, keystrokes);
    Press slowest{"", 0.0};
    for (const Press& press : SlowestPresses(length)) {
      if (press.seconds > slowest.seconds) slowest = press;
    }
    std::printf("%10zu  %12.1f  %12.1f  %s\n", length, keystroke * 1e3, slowest.seconds * 1e3,
                slowest.name);
    std::fflush(stdout);
  }
  std::printf("\na paste of 10,000,000 characters refused in %.1f ms\n",
              RefusedPasteSeconds(program, 10'000'000) * 1e3);
  return 0;
}
