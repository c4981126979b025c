// The splice plate's pages: settings with the calculation mode dialog, and results with the
// result text by load case and the buttons that write the joint as a lap joint or slotted
// plate position.
#pragma once

#include "modules/kesbran/grids/geom_basis_grid.h"
#include "modules/kesbran/pages/joint_pages.h"

// Declares the splice plate's four pages as thin layers over the shared joint pages, which keep
// the common course of events and ask these classes for whatever depends on the joint. Each class
// supplies a template number and a runtime class. The settings, results and loads pages also pass
// a static table of control numbers both to their base class and to the shared template builder,
// while the geometry page lays out its own dialog around its four grids.
class CLasche;

class CLEinstg : public CJointSettingsPage {
public:
    static constexpr int kTemplate = 3260;
    static const SSettingsControls kIds;

    CLEinstg();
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
    CLasche* Splice() const;
};

// Besides being a page, the class is the data source for the result text: ResultText passes the
// page itself to the shared text builder as an IGroupResults.
class CLErgs : public CJointResultsPage, public IGroupResults {
public:
    static constexpr int kTemplate = 3266;
    static const SResultsControls kIds;

    CLErgs();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template();

protected:
    bool IsLoaded(std::size_t i) const override;
    std::size_t LoadElementCount() const override;
    std::string ResultText(int n) override;
    // The pointer leads into the splice's own m_results, so it must not be kept across a change of
    // that vector. Null means that there is no splice or no result n.
    const CH24Erg* GroupResult(int n, int g) const override;
    std::string GroupDiameter(int g, int index) const override;
    std::string TranslateResult(const char* text) const override;
    bool SecondLinkAllowed() const override;
    BOOL SaveLinked(int kind) override;
    void SetResultsShown(bool shown) override;
    void AfterResultsHidden() override;

private:
    CLasche* Splice() const;
};

class CLGeom : public CJointGeomPage {
public:
    static constexpr int kTemplate = 3262;
    // Beam and plate grid are later given the address of m_fasteners in PrepareGrids, so the grids
    // have to stay members of the same page object.
    CGeomBasisGrid m_beam{*this};
    CGeomBasisGrid m_plate{*this};
    CVerbBasisGrid m_fasteners{*this};
    CAbstaende2 m_spacings{*this};

    CLGeom();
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

class CLLast : public CJointLoadsPage {
public:
    static constexpr int kTemplate = 3264;
    static const SLoadsControls kIds;

    CLLast();
    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override;
    static DialogTemplate Template() { return LoadsTemplate(kTemplate, kIds); }

protected:
    void BindGrid() override;
};
