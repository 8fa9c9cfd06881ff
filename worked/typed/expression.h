#pragma once
// An equation or an inequality as the student typed it, read into a tree: exact rational numbers,
// the unknowns with their letters as typed, sums, products, quotients, negations and whole powers.
// Every node keeps the characters it was read from, so a fault can be marked in the field and a
// step can quote what was typed.

#include <gmpxx.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tamrix::typed {

struct Expr {
  enum class Op {
    Number,    // value
    Unknown,   // an unknown, its letter in `letter`
    Add,       // args[0] + args[1] + …; in a sum of three terms or more, a term after "−" is a
               // Negate that begins at the sign
    Subtract,  // args[0] − args[1]: a sum of two terms, the second after "−"
    Multiply,  // args[0] × args[1] × … (written or implied)
    Divide,    // args[0] / args[1]
    Negate,    // −args[0]
    Power,     // args[0] ^ exponent, exponent a whole number ≥ 0
  };
  Op op = Op::Number;
  mpq_class value;        // for Number
  unsigned exponent = 0;  // for Power
  char letter = 0;        // for Unknown: an ASCII letter, a full-width one read as ASCII
  std::vector<Expr> args;
  // The characters of the typed text this node was read from, counted in Unicode code points from
  // 0: [begin, end).
  std::size_t begin = 0;
  std::size_t end = 0;
  // Whether the node was typed inside brackets of its own; [begin, end) then takes them in.
  bool bracketed = false;
};

// How the two sides of a relation compare: "=", "<", "≤", ">" or "≥".
enum class Relation { Equal, Less, LessEqual, Greater, GreaterEqual };

// An unknown as typed, and where it first stands (in code points from 0).
struct Letter {
  char letter = 0;
  std::size_t first = 0;
};

// One equation, left = right, or one inequality, left < right and so on. Text without a relation
// is read as text = 0, with `had_equals` false.
struct Equation {
  Expr left;
  Expr right;
  Relation relation = Relation::Equal;
  // Where the relation's sign stands, and how many code points it takes ("<=" two).
  std::size_t relation_at = 0;
  std::size_t relation_length = 0;
  std::string unknown;           // the first letter typed ("x", "Y"); empty when no unknown appears
  std::vector<Letter> unknowns;  // every letter, in the order they first appear
  bool had_equals = true;
  // The text as typed, in code points: what the nodes' begin and end count.
  std::u32string text;
};

// What was typed that cannot be read: where (in code points from 0) and what the field marks.
struct Fault {
  std::size_t position = 0;
  std::size_t length = 1;
  std::string message;
};

}  // namespace tamrix::typed
