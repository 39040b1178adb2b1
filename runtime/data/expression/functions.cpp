/*
 * Keeps the operators, functions and aggregates of expressions in two constant tables of callables
 * that take a span of values. Small factories build the entries and give them their common
 * treatment of null. Lookups return pointers into the tables, which bound formulas hold on to, so
 * the tables must not change. The operand count is checked at lookup, and the entries index their
 * operands without checking again.
 */
#include "runtime/data/expression/functions.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/data/formats.h"

namespace dw {
namespace {

using operands = std::span<const scalar>;

struct entry {
  size_t least;
  size_t most;
  function run;
};

template <class Test>
entry comparison(Test test) {
  return {2, 2, [test](operands in) {
            // The test is applied to the order and 0: for 3 < 5 the order is negative, and
            // less(order, 0) holds. A null on either side gives false, even for "<>".
            return !in[0].is_null() && !in[1].is_null() && test(compare(in[0], in[1]), 0);
          }};
}

template <class Operation>
scalar calculate(operands in, Operation operation) {
  const auto left = in[0].as_double();
  const auto right = in[1].as_double();
  // Nothing else checks the divisor, so the null for a division by zero depends on the result
  // passing through as_double again.
  return left && right ? scalar(scalar(operation(*left, *right)).as_double()) : scalar();
}

template <class Operation>
entry arithmetic(Operation operation) {
  return {2, 2, [operation](operands in) { return calculate(in, operation); }};
}

// Only the first operand is checked for null; a later one reaches `run` as it is.
entry unless_null(size_t least, size_t most, const function& run) {
  return {least, most, [run](operands in) { return in[0].is_null() ? scalar() : run(in); }};
}

scalar add_or_join(operands in) {
  if (in[0].is_null() || in[1].is_null()) return {};
  // Numbers are added only when both sides are numbers; otherwise the two are joined as text.
  if (in[0].is_number() && in[1].is_number()) return calculate(in, std::plus());
  return in[0].to_string() + in[1].to_string();
}

scalar as_text(operands in) { return format_value(in[0], in.size() > 1 ? in[1].to_string() : QString()); }

scalar sum(operands in) {
  double total = 0;
  // A value that is no number adds 0, and the sum of no rows is 0, while the greatest of none is
  // null.
  for (const scalar& each : in) total += each.as_double().value_or(0);
  return total;
}

scalar greatest(operands in) {
  const auto less = [](const scalar& left, const scalar& right) { return compare(left, right) < 0; };
  return in.empty() ? scalar() : *std::ranges::max_element(in, less);
}

// The keys are in lower case, as the parser delivers names. "and", "or", "not" and "if" judge by
// is_true, so a null condition counts as false. "-" needs only two operands, since the parser
// writes a leading minus as a subtraction from 0.
const std::map<QString, entry> functions{
    {"=", comparison(std::equal_to())},
    {"<>", comparison(std::not_equal_to())},
    {"<", comparison(std::less())},
    {"<=", comparison(std::less_equal())},
    {">", comparison(std::greater())},
    {">=", comparison(std::greater_equal())},
    {"+", {2, 2, add_or_join}},
    {"-", arithmetic(std::minus())},
    {"*", arithmetic(std::multiplies())},
    {"/", arithmetic(std::divides())},
    {"and", {2, 2, [](operands in) { return is_true(in[0]) && is_true(in[1]); }}},
    {"or", {2, 2, [](operands in) { return is_true(in[0]) || is_true(in[1]); }}},
    {"not", {1, 1, [](operands in) { return !is_true(in[0]); }}},
    {"if", {3, 3, [](operands in) { return is_true(in[0]) ? in[1] : in[2]; }}},
    {"isnull", {1, 1, [](operands in) { return in[0].is_null(); }}},
    {"today", {0, 0, [](operands) { return QDate::currentDate(); }}},
    {"string", unless_null(1, 2, as_text)},
    {"lower", unless_null(1, 1, [](operands in) { return in[0].to_string().toLower(); })},
};

const std::map<QString, function> aggregates{
    {"sum", sum},
    {"max", greatest},
    {"count", [](operands in) { return in.size(); }},
};

}  // namespace

const function* find_function(const QString& name, size_t operand_count) {
  const auto found = functions.find(name);
  if (found == functions.end()) return nullptr;
  const auto& [least, most, run] = found->second;
  // A known name with the wrong number of operands is treated as unknown, so "if" with two
  // operands makes the expression invalid.
  return operand_count >= least && operand_count <= most ? &run : nullptr;
}

const function* find_aggregate(const QString& name) {
  const auto found = aggregates.find(name);
  return found == aggregates.end() ? nullptr : &found->second;
}

// A value without a number, null included, is false.
bool is_true(const scalar& value) { return value.as_double().value_or(0) != 0; }

}  // namespace dw
