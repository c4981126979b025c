// The construction of the storey's walls, one wall per row: the materials of ribs and
// plankings, the rib layout and widths, the fasteners and their spacings. The grids edit the
// wall records in place as the user chooses and types; the material and fastener grids copy
// a row's choices to the walls listed in its "Ebenso für" cell.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/zev_grid_ctrl.h"
#include "modules/tramvel/pages/wall_grid_owner_t2.h"

class CT2;
struct CHOLZT2_Waende;

// What the three grids share: the storey, the redraw of the picture, and the row rules.
class CT2WallGrid : public CZEVGridCtrl {
public:
    explicit CT2WallGrid(CT2WallGridOwner& owner);
    void SetStorey(CT2* storey) { m_pT2 = storey; }

    void OnRowMenuCommand(int, int, int) override {}
    // Choosing a timber wall's cell shows that wall.
    void OnSelectingCell(int row, int col) override;

protected:
    // The wall of a row; none for the title row or a row beyond the walls.
    CHOLZT2_Waende* WallOf(int row) const;
    // A timber wall (not solid) of the storey.
    bool IsTimberRow(int row) const;
    // Its input cells take input: the wall is active and not solid.
    bool IsEditableRow(int row) const;
    // Rows for every record of the wall table, numbered; the title row stays without one.
    void SizeToWalls();
    // A solid wall's cells show a list with one blank entry.
    void ShowSolidRow(int row, int firstCol, int lastCol);
    // The layout of a grid: titles, header titles over them, weights.
    void BuildLayout(const char* context, const std::vector<const char*>& titles,
                     const std::vector<const char*>& headers, const std::vector<int>& weights);
    // Moves the list choice of a wall into a list cell: no entry when it lies outside it.
    void ShowChoice(int row, int col, const std::vector<std::string>& options, int choice);
    // The list entry the user chose in a cell, -1 when it shows none of its entries.
    int ChosenEntry(int row, int col);
    // The "Ebenso für" list of a row, without the numbers that name no other wall; `valid` says
    // whether every number named a wall.
    std::vector<int> ListedWalls(int row, const std::string& text, bool& valid) const;
    // A grid's "Ebenso für" cell: its column, the wall's text it holds, and the cell the focus
    // goes to when a number names no wall.
    struct SAlsoFor {
        int col;
        std::string CHOLZT2_Waende::*text;
        int focusCol;
    };
    // The walls the row's cell names take the row's choices (`take` copies them), their own
    // lists are emptied, and the grid is filled again.
    void CopyToListed(int row, const SAlsoFor& also,
                      void (*take)(const CHOLZT2_Waende& from, CHOLZT2_Waende& to));
    // A list typed into the cell is kept; true when every number names a wall, otherwise the
    // focus moves.
    bool TakeAlsoFor(int row, const SAlsoFor& also);
    void Redraw() { m_owner.RedrawWall(); }

    CT2WallGridOwner& m_owner;
    CT2* m_pT2 = nullptr;
};

class CT2MateGrid : public CT2WallGrid {
public:
    using CT2WallGrid::CT2WallGrid;
    enum ECol : int {
        kNumber = 0,
        kRib,
        kSides,
        kMaterial1,
        kThickness1,
        kMaterial2,
        kThickness2,
        kAlso,
        kColumns
    };

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellValueChanged(int row, int col, int type) override;
    // Walls named in the row's "Ebenso für" cell take its materials.
    void CopyToListedWalls(int row);

private:
    std::vector<std::string> ThicknessList(const CHOLZT2_Waende& w, int material) const;
    // A thickness choice of the row into its index and its thickness in cm.
    void TakeThickness(int row, int col, int& index, CDouble& thickness);
    void SetSidesEditable(int row);
    // A new planking material of the row keeps the thickness its list still offers by name
    // (the one it held as that material, chosen back), else its first, said.
    void KeepThickness(int row, int side, int chosen, int& material, int thicknessCol, int& index,
                       CDouble& thickness);
    // What each planking held as each material (by row, side and material): its thickness.
    std::map<std::array<int, 3>, std::string> m_thicknessHeld;
};

class CT2TafelGrid : public CT2WallGrid {
public:
    using CT2WallGrid::CT2WallGrid;
    enum ECol : int {
        kNumber = 0,
        kLength,
        kMiddleRibs,
        kFirstField,
        kMiddleField,
        kHead,
        kFoot,
        kEdge,
        kMiddle,
        kColumns
    };

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    void InitRow(int row) override;
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellEditStart(int row, int col, int type) override;
    void OnCellValueChanged(int row, int col, int type) override;

private:
    // The ribs fit into the wall's length; the message when they do not.
    bool RibsFit(const CHOLZT2_Waende& w) const;
    void SetFieldsEditable(int row);
};

class CT2VerbGrid : public CT2WallGrid {
public:
    using CT2WallGrid::CT2WallGrid;
    enum ECol : int {
        kNumber = 0,
        kKind,
        kType,
        kPredrilled,
        kDiameter,
        kHead,
        kFoot,
        kEdge,
        kMiddle,
        kAlso,
        kColumns
    };

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    void FillGrid() override;
    void InitRow(int row) override;
    // Filling: TRUE when some wall was offered a fastener diameter.
    int UpdateGridData(BOOL save) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellEditStart(int row, int col, int type) override;
    void OnCellValueChanged(int row, int col, int type) override;
    // A spacing of 0 or below (an emptied cell too) is refused: the wall has no fastener spacing.
    std::string RefusalOfTyped(int row, int col, const std::string& text, const std::string& typed) override;
    // Walls named in the row's "Ebenso für" cell take its fastener and spacings.
    void CopyToListedWalls(int row);
    // The middle fields of the row's wall; its middle-rib spacing counts only with some.
    int CountMiddleFields(int row) const;

    // The lists of a wall's fastener: kinds, the types of its kind, the diameters of its
    // kind and type for its planking and rib depth.
    struct SLists {
        std::vector<std::string> kinds, types, diameters;
    };
    SLists ListsOf(int row) const;

private:
    void SetMiddleEditable(int row);
    // A new kind or type of the row's wall keeps the type and diameter its lists still offer by
    // name (those it held as that kind, chosen back), and says what it replaced.
    void KeepFastenerChoice(int row, int col, int chosen);
    // What each wall's fastener held as each kind (by row and kind): its type and diameter.
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> m_heldByKind;
};
