#pragma once
// An equation as the student typed it, read into a tree: exact rational numbers, the one unknown
// with its letter as typed, sums, products, quotients, negations and whole powers. Every node keeps
// the characters it was read from, so a fault can be marked in the field and a step can quote what
// was typed.

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tamrix::typed {

struct Expr {
  enum class Op {
    Number,    // value
    Unknown,   // the unknown
    Add,       // args[0] + args[1] + …
    Subtract,  // args[0] − args[1]
    Multiply,  // args[0] × args[1] × … (written or implied)
    Divide,    // args[0] / args[1]
    Negate,    // −args[0]
    Power,     // args[0] ^ exponent, exponent a whole number ≥ 0
  };
  Op op = Op::Number;
  mpq_class value;        // for Number
  unsigned exponent = 0;  // for Power
  std::vector<Expr> args;
  // The characters of the typed text this node was read from, counted in Unicode code points from
  // 0: [begin, end).
  std::size_t begin = 0;
  std::size_t end = 0;
  // Whether the node was typed inside brackets of its own.
  bool bracketed = false;
};

// One equation: left = right. Text without "=" is read as text = 0, with `had_equals` false.
struct Equation {
  Expr left;
  Expr right;
  std::string unknown;  // the letter as typed ("x", "Y"); empty when no unknown appears
  bool had_equals = true;
};

}  // namespace tamrix::typed
