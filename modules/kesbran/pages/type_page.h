// The base of the connection types' input pages: a page of the shared frame that edits one
// type data object of the position, which the data object gives it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/dialogs/module_page.h"
#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

class CBasis;
class CZEVGridCtrl;
class CTreeCtrl;

// The style of a grid on a page.
inline constexpr DWORD kPageGridStyle = WS_VISIBLE | WS_TABSTOP | WS_BORDER;

// What a settings page's import button asks its page: the import code of the type's current
// kind.
class IPemoImportCode {
public:
    virtual int PemoImportCode() const = 0;

protected:
    ~IPemoImportCode() = default;
};

// The page is the owner its grids reach: a correction in a grid shows the page again. What
// a page without spacing grid, fastener rules or roof details is asked does nothing; the pages
// with them override it.
class CTypePage : public CModulePage,
                  public IGeomGridOwner,
                  public IFastenerGridOwner,
                  public ILoadGridOwner,
                  public ISpacingGridOwner {
public:
    CTypePage(UINT templateId, std::string type, std::string context, ETypePageRole role);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetTypeObject(CBasis* type) { m_pType = type; }
    // Offered every type object of the position; the page keeps those it serves.
    virtual void BindType(const std::string& type, CBasis* object) {
        if (type == m_strType) m_pType = object;
    }
    bool IsOwnType() const override;
    CBasis* GetTypeObject() const { return m_pType; }
    ETypePageRole GetRole() const { return m_role; }
    // The page edits positions of the type (a page may serve two types).
    virtual bool Serves(const std::string& type) const { return type == m_strType; }
    // The entry chosen in the page's load-case list (0 the governing results); -1 for none.
    virtual int SelectedResultEntry() const { return -1; }
    // The row of the focused cell of the page's load grid; -1 without one.
    virtual int FocusedLoadRow() const;
    // Puts the focus where a pick in the preview leads when this page holds the target's
    // grid: a geometry grid's item, a fastener grid's row id, a spacing grid's item, a grid's
    // row, or the load grid's focused row (nothing without a focused cell). False when the
    // page does not hold the grid.
    virtual bool GotoPickTarget(const SPickFocus& target);
    // The grid of the page with the control id and in `row` the row of its entry (a geometry or
    // spacing grid's item, a fastener grid's row id; the entry itself when `rowsAreEntries`):
    // where an input check's message leads. Null when the page has no such grid.
    CZEVGridCtrl* TargetCell(int controlId, int entry, bool rowsAreEntries, int& row) const;

    // A settings page's "Übernahme von ZV-PEMO" button: the import dialog for the page's own
    // type, `code` giving the import code of the type's current kind; after OK the page and
    // the preview show the node taken over.
    void SetPemoImport(int button, const IPemoImportCode& code);
    // A loads page's "Lastübernahme" button: the value-transfer dialog on the position's
    // variable sheet; after OK the sheet, the type's settings and geometry pages and this
    // page load again and the views are redrawn.
    void SetValueTransfer(int button) { m_transferButton = button; }
    void TakeValuesOver();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void ReloadPage() override { UpdateData(FALSE); }
    std::string ModuleTypeName() const override;
    void ReloadSpacing() override {}
    void ApplyFastenerChoice(int /*id*/) override {}
    void OnSpacingRowsCorrected(int /*rows*/) override {}

protected:
    // "Materialeditor" on a material of the database; the type's members then hold the values
    // the editor saved, as the next reading loads them.
    void EditMaterial(const std::string& category, const std::string& subCategory, const std::string& norm,
                      const std::string& object);
    // The page's grids by control id, in the order of their exchange.
    void RegisterGrid(int control, CZEVGridCtrl* grid) { m_grids.emplace_back(control, grid); }
    // Every registered grid's exchange, then the dialog's.
    BOOL ExchangePage(BOOL bSave) override;
    // The 3D graph's display switches and the type's preview for load case `loadCase`.
    void RedrawPreview(int loadCase);
    // The preview's view as its tab shows it (the loaded document on the document tab).
    void RestorePreviewView();
    // The preview switches from the document to the 2D graph.
    void LeaveDocumentView();
    // "Ergebnisdokument erzeugen": calculate with output and open the document.
    void CreateResultDocument();
    // The results tree: "Ergebnisse", "Ergebnisse\Extremale Ergebnisse" with the leaves, and
    // "Ergebnisse\Lastfall %i" with the leaves for each loaded element (sorted, translated).
    // Items carry data: -1 the root, the load element for the case items (0 extreme), and
    // kLeafData + leaf index for a leaf.
    static constexpr LPARAM kLeafData = 100000;
    void FillResultsTree(CTreeCtrl& tree, const std::vector<int>& loadedElements,
                         const std::vector<std::string>& leaves);
    // The load element of a results tree item: its own data, or its parent's for a leaf.
    static int ElementOfItem(CTreeCtrl& tree, HTREEITEM item);

    std::vector<std::pair<int, CZEVGridCtrl*>> m_grids;
    CBasis* m_pType = nullptr;
    ETypePageRole m_role;

private:
    void ImportFromPemo();

    int m_importButton = 0;
    int m_transferButton = 0;
    const IPemoImportCode* m_importCode = nullptr;
};
