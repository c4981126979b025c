// The fastener grid of the connection pages: kind, type and diameter of one fastener group,
// its counts, predrilling, securing bolt, steel grade, glued-in length, washer, the distance
// between groups or the radius of a dowel circle, and the transverse-tension reinforcement
// of the lap joint and the beam support. A type code chooses the rows, the group they are
// bound to and the checks after a choice or an edit.
//
// Type codes: 1 H1, 2 H2 main group, 21 H2 reinforcement, 3 H3, 4 H4, 5 H5, 7 H7 notch
// reinforcement, 10 H10, 81-83 roof (ridge point, collar beam, rafter).
#pragma once

#include <string>
#include <vector>

#include "framework/ui/simple_grid.h"

class CAufh;
class CBlatt;
class CDKreis;
class CLasche;
class CSchlitz;
class CZapfen;
class CDach;
class CKlebung;
class CVerbind;
class CVerstaerkung;
class CDouble;

// What a fastener grid reaches on its page.
class IFastenerGridOwner {
public:
    // The page's exchange toward its controls, after a correction the grid made to its type.
    virtual void ReloadPage() = 0;
    // The page's spacing grid shown again after the group's spacings changed.
    virtual void ReloadSpacing() = 0;
    // The type's own rules after a choice in a row (by row id), once the grid was saved and the
    // kind change done.
    virtual void ApplyFastenerChoice(int id) = 0;

protected:
    ~IFastenerGridOwner() = default;
};

class CVerbBasisGrid : public CSimpleGrid {
public:
    // Row ids (index of the row map).
    enum ERow : int {
        kRowKind = 0,
        kRowType = 1,
        kRowDiameter = 2,
        kRowPredrilled = 3,
        kRowDistance = 4,
        kRowAlong = 5,
        kRowAcross = 6,
        kRowBoltDiameter = 7,
        kRowBoltHeader = 8,
        kRowSteel = 9,
        kRowRadius = 10,
        kRowWasher = 11,
        kRowWasherThickness = 12,
        kRowWasherEdge = 13,
        kRowGluedLength = 14,
        kRowGroupChoice = 15,
        kRowFromAbove = 16,
        kRowBrac = 18,
        kRowOutside = 19,
        kRowPlateThickness = 20,
        kRowPlateWidth = 21,
        kRowPlateMaterial = 22,
        kRowTarget81 = 23,
        kRowTarget82 = 24,
        kRowTarget83 = 25,
        kRowLayout = 26,
        kRowCount = 27,
    };

    explicit CVerbBasisGrid(IFastenerGridOwner& owner);
    ~CVerbBasisGrid() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetType(int code) { m_nType = code; }
    int GetType() const { return m_nType; }
    void SetNorm(int norm) { m_nNorm = norm; }
    void SetData(CAufh* p) { m_pAufh = p; }
    void SetData(CBlatt* p) { m_pBlatt = p; }
    void SetData(CDKreis* p) { m_pDKreis = p; }
    void SetData(CLasche* p) { m_pLasche = p; }
    void SetData(CSchlitz* p) { m_pSchlitz = p; }
    void SetData(CZapfen* p) { m_pZapfen = p; }
    void SetData(CDach* p) { m_pDach = p; }
    void SetData(CKlebung* p) { m_pKlebung = p; }

    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnCheckToggled(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnButtonClicked(int row, int col) override;
    void OnCellValueChanged(int row, int col, int type) override;

    // The grid row of a row id; -1 when the type code has no such row.
    int RowOf(int id) const;
    // The group the rows edit now (bound anew on every call); null before SetData.
    CVerbind* BoundGroup();
    // The diameter list of the group refilled, shown with its first entry chosen.
    void RefreshDiameters(CVerbind& group, bool boltChoice, bool restricted);
    // The count across the grain shown from the group.
    void ShowCountAcross();
    void UpdateTypePreview();
    bool IsArtRowNeeded();

private:
    void BindTypeData();
    int KindCode() const;
    std::string Tr(const std::string& text) const;
    void Declare(int id, int entry);
    void ShowId(int id, bool show);
    bool Has(int id) const { return RowOf(id) >= 0; }
    void SearchDiameter(bool v, bool r);
    void DeclareCountRows(CVerbind& g);
    void ShowGroupChoices(CVerbind& g, bool reinforcement);
    void LoadSteelAndBolt();
    void LoadTypeRules();
    void LoadReinforcement();
    bool ReinforcementOffered() const;
    void LoadPlateMaterials();
    void KindChange(int row, bool v, bool withBoltReset);
    void PlateLengthCheck();
    void AcrossCheck();
    void OnComboH1(int id);
    void OnComboH3(int id);
    void OnComboGeneric(int id);
    void OnEditH1(int id, int row, int col);
    void OnEditH3(int id, int row, int col);
    void OnEditH10(int id, int row, int col);
    void OnEditReinforcement(int id, int row, int col);
    double PostWidth() const;

    std::vector<int> m_rows;
    CAufh* m_pAufh = nullptr;
    CBlatt* m_pBlatt = nullptr;
    CDKreis* m_pDKreis = nullptr;
    CLasche* m_pLasche = nullptr;
    CSchlitz* m_pSchlitz = nullptr;
    CZapfen* m_pZapfen = nullptr;
    CDach* m_pDach = nullptr;
    CKlebung* m_pKlebung = nullptr;
    int m_nType = 0;
    int m_nNorm = 0;
    int m_nTarget81 = 0, m_nTarget82 = 0, m_nTarget83 = 0;
    bool m_bVerification = true;
    int* m_pTarget = nullptr;
    CDouble* m_pDistance = nullptr;
    CVerbind* m_pGroup = nullptr;
    CVerstaerkung* m_pReinforcement = nullptr;
    int m_nGroupChoice = 0;
    std::string m_strCaption;
    IFastenerGridOwner& m_owner;
};
