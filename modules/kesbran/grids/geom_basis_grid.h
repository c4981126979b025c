// The geometry grid of the connection pages: one member, plate or detail of a connection
// type as a title/value grid. One number, the member code, chooses which member it binds
// and which rows it has; every row is registered under an item code, so that input checks
// and pages address "the width" or "the material" alike in every member. The member and its
// rows are the type's own, taken through `IGeometryRows`; a type whose rows are bound anew
// before every exchange (the roof's details) derives its own grid.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"
#include "modules/kesbran/grids/geometry_rows.h"

class CBasis;
class CBauteil;
class CVerbind;
class CVerbBasisGrid;

// What a geometry grid reaches on its page.
class IGeomGridOwner {
public:
    // The page's exchange toward its controls, after a correction the grid made to its type.
    virtual void ReloadPage() = 0;
    // The module's current type name, which the column foot's grids (95, 96) follow.
    virtual std::string ModuleTypeName() const = 0;

protected:
    ~IGeomGridOwner() = default;
};

class CGeomBasisGrid : public CSimpleGrid {
public:
    // Item codes of the rows (the same kind of value in every member).
    enum EItem : int {
        kItemDistance = 0,
        kItemWidth = 4,
        kItemButton = 5,
        kItemHeight = 6,
        kItemPosition = 12,
        kItemLength = 13,
        kItemMaterial = 14,
        kItemWeldAl = 16,
        kItemWeldAw = 17,
        kItemBolt = 18,
        kItemBackDepth = 19,
        kItemFrontDepth = 20,
        kItemForeWood = 21,
        kItemAngle = 25,
        kItemTenonWidth = 26,
        kItemTop = 27,
        kItemDh = 28,
        kItemSort = 29,
        kItemSeries = 30,
        kItemType = 31,
        kItemNotchC = 33,
        kItemNotchHe = 34,
        kItemNotchLe = 35,
        kItemNotchAlpha = 36,
        kItemFirstLoadCheck = 37,
        kItemLastLoadCheck = 42,
        kItemSecondMaterial = 46,
        kItemSillDistance = 52,
        kItemCount = 53,
    };

    explicit CGeomBasisGrid(IGeomGridOwner& owner);
    ~CGeomBasisGrid() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The type's rows, set before the grid is filled.
    void SetRows(std::unique_ptr<IGeometryRows> rows);
    void SetMemberCode(int code) { m_nCode = code; }
    int GetMemberCode() const { return m_nCode; }

    // The fastener grid whose diameter and count rows the corrections refresh.
    void SetFastenerGrid(CVerbBasisGrid* grid) { m_pFasteners = grid; }
    CVerbBasisGrid* FastenerGrid() const { return m_pFasteners; }
    // The formed-part grid (74, 98) of the page that shows again when a member or the present
    // loads of this grid change.
    void SetFormedPartGrid(CGeomBasisGrid* grid) { m_pFormedPartGrid = grid; }

    virtual void SelectMember();
    void FillGrid() override;
    // A size or angle emptied is refused: the grid would take it for 0, with no word.
    std::string RefusalOfTyped(int row, int col, const std::string& text, const std::string& typed) override;
    int UpdateGridData(BOOL save) override;
    // Focuses the value of the row with the item code; an item the grid has not is ignored
    // (checks from outside jump through here with numbers of any member).
    virtual void GotoItem(int item, int col);
    // The grid row of the item, -1 when the grid has no such row.
    int RowOfItem(int item) const;
    void UpdatePreview();

    CBauteil* BoundMember() const { return m_pMember; }
    const std::string& MemberTitle() const { return m_strMemberTitle; }
    const std::string& TypeName() const { return m_strTypeName; }
    // The options of the material row as last shown (what a choice stores).
    const std::vector<std::string>& MaterialOptions() const { return m_materialShown; }

    // For the type's rows: a row registered under its item, the grid's words, the type's timber
    // and steel grades, the options the material row shows, the member's title, the button's
    // caption, the module's type, the page's exchange, the type's materials loaded, the
    // formed-part grid shown again.
    void Register(int item, int entry);
    std::string Text(const char* key) const;
    std::vector<std::string> TimberList() const;
    std::vector<std::string> SteelList(const char* program, bool translated) const;
    void SetMaterialShown(std::vector<std::string> list) { m_materialShown = std::move(list); }
    void SetMemberTitle(std::string title) { m_strMemberTitle = std::move(title); }
    std::string& ButtonCaption() { return m_strButtonCaption; }
    std::string ModuleType() const;
    void ReloadPage();
    void LoadMaterials() const;
    // The type's values that follow from its input, derived again after an edit.
    void DeriveFromInput() const;
    void RefreshFormedPartGrid();

    void OnCheckToggled(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnButtonClicked(int row, int col) override;
    void OnSelectingCell(int row, int col) override;
    void OnCellValueChanged(int row, int col, int type) override;
    // a size typed as a formula of no value waits for a value
    BOOL RulesWaitForAValue() const override { return TRUE; }

    // The formed-part grids' one-time flag: the page sets it while it is shown. The message that
    // the chosen members leave no formed part comes while it is set, and clears it, so that it
    // comes once until parts are found again.
    bool m_bFormedPartsAvailable = false;

    // Edge and count correction across the width for one group (lap joint, splice plate,
    // slotted plate): `fits` gives the rows that fit, `countCheck` allows the count message,
    // `centreAgain` recomputes the edge distance once more at the end.
    static void CorrectEdgeAcross(CVerbind& group, double width, const std::function<int()>& fits,
                                  bool countCheck, bool centreAgain);
    // The rows across the grain cut to the `fits` that fit, with the message; false when they fit.
    static bool CutRowsAcross(CVerbind& group, int fits);

private:
    void AddStandardRows();
    void AddClosingRows();
    void ShowMaterial();

protected:
    // The type object whose lists, materials and preview the rows use.
    virtual CBasis* TypeObject() const;
    // The item a grid row shows, -1 none.
    int ItemOfRow(int row) const;
    // The list in the row's choice cell, the entry `stored` chosen: its index, 0 for a blank
    // name; a name the list lacks is shown as stored, chosen nowhere (-1).
    int ShowStoredChoice(int row, const std::vector<std::string>& list, const std::string& stored);

    std::vector<int> m_rows;  // item code -> grid row, -1 none
    std::unique_ptr<IGeometryRows> m_typeRows;
    int m_nCode = 0;
    CBauteil* m_pMember = nullptr;
    std::string m_strMemberTitle;
    std::string m_strTypeName;
    std::string m_strButtonCaption;
    int m_nMaterial = 0;
    int m_nMaterial2 = 0;
    int m_nPositionIndex = 0;
    std::vector<std::string> m_materialShown;
    CVerbBasisGrid* m_pFasteners = nullptr;
    CGeomBasisGrid* m_pFormedPartGrid = nullptr;
    IGeomGridOwner& m_owner;
};
