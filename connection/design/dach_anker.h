// The anchor that holds a rafter down on its support: a steel formed part of the roof sorts
// (as a rule a rafter-purlin anchor) or a group of screws. It reads its choice from the roof
// detail's input, designs or verifies it for every load case of the detail, checks tension
// perpendicular to the grain of purlin and rafter, and writes the anchor result, the per-case
// flags and the net rafter section into the detail's result.
//
// The side says which anchor of a detail this is: 0 the anchor of a notched support, 1 and 2
// the left and right rafter of a ridge point on a purlin, 3 to 8 the supports of a single
// roof point. An anchor that cannot be designed (a side outside the table, a member without a
// section, a formed part the catalogue lacks, a load that is no number or a load-duration
// class outside 0 to 5) says why in `Failure`; whatever it wrote by then is not a result, and
// the caller, which runs it on a copy of the detail's result, throws the copy away.
#pragma once

#include <string>

#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "connection/design/formed_part.h"
#include "connection/design/formed_part_choice.h"
#include "connection/design/querzug.h"
#include "connection/design/verbind.h"
#include "platform/zvdom/zvdom.h"

class CPlotarin2D;
class CPlotarin3D;

class CDachAnker : public CFamilyBase {
public:
    static constexpr int kSides = 9;
    static constexpr int kLoadClasses = 6;
    // The kind of a screw anchor; every other kind is a formed-part sort.
    static constexpr const char* kScrews = "Schrauben";
    // The connection code whose screw types and diameters a screw anchor offers.
    static constexpr int kScrewCode = 84;
    // A screw group's member sizes and materials for the anchor of `rafter` (below its notch)
    // on `purlin`: the sizes its diameter list is built for.
    static void SizeScrews(CVerbind& group, const CBauteil& rafter, const CBauteil& purlin,
                           double notchDepth);

    CDachAnker();

    void Reset();
    void SetParameters(bool verifyType, bool roofModule, int norm, int nad, int side, double notchDepth,
                       const std::string& moisture, int loadCases);
    // False when the anchor has nothing to calculate or no place for its result.
    bool SetElements(ZVHANDLE position, ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result);
    void SetMembers(const CBauteil& rafter, const CBauteil& purlin);
    void ReadData(double version);
    // The largest utilisation of the anchor and of the tension checks; 0 when the anchor is
    // not verified. When `Failure` is not empty afterwards, the result holds no answer.
    double Calculate();
    // The choice (and the screws) back into the detail's input.
    void WriteData();

    // The anchor in its own frame (cm), which the roof drawing places on the rafter: a formed
    // part from its catalogue geometry (front or side view in 2D), screws as one line along x in
    // 2D and as the group's fasteners across the purlin in 3D. Nothing on a null graph.
    void Draw2D(CPlotarin2D* graph, bool front);
    void Draw3D(CPlotarin3D* graph);

    const std::string& Failure() const { return m_failure; }
    bool IsScrews() const { return m_choice.Art == kScrews; }
    bool IsPencilOrScrew() const { return IsScrews() || m_part.IsPencil(); }
    int GetSide() const { return m_side; }
    const CFormedPartChoice& Choice() const { return m_choice; }
    CFormedPartChoice& Choice() { return m_choice; }
    CVerbind& Group() { return m_group; }
    const CFormedPart& FormedPart() const { return m_part; }

private:
    struct SLoad {
        double V = 0, H = 0;
        int kled = 0;
        double kmod1 = 0, kmod2 = 0, gammaM1 = 0, gammaM2 = 0;
    };
    // The forces of a load case that press the anchor are left out: what pulls it, split by
    // how the anchor takes it.
    struct SPull {
        bool uplift = false, horizontal = false;
        bool calculated() const { return uplift || horizontal; }
    };

    // Load case i of the loads element; false when it is missing or refused (then `m_failure`).
    bool ReadLoad(int i, SLoad& load);
    // The screw group's member sizes and materials from the rafter (below its notch) and the
    // purlin.
    void SizeGroup();
    // A stored screw group's diameter list built anew for this anchor's members, its type and
    // diameter kept by name (the choice's series and type texts, else the stored diameter's).
    void RefillScrews(int code);
    bool CheckMembers();
    double CalcFormedPart(bool hor);
    double CalcScrews();
    void WriteSignFlags();
    void CalcTensionPerp(const SLoad& load, int i, bool hor);
    double WriteResult(bool constant, bool uplift, bool horizontal);
    // The rafter's net section below the notch with the anchor's fasteners (w wide [cm]) for
    // every load case, the envelope's governing cases and u raised to their utilisations; false
    // (`m_failure`) when the fasteners leave no section.
    bool NetSectionResults(double w, double& u);
    bool ScrewNetSection(double& u);
    // The screws' axial modes, penetration, n_ef and design factors into the anchor's result.
    void WriteScrewModes();
    // The result set of load case or envelope `set` ("LF_%ld"), for sides 1 and 2 its child of
    // that side; added when missing.
    ZVHANDLE SetElement(int set) const;
    bool IsPositionCatalogue() const;

    CVerbind m_group;
    CFormedPartChoice m_choice;
    CFormedPart m_part;
    CQuerzug m_tension;
    ZVHANDLE m_input = 0, m_loads = 0, m_result = 0, m_position = 0;
    ZVHANDLE m_anchoring = 0, m_anchorResult = 0;
    bool m_verifyType = true;
    bool m_roofModule = true;
    int m_side = 0;
    int m_loadCases = 0;
    double m_notchDepth = 0;
    CBauteil m_rafter, m_purlin;
    std::string m_failure;
};
