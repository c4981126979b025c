// The beam support ("Balkenauflager"): a secondary beam carried by a main beam or sill, in a
// steel formed part, bearing in compression perpendicular to the grain, with a notched end or
// with a tenon. Holds the support's input, its defaults, its load cases and the results it
// reads back, and reads and writes them in the position's "input". Lengths in cm, forces kN,
// moments kNm.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "connection/calc/verstaerkung.h"
#include "connection/design/bauteil.h"
#include "connection/design/formed_part_choice.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/types/formed_part_type.h"

class CFormedPart;
class CPlauCtrlV2;

// The tenon of kind 3 with the lengths derived from it and the two beams.
struct CZapfenGeometrie {
    double C = 0;  // main beam height - secondary beam height - dh
    double B = 0;  // ao + dh
    double A = 0;  // main beam height - dh - ao - h
    CDouble b, h, t, ao, au, dh;
};

class CZapfen : public CFormedPartType {
public:
    CZapfen();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    // the geometry page by the support's kind
    int PageVariant(int tab) const override { return tab == 2 ? Art : 0; }
    bool HasVerfahren() const override { return false; }
    // The timber list followed by the sheathing list; the notch reinforcement's "Mat" indexes it.
    int GetMaterialList(std::vector<std::string>& list) const { return FillPlateMaterialList(list, "H7"); }
    int GetOutputKind() const override { return 3; }

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void DeriveFromInput() override;
    // The screws of the notch's transverse-tension reinforcement sit in the main beam beside
    // the notch.
    void SizeNotchScrews();
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that the calculation reads.
    static std::span<const char* const> TemplateElements();

    void SetTenonGeometry(CDouble b, CDouble h, CDouble t, CDouble ao, CDouble dh);

    // The sketch of the four kinds in the preview while the settings page is shown; a click
    // on a kind's frame chooses it, a click on a drawn element goes to its input.
    bool HasKindSketch() const override { return true; }
    void DrawKindSketch() override;
    void OnGraphicPick(int code) override;
    // The document of notes on building the tenon for the code, in the suite's common folder.
    std::string TenonNotesFile() const;

    CBauteil m_secondary;  // kBeamSupportMembers' kSupportBeam
    CBauteil m_main;       // kBeamSupportMembers' kSupportMain
    CVerstaerkung m_notch;
    std::vector<CH245Load> m_loads;  // [0] unused, [i] load case i
    bool Eine = true;
    int maxLF = 0;
    int TypC = 0;
    int TypN = 0;
    int Art = 3;
    // While set (the results page is shown) the preview's picks are ignored.
    bool m_bPickingOff = false;
    CDouble SAbst, Abst, AufT, ZaB;
    CZapfenGeometrie m_tenon;

protected:
    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H7", m_bPickingOff, Art, 0};
    }
    int PreviewLoadCase(const std::string& type) const override { return ListedPreviewLoadCase(type); }
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }

private:
    void SetFormedPartMembers(CFormedPart& parts) const override;
    void ReadLoads(ZVHANDLE input, double version);
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH7 = CZapfen;
