// The formed-part rows the beam support and the column foot share in the geometry grid: the
// sort, series and type of the part, chosen from the catalogue as the type's members and loads
// allow. Each type gives its lists, its choice, its loads and what it shows when no part fits.
#pragma once

#include "modules/kesbran/grids/geometry_rows.h"

class CFormedPart;
struct SFormedPartLists;

class CFormedPartRows : public IGeometryRows {
public:
    SGeometryShape Shape() const override { return {.sizes = false}; }
    bool AddRows(CGeomBasisGrid& grid) override;
    std::vector<std::string> MaterialList(CGeomBasisGrid& /*grid*/, std::string& /*material*/) override {
        return {};
    }
    bool AfterLoad(CGeomBasisGrid& grid) override;
    void AfterSave(CGeomBasisGrid& grid) override;
    bool Chosen(CGeomBasisGrid& grid, int item, int choice) override;

protected:
    // The lists of the type's parts; false without the type object.
    virtual bool FillLists(SFormedPartLists& lists) const = 0;
    // The part of the lists' entries chosen; false when none fits.
    virtual bool Choose(SFormedPartLists& lists) = 0;
    // The catalogue of the type; null without the type object.
    virtual CFormedPart* Parts() const = 0;
    // The sums of the loads' vertical and horizontal components.
    virtual void SumLoads(double& ay, double& ax) const = 0;
    // The rows as the lists offer parts, after the lists were shown.
    virtual void ShowOffered(CGeomBasisGrid& grid, const SFormedPartLists& lists) = 0;
    // The message when the entries chosen leave no part.
    virtual const char* NoPartMessage() const = 0;

    void ShowLists(CGeomBasisGrid& grid, const SFormedPartLists& lists);

private:
    int m_nSort = 0, m_nSeries = 0, m_nType = 0;
};
