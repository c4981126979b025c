// What the results pages of the lap joint, the splice plate and the slotted plate share: the
// results tree by load case, the result text, the linked-position buttons.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/abstaende2.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/joint_fastener_rules.h"
#include "modules/kesbran/pages/type_page.h"
#include "modules/kesbran/type_base/load_records.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

class CBauteil;
class CVerbind;
struct CH24Erg;

// The controls of a results page; the two linked-position buttons with the kind each writes
// (1 and 2) and the reminder shown before.
struct SResultsControls {
    int tree, text, linkedOne, linkedTwo, document;
    const char* reminderOne;
    const char* reminderTwo;
};

// "%.3lf" of a utilisation, the design lines of a results text and the like.
std::string FormatLine(const char* format, double value);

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
