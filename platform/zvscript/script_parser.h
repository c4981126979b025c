// Reads a macro text into its program, or a command into one expression. Stops at the
// first error with its line and column; nesting of blocks and expressions deeper than
// kMaxNesting levels is refused, so that no input can exhaust the stack here or in the
// machine that runs the result.
#pragma once

#include <string_view>

#include "platform/zvscript/script_tree.h"

inline constexpr int kMaxNesting = 200;

// Throws ScriptError.
ScriptProgram ParseScript(std::string_view text);
// A call ("f( 4, 2)", "Call f(4)", "f 4, 2") or an expression, placed at -1/-1 throughout.
// Throws ScriptError.
ExprPtr ParseCommand(std::string_view command);
