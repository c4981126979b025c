// What a connection type's data object asks of the main input dialog that shows its pages
// when it draws its preview: which of its pages is shown, the load case the user is on,
// and whether there is a preview to draw into.
#pragma once

#include <string>

class CPlauCtrlV2;
class CZEVGridCtrl;

enum class ETypePageRole { Settings, Geometry, Loads, Results };

// Where a pick in the preview puts the input focus: the row of an entry of a grid on the
// type's shown page (by the grid's control id) in a column, or the focused row of a load grid;
// `group` 0 or 1 first selects that fastener group in the grid `groupGrid`. Pages whose own
// tables lead from a drawn element (the roof's detail pages, whose sub-tabs hold the grids)
// read the picked `element` instead.
struct SPickFocus {
    static constexpr int kFocusedRow = -1;
    int grid = 0;
    int entry = 0;
    int column = 1;
    int group = -1;
    int groupGrid = 0;
    int element = 0;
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
    // The tab whose page of the type is shown now; -1 for none.
    virtual int ShownTypeTab(const std::string& /*type*/) const { return -1; }
    virtual bool IsPreviewShown() const = 0;
    // The entry chosen in the load-case list of the type's results page (0 the governing
    // results, i load case i); -1 when nothing is chosen or the page has no such list.
    virtual int SelectedResultEntry(const std::string& /*type*/) const { return -1; }
    // The shown page of the type in that role loads its data again.
    virtual void ReloadTypePage(const std::string& /*type*/, ETypePageRole /*role*/) {}
    // Puts the focus where a pick in the preview leads, on the type's shown page; the dialog is
    // not changed otherwise.
    virtual void GotoPickTarget(const std::string& /*type*/, const SPickFocus& /*target*/) const {}
    // The input check's list jumps through this dialog and its tab row.
    virtual void BindPlausibilityList(CPlauCtrlV2& /*list*/) {}
    // The grid with the control id on a page of the type, the page on `tab` first (pages share
    // control ids), and in `row` the row of its entry (the entry itself when `rowsAreEntries`,
    // as in load grids); null when there is none.
    virtual CZEVGridCtrl* CheckTarget(const std::string& /*type*/, int /*tab*/, int /*controlId*/,
                                      int /*entry*/, bool /*rowsAreEntries*/, int& /*row*/) const {
        return nullptr;
    }
};
