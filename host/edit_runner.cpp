#include "host/edit_runner.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "host/edit_controls.h"
#include "host/module_routines.h"
#include "host/page_picture.h"
#include "platform/gridctrl/grid_cell.h"
#include "platform/gridctrl/grid_ctrl.h"
#include "platform/gridctrl/testing/grid_driver.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/styles.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"

class CEditRunner::CDriver {
public:
    CDriver() : grid(ui), graph(ui) {}
    CUiDriver ui;
    CGridDriver grid;
    CGraphDriver graph;
};

namespace {

// The preview's controls (the same ids in both module libraries).
constexpr int kPreview2D = 3500;
constexpr int kPreview3D = 3501;
// Input values are read this deep at most when a save lists what changed.
constexpr int kMaxInputDepth = 64;

// The buttons of a box of each style.
bool HasButton(UINT type, int button) {
    switch (type & MB_TYPEMASK) {
        case MB_OK:
            return button == IDOK;
        case MB_OKCANCEL:
            return button == IDOK || button == IDCANCEL;
        case MB_ABORTRETRYIGNORE:
            return button == IDABORT || button == IDRETRY || button == IDIGNORE;
        case MB_YESNOCANCEL:
            return button == IDYES || button == IDNO || button == IDCANCEL;
        case MB_YESNO:
            return button == IDYES || button == IDNO;
        case MB_RETRYCANCEL:
            return button == IDRETRY || button == IDCANCEL;
        default:
            return false;
    }
}

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        out += c == '\n' ? std::string(" / ") : std::string(1, c);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "\"" : ", \"") + w + "\"";
    return out.empty() ? "none" : out;
}

void CollectInput(ZVHANDLE element, const std::string& path, int depth,
                  std::vector<std::pair<std::string, std::string>>& out, std::vector<std::string>& elements) {
    if (!element || depth > kMaxInputDepth) return;
    elements.push_back(path);
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a; a = ZVDOM_GetNextAttrHandle(a))
        out.emplace_back(path + "/@" + ZVDOM_GetAttrNameByHandle(a), ZVDOM_GetStringByHandle(a));
    std::map<std::string, int> seen;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(element); c; c = ZVDOM_GetNextChild(c)) {
        const std::string name = ZVDOM_GetElementName(c);
        const int index = seen[name]++;
        CollectInput(c, path + "/" + name + (index ? "[" + std::to_string(index) + "]" : ""), depth + 1, out,
                     elements);
    }
}

// Every value the position stores, by its path ("input/Gruppe/@arp", the root's own "@version"):
// all but the results and the calculation documents, which are the calculation's.
std::vector<std::pair<std::string, std::string>> InputOf(ZVHANDLE doc, std::vector<std::string>& elements) {
    std::vector<std::pair<std::string, std::string>> values;
    elements.clear();
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(root); a; a = ZVDOM_GetNextAttrHandle(a))
        values.emplace_back("@" + ZVDOM_GetAttrNameByHandle(a), ZVDOM_GetStringByHandle(a));
    std::map<std::string, int> seen;
    for (ZVHANDLE c = ZVDOM_GetFirstChild(root); c; c = ZVDOM_GetNextChild(c)) {
        const std::string name = ZVDOM_GetElementName(c);
        if (name == "result" || name == "rtfFiles") continue;
        const int index = seen[name]++;
        CollectInput(c, name + (index ? "[" + std::to_string(index) + "]" : ""), 0, values, elements);
    }
    return values;
}

// A file name part from a title: letters, digits and a few marks; the rest becomes "_".
std::string FileWord(const std::string& title) {
    std::string out;
    for (unsigned char c : title) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c >= 0x80;
        out += plain ? static_cast<char>(c) : '_';
    }
    if (out.size() > 60) out.resize(60);
    return out.empty() ? "dialog" : out;
}

}  // namespace

