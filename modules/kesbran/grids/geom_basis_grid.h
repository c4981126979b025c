// The geometry grid of the connection pages: one member, plate or detail of a connection
// type as a title/value grid. One number, the member code, chooses which member it binds
// and which rows it has; every row is registered under an item code, so that input checks
// and pages address "the width" or "the material" alike in every member.
//
// Codes (tens digit = type): 11 suspended beam, 12 hanging post, 13 cross beam, 14 steel
// strap, 15 pressure plate, 16 steel-to-steel fasteners (H1); 21 (H2); 31 column, 32 rail
// (H3); 41, 42 (H4); 51, 52 (H5); 61-63 (H6); 71-75 (H7); 95-99 (H9); 101 (H10).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"

class CBasis;
class CAufh;
class CBlatt;
class CDKreis;
class CLasche;
class CSchlitz;
class CVersatz;
class CZapfen;
class CDach;
class CPressung;
class CKlebung;
class CBauteil;
class CVerbind;
class CVerbBasisGrid;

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
        kItemSecondMaterial = 46,
        kItemSillDistance = 52,
        kItemCount = 53,
    };

    CGeomBasisGrid();
    ~CGeomBasisGrid() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetData(CAufh* p) { m_pAufh = p; }
    void SetData(CBlatt* p) { m_pBlatt = p; }
    void SetData(CDKreis* p) { m_pDKreis = p; }
    void SetData(CLasche* p) { m_pLasche = p; }
    void SetData(CSchlitz* p) { m_pSchlitz = p; }
    void SetData(CVersatz* p) { m_pVersatz = p; }
    void SetData(CZapfen* p) { m_pZapfen = p; }
    void SetData(CDach* p) { m_pDach = p; }
    void SetData(CPressung* p) { m_pPressung = p; }
    void SetData(CKlebung* p) { m_pKlebung = p; }
    void SetMemberCode(int code) { m_nCode = code; }
    int GetMemberCode() const { return m_nCode; }

    // What the grid reaches on its page: the fastener grid whose diameter and count rows the
    // corrections refresh, and the page's exchange toward the controls.
    void SetFastenerGrid(CVerbBasisGrid* grid) { m_pFasteners = grid; }
    void SetPageReload(std::function<void()> reload) { m_reloadPage = std::move(reload); }
    // The module's current type name, which the H9 grids (95, 96) follow.
    void SetModuleTypeName(std::function<std::string()> name) { m_moduleType = std::move(name); }

    void SelectMember();
    void FillGrid() override;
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

    void OnCheckToggled(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnButtonClicked(int row, int col) override;
    void OnSelectingCell(int row, int col) override;
    void OnCellValueChanged(int row, int col, int type) override;

    // Edge and count correction across the width for one group (lap joint, splice plate,
    // slotted plate): `fits` gives the rows that fit, `countCheck` allows the count message,
    // `centreAgain` recomputes the edge distance once more at the end.
    static void CorrectEdgeAcross(CVerbind& group, double width, const std::function<int()>& fits,
                                  bool countCheck, bool centreAgain);

private:
    CBasis* TypeObject() const;
    std::string Text(const char* key) const;
    void Register(int item, int entry);
    std::vector<std::string> SteelList(const char* program, bool translated) const;
    std::vector<std::string> TimberList() const;
    std::vector<std::string> MaterialListForDisplay(std::string& material) const;
    void AddStandardRows();
    bool AddParticularRows();
    void AddClosingRows();
    void StoreMaterialChoice(int item, const std::string& text);
    void CheckCountAcrossGrain();
    void AfterEdit(int item, double previousAngle);
    void NotchRule(int item);
    void LoadIntroductionRule(int row);
    void GluedRodsRule(int item);
    void ShowMaterial();
    std::string ModuleType() const;

    std::vector<int> m_rows;  // item code -> grid row, -1 none
    CAufh* m_pAufh = nullptr;
    CBlatt* m_pBlatt = nullptr;
    CDKreis* m_pDKreis = nullptr;
    CLasche* m_pLasche = nullptr;
    CSchlitz* m_pSchlitz = nullptr;
    CVersatz* m_pVersatz = nullptr;
    CZapfen* m_pZapfen = nullptr;
    CDach* m_pDach = nullptr;
    CPressung* m_pPressung = nullptr;
    CKlebung* m_pKlebung = nullptr;
    int m_nCode = 0;
    CBauteil* m_pMember = nullptr;
    std::string m_strMemberTitle;
    std::string m_strTypeName;
    std::string m_strButtonCaption;
    int m_nMaterial = 0;
    int m_nMaterial2 = 0;
    int m_nSort = 0, m_nSeries = 0, m_nType = 0;
    int m_nPositionIndex = 0;
    std::vector<std::string> m_materialShown;
    CVerbBasisGrid* m_pFasteners = nullptr;
    std::function<void()> m_reloadPage;
    std::function<std::string()> m_moduleType;
};
