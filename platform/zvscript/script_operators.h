// The operators of the macro language on values, with VBScript's rules: "+" joins two texts
// and adds otherwise, "&" always joins, "\" and "Mod" work on whole numbers rounded half to
// even, And/Or/Xor/Not are logical on booleans and bitwise on numbers, and a number
// compares below a text that does not read as a number.
#pragma once

#include "platform/zvscript/script_budget.h"
#include "platform/zvscript/script_tree.h"

ScriptValue ApplyUnary(Op op, const ScriptValue& operand, SourcePos pos);
ScriptValue ApplyBinary(Op op, const ScriptValue& left, const ScriptValue& right, SourcePos pos,
                        ScriptBudget& budget);
// -1, 0 or 1, as the comparison operators and Select Case compare.
int CompareValues(const ScriptValue& left, const ScriptValue& right, SourcePos pos, ScriptBudget& budget);
