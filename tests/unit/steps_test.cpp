// The worked steps of every panel: whole pages of worked examples written out, every chain of
// numbers "A = B = …" in the steps of random problems read back and found equal, the conclusion
// equal to the panel's answer, and the steps recorded at a press and forgotten by Reset.

#include "worked/steps/steps.h"

#include <acb.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/model/menu_commands.h"
#include "app/model/press_job.h"
#include "recording_presenter.h"
#include "solvers/press/panel_handlers.h"
#include "tests/support/random.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"

namespace tamrix::testing {
namespace {

struct StepsCase {
  const char* name;
  StepsPanel panel;
  std::vector<std::string> texts;
  std::vector<std::string> lines;
};

void PrintTo(const StepsCase& c, std::ostream* os) {
  *os << c.name;
}

// The panel's own builder, from its definition.
WorkedSteps Build(StepsPanel panel, const std::vector<std::string>& texts) {
  return kPanelSpecs[static_cast<std::size_t>(Index(panel))].steps(texts);
}

class WorkedExamples : public ::testing::TestWithParam<StepsCase> {};

TEST_P(WorkedExamples, ShowTheWholeSolution) {
  const StepsCase& c = GetParam();
  EXPECT_EQ(Build(c.panel, c.texts).lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, WorkedExamples,
    ::testing::ValuesIn(std::vector<StepsCase>{
        {"linear_whole",
         StepsPanel::Linear,
         {"2", "-4"},
         {
             "2X − 4 = 0",
             "解：移项，得 2X = 4",
             "系数化为1，得 X = 4/2 = 2",
             "∴ X = 2",
             "验算：把 X = 2 代入原方程，",
             "左边 = 2×2 − 4 = 4 − 4 = 0 = 右边",
         }},
        {"linear_fraction",
         StepsPanel::Linear,
         {"3", "-2"},
         {
             "3X − 2 = 0",
             "解：移项，得 3X = 2",
             "系数化为1，得 X = 2/3",
             "∴ X = 2/3",
             "验算：把 X = 2/3 代入原方程，",
             "左边 = 3×(2/3) − 2 = 2 − 2 = 0 = 右边",
         }},
        {"linear_decimals",
         StepsPanel::Linear,
         {"0.5", "1.25"},
         {
             "0.5X + 1.25 = 0",
             "解：移项，得 0.5X = −1.25",
             "系数化为1，得 X = −1.25/0.5 = −5/2 = −2.5",
             "∴ X = −5/2",
             "验算：把 X = −5/2 代入原方程，",
             "左边 = 0.5×(−5/2) + 1.25 = −1.25 + 1.25 = 0 = 右边",
         }},
        {"linear_zero_a",
         StepsPanel::Linear,
         {"0", "5"},
         {
             "0X + 5 = 0",
             "解：一次项系数 a = 0，方程不是一元一次方程，没有唯一的解：一次项系数不能为0！",
         }},
        {"quadratic_rational",
         StepsPanel::Quadratic,
         {"2", "-7", "3"},
         {
             "2X² − 7X + 3 = 0",
             "解：（公式法）a = 2，b = −7，c = 3",
             "Δ = b² − 4ac = (−7)² − 4×2×3 = 25",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (7 ± √25)/(2×2) = (7 ± 5)/4",
             "X₁ = (7 + 5)/4 = 3，X₂ = (7 − 5)/4 = 1/2",
             "∴ X₁ = 3，X₂ = 1/2",
             "另解（因式分解法）：(X − 3)(2X − 1) = 0",
             "X − 3 = 0 或 2X − 1 = 0",
             "∴ X₁ = 3，X₂ = 1/2",
             "验算：",
             "X₁ = 3 时，左边 = 2×3² − 7×3 + 3 = 18 − 21 + 3 = 0 = 右边",
             "X₂ = 1/2 时，左边 = 2×(1/2)² − 7×(1/2) + 3 = 1/2 − 7/2 + 3 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = 3 + 1/2 = 7/2 = −b/a，X₁X₂ = 3×(1/2) = 3/2 = c/a",
         }},
        {"quadratic_double",
         StepsPanel::Quadratic,
         {"1", "-6", "9"},
         {
             "X² − 6X + 9 = 0",
             "解：（公式法）a = 1，b = −6，c = 9",
             "Δ = b² − 4ac = (−6)² − 4×1×9 = 0",
             "Δ = 0，方程有两个相等的实数根",
             "X = (−b ± √Δ)/(2a) = (6 ± √0)/(2×1) = (6 ± 0)/2 = 3",
             "∴ X₁ = X₂ = 3",
             "另解（因式分解法）：(X − 3)² = 0",
             "X − 3 = 0",
             "∴ X₁ = X₂ = 3",
             "验算：",
             "X₁ = 3 时，左边 = 3² − 6×3 + 9 = 9 − 18 + 9 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = 3 + 3 = 6 = −b/a，X₁X₂ = 3×3 = 9 = c/a",
         }},
        {"quadratic_surd",
         StepsPanel::Quadratic,
         {"1", "-4", "-7"},
         {
             "X² − 4X − 7 = 0",
             "解：（公式法）a = 1，b = −4，c = −7",
             "Δ = b² − 4ac = (−4)² − 4×1×(−7) = 44",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (4 ± √44)/(2×1) = (4 ± 2√11)/2 = 2 ± √11",
             "∴ X₁ = 2 + √11，X₂ = 2 − √11",
             "验算：",
             "X₁ = 2 + √11 时，左边 = (2 + √11)² − 4×(2 + √11) − 7 = (15 + 4√11) − (8 + 4√11) − 7 "
             "= 0 = 右边",
             "X₂ = 2 − √11 时，左边 = (2 − √11)² − 4×(2 − √11) − 7 = (15 − 4√11) − (8 − 4√11) − 7 "
             "= 0 = 右边",
             "根与系数的关系：X₁ + X₂ = (2 + √11) + (2 − √11) = 4 = −b/a，X₁X₂ = (2 + √11)×(2 − "
             "√11) = −7 = c/a",
         }},
        {"quadratic_complex",
         StepsPanel::Quadratic,
         {"1", "1", "1"},
         {
             "X² + X + 1 = 0",
             "解：（公式法）a = 1，b = 1，c = 1",
             "Δ = b² − 4ac = 1² − 4×1×1 = −3",
             "Δ < 0，方程没有实数根",
             "在复数范围内：X = (−b ± √Δ)/(2a) = (−1 ± √(−3))/(2×1) = (−1 ± √3 i)/2",
             "∴ X₁ = (−1 + √3 i)/2，X₂ = (−1 − √3 i)/2",
             "验算：",
             "X₁ = (−1 + √3 i)/2 时，左边 = ((−1 + √3 i)/2)² + ((−1 + √3 i)/2) + 1 = (−1 − √3 i)/2 "
             "+ (−1 + √3 i)/2 + 1 = 0 = 右边",
             "X₂ = (−1 − √3 i)/2 时，左边 = ((−1 − √3 i)/2)² + ((−1 − √3 i)/2) + 1 = (−1 + √3 i)/2 "
             "+ (−1 − √3 i)/2 + 1 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = (−1 + √3 i)/2 + (−1 − √3 i)/2 = −1 = −b/a，X₁X₂ = ((−1 + "
             "√3 i)/2)×((−1 − √3 i)/2) = 1 = c/a",
         }},
        {"quadratic_zero_a",
         StepsPanel::Quadratic,
         {"0", "2", "1"},
         {
             "0X² + 2X + 1 = 0",
             "二次项系数 a = 0：一元二次方程二次项系数不能为0！",
             "按 a = 1 继续，解方程 X² + 2X + 1 = 0",
             "解：（公式法）a = 1，b = 2，c = 1",
             "Δ = b² − 4ac = 2² − 4×1×1 = 0",
             "Δ = 0，方程有两个相等的实数根",
             "X = (−b ± √Δ)/(2a) = (−2 ± √0)/(2×1) = (−2 ± 0)/2 = −1",
             "∴ X₁ = X₂ = −1",
             "另解（因式分解法）：(X + 1)² = 0",
             "X + 1 = 0",
             "∴ X₁ = X₂ = −1",
             "验算：",
             "X₁ = −1 时，左边 = (−1)² + 2×(−1) + 1 = 1 − 2 + 1 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = −1 − 1 = −2 = −b/a，X₁X₂ = (−1)×(−1) = 1 = c/a",
         }},
        {"cubic_rational_and_pair",
         StepsPanel::Cubic,
         {"3", "-4"},
         {
             "X³ + 3X − 4 = 0",
             "解：（因式分解法）p = 3，q = −4",
             "Δ = (q/2)² + (p/3)³ = (−4/2)² + (3/3)³ = 4 + 1 = 5",
             "Δ > 0，方程有一个实数根和两个共轭虚数根",
             "试根：q = −4 的约数有 ±1，±2，±4",
             "X₁ = 1 时，左边 = 1³ + 3×1 − 4 = 1 + 3 − 4 = 0 = 右边，所以 X₁ = 1 是方程的一个根",
             "因式分解，得 (X − 1)(X² + X + 4) = 0",
             "X − 1 = 0 或 X² + X + 4 = 0",
             "解 X² + X + 4 = 0：Δ′ = 1² − 4×1×4 = −15",
             "在复数范围内：X = (−b ± √Δ′)/(2a) = (−1 ± √(−15))/2 = (−1 ± √15 i)/2",
             "X₂ = (−1 + √15 i)/2，X₃ = (−1 − √15 i)/2",
             "∴ X₁ = 1，X₂ = (−1 + √15 i)/2，X₃ = (−1 − √15 i)/2",
             "验算：",
             "X₁ = 1 时，左边 = 1³ + 3×1 − 4 = 1 + 3 − 4 = 0 = 右边",
             "X₂ = (−1 + √15 i)/2 时，左边 = ((−1 + √15 i)/2)³ + 3×((−1 + √15 i)/2) − 4 = (11 − "
             "3√15 i)/2 + (−3 + 3√15 i)/2 − 4 = 0 = 右边",
             "X₃ = (−1 − √15 i)/2 时，左边 = ((−1 − √15 i)/2)³ + 3×((−1 − √15 i)/2) − 4 = (11 + "
             "3√15 i)/2 + (−3 − 3√15 i)/2 − 4 = 0 = 右边",
         }},
        {"cubic_three_rational",
         StepsPanel::Cubic,
         {"-7", "6"},
         {
             "X³ − 7X + 6 = 0",
             "解：（因式分解法）p = −7，q = 6",
             "Δ = (q/2)² + (p/3)³ = (6/2)² + (−7/3)³ = 9 − 343/27 = −100/27",
             "Δ < 0，方程有三个不相等的实数根",
             "试根：q = 6 的约数有 ±1，±2，±3，±6",
             "X₂ = 1 时，左边 = 1³ − 7×1 + 6 = 1 − 7 + 6 = 0 = 右边，所以 X₂ = 1 是方程的一个根",
             "因式分解，得 (X − 1)(X² + X − 6) = 0",
             "X − 1 = 0 或 X² + X − 6 = 0",
             "解 X² + X − 6 = 0：Δ′ = 1² − 4×1×(−6) = 25",
             "X = (−b ± √Δ′)/(2a) = (−1 ± √25)/2 = (−1 ± 5)/2",
             "X₁ = (−1 + 5)/2 = 2，X₃ = (−1 − 5)/2 = −3",
             "∴ X₁ = 2，X₂ = 1，X₃ = −3",
             "验算：",
             "X₁ = 2 时，左边 = 2³ − 7×2 + 6 = 8 − 14 + 6 = 0 = 右边",
             "X₂ = 1 时，左边 = 1³ − 7×1 + 6 = 1 − 7 + 6 = 0 = 右边",
             "X₃ = −3 时，左边 = (−3)³ − 7×(−3) + 6 = −27 + 21 + 6 = 0 = 右边",
         }},
        {"cubic_cardano",
         StepsPanel::Cubic,
         {"0", "-2"},
         {
             "X³ − 2 = 0",
             "解：（卡尔丹公式法）p = 0，q = −2",
             "Δ = (q/2)² + (p/3)³ = (−2/2)² + (0/3)³ = 1 + 0 = 1",
             "Δ > 0，方程有一个实数根和两个共轭虚数根",
             "X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(1 + √1) + ∛(1 − √1) = ∛(1 + 1) + ∛(1 − 1) = ∛2 "
             "≈ 1.25992104989487",
             "另两个根是一对共轭虚数根：X₂ = ∛2(−1 + √3 i)/2 ≈ −0.629960524947437 + "
             "1.09112363597172 i，X₃ = ∛2(−1 − √3 i)/2 ≈ −0.629960524947437 − 1.09112363597172 i",
             "∴ X₁ = ∛2，X₂ = ∛2(−1 + √3 i)/2，X₃ = ∛2(−1 − √3 i)/2",
             "验算：设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，u³v³ = (q/2)² − Δ = "
             "−(p/3)³，即 uv = −p/3",
             "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，所以 左边 = X₁³ + pX₁ + q = 0 = "
             "右边",
             "X₂ = ∛2(−1 + √3 i)/2 时，左边 = (∛2(−1 + √3 i)/2)³ − 2 = 2 − 2 = 0 = 右边",
             "X₃ = ∛2(−1 − √3 i)/2 时，左边 = (∛2(−1 − √3 i)/2)³ − 2 = 2 − 2 = 0 = 右边",
         }},
        {"cubic_cardano_omega",
         StepsPanel::Cubic,
         {"3", "2"},
         {
             "X³ + 3X + 2 = 0",
             "解：（卡尔丹公式法）p = 3，q = 2",
             "Δ = (q/2)² + (p/3)³ = (2/2)² + (3/3)³ = 1 + 1 = 2",
             "Δ > 0，方程有一个实数根和两个共轭虚数根",
             "X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(−1 + √2) + ∛(−1 − √2) ≈ −0.596071637983322",
             "另两个根是一对共轭虚数根：X₂ = ω∛(−1 + √2) + ω²∛(−1 − √2) ≈ 0.298035818991661 + "
             "1.80733949445202 i，X₃ = ω²∛(−1 + √2) + ω∛(−1 − √2) ≈ 0.298035818991661 − "
             "1.80733949445202 i，其中 ω = (−1 + √3 i)/2，ω³ = 1",
             "∴ X₁ = ∛(−1 + √2) + ∛(−1 − √2)，X₂ = ω∛(−1 + √2) + ω²∛(−1 − √2)，X₃ = ω²∛(−1 + √2) + "
             "ω∛(−1 − √2)",
             "验算：设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，u³v³ = (q/2)² − Δ = "
             "−(p/3)³，即 uv = −p/3",
             "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，所以 左边 = X₁³ + pX₁ + q = 0 = "
             "右边",
             "(ωu)³ = (ω²u)³ = u³，ωu·ω²v = ω²u·ωv = uv，所以 X₂ = ωu + ω²v，X₃ = ω²u + ωv 同样使 "
             "左边 = 0 = 右边",
         }},
        {"cubic_cardano_omega_rational_cubes",
         StepsPanel::Cubic,
         {"3", "1.5"},
         {
             "X³ + 3X + 1.5 = 0",
             "解：（卡尔丹公式法）p = 3，q = 1.5",
             "Δ = (q/2)² + (p/3)³ = (1.5/2)² + (3/3)³ = 9/16 + 1 = 25/16",
             "Δ > 0，方程有一个实数根和两个共轭虚数根",
             "X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(−3/4 + √(25/16)) + ∛(−3/4 − √(25/16)) = "
             "∛(−3/4 + 5/4) + ∛(−3/4 − 5/4) = ∛(1/2) + ∛(−2) = (∛4 − 2∛2)/2 ≈ −0.466220523910773",
             "另两个根是一对共轭虚数根：X₂ = ω∛(1/2) + ω²∛(−2) ≈ 0.233110261955387 + "
             "1.77848845447102 i，X₃ = ω²∛(1/2) + ω∛(−2) ≈ 0.233110261955387 − 1.77848845447102 "
             "i，其中 ω = (−1 + √3 i)/2，ω³ = 1",
             "∴ X₁ = (∛4 − 2∛2)/2，X₂ = ω∛(1/2) + ω²∛(−2)，X₃ = ω²∛(1/2) + ω∛(−2)",
             "验算：设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，u³v³ = (q/2)² − Δ = "
             "−(p/3)³，即 uv = −p/3",
             "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，所以 左边 = X₁³ + pX₁ + q = 0 = "
             "右边",
             "(ωu)³ = (ω²u)³ = u³，ωu·ω²v = ω²u·ωv = uv，所以 X₂ = ωu + ω²v，X₃ = ω²u + ωv 同样使 "
             "左边 = 0 = 右边",
         }},
        {"cubic_trigonometric",
         StepsPanel::Cubic,
         {"-3", "1"},
         {
             "X³ − 3X + 1 = 0",
             "解：（三角函数法）p = −3，q = 1",
             "Δ = (q/2)² + (p/3)³ = (1/2)² + (−3/3)³ = 1/4 − 1 = −3/4",
             "Δ < 0，方程有三个不相等的实数根",
             "三角函数法：X = 2√(−p/3)·cos(θ/3 − 2kπ/3)（k = 0，1，2），其中 cos θ = "
             "(−q/2)/√(−(p/3)³)",
             "√(−p/3) = √1 = 1，cos θ = (−1/2)/√1 = −1/2",
             "θ = 2π/3",
             "X₁ = 2√(−p/3)·cos(θ/3) = 2×1×cos(2π/9) ≈ 1.53208888623796",
             "X₂ = 2√(−p/3)·cos(θ/3 − 2π/3) = 2×1×cos(4π/9) ≈ 0.347296355333861",
             "X₃ = 2√(−p/3)·cos(θ/3 − 4π/3) = 2×1×cos(10π/9) ≈ −1.87938524157182",
             "∴ X₁ ≈ 1.53208888623796，X₂ ≈ 0.347296355333861，X₃ ≈ −1.87938524157182",
             "验算：设 r = 2√(−p/3)，α = θ/3 − 2kπ/3，则 X = r·cos α，3r²/4 = −p，(r³/4)·cos θ = "
             "−q",
             "由 4cos³α − 3cos α = cos 3α = cos θ，左边 = X³ + pX + q = (r³/4)(4cos³α − 3cos α) + "
             "(3r³/4 + pr)cos α + q = (r³/4)·cos θ + q = 0 = 右边",
         }},
        {"cubic_double_root",
         StepsPanel::Cubic,
         {"-3", "2"},
         {
             "X³ − 3X + 2 = 0",
             "解：（因式分解法）p = −3，q = 2",
             "Δ = (q/2)² + (p/3)³ = (2/2)² + (−3/3)³ = 1 − 1 = 0",
             "Δ = 0，方程有三个实数根，其中两个相等",
             "试根：q = 2 的约数有 ±1，±2",
             "X₂ = 1 时，左边 = 1³ − 3×1 + 2 = 1 − 3 + 2 = 0 = 右边，所以 X₂ = 1 是方程的一个根",
             "因式分解，得 (X − 1)(X² + X − 2) = 0",
             "X − 1 = 0 或 X² + X − 2 = 0",
             "解 X² + X − 2 = 0：Δ′ = 1² − 4×1×(−2) = 9",
             "X = (−b ± √Δ′)/(2a) = (−1 ± √9)/2 = (−1 ± 3)/2",
             "X₁ = (−1 − 3)/2 = −2，X₃ = (−1 + 3)/2 = 1",
             "∴ X₁ = −2，X₂ = X₃ = 1",
             "验算：",
             "X₁ = −2 时，左边 = (−2)³ − 3×(−2) + 2 = −8 + 6 + 2 = 0 = 右边",
             "X₂ = 1 时，左边 = 1³ − 3×1 + 2 = 1 − 3 + 2 = 0 = 右边",
         }},
        {"cubic_cube_root_below_zero_with_a_denominator",
         StepsPanel::Cubic,
         {"0", "0.5"},
         {
             "X³ + 0.5 = 0",
             "解：（卡尔丹公式法）p = 0，q = 0.5",
             "Δ = (q/2)² + (p/3)³ = (0.5/2)² + (0/3)³ = 1/16 + 0 = 1/16",
             "Δ > 0，方程有一个实数根和两个共轭虚数根",
             "X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(−1/4 + √(1/16)) + ∛(−1/4 − √(1/16)) = "
             "∛(−1/4 + 1/4) + ∛(−1/4 − 1/4) = ∛(−1/2) = −∛4/2 "
             "≈ −0.7937005259841",
             "另两个根是一对共轭虚数根：X₂ = ∛4(1 + √3 i)/4 ≈ 0.39685026299205 + "
             "0.687364818499301 i，X₃ = ∛4(1 − √3 i)/4 ≈ 0.39685026299205 − 0.687364818499301 i",
             "∴ X₁ = −∛4/2，X₂ = ∛4(1 + √3 i)/4，X₃ = ∛4(1 − √3 i)/4",
             "验算：设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，u³v³ = (q/2)² − Δ = "
             "−(p/3)³，即 uv = −p/3",
             "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，所以 左边 = X₁³ + pX₁ + q = 0 = "
             "右边",
             "X₂ = ∛4(1 + √3 i)/4 时，左边 = (∛4(1 + √3 i)/4)³ + 0.5 = −0.5 + 0.5 = 0 = 右边",
             "X₃ = ∛4(1 − √3 i)/4 时，左边 = (∛4(1 − √3 i)/4)³ + 0.5 = −0.5 + 0.5 = 0 = 右边",
         }},
        {"cubic_cube_root_whose_coefficient_cancels",
         StepsPanel::Cubic,
         {"0", "16"},
         {
             "X³ + 16 = 0",
             "解：（卡尔丹公式法）p = 0，q = 16",
             "Δ = (q/2)² + (p/3)³ = (16/2)² + (0/3)³ = 64 + 0 = 64",
             "Δ > 0，方程有一个实数根和两个共轭虚数根",
             "X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(−8 + √64) + ∛(−8 − √64) = ∛(−8 + 8) + ∛(−8 − 8) "
             "= ∛(−16) = −2∛2 ≈ "
             "−2.51984209978975",
             "另两个根是一对共轭虚数根：X₂ = ∛2(1 + √3 i) ≈ 1.25992104989487 + 2.18224727194344 "
             "i，X₃ = ∛2(1 − √3 i) ≈ 1.25992104989487 − 2.18224727194344 i",
             "∴ X₁ = −2∛2，X₂ = ∛2(1 + √3 i)，X₃ = ∛2(1 − √3 i)",
             "验算：设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，u³v³ = (q/2)² − Δ = "
             "−(p/3)³，即 uv = −p/3",
             "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，所以 左边 = X₁³ + pX₁ + q = 0 = "
             "右边",
             "X₂ = ∛2(1 + √3 i) 时，左边 = (∛2(1 + √3 i))³ + 16 = −16 + 16 = 0 = 右边",
             "X₃ = ∛2(1 − √3 i) 时，左边 = (∛2(1 − √3 i))³ + 16 = −16 + 16 = 0 = 右边",
         }},
        {"cubic_coefficient_out_of_range",
         StepsPanel::Cubic,
         {"1E400", "2"},
         {
             "X³ + pX + q = 0",
             "解：p = 1E400，数值超出范围，请检查输入！",
         }},
        {"system_two",
         StepsPanel::System,
         {"3", "4", "", "2", "-3", "", "", "", "", "-10", "-1", ""},
         {
             "3X + 4Y − 10 = 0，2X − 3Y − 1 = 0",
             "解：（加减消元法）移项，得",
             "3X + 4Y = 10 ①",
             "2X − 3Y = 1 ②",
             "①×2 − ②×3，得 17Y = 17 ③",
             "解得 Y = 17/17 = 1",
             "把 Y = 1 代入①，得 3X + 4×1 = 10",
             "解得 X = 2",
             "∴ 原方程组的解是 X = 2，Y = 1",
             "验算：把 X = 2，Y = 1 代入原方程组，",
             "第一个方程，左边 = 3×2 + 4×1 − 10 = 6 + 4 − 10 = 0 = 右边",
             "第二个方程，左边 = 2×2 − 3×1 − 1 = 4 − 3 − 1 = 0 = 右边",
         }},
        {"system_two_each_row_one_unknown",
         StepsPanel::System,
         {"1", "0", "", "0", "1", "", "", "", "", "-2", "-3", ""},
         {
             "X − 2 = 0，Y − 3 = 0",
             "解：（加减消元法）移项，得",
             "X = 2 ①",
             "Y = 3 ②",
             "由②，得 Y = 3",
             "由①，得 X = 2",
             "∴ 原方程组的解是 X = 2，Y = 3",
             "验算：把 X = 2，Y = 3 代入原方程组，",
             "第一个方程，左边 = 2 − 2 = 0 = 右边",
             "第二个方程，左边 = 3 − 3 = 0 = 右边",
         }},
        {"system_two_value_short_only_as_fraction",
         StepsPanel::System,
         {"1", "100000000", "", "1", "-1", "", "", "", "", "-1", "0", ""},
         {
             "X + 100000000Y − 1 = 0，X − Y = 0",
             "解：（加减消元法）移项，得",
             "X + 100000000Y = 1 ①",
             "X − Y = 0 ②",
             "① − ②，得 100000001Y = 1 ③",
             "解得 Y = 1/100000001",
             "把 Y = 1/100000001 代入①，得 X + 100000000×(1/100000001) = 1",
             "解得 X = 1/100000001",
             "∴ 原方程组的解是 X = 1/100000001，Y = 1/100000001",
             "验算：把 X = 1/100000001，Y = 1/100000001 代入原方程组，",
             "第一个方程，左边 = 1/100000001 + 100000000×(1/100000001) − 1 = 1/100000001 + "
             "100000000/100000001 − 1 = 0 = 右边",
             "第二个方程，左边 = 1/100000001 − 1/100000001 = 0 = 右边",
         }},
        {"system_two_large_integers_in_full",
         StepsPanel::System,
         {"1", "1", "", "1", "-1", "", "", "", "", "-2000000000000000003", "-1", ""},
         {
             "X + Y − 2000000000000000003 = 0，X − Y − 1 = 0",
             "解：（加减消元法）移项，得",
             "X + Y = 2000000000000000003 ①",
             "X − Y = 1 ②",
             "① − ②，得 2Y = 2000000000000000002 ③",
             "解得 Y = 2000000000000000002/2 = 1000000000000000001",
             "把 Y = 1000000000000000001 代入①，得 X + 1000000000000000001 = 2000000000000000003",
             "解得 X = 1000000000000000002",
             "∴ 原方程组的解是 X = 1000000000000000002，Y = 1000000000000000001",
             "验算：把 X = 1000000000000000002，Y = 1000000000000000001 代入原方程组，",
             "第一个方程，左边 = 1000000000000000002 + 1000000000000000001 − 2000000000000000003 = "
             "0 = 右边",
             "第二个方程，左边 = 1000000000000000002 − 1000000000000000001 − 1 = 0 = 右边",
         }},
        {"system_three",
         StepsPanel::System,
         {"1", "1", "1", "1", "-1", "1", "2", "1", "-1", "-6", "-2", "-1"},
         {
             "X + Y + Z − 6 = 0，X − Y + Z − 2 = 0，2X + Y − Z − 1 = 0",
             "解：（加减消元法）移项，得",
             "X + Y + Z = 6 ①",
             "X − Y + Z = 2 ②",
             "2X + Y − Z = 1 ③",
             "① − ②，得 2Y = 4 ④",
             "①×2 − ③，得 Y + 3Z = 11 ⑤",
             "由④，得 Y = 4/2 = 2",
             "把 Y = 2 代入⑤，得 2 + 3Z = 11",
             "解得 Z = 3",
             "把 Y = 2，Z = 3 代入①，得 X + 2 + 3 = 6",
             "解得 X = 1",
             "∴ 原方程组的解是 X = 1，Y = 2，Z = 3",
             "验算：把 X = 1，Y = 2，Z = 3 代入原方程组，",
             "第一个方程，左边 = 1 + 2 + 3 − 6 = 0 = 右边",
             "第二个方程，左边 = 1 − 2 + 3 − 2 = 0 = 右边",
             "第三个方程，左边 = 2×1 + 2 − 3 − 1 = 2 + 2 − 3 − 1 = 0 = 右边",
         }},
        {"system_three_first_row_without_y",
         StepsPanel::System,
         {"1", "0", "1", "1", "1", "0", "0", "1", "1", "-4", "-3", "-5"},
         {
             "X + Z − 4 = 0，X + Y − 3 = 0，Y + Z − 5 = 0",
             "解：（加减消元法）移项，得",
             "X + Z = 4 ①",
             "X + Y = 3 ②",
             "Y + Z = 5 ③",
             "① − ②，得 −Y + Z = 1 ④",
             "③中没有 X 项，即 Y + Z = 5 ⑤",
             "④ + ⑤，得 2Z = 6 ⑥",
             "解得 Z = 6/2 = 3",
             "把 Z = 3 代入④，得 −Y + 3 = 1",
             "解得 Y = 2",
             "把 Z = 3 代入①，得 X + 3 = 4",
             "解得 X = 1",
             "∴ 原方程组的解是 X = 1，Y = 2，Z = 3",
             "验算：把 X = 1，Y = 2，Z = 3 代入原方程组，",
             "第一个方程，左边 = 1 + 3 − 4 = 0 = 右边",
             "第二个方程，左边 = 1 + 2 − 3 = 0 = 右边",
             "第三个方程，左边 = 2 + 3 − 5 = 0 = 右边",
         }},
        {"system_three_dependent",
         StepsPanel::System,
         {"2", "3", "-1", "1", "-2", "3", "3", "1", "2", "-4", "-5", "-9"},
         {
             "2X + 3Y − Z − 4 = 0，X − 2Y + 3Z − 5 = 0，3X + Y + 2Z − 9 = 0",
             "解：（加减消元法）移项，得",
             "2X + 3Y − Z = 4 ①",
             "X − 2Y + 3Z = 5 ②",
             "3X + Y + 2Z = 9 ③",
             "① − ②×2，得 7Y − 7Z = −6 ④",
             "①×3 − ③×2，得 7Y − 7Z = −6 ⑤",
             "④ − ⑤，得 0Z = 0",
             "④、⑤实为同一个方程，方程组有无数组解",
             "方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！",
         }},
        {"system_three_contradictory",
         StepsPanel::System,
         {"2", "3", "-1", "1", "-2", "3", "3", "1", "2", "-4", "-5", "-10"},
         {
             "2X + 3Y − Z − 4 = 0，X − 2Y + 3Z − 5 = 0，3X + Y + 2Z − 10 = 0",
             "解：（加减消元法）移项，得",
             "2X + 3Y − Z = 4 ①",
             "X − 2Y + 3Z = 5 ②",
             "3X + Y + 2Z = 10 ③",
             "① − ②×2，得 7Y − 7Z = −6 ④",
             "①×3 − ③×2，得 7Y − 7Z = −8 ⑤",
             "④ − ⑤，得 0Z = 2",
             "④、⑤矛盾，方程组无解",
             "方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！",
         }},
        {"system_three_row_a_multiple_of_the_first",
         StepsPanel::System,
         {"1", "1", "1", "2", "2", "2", "1", "-1", "1", "-1", "-5", "-3"},
         {
             "X + Y + Z − 1 = 0，2X + 2Y + 2Z − 5 = 0，X − Y + Z − 3 = 0",
             "解：（加减消元法）移项，得",
             "X + Y + Z = 1 ①",
             "2X + 2Y + 2Z = 5 ②",
             "X − Y + Z = 3 ③",
             "①×2 − ②，得 0Y + 0Z = −3 ④",
             "① − ③，得 2Y = −2 ⑤",
             "④不可能成立，方程组无解",
             "方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！",
         }},
        {"system_row_three_not_taken",
         StepsPanel::System,
         {"1", "1", "", "1", "-1", "", "5", "7", "", "-3", "-1", "-100"},
         {
             "X + Y − 3 = 0，X − Y − 1 = 0，5X + 7Y − 100 = 0",
             "解：（加减消元法）Z 的系数都为0，按二元一次方程组解前两个方程，第三个方程不参与求解",
             "移项，得",
             "X + Y = 3 ①",
             "X − Y = 1 ②",
             "① − ②，得 2Y = 2 ③",
             "解得 Y = 2/2 = 1",
             "把 Y = 1 代入①，得 X + 1 = 3",
             "解得 X = 2",
             "∴ 原方程组的解是 X = 2，Y = 1",
             "验算：把 X = 2，Y = 1 代入原方程组，",
             "第一个方程，左边 = 2 + 1 − 3 = 0 = 右边",
             "第二个方程，左边 = 2 − 1 − 1 = 0 = 右边",
         }},
        {"system_three_eliminating_y",
         StepsPanel::System,
         {"1", "1", "1", "2", "-1", "3", "1", "2", "-1", "-6", "-9", "-2"},
         {
             "X + Y + Z − 6 = 0，2X − Y + 3Z − 9 = 0，X + 2Y − Z − 2 = 0",
             "解：（加减消元法）移项，得",
             "X + Y + Z = 6 ①",
             "2X − Y + 3Z = 9 ②",
             "X + 2Y − Z = 2 ③",
             "①×2 − ②，得 3Y − Z = 3 ④",
             "① − ③，得 −Y + 2Z = 4 ⑤",
             "④ + ⑤×3，得 5Z = 15 ⑥",
             "解得 Z = 15/5 = 3",
             "把 Z = 3 代入④，得 3Y − 3 = 3",
             "解得 Y = 2",
             "把 Y = 2，Z = 3 代入①，得 X + 2 + 3 = 6",
             "解得 X = 1",
             "∴ 原方程组的解是 X = 1，Y = 2，Z = 3",
             "验算：把 X = 1，Y = 2，Z = 3 代入原方程组，",
             "第一个方程，左边 = 1 + 2 + 3 − 6 = 0 = 右边",
             "第二个方程，左边 = 2×1 − 2 + 3×3 − 9 = 2 − 2 + 9 − 9 = 0 = 右边",
             "第三个方程，左边 = 1 + 2×2 − 3 − 2 = 1 + 4 − 3 − 2 = 0 = 右边",
         }},
        {"system_parallel",
         StepsPanel::System,
         {"1", "1", "", "2", "2", "", "", "", "", "-1", "-5", ""},
         {
             "X + Y − 1 = 0，2X + 2Y − 5 = 0",
             "解：（加减消元法）移项，得",
             "X + Y = 1 ①",
             "2X + 2Y = 5 ②",
             "①×2 − ②，得 0Y = −3",
             "两方程矛盾，两直线平行，方程组无解",
             "两直线平行，方程组无解！",
         }},
        {"system_coincident",
         StepsPanel::System,
         {"1", "1", "", "2", "2", "", "", "", "", "-1", "-2", ""},
         {
             "X + Y − 1 = 0，2X + 2Y − 2 = 0",
             "解：（加减消元法）移项，得",
             "X + Y = 1 ①",
             "2X + 2Y = 2 ②",
             "①×2 − ②，得 0Y = 0",
             "两方程表示同一条直线，方程组有无数组解",
             "方程组有无数解！",
         }},
        {"system_decimals",
         StepsPanel::System,
         {"0.5", "0.25", "", "1", "-1", "", "", "", "", "-1", "-2", ""},
         {
             "0.5X + 0.25Y − 1 = 0，X − Y − 2 = 0",
             "解：（加减消元法）移项，得",
             "0.5X + 0.25Y = 1，两边都乘以4，得 2X + Y = 4 ①",
             "X − Y = 2 ②",
             "① − ②×2，得 3Y = 0 ③",
             "解得 Y = 0/3 = 0",
             "把 Y = 0 代入①，得 2X + 0 = 4",
             "解得 X = 2",
             "∴ 原方程组的解是 X = 2，Y = 0",
             "验算：把 X = 2，Y = 0 代入原方程组，",
             "第一个方程，左边 = 0.5×2 + 0.25×0 − 1 = 1 − 1 = 0 = 右边",
             "第二个方程，左边 = 2 − 0 − 2 = 2 − 2 = 0 = 右边",
         }},
        {"system_first_x_zero",
         StepsPanel::System,
         {"0", "1", "1", "1", "1", "1", "1", "-1", "1", "-3", "-3", "-1"},
         {
             "Y + Z − 3 = 0，X + Y + Z − 3 = 0，X − Y + Z − 1 = 0",
             "解：第一个方程中 X 的系数为0，方程的顺序不作调整，不能用它消去 X",
             "不完全三元方程组，请重新调整顺序，使第一个方程的 X 项系数不为零。",
         }},
        {"linear_long_typed",
         StepsPanel::Linear,
         {"12345678901234567", "-1"},
         {
             "12345678901234567X − 1 = 0",
             "解：移项，得 12345678901234567X = 1",
             "系数化为1，得 X = 1/12345678901234567",
             "∴ X = 1/12345678901234567",
             "验算：把 X = 1/12345678901234567 代入原方程，",
             "左边 = 12345678901234567×(1/12345678901234567) − 1 = 1 − 1 = 0 = 右边",
         }},
        {"linear_ten_thousand_digits",
         StepsPanel::Linear,
         {"0." + std::string(9999, '3'), "-2"},
         {
             "aX − 2 = 0",
             "系数较长，以下用近似值：a ≈ 0.333333333333333",
             "解：移项，得 aX = 2",
             "系数化为1，得 X = 2/a ≈ 6",
             "∴ X ≈ 6",
             "验算：把 X = 2/a 代入原方程，",
             "左边 = a(2/a) − 2 = 2 − 2 = 0 = 右边",
         }},
        {"linear_root_out_of_range",
         StepsPanel::Linear,
         {"1E-320", "1"},
         {
             "1×10⁻³²⁰X + 1 = 0",
             "解：移项，得 1×10⁻³²⁰X = −1",
             "系数化为1，得 X = −1/(1×10⁻³²⁰)",
             "所得的根超出了能表示的数的范围：数值超出范围，请检查输入！",
         }},
        {"quadratic_negative_a",
         StepsPanel::Quadratic,
         {"-1", "4", "2"},
         {
             "−X² + 4X + 2 = 0",
             "解：（公式法）a = −1，b = 4，c = 2",
             "Δ = b² − 4ac = 4² − 4×(−1)×2 = 24",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (−4 ± √24)/(2×(−1)) = (−4 ± 2√6)/(−2) = 2 ∓ √6",
             "∴ X₁ = 2 − √6，X₂ = 2 + √6",
             "验算：",
             "X₁ = 2 − √6 时，左边 = −(2 − √6)² + 4×(2 − √6) + 2 = (−10 + 4√6) + (8 − 4√6) + 2 = 0 "
             "= 右边",
             "X₂ = 2 + √6 时，左边 = −(2 + √6)² + 4×(2 + √6) + 2 = (−10 − 4√6) + (8 + 4√6) + 2 = 0 "
             "= 右边",
             "根与系数的关系：X₁ + X₂ = (2 − √6) + (2 + √6) = 4 = −b/a，X₁X₂ = (2 − √6)×(2 + √6) = "
             "−2 = c/a",
         }},
        {"quadratic_decimals",
         StepsPanel::Quadratic,
         {"0.3", "-1.2", "0.5"},
         {
             "0.3X² − 1.2X + 0.5 = 0",
             "解：（公式法）a = 0.3，b = −1.2，c = 0.5",
             "Δ = b² − 4ac = (−1.2)² − 4×0.3×0.5 = 0.84",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (1.2 ± √0.84)/(2×0.3) = (1.2 ± √21/5)/0.6 = 2 ± √21/3 = (6 ± "
             "√21)/3",
             "∴ X₁ = (6 + √21)/3，X₂ = (6 − √21)/3",
             "验算：",
             "X₁ = (6 + √21)/3 时，左边 = 0.3×((6 + √21)/3)² − 1.2×((6 + √21)/3) + 0.5 = (19 + "
             "4√21)/10 + (−12 − 2√21)/5 + 0.5 = 0 = 右边",
             "X₂ = (6 − √21)/3 时，左边 = 0.3×((6 − √21)/3)² − 1.2×((6 − √21)/3) + 0.5 = (19 − "
             "4√21)/10 + (−12 + 2√21)/5 + 0.5 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = (6 + √21)/3 + (6 − √21)/3 = 4 = −b/a，X₁X₂ = ((6 + "
             "√21)/3)×((6 − √21)/3) = 5/3 = c/a",
         }},
        {"quadratic_decimal_rational",
         StepsPanel::Quadratic,
         {"0.5", "-1.5", "1"},
         {
             "0.5X² − 1.5X + 1 = 0",
             "解：（公式法）a = 0.5，b = −1.5，c = 1",
             "Δ = b² − 4ac = (−1.5)² − 4×0.5×1 = 0.25",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (1.5 ± √0.25)/(2×0.5) = (1.5 ± 0.5)/1",
             "X₁ = (1.5 + 0.5)/1 = 2，X₂ = (1.5 − 0.5)/1 = 1",
             "∴ X₁ = 2，X₂ = 1",
             "另解（因式分解法）：0.5(X − 2)(X − 1) = 0",
             "X − 2 = 0 或 X − 1 = 0",
             "∴ X₁ = 2，X₂ = 1",
             "验算：",
             "X₁ = 2 时，左边 = 0.5×2² − 1.5×2 + 1 = 2 − 3 + 1 = 0 = 右边",
             "X₂ = 1 时，左边 = 0.5×1² − 1.5×1 + 1 = 0.5 − 1.5 + 1 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = 2 + 1 = 3 = −b/a，X₁X₂ = 2×1 = 2 = c/a",
         }},
        {"quadratic_b_zero",
         StepsPanel::Quadratic,
         {"1", "0", "-16"},
         {
             "X² − 16 = 0",
             "解：（公式法）a = 1，b = 0，c = −16",
             "Δ = b² − 4ac = 0² − 4×1×(−16) = 64",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (0 ± √64)/(2×1) = ±8/2 = ±4",
             "∴ X₁ = 4，X₂ = −4",
             "另解（因式分解法）：(X − 4)(X + 4) = 0",
             "X − 4 = 0 或 X + 4 = 0",
             "∴ X₁ = 4，X₂ = −4",
             "验算：",
             "X₁ = 4 时，左边 = 4² − 16 = 16 − 16 = 0 = 右边",
             "X₂ = −4 时，左边 = (−4)² − 16 = 16 − 16 = 0 = 右边",
             "根与系数的关系：X₁ + X₂ = 4 − 4 = 0 = −b/a，X₁X₂ = 4×(−4) = −16 = c/a",
         }},
        {"quadratic_root_out_of_range",
         StepsPanel::Quadratic,
         {"1E-300", "1E300", "1"},
         {
             "1×10⁻³⁰⁰X² + 1×10³⁰⁰X + 1 = 0",
             "解：（公式法）a = 1×10⁻³⁰⁰，b = 1×10³⁰⁰，c = 1",
             "Δ = b² − 4ac = (1×10³⁰⁰)² − 4×(1×10⁻³⁰⁰)×1 ≈ 1×10⁶⁰⁰",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a)",
             "所得的根超出了能表示的数的范围：数值超出范围，请检查输入！",
         }},
        {"quadratic_root_out_of_range_with_a_square",
         StepsPanel::Quadratic,
         {"1E-308", "3", "0"},
         {
             "1×10⁻³⁰⁸X² + 3X = 0",
             "解：（公式法）a = 1×10⁻³⁰⁸，b = 3，c = 0",
             "Δ = b² − 4ac = 3² − 4×(1×10⁻³⁰⁸)×0 = 9",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a) = (−3 ± √9)/(2×(1×10⁻³⁰⁸)) = (−3 ± 3)/(2×10⁻³⁰⁸)",
             "所得的根超出了能表示的数的范围：数值超出范围，请检查输入！",
         }},
        {"quadratic_sixty_digits",
         StepsPanel::Quadratic,
         {"1." + std::string(60, '1'), "-3", "1"},
         {
             "aX² − 3X + 1 = 0",
             "系数较长，以下用近似值：a ≈ 1.11111111111111",
             "解：（公式法）a ≈ 1.11111111111111，b = −3，c = 1",
             "Δ = b² − 4ac ≈ 4.55555555555556",
             "Δ > 0，方程有两个不相等的实数根",
             "X = (−b ± √Δ)/(2a)",
             "∴ X₁ ≈ 2.31046863561493，X₂ ≈ 0.389531364385073",
             "验算：根只有近似值，代入后左边也只能近似地算出，验算从略",
         }},
        {"out_of_range",
         StepsPanel::Linear,
         {"1E400", "1"},
         {
             "数值超出范围，请检查输入！",
         }},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Chains of numbers read back ----

constexpr slong kPrecision = 1024;

// A complex number held in an Arb ball, and the largest magnitude among the terms that were added
// to make it (the size that a rounded decimal is compared with).
struct Value {
  Value() { acb_init(z); }
  ~Value() { acb_clear(z); }
  Value(const Value& other) : size(other.size) {
    acb_init(z);
    acb_set(z, other.z);
  }
  Value& operator=(const Value& other) {
    acb_set(z, other.z);
    size = other.size;
    return *this;
  }
  acb_t z;
  double size = 0;
};

double Magnitude(const acb_t z) {
  arb_t m;
  arb_init(m);
  acb_abs(m, z, 64);
  const double d = arf_get_d(arb_midref(m), ARF_RND_NEAR);
  arb_clear(m);
  return d;
}

// Reads a formula of numbers: + − × · / and juxtaposition, brackets, √ ∛ of the operand after
// them, superscript powers, i, ω = (−1 + √3 i)/2, π, cos and arccos, decimals. Nothing for a
// formula with a letter (a, b, Δ, X …) or anything else it does not know: such a member is not a
// number.
class Reader {
 public:
  // `plus_minus` is the sign that ± stands for.
  Reader(std::string_view text, int plus_minus) : text_(text), plus_minus_(plus_minus) {}

  std::optional<Value> Read() {
    std::optional<Value> v = Sum();
    Skip();
    if (!v || at_ != text_.size()) return std::nullopt;
    return v;
  }

 private:
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(std::string_view token) {
    Skip();
    if (text_.substr(at_).starts_with(token)) {
      at_ += token.size();
      return true;
    }
    return false;
  }
  // −1, +1 or 0 for an additive sign at the reader.
  int AdditiveSign() {
    if (Take("−") || Take("-")) return -1;
    if (Take("+")) return 1;
    if (Take("±")) return plus_minus_;
    if (Take("∓")) return -plus_minus_;
    return 0;
  }

  std::optional<Value> Sum() {
    Value total;
    acb_zero(total.z);
    int sign = AdditiveSign();
    if (sign == 0) sign = 1;
    while (true) {
      std::optional<Value> term = Product();
      if (!term) return std::nullopt;
      total.size = std::max({total.size, term->size, Magnitude(term->z)});
      if (sign > 0) {
        acb_add(total.z, total.z, term->z, kPrecision);
      } else {
        acb_sub(total.z, total.z, term->z, kPrecision);
      }
      const std::size_t before = at_;
      sign = AdditiveSign();
      if (sign == 0) {
        at_ = before;
        return total;
      }
    }
  }

  std::optional<Value> Product() {
    std::optional<Value> value = Power();
    if (!value) return std::nullopt;
    while (true) {
      const std::size_t before = at_;
      bool divide = false;
      if (Take("×") || Take("·")) {
      } else if (Take("/")) {
        divide = true;
      } else if (!StartsOperand()) {
        at_ = before;
        return value;
      }
      std::optional<Value> factor = Power();
      if (!factor) return std::nullopt;
      if (divide) {
        acb_div(value->z, value->z, factor->z, kPrecision);
      } else {
        acb_mul(value->z, value->z, factor->z, kPrecision);
      }
      value->size = std::max(value->size, factor->size);
    }
  }

  bool StartsOperand() {
    Skip();
    if (at_ >= text_.size()) return false;
    const std::string_view rest = text_.substr(at_);
    return std::isdigit(static_cast<unsigned char>(rest[0])) != 0 || rest[0] == '(' ||
           rest.starts_with("√") || rest.starts_with("∛") || rest.starts_with("i") ||
           rest.starts_with("ω") || rest.starts_with("π") || rest.starts_with("cos") ||
           rest.starts_with("arccos");
  }

  std::optional<Value> Power() {
    std::optional<Value> base = Primary();
    if (!base) return std::nullopt;
    static const std::vector<std::string_view> kDigits = {"⁰", "¹", "²", "³", "⁴",
                                                          "⁵", "⁶", "⁷", "⁸", "⁹"};
    bool negative = false;
    long exponent = 0;
    bool any = false;
    if (text_.substr(at_).starts_with("⁻")) {
      negative = true;
      at_ += std::string_view("⁻").size();
    }
    while (true) {
      bool found = false;
      for (std::size_t d = 0; d < kDigits.size(); ++d) {
        if (text_.substr(at_).starts_with(kDigits[d])) {
          exponent = exponent * 10 + static_cast<long>(d);
          at_ += kDigits[d].size();
          found = any = true;
          break;
        }
      }
      if (!found) break;
    }
    if (!any) return negative ? std::nullopt : base;
    acb_pow_si(base->z, base->z, negative ? -exponent : exponent, kPrecision);
    base->size = Magnitude(base->z);
    return base;
  }

  std::optional<Value> Primary() {
    Skip();
    Value v;
    if (Take("(")) {
      std::optional<Value> inside = Sum();
      if (!inside || !Take(")")) return std::nullopt;
      return inside;
    }
    if (Take("√")) {
      std::optional<Value> radicand = Power();
      if (!radicand) return std::nullopt;
      acb_sqrt(radicand->z, radicand->z, kPrecision);
      radicand->size = Magnitude(radicand->z);
      return radicand;
    }
    if (Take("∛")) {
      // The real cube root of a real radicand.
      std::optional<Value> radicand = Power();
      if (!radicand) return std::nullopt;
      // A radicand that is 0 comes out of exact cancellation as a ball around 0.
      if (arb_contains_zero(acb_realref(radicand->z))) {
        arb_zero(acb_realref(radicand->z));
        return radicand;
      }
      const int sign = arb_is_negative(acb_realref(radicand->z)) ? -1 : 1;
      arb_abs(acb_realref(radicand->z), acb_realref(radicand->z));
      arb_root_ui(acb_realref(radicand->z), acb_realref(radicand->z), 3, kPrecision);
      if (sign < 0) arb_neg(acb_realref(radicand->z), acb_realref(radicand->z));
      radicand->size = Magnitude(radicand->z);
      return radicand;
    }
    if (Take("arccos") || Take("cos")) {
      const bool inverse = text_.substr(0, at_).ends_with("arccos");
      if (!Take("(")) return std::nullopt;
      std::optional<Value> argument = Sum();
      if (!argument || !Take(")")) return std::nullopt;
      if (inverse) {
        acb_acos(argument->z, argument->z, kPrecision);
      } else {
        acb_cos(argument->z, argument->z, kPrecision);
      }
      argument->size = Magnitude(argument->z);
      return argument;
    }
    if (Take("π")) {
      acb_const_pi(v.z, kPrecision);
      v.size = 4;
      return v;
    }
    if (Take("ω")) {
      // (−1 + √3 i)/2, a cube root of 1.
      arb_set_si(acb_realref(v.z), -1);
      arb_sqrt_ui(acb_imagref(v.z), 3, kPrecision);
      acb_mul_2exp_si(v.z, v.z, -1);
      v.size = 1;
      return v;
    }
    if (Take("i")) {
      acb_onei(v.z);
      v.size = 1;
      return v;
    }
    const std::size_t start = at_;
    while (at_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == '.')) {
      ++at_;
    }
    if (at_ == start) return std::nullopt;
    const std::string digits(text_.substr(start, at_ - start));
    arb_set_str(acb_realref(v.z), digits.c_str(), kPrecision);
    arb_zero(acb_imagref(v.z));
    v.size = Magnitude(v.z);
    return v;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int plus_minus_;
};

// Whether two members of a chain are equal: to far beyond any rounding after "=", to the 15
// digits of a rounded decimal (against the size of the terms) after "≈".
bool Equal(const Value& x, const Value& y, bool exact) {
  Value difference;
  acb_sub(difference.z, x.z, y.z, kPrecision);
  const double size = std::max({x.size, y.size, Magnitude(x.z), Magnitude(y.z)});
  return Magnitude(difference.z) <= (exact ? 1e-60 : 1e-13) * size;
}

// Splits a text at every occurrence of any of the separators.
std::vector<std::string> Split(const std::string& text, const std::vector<std::string>& marks) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  while (true) {
    std::size_t best = std::string::npos;
    std::size_t length = 0;
    for (const std::string& mark : marks) {
      const std::size_t at = text.find(mark, from);
      if (at < best) {
        best = at;
        length = mark.size();
      }
    }
    pieces.push_back(text.substr(from, best - from));
    if (best == std::string::npos) return pieces;
    from = best + length;
  }
}

// Every chain of a line that has two members or more which are numbers: the members that are,
// with whether each follows its neighbour after "=" (true) or "≈". Both signs are read for ±.
void ExpectChainsHold(const std::string& line, const std::string& where) {
  for (const std::string& clause : Split(line, {"，", "：", "时", "；"})) {
    std::vector<std::string> members;
    std::vector<bool> exact;
    std::size_t from = 0;
    while (true) {
      const std::size_t eq = clause.find(" = ", from);
      const std::size_t approx = clause.find(" ≈ ", from);
      const std::size_t at = std::min(eq, approx);
      members.push_back(clause.substr(from, at - from));
      if (at == std::string::npos) break;
      exact.push_back(at == eq);
      from = at + (at == eq ? 3 : std::string(" ≈ ").size());
    }
    for (int sign : {1, -1}) {
      std::optional<Value> previous;
      bool all_exact = true;
      for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) all_exact = all_exact && exact[i - 1];
        std::optional<Value> value = Reader(members[i], sign).Read();
        if (!value) {
          previous.reset();
          continue;
        }
        if (previous) {
          EXPECT_TRUE(Equal(*previous, *value, all_exact))
              << where << "\n  in: " << line << "\n  member: " << members[i];
        }
        previous = value;
      }
    }
  }
}

// The conclusion, the last line holding "∴", against the panel's answer (its tooltip): each
// unknown or root named with a value equal to the answer's decimal.
void ExpectConclusionIsTheAnswer(const std::vector<std::string>& lines, const std::string& answer,
                                 const std::string& where) {
  std::string conclusion;
  for (const std::string& line : lines) {
    if (line.starts_with("∴")) conclusion = line;
  }
  ASSERT_FALSE(conclusion.empty()) << where;
  std::vector<Value> told;
  for (const std::string& part : Split(conclusion.substr(std::string("∴").size()), {"，"})) {
    const std::vector<std::string> members = Split(part, {" = ", " ≈ "});
    std::optional<Value> value = Reader(members.back(), 1).Read();
    ASSERT_TRUE(value) << where << "\n  " << conclusion;
    // "X₂ = X₃ = 1" names two roots.
    for (std::size_t i = 0; i + 1 < members.size(); ++i) told.push_back(*value);
  }
  const std::vector<std::string> answer_lines = Split(answer, {"\n"});
  ASSERT_EQ(told.size(), answer_lines.size()) << where << "\n  " << conclusion << "\n" << answer;
  for (std::size_t i = 0; i < told.size(); ++i) {
    const std::vector<std::string> members = Split(answer_lines[i], {" = ", " ≈ "});
    std::optional<Value> decimal = Reader(members.back(), 1).Read();
    ASSERT_TRUE(decimal) << answer_lines[i];
    EXPECT_TRUE(Equal(told[i], *decimal, false))
        << where << "\n  " << conclusion << "\n  answer: " << answer_lines[i];
  }
}

// A random coefficient as a user types it: a whole number, or a decimal of one or two places,
// sometimes zero; a third of them with an exponent, up to 1E+20 and down to 1E-7, whose values
// the steps give as m×10ⁿ.
std::string Typed(Random& random) {
  const long whole = static_cast<long>(random.Below(21)) - 10;
  if (random.Below(3) == 0) {
    constexpr std::array<const char*, 6> kExponents = {"E-5", "E-7", "E+16", "E+20", "E3", "E-3"};
    return std::to_string(whole) + "." + std::to_string(random.Below(1000)) +
           kExponents[random.Below(kExponents.size())];
  }
  switch (random.Below(4)) {
    case 0:
      return std::to_string(whole) + "." + std::to_string(random.Below(10));
    case 1:
      return std::to_string(whole) + "." + std::to_string(10 + random.Below(90));
    default:
      return std::to_string(whole);
  }
}

TEST(WorkedSteps, EveryChainOfNumbersHoldsAndTheConclusionIsTheAnswer) {
  Random random(21);
  for (const PanelControls& source : kPanels) {
    for (int n = 0; n < 600; ++n) {
      FormFixture f;
      std::string where = std::string(source.page) + ":";
      for (std::size_t i = 0; i < source.coefficients.size(); ++i) {
        // Two unknowns as often as three: the Z column empty half of the time.
        const bool z_column = source.id == StepsPanel::System && i < 9 && i % 3 == 2;
        const std::string text = z_column && n % 2 == 0 ? "" : Typed(random);
        f.Type(source.coefficients[i], text);
        where += " " + text;
      }
      f.Press(source.solve);
      const WorkedSteps& steps = f.form.Steps().Steps(source.id);
      for (const std::string& line : steps.lines) ExpectChainsHold(line, where);
      const std::string& answer = f.form.Description(source.results.front().field);
      if (!answer.empty()) {
        ExpectConclusionIsTheAnswer(steps.lines, answer, where);
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Coefficients too long for exact forms: approximate steps, still true, and the answer's roots.
TEST(WorkedSteps, LongCoefficientsGiveApproximateStepsThatHold) {
  Random random(25);
  std::string digits = "1.";
  while (digits.size() < 25000) digits.push_back(static_cast<char>('0' + random.Below(10)));
  for (const PanelControls& source : kPanels) {
    for (const std::string other : {"3", "-3"}) {
      FormFixture f;
      for (std::size_t i = 0; i < source.coefficients.size(); ++i) {
        // The Z column and row 3 empty: two unknowns.
        const bool z_column =
            source.id == StepsPanel::System && ((i < 9 && (i % 3 == 2 || i >= 6)) || i == 11);
        f.Type(source.coefficients[i], z_column ? "" : i == 0 ? digits : other + std::to_string(i));
      }
      f.Press(source.solve);
      const std::string where = std::string(source.page) + " " + other;
      const std::vector<std::string>& lines = f.form.Steps().Steps(source.id).lines;
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(steps::kCheckLeftOut) != std::string::npos;
      })) << where;
      for (const std::string& line : lines) ExpectChainsHold(line, where);
      ExpectConclusionIsTheAnswer(lines, f.form.Description(source.results.front().field), where);
    }
  }
}

// ---- Recorded at the press, built when asked ----

TEST(StepsBook, RecordsTheCoefficientsAtThePressAndBuildsOnlyWhenAsked) {
  FormFixture f;
  int built = 0;
  std::vector<std::string> seen;
  f.form.Steps().SetBuilder(StepsPanel::Quadratic, [&](const std::vector<std::string>& texts) {
    ++built;
    seen = texts;
    return QuadraticSteps(texts);
  });
  int told = 0;
  f.form.Steps().SetListener([&] { ++told; });
  f.Type(Field::Text4, "");
  f.Type(Field::Text5, "2");
  f.Type(Field::Text6, "1");
  f.Press(Button::Command2);
  // The press wrote "1" into Text4 after its message; the steps keep what was pressed.
  EXPECT_EQ(f.form.Text(Field::Text4), "1");
  EXPECT_EQ(built, 0);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(f.form.Steps().LastSolved(), StepsPanel::Quadratic);
  EXPECT_EQ(f.form.Steps().Steps(StepsPanel::Quadratic).lines.front(), "0X² + 2X + 1 = 0");
  EXPECT_EQ(seen, (std::vector<std::string>{"", "2", "1"}));
  f.form.Steps().Steps(StepsPanel::Quadratic);
  EXPECT_EQ(built, 1);
  // A check is no solve: the page stays the solve's.
  f.Type(Field::Text5, "5");
  f.Press(Button::Command7);
  EXPECT_EQ(f.form.Steps().Steps(StepsPanel::Quadratic).lines.front(), "0X² + 2X + 1 = 0");
  EXPECT_EQ(built, 1);
}

TEST(StepsBook, APressRunApartRecordsItsTextsAsPressedWhenApplied) {
  FormFixture f;
  int told = 0;
  f.form.Steps().SetListener([&] { ++told; });
  f.Type(Field::Text5, "2");
  f.Type(Field::Text6, "1");
  const std::unique_ptr<PressJob> job = PressJob::Prepare(f.form, Button::Command2);
  ASSERT_NE(job, nullptr);
  job->Run(CancelToken());
  EXPECT_FALSE(f.form.Steps().Has(StepsPanel::Quadratic));
  job->Apply(f.form);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(f.form.Steps().LastSolved(), StepsPanel::Quadratic);
  EXPECT_EQ(f.form.Text(Field::Text4), "1");
  EXPECT_EQ(f.form.Steps().Steps(StepsPanel::Quadratic).lines.front(), "0X² + 2X + 1 = 0");
}

TEST(StepsBook, TurnsToThePanelSolvedLastAndResetForgetsEveryPage) {
  FormFixture f;
  StepsBook& book = f.form.Steps();
  EXPECT_EQ(book.LastSolved(), std::nullopt);
  EXPECT_TRUE(book.Steps(StepsPanel::Linear).lines.empty());
  f.Type(Field::Text1, "2");
  f.Type(Field::Text2, "-4");
  f.Press(Button::Command1);
  // A refused solve has its page too.
  f.Press(Button::Command4);
  EXPECT_EQ(book.LastSolved(), StepsPanel::System);
  EXPECT_EQ(book.Steps(StepsPanel::System).lines.back(),
            "请保证X、Y为有效元，其系数三个方程不能同时为零");
  EXPECT_EQ(book.Steps(StepsPanel::Linear).lines.front(), "2X − 4 = 0");
  f.form.Click(MenuItem::mnuFileNew);
  EXPECT_EQ(book.LastSolved(), std::nullopt);
  for (const PanelControls& controls : kPanels) {
    const StepsPanel panel = controls.id;
    EXPECT_FALSE(book.Has(panel));
    EXPECT_TRUE(book.Steps(panel).lines.empty());
  }
}

TEST(StepsRenderings, DrawRadicalsFractionsAndPowersAndSayThem) {
  const WorkedSteps steps = steps::Rendered({"X = (4 ± √44)/(2×1) = 2 ± √11", "∴ X₁ = 2/3"});
  EXPECT_EQ(steps.latex,
            "$X = \\frac{4 \\pm  \\sqrt{44}}{2\\times 1} = 2 \\pm  \\sqrt{11}$\\par\n"
            "$\\therefore  X_{1} = \\frac{2}{3}$\\par\n");
  EXPECT_EQ(steps.spoken, (std::vector<std::string>{
                              "X 等于 （2 乘 1） 分之 （4 正负 根号 44） 等于 2 正负 根号 11",
                              "所以 X 1 等于 3 分之 2"}));
  // A word joiner between the characters of a formula, which breaks only after its "=".
  EXPECT_NE(steps.html.find("√<span style=\"text-decoration: overline\">\u20601\u20601</span>"),
            std::string::npos);
  EXPECT_NE(
      steps.html.find("<b>∴\u2060\u00A0\u2060X\u2060₁\u2060\u00A0\u2060= <img src=\"tamrix-math:"
                      "formula/"),
      std::string::npos);
}

TEST(StepsRenderings, WriteTheCubeRootOfOneAsOmega) {
  EXPECT_EQ(steps::LatexOf("X₂ = ω²∛(−1 + √2)"), "$X_{2} = \\omega ^{2}\\sqrt[3]{-1 + \\sqrt{2}}$");
}

// Every power of ten in LaTeX and in words, whatever its digits and sign: the superscript digits
// are characters of two and three bytes.
TEST(StepsRenderings, WritePowersOfTenWithEveryDigitAndSign) {
  for (const auto& [line, latex, spoken] : {
           std::tuple<std::string, std::string, std::string>{"X = 1×10⁻⁶", "$X = 1\\times 10^{-6}$",
                                                             "X 等于 1 乘 10 的 负6 次方"},
           {"X = 1×10⁻¹⁴", "$X = 1\\times 10^{-14}$", "X 等于 1 乘 10 的 负14 次方"},
           {"X = 1×10¹⁶", "$X = 1\\times 10^{16}$", "X 等于 1 乘 10 的 16 次方"},
           {"X = 2×10⁴⁵⁶⁷⁸⁹⁰", "$X = 2\\times 10^{4567890}$", "X 等于 2 乘 10 的 4567890 次方"},
           {"X₁₂ = X₉", "$X_{12} = X_{9}$", "X 12 等于 X 9"},
           {"x ≤ 1×10⁻⁶，x ≥ −2", "$x \\leq  1\\times 10^{-6}$，$x \\geq  -2$",
            "x 小于等于 1 乘 10 的 负6 次方，x 大于等于 负 2"},
       }) {
    EXPECT_EQ(steps::LatexOf(line), latex) << line;
    EXPECT_EQ(steps::SpokenOf(line), spoken) << line;
  }
}

// The notations of a 解集: infinity, a union, the empty set and the reals as LaTeX writes them
// and as they are said, "+∞" said 正无穷大.
TEST(StepsRenderings, WriteTheNotationsOfASolutionSet) {
  for (const auto& [line, latex, spoken] : {
           std::tuple<std::string, std::string, std::string>{
               "用集合表示：{x | x < −2 或 x ≥ 1}，用区间表示：(−∞, −2) ∪ [1, +∞)",
               "用集合表示：$\\{x \\mid  x < -2$或$x \\geq  1\\}$，用区间表示：$\\left(-\\infty , "
               "-2\\right) \\cup  [1, +\\infty )$",
               "用集合表示 {x | x 小于 负 2 或 x 大于等于 1}，用区间表示 （负 无穷大, 负 2） 并 "
               "[1, 正 "
               "无穷大 )"},
           {"用集合表示：∅", "用集合表示：$\\varnothing$", "用集合表示 空集"},
           {"用集合表示：ℝ，用区间表示：(−∞, +∞)",
            "用集合表示：$\\mathbf{R}$，用区间表示：$\\left(-\\infty , +\\infty \\right)$",
            "用集合表示 实数集，用区间表示 （负 无穷大, 正 无穷大）"},
       }) {
    EXPECT_EQ(steps::LatexOf(line), latex) << line;
    EXPECT_EQ(steps::SpokenOf(line), spoken) << line;
  }
}

// A fraction bar takes what the line means: the number m×10ⁿ whole, the factors written side by
// side before it, of a coefficient before its unknown only the number.
TEST(StepsRenderings, SetFractionsOfNumbersAsTheLineMeansThem) {
  for (const auto& [line, latex, spoken] : {
           std::tuple<std::string, std::string, std::string>{
               "X = −5×10⁻³⁰⁷/(−2.5×10⁻³⁰⁰)",
               "$X = -\\frac{5\\times 10^{-307}}{-2.5\\times 10^{-300}}$",
               "X 等于 负 （负 2.5 乘 10 的 负300 次方） 分之 5 乘 10 的 负307 次方"},
           {"X₂ = ∛2(−1 + √3 i)/2，x = ±4√3 i/8",
            "$X_{2} = \\frac{\\sqrt[3]{2}\\left(-1 + \\sqrt{3} i\\right)}{2}$，$x = \\pm "
            "\\frac{4\\sqrt{3} i}{8}$",
            "X 2 等于 2 分之 三次根号 2 （负 1 加 根号 3 虚数单位 i），x 等于 正负 8 分之 4 根号 3 "
            "虚数单位 i"},
           {"x³ + 3/35x = 1/10⁻⁶", "$x^{3} + \\frac{3}{35}x = \\frac{1}{10^{-6}}$",
            "x 的立方 加 35 分之 3 x 等于 10 的 负6 次方 分之 1"},
       }) {
    EXPECT_EQ(steps::LatexOf(line), latex) << line;
    EXPECT_EQ(steps::SpokenOf(line), spoken) << line;
  }
}

}  // namespace
}  // namespace tamrix::testing
