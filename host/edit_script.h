// The lines a person gives `zevhost edit`: one user action per line, from a script file or
// the terminal. The reader takes a line apart into its verb and words (blanks separate,
// double quotes keep blanks in a word, two double quotes inside a quoted word stand for
// one), checks the words each verb takes, and gathers a "modal" block up to its "ok" or
// "cancel". Every line is outside input: a line that does not read gives a reason, never
// a crash, and blocks nest only a few levels deep.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EEditVerb {
    Tab,
    Click,
    Check,
    Choose,
    Type,
    Cell,
    CellChoose,
    CellCheck,
    CellButton,
    CellMenu,
    Tree,
    Pick,
    Click2d,
    View,
    Answer,
    Modal,
    Ok,
    Cancel,
    Show,
    Dump,
    Save,
    Calc,
    Quit,
};

// A control named by the script: its text, or its control id ("#3001").
struct SEditTarget {
    std::optional<int> id;
    std::string text;
};

// A grid row or column: by its title, or by its number (the title row and column are 0).
struct SEditCellPart {
    std::optional<int> number;
    std::string title;
};

struct SEditAction {
    EEditVerb verb = EEditVerb::Quit;
    std::string line;    // the line as written, for the transcript
    int lineNumber = 0;  // 1 for the first line of the script
    SEditTarget target;  // tab, click, check, choose, type; the grid, tree or dialog id of the others
    SEditCellPart row, col;
    std::string value;        // typed text, chosen entry, tree path, menu item, answer prefix
    bool on = false;          // check, cellcheck
    int number = 0;           // pick id; the answer's button (IDOK …); the view (0 3D, 1 2D, 2 output)
    bool threeD = false;      // pick 3d
    double x = 0.0, y = 0.0;  // click2d
    std::vector<SEditAction> block;  // modal: the lines acting inside the dialog
    bool blockOk = false;            // modal: closed with "ok" (else "cancel")
};

// Blocks nest at most this deep; lines are at most this long.
inline constexpr int kMaxEditBlockDepth = 8;
inline constexpr std::size_t kMaxEditLineLength = 4096;

// The words of a line; a quoted word keeps its quotes' meaning (a quoted "#3" is a text).
struct SEditWord {
    std::string text;
    bool quoted = false;
};
// Nothing, with the reason, when a quote is not closed.
std::optional<std::vector<SEditWord>> SplitEditLine(std::string_view line, std::string& error);

// A message box button by its name ("OK", "Ja", "Nein", "Abbrechen", … or the English
// names): the box's answer (IDOK …), none for an unknown name.
std::optional<int> EditButtonByName(std::string_view name);
const char* EditButtonName(int answer);

// One line. Nothing for a blank line or a comment (error empty) and for a line that does
// not read (error says why). A "modal" line comes back without its block.
std::optional<SEditAction> ParseEditLine(std::string_view line, int lineNumber, std::string& error);

// Gives the next line (false at the end); `depth` is the number of open modal blocks,
// for a prompt.
using EditLineSource = std::function<bool(std::string& line, int depth)>;

// Reads the next action from the source, a "modal" line with its block; nothing at the
// end (error empty) or for a line or block that does not read (error says why, the line
// number with it). `lineNumber` counts the lines read. With `closesAtTopLevel` (the lines
// act in a modal dialog of their own) "ok" and "cancel" outside a block are actions too.
std::optional<SEditAction> ReadEditAction(const EditLineSource& source, int& lineNumber, std::string& error,
                                          bool closesAtTopLevel = false);

// The whole text of a script as actions; stops at the first error.
std::vector<SEditAction> ReadEditScript(std::string_view text, std::string& error);