CEditRunner::CEditRunner(SEditPages pages, std::ostream& out, std::string pictures)
    : m_pages(std::move(pages)),
      m_out(out),
      m_picturesDir(std::move(pictures)),
      m_driver(std::make_unique<CDriver>()) {
    m_eventsSeen = GetUiEventLog().size();
    // a save lists what it changes in the file: opening the pages may have changed the document
    if (const ZVHANDLE stored = m_pages.stored ? m_pages.stored : m_pages.document)
        m_savedInput = InputOf(stored, m_savedElements);
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        const std::string text = OneLine(request.text);
        if (m_pBoxesShown) m_pBoxesShown->push_back(text);
        for (auto it = m_answers.begin(); it != m_answers.end(); ++it) {
            if (request.text.compare(0, it->prefix.size(), it->prefix) != 0) continue;
            const int button = it->button;
            m_answers.erase(it);
            if (!HasButton(request.type, button)) {
                Print(m_depth + 1,
                      std::string("message: ") + text + " (it has no button " + EditButtonName(button) + ")");
                m_unanswered.push_back(text);
                return DefaultMessageBoxAnswer(request.type);
            }
            Print(m_depth + 1, "message: " + text + " -> " + EditButtonName(button));
            return button;
        }
        if (m_interactive && m_pAsker) {
            Print(m_depth + 1, "message: " + text);
            if (const std::optional<int> button = m_pAsker->AskButton(request);
                button && HasButton(request.type, *button)) {
                Print(m_depth + 1, std::string("-> ") + EditButtonName(*button));
                return *button;
            }
        }
        const int fallback = DefaultMessageBoxAnswer(request.type);
        Print(m_depth + 1, "message: " + text + " -> " + EditButtonName(fallback) + " (no answer given)");
        m_unanswered.push_back(text);
        return fallback;
    });
}

CEditRunner::~CEditRunner() {
    // blocks no line used must not act in a dialog opened after this run
    for (const SModal& modal : m_modals) RemoveModalScript(modal.script);
}

void CEditRunner::NoteUnsaved(bool quitting) {
    if (!m_unsaved || !m_pages.position) return;
    // a click may have changed nothing (a dialog cancelled): the page's data are compared with
    // the input as read or last saved; data the page cannot give back count as changed, and so
    // does a cell editor that holds a text not taken. At the script's end any open editor
    // counts so: taking the data would close it under the picture that follows.
    std::vector<std::string> elements;
    const bool same = !AnyGridEditing(m_pages.inputDialog, !quitting) && m_pages.position->GetData() &&
                      InputOf(m_pages.document, elements) == m_savedInput && elements == m_savedElements;
    m_unanswered.clear();
    if (!same) Print(1, "note: the changes made since the last save are not saved");
}

void CEditRunner::Print(int depth, const std::string& text) {
    m_out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << text << '\n';
}

int CEditRunner::Run(const EditLineSource& source, bool interactive, CEditButtonAsker* asker) {
    m_interactive = interactive;
    m_pAsker = asker;
    int status = kEditRanToEnd;
    int lineNumber = 0;
    // A script is read and checked whole before its first action: a line that does not read
    // leaves the position as it was. Typed lines act one by one.
    std::vector<SEditAction> script;
    if (!interactive) {
        for (;;) {
            std::string error;
            std::optional<SEditAction> action = ReadEditAction(source, lineNumber, error, m_pages.modal);
            if (!action) {
                if (error.empty()) break;
                Print(0, "error: " + error);
                return kEditFileError;
            }
            script.push_back(std::move(*action));
        }
    }
    std::size_t next = 0;
    for (;;) {
        std::string error;
        const std::optional<SEditAction> action =
            interactive ? ReadEditAction(source, lineNumber, error, m_pages.modal)
                        : (next < script.size() ? std::optional<SEditAction>(script[next++]) : std::nullopt);
        if (!action) {
            if (error.empty()) {
                NoteUnsaved(false);
                break;
            }
            Print(0, "error: " + error);
            status = std::max(status, kEditFileError);
            if (interactive) continue;
            return status;
        }
        // at the terminal the line stands on the screen as typed
        if (!interactive) Print(0, "> " + action->line);
        if (action->verb == EEditVerb::Quit) {
            NoteUnsaved(true);
            break;
        }
        if (const std::optional<SFailure> failure = Act(*action, m_pages.inputDialog, 0)) {
            Print(1, "failed: " + failure->reason);
            status = std::max(status, failure->status);
            if (!interactive) return status;
        }
    }
    return status;
}

