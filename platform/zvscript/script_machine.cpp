/*
 * Executes a parsed macro by walking its statement and expression trees. ExecBlock runs statements
 * through Exec, which calls Eval for values and comes back to ExecBlock for nested bodies. Each
 * statement returns a Flow, and any value but Normal travels outward until a loop or a procedure
 * call takes it up; errors travel as exceptions instead. m_frame decides where names are looked
 * up: in the running procedure first, then among the session's globals. Guard objects restore
 * m_frame and both depth counters however a level is left.
 */
#include "platform/zvscript/script_machine.h"

#include "platform/zvscript/script_operators.h"

namespace {

std::string QuotedName(const std::string& spelling) {
    return "'" + spelling + "'";
}

// Shared by procedures and built-in functions, so both give the same message.
[[noreturn]] void WrongArgumentCount(const std::string& spelling, SourcePos pos) {
    ThrowScriptError("Falsche Anzahl an Argumenten: " + QuotedName(spelling), pos);
}

}  // namespace

// One level of the machine's own recursion.
class ScriptMachine::DepthGuard {
public:
    DepthGuard(ScriptMachine& machine, SourcePos pos) : m_machine(machine) {
        // A constructor that throws gets no destructor call, so the count must be taken back here
        // by hand. Otherwise each failure would leave the depth one too high.
        if (++m_machine.m_depth > kMaxRunDepth) {
            --m_machine.m_depth;
            ThrowScriptError(kLimitExceeded, pos);
        }
    }
    ~DepthGuard() { --m_machine.m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    ScriptMachine& m_machine;
};

// Makes a procedure's frame the current one for the length of its call.
class ScriptMachine::FrameGuard {
public:
    // Saves the caller's frame, which may be null at module level. The frame passed in must
    // outlive the guard.
    FrameGuard(ScriptMachine& machine, Frame& frame) : m_machine(machine), m_saved(machine.m_frame) {
        m_machine.m_frame = &frame;
        ++m_machine.m_callDepth;
    }
    // Runs on an exception too, so an error inside a procedure does not leave m_frame pointing at
    // a destroyed frame.
    ~FrameGuard() {
        m_machine.m_frame = m_saved;
        --m_machine.m_callDepth;
    }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    ScriptMachine& m_machine;
    Frame* m_saved;
};

// One budget serves everything this machine runs, including nested calls and built-in functions.
ScriptMachine::ScriptMachine(ScriptState& state, const ScriptLimits& limits)
    : m_state(state), m_limits(limits), m_budget(limits) {}

void ScriptMachine::RunStatements(const Block& block, bool optionExplicit) {
    // Must be set before the first statement, as name lookups at module level read it. The flow
    // that ExecBlock returns is dropped.
    m_moduleExplicit = optionExplicit;
    ExecBlock(block);
}

ScriptValue ScriptMachine::RunCommand(const Expr& command) {
    if (command.kind == ExprKind::Name) {
        if (Slot* variable = FindVariable(command.key)) return variable->value;
        if (const ScriptValue* constant = FindIntrinsicConstant(command.key)) return *constant;
        // Goes straight to EvalCall and not through EvalName, which would read an unknown name as
        // Empty instead of reporting it.
        return EvalCall(command.key, command.spelling, command.operands, command.pos);
    }
    return Eval(command);
}

// A procedure keeps the option it was parsed with, whatever the calling text has set.
bool ScriptMachine::OptionExplicit() const {
    return m_frame ? m_frame->procedure->optionExplicit : m_moduleExplicit;
}

// The order of lookup makes a local hide a global of the same name. Null means that no variable of
// this name exists yet.
Slot* ScriptMachine::FindVariable(const std::string& key) {
    if (m_frame) {
        // Inside a function its own name is the result variable, both for reading and for
        // assigning.
        if (m_frame->procedure->isFunction && key == m_frame->procedure->key) return &m_frame->result;
        const auto found = m_frame->locals.find(key);
        // Follows a by-reference parameter to the caller's variable. One step is enough:
        // ReferenceTarget gets its slot from here too, so an alias never points at another alias.
        if (found != m_frame->locals.end()) return found->second.alias ? found->second.alias : &found->second;
    }
    return m_state.FindGlobal(key);
}

// In a procedure the new variable is local and ends with the call. References to elements of an
// unordered_map stay valid when it grows, so aliases to locals survive later additions.
Slot& ScriptMachine::CreateVariable(const std::string& key) {
    return m_frame ? m_frame->locals[key] : m_state.CreateGlobal(key);
}

bool ScriptMachine::IsCallable(const std::string& key) const {
    return m_state.FindProcedure(key) || FindBuiltin(key);
}

Slot& ScriptMachine::TargetFor(const std::string& key, const std::string& spelling, SourcePos pos) {
    // Must come before the check for callable names, or a function could not assign its own
    // result.
    if (Slot* slot = FindVariable(key)) {
        if (slot->isConst) ThrowScriptError("Zuweisung nicht zulässig: " + QuotedName(spelling), pos);
        return *slot;
    }
    // Without this, an assignment would create a variable that hides the constant or function of
    // that name.
    if (FindIntrinsicConstant(key) || IsCallable(key))
        ThrowScriptError("Zuweisung nicht zulässig: " + QuotedName(spelling), pos);
    if (OptionExplicit()) ThrowScriptError("Variable ist nicht definiert: " + QuotedName(spelling), pos);
    return CreateVariable(key);
}

Slot* ScriptMachine::ReferenceTarget(const Expr& argument) {
    // Only a plain name can be bound. For "(x)" the kind is Paren, so brackets around an argument
    // pass its value.
    if (argument.kind != ExprKind::Name) return nullptr;
    // A constant is passed as a value, so the procedure may change its parameter without touching
    // the constant.
    if (Slot* slot = FindVariable(argument.key)) return slot->isConst ? nullptr : slot;
    if (FindIntrinsicConstant(argument.key) || IsCallable(argument.key)) return nullptr;
    // An unknown name passed by reference is a new variable of the caller, as an
    // assignment would make it.
    return &TargetFor(argument.key, argument.spelling, argument.pos);
}

ScriptMachine::Flow ScriptMachine::ExecBlock(const Block& block) {
    for (const StmtPtr& statement : block) {
        const Flow flow = Exec(*statement);
        // The rest of the block is skipped and the reason handed up, for example ExitFor out of an
        // If inside a For.
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

bool ScriptMachine::Condition(const Expr& expr) {
    return ToBool(Eval(expr), expr.pos);
}

ScriptMachine::Flow ScriptMachine::Exec(const Stmt& statement) {
    // Held until the statement is done, so nested bodies and the expressions in them count on top
    // of it.
    DepthGuard depth(*this, statement.pos);
    m_budget.Step(statement.pos);
    switch (statement.kind) {
        case StmtKind::Assign: {
            // The value comes before the target: if evaluating it fails, no variable has been
            // created for the left side.
            ScriptValue value = Eval(*statement.exprs[0]);
            m_state.Store(TargetFor(statement.key, statement.spelling, statement.pos), std::move(value),
                          statement.pos);
            return Flow::Normal;
        }
        case StmtKind::Call:
            EvalCall(statement.key, statement.spelling, statement.exprs, statement.pos);
            return Flow::Normal;
        case StmtKind::If:
            // Tests run in order and stop at the first that holds; later conditions are not
            // evaluated. The body's flow is passed on, so an Exit inside an If reaches the loop
            // around it.
            for (const Branch& branch : statement.branches)
                if (branch.isElse || Condition(*branch.tests[0])) return ExecBlock(branch.body);
            return Flow::Normal;
        case StmtKind::For:
            return ExecFor(statement);
        case StmtKind::Do:
            return ExecDo(statement);
        case StmtKind::While:
            return ExecWhile(statement);
        case StmtKind::Select:
            return ExecSelect(statement);
        case StmtKind::Exit:
            return statement.exit == ExitKind::For  ? Flow::ExitFor
                   : statement.exit == ExitKind::Do ? Flow::ExitDo
                                                    : Flow::ExitProcedure;
    }
    return Flow::Normal;
}

// Start, end and step are taken once; the counter is read back each round, so the body
// may change it.
ScriptMachine::Flow ScriptMachine::ExecFor(const Stmt& statement) {
    const SourcePos pos = statement.pos;
    const double start = ToNumber(Eval(*statement.exprs[0]), statement.exprs[0]->pos);
    const double end = ToNumber(Eval(*statement.exprs[1]), statement.exprs[1]->pos);
    const double step =
        statement.exprs.size() > 2 ? ToNumber(Eval(*statement.exprs[2]), statement.exprs[2]->pos) : 1;
    // Resolved after the bounds, so a name used in them is read before the loop could create it as
    // its counter.
    Slot& counter = TargetFor(statement.key, statement.spelling, pos);
    m_state.Store(counter, ScriptValue::Number(start), pos);
    while (true) {
        // Charged each round, so a loop with an empty body uses up the budget as well.
        m_budget.Step(pos);
        const double value = ToNumber(counter.value, pos);
        // The sign of the step picks the direction. For 1 To 3 the body sees 1, 2 and 3, then 4 is
        // stored and fails the test, so the counter is 4 afterwards. A step of 0 counts as upward
        // and never changes the counter by itself.
        if (step >= 0 ? value > end : value < end) break;
        const Flow flow = ExecBlock(statement.body);
        if (flow == Flow::ExitFor) break;
        // ExitDo and ExitProcedure belong to something further out and leave this loop too.
        if (flow != Flow::Normal) return flow;
        m_state.Store(counter, ScriptValue::Number(CheckedResult(ToNumber(counter.value, pos) + step, pos)),
                      pos);
    }
    return Flow::Normal;
}

ScriptMachine::Flow ScriptMachine::ExecDo(const Stmt& statement) {
    // With none of the four tests the condition is not touched, and only an Exit or an error ends
    // the loop.
    const LoopTest test = statement.test;
    while (true) {
        m_budget.Step(statement.pos);
        if (test == LoopTest::WhileBefore && !Condition(*statement.exprs[0])) break;
        if (test == LoopTest::UntilBefore && Condition(*statement.exprs[0])) break;
        const Flow flow = ExecBlock(statement.body);
        if (flow == Flow::ExitDo) break;
        if (flow != Flow::Normal) return flow;
        // The tests after the body let it run at least once; those before it may skip it
        // altogether.
        if (test == LoopTest::WhileAfter && !Condition(*statement.exprs[0])) break;
        if (test == LoopTest::UntilAfter && Condition(*statement.exprs[0])) break;
    }
    return Flow::Normal;
}

ScriptMachine::Flow ScriptMachine::ExecWhile(const Stmt& statement) {
    while (true) {
        m_budget.Step(statement.pos);
        if (!Condition(*statement.exprs[0])) break;
        const Flow flow = ExecBlock(statement.body);
        // This loop takes up no Exit of its own: ExitFor or ExitDo from its body ends it and goes
        // on to the enclosing loop.
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

ScriptMachine::Flow ScriptMachine::ExecSelect(const Stmt& statement) {
    // Evaluated once, while the tests below are evaluated one by one until the first match.
    const ScriptValue subject = Eval(*statement.exprs[0]);
    for (const Branch& branch : statement.branches) {
        // Taken as soon as it is reached, so branches behind it would not be looked at.
        if (branch.isElse) return ExecBlock(branch.body);
        for (const ExprPtr& test : branch.tests)
            if (CompareValues(subject, Eval(*test), test->pos, m_budget) == 0) return ExecBlock(branch.body);
    }
    return Flow::Normal;
}

ScriptValue ScriptMachine::Eval(const Expr& expr) {
    // Each nested expression adds a level, on the same counter as the statements.
    DepthGuard depth(*this, expr.pos);
    switch (expr.kind) {
        case ExprKind::Literal:
            return expr.literal;
        case ExprKind::Name:
            return EvalName(expr);
        case ExprKind::Call:
            return EvalCall(expr.key, expr.spelling, expr.operands, expr.pos);
        case ExprKind::Paren:
            // Yields the inner value unchanged; the brackets matter only to ReferenceTarget.
            return Eval(*expr.operands[0]);
        case ExprKind::Unary:
            return ApplyUnary(expr.op, Eval(*expr.operands[0]), expr.pos);
        case ExprKind::Binary: {
            // Both sides are evaluated before the operator is applied, so And and Or do not
            // short-circuit. The separate variables also fix the order, left first, which C++
            // leaves open for function arguments.
            const ScriptValue left = Eval(*expr.operands[0]);
            const ScriptValue right = Eval(*expr.operands[1]);
            return ApplyBinary(expr.op, left, right, expr.pos, m_budget);
        }
    }
    return {};
}

// A name without brackets: a variable, a constant, or a call without arguments; an unknown
// name reads as Empty unless Option Explicit asks for declarations.
ScriptValue ScriptMachine::EvalName(const Expr& expr) {
    // In a function this reads the result so far; calling itself again takes brackets.
    if (Slot* variable = FindVariable(expr.key)) return variable->value;
    if (const ScriptValue* constant = FindIntrinsicConstant(expr.key)) return *constant;
    if (IsCallable(expr.key)) return EvalCall(expr.key, expr.spelling, expr.operands, expr.pos);
    if (OptionExplicit())
        ThrowScriptError("Variable ist nicht definiert: " + QuotedName(expr.spelling), expr.pos);
    return {};
}

ScriptValue ScriptMachine::EvalCall(const std::string& key, const std::string& spelling,
                                    const std::vector<ExprPtr>& args, SourcePos pos) {
    // Inside a function its own name with brackets calls it again.
    const bool ownFunction = m_frame && m_frame->procedure->isFunction && key == m_frame->procedure->key;
    // A variable hides a procedure of the same name, so using it with arguments is a type error
    // and not a call.
    if (!ownFunction && FindVariable(key))
        ThrowScriptError(std::string(kTypeMismatch) + ": " + QuotedName(spelling), pos);
    if (const std::shared_ptr<const Procedure> procedure = m_state.ProcedureRef(key))
        return CallProcedure(*procedure, args, spelling, pos);  // held while it runs
    // Reached only if the session has no procedure of this name; a macro's own procedure therefore
    // replaces a built-in one.
    if (const Builtin* builtin = FindBuiltin(key)) return CallBuiltin(*builtin, args, spelling, pos);
    ThrowScriptError("Unbekannte Funktion " + QuotedName(spelling), pos);
}

ScriptValue ScriptMachine::CallProcedure(const Procedure& procedure, const std::vector<ExprPtr>& args,
                                         const std::string& spelling, SourcePos pos) {
    if (args.size() != procedure.params.size()) WrongArgumentCount(spelling, pos);
    // m_callDepth counts the calls already running. With a limit of 2, two may be nested and the
    // third fails here, before its arguments are evaluated.
    if (m_callDepth >= m_limits.callDepth) ThrowScriptError(kLimitExceeded, pos);
    m_budget.Step(pos);
    Frame frame;
    frame.procedure = &procedure;
    // Arguments are taken in the caller's frame, left to right.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Parameter& parameter = procedure.params[i];
        // For a by-reference argument only the slot is bound and nothing is evaluated; a null
        // result falls back to passing the value.
        Slot* reference = parameter.byRef ? ReferenceTarget(*args[i]) : nullptr;
        ScriptValue value = reference ? ScriptValue() : Eval(*args[i]);
        Slot& local = frame.locals[parameter.key];
        local.alias = reference;
        local.value = std::move(value);
    }
    // Set up anew from the declarations on each call, so locals keep nothing from an earlier one.
    for (const Declaration& declaration : procedure.locals) {
        Slot& local = frame.locals[declaration.key];
        local.value = declaration.value;
        local.isConst = declaration.isConst;
    }
    // Only now does the new frame become current; any earlier, the arguments would be looked up
    // among the callee's variables. Declared after the frame, the guard is destroyed before it.
    FrameGuard current(*this, frame);
    // The flow is dropped, which is how ExitProcedure ends just this call and lets the caller go
    // on.
    ExecBlock(procedure.body);
    return procedure.isFunction ? frame.result.value : ScriptValue();
}

ScriptValue ScriptMachine::CallBuiltin(const Builtin& builtin, const std::vector<ExprPtr>& args,
                                       const std::string& spelling, SourcePos pos) {
    // Checked before any argument is evaluated, so a wrong count has no side effects.
    if (static_cast<int>(args.size()) < builtin.minArgs || static_cast<int>(args.size()) > builtin.maxArgs)
        WrongArgumentCount(spelling, pos);
    m_budget.Step(pos);
    std::vector<ScriptValue> values;
    values.reserve(args.size());
    for (const ExprPtr& arg : args) values.push_back(Eval(*arg));
    return builtin.run(BuiltinCall{m_budget, pos, values});
}
