#pragma once
// One solve and one check of a panel, through the window model, as its controls in the panel table
// say: what every panel's table of cases asserts alike.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/model/panel_table.h"
#include "recording_presenter.h"

namespace tamrix::testing {

// Types the coefficients into the panel's fields in order and presses its solve button: it shows
// `solve_messages`, writes `shown` into the result fields and leaves the typed texts; the check
// button is then enabled exactly when `check` is given, and a check shows it. Either way the check
// button ends disabled, a second check does nothing, the results stay and nothing is printed.
inline void ExpectSolveAndCheck(const PanelControls& panel, const std::vector<std::string>& typed,
                                const std::vector<std::string>& shown,
                                const std::vector<Message>& solve_messages,
                                const std::optional<Message>& check) {
  ASSERT_EQ(typed.size(), panel.coefficients.size());
  ASSERT_EQ(shown.size(), panel.results.size());
  FormFixture f;
  for (std::size_t i = 0; i < typed.size(); ++i) f.Type(panel.coefficients[i], typed[i]);
  EXPECT_EQ(f.Press(panel.solve), solve_messages);
  const auto expect_results = [&] {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(f.form.Text(panel.results[i].field), shown[i]) << panel.results[i].unknown;
    }
  };
  expect_results();
  for (std::size_t i = 0; i < typed.size(); ++i) {
    EXPECT_EQ(f.form.Text(panel.coefficients[i]), typed[i]) << Name(panel.coefficients[i]);
  }
  EXPECT_EQ(f.form.Enabled(panel.check), check.has_value());
  if (check) {
    EXPECT_EQ(f.Press(panel.check), std::vector{*check});
  }
  EXPECT_FALSE(f.form.Enabled(panel.check));
  EXPECT_TRUE(f.Press(panel.check).empty());  // one check per solve
  expect_results();
  EXPECT_TRUE(f.form.PrintedLines().empty());
}

}  // namespace tamrix::testing
