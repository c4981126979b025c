/*
 * Applies the operators of the macro language to values. ApplyBinary picks the rule by operator
 * and then by the operands' types, and CompareValues gives the one ordering behind all six
 * comparisons, which the machine also uses for Select Case. Work on texts is charged to the run's
 * budget before it is done. Errors are thrown with the place the caller passes in, and operands
 * are never changed.
 */
#include "platform/zvscript/script_operators.h"

#include <cmath>

namespace {

int CompareNumbers(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Compares bytes, so case matters and "Z" comes before "a". The result is reduced to -1, 0 or 1.
int CompareTexts(const std::string& a, const std::string& b, SourcePos pos, ScriptBudget& budget) {
    // The comparison reads no further than the shorter text, so only that length is charged.
    budget.ChargeText(std::min(a.size(), b.size()), pos);
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

ScriptValue Join(const std::string& a, const std::string& b, SourcePos pos, ScriptBudget& budget) {
    // Announced to the budget before any memory is reserved for the result.
    budget.NewText(a.size() + b.size(), pos);
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return ScriptValue::Text(std::move(joined));
}

ScriptValue Logical(Op op, const ScriptValue& left, const ScriptValue& right, SourcePos pos) {
    // Only two Booleans give a Boolean. Any other pair is combined bit by bit as whole numbers: 6
    // And 3 is 2, 6 Or 3 is 7, 6 Xor 3 is 5.
    if (left.type() == ScriptValue::Type::Boolean && right.type() == ScriptValue::Type::Boolean) {
        const bool a = left.boolean(), b = right.boolean();
        return ScriptValue::Boolean(op == Op::And ? (a && b) : op == Op::Or ? (a || b) : (a != b));
    }
    const long a = ToLong(left, pos), b = ToLong(right, pos);
    return ScriptValue::Number(static_cast<double>(op == Op::And  ? (a & b)
                                                   : op == Op::Or ? (a | b)
                                                                  : (a ^ b)));
}

}  // namespace

ScriptValue ApplyUnary(Op op, const ScriptValue& operand, SourcePos pos) {
    if (op == Op::Not) {
        if (operand.type() == ScriptValue::Type::Boolean) return ScriptValue::Boolean(!operand.boolean());
        // Flips all bits, so Not 5 is -6.
        return ScriptValue::Number(static_cast<double>(~ToLong(operand, pos)));
    }
    const double value = ToNumber(operand, pos);
    // Negating 0 would give a negative zero in floating point, so plain 0 is returned.
    return ScriptValue::Number(value == 0 ? 0.0 : -value);
}

int CompareValues(const ScriptValue& left, const ScriptValue& right, SourcePos pos, ScriptBudget& budget) {
    // Without a text on either side the order is numeric, with Booleans and Empty converted first.
    if (!left.IsText() && !right.IsText()) return CompareNumbers(ToNumber(left, pos), ToNumber(right, pos));
    // Empty is "" beside a text.
    if (left.IsText() == right.IsText() || left.IsEmpty() || right.IsEmpty())
        return CompareTexts(ToText(left), ToText(right), pos, budget);
    // A number and a text: numerically when the text reads as a number, else the number is
    // the smaller.
    const ScriptValue& text = left.IsText() ? left : right;
    // Both texts and the Empty cases are done, so exactly one side is a text here.
    const ScriptValue& number = left.IsText() ? right : left;
    budget.ChargeText(text.TextBytes(), pos);
    const NumericText read = ReadNumericText(text.text());
    const int numberFirst =
        read.kind == NumericText::Kind::Number ? CompareNumbers(number.number(), read.value) : -1;
    // numberFirst is the order with the number on the left and is turned round when the text
    // stands there. For "10" against 9, comparing 9 with 10 gives -1, so the result is 1 and "10"
    // is greater.
    return left.IsText() ? -numberFirst : numberFirst;
}

ScriptValue ApplyBinary(Op op, const ScriptValue& left, const ScriptValue& right, SourcePos pos,
                        ScriptBudget& budget) {
    switch (op) {
        case Op::Concat:
            return Join(ToText(left), ToText(right), pos, budget);
        case Op::Add:
            // Two texts are joined, so "1" + "2" is "12", while 1 + "2" falls through to the
            // numeric sum 3.
            if (left.IsText() && right.IsText()) return Join(left.text(), right.text(), pos, budget);
            // Empty beside a text leaves the text as it is, without building a new one.
            if (left.IsEmpty() && right.IsText()) return right;
            if (right.IsEmpty() && left.IsText()) return left;
            return ScriptValue::Number(CheckedResult(ToNumber(left, pos) + ToNumber(right, pos), pos));
        case Op::Sub:
            return ScriptValue::Number(CheckedResult(ToNumber(left, pos) - ToNumber(right, pos), pos));
        case Op::Mul:
            return ScriptValue::Number(CheckedResult(ToNumber(left, pos) * ToNumber(right, pos), pos));
        case Op::Div: {
            const double a = ToNumber(left, pos), b = ToNumber(right, pos);
            // Tested first, because dividing doubles by zero raises no error but yields infinity
            // or NaN.
            if (b == 0) ThrowScriptError(kDivisionByZero, pos);
            return ScriptValue::Number(CheckedResult(a / b, pos));
        }
        case Op::Pow: {
            const double a = ToNumber(left, pos), b = ToNumber(right, pos);
            // Zero to a negative power is a division by zero: 0 ^ -1 would be 1 / 0.
            if (a == 0 && b < 0) ThrowScriptError(kDivisionByZero, pos);
            return ScriptValue::Number(CheckedResult(std::pow(a, b), pos));
        }
        case Op::IntDiv:
        case Op::Mod: {
            const long long a = ToLong(left, pos), b = ToLong(right, pos);
            if (b == 0) ThrowScriptError(kDivisionByZero, pos);
            return ScriptValue::Number(static_cast<double>(op == Op::IntDiv ? a / b : a % b));
        }
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge: {
            // Computed once and then read by each operator, so that, for example, Le and Gt are
            // always opposites.
            const int order = CompareValues(left, right, pos, budget);
            const bool result = op == Op::Eq   ? order == 0
                                : op == Op::Ne ? order != 0
                                : op == Op::Lt ? order < 0
                                : op == Op::Gt ? order > 0
                                : op == Op::Le ? order <= 0
                                               : order >= 0;
            return ScriptValue::Boolean(result);
        }
        case Op::And:
        case Op::Or:
        case Op::Xor:
            return Logical(op, left, right, pos);
        case Op::Neg:
        case Op::Not:
            break;
    }
    // Reached for the one-operand operators, which use the left value and ignore the right.
    return ApplyUnary(op, left, pos);
}
