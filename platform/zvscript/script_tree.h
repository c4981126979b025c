// The parsed form of a macro text: expressions, statements, procedures and the program of
// one text. Built by the parser, run by the machine; names carry their folded key for
// lookup and their spelling for messages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/zvscript/script_error.h"
#include "platform/zvscript/script_value.h"

enum class ExprKind { Literal, Name, Call, Paren, Unary, Binary };

enum class Op {
    Neg,
    Not,
    Pow,
    Mul,
    Div,
    IntDiv,
    Mod,
    Add,
    Sub,
    Concat,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
    And,
    Or,
    Xor
};

struct Expr {
    ExprKind kind = ExprKind::Literal;
    SourcePos pos;
    Op op = Op::Add;
    ScriptValue literal;
    std::string key;                              // Name, Call
    std::string spelling;                         // Name, Call
    std::vector<std::unique_ptr<Expr>> operands;  // Paren, Unary, Binary; the arguments of a Call
    int depth = 1;                                // levels of this expression tree
};
using ExprPtr = std::unique_ptr<Expr>;

enum class StmtKind { Assign, Call, If, For, Do, While, Select, Exit };
enum class ExitKind { For, Do, Procedure };
enum class LoopTest { None, WhileBefore, UntilBefore, WhileAfter, UntilAfter };

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

// An If or ElseIf with its condition, a Case with its values, or the Else of either.
struct Branch {
    std::vector<ExprPtr> tests;
    bool isElse = false;
    Block body;
};

struct Stmt {
    StmtKind kind = StmtKind::Call;
    SourcePos pos;
    std::string key;  // Assign: target; Call: procedure; For: counter
    std::string spelling;
    std::vector<ExprPtr> exprs;    // Assign: value; Call: arguments; For: start, end, step;
                                   // Do, While: condition; Select: subject
    std::vector<Branch> branches;  // If, Select
    Block body;                    // For, Do, While
    LoopTest test = LoopTest::None;
    ExitKind exit = ExitKind::Procedure;
};

// A Dim (Empty) or Const (its literal) of a text or a procedure.
struct Declaration {
    std::string key;
    std::string spelling;
    bool isConst = false;
    ScriptValue value;
};

struct Parameter {
    std::string key;
    std::string spelling;
    bool byRef = true;
};

struct Procedure {
    std::string key;
    std::string spelling;
    bool isFunction = false;
    std::vector<Parameter> params;
    std::vector<Declaration> locals;  // every Dim and Const of the body, declared on entry
    Block body;
    bool optionExplicit = false;
    SourcePos pos;
};

// One macro text: its procedures, its module-level declarations and statements.
struct ScriptProgram {
    std::vector<std::shared_ptr<const Procedure>> procedures;
    std::vector<Declaration> globals;
    Block statements;
    bool optionExplicit = false;
};
