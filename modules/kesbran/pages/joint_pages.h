// What the settings and results pages of the lap joint, the splice plate and the slotted
// plate share: the design-code radios with the annex list and the code pictures, the shared
// buttons, the code change with its load-duration reset; the results tree by load case, the
// result text, the linked-position buttons. Each type gives its control ids and what it adds.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/type_base/load_records.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"

class CBauteil;
class CVerbind;

// The controls of a settings page. The pictures in the order of the images 26058 (the DIN
// 1052 codes), 26061 (the Eurocode), 26062 (SIA 265), 26059 (annex 1), 26060 (annex 3).
struct SSettingsControls {
    std::array<int, 5> radios;  // "DIN 1052:1988", "DIN 1052", "DIN EN 1995", "SIA 265", ".../NAD"
    int annex;
    std::array<int, 5> pictures;
    int normSteu, general, numeric, graphic, mode, import;
};

class CJointSettingsPage : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over: the type's current kind's.
    int PemoImportCode() const override;
    CJointSettingsPage(UINT templateId, std::string type, std::string context, const SSettingsControls& ids);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate SettingsTemplate(int templateId, const SSettingsControls& ids);

    // The code radios' reaction (the frame; the type's fallbacks and groups by its overrides).
    void ApplyCode(int norm, int nad) override;

protected:
    // A fastener group the code change refreshes: its kind list code and the diameter flag.
    struct SGroupRef {
        CVerbind* group;
        int kindCode;
        bool boltChoice;
    };
    virtual std::vector<SGroupRef> CodeGroups(int norm) = 0;
    virtual void MaterialFallbacks(int norm) = 0;
    virtual std::vector<CH245Load>* Loads() = 0;
    virtual std::vector<CBauteil*> Members() = 0;
    virtual void RunModeDialog() = 0;

    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnAnnexChanged(int nad) override;

    const SSettingsControls& m_ids;

private:
    void OnMode();
};

// A geometry page: the member grids, the fastener grid, the spacing grid (and the lap joint's
// reinforcement grid), bound to the type object and to one another, and the material editor.
class CJointGeomPage : public CTypePage, public IFastenerChoiceView {
public:
    CJointGeomPage(UINT templateId, std::string type, std::string context, int materialButton);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnInitDialog() override;
    bool GotoPickTarget(const SPickFocus& target) override;
    // The fastener grid's choices run the type's rules, which show their corrections in the
    // spacing and fastener grids; rows cut in the spacing grid show in the fastener grid.
    void ReloadSpacing() override;
    void ApplyFastenerChoice(int id) override { OnFastenerChoice(id); }
    void ShowFastenerCount(int id, int value) override;
    void OnSpacingRowsCorrected(int rows) override;

protected:
    // The grids with their control ids, in the order they are built and exchanged; the
    // spacing grid by its own exchange.
    struct SGridSlot {
        CZEVGridCtrl* grid;
        int id;
    };
    virtual std::vector<SGridSlot> Grids() = 0;
    virtual CVerbBasisGrid& Fasteners() = 0;
    virtual CAbstaende2& Spacings() = 0;
    // Codes and data given to the grids before they are built.
    virtual void PrepareGrids() = 0;
    // The member whose material the material editor opens.
    virtual std::string& EditedMaterial() = 0;
    // Before the display switches of a show (the slotted plate's member view).
    virtual void BeforeShow() {}
    // The type's rules after a choice in the fastener grid.
    virtual void OnFastenerChoice(int id) = 0;

    const MessageMap* GetMessageMap() const override { return &m_map; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_materialButton;

private:
    std::vector<MessageMapEntry> GeomEntries() const;
    void OnMaterialEditor();

    MessageMap m_map;
};

// A loads page: the load grid, the design-load hint and the load ratio button.
struct SLoadsControls {
    int grid, hint, ratio;
};

class CJointLoadsPage : public CTypePage {
public:
    CJointLoadsPage(UINT templateId, std::string type, std::string context, const SLoadsControls& ids);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate LoadsTemplate(int templateId, const SLoadsControls& ids);

    BOOL OnInitDialog() override;
    CLastBasisGrid m_grid{*this};

protected:
    virtual void BindGrid() = 0;

    const MessageMap* GetMessageMap() const override { return &m_map; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;

    const SLoadsControls& m_ids;

private:
    std::vector<MessageMapEntry> LoadsEntries() const;
    void OnLoadRatio();

    MessageMap m_map;
};

// The controls of a results page; the two linked-position buttons with the kind each writes
// (1 and 2) and the reminder shown before.
struct SResultsControls {
    int tree, text, linkedOne, linkedTwo, document;
    const char* reminderOne;
    const char* reminderTwo;
};

class CJointResultsPage : public CTypePage {
public:
    CJointResultsPage(UINT templateId, std::string type, std::string context, const SResultsControls& ids);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate ResultsTemplate(int templateId, const SResultsControls& ids, const std::string& one,
                                          const std::string& two);

    BOOL OnInitDialog() override;
    void OnCancel() override {}
    // The result text of load element n (0 the governing results) into the text box.
    void ShowResultText(int n);

    std::string m_strText;
    CTreeCtrl m_tree;

protected:
    // Load element i (1 the first case) carries a load worth a tree item.
    virtual bool IsLoaded(std::size_t i) const = 0;
    virtual std::size_t LoadElementCount() const = 0;
    virtual std::string ResultText(int n) = 0;
    // The second linked-position button may write (a glued-in group cannot be exported).
    virtual bool SecondLinkAllowed() const { return true; }
    virtual BOOL SaveLinked(int kind) = 0;
    // The type's flag of a shown results page and what leaving the page resets.
    virtual void SetResultsShown(bool shown) = 0;
    virtual void AfterResultsHidden() {}

    const MessageMap* GetMessageMap() const override { return &m_map; }
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void OnPageHidden() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void RebuildTree();

    const SResultsControls& m_ids;

private:
    std::vector<MessageMapEntry> ResultsEntries() const;
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnLinkedOne() { Link(1); }
    void OnLinkedTwo() { Link(2); }
    void Link(int kind);
    void OnDocument();

    MessageMap m_map;
};

// "%.3lf" of a utilisation, the design lines of a results text and the like.
std::string FormatLine(const char* format, double value);

struct CH24Erg;

// The result text of a splice plate or slotted plate for load element n: per group shown (with
// headings when a hinge has two), the design result in design, then the utilisations.
struct SGroupResultsText {
    int groups = 1;
    bool headings = false;
    bool nachweis = true;
    int bemAuf = 0;
};
// Where the text's values come from: the results page of the type.
class IGroupResults {
public:
    // The result of group g in load element n; null when there is none.
    virtual const CH24Erg* GroupResult(int n, int g) const = 0;
    // The diameter text of group g at the index the calculation stored; empty outside the list.
    virtual std::string GroupDiameter(int g, int index) const = 0;
    virtual std::string TranslateResult(const char* text) const = 0;

protected:
    ~IGroupResults() = default;
};
std::string GroupResultsText(const SGroupResultsText& in, const IGroupResults& results, int n);
