// Tests of the linear_system panel.

#include <gtest/gtest.h>
