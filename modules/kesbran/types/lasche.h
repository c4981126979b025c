// The splice plate ("Laschenstoß"): the two ends of a timber member, the beam, joined or
// extended by timber splice plates on one face or on both, with one fastener group a half,
// two groups at a distance, or a hinge of a hinged and a rigid group. Holds the input, its
// defaults, the load cases and the results, and reads and writes them in the position's
// "input". Member sizes and distances in cm, forces in kN, moments in kNm.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "connection/design/bauteil.h"
#include "connection/design/verbind.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"
#include "modules/kesbran/type_base/result_records.h"

class CPlauCtrlV2;

class CLasche : public CBasis {
public:
    CLasche();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    bool HasVerfahren() const override { return true; }
    int GetOutputKind() const override { return 3; }

    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H4", ResultsShown, 0, 0};
    }
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }
    void BeforePreview(int loadCase) override;
    // Moves the input focus to the input of the picked drawing element (nothing while the
    // results page is shown).
    void OnGraphicPick(int element) override;

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    void DeriveFromInput() override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that the calculation reads.
    static std::span<const char* const> TemplateElements();

    // Writes the splice plate as a new position beside this one: kind 1 a lap joint, any other
    // kind a slotted-in plate. FALSE, after a message, when nothing was written.
    BOOL SaveAsLinkedPosition(int kind);
    // The minimum spacings of group 0 or 1 over the load cases.
    void CalcMinDistances(int group);
    // Puts a fastener kind and diameter given as texts into the group, the distance of the
    // groups and the group's counts.
    void SetFastener(int group, std::string kind, const std::string& diameter, const CDouble& distance,
                     int countAcross, int countAlong);
    // Stores load case `index` (1 the first); values beyond ±1e10 count as 0, a case without
    // forces is not stored, and at most one case is appended.
    void SetLoad(int index, CDouble Nb, CDouble Qz, CDouble My, int HZ);

    CBauteil balken;
    // One plate; "b" its thickness, "h" its height.
    CBauteil lasche;
    // Group 0 ("Gruppe") and group 1 ("Gruppe1"); the hinges' hinged and rigid group.
    std::array<CVerbind, 2> m_groups;
    // Record 0 holds the extreme values; record i load case i.
    std::vector<CH245Load> m_loads;
    std::vector<CH24Aus> m_results;
    bool Nachweis = false;  // verification, else design
    bool ResultsShown = false;
    bool Beidseitig = true;  // plates on both faces
    int BemAuf = 0;          // design: 0 spacings, 1 counts, 2 diameter
    int SelectedGroup = 0;
    int Art = 2;  // 0-5, see the calculation's kinds
    CDouble Abstand;

private:
    void ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version);
    void SetGroupSizes();
    // The output switches with their "Ausgabe" bits, highest first.
    std::array<std::pair<int, int*>, 4> OutputBits();
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH4 = CLasche;
