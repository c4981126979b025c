#include "host/edit_script.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/ui/message_box.h"

namespace {

struct SVerb {
    const char* name;
    EEditVerb verb;
    int words;  // after the verb
    const char* usage;
};

constexpr SVerb kVerbs[] = {
    {"tab", EEditVerb::Tab, 1, "tab TITLE|#N"},
    {"click", EEditVerb::Click, 1, "click TEXT|#ID"},
    {"check", EEditVerb::Check, 2, "check TEXT|#ID on|off"},
    {"choose", EEditVerb::Choose, 2, "choose TEXT|#ID ENTRY"},
    {"type", EEditVerb::Type, 2, "type TEXT|#ID VALUE"},
    {"cell", EEditVerb::Cell, 5, "cell #ID ROW COL = VALUE"},
    {"cellchoose", EEditVerb::CellChoose, 4, "cellchoose #ID ROW COL ENTRY"},
    {"cellcheck", EEditVerb::CellCheck, 4, "cellcheck #ID ROW COL on|off"},
    {"cellbutton", EEditVerb::CellButton, 3, "cellbutton #ID ROW COL"},
    {"cellmenu", EEditVerb::CellMenu, 4, "cellmenu #ID ROW COL ITEM"},
    {"tree", EEditVerb::Tree, 2, "tree #ID PATH"},
    {"pick", EEditVerb::Pick, 2, "pick 2d|3d ID"},
    {"click2d", EEditVerb::Click2d, 2, "click2d X Y"},
    {"view", EEditVerb::View, 1, "view 2d|3d|output"},
    {"answer", EEditVerb::Answer, 2, "answer PREFIX BUTTON"},
    {"modal", EEditVerb::Modal, 1, "modal #ID"},
    {"ok", EEditVerb::Ok, 0, "ok"},
    {"cancel", EEditVerb::Cancel, 0, "cancel"},
    {"show", EEditVerb::Show, 0, "show"},
    {"dump", EEditVerb::Dump, 0, "dump [all]"},
    {"dump", EEditVerb::Dump, 1, "dump [all]"},
    {"save", EEditVerb::Save, 0, "save"},
    {"calc", EEditVerb::Calc, 0, "calc"},
    {"quit", EEditVerb::Quit, 0, "quit"},
};

struct SButton {
    const char* name;
    int answer;
};

// German first: the name the transcript prints.
constexpr SButton kButtons[] = {
    {"OK", IDOK},
    {"Abbrechen", IDCANCEL},
    {"Beenden", IDABORT},
    {"Wiederholen", IDRETRY},
    {"Ignorieren", IDIGNORE},
    {"Ja", IDYES},
    {"Nein", IDNO},
    {"Cancel", IDCANCEL},
    {"Abort", IDABORT},
    {"Retry", IDRETRY},
    {"Ignore", IDIGNORE},
    {"Yes", IDYES},
    {"No", IDNO},
};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "#ID" (unquoted) as a control id, anything else as a text.
bool ReadTarget(const SEditWord& word, SEditTarget& target, bool idOnly, std::string& error) {
    if (!word.quoted && !word.text.empty() && word.text[0] == '#') {
        target.id = ParseInt(std::string_view(word.text).substr(1));
        if (!target.id || *target.id < 0) {
            error = "\"" + word.text + "\" is no control id (#ID: a number from 0)";
            return false;
        }
        return true;
    }
    if (idOnly) {
        error = "\"" + word.text + "\" is no control id (#ID)";
        return false;
    }
    if (word.text.empty()) {
        error = "an empty text names no control";
        return false;
    }
    target.text = word.text;
    return true;
}

// A row or column: an unquoted whole number from 0 is its number, anything else a title.
bool ReadCellPart(const SEditWord& word, SEditCellPart& part, std::string& error) {
    if (!word.quoted) {
        if (const std::optional<int> n = ParseInt(word.text)) {
            if (*n < 0) {
                error = "row and column numbers start at 0: " + word.text;
                return false;
            }
            part.number = n;
            return true;
        }
    }
    if (word.text.empty()) {
        error = "an empty title names no row or column";
        return false;
    }
    part.title = word.text;
    return true;
}

bool ReadOnOff(const SEditWord& word, bool& on, std::string& error) {
    if (word.text == "on" || word.text == "off") {
        on = word.text == "on";
        return true;
    }
    error = "\"" + word.text + "\" is neither on nor off";
    return false;
}

bool ReadCell(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    return ReadTarget(w[1], a.target, true, error) && ReadCellPart(w[2], a.row, error) &&
           ReadCellPart(w[3], a.col, error);
}

// Levenshtein distance, for the verb a mistyped one was meant to be.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// " (did you mean \"…\"?)" for a word a few letters away from a verb, else "".
std::string NearestVerb(std::string_view word) {
    const SVerb* best = nullptr;
    std::size_t bestDistance = 0;
    for (const SVerb& v : kVerbs) {
        const std::size_t d = EditDistance(word, v.name);
        if (!best || d < bestDistance) {
            best = &v;
            bestDistance = d;
        }
    }
    if (!best || bestDistance > std::max<std::size_t>(2, word.size() / 3)) return {};
    return std::string(" (did you mean \"") + best->name + "\"?)";
}

bool ReadPick(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    if (w[1].text != "2d" && w[1].text != "3d") {
        error = "pick takes 2d or 3d, not \"" + w[1].text + "\"";
        return false;
    }
    a.threeD = w[1].text == "3d";
    const std::optional<int> id = ParseInt(w[2].text);
    if (!id) {
        error = "\"" + w[2].text + "\" is no pick id";
        return false;
    }
    a.number = *id;
    return true;
}

bool ReadClick2d(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    const std::optional<double> x = ParseNumber(w[1].text), y = ParseNumber(w[2].text);
    if (!x || !y) {
        error = "click2d takes two finite numbers: " + w[1].text + " " + w[2].text;
        return false;
    }
    a.x = *x;
    a.y = *y;
    return true;
}

bool ReadView(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    constexpr const char* kViews[] = {"3d", "2d", "output"};
    for (int i = 0; i < 3; ++i)
        if (w[1].text == kViews[i]) {
            a.number = i;
            return true;
        }
    error = "view takes 2d, 3d or output, not \"" + w[1].text + "\"";
    return false;
}

bool ReadAnswer(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    a.value = w[1].text;
    const std::optional<int> button = EditButtonByName(w[2].text);
    if (!button) {
        error =
            "\"" + w[2].text + "\" is no button (OK, Abbrechen, Ja, Nein, Wiederholen, Ignorieren, Beenden)";
        return false;
    }
    a.number = *button;
    return true;
}

bool ReadDump(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    if (w.size() > 1 && w[1].text != "all") {
        error = "dump takes nothing or \"all\", not \"" + w[1].text + "\"";
        return false;
    }
    a.on = w.size() > 1;
    return true;
}

// The words after the verb, by verb.
bool ReadWords(const std::vector<SEditWord>& w, SEditAction& a, std::string& error) {
    switch (a.verb) {
        case EEditVerb::Tab:
        case EEditVerb::Click:
            return ReadTarget(w[1], a.target, false, error);
        case EEditVerb::Check:
            return ReadTarget(w[1], a.target, false, error) && ReadOnOff(w[2], a.on, error);
        case EEditVerb::Choose:
        case EEditVerb::Type:
            a.value = w[2].text;
            return ReadTarget(w[1], a.target, false, error);
        case EEditVerb::Cell:
            if (w[4].text != "=" || w[4].quoted) {
                error = "the value follows \"=\": cell #ID ROW COL = VALUE";
                return false;
            }
            a.value = w[5].text;
            return ReadCell(w, a, error);
        case EEditVerb::CellChoose:
        case EEditVerb::CellMenu:
            a.value = w[4].text;
            return ReadCell(w, a, error);
        case EEditVerb::CellCheck:
            return ReadCell(w, a, error) && ReadOnOff(w[4], a.on, error);
        case EEditVerb::CellButton:
            return ReadCell(w, a, error);
        case EEditVerb::Tree:
            a.value = w[2].text;
            return ReadTarget(w[1], a.target, true, error);
        case EEditVerb::Pick:
            return ReadPick(w, a, error);
        case EEditVerb::Click2d:
            return ReadClick2d(w, a, error);
        case EEditVerb::View:
            return ReadView(w, a, error);
        case EEditVerb::Answer:
            return ReadAnswer(w, a, error);
        case EEditVerb::Modal:
            return ReadTarget(w[1], a.target, true, error);
        case EEditVerb::Dump:
            return ReadDump(w, a, error);
        default:
            return true;
    }
}

}  // namespace