// A modal block acts inside its dialog when a later line opens it.
void CEditRunner::ArmModal(const SEditAction& action, int depth) {
    const int id = *action.target.id;
    const int key = ++m_modalKeys;
    // the block outlives its line: it runs when a later line opens the dialog
    const auto block = std::make_shared<const SEditAction>(action);
    const int script = AddModalScript(ModalMatch{id, {}}, [this, block, depth, id, key](CDialog& dialog) {
        const SEditAction& action = *block;
        std::erase_if(m_modals, [key](const SModal& m) { return m.key == key; });
        Print(depth + 1, "dialog #" + std::to_string(id) + " opened");
        // what the input check says, should the block close it without calculating
        if (id == kPlausibilityDialog) m_checkMessages = PlausibilityMessages(dialog.GetSafeHwnd());
        const auto closed = [&dialog] {
            return !dialog.GetSafeHwnd() || !IsWindowVisible(dialog.GetSafeHwnd());
        };
        bool failed = false;
        for (std::size_t i = 0; i < action.block.size(); ++i) {
            const SEditAction& inner = action.block[i];
            Print(depth + 1, "> " + inner.line);
            if (std::optional<SFailure> f = Act(inner, dialog.GetSafeHwnd(), depth + 1)) {
                Print(depth + 2, "failed: " + f->reason);
                if (!m_modalFailure) m_modalFailure = f;
                failed = true;
                break;
            }
            // a line that closed the dialog ends its block
            if (closed()) {
                if (i + 1 < action.block.size())
                    Print(depth + 2,
                          "note: the dialog closed; the block's lines after this one "
                          "are not run");
                break;
            }
        }
        // a line of the block that ended the dialog ("Berechnung starten") gave its answer
        if (!dialog.GetSafeHwnd() || !IsWindowVisible(dialog.GetSafeHwnd())) return;
        // a block whose line failed confirms nothing
        if (action.blockOk && failed) Print(depth + 2, "note: the dialog is cancelled, not confirmed");
        CloseModal(dialog, action.blockOk && !failed, depth, id);
    });
    m_modals.push_back({key, script, id, depth});
}

// The lines that act on the dialog or its pages.
std::optional<CEditRunner::SFailure> CEditRunner::Dispatch(const SEditAction& action, HWND root) {
    switch (action.verb) {
        case EEditVerb::Ok:
        case EEditVerb::Cancel: {
            const int id = action.verb == EEditVerb::Ok ? GetDefaultButtonId(root) : IDCANCEL;
            const HWND button = GetDlgItem(root, id);
            if (!button || !IsWindowVisible(button) || !IsWindowEnabled(button))
                return SFailure{kEditActionFailed,
                                "the dialog's button #" + std::to_string(id) + " takes no click"};
            m_driver->ui.Click(button);
            return std::nullopt;
        }
        case EEditVerb::Show:
            return Show(root);
        case EEditVerb::Dump:
            m_out << DumpVisiblePage(root, action.on);
            return std::nullopt;
        case EEditVerb::Save:
            return Save();
        case EEditVerb::Calc:
            return Calculate();
        case EEditVerb::Pick:
        case EEditVerb::Click2d:
        case EEditVerb::View:
            return ActOnPreview(action, root);
        case EEditVerb::Cell:
        case EEditVerb::CellChoose:
        case EEditVerb::CellCheck:
        case EEditVerb::CellButton:
        case EEditVerb::CellMenu:
            return ActOnCell(action, root);
        default:
            return ActOnControl(action, root);
    }
}

// What a line did to the unsaved state of the position.
void CEditRunner::NoteUnsaved(const SEditAction& action, bool failed) {
    if (failed) return;
    switch (action.verb) {
        case EEditVerb::Click:
        case EEditVerb::Check:
        case EEditVerb::Choose:
        case EEditVerb::Type:
        case EEditVerb::Cell:
        case EEditVerb::CellChoose:
        case EEditVerb::CellCheck:
        case EEditVerb::CellButton:
        case EEditVerb::CellMenu:
            m_unsaved = true;
            break;
        case EEditVerb::Save:
            m_unsaved = false;
            break;
        default:
            break;
    }
}

// What this line was to bring and did not: answers and blocks of its level are dropped.
void CEditRunner::DropUnmet(int depth) {
    for (auto it = m_answers.begin(); it != m_answers.end();) {
        if (it->depth != depth) {
            ++it;
            continue;
        }
        Print(depth + 1, "note: no message box starting with \"" + it->prefix + "\" came");
        it = m_answers.erase(it);
    }
    for (auto it = m_modals.begin(); it != m_modals.end();) {
        if (it->depth != depth) {
            ++it;
            continue;
        }
        Print(depth + 1, "note: dialog #" + std::to_string(it->id) + " did not open");
        RemoveModalScript(it->script);
        it = m_modals.erase(it);
    }
}

