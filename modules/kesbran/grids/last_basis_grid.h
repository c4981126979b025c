// The load-case grid of the connection pages: one row per load case of the type's load list
// (forces and moments of the joined members and the load-duration class), edited in place:
// a typed value goes straight into the load record, a value in the last row appends a load
// case, the context menu deletes one. The grid keeps no copy; it is refilled from the records.
//
// Type codes: 1 H1, 2-7 H2-H7, 9 H9, 10 H10, 81-85 roof details (81 ridge point, left
// rafter; 85 both rafters; 82 collar beam; 83 rafter foot; 84 notched support).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"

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
struct CDaLoad;

// What a row of the load grid edits: the load list of the type seen through one interface.
class ILoadList {
public:
    virtual ~ILoadList() = default;
    // Records, element 0 included.
    virtual int Size() const = 0;
    // The value of a column; null: the column edits nothing.
    virtual CDouble* Value(int record, int col) = 0;
    virtual int* Class(int record) = 0;
    // A load record and, where kept, a result.
    virtual void Append() = 0;
    // The record and its result.
    virtual void Erase(int record) = 0;
    // -1: no results in step with the loads.
    virtual int ResultCount() const = 0;
};

// What a load grid reaches on its page.
class ILoadGridOwner {
public:
    // The page's exchange toward its controls (the H1 support-force rule refreshes the page).
    virtual void ReloadPage() = 0;
    // The loads of the roof's selected detail for the type codes 81-85; null for a page
    // without roof details.
    virtual std::unique_ptr<ILoadList> DetailLoads(int type) = 0;
    // The roof's preview redrawn for a row of the detail's loads.
    virtual void ShowDetailPreview(int row) = 0;

protected:
    ~ILoadGridOwner() = default;
};

class CLastBasisGrid : public CZEVGridCtrl {
public:
    explicit CLastBasisGrid(ILoadGridOwner& owner);
    ~CLastBasisGrid() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void SetType(int code) { m_nType = code; }
    int GetType() const { return m_nType; }
    void SetNorm(int code, int annex) {
        m_nNorm = code;
        m_nAnnex = annex;
    }
    int GetNorm() const { return m_nNorm; }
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

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;
    void OnSelectingCell(int row, int col) override;
    void OnCellValueChanged(int row, int col, int type) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnRowMenuCommand(int row, int col, int id) override;

    // The load-duration choices of the design code (the annex adds the wind entry on load).
    std::vector<std::string> ClassChoices(bool withWind) const;
    // Number of columns of the type code, the class column last; 0 for an unknown code.
    int ColumnCount() const;
    std::unique_ptr<ILoadList> Loads();
    // The record a grid row edits (H10 has no hidden element 0).
    int RecordOf(int row) const { return m_nType == 10 ? row - 1 : row; }

private:
    CBasis* TypeObject() const;
    std::string Tr(const std::string& text) const;
    void ApplyTypeRules(int row);
    void RedrawPreview(int row);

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
    int m_nType = 0;
    int m_nNorm = 1;
    int m_nAnnex = 0;
    ILoadGridOwner& m_owner;
};
