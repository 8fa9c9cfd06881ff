// Reading coefficients and writing results as text.

#include <gtest/gtest.h>

#include "numtext/number_text.h"

namespace tamrix {
namespace {

TEST(ReadCoefficient, Smoke) { EXPECT_EQ(ReadCoefficient("3E+6").value, 3e6); }

}  // namespace
}  // namespace tamrix
