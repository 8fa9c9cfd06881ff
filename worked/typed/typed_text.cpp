#include "worked/typed/typed_text.h"

#include "worked/steps/step_text.h"
#include "worked/typed/parser.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;

constexpr std::string_view kMinus = "−";
// The most decimal places a coefficient is written with as a decimal.
constexpr std::size_t kDecimalPlaces = 10;

// The places of a terminating decimal, or nothing when the denominator has other primes than 2
// and 5 or the decimal would be long.
std::optional<std::size_t> DecimalPlaces(const mpz_class& denominator) {
  mpz_class d = denominator;
  std::size_t twos = mpz_remove(d.get_mpz_t(), d.get_mpz_t(), mpz_class(2).get_mpz_t());
  std::size_t fives = mpz_remove(d.get_mpz_t(), d.get_mpz_t(), mpz_class(5).get_mpz_t());
  const std::size_t places = std::max(twos, fives);
  if (d != 1 || places > kDecimalPlaces) return std::nullopt;
  return places;
}

std::string Unsigned(const mpq_class& magnitude, bool decimal) {
  if (magnitude.get_den() == 1) return magnitude.get_num().get_str();
  if (decimal) {
    if (const auto places = DecimalPlaces(magnitude.get_den())) {
      mpz_class power;
      mpz_ui_pow_ui(power.get_mpz_t(), 10, *places);
      std::string digits = mpz_class(magnitude.get_num() * power / magnitude.get_den()).get_str();
      if (digits.size() <= *places) digits.insert(0, *places + 1 - digits.size(), '0');
      return digits.substr(0, digits.size() - *places) + "." +
             digits.substr(digits.size() - *places);
    }
  }
  return magnitude.get_num().get_str() + "/" + magnitude.get_den().get_str();
}

std::string NormalBracket(char32_t c) {
  switch (c) {
    case U'\uFF08':
      return "(";
    case U'\uFF09':
      return ")";
    case U'\u3010':
    case U'\uFF3B':
      return "[";
    case U'\u3011':
    case U'\uFF3D':
      return "]";
    case U'\uFF5B':
      return "{";
    case U'\uFF5D':
      return "}";
    default:
      return Utf8(c);
  }
}

// The digits and the point of a number as typed, in ASCII.
std::string TypedNumber(const std::u32string& text, const Expr& e) {
  std::string out;
  for (std::size_t i = e.begin; i < e.end; ++i) {
    const char32_t c = text[i];
    if (c >= U'0' && c <= U'9') out += static_cast<char>(c);
    if (c >= U'\uFF10' && c <= U'\uFF19') out += static_cast<char>('0' + (c - U'\uFF10'));
    if (c == U'.' || c == U'\u3002' || c == U'\uFF0E') out += '.';
  }
  return out;
}

// An unknown replaced by an expression in the others ("5 − x" for y), as the substitution writes
// it.
struct Replaced {
  char letter = 0;
  std::string with;
  // Whether `with` is a plain letter or unsigned number, which needs no brackets anywhere.
  bool plain = false;
};

class Writer {
 public:
  Writer(const Equation& equation, const PutIn* put_in, const Replaced* replaced = nullptr)
      : equation_(equation), put_in_(put_in), replaced_(replaced) {}

  std::string Write(const Expr& e) const {
    if (IsReplaced(e)) return Replacement(e, false);
    if (!e.bracketed) return Inner(e);
    const std::u32string& text = equation_.text;
    return NormalBracket(text[e.begin]) + Inner(e) + NormalBracket(text[e.end - 1]);
  }

 private:
  std::string Inner(const Expr& e) const {
    switch (e.op) {
      case Op::Number:
        return TypedNumber(equation_.text, e);
      case Op::Unknown:
        return put_in_ != nullptr ? steps::Put(steps::Num{ValueOf(e)}) : std::string(1, e.letter);
      case Op::Add:
        return Sum(e);
      case Op::Subtract:
        return Write(e.args[0]) + " − " + Write(e.args[1]);
      case Op::Multiply:
        return Product(e);
      case Op::Divide:
        return Write(e.args[0]) + "/" + Write(e.args[1]);
      case Op::Negate:
        return std::string(kMinus) + Write(e.args[0]);
      case Op::Power: {
        const std::string exponent = steps::Superscript(static_cast<long>(e.exponent));
        const Expr& base = e.args[0];
        // A value put in is bracketed unless it is a plain number: "(√3)²", "(−1)²", "5²".
        if (put_in_ != nullptr && base.op == Op::Unknown && !base.bracketed) {
          return steps::Powered(steps::Num{ValueOf(base)}, exponent);
        }
        return Write(base) + exponent;
      }
    }
    return {};
  }

  std::string Sum(const Expr& e) const {
    std::string text = WriteTerm(e.args[0], true);
    for (std::size_t i = 1; i < e.args.size(); ++i) {
      const Expr& term = e.args[i];
      const bool subtracted = term.op == Op::Negate && !term.bracketed;
      text += subtracted ? " − " + Write(term.args[0]) : " + " + WriteTerm(term, false);
    }
    return text;
  }

