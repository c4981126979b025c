// Splits a macro text into tokens with their line and column. Comments, line
// continuations and blanks go; line ends stay, since they end statements. The reserved
// words of the language that this engine does not run (Set, ReDim, Class, On, …) are
// refused here, wherever they stand, as are hexadecimal and date literals and member access.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/zvscript/script_error.h"

enum class Tok {
    End,
    Newline,
    Colon,
    Number,
    String,
    Name,
    LParen,
    RParen,
    Comma,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Amp,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
};

// The reserved words the parser knows; Kw::None for every other name.
enum class Kw {
    None,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Const,
    Dim,
    Do,
    Else,
    ElseIf,
    Empty,
    End,
    Exit,
    False,
    For,
    Function,
    If,
    Loop,
    Mod,
    Next,
    Not,
    Option,
    Or,
    Select,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    Xor,
};

struct Token {
    Tok kind = Tok::End;
    Kw keyword = Kw::None;
    SourcePos pos;
    std::string text;  // a name as written, or the value of a string
    double number = 0;
};

// Longest name the language accepts.
inline constexpr std::size_t kMaxNameLength = 255;

// The tokens of the text, ending with Tok::End; stops at the first error. Without
// `withPlaces` every token is placed at -1/-1 (a command, which is not part of a text the
// user can edit).
std::vector<Token> TokenizeScript(std::string_view text, bool withPlaces = true);

// The name folded for lookup (names are compared without regard to letter case).
std::string FoldName(std::string_view name);
