// The main input dialog of a module library, embedded by the host beside the preview: the
// variable sheet page and every input page of every type of the library at once, a tab row
// and the page area. Which pages a tab shows is a constant table per library (type, tab,
// variant -> page); the tab row from tab 2 on is a table per type. Selecting the results
// tab calculates first and falls back to the input when that leaves no results. The
// library's own dialog class gives the tables and builds its pages; everything else is here.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/calcdoc/editor/dlg_var_def.h"
#include "framework/ui/dialogs/main_dlg_position.h"
#include "framework/ui/dialogs/module_page.h"
#include "framework/ui/main_dlg_base.h"
#include "framework/ui/resize_ctrl.h"
#include "platform/ui/tab_ctrl.h"

class CModulePreview;

// One page of the library: its dialog resource, its type, and how it is made (none for a
// page not built yet, which then is never shown).
struct SPageSlot {
    int templateId;
    const char* type;
    std::unique_ptr<CModulePage> (*make)();
};

// On tab `tab` a position of type `type` shows page `slot` when its settings choose
// `variant` for that tab (kAnyVariant: whatever they choose).
struct STabPage {
    const char* type;
    int tab;
    int variant;
    int slot;
};
inline constexpr int kAnyVariant = -1;

// The tab row of a type from tab 2 on (a null title ends it), the tab that calculates and
// shows the results, the tab to fall back to when that leaves none, and the tab a position
// opened for the first time starts on. A row with a null type serves every other type.
inline constexpr int kMaxModuleTabs = 8;
struct STabRow {
    const char* type;
    const char* titles[kMaxModuleTabs];
    int resultsTab;
    int fallbackTab;
    int startTab;
};

// What differs between the libraries besides their tables.
struct SMainDlgTexts {
    std::string resourceModule;            // the library's resource table
    std::string section;                   // translation section of its texts
    std::string context;                   // translation context of the main dialog's tab titles
    std::vector<std::string> initialTabs;  // titles from tab 1 on before a document is set
    bool redrawWithResults = false;        // the results tab's calculation redraws the views
};

class CModuleMainDlg : public CMainDlgBase {
public:
    static constexpr int kTemplate = 26000;
    static constexpr int kTabCtrl = 26000;
    static constexpr int kPageFrame = 26006;

    CModuleMainDlg(CMainDlgPosition& position, SMainDlgTexts texts);
    ~CModuleMainDlg() override;

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    void ShowTabPage() override;
    // The shown page of the current tab brings the control to the front.
    void RevealControl(CWnd* control) override;
    // TRUE moves what the pages show into the position, FALSE the reverse.
    virtual void UpdateAllPages(BOOL bSave);
    void LayoutPages();

    // The host's actions.
    void SetDialogData(ZVHANDLE document);
    // False when the pages refused their input (said in a message box): nothing is written.
    bool GetDialogData(ZVHANDLE document);
    ZVHANDLE CreateEmptyDocument();
    void ExchangeAnnotation(std::string& text, BOOL set);
    void ExchangePositionDescription(std::string& text, BOOL set);
    // Gives every page the preview.
    void SetPreview(CModulePreview* preview);
    CModulePreview* GetPreview() const { return m_pPreview; }

    CMainDlgPosition& Position() const { return m_position; }
    const SMainDlgTexts& Texts() const { return m_texts; }
    CTabCtrl& Tabs() { return m_tab; }
    CDlgVarDef& SheetPage() { return m_sheet; }
    // The page of a slot; null for a page not built.
    CModulePage* Page(int slot) const;
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    // The row of the type's tabs.
    const STabRow& TabRowOf(const std::string& type) const;
    // The slot shown on the tab for the current position, -1 for none.
    int SlotOnTab(int tab) const;
    std::string TabTitle(const char* title) const;

protected:
    // The library's tables.
    virtual std::span<const SPageSlot> PageSlots() const = 0;
    virtual std::span<const STabPage> TabPages() const = 0;
    virtual std::span<const STabRow> TabRows() const = 0;
    // The variant the position's settings choose for the tab.
    virtual int PageVariant(int /*tab*/) const { return 0; }
    // After the pages of a tab were shown, before the views are redrawn.
    virtual void OnTabShown(int /*tab*/) {}
    // Binds the sheet page and makes the page objects; the library's constructor calls it
    // once, when the position it passed is constructed.
    void BuildPages();

    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnHelpInfo(HELPINFO* info) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnTabChanged(NMHDR* header, LRESULT* result);
    void RebuildTabs(const std::string& type);
    // Shows the pages of a tab and hides every other type page.
    void ShowOnly(int tab);

    CMainDlgPosition& m_position;
    SMainDlgTexts m_texts;
    CDlgVarDef m_sheet;
    std::vector<std::unique_ptr<CModulePage>> m_pages;
    CTabCtrl m_tab;
    CResizeCtrl m_resize;
    CModulePreview* m_pPreview = nullptr;
    bool m_bResizerSet = false;
};
