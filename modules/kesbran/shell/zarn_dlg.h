// The connection library's main input dialog: every input page of the listed connection
// types on the shared frame, with the connection types' page and tab tables, and the
// position data object it edits for as long as the host keeps the dialog.
#pragma once

#include <span>
#include <string>

#include "framework/ui/dialogs/module_main_dlg.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "modules/kesbran/type_base/type_page_view.h"

class CTypePage;
class CRoofDetailPage;

class CZarnDlg : public CModuleMainDlg, public CTypePageView {
public:
    CZarnDlg();
    ~CZarnDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    static std::span<const SPageSlot> Slots();
    static std::span<const STabPage> TabPageTable();
    static std::span<const STabRow> TabRowTable();

    // What the type objects ask when they draw their preview.
    bool IsTypePageShown(const std::string& type, ETypePageRole role) const override;
    int FocusedLoadRow(const std::string& type) const override;
    int SelectedResultEntry(const std::string& type) const override;
    void ReloadTypePage(const std::string& type, ETypePageRole role) override;
    bool HasPreview() const override;
    bool IsPreviewShown() const override;
    int ShownTypeTab(const std::string& type) const override;
    void GotoPickTarget(const std::string& type, const SPickFocus& target) const override;
    void BindPlausibilityList(CPlauCtrlV2& list) override;
    CZEVGridCtrl* CheckTarget(const std::string& type, int tab, int controlId, int entry, bool rowsAreEntries,
                              int& row) const override;

    CZarnData m_data;

protected:
    std::span<const SPageSlot> PageSlots() const override { return Slots(); }
    std::span<const STabPage> TabPages() const override { return TabPageTable(); }
    std::span<const STabRow> TabRows() const override { return TabRowTable(); }
    int PageVariant(int tab) const override;
    void OnTabShown(int tab) override;

private:
    // The page of the type in that role shown now; null for none.
    CTypePage* ShownTypePage(const std::string& type, ETypePageRole role) const;
    // The roof's detail page shown on a tab for the position; null for a page of another kind.
    CRoofDetailPage* RoofPage(int tab) const;
};

// The texts and resources of the connection library's dialogs.
SMainDlgTexts ZarnDlgTexts();
void RegisterKesbranResources();
