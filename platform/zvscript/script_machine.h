// Runs parsed macros against a session's state: the module-level statements of a text, or
// one command. Every statement, loop round and call is a step of the run's budget; calls
// nest at most to the call-depth limit, and the machine's own recursion (statements within
// statements, expressions within expressions, across calls) to kMaxRunDepth, so that no
// macro can exhaust the stack.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/zvscript/script_budget.h"
#include "platform/zvscript/script_builtins.h"
#include "platform/zvscript/script_state.h"

inline constexpr int kMaxRunDepth = 3000;

class ScriptMachine {
public:
    ScriptMachine(ScriptState& state, const ScriptLimits& limits);

    void RunStatements(const Block& block, bool optionExplicit);
    // A command's value; a name that is no variable, constant or procedure is an unknown
    // function.
    ScriptValue RunCommand(const Expr& command);

private:
    enum class Flow { Normal, ExitFor, ExitDo, ExitProcedure };

    struct Frame {
        const Procedure* procedure = nullptr;
        std::unordered_map<std::string, Slot> locals;
        Slot result;
    };

    class DepthGuard;
    class FrameGuard;

    bool OptionExplicit() const;
    Slot* FindVariable(const std::string& key);
    Slot& CreateVariable(const std::string& key);
    // The variable an assignment or a For counter writes, made when it may be.
    Slot& TargetFor(const std::string& key, const std::string& spelling, SourcePos pos);
    // The caller's variable a by-reference parameter stands for, or null to pass a value.
    Slot* ReferenceTarget(const Expr& argument);
    bool IsCallable(const std::string& key) const;

    Flow ExecBlock(const Block& block);
    Flow Exec(const Stmt& statement);
    Flow ExecFor(const Stmt& statement);
    Flow ExecDo(const Stmt& statement);
    Flow ExecWhile(const Stmt& statement);
    Flow ExecSelect(const Stmt& statement);
    bool Condition(const Expr& expr);

    ScriptValue Eval(const Expr& expr);
    ScriptValue EvalName(const Expr& expr);
    ScriptValue EvalCall(const std::string& key, const std::string& spelling,
                         const std::vector<ExprPtr>& args, SourcePos pos);
    ScriptValue CallProcedure(const Procedure& procedure, const std::vector<ExprPtr>& args,
                              const std::string& spelling, SourcePos pos);
    ScriptValue CallBuiltin(const Builtin& builtin, const std::vector<ExprPtr>& args,
                            const std::string& spelling, SourcePos pos);

    ScriptState& m_state;
    ScriptLimits m_limits;
    ScriptBudget m_budget;
    Frame* m_frame = nullptr;  // null at module level and in a command
    bool m_moduleExplicit = false;
    int m_callDepth = 0;
    int m_depth = 0;
};
