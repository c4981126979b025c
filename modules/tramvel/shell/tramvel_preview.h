// The member library's preview: the shared three-view preview bound to the input dialog's
// position, whose module objects draw into its graphs once they know it is shown. For a
// storey whose storey page is shown, its 2D view is also where the user draws walls,
// deletes them, chooses a wall's depth, moves a wall's ends and its number with the mouse.
#pragma once

#include <array>

#include "framework/ui/dialogs/module_preview.h"
#include "modules/tramvel/pages/gesch_viewer_t2.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/static_ctrl.h"

class CHolzDlg;
class CT2;
class CT2Gesch;

// The multiple of `raster` nearest to `v`, on either side of zero; a tie goes to the upper
// one (7.5 → 10, -7.5 → -5 with 5). A raster that is no positive number snaps nothing.
double SnapToRaster(double v, double raster);

class CTramvelPreview : public CModulePreview, private CT2GeschViewer {
public:
    static constexpr int kWallInput = 26075;
    static constexpr int kWallDelete = 26076;
    static constexpr int kWallThickness = 26077;
    static constexpr int kWallChange = 26078;
    static constexpr int kWallNumber = 26079;
    static constexpr int kRasterLabel = 26026;
    static constexpr int kRasterEdit = 26027;

    explicit CTramvelPreview(CHolzDlg& dialog);
    ~CTramvelPreview() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    // The module objects learn that the preview shows their pictures, then the tab's view;
    // the wall tools show on the 2D tab of a storey whose storey page is shown.
    void ShowSelectedTab() override;
    // The storey's reaction to a picked element: a wall or grip for the tools, else its row.
    void OnStoreyPick(int code);

    // The state of the wall tools.
    double m_dRaster = 5.0;
    bool m_bInput = false, m_bDelete = false, m_bThickness = false, m_bFirstPending = true, m_bChange = false,
         m_bNumber = false;
    int m_nChangeState = 0;  // 0 none, 1 a wall picked, 2 its start point moving, 3 its end point
    int m_nSelectedWall = 0;

protected:
    void OnGraph2DEvent(const GraphEvent& event) override;
    const MessageMap* GetMessageMap() const override;

private:
    CHolzDlg& Holz() const;
    CT2* Storey() const;
    CT2Gesch* StoreyPage() const;
    bool WallToolsApply() const;
    void ShowWallTools(bool shown);
    void OnWallButton(int id);
    void OnRasterKillFocus();
    void OnGraph2DPick(int code);
    void OnGraph2DClick(double x, double y);
    void OnGraph2DMouseMove(double x, double y);
    void RefillAndRedraw();
    void ClearRubberLine();
    // Leaving the storey page ends every wall tool.
    void StoreyPageShown(bool shown) override;

    bool m_bStoreyPageShown = false;  // as the page last told, also while it is being hidden
    std::array<CButton, 5> m_wallButtons;
    CStatic m_rasterLabel;
    CEdit m_rasterEdit;
};