std::optional<std::vector<SEditWord>> SplitEditLine(std::string_view line, std::string& error) {
    std::vector<SEditWord> words;
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        SEditWord word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        word.text += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                word.text += line[i++];
            }
            if (!closed) {
                error = "a quote is not closed";
                return std::nullopt;
            }
            if (i < line.size() && !blank(line[i])) {
                error = "a quoted word runs on after its closing quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !blank(line[i])) {
                if (line[i] == '"') {
                    error = "a quote inside a word; quote the whole word";
                    return std::nullopt;
                }
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<int> EditButtonByName(std::string_view name) {
    for (const SButton& b : kButtons)
        if (SameNoCase(name, b.name)) return b.answer;
    return std::nullopt;
}

const char* EditButtonName(int answer) {
    for (const SButton& b : kButtons)
        if (b.answer == answer) return b.name;
    return "?";
}

std::optional<SEditAction> ParseEditLine(std::string_view line, int lineNumber, std::string& error) {
    error.clear();
    if (line.size() > kMaxEditLineLength) {
        error = "the line is longer than " + std::to_string(kMaxEditLineLength) + " characters";
        return std::nullopt;
    }
    std::size_t first = line.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || line[first] == '#') return std::nullopt;
    const std::optional<std::vector<SEditWord>> words = SplitEditLine(line, error);
    if (!words) return std::nullopt;
    const SEditWord& verbWord = words->front();
    const SVerb* verb = nullptr;
    // a verb that takes a choice of word counts has an entry for each
    for (const SVerb& v : kVerbs)
        if (!verbWord.quoted && verbWord.text == v.name &&
            (!verb || static_cast<int>(words->size()) - 1 == v.words))
            verb = &v;
    if (!verb) {
        error = "no action \"" + verbWord.text + "\"" + NearestVerb(verbWord.text) + "; the actions:";
        for (std::size_t i = 0; i < std::size(kVerbs); ++i)
            if (i == 0 || std::string_view(kVerbs[i].name) != kVerbs[i - 1].name)
                error += std::string(" ") + kVerbs[i].name;
        return std::nullopt;
    }
    if (static_cast<int>(words->size()) - 1 != verb->words) {
        error = std::string("usage: ") + verb->usage;
        return std::nullopt;
    }
    SEditAction action;
    action.verb = verb->verb;
    std::size_t last = line.find_last_not_of(" \t\r\n");
    action.line = std::string(line.substr(first, last - first + 1));
    action.lineNumber = lineNumber;
    if (!ReadWords(*words, action, error)) return std::nullopt;
    return action;
}

