// The dowel circle's pages: settings with the design mode, geometry (column, rail and the
// dowel circle), loads, and results as a tree with the result text of the chosen case.
#pragma once

#include <string>

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/grids/last_basis_grid.h"
#include "modules/kesbran/grids/verb_basis_grid.h"
#include "modules/kesbran/pages/code_settings_page.h"
#include "modules/kesbran/pages/type_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/tree_ctrl.h"

// Declares the four pages through which one dowel circle is edited and its results are read. The
// settings page builds on the code settings page, the other three directly on the type page, and
// each brings its own template number, a static Template() and a runtime class. The geometry and
// loads pages own their grids as members and hand them the page itself on construction. Settings
// and results reach the circle through a private Circle() accessor, and both mode handlers of the
// settings page end in one method.
class CDKreis;

class CDEinstg : public CCodeSettingsPage, public IPemoImportCode {
public:
    // The import code of a space-frame node taken over.
    int PemoImportCode() const override { return 3; }
    static constexpr int kTemplate = 3252;
    enum : int {
        kCode0 = 26121,
        kCode1 = 26122,
        kCode2 = 26123,
        kCode3 = 26124,
        kCodeNad = 26279,
        kAnnex = 26280,
        kNormSteu = 26125,
        kGeneral = 26126,
        kNumeric = 26127,
        kGraphic = 26128,
        kDesign = 26132,
        kVerification = 26133,
        kTargetLabel = 26341,
        kTarget = 26281,
        kImport = 26305,
    };

    CDEinstg();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;
    // The code radios' reaction: code, fallbacks of the materials, the circle's lists.
    void ApplyCode(int norm, int nad) override;

    int m_nMode = -1;
    CComboBox m_target;

protected:
    BOOL ExchangePage(BOOL bSave) override;
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAnnexChanged(int nad) override;

private:
    CDKreis* Circle() const;
    void OnDesign() { ChooseMode(false); }
    void OnVerification() { ChooseMode(true); }
    // Takes both mode buttons: OnDesign passes false and OnVerification passes true, so a change
    // to how the mode is switched belongs here and not in the handlers.
    void ChooseMode(bool verification);
};

class CDGeom : public CTypePage {
public:
    static constexpr int kTemplate = 3254;
    enum : int { kColumn = 26011, kRail = 26012, kFasteners = 26024, kMaterialEditor = 3492 };

    CDGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;

    // The default initializers pass the page to the grids before the constructor body runs. As
    // members the grids live as long as the page object, not just as long as its window.
    CGeomBasisGrid m_column{*this};
    CGeomBasisGrid m_rail{*this};
    CVerbBasisGrid m_fasteners{*this};

protected:
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnMaterialEditor();
};

class CDLast : public CTypePage {
public:
    static constexpr int kTemplate = 3257;
    enum : int { kGrid = 26027, kHint = 26044, kRatio = 26319 };

    CDLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;

    CLastBasisGrid m_grid{*this};

protected:
    void OnPageShown() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnRatio();
};

class CDErgs : public CTypePage {
public:
    static constexpr int kTemplate = 3475;
    // 26044 is also the number of kHint on the loads page. Control ids only have to be unique
    // within one dialog, so the two do not collide.
    enum : int { kTree = 26342, kText = 26044, kDocument = 26265 };

    CDErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();
    BOOL OnInitDialog() override;
    // The empty body swallows the cancel command, so the base class's handling of it does not run
    // for this page.
    void OnCancel() override {}
    // The result text of load element k.
    void ShowResultText(int k);

    CTreeCtrl m_tree;
    std::string m_strText;

protected:
    void OnPageShown() override;
    void OnPageHidden() override;
    BOOL ExchangePage(BOOL bSave) override;
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    CDKreis* Circle() const;
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnDocument() { CreateResultDocument(); }
};
