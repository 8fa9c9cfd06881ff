// Tests of the quadratic panel.

#include <gtest/gtest.h>
