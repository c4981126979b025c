// The built-in functions of the macro language and the vb… constants that their arguments
// and answers use. MsgBox is the one way out of the interpreter: it goes to the
// user-interface message handler.
#pragma once

#include <string_view>
#include <vector>

#include "platform/zvscript/script_budget.h"
#include "platform/zvscript/script_value.h"

struct BuiltinCall {
    ScriptBudget& budget;
    SourcePos pos;
    const std::vector<ScriptValue>& args;
};

struct Builtin {
    const char* key;  // folded name
    int minArgs;
    int maxArgs;
    ScriptValue (*run)(const BuiltinCall& call);
};

// The built-in function of that folded name, or null.
const Builtin* FindBuiltin(std::string_view key);
// The value of the vb… constant of that folded name, or null.
const ScriptValue* FindIntrinsicConstant(std::string_view key);
