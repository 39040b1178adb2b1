/*
 * Parses an expression by recursive descent. `binary` goes down one level of operators at a time
 * until `primary` reads a literal, a name, a call or a bracket. The take methods skip blanks and
 * cut what they accept off the front of `rest_`, a view of the caller's text that must stay alive
 * meanwhile. Errors are thrown from any depth and become an empty result in parse_expression.
 */
#include "runtime/data/expression/parser.h"

#include <QStringList>

namespace dw {
namespace {

// Together they bound the depth of the tree, and with it every recursion over it. An operator counts
// wherever it stands, since it pushes down all that was read to its left.
constexpr int max_depth = 200;
constexpr int max_operators = 500;

struct syntax_error {};

// Operators that take two operands, from the loosest to the tightest.
const std::vector<QStringList> binary_levels{
    {"or"}, {"and"}, {"<>", "<=", ">=", "=", "<", ">"}, {"+", "-"}, {"*", "/"}};
constexpr size_t comparison_level = 2;

template <class... Operands>
syntax call(QString name, Operands... operands) {
  syntax node{.type = syntax::kind::call, .name = std::move(name)};
  (node.operands.push_back(std::move(operands)), ...);
  return node;
}

bool is_name_letter(QChar letter) { return letter.isLetterOrNumber() || letter == u'_'; }

class parser {
 public:
  explicit parser(QStringView text) : rest_(text) {}

  syntax whole() {
    syntax tree = binary(0, 0);
    // Without this check "1 2" would pass as 1.
    if (!rest_.trimmed().isEmpty()) throw syntax_error{};
    return tree;
  }

 private:
  syntax binary(size_t level, int depth) {
    if (depth > max_depth) throw syntax_error{};
    if (level == binary_levels.size()) return primary(depth);
    // Read at the level of comparisons, so "not a = b" negates the comparison, while "not a and b"
    // is (not a) and b.
    if (level == comparison_level && take(u"not")) return call("not", binary(level, depth + 1));
    syntax left = binary(level + 1, depth);
    while (const auto sign = take_any(binary_levels[level])) {
      if (++operators_ > max_operators) throw syntax_error{};
      // Builds to the left: 10 - 4 - 3 becomes (10 - 4) - 3. The right operand is read one level
      // tighter, which leaves the next sign of this level to the loop.
      left = call(*sign, std::move(left), binary(level + 1, depth + 1));
    }
    return left;
  }

  syntax primary(int depth) {
    // The minus takes a single primary, so -2 * 3 is (0 - 2) * 3. Going through `binary` keeps a
    // long run of signs under the depth limit.
    if (take(u"-")) return call("-", syntax{.value = 0}, binary(binary_levels.size(), depth + 1));
    if (take(u"(")) {
      syntax inner = binary(0, depth + 1);
      expect(u")");
      return inner;
    }
    // The takes above have already trimmed blanks, so front() below sees the first character that
    // matters.
    if (rest_.isEmpty()) throw syntax_error{};
    if (rest_.front() == u'\'' || rest_.front() == u'"') return {.value = quoted()};
    if (rest_.front().isDigit()) return {.value = numeral()};
    // These words are tried before names, so a column called null, true or false cannot be
    // reached. An empty node is the literal null.
    if (take(u"null")) return {};
    if (take(u"true")) return {.value = true};
    if (take(u"false")) return {.value = false};
    QString name = take_while(is_name_letter).toLower();
    if (take(u"(")) return with_operands(call(std::move(name)), depth);
    return {.type = syntax::kind::name, .name = std::move(name)};
  }

  syntax with_operands(syntax node, int depth) {
    if (take(u")")) return node;
    do node.operands.push_back(binary(0, depth + 1));
    while (take(u","));
    // "for all" is consumed here and leaves the group at 0, the same as no "for"; "for group 2"
    // sets it to 2.
    if (take(u"for") && !take(u"all")) {
      expect(u"group");
      node.group = numeral().to_int();
    }
    expect(u")");
    return node;
  }

  scalar numeral() {
    const scalar digits = take_while([](QChar letter) { return letter.isDigit() || letter == u'.'; });
    // Digits and dots are taken as one run, and as_double decides whether they form a number.
    if (!digits.as_double()) throw syntax_error{};
    return digits.as_double();
  }

  QString quoted() {
    const QChar quote = rest_.front();
    QString text;
    while (true) {
      const auto end = rest_.indexOf(quote, 1);
      if (end < 0) throw syntax_error{};
      text += rest_.sliced(1, end - 1);
      rest_ = rest_.sliced(end + 1);
      // A quote right after the closing one means a doubled quote, and it serves as the opening
      // quote of the next round. 'it''s' gives it, then a quote, then s.
      if (!rest_.startsWith(quote)) return text;
      text += quote;
    }
  }

  QString take_while(bool (*belongs)(QChar)) {
    rest_ = rest_.trimmed();
    const auto length = std::ranges::find_if_not(rest_, belongs) - rest_.begin();
    // An unexpected sign where a name is due ends here, as it has no letter to take.
    if (length == 0) throw syntax_error{};
    const QString taken = rest_.first(length).toString();
    rest_ = rest_.sliced(length);
    return taken;
  }

  bool take(QStringView token) {
    rest_ = rest_.trimmed();
    if (!rest_.startsWith(token, Qt::CaseInsensitive)) return false;
    const QStringView after = rest_.sliced(token.size());
    // A word must end where the token ends, so "or" is not found at the front of "order". Signs
    // need no such check.
    if (is_name_letter(token.front()) && !after.isEmpty() && is_name_letter(after.front())) return false;
    rest_ = after;
    return true;
  }

  std::optional<QString> take_any(const QStringList& tokens) {
    // Tokens are tried in the order of the list, so a longer sign must stand before its beginning:
    // with "<" ahead of "<=", the "=" would be left over.
    const auto found = std::ranges::find_if(tokens, [this](const QString& token) { return take(token); });
    return found == tokens.end() ? std::nullopt : std::optional(*found);
  }

  void expect(QStringView token) {
    if (!take(token)) throw syntax_error{};
  }

  QStringView rest_;
  int operators_ = 0;
};

}  // namespace

std::optional<syntax> parse_expression(const QString& text) {
  try {
    return parser(text).whole();
  } catch (const syntax_error&) {
    return std::nullopt;
  }
}

}  // namespace dw
