// What a connection type's data object asks of the main input dialog that shows its pages
// when it draws its preview: which of its pages is shown, the load case the user is on,
// and whether there is a preview to draw into.
#pragma once

#include <string>

enum class ETypePageRole { Settings, Geometry, Loads, Results };

// Where a pick in the preview puts the input focus: the row of an entry of a grid on the
// type's pages (by the grid's control id) in a column, or the focused row of a load grid;
// `group` 0 or 1 first selects that fastener group in the grid `groupGrid`.
struct SPickFocus {
    static constexpr int kFocusedRow = -1;
    int grid = 0;
    int entry = 0;
    int column = 1;
    int group = -1;
    int groupGrid = 0;
    bool operator==(const SPickFocus&) const = default;
};

class CTypePageView {
public:
    virtual ~CTypePageView() = default;
    // A page of the type in that role is shown now.
    virtual bool IsTypePageShown(const std::string& type, ETypePageRole role) const = 0;
    // The row of the focused cell of the type's load grid; -1 without a focused cell.
    virtual int FocusedLoadRow(const std::string& type) const = 0;
    virtual bool HasPreview() const = 0;
    // Moves the input focus to `item` (a geometry grid's item code, a load grid's row) in
    // column `col` of the grid `control` on the type's shown page of the role; false when no
    // such page is shown.
    virtual bool FocusInput(const std::string& /*type*/, ETypePageRole /*role*/, int /*control*/,
                            int /*item*/, int /*col*/) const {
        return false;
    }
    virtual bool IsPreviewShown() const = 0;
    // Puts the focus where a pick in the preview leads; the dialog is not changed otherwise.
    virtual void GotoPickTarget(const std::string& /*type*/, const SPickFocus& /*target*/) const {}
};