std::optional<CEditRunner::SFailure> CEditRunner::Act(const SEditAction& action, HWND root, int depth) {
    if (action.verb == EEditVerb::Answer) {
        m_answers.push_back({action.value, action.number, depth});
        return std::nullopt;
    }
    if (action.verb == EEditVerb::Modal) {
        ArmModal(action, depth);
        return std::nullopt;
    }
    const int outerDepth = m_depth;
    m_depth = depth;
    std::optional<SFailure> failure = Dispatch(action, root);
    PrintDialogsOpened(depth);
    NoteUnsaved(action, failure.has_value());
    DropUnmet(depth);
    m_depth = outerDepth;
    if (failure) {
        m_unanswered.clear();
        return failure;
    }
    if (depth == 0 && m_modalFailure) {
        failure = m_modalFailure;
        m_modalFailure.reset();
        return failure;
    }
    if (!m_unanswered.empty()) {
        failure =
            SFailure{kEditActionFailed, "a message box came that no answer covered: " + m_unanswered.front()};
        m_unanswered.clear();
    }
    return failure;
}

std::optional<CEditRunner::SFailure> CEditRunner::ActOnControl(const SEditAction& action, HWND root) {
    CUiDriver& ui = m_driver->ui;
    if (action.verb == EEditVerb::Tab) {
        const HWND row = FindTabRow(root);
        if (!row) return SFailure{kEditActionFailed, "the dialog shows no tab row"};
        const std::optional<int> tab = FindTab(row, action.target);
        if (!tab) return SFailure{kEditActionFailed, "no such tab; the tabs: " + Joined(TabTitles(row))};
        if (!ui.SelectTab(row, *tab)) return SFailure{kEditActionFailed, "the tab row takes no input"};
        const std::vector<std::string> titles = TabTitles(row);
        const int shown = CurrentTab(row);
        if (shown >= 0 && shown < static_cast<int>(titles.size()))
            Print(m_depth + 1, "shown: tab \"" + titles[static_cast<std::size_t>(shown)] + "\"");
        return std::nullopt;
    }
    std::string error;
    HWND control = FindEditControl(root, action.target, error);
    // Outside a modal dialog the preview's buttons are there too.
    if (!control && root == m_pages.inputDialog && m_pages.preview) {
        std::string ignored;
        control = FindEditControl(m_pages.preview, action.target, ignored);
    }
    if (!control) return SFailure{kEditActionFailed, error};
    if (!IsWindowEnabled(control)) return SFailure{kEditActionFailed, "the control is disabled"};
    const std::string cls = GetClassName(control);
    switch (action.verb) {
        case EEditVerb::Click:
            ui.Click(control);
            return std::nullopt;
        case EEditVerb::Check: {
            const DWORD kind = GetWindowStyle(control) & BS_TYPEMASK;
            const bool box = kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
                             kind == BS_AUTO3STATE || kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
            if (cls != "Button" || !box) return SFailure{kEditActionFailed, "the control is no check box"};
            const auto checked = [&] { return SendMessage(control, BM_GETCHECK) == BST_CHECKED; };
            if (checked() != action.on) ui.Click(control);
            if (IsWindow(control) && checked() != action.on)
                return SFailure{kEditActionFailed,
                                std::string("the box stays ") + (action.on ? "off" : "on")};
            return std::nullopt;
        }
        case EEditVerb::Choose:
            if (cls != "ComboBox" && cls != "ListBox" && cls != "SysListView32")
                return SFailure{kEditActionFailed, "the control is no list (" + cls + ")"};
            if (cls == "SysListView32") {
                // a click on the item of that text
                const std::vector<std::string> items = ListEntries(control);
                const auto at = std::find(items.begin(), items.end(), action.value);
                if (at == items.end() || !ui.SelectItem(control, static_cast<int>(at - items.begin())))
                    return SFailure{kEditActionFailed,
                                    "no entry \"" + action.value + "\"; the entries: " + Joined(items)};
                return std::nullopt;
            }
            if (!ui.Choose(control, action.value))
                return SFailure{kEditActionFailed, "no entry \"" + action.value +
                                                       "\"; the entries: " + Joined(ListEntries(control))};
            return std::nullopt;
        case EEditVerb::Type:
            if (cls != "Edit")
                return SFailure{kEditActionFailed, "the control is no edit field (" + cls + ")"};
            if (GetWindowStyle(control) & ES_READONLY)
                return SFailure{kEditActionFailed, "the field is read-only"};
            ui.SetText(control, action.value);
            // focus leaves the field, as when a person clicks elsewhere on the page
            if (IsWindow(control)) ui.Focus(GetParent(control));
            return std::nullopt;
        case EEditVerb::Tree:
            if (cls != "SysTreeView32")
                return SFailure{kEditActionFailed, "the control is no tree (" + cls + ")"};
            if (!ui.SelectPath(control, action.value))
                return SFailure{kEditActionFailed, "no tree item \"" + action.value + "\""};
            return std::nullopt;
        default:
            return SFailure{kEditActionFailed, "not an action on a control"};
    }
}