  std::string Product(const Expr& e) const {
    std::string text = Write(e.args[0]);
    for (std::size_t i = 1; i < e.args.size(); ++i) {
      const std::string factor = Write(e.args[i]);
      // A plain letter put in beside a factor is kept apart from it: "x×x", not "xx".
      const bool plain_letter = replaced_ != nullptr && replaced_->plain &&
                                (IsReplaced(e.args[i]) || IsReplaced(e.args[i - 1]));
      const bool times = put_in_ != nullptr || plain_letter || factor.starts_with(kMinus) ||
                         (factor[0] >= '0' && factor[0] <= '9') || factor[0] == '.';
      text += (times ? "×" : "") + factor;
    }
    return text;
  }

  // A term at the head of a sum, or after "+", where a sum put in needs no brackets unless it
  // begins with "−": "−3 − 3y + x", "x + (−3 − 3y)".
  std::string WriteTerm(const Expr& term, bool head) const {
    if (!IsReplaced(term)) return Write(term);
    return Replacement(term, head || !replaced_->with.starts_with(kMinus));
  }

  bool IsReplaced(const Expr& e) const {
    return replaced_ != nullptr && e.op == Op::Unknown && e.letter == replaced_->letter;
  }

  // The expression put in for the unknown: in the brackets typed around the unknown, or in brackets
  // of its own unless it is plain or stands where a sum may (`bare`).
  std::string Replacement(const Expr& unknown, bool bare) const {
    if (unknown.bracketed) {
      const std::u32string& text = equation_.text;
      return NormalBracket(text[unknown.begin]) + replaced_->with +
             NormalBracket(text[unknown.end - 1]);
    }
    if (bare || replaced_->plain) return replaced_->with;
    return "(" + replaced_->with + ")";
  }

  // The value put in for an unknown; its letter where none is.
  std::string ValueOf(const Expr& unknown) const {
    const auto value = put_in_->find(unknown.letter);
    return value != put_in_->end() ? value->second : std::string(1, unknown.letter);
  }

  const Equation& equation_;
  const PutIn* put_in_;
  const Replaced* replaced_;
};

}  // namespace

std::string NumberText(const mpq_class& value, bool decimal) {
  return (sgn(value) < 0 ? std::string(kMinus) : "") + Unsigned(abs(value), decimal);
}

std::string ExprText(const Equation& equation, const Expr& e, const std::string* put_in) {
  if (put_in == nullptr) return Writer(equation, nullptr).Write(e);
  PutIn values;
  if (!equation.unknown.empty()) values.emplace(equation.unknown.front(), *put_in);
  return Writer(equation, &values).Write(e);
}

std::string ExprText(const Equation& equation, const Expr& e, const PutIn& put_in) {
  return Writer(equation, &put_in).Write(e);
}

std::string ReplacedText(const Equation& equation, const Expr& e, char letter,
                         const std::string& with) {
  const bool plain = with.size() == 1 ||
                     (!with.empty() && with.find_first_not_of("0123456789.") == std::string::npos);
  const Replaced replaced{letter, with, plain};
  const Writer writer(equation, nullptr, &replaced);
  return e.op == Op::Unknown && e.letter == letter && !e.bracketed ? with : writer.Write(e);
}

std::string_view RelationSign(Relation relation) {
  switch (relation) {
    case Relation::Equal:
      return "=";
    case Relation::Less:
      return "<";
    case Relation::LessEqual:
      return "≤";
    case Relation::Greater:
      return ">";
    case Relation::GreaterEqual:
      return "≥";
  }
  return "=";
}

std::string EquationText(const Equation& equation) {
  const std::string left = ExprText(equation, equation.left);
  const std::string right = equation.had_equals ? ExprText(equation, equation.right) : "0";
  return left + " " + std::string(RelationSign(equation.relation)) + " " + right;
}

std::string SumText(const std::vector<Monomial>& terms, std::string_view unknown, bool decimal) {
  std::string text;
  for (const Monomial& term : terms) {
    if (term.coefficient == 0) continue;
    const bool negative = sgn(term.coefficient) < 0;
    std::string written = Unsigned(abs(term.coefficient), decimal);
    if (term.degree > 0) {
      if (written == "1") {
        written.clear();
      } else if (written.find('/') != std::string::npos) {
        written = "(" + written + ")";
      }
      written += std::string(unknown) + (term.degree > 1 ? steps::Superscript(term.degree) : "");
    }
    if (text.empty()) {
      text = negative ? std::string(kMinus) : "";
    } else {
      text += negative ? " − " : " + ";
    }
    text += written;
  }
  return text.empty() ? "0" : text;
}

std::string PolynomialText(const std::vector<mpq_class>& p, std::string_view unknown,
                           bool decimal) {
  std::vector<Monomial> terms;
  for (std::size_t k = p.size(); k-- > 0;) terms.push_back({p[k], static_cast<long>(k)});
  return SumText(terms, unknown, decimal);
}

}  // namespace tamrix::typed