namespace {

std::optional<SEditAction> ReadAction(const EditLineSource& source, int& lineNumber, int depth,
                                      std::string& error, bool closesAtTopLevel = false) {
    std::string line;
    while (source(line, depth)) {
        ++lineNumber;
        std::optional<SEditAction> action = ParseEditLine(line, lineNumber, error);
        if (!error.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return std::nullopt;
        }
        if (!action) continue;
        if ((action->verb == EEditVerb::Ok || action->verb == EEditVerb::Cancel) && depth == 0) {
            if (closesAtTopLevel) return action;
            error = "line " + std::to_string(lineNumber) + ": \"" + action->line + "\" closes no modal block";
            return std::nullopt;
        }
        if (action->verb != EEditVerb::Modal) return action;
        if (depth + 1 > kMaxEditBlockDepth) {
            error = "line " + std::to_string(lineNumber) + ": modal blocks nest deeper than " +
                    std::to_string(kMaxEditBlockDepth);
            return std::nullopt;
        }
        // The block's lines up to its "ok" or "cancel".
        for (;;) {
            std::optional<SEditAction> inner = ReadAction(source, lineNumber, depth + 1, error);
            if (!inner) {
                if (error.empty())
                    error = "line " + std::to_string(action->lineNumber) + ": the block of \"" +
                            action->line + "\" ends without ok or cancel";
                return std::nullopt;
            }
            if (inner->verb == EEditVerb::Ok || inner->verb == EEditVerb::Cancel) {
                action->blockOk = inner->verb == EEditVerb::Ok;
                return action;
            }
            action->block.push_back(std::move(*inner));
        }
    }
    error.clear();
    return std::nullopt;
}

}  // namespace

std::optional<SEditAction> ReadEditAction(const EditLineSource& source, int& lineNumber, std::string& error,
                                          bool closesAtTopLevel) {
    return ReadAction(source, lineNumber, 0, error, closesAtTopLevel);
}

std::vector<SEditAction> ReadEditScript(std::string_view text, std::string& error) {
    std::size_t at = 0;
    const EditLineSource source = [&](std::string& line, int) {
        if (at >= text.size()) return false;
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        line.assign(text.substr(at, end - at));
        at = end + 1;
        return true;
    };
    std::vector<SEditAction> actions;
    int lineNumber = 0;
    error.clear();
    while (std::optional<SEditAction> action = ReadEditAction(source, lineNumber, error))
        actions.push_back(std::move(*action));
    return actions;
}
