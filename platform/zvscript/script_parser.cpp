/*
 * Recursive-descent parser that turns the tokens of a macro text into a ScriptProgram, or a single
 * command into one expression tree. Control runs from ParseBlock through ParseStatement to the
 * method for the construct at hand, which calls ParseBlock again for a body, while ParseExpr and
 * ParsePrimary build the expressions. They share one cursor that moves forward only; lookahead
 * reads tokens without moving it. Declarations and procedures yield no statement but go straight
 * into the program or the current procedure, where a name defined twice is refused. The first
 * error throws, so a Parser serves one text and is then dropped.
 */
#include "platform/zvscript/script_parser.h"

#include <algorithm>
#include <set>

#include "platform/zvscript/script_lexer.h"

namespace {

constexpr int kPrecXor = 3, kPrecOr = 4, kPrecAnd = 5, kPrecCompare = 7, kPrecConcat = 8, kPrecAdd = 9,
              kPrecMod = 10, kPrecIntDiv = 11, kPrecMul = 12, kPrecPow = 14;

struct BinaryEntry {
    Op op;
    int prec;
};

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    ScriptProgram Program() {
        ScriptProgram program;
        // Declare and ParseProcedure write through this pointer to a local, so it is good only
        // while Program() runs. Command() leaves it null, which works because expressions declare
        // nothing.
        m_program = &program;
        SkipSeparators();
        if (IsKw(Kw::Option)) {
            ParseOptionExplicit();
            // Must be set before the statements are parsed, because ParseProcedure copies the flag
            // into each procedure.
            program.optionExplicit = true;
        }
        program.statements = ParseBlock(nullptr);
        return program;
    }

