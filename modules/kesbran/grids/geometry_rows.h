// A connection type's rows in the geometry grid: the member (or plate, detail, formed part) one
// grid shows, its rows and the rules of its input. Each type describes its own beside its pages
// (`*_grid_rows_<token>.cpp`); the geometry grid takes them through this one interface and
// knows no type. The grid builds the common rows (width, height, material) of a member; the
// rows add what is their own and take over where a choice or a typed value has a rule.
#pragma once

#include <string>
#include <vector>

class CBasis;
class CBauteil;
class CGeomBasisGrid;

// The member the rows bind.
struct SGeometryMember {
    // null while the type object is not bound
    CBauteil* member = nullptr;
    // "": no title of its own
    const char* title = "";
    // the type whose timber the member's material row offers
    const char* typeName = "";
};

// Which of the common rows the grid builds.
struct SGeometryShape {
    // the member's width and height (false: every row is the rows' own, no material row first
    // filled with timber)
    bool sizes = true;
    bool height = true;
    // the member's title over the rows
    bool memberTitle = true;
    // the material row's timber after a blank entry
    bool blankFirst = false;
};

class IGeometryRows {
public:
    virtual ~IGeometryRows() = default;
    // The type object: its lists of materials, its materials loaded, its preview.
    virtual CBasis* TypeObject() const = 0;
    // The member the rows bind; false for rows without a member of their own (a plate, the
    // fasteners, a formed part), whose title and type stay as they were.
    virtual bool Member(SGeometryMember& /*member*/) const { return false; }
    virtual SGeometryShape Shape() const { return {}; }
    // Before every exchange, both ways: rows whose target may have moved since the grid was
    // built are bound anew; false: the grid exchanges nothing this time.
    virtual bool Rebind(CGeomBasisGrid& /*grid*/) { return true; }
    // The rows after the width and height; false: the grid has no material row.
    virtual bool AddRows(CGeomBasisGrid& /*grid*/) { return true; }
    // The item of the material row and the rows after it.
    virtual int MaterialItem() const;
    virtual void AddClosingRows(CGeomBasisGrid& /*grid*/) {}
    // The options of the material row and the stored text to find in them (the member's
    // timber unless the rows keep another material).
    virtual std::vector<std::string> MaterialList(CGeomBasisGrid& grid, std::string& material);
    // A material chosen: stored where the rows keep it.
    virtual void StoreMaterial(CGeomBasisGrid& grid, int item, const std::string& text);
    // After the material row was shown.
    virtual void AfterMaterial(CGeomBasisGrid& /*grid*/) {}
    // After the grid loaded its values; false: it shows nothing more.
    virtual bool AfterLoad(CGeomBasisGrid& /*grid*/) { return true; }
    // After the grid stored its values.
    virtual void AfterSave(CGeomBasisGrid& /*grid*/) {}
    // A choice in a row of the rows' own; false: the grid's common rule (the material).
    virtual bool Chosen(CGeomBasisGrid& /*grid*/, int /*item*/, int /*choice*/) { return false; }
    virtual void ButtonClicked(CGeomBasisGrid& /*grid*/) {}
    virtual void CheckToggled(CGeomBasisGrid& /*grid*/) {}
    // A cell of the grid is selected.
    virtual void Selecting() {}
    // The type's rules after a typed value, with the member's angle before it.
    virtual void Edited(CGeomBasisGrid& /*grid*/, int /*item*/, double /*previousAngle*/) {}
};
