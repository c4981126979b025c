// The spacing grid of a fastener group on the geometry pages: for each spacing the value
// chosen ("Ist") and the minimum required ("Minimum"). An edited spacing is tested against its
// minimum and against the room in the member at once; a value that does not fit is corrected
// with a message. The "<<" button takes over the minima. The spacings live in the group of the
// bound type object, which computes the minima.
//
// Use: grid.SetType(2); grid.SetData(&lap); grid.FillGrid(); grid.ExchangeData(FALSE);
#pragma once

#include <string>

#include "framework/ui/zev_grid_ctrl.h"

class CBlatt;
class CKlebung;
class CDach;
class CLasche;
class CSchlitz;
class CVerbind;

// What a spacing grid reaches on its page.
class ISpacingGridOwner {
public:
    // The rows across the grain were cut to `rows`, which fit: the page shows the count in its
    // fastener grid.
    virtual void OnSpacingRowsCorrected(int rows) = 0;

protected:
    ~ISpacingGridOwner() = default;
};

class CAbstaende2 : public CZEVGridCtrl {
public:
    // Items (the spacings and the button row) in the order of the group's fields.
    enum : int {
        kItemAup = 0,     // along the grain, between fasteners
        kItemArp = 1,     // along the grain, to the end
        kItemAus = 2,     // across the grain, between rows
        kItemArs = 3,     // across the grain, to the edge
        kItemButton = 4,  // "<<" in the minimum column
        kItemAbr = 5,     // along the grain, to the steel plate's edge (slotted plate only)
        kItemCount = 6,
    };
    static constexpr int kColIst = 1;
    static constexpr int kColMinimum = 2;
    // A spacing this far below its minimum is still accepted (rounding of the shown values).
    static constexpr double kTolerance = 0.001;

    explicit CAbstaende2(ISpacingGridOwner& owner);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    // The type code of the owning page: 2 lap joint, 4 splice plate, 5 slotted plate, 10
    // glued-in rods; on the roof's collar-beam page 83 the current joint's rafter group (0), 82
    // its collar-beam group.
    void SetType(int code) { m_nType = code; }
    int GetType() const { return m_nType; }
    void SetData(CBlatt* lap) { m_pBlatt = lap; }
    void SetData(CLasche* splice) { m_pLasche = splice; }
    void SetData(CSchlitz* slotted) { m_pSchlitz = slotted; }
    void SetData(CKlebung* rods) { m_pKlebung = rods; }
    void SetData(CDach* roof) { m_pDach = roof; }

    // The grid row of an item; -1 for none.
    static int RowOfItem(int item);
    static int ItemOfRow(int row);

    void FillGrid() override;
    // Focuses the item's cell in the column.
    virtual void GotoItem(int item, int column);
    // TRUE: the "Ist" cells into the group; FALSE: the group's spacings and minima into the
    // cells, the rows shown as the type's mode wants them. Returns 1.
    virtual int ExchangeData(BOOL bSave);
    int UpdateGridData(BOOL save) override { return ExchangeData(save); }
    // After the fastener grid changed the group: with a single row across, its edge distance
    // follows from the width and is not typed.
    void LockEdgeOfOneRow();

    void OnCellValueChanged(int row, int col, int type) override;
    void OnButtonClicked(int row, int col) override;
    void OnSelectingCell(int row, int col) override;

    // What the grid is bound to now (after BindGroup): the current group and the mode.
    CVerbind* Group() const { return m_pGroup; }
    double AvailableLength() const { return m_length; }
    double AvailableWidth() const { return m_width; }

    // The spacing between `count` fasteners spread over `length` with `edge` at both ends;
    // `keep` when there is no spacing between them (one fastener) or the result is not finite.
    static double SpreadSpacing(double length, double edge, int count, double keep);
    // The end or edge distance that centres `count` fasteners at `spacing` in `length`.

private:
    void BindGroup();
    void TakeDimensions();
    void RecalcMinima();
    int MaxRowsAcross();
    void RedrawPreview();
    void ShowRows();
    void SetIst(int item, double value);
    // The message of a correction, translated in the grid's context.
    static void Tell(const char* text);
    // Item edited below its minimum: message M1, the minimum into the field. TRUE when corrected.
    bool CorrectToMinimum(int item);
    void CheckRowsAcross();
    // The glued-in rods' reaction to an edited spacing, and their "<<".
    void GluedRodsSpacingChanged(int item);
    void GluedRodsMinima();
    // The roof's collar-beam joint of the grid (types 82, 83); null without a current one.
    struct SCollar;
    bool Collar(SCollar& c) const;
    // Type 83, spacing along the collar beam edited: the end distances that follow, corrected
    // when the fasteners do not fit along it.
    void FitAlongCollarBeam();

    int m_nType = 0;
    CBlatt* m_pBlatt = nullptr;
    CLasche* m_pLasche = nullptr;
    CSchlitz* m_pSchlitz = nullptr;
    CKlebung* m_pKlebung = nullptr;
    CDach* m_pDach = nullptr;
    CVerbind* m_pGroup = nullptr;
    bool m_bNachweis = true;
    int m_nBemAuf = 0;
    double m_length = 0;
    double m_width = 0;
    ISpacingGridOwner& m_owner;
};
