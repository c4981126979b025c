// The base of the connection pages made of grids side by side (geometry and loads pages):
// the grids of a table, each bound by the page to its type object and built in the table's
// order, exchanged in that order before the dialog's own controls; a picked element's entry
// focused in the grid that holds it; a material editor button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/resources.h"

class CZEVGridCtrl;
class CGeomBasisGrid;
class CVerbBasisGrid;
class CLastBasisGrid;
class CAbstaende2;
class CBauteil;

class CGridPage : public CTypePage {
public:
    enum class EGrid { Geometry, Fastener, Load, Spacing };
    // A grid of the page: its control, what it is, its member or type code, its height.
    struct SGrid {
        int id;
        EGrid kind;
        int code;
        short height = 110;
    };
    // A button under the grids.
    struct SButton {
        int id;
        const char* text;
        short width = 120;
    };

    CGridPage(UINT templateId, std::string type, std::string context, ETypePageRole role,
              std::vector<SGrid> grids);
    ~CGridPage() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    // The template: the grids in columns side by side, the buttons and labels below them.
    static DialogTemplate MakeTemplate(int templateId, const std::vector<SGrid>& grids,
                                       const std::vector<SButton>& buttons,
                                       const std::vector<std::string>& labels = {}, int labelId = -1,
                                       int checkId = -1, const char* checkText = nullptr);

    BOOL OnInitDialog() override;
    // Entries in the value column; the load grid's focused row, or its first row without one.
    bool GotoPickTarget(const SPickFocus& target) override;
    int FocusedLoadRow() const override;

    CZEVGridCtrl* Grid(int id) const;
    CGeomBasisGrid* GeometryGrid(int id) const;
    CVerbBasisGrid* FastenerGrid(int id) const;
    CLastBasisGrid* LoadGrid() const;
    CAbstaende2* SpacingGrid(int id) const;
    // A column of the load grid's focused row (its first row without one); false when the page
    // has no load grid of that id.
    bool FocusLoadColumn(int gridId, int column);

protected:
    // Gives a grid its type object (and the code its slot names) before it is built.
    virtual void Bind(const SGrid& slot, CZEVGridCtrl& grid) = 0;
    BOOL ExchangePage(BOOL bSave) override;
    // Saves the page, then runs the material editor on the member's timber.
    void EditTimber(CBauteil& member);
    // Every row of the geometry grids shown again before a load (a grid rebuilt with hidden
    // rows would keep them hidden for good).
    void ShowAllGeometryRows();
    // Shows or hides the row of an entry of a geometry grid.
    void ShowEntry(int gridId, int entry, bool show);
    // The page's formed-part grid and the grids whose changes (members, present loads) it
    // follows; its one-time message flag is set while the page is shown.
    void SetFormedPartGrid(int id, std::vector<int> followed);
    void ArmFormedPartMessage(bool armed);
    void OnPageHidden() override;

    std::vector<SGrid> m_slots;
    std::vector<std::unique_ptr<CZEVGridCtrl>> m_grids;

private:
    int m_formedPartGrid = -1;
    std::vector<int> m_formedPartFollowed;
};
