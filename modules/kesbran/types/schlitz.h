// The slotted-in steel plate ("Schlitzblech"): one or two steel plates in slots of a timber
// member, fastened by dowel-type fasteners in one group, or two for a hinge; a splice
// ("Stoß"), an end connection to an end plate ("Anschluss") or a hinge ("Gelenk"), hinged
// (one group per side) or rigid (two groups per side at "Abstand"). Holds the input, its
// defaults, its load cases and results, and reads and writes them in the position's "input".
// Member sizes in cm, plate sizes and the weld throat in mm, forces kN, moments kNm.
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

// The plate record ("blech"): thickness b and height h, the distance a the end plate adds to
// the lever arm, the weld throat aw [mm] and the steel grade.
struct CSchlitzblech {
    CDouble b, h, a, aw;
    std::string Mat;
};

class CSchlitz : public CBasis {
public:
    CSchlitz();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    bool HasVerfahren() const override { return true; }
    int GetOutputKind() const override { return 3; }

    std::optional<SPreviewDrawing> PreviewDrawing() const override {
        return SPreviewDrawing{"H5", ResultsShown, MemberViewActive ? 1 : 0, 0};
    }
    int LoadCaseCount() const override { return static_cast<int>(m_loads.size()) - 1; }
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

    // Writes the slotted-in plate as a new position beside this one: kind 1 a lap joint, any
    // other kind a splice plate. FALSE, after a message, when nothing was written.
    BOOL SaveAsLinkedPosition(int kind);
    // The minimum spacings of a group over the load cases.
    void CalcMinDistances(int group);
    // The rows across the grain that fit into the plate beside the member's edges; 0 for a
    // group without a row spacing.
    int CalcMaxRows(int group);
    // The distances of the plate from the member's lower and upper edges for a plate position.
    void CalcPlateOffsets(int mode);
    void SetFastenerGroup(int group, std::string kind, const CDouble& abstand, int mittig, int AnzF, int AnzS,
                          std::string diameter);
    void SetPlate(const CDouble& b, const CDouble& h, std::string mat);
    void SetLoad(int index, const CDouble& Nb, const CDouble& Qz, const CDouble& My, int HZ);
    // Both groups between a plate and one timber part beside it, sized from member and plates.
    void SetGroupMembers();

    CBauteil balken;
    std::array<CVerbind, 2> m_groups;
    std::vector<CH245Load> m_loads;
    std::vector<CSAus> m_results;
    bool Nachweis = true;
    bool ResultsShown = false;
    bool MemberViewActive = false;
    bool Gelenkig = false;
    bool inVM = false;
    bool Anz_Bleche = false;
    int BemAuf = 0;
    int SelectedGroup = 0;
    int Mittig = 0;
    int System = 0;
    std::array<double, 2> PlateOffset{};
    CDouble Abstand;
    CSchlitzblech blech;

private:
    void ReadLoads(ZVHANDLE input, double version);
    void ReadConnection(ZVHANDLE document, ZVHANDLE anschluss, double version);
    std::array<std::pair<int, int*>, 4> OutputBits();
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH5 = CSchlitz;