namespace {

// Why a cell line cannot act as written, or empty: a column title several shown columns share
// names none of them, and a cell that takes no typing says so rather than doing nothing.
std::string CellRefusal(const CGridCtrl& grid, const SEditAction& action, int row, int col) {
    if (!action.col.number)
        if (const std::vector<int> same = ShownColumnsTitled(grid, action.col.title); same.size() > 1) {
            std::string numbers;
            for (const int c : same) numbers += (numbers.empty() ? "" : ", ") + std::to_string(c);
            return "the column title \"" + action.col.title + "\" is ambiguous: columns " + numbers +
                   " have it; name the column by its number";
        }
    // a cell that takes no input would otherwise do nothing, with no word
    const CGridCellBase* cell = grid.GetCell(row, col);
    if ((action.verb == EEditVerb::Cell || action.verb == EEditVerb::CellChoose) && cell &&
        cell->IsReadOnly())
        return "the cell is read-only";
    if (grid.GetRowHeight(row) == 0) return "the row is hidden";
    if (grid.GetColumnWidth(col) == 0 && action.verb != EEditVerb::CellMenu) return "the column is hidden";
    if (action.verb != EEditVerb::Cell) return {};
    const auto* combo = dynamic_cast<const CGridCellCombo*>(cell);
    if (combo && (combo->GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST)
        return "the cell is a list: choose with cellchoose; its entries: " + Joined(combo->GetOptions());
    return {};
}

// A hidden column (width 0) takes no click: its row's menu is that of the first shown column
// from it on (a grid that hides its first value column still deletes rows "by column 1").
int ShownColumnOf(const CGridCtrl& grid, int col) {
    for (int c = col; c < grid.GetColumnCount(); ++c)
        if (grid.GetColumnWidth(c) > 0) return c;
    return col;
}

}  // namespace

// The end of a modal block: "ok" is the dialog's own default button, as Enter presses it.
void CEditRunner::CloseModal(CDialog& dialog, bool confirm, int depth, int id) {
    const int button = confirm ? GetDefaultButtonId(dialog.GetSafeHwnd()) : IDCANCEL;
    const HWND control = GetDlgItem(dialog.GetSafeHwnd(), button);
    if (control && IsWindowVisible(control) && IsWindowEnabled(control))
        m_driver->ui.Click(control);
    else
        dialog.EndDialog(button);
    if (dialog.GetSafeHwnd() && IsWindowVisible(dialog.GetSafeHwnd())) {
        Print(depth + 2, std::string("the dialog stayed open on ") + (confirm ? "ok" : "cancel"));
        if (!m_modalFailure)
            m_modalFailure = SFailure{kEditActionFailed, "dialog #" + std::to_string(id) + " did not close"};
        dialog.EndDialog(IDCANCEL);
    }
}

std::optional<CEditRunner::SFailure> CEditRunner::ActOnCell(const SEditAction& action, HWND root) {
    std::string error;
    const HWND window = FindEditControl(root, action.target, error);
    if (!window) return SFailure{kEditActionFailed, error};
    CGridCtrl* grid = GridOf(window);
    if (!grid) return SFailure{kEditActionFailed, "the control is no grid (" + GetClassName(window) + ")"};
    if (!IsWindowEnabled(window)) return SFailure{kEditActionFailed, "the grid is disabled"};
    const std::optional<int> row = FindGridRow(*grid, action.row);
    const std::optional<int> col = FindGridColumn(*grid, action.col);
    if (!row || !col) {
        // the titles a script can name it by
        std::vector<std::string> titles;
        const int count = row ? grid->GetColumnCount() : grid->GetRowCount();
        for (int i = 0; i < count; ++i)
            titles.push_back(row ? grid->GetItemText(0, i) : grid->GetItemText(i, 0));
        return SFailure{kEditActionFailed, "the grid has no such " + std::string(row ? "column" : "row") +
                                               " (" + std::to_string(grid->GetRowCount()) + " rows, " +
                                               std::to_string(grid->GetColumnCount()) + " columns); the " +
                                               (row ? "column" : "row") + " titles: " + Joined(titles)};
    }
    if (const std::string refusal = CellRefusal(*grid, action, *row, *col); !refusal.empty())
        return SFailure{kEditActionFailed, refusal};
    CGridDriver& driver = m_driver->grid;
    const auto leave = [&] {
        if (IsWindow(window)) m_driver->ui.Focus(GetParent(window));
    };
    switch (action.verb) {
        case EEditVerb::Cell:
            if (!driver.TypeIntoCell(*grid, *row, *col, action.value, CellEditEnd::Enter))
                return SFailure{kEditActionFailed, "the cell opens no editor"};
            return std::nullopt;
        case EEditVerb::CellChoose:
            if (!driver.ChooseCellOption(*grid, *row, *col, action.value)) {
                leave();
                const auto* combo = dynamic_cast<const CGridCellCombo*>(grid->GetCell(*row, *col));
                if (!combo || combo->GetOptions().empty())
                    return SFailure{kEditActionFailed,
                                    "the cell has no list to choose \"" + action.value + "\" from"};
                return SFailure{kEditActionFailed, "the cell offers no entry \"" + action.value +
                                                       "\"; its entries: " + Joined(combo->GetOptions())};
            }
            leave();
            return std::nullopt;
        case EEditVerb::CellCheck: {
            auto* check = dynamic_cast<CGridCellCheck*>(grid->GetCell(*row, *col));
            if (!check) return SFailure{kEditActionFailed, "the cell is no check cell"};
            if ((check->GetCheck() != FALSE) != action.on) driver.ToggleCheckCell(*grid, *row, *col);
            check = dynamic_cast<CGridCellCheck*>(grid->GetCell(*row, *col));
            if (check && (check->GetCheck() != FALSE) != action.on)
                return SFailure{kEditActionFailed, std::string("the cell stays ") +
                                                       (action.on ? "off" : "on") +
                                                       (check->IsReadOnly() ? ": it is read-only" : "")};
            return std::nullopt;
        }
        case EEditVerb::CellButton:
            driver.PressCellButton(*grid, *row, *col);
            return std::nullopt;
        case EEditVerb::CellMenu: {
            const std::size_t shown = m_driver->ui.Menus().size();
            m_driver->ui.OnMenu(action.value);
            driver.RightClickCell(*grid, *row, ShownColumnOf(*grid, *col));
            const auto& menus = m_driver->ui.Menus();
            if (menus.size() == shown) return SFailure{kEditActionFailed, "the cell shows no context menu"};
            for (const MenuItemView& item : menus.back().items)
                if (item.path == action.value) return std::nullopt;
            std::vector<std::string> items;
            for (const MenuItemView& item : menus.back().items) items.push_back(item.path);
            return SFailure{kEditActionFailed,
                            "the menu has no item \"" + action.value + "\"; its items: " + Joined(items)};
        }
        default:
            return SFailure{kEditActionFailed, "not an action on a cell"};
    }
}

std::optional<CEditRunner::SFailure> CEditRunner::ActOnPreview(const SEditAction& action, HWND root) {
    // a modal dialog of its own may hold its 3D view itself
    if (!m_pages.preview && action.verb == EEditVerb::Pick && action.threeD) {
        auto* graph = dynamic_cast<CPlotarin3D*>(CWnd::FromHandle(FindChildOfClass(root, "Plotarin3D")));
        if (!graph) return SFailure{kEditActionFailed, "the dialog has no 3D view"};
        if (!CGraphDriver::Pick(*graph, action.number))
            return SFailure{kEditActionFailed,
                            "nothing drawn in the 3D view carries pick id " + std::to_string(action.number)};
        return std::nullopt;
    }
    if (!m_pages.preview) return SFailure{kEditActionFailed, "there is no preview"};
    if (action.verb == EEditVerb::View) {
        const HWND row = FindTabRow(m_pages.preview);
        if (!row || static_cast<int>(TabTitles(row).size()) <= action.number)
            return SFailure{kEditActionFailed, "the preview shows no such view"};
        if (!m_driver->ui.SelectTab(row, action.number))
            return SFailure{kEditActionFailed, "the preview's tab row takes no input"};
        return std::nullopt;
    }
    const int id = action.verb == EEditVerb::Pick && action.threeD ? kPreview3D : kPreview2D;
    CWnd* window = CWnd::FromHandle(GetDlgItem(m_pages.preview, id));
    if (action.verb == EEditVerb::Pick && action.threeD) {
        auto* graph = dynamic_cast<CPlotarin3D*>(window);
        if (!graph) return SFailure{kEditActionFailed, "the preview has no 3D view"};
        if (!CGraphDriver::Pick(*graph, action.number))
            return SFailure{kEditActionFailed,
                            "nothing drawn in the 3D view carries pick id " + std::to_string(action.number)};
        return std::nullopt;
    }
    auto* graph = dynamic_cast<CPlotarin2D*>(window);
    if (!graph) return SFailure{kEditActionFailed, "the preview has no 2D view"};
    if (!IsWindowVisible(graph->GetSafeHwnd()))
        return SFailure{kEditActionFailed, "the 2D view is not shown (view 2d)"};
    if (action.verb == EEditVerb::Pick) {
        if (!m_driver->graph.ClickPick(*graph, action.number))
            return SFailure{kEditActionFailed, "nothing pickable drawn in the 2D view carries pick id " +
                                                   std::to_string(action.number)};
        return std::nullopt;
    }
    if (!m_driver->graph.ClickAt(*graph, action.x, action.y))
        return SFailure{kEditActionFailed, "the point lies outside the 2D view"};
    return std::nullopt;
}

std::optional<CEditRunner::SFailure> CEditRunner::GiveInputBack() {
    if (!m_pages.position) return SFailure{kEditActionFailed, "the dialog gave no input back (GetData)"};
    // the pages say why they refuse their input in the boxes they show for it
    std::vector<std::string> boxes;
    m_pBoxesShown = &boxes;
    const bool given = m_pages.position->GetData();
    m_pBoxesShown = nullptr;
    if (given) return std::nullopt;
    if (boxes.empty()) return SFailure{kEditActionFailed, "the dialog gave no input back (GetData)"};
    std::string why;
    for (const std::string& text : boxes) why += (why.empty() ? "" : "; ") + text;
    return SFailure{kEditActionFailed, why};
}

std::optional<CEditRunner::SFailure> CEditRunner::Save() {
    if (std::optional<SFailure> refused = GiveInputBack()) return refused;
    const std::string why = m_pages.position->Save();
    if (!why.empty()) return SFailure{kEditFileError, why};
    Print(1, "saved");
    if (const std::string after = m_pages.position->AfterSave(); !after.empty()) Print(1, after);
    PrintChangedInput();
    return std::nullopt;
}

std::optional<CEditRunner::SFailure> CEditRunner::Calculate() {
    if (std::optional<SFailure> refused = GiveInputBack()) return refused;
    m_checkMessages.reset();
    const SCalcRun run = m_pages.position->Calculate();
    for (const std::string& line : run.staleImports) Print(1, "not read again, stored value used: " + line);
    for (const std::string& line : run.plausibility) Print(1, "plausibility: " + line);
    if (run.outcome != ECalcOutcome::Calculated) {
        std::string reason = run.reason;
        // the input check's dialog that a script's block closed: its messages say why
        if (run.outcome == ECalcOutcome::Refused && run.plausibility.empty() && m_checkMessages) {
            const std::string messages = CheckMessagesText(*m_checkMessages);
            reason = "the input check's dialog was closed without calculating" +
                     (messages.empty() ? std::string() : ": " + messages);
        }
        m_checkMessages.reset();
        Print(1, "not calculated: " + reason);
        return std::nullopt;
    }
    m_checkMessages.reset();
    std::ostringstream report;
    PrintCalcReport(report, run.report, run.module);
    std::istringstream lines(report.str());
    for (std::string line; std::getline(lines, line);) Print(1, line);
    Print(1, std::string("verdict: ") + VerdictOf(run.report));
    return std::nullopt;
}

std::optional<CEditRunner::SFailure> CEditRunner::Show(HWND root) {
    if (m_picturesDir.empty()) {
        Print(1, "note: no pictures without --pictures DIR");
        return std::nullopt;
    }
    ++m_shows;
    char number[16];
    std::snprintf(number, sizeof number, "%03d", m_shows % 1000);
    const HWND row = FindTabRow(root);
    std::string name;
    if (row) {
        const std::vector<std::string> titles = TabTitles(row);
        const int current = CurrentTab(row);
        if (current >= 0 && current < static_cast<int>(titles.size()))
            name = titles[static_cast<std::size_t>(current)];
    }
    if (name.empty()) name = root == m_pages.inputDialog ? "dialog" : GetWindowText(root);
    std::vector<std::pair<HWND, std::string>> pictures{
        {root, m_picturesDir + "/" + number + "-" + FileWord(name) + ".png"}};
    if (root == m_pages.inputDialog && m_pages.preview)
        pictures.emplace_back(m_pages.preview, m_picturesDir + "/" + number + "-preview.png");
    for (const auto& [window, path] : pictures) {
        if (!WriteWindowPicture(window, path)) return SFailure{kEditFileError, "cannot write " + path};
        Print(1, "picture: " + path);
        m_pictures.push_back(path);
    }
    return std::nullopt;
}

void CEditRunner::PrintDialogsOpened(int depth) {
    const std::vector<UiEvent>& log = GetUiEventLog();
    // the log may have been cleared by someone else meanwhile
    if (m_eventsSeen > log.size()) m_eventsSeen = 0;
    for (; m_eventsSeen < log.size(); ++m_eventsSeen) {
        const UiEvent& e = log[m_eventsSeen];
        if (e.kind != UiEventKind::Modal) continue;
        std::string how = e.answer == IDOK       ? "OK"
                          : e.answer == IDCANCEL ? "Abbrechen"
                                                 : "result " + std::to_string(e.answer);
        Print(depth + 1, "dialog " + e.caption + " #" + e.text + " closed with " + how +
                             (e.scripted ? "" : " (no modal block: closed as Escape closes it)"));
    }
}

void CEditRunner::PrintChangedInput() {
    std::vector<std::string> elementsNow;
    std::vector<std::pair<std::string, std::string>> now = InputOf(m_pages.document, elementsNow);
    std::map<std::string, std::string> before(m_savedInput.begin(), m_savedInput.end());
    const std::set<std::string> elementsBefore(m_savedElements.begin(), m_savedElements.end());
    const std::set<std::string> elementsAfter(elementsNow.begin(), elementsNow.end());
    // The values the edits changed come first; what the save added or removed besides
    // (keys and whole elements) follows under one heading.
    std::vector<std::string> rest;
    const auto within = [](const std::string& path, const std::set<std::string>& elements) {
        const std::size_t key = path.rfind("/@");
        return key == std::string::npos || elements.count(path.substr(0, key)) != 0;
    };
    for (const std::string& e : elementsNow)
        if (!elementsBefore.count(e)) rest.push_back("changed: " + e + " element (new)");
    for (const auto& [path, value] : now) {
        const auto it = before.find(path);
        if (it == before.end()) {
            rest.push_back("changed: " + path + " = \"" + value + "\" (new)");
            continue;
        }
        if (it->second != value)
            Print(1, "changed: " + path + ": \"" + it->second + "\" -> \"" + value + "\"");
        before.erase(it);
    }
    for (const std::string& e : m_savedElements)
        if (!elementsAfter.count(e)) rest.push_back("changed: " + e + " element removed");
    for (const auto& [path, value] : before)
        // a removed element's keys went with it
        if (within(path, elementsAfter))
            rest.push_back("changed: " + path + " removed (was \"" + value + "\")");
    if (!rest.empty()) {
        Print(1, "new and removed keys and elements:");
        for (const std::string& line : rest) Print(1, line);
    }
    m_savedInput = std::move(now);
    m_savedElements = std::move(elementsNow);
}
