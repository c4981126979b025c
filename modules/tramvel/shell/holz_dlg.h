// The member library's main input dialog: the pages of the composite sections, the wall
// panel and the storey on the shared frame, with the member modules' page and tab tables,
// and the position data object it edits for as long as the host keeps the dialog.
#pragma once

#include <span>
#include <string>

#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/tramvel/shell/holz_data.h"

class CT2Gesch;
class CZEVGridCtrl;

class CHolzDlg : public CModuleMainDlg {
public:
    CHolzDlg();
    ~CHolzDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    static std::span<const SPageSlot> Slots();
    static std::span<const STabPage> TabPageTable();
    static std::span<const STabRow> TabRowTable();

    // The composite section's reaction to a picked element: the grid row of the picked
    // value, or the section type a type picture stands for; nothing while its results show.
    void OnSectionPick(int code);
    // The wall panel's: the cell of the picked dimension while its geometry page shows.
    void OnPanelPick(int code);
    // A dimension of a storey wall's sketch: the focus goes to the cell that holds it.
    void OnStoreySketchPick(int code);
    // The grid of a shown page that the type's input check numbers `number`; none when its page
    // is not shown.
    CZEVGridCtrl* CheckGrid(const std::string& type, int number) const;
    // The storey page (none before the pages are built).
    CT2Gesch* StoreyPage() const;
    // Whether the composite section's settings page (with its type list) or its page of the
    // partial sections is shown.
    bool SectionSettingsShown() const;
    bool SectionGeometryShown() const;

    CHolzData m_data;

protected:
    std::span<const SPageSlot> PageSlots() const override { return Slots(); }
    std::span<const STabPage> TabPages() const override { return TabPageTable(); }
    std::span<const STabRow> TabRows() const override { return TabRowTable(); }
};

// The texts and resources of the member library's dialogs.
SMainDlgTexts HolzDlgTexts();
void RegisterTramvelResources();
