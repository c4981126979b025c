// The lap joint's pages: settings with the calculation mode dialog, and results with the
// result text by load case and the buttons that write the joint as a splice plate or slotted
// plate position.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_pages.h"

class CBlatt;

class CBEinstg : public CJointSettingsPage {
public:
    static constexpr int kTemplate = 3232;
    static const SSettingsControls kIds;

    CBEinstg();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template() { return SettingsTemplate(kTemplate, kIds); }

protected:
    std::vector<SGroupRef> CodeGroups(int norm) override;
    void MaterialFallbacks(int norm) override;
    std::vector<CH245Load>* Loads() override;
    std::vector<CBauteil*> Members() override;
    void RunModeDialog() override;

private:
    CBlatt* Lap() const;
};

class CBErgs : public CJointResultsPage {
public:
    static constexpr int kTemplate = 3237;
    static const SResultsControls kIds;

    CBErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    bool IsLoaded(std::size_t i) const override;
    std::size_t LoadElementCount() const override;
    std::string ResultText(int n) override;
    bool SecondLinkAllowed() const override;
    BOOL SaveLinked(int kind) override;
    void SetResultsShown(bool shown) override;
    void AfterResultsHidden() override;

private:
    CBlatt* Lap() const;
};

class CBGeom : public CJointGeomPage {
public:
    static constexpr int kTemplate = 3234;

private:
    // The reinforcement's grid reloads the page after a correction; it neither reloads the
    // spacings nor runs the lap's fastener rules, which are the main group's.
    class CReinforcementOwner final : public IFastenerGridOwner {
    public:
        explicit CReinforcementOwner(CBGeom& page) : m_page(page) {}
        void ReloadPage() override { m_page.UpdateData(FALSE); }
        void ReloadSpacing() override {}
        void ApplyFastenerChoice(int /*id*/) override {}

    private:
        CBGeom& m_page;
    };
    CReinforcementOwner m_reinforcementOwner{*this};

public:
    CGeomBasisGrid m_member{*this};
    CVerbBasisGrid m_reinforcement{m_reinforcementOwner};
    CVerbBasisGrid m_fasteners{*this};
    CAbstaende2 m_spacings{*this};

    CBGeom();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    std::vector<SGridSlot> Grids() override;
    CVerbBasisGrid& Fasteners() override { return m_fasteners; }
    CAbstaende2& Spacings() override { return m_spacings; }
    void PrepareGrids() override;
    void OnFastenerChoice(int id) override;
    std::string& EditedMaterial() override;
    void OnPageShown() override;
};

class CBLast : public CJointLoadsPage {
public:
    static constexpr int kTemplate = 3236;
    static const SLoadsControls kIds;

    CBLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template() { return LoadsTemplate(kTemplate, kIds); }

protected:
    void BindGrid() override;
};
