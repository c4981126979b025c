// The dowel circle ("Dübelkreis"): the rigid frame corner where the two parts of a column
// clamp a rail, joined by one ring of dowels or connectors on a circle of the group's radius.
// Verified for the given ring, or its number or diameter designed. Holds the input, its
// defaults, the load cases and the results, reads and writes them in the position's "input",
// and keeps the radius and the number inside what fits into the corner.
// Member sizes and the radius in cm, forces in kN, moments in kNm.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/type_base/result_records.h"

class CPlauCtrlV2;

class CDKreis : public CBasis {
public:
    CDKreis();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    bool HasVerfahren() const override { return true; }
    int GetOutputKind() const override { return 3; }
    int* GetOutputSwitch(int /*n*/) override { return nullptr; }
    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H3", ResultsShown, 0, 0};
    }
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }
    // A picked element of the sketch focuses its input; nothing while the results are shown.
    void OnGraphicPick(int element) override;

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that the calculation reads.
    static std::span<const char* const> TemplateElements();

    // Limits the radius to what fits into the frame corner; TRUE when nothing was changed.
    BOOL CheckRadius(bool bShow);
    // Limits the number of fasteners to what fits on the circle; TRUE when nothing was changed.
    BOOL CheckCount(bool bShow);
    void ClearResults();
    // The member setters of the old document format.
    void SetColumn(const CDouble& b, const CDouble& h, std::string mat);
    void SetRail(const CDouble& b, const CDouble& h, const CDouble& neig, std::string mat);

    CBauteil Stuetze;
    CBauteil Riegel;
    CVerbind m_group;
    std::vector<CH245Load> m_loads;
    std::vector<CDAus> m_results;
    bool Nachweis = true;
    bool ResultsShown = false;
    // Design target: 1 the number of fasteners, 2 their diameter.
    int BemAuf = 1;
    double mrF = 0;

private:
    // Reading "input", in the order of its steps.
    void ReadMembers(ZVHANDLE input, double version);
    void SetGroupGeometry();
    void ReadLoads(ZVHANDLE input, double version);
    void ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version);
    void RadiusFromMembers();
    // The smaller member depth (the column's when both are equal).
    double SmallerDepth() const;

    std::array<std::pair<int, int*>, 5> OutputBits();
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH3 = CDKreis;
