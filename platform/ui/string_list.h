// The entry list behind combo boxes and list boxes: strings with item data, kept in
// insertion order (never sorted), and the current selection (-1: none). Both controls
// map their own message ids onto these operations.
#pragma once

#include <new>
#include <string>
#include <vector>

#include "platform/ui/window_internal.h"
#include "platform/win/nocase.h"

// Operations free of any control's message numbers; a control's table of ListMessage rows ties its
// own ids to them, and StringListState::Apply carries them out.
enum class ListOp {
    Add,
    Insert,
    Delete,
    Reset,
    Count,
    GetText,
    GetTextLen,
    SetCurSel,
    GetCurSel,
    GetData,
    SetData,
    FindExact,
    Reserve
};

struct ListMessage {
    UINT message;
    ListOp op;
};

// Keeps current at -1 or at a valid index: inserting and deleting shift it so that it stays on the
// same entry.
struct StringListState : ControlState {
    struct Entry {
        std::string text;
        LPARAM data = 0;
    };
    std::vector<Entry> entries;
    int current = -1;
    // Returned only by Reserve, and distinct from -1, so that lack of room can be told from other
    // failures.
    static constexpr LRESULT kErrorSpace = -2;

    // The comparison is unsigned, so an index of -1 turns into a huge number and fails without a
    // test of its own.
    bool Valid(WPARAM index) const { return static_cast<std::size_t>(index) < entries.size(); }

    // The result of one list operation; `error` is the control's error value (-1).
    LRESULT Apply(ListOp op, WPARAM wParam, LPARAM lParam) {
        // Keeps the sign, because a negative index has a meaning for Insert (append) and FindExact
        // (search from the top).
        const int i = static_cast<int>(static_cast<INT_PTR>(wParam));
        switch (op) {
            case ListOp::Add:
                entries.push_back({TextIn(lParam)});
                return static_cast<LRESULT>(entries.size() - 1);
            case ListOp::Insert: {
                // With three entries, both -1 and 7 insert at 3, the end.
                const std::size_t at = i < 0 || static_cast<std::size_t>(i) > entries.size()
                                           ? entries.size()
                                           : static_cast<std::size_t>(i);
                entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{TextIn(lParam)});
                // With entry 2 selected, inserting at 1 or 2 moves the selection to 3, while
                // inserting at 3 leaves it. No selection (-1) is never shifted, since at is not
                // negative.
                if (current >= static_cast<int>(at)) ++current;
                return static_cast<LRESULT>(at);
            }
            case ListOp::Delete:
                if (!Valid(wParam)) return -1;
                entries.erase(entries.begin() + i);
                // Deleting the selected entry leaves no selection; deleting an earlier one moves
                // it down, so 4 becomes 3 when entry 1 goes.
                if (current == i)
                    current = -1;
                else if (current > i)
                    --current;
                return static_cast<LRESULT>(entries.size());
            case ListOp::Reset:
                entries.clear();
                current = -1;
                return 0;
            case ListOp::Count:
                return static_cast<LRESULT>(entries.size());
            case ListOp::GetText:
                return Valid(wParam) ? CopyOut(entries[wParam].text, lParam) : -1;
            case ListOp::GetTextLen:
                // The length leaves out a terminating null.
                return Valid(wParam) ? static_cast<LRESULT>(entries[wParam].text.size()) : -1;
            case ListOp::SetCurSel:
                // An invalid index, such as -1, clears the selection; the -1 returned is then the
                // same as for an error.
                current = Valid(wParam) ? i : -1;
                return current;
            case ListOp::GetCurSel:
                return current;
            case ListOp::GetData:
                // Item data of -1 cannot be told from an error by the result alone.
                return Valid(wParam) ? entries[wParam].data : -1;
            case ListOp::SetData:
                if (!Valid(wParam)) return -1;
                entries[wParam].data = lParam;
                return 0;
            case ListOp::Reserve: {
                // room for that many more entries; the count stays
                const auto more = static_cast<std::size_t>(wParam);
                // Subtracts instead of adding, since entries.size() + more could wrap around for a
                // huge count.
                if (more > entries.max_size() - entries.size()) return kErrorSpace;
                try {
                    entries.reserve(entries.size() + more);
                } catch (const std::bad_alloc&) {
                    return kErrorSpace;
                }
                // The capacity may be larger than the room asked for.
                return static_cast<LRESULT>(entries.capacity());
            }
            case ListOp::FindExact: {
                const std::string wanted = TextIn(lParam);
                // The search begins after entry i and wraps round, so i itself comes last: with
                // four entries and i = 2 the order is 3, 0, 1, 2. In an empty list the loop does
                // not run, so the modulo never divides by zero.
                const std::size_t start = i < 0 ? 0 : static_cast<std::size_t>(i) + 1;
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    const std::size_t at = (start + k) % entries.size();
                    if (EqualsNoCase(entries[at].text, wanted)) return static_cast<LRESULT>(at);
                }
                return -1;
            }
        }
        return -1;
    }
};

// Runs a message through the table; FALSE when the message is none of the list's.
template <std::size_t N>
bool ApplyListMessage(StringListState& s, const ListMessage (&table)[N], UINT message, WPARAM wParam,
                      LPARAM lParam, LRESULT* result) {
    // The first row with the message wins; *result is written only on a match.
    for (const ListMessage& m : table)
        if (m.message == message) {
            *result = s.Apply(m.op, wParam, lParam);
            return true;
        }
    return false;
}
