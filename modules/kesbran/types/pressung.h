// The column foot ("Stützenfuß", compression perpendicular to the grain): a timber column
// standing on a steel formed part from the catalogue or on a timber sill whose bearing is
// verified. Holds its input, defaults and load cases, reads and writes them in the position's
// "input", and reads back the number of calculated load cases and the formed part's result,
// also of a column position of the column program. Lengths in cm, forces kN, moments kNm.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "connection/design/bauteil.h"
#include "connection/design/formed_part_choice.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/types/formed_part_type.h"

class CFormedPart;
class CPlauCtrlV2;

class CPressung : public CFormedPartType {
public:
    CPressung();

    int* GetFeuchte() override { return &Feuchte; }
    bool HasVerfahren() const override { return false; }
    int GetOutputKind() const override { return 3; }
    // the geometry page by the column foot's kind
    int PageVariant(int tab) const override { return tab == 2 ? Art : 0; }

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that the calculation reads.
    static std::span<const char* const> TemplateElements();

    // The sketch of the two kinds in the preview while the settings page is shown; a click
    // on a kind's frame chooses it, a click on a drawn element goes to its input.
    bool HasKindSketch() const override { return true; }
    void DrawKindSketch() override;
    void OnGraphicPick(int code) override;

    // What an old position that described a beam support leaves for its conversion into one.
    struct SOldBeamSupport {
        int typ = 0;                // the old variant, 1 … 7
        double columnHeight = 0.0;  // the bearing depth of variant 6
        CDouble sillDistance;       // "anschluss"/"Schwelle"
        bool note2011 = false;      // a 2011 position whose variant 7 became 6
    };

    CBauteil m_column;             // "Stuetze1"
    CBauteil m_sill;               // "Schwelle"
    std::vector<CH9Load> m_loads;  // [0] unused, [i] load case i
    bool Eine = false;
    int m_nResultCount = 0;  // "v32" of the last calculation
    int Typ = 0;
    int Art = 1;
    // While set (the results page shows a result) the preview's picks are ignored.
    bool m_bPickingOff = false;
    CDouble Abstand, Zapfen;
    // Set by the last reading of an old beam support position; none otherwise.
    std::optional<SOldBeamSupport> m_oldBeamSupport;

protected:
    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H9", m_bPickingOff, 0, 0};
    }
    int PreviewLoadCase(const std::string& type) const override { return ListedPreviewLoadCase(type); }
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }

private:
    void SetFormedPartMembers(CFormedPart& parts) const override;
    void ReadLoads(ZVHANDLE input, double version);
    void ReadOldVariant(ZVHANDLE input, ZVHANDLE anschluss, double version);
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH9 = CPressung;
