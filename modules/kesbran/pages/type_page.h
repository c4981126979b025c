// The base of the connection types' input pages: a page of the shared frame that edits one
// type data object of the position, which the data object gives it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/dialogs/module_page.h"
#include "modules/kesbran/type_base/type_page_view.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"

class CBasis;
class CZEVGridCtrl;
class CVerbind;
class CTreeCtrl;

// The style of a grid on a page.
inline constexpr DWORD kPageGridStyle = WS_VISIBLE | WS_TABSTOP | WS_BORDER;

class CTypePage : public CModulePage {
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
    // Focuses an entry of one of the page's grids; false when the page has no such grid.
    virtual bool GotoGridEntry(int /*gridId*/, int /*entry*/) { return false; }
    // The row of the focused cell of the page's load grid; -1 without one.
    virtual int FocusedLoadRow() const;
    // Focuses a column of the focused row of the page's load grid (row 1 without one).
    virtual void FocusLoadColumn(int /*gridId*/, int /*column*/) {}
    // Puts the focus where a pick in the preview leads when this page holds the target's
    // grid: the spacing grid's entry or the load grid's focused row (nothing without a
    // focused cell). FALSE when the page does not hold it.
    virtual bool GotoPickTarget(const SPickFocus& target);

    // Focuses `item` (geometry grid: item code; load grid: row) in column `col` of the page's
    // grid with the control id; false when the page has no such grid.
    bool FocusInput(int control, int item, int col);

    // A settings page's "Übernahme von ZV-PEMO" button: the import dialog for the page's own
    // type, `code` giving the import code of the type's current kind; after OK the page and
    // the preview show the node taken over.
    void SetPemoImport(int button, std::function<int()> code);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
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

    // Settings pages: the code pictures of a template moved to the place of the first one.
    static void StackPictures(DialogTemplate& t);
    // The code radio index of the type's code (4: DIN EN 1995 with an annex), and the code it
    // stands for stored (the annex from the list's selection).
    int CodeIndex() const;
    void StoreCodeIndex(int index, int annexSelection);
    // "Normsteuerwerte" and "Allgemeines", the same on every settings page.
    void OpenNormSteu();
    void OpenGeneral();
    // The five code pictures at one place (the controls showing pictures 26058, 26061, 26062,
    // 26059 and 26060): the one for the code shown, the others hidden.
    void ShowCodePicture(const int (&controls)[5], int norm, int nad);
    // After a change of code the group keeps its kind and type by name where the new lists
    // hold them (else the first), and a diameter its list still has.
    // The list holds the name, compared without case.
    static bool ListHolds(const std::vector<std::string>& list, const std::string& name);
    static void KeepFastenerChoice(CVerbind& group, int kindCode, bool boltChoice);
    // Leaving the old code's load kinds: every case's class cleared; the reminder once when
    // `loaded` (some case carries a load).
    void ResetLoadDurations(int oldNorm, int newNorm, bool loaded, const std::function<void()>& clear);

    std::vector<std::pair<int, CZEVGridCtrl*>> m_grids;
    CBasis* m_pType = nullptr;
    ETypePageRole m_role;

private:
    void ImportFromPemo();

    int m_importButton = 0;
    std::function<int()> m_importCode;
};
