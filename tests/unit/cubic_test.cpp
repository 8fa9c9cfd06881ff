// Tests of the cubic panel.

#include <gtest/gtest.h>