    // Here "x = 1" is a comparison and not an assignment, because the whole command goes through
    // ParseExpr.
    ExprPtr Command() {
        ExprPtr expr;
        if (IsKw(Kw::Call)) {
            expr = ParseCallKeyword();
        } else {
            expr = ParseExpr(0);
            // "f 4, 2" first parses as the bare name f and stops at the 4; the node is then turned
            // into a call and takes 4 and 2 as operands. Only a bare name qualifies: "(f) 4" gives
            // a Paren node, so the 4 is left over and refused below.
            if (expr->kind == ExprKind::Name && StartsExpression(Cur())) {
                expr->kind = ExprKind::Call;
                ParseArgumentList(expr->operands);
                UpdateDepth(*expr);
            }
        }
        if (Cur().kind != Tok::End) Fail("Ende der Anweisung erwartet");
        return expr;
    }

private:
    // Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : m_parser(parser) {
            // 200 open levels pass and the 201st fails. ParseBlock, ParseStatement and ParseExpr
            // each take one, so a block inside a block costs two levels and a pair of parentheses
            // costs one.
            if (++m_parser.m_nesting > kMaxNesting) m_parser.Fail("Verschachtelung zu tief");
        }
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& m_parser;
    };

    // Needs at least one token; Next() stops at the last one, so the index stays in range.
    const Token& Cur() const { return m_tokens[m_at]; }
    const Token& Peek(std::size_t ahead) const {
        return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)];
    }
    void Next() {
        if (m_at + 1 < m_tokens.size()) ++m_at;
    }
    bool IsKw(Kw keyword) const { return Cur().kind == Tok::Name && Cur().keyword == keyword; }
    // "Step" and "Explicit" have no keyword of their own and count as plain names. ParseFor and
    // ParseOptionExplicit recognise them by their text, so they remain usable as variable names.
    bool IsPlainName(const Token& token) const {
        return token.kind == Tok::Name && token.keyword == Kw::None;
    }
    bool Accept(Tok kind) {
        if (Cur().kind != kind) return false;
        Next();
        return true;
    }
    void Expect(Tok kind, const char* message) {
        if (!Accept(kind)) Fail(message);
    }
    void ExpectKw(Kw keyword, const char* message) {
        if (!IsKw(keyword)) Fail(message);
        Next();
    }
    [[noreturn]] void Fail(const std::string& message) const { ThrowScriptError(message, Cur().pos); }
    [[noreturn]] void Fail(const std::string& message, SourcePos pos) const {
        ThrowScriptError(message, pos);
    }

    // Else counts as an end because it follows a statement directly in "If c Then a Else b". In a
    // block this is still refused, since ParseBlock checks with AtLineOrStatementEnd, which leaves
    // Else out.
    static bool EndsStatement(const Token& token) {
        return token.kind == Tok::Newline || token.kind == Tok::Colon || token.kind == Tok::End ||
               (token.kind == Tok::Name && token.keyword == Kw::Else);
    }
    bool AtLineOrStatementEnd() const {
        return Cur().kind == Tok::Newline || Cur().kind == Tok::Colon || Cur().kind == Tok::End;
    }
    // A block's head ("Do While x", "Case 1", "Else") stands alone up to ':' or the line end.
    void RequireStatementEnd() {
        if (!AtLineOrStatementEnd()) Fail("Ende der Anweisung erwartet");
    }
    void SkipSeparators() {
        while (Cur().kind == Tok::Newline || Cur().kind == Tok::Colon) Next();
    }
    // Stops at any block word, not just the one that fits. The caller checks whether it is its
    // own, so a "Loop" inside an open If ends the body and ParseIf then reports the missing "End
    // If".
    bool AtBlockEnd() const {
        if (Cur().kind != Tok::Name) return false;
        switch (Cur().keyword) {
            case Kw::Else:
            case Kw::ElseIf:
            case Kw::End:
            case Kw::Next:
            case Kw::Loop:
            case Kw::Wend:
            case Kw::Case:
                return true;
            default:
                return false;
        }
    }
    static bool StartsExpression(const Token& token) {
        switch (token.kind) {
            case Tok::Number:
            case Tok::String:
            case Tok::LParen:
            case Tok::Minus:
            case Tok::Plus:
                return true;
            case Tok::Name:
                return token.keyword == Kw::None || token.keyword == Kw::Not || token.keyword == Kw::True ||
                       token.keyword == Kw::False || token.keyword == Kw::Empty;
            default:
                return false;
        }
    }

    // Runs only at the very start of a program, after empty lines and colons; an Option met later
    // reaches ParseStatement and fails there.
    void ParseOptionExplicit() {
        Next();
        if (!IsPlainName(Cur()) || FoldName(Cur().text) != "explicit") Fail("'Explicit' erwartet");
        Next();
        RequireStatementEnd();
    }

    // Statements up to the end of a block (a word such as "Next", "End", "Else"), which is
    // left for the caller; at the top level (expected == nullptr) up to the end of the text.
    Block ParseBlock(const char* expected) {
        Nesting nesting(*this);
        // The top level counts as 1 and a body as 2 or more; ParseStatement uses this to allow
        // procedures at the top level only.
        ++m_blockDepth;
        Block block;
        while (true) {
            SkipSeparators();
            if (Cur().kind == Tok::End) {
                if (expected) Fail(expected);
                break;
            }
            if (AtBlockEnd()) {
                if (!expected) Fail("Unerwartetes " + Quoted(Cur().text));
                break;
            }
            // Declarations return null and must not be stored, so a block holding only "Dim x"
            // ends up empty.
            if (StmtPtr statement = ParseStatement(false)) block.push_back(std::move(statement));
            // Catches whatever a statement method left unread, such as the 4 in "Call f 4" or the
            // i in "Next i". The statement methods rely on this and do not check their own end.
            if (!AtLineOrStatementEnd()) Fail("Ende der Anweisung erwartet");
        }
        --m_blockDepth;
        return block;
    }

    // One statement; null for declarations, which take effect when their scope is entered.
    StmtPtr ParseStatement(bool singleLine) {
        Nesting nesting(*this);
        const Token& token = Cur();
        if (token.kind != Tok::Name) Fail("Anweisung erwartet");
        switch (token.keyword) {
            case Kw::None:
                return ParseNameStatement();
            case Kw::Dim:
                ParseDim();
                return nullptr;
            case Kw::Const:
                ParseConst();
                return nullptr;
            case Kw::Call: {
                // Taken before the keyword is consumed, so the statement is placed at "Call" and
                // not at the name.
                const SourcePos pos = Cur().pos;
                ExprPtr call = ParseCallKeyword();
                return MakeCall(pos, std::move(call));
            }
            case Kw::Exit:
                return ParseExit();
            case Kw::If:
                return ParseIf();
            case Kw::For:
            case Kw::Do:
            case Kw::While:
            case Kw::Select:
                if (singleLine) Fail("Blockanweisung in einzeiligem If nicht erlaubt");
                if (token.keyword == Kw::For) return ParseFor();
                if (token.keyword == Kw::Do) return ParseDo();
                if (token.keyword == Kw::While) return ParseWhile();
                return ParseSelect();
            case Kw::Function:
            case Kw::Sub:
                // As procedures start only at depth 1 and outside each other, no loop is open at
                // that point, and ParseProcedure need not save or reset m_forDepth and m_doDepth.
                if (singleLine || m_proc || m_blockDepth != 1) Fail("Prozedurdefinition hier nicht erlaubt");
                ParseProcedure();
                return nullptr;
            case Kw::Option:
                Fail("Option Explicit muss die erste Anweisung sein");
            default:
                Fail("Anweisung erwartet");
        }
    }

    // Takes the call expression apart, so that "Call f(1)" gives the same kind of statement as "f
    // 1". The expression's name and operands are moved out and it is discarded.
    static StmtPtr MakeCall(SourcePos pos, ExprPtr call) {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::Call;
        statement->pos = pos;
        statement->key = std::move(call->key);
        statement->spelling = std::move(call->spelling);
        statement->exprs = std::move(call->operands);
        return statement;
    }

    // The index of the ')' that closes the '(' at `open`, on the same statement; 0 when none.
    std::size_t MatchingParen(std::size_t open) const {
        // Returning 0 for "none" is unambiguous, since a closing parenthesis comes after its
        // opening one and cannot have index 0. An unclosed one is left for ParseExpr to report.
        int depth = 0;
        for (std::size_t i = open; i < m_tokens.size(); ++i) {
            const Tok kind = m_tokens[i].kind;
            if (kind == Tok::Newline || kind == Tok::Colon || kind == Tok::End) return 0;
            if (kind == Tok::LParen) ++depth;
            if (kind == Tok::RParen && --depth == 0) return i;
        }
        return 0;
    }

    // Depth 1 means directly inside the outer pair: "(1, 2)" has such a comma, while in "(g(1,
    // 2))" the comma sits at depth 2 and belongs to g.
    bool HasOuterComma(std::size_t open, std::size_t close) const {
        int depth = 0;
        for (std::size_t i = open; i < close; ++i) {
            const Tok kind = m_tokens[i].kind;
            if (kind == Tok::LParen) ++depth;
            if (kind == Tok::RParen) --depth;
            if (kind == Tok::Comma && depth == 1) return true;
        }
        return false;
    }

    // "x = value", "name args", "name (arg)", "name()".
    StmtPtr ParseNameStatement() {
        // The name is consumed before any expression is parsed, so "f -1" as a statement is a call
        // with the argument -1 and not a subtraction.
        const Token name = Cur();
        Next();
        auto statement = std::make_unique<Stmt>();
        statement->pos = name.pos;
        statement->key = FoldName(name.text);
        statement->spelling = name.text;
        // The first "=" assigns and any later one compares: "x = a = b" stores the result of a = b
        // in x.
        if (Accept(Tok::Eq)) {
            statement->kind = StmtKind::Assign;
            statement->exprs.push_back(ParseExpr(0));
            return statement;
        }
        statement->kind = StmtKind::Call;
        if (Cur().kind == Tok::LParen) {
            // What follows the closing parenthesis decides the meaning. In "f (a) * 2" or "f (1),
            // 2" the parentheses belong to the first argument, so the cursor stays on "(" and
            // ParseArgumentList reads from there.
            const std::size_t close = MatchingParen(m_at);
            if (close != 0) {
                // Relies on the token list ending with an End token, so that an entry exists after
                // the ")".
                const Token& after = m_tokens[close + 1];
                if (after.kind == Tok::Eq) Fail("Felder werden nicht unterstützt");
                // "f()" has to be handled here, as ParseExpr would fail on the empty parentheses.
                if (close == m_at + 1 && EndsStatement(after)) {
                    Next(), Next();
                    return statement;
                }
                // "f (1, 2)" is refused, but "f (1)" passes as one argument in parentheses, and so
                // does "f (g(1, 2))".
                if (EndsStatement(after) && HasOuterComma(m_at, close))
                    Fail("Beim Aufruf einer Sub sind keine Klammern erlaubt");
            }
        }
        if (!EndsStatement(Cur())) ParseArgumentList(statement->exprs);
        return statement;
    }

    // Needs at least one expression and appends to the list. It reads the arguments of calls and
    // also the values of a Case line.
    void ParseArgumentList(std::vector<ExprPtr>& args) {
        do {
            args.push_back(ParseExpr(0));
        } while (Accept(Tok::Comma));
    }

    // "Call name" or "Call name(args)", as a call expression.
    ExprPtr ParseCallKeyword() {
        Next();
        if (!IsPlainName(Cur())) Fail("Name erwartet");
        auto call = std::make_unique<Expr>();
        call->kind = ExprKind::Call;
        call->pos = Cur().pos;
        call->spelling = Cur().text;
        call->key = FoldName(Cur().text);
        Next();
        // The second Accept runs only after a "(", so "Call f" and "Call f()" both leave the
        // operands empty.
        if (Accept(Tok::LParen) && !Accept(Tok::RParen)) {
            ParseArgumentList(call->operands);
            Expect(Tok::RParen, "')' erwartet");
        }
        UpdateDepth(*call);
        return call;
    }

    void Declare(const Token& name, bool isConst, ScriptValue value) {
        Declaration declaration{FoldName(name.text), name.text, isConst, std::move(value)};
        // The name sets follow m_proc. They also hold more than variables: a global may not share
        // its name with a procedure of the same text, nor a local with a parameter or its own
        // function. Names are compared in folded form.
        std::set<std::string>& scope = m_proc ? m_localNames : m_globalNames;
        if (!scope.insert(declaration.key).second)
            Fail("Name mehrfach definiert: " + Quoted(name.text), name.pos);
        // Locals belong to the procedure as a whole and not to the block they stand in, so the
        // same Dim in two branches of an If is a duplicate.
        if (m_proc)
            m_proc->locals.push_back(std::move(declaration));
        else
            m_program->globals.push_back(std::move(declaration));
    }

    void ParseDim() {
        Next();
        do {
            if (!IsPlainName(Cur())) Fail("Name erwartet");
            const Token name = Cur();
            Next();
            if (Cur().kind == Tok::LParen) Fail("Felder werden nicht unterstützt");
            Declare(name, false, {});
        } while (Accept(Tok::Comma));
    }

    void ParseConst() {
        Next();
        do {
            if (!IsPlainName(Cur())) Fail("Name erwartet");
            const Token name = Cur();
            Next();
            Expect(Tok::Eq, "'=' erwartet");
            // Only a literal is read, so in "Const a = 1 + 2" the "+" is left over and ParseBlock
            // refuses it.
            Declare(name, true, ParseLiteral());
        } while (Accept(Tok::Comma));
    }

    // A constant's value: a number (with its sign), a string, True, False or Empty.
    ScriptValue ParseLiteral() {
        bool negative = false;
        if (Cur().kind == Tok::Minus || Cur().kind == Tok::Plus) {
            negative = Cur().kind == Tok::Minus;
            Next();
            // A sign goes with a number only: "-5" becomes the number -5, while "-True" is
            // refused.
            if (Cur().kind != Tok::Number) Fail("Literal erwartet");
        }
        const Token& token = Cur();
        ScriptValue value;
        if (token.kind == Tok::Number)
            value = ScriptValue::Number(negative ? -token.number : token.number);
        else if (token.kind == Tok::String)
            value = ScriptValue::Text(token.text);
        else if (IsKw(Kw::True) || IsKw(Kw::False))
            value = ScriptValue::Boolean(token.keyword == Kw::True);
        else if (!IsKw(Kw::Empty))
            Fail("Literal erwartet");
        Next();
        return value;
    }

    StmtPtr ParseExit() {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::Exit;
        statement->pos = Cur().pos;
        Next();
        if (IsKw(Kw::For)) {
            // The count covers the enclosing loops of this kind, not just the innermost loop, so
            // "Exit For" is accepted within a Do that itself stands in a For.
            if (m_forDepth == 0) Fail("'Exit For' außerhalb einer For-Schleife");
            statement->exit = ExitKind::For;
        } else if (IsKw(Kw::Do)) {
            if (m_doDepth == 0) Fail("'Exit Do' außerhalb einer Do-Schleife");
            statement->exit = ExitKind::Do;
        } else if (IsKw(Kw::Function)) {
            // Function and Sub leave the exit field at its default; the two words differ only in
            // this check of the enclosing procedure.
            if (!m_proc || !m_proc->isFunction) Fail("'Exit Function' außerhalb einer Function");
        } else if (IsKw(Kw::Sub)) {
            if (!m_proc || m_proc->isFunction) Fail("'Exit Sub' außerhalb einer Sub");
        } else {
            Fail("'For', 'Do', 'Function' oder 'Sub' erwartet");
        }
        Next();
        return statement;
    }

    StmtPtr ParseIf() {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::If;
        statement->pos = Cur().pos;
        Next();
        Branch first;
        first.tests.push_back(ParseExpr(0));
        ExpectKw(Kw::Then, "'Then' erwartet");
        // The token after Then selects the form. A colon counts as an end, so "If c Then : a"
        // opens a block that needs its "End If".
        if (!AtLineOrStatementEnd()) {
            // One line: "If c Then a : b Else d : e".
            first.body = ParseSingleLineStatements();
            statement->branches.push_back(std::move(first));
            // In "If a Then If b Then c Else d" the inner If comes here first and takes the Else,
            // so it binds to the nearest If.
            if (IsKw(Kw::Else)) {
                Next();
                Branch otherwise;
                otherwise.isElse = true;
                otherwise.body = ParseSingleLineStatements();
                statement->branches.push_back(std::move(otherwise));
            }
            return statement;
        }
        static constexpr const char* kEndIf = "'End If' erwartet";
        first.body = ParseBlock(kEndIf);
        statement->branches.push_back(std::move(first));
        bool hadElse = false;
        while (true) {
            // Once hadElse is set, a further ElseIf or Else falls through to the failure below,
            // which keeps the Else branch last and single.
            if (IsKw(Kw::ElseIf) && !hadElse) {
                Next();
                Branch branch;
                branch.tests.push_back(ParseExpr(0));
                ExpectKw(Kw::Then, "'Then' erwartet");
                RequireStatementEnd();
                branch.body = ParseBlock(kEndIf);
                statement->branches.push_back(std::move(branch));
            } else if (IsKw(Kw::Else) && !hadElse) {
                Next();
                RequireStatementEnd();
                Branch branch;
                branch.isElse = true;
                branch.body = ParseBlock(kEndIf);
                statement->branches.push_back(std::move(branch));
                hadElse = true;
            } else if (IsKw(Kw::End) && Peek(1).kind == Tok::Name && Peek(1).keyword == Kw::If) {
                Next(), Next();
                return statement;
            } else {
                Fail(kEndIf);
            }
        }
    }

    Block ParseSingleLineStatements() {
        Block block;
        while (true) {
            // At least one statement is needed after Then and after Else, so "If c Then Else b"
            // fails here.
            if (EndsStatement(Cur())) Fail("Anweisung erwartet");
            if (StmtPtr statement = ParseStatement(true)) block.push_back(std::move(statement));
            if (!Accept(Tok::Colon)) break;
            // A colon just before the line end closes the list: "If c Then a :" holds one
            // statement.
            if (Cur().kind == Tok::Newline || Cur().kind == Tok::End) break;
        }
        if (!EndsStatement(Cur())) Fail("Ende der Anweisung erwartet");
        return block;
    }

    StmtPtr ParseFor() {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::For;
        statement->pos = Cur().pos;
        Next();
        if (!IsPlainName(Cur())) Fail("Name erwartet");
        statement->spelling = Cur().text;
        statement->key = FoldName(Cur().text);
        Next();
        Expect(Tok::Eq, "'=' erwartet");
        // exprs holds the start, the end and, if given, the step, in this order; a size of 2 means
        // there was no Step.
        statement->exprs.push_back(ParseExpr(0));
        ExpectKw(Kw::To, "'To' erwartet");
        statement->exprs.push_back(ParseExpr(0));
        if (IsPlainName(Cur()) && FoldName(Cur().text) == "step") {
            Next();
            statement->exprs.push_back(ParseExpr(0));
        }
        RequireStatementEnd();
        // Raised around the body only and lowered again before "Next" is read. An error skips the
        // lowering, which has no effect because the parse is over.
        ++m_forDepth;
        statement->body = ParseBlock("'Next' erwartet");
        --m_forDepth;
        ExpectKw(Kw::Next, "'Next' erwartet");
        return statement;
    }

    StmtPtr ParseDo() {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::Do;
        statement->pos = Cur().pos;
        Next();
        if (IsKw(Kw::While) || IsKw(Kw::Until)) {
            statement->test = IsKw(Kw::While) ? LoopTest::WhileBefore : LoopTest::UntilBefore;
            Next();
            statement->exprs.push_back(ParseExpr(0));
        }
        RequireStatementEnd();
        ++m_doDepth;
        statement->body = ParseBlock("'Loop' erwartet");
        --m_doDepth;
        ExpectKw(Kw::Loop, "'Loop' erwartet");
        // A loop takes one test at most. After "Do While x" a second test behind Loop is not read
        // here, and ParseBlock refuses the leftover words. With no test at all, exprs stays empty.
        if (statement->test == LoopTest::None && (IsKw(Kw::While) || IsKw(Kw::Until))) {
            statement->test = IsKw(Kw::While) ? LoopTest::WhileAfter : LoopTest::UntilAfter;
            Next();
            statement->exprs.push_back(ParseExpr(0));
        }
        return statement;
    }

    // While...Wend does not raise m_doDepth, so "Exit Do" in its body needs a surrounding Do loop.
    StmtPtr ParseWhile() {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::While;
        statement->pos = Cur().pos;
        Next();
        statement->exprs.push_back(ParseExpr(0));
        RequireStatementEnd();
        statement->body = ParseBlock("'Wend' erwartet");
        ExpectKw(Kw::Wend, "'Wend' erwartet");
        return statement;
    }

    StmtPtr ParseSelect() {
        auto statement = std::make_unique<Stmt>();
        statement->kind = StmtKind::Select;
        statement->pos = Cur().pos;
        Next();
        ExpectKw(Kw::Case, "'Case' erwartet");
        statement->exprs.push_back(ParseExpr(0));
        RequireStatementEnd();
        // Empty lines may stand before the first Case, but a statement there fails, since the loop
        // below accepts only Case or "End Select".
        SkipSeparators();
        static constexpr const char* kEndSelect = "'End Select' erwartet";
        bool hadElse = false;
        while (true) {
            if (IsKw(Kw::Case) && !hadElse) {
                Next();
                Branch branch;
                if (IsKw(Kw::Else)) {
                    Next();
                    branch.isElse = hadElse = true;
                } else {
                    // "Case 1, 2" puts both values into the tests of a single branch; a Case Else
                    // branch has no tests.
                    ParseArgumentList(branch.tests);
                }
                RequireStatementEnd();
                branch.body = ParseBlock(kEndSelect);
                statement->branches.push_back(std::move(branch));
            } else if (IsKw(Kw::End) && Peek(1).kind == Tok::Name && Peek(1).keyword == Kw::Select) {
                Next(), Next();
                return statement;
            } else {
                Fail(statement->branches.empty() ? "'Case' erwartet" : kEndSelect);
            }
        }
    }

    void ParseProcedure() {
        auto procedure = std::make_shared<Procedure>();
        procedure->isFunction = IsKw(Kw::Function);
        procedure->pos = Cur().pos;
        Next();
        if (!IsPlainName(Cur())) Fail("Name erwartet");
        const Token name = Cur();
        procedure->spelling = name.text;
        procedure->key = FoldName(name.text);
        // The procedure carries its own copy of the flag, because the session takes it out of the
        // program.
        procedure->optionExplicit = m_program->optionExplicit;
        // Checked by hand and not through Declare, as a procedure is no variable; the shared set
        // still makes "Dim f" and "Sub f" clash in either order.
        if (!m_globalNames.insert(procedure->key).second)
            Fail("Name mehrfach definiert: " + Quoted(name.text), name.pos);
        Next();
        // From here until it is reset, Declare fills this procedure's locals and ParseExit checks
        // against it. The name set starts afresh, since it may still hold the names of the
        // previous procedure.
        m_proc = procedure.get();
        m_localNames.clear();
        // Reserves the function's own name, so that no parameter or Dim inside can reuse it.
        if (procedure->isFunction) m_localNames.insert(procedure->key);
        if (Accept(Tok::LParen) && !Accept(Tok::RParen)) {
            do {
                Parameter parameter;
                if (IsKw(Kw::ByVal) || IsKw(Kw::ByRef)) {
                    parameter.byRef = IsKw(Kw::ByRef);
                    Next();
                }
                if (!IsPlainName(Cur())) Fail("Name erwartet");
                parameter.spelling = Cur().text;
                parameter.key = FoldName(Cur().text);
                if (!m_localNames.insert(parameter.key).second)
                    Fail("Name mehrfach definiert: " + Quoted(Cur().text));
                Next();
                if (Cur().kind == Tok::LParen) Fail("Felder werden nicht unterstützt");
                procedure->params.push_back(std::move(parameter));
            } while (Accept(Tok::Comma));
            Expect(Tok::RParen, "')' erwartet");
        }
        RequireStatementEnd();
        const char* expected = procedure->isFunction ? "'End Function' erwartet" : "'End Sub' erwartet";
        procedure->body = ParseBlock(expected);
        // The body may have stopped at another block word, such as Loop, so the End is checked
        // before it is skipped.
        if (!IsKw(Kw::End)) Fail(expected);
        Next();
        ExpectKw(procedure->isFunction ? Kw::Function : Kw::Sub, expected);
        m_proc = nullptr;
        m_program->procedures.push_back(std::move(procedure));
    }

    // Returns a pointer into static tables, or null for a token that is no binary operator, which
    // ends the loop in ParseExpr. "=" is a comparison here, as assignments are recognised earlier
    // by ParseNameStatement.
    static const BinaryEntry* BinaryOperator(const Token& token) {
        static constexpr BinaryEntry kXor{Op::Xor, kPrecXor}, kOr{Op::Or, kPrecOr}, kAnd{Op::And, kPrecAnd},
            kEq{Op::Eq, kPrecCompare}, kNe{Op::Ne, kPrecCompare}, kLt{Op::Lt, kPrecCompare},
            kGt{Op::Gt, kPrecCompare}, kLe{Op::Le, kPrecCompare}, kGe{Op::Ge, kPrecCompare},
            kConcat{Op::Concat, kPrecConcat}, kAdd{Op::Add, kPrecAdd}, kSub{Op::Sub, kPrecAdd},
            kMod{Op::Mod, kPrecMod}, kIntDiv{Op::IntDiv, kPrecIntDiv}, kMul{Op::Mul, kPrecMul},
            kDiv{Op::Div, kPrecMul}, kPow{Op::Pow, kPrecPow};
        switch (token.kind) {
            case Tok::Eq:
                return &kEq;
            case Tok::Ne:
                return &kNe;
            case Tok::Lt:
                return &kLt;
            case Tok::Gt:
                return &kGt;
            case Tok::Le:
                return &kLe;
            case Tok::Ge:
                return &kGe;
            case Tok::Amp:
                return &kConcat;
            case Tok::Plus:
                return &kAdd;
            case Tok::Minus:
                return &kSub;
            case Tok::Backslash:
                return &kIntDiv;
            case Tok::Star:
                return &kMul;
            case Tok::Slash:
                return &kDiv;
            case Tok::Caret:
                return &kPow;
            case Tok::Name:
                if (token.keyword == Kw::Xor) return &kXor;
                if (token.keyword == Kw::Or) return &kOr;
                if (token.keyword == Kw::And) return &kAnd;
                if (token.keyword == Kw::Mod) return &kMod;
                return nullptr;
            default:
                return nullptr;
        }
    }

    // Limits the height of the finished tree, which m_nesting does not see: in "1 + 1 + 1 + ..."
    // the loop in ParseExpr adds a level per operator without recursing deeper. It must run after
    // the operands are complete.
    void UpdateDepth(Expr& expr) {
        int deepest = 0;
        for (const ExprPtr& operand : expr.operands) deepest = std::max(deepest, operand->depth);
        expr.depth = deepest + 1;
        if (expr.depth > kMaxNesting) Fail("Verschachtelung zu tief", expr.pos);
    }

    // The second operand may be null, in which case the node has just one.
    ExprPtr MakeOperation(ExprKind kind, Op op, SourcePos pos, ExprPtr first, ExprPtr second = nullptr) {
        auto expr = std::make_unique<Expr>();
        expr->kind = kind;
        expr->op = op;
        expr->pos = pos;
        expr->operands.push_back(std::move(first));
        if (second) expr->operands.push_back(std::move(second));
        UpdateDepth(*expr);
        return expr;
    }

    // Precedence climbing: operators of precedence minPrec and above; all binary operators
    // group from the left.
    ExprPtr ParseExpr(int minPrec) {
        Nesting nesting(*this);
        ExprPtr left;
        const SourcePos pos = Cur().pos;
        if (IsKw(Kw::Not)) {
            Next();
            // Not takes in comparisons but stops at And: "Not a = b" negates the comparison, while
            // "Not a And b" is (Not a) And b.
            left = MakeOperation(ExprKind::Unary, Op::Not, pos, ParseExpr(kPrecCompare));
        } else if (Cur().kind == Tok::Minus || Cur().kind == Tok::Plus) {
            const bool negate = Cur().kind == Tok::Minus;
            Next();
            // Unary minus binds below '^': -2^2 is -4.
            ExprPtr operand = ParseExpr(kPrecPow);
            // A unary plus gives the same node as parentheses, so "+x" is no longer a bare name.
            left = negate ? MakeOperation(ExprKind::Unary, Op::Neg, pos, std::move(operand))
                          : MakeOperation(ExprKind::Paren, Op::Add, pos, std::move(operand));
        } else {
            left = ParsePrimary();
        }
        while (const BinaryEntry* entry = BinaryOperator(Cur())) {
            // An operator that binds too weakly is left unread for the caller further up, whose
            // own loop picks it up.
            if (entry->prec < minPrec) break;
            const SourcePos opPos = Cur().pos;
            Next();
            // Asking for one more than the operator's own precedence makes equals group from the
            // left. In "8 - 3 - 2" the right side stops after 3, giving (8 - 3) - 2 = 3, and "2 ^
            // 3 ^ 2" is 8 ^ 2 = 64.
            ExprPtr right = ParseExpr(entry->prec + 1);
            left = MakeOperation(ExprKind::Binary, entry->op, opPos, std::move(left), std::move(right));
        }
        return left;
    }

    ExprPtr ParsePrimary() {
        // The reference stays on the first token while the cursor moves on, because the token list
        // does not change; the code below still reads it after Next().
        const Token& token = Cur();
        auto expr = std::make_unique<Expr>();
        expr->pos = token.pos;
        switch (token.kind) {
            case Tok::Number:
                expr->literal = ScriptValue::Number(token.number);
                Next();
                return expr;
            case Tok::String:
                expr->literal = ScriptValue::Text(token.text);
                Next();
                return expr;
            case Tok::LParen: {
                Next();
                ExprPtr inner = ParseExpr(0);
                Expect(Tok::RParen, "')' erwartet");
                // Parentheses keep a node of their own, so that "(x)" can be told from "x".
                // Op::Add is the filler that unary plus uses too.
                return MakeOperation(ExprKind::Paren, Op::Add, token.pos, std::move(inner));
            }
            case Tok::Name:
                break;
            default:
                Fail("Ausdruck erwartet");
        }
        if (token.keyword == Kw::True || token.keyword == Kw::False) {
            expr->literal = ScriptValue::Boolean(token.keyword == Kw::True);
            Next();
            return expr;
        }
        // Returns the node as it was built, with only its position set.
        if (token.keyword == Kw::Empty) {
            Next();
            return expr;
        }
        if (token.keyword != Kw::None) Fail("Ausdruck erwartet");
        expr->kind = ExprKind::Name;
        expr->spelling = token.text;
        expr->key = FoldName(token.text);
        Next();
        // A name followed by "(" is a call even with no arguments: "f()" gives a Call without
        // operands, "f" a plain Name. Which of them exist is not checked here.
        if (Accept(Tok::LParen)) {
            expr->kind = ExprKind::Call;
            if (!Accept(Tok::RParen)) {
                ParseArgumentList(expr->operands);
                Expect(Tok::RParen, "')' erwartet");
            }
            UpdateDepth(*expr);
        }
        return expr;
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    int m_nesting = 0;
    int m_blockDepth = 0;
    int m_forDepth = 0;
    int m_doDepth = 0;
    ScriptProgram* m_program = nullptr;
    Procedure* m_proc = nullptr;
    // Variables, constants and procedures of this text. Names from texts loaded earlier are not
    // known here.
    std::set<std::string> m_globalNames;
    std::set<std::string> m_localNames;
};

}  // namespace

ScriptProgram ParseScript(std::string_view text) {
    return Parser(TokenizeScript(text)).Program();
}

ExprPtr ParseCommand(std::string_view command) {
    return Parser(TokenizeScript(command, false)).Command();
}
