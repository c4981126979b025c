// The four kinds of detail a roof position holds (sizes in cm, angles in degrees, forces in
// kN, moments in kNm): the ridge point where the rafters meet (joined by a strap or resting
// on a ridge purlin), the collar-beam joint, the notched support of a rafter over a middle
// purlin and the rafter foot on the foot purlin with its cleat. Each keeps its members,
// fasteners, anchorings, load cases and results, and reads and writes its own element of the
// position's "input". The roof copies its code and settings into a detail before use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "connection/calc/anschluss_keys_h8.h"
#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "connection/design/verbind.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/roof/roof_anchoring_input.h"
#include "modules/kesbran/roof/roof_loads.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/result_records.h"
#include "platform/zvdom/zvdom.h"

class CZEVParser;

// The detail kinds in the roof's member table are those of the loads.
static_assert(static_cast<int>(ERoofKind::Ridge) == kRoofRidgeDetail &&
              static_cast<int>(ERoofKind::Collar) == kRoofCollarDetail &&
              static_cast<int>(ERoofKind::Notch) == kRoofNotchDetail &&
              static_cast<int>(ERoofKind::Foot) == kRoofFootDetail);

// What every detail kind shares: the name, the load cases and the reading steps on them.
class CRoofDetail : public CFamilyBase {
public:
    explicit CRoofDetail(ERoofKind kind) : Loads(kind), m_kind(static_cast<int>(kind)) {}

    std::string Name;
    CDaLoads Loads;

    // Documents before 2013.05 keep one detail of each kind (two collar-beam joints) in
    // "input" itself, with settings in its "anschluss"; their fastener groups before 3.72 as
    // plain attributes (`older.*Key` below).
    struct SOlderGroupKeys {
        const char* fastener;  // the fastener's text
        const char* diameter;  // the diameter's text
        const char* anzF;
        const char* anzS;
        const char* fest;
    };

    // The size of result list a result count gives: result sets 0 to n; a damaged count is
    // bounded.
    static std::size_t ResultCount(ZVHANDLE element, const char* key);

    // The roof's member table's row of the detail's member k (its index in the class).
    const SMemberEntry& Row(std::size_t k) const { return *RoofClassMember(m_kind, k); }
    // The member kind the categories of member k are filled for: 1 a purlin that may be of
    // steel, else 0 timber.
    int MemberKind(std::size_t k) const { return Row(k).steel ? 1 : 0; }

protected:
    // A group of the older attributes: the fastener by its text (ridge points and collar-beam
    // joints) or its type index (rafter feet), the diameter by its text.
    static void ReadOlderGroup(CVerbind& group, ZVHANDLE element, ZVHANDLE festElement,
                               const SOlderGroupKeys& keys, bool byTypeIndex, bool nachweis);
    void ReadName(ZVHANDLE element);
    // A member of the element with its formulas, its category lists filled for the member kind
    // (0 timber, 1 purlin) and its values loaded. An older layout's material is validated for the
    // code among the grades of its category (a steel purlin's among the steel grades); a native
    // position's name the database lacks stays as stored, for the input check to refuse.
    void ReadMember(ZVHANDLE element, const char* name, CBauteil& member, int memberKind,
                    bool validate) const;
    // Member k of the class from the element its row names.
    void ReadMember(ZVHANDLE element, std::size_t k, CBauteil& member, bool validate) const {
        ReadMember(element, Row(k).element, member, MemberKind(k), validate);
    }
    // Every member written as the element its row names.
    template <std::size_t N>
    void WriteMembers(ZVHANDLE element, std::array<CBauteil, N>& members) const {
        for (std::size_t k = 0; k < N; ++k) members[k].WriteData(element, Row(k).element);
    }
    // Every member's values loaded for the code of `code` as reading the detail loads them.
    template <std::size_t N>
    void LoadMembers(const CFamilyBase& code, std::array<CBauteil, N>& members) const {
        for (std::size_t k = 0; k < N; ++k) LoadMemberValues(code, members[k], MemberKind(k));
    }

private:
    int m_kind;  // the detail's kind in the roof's member table
};

// Ridge point, "calc" 1.
class CFirst : public CRoofDetail {
public:
    CFirst();
    void Reset();
    void SetDefaults();
    void SetParser(CZEVParser* parser);
    void ReadData(ZVHANDLE element, double version, bool nachweis);
    void ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis);
    void WriteData(ZVHANDLE element);
    void ReadResults(ZVHANDLE element);
    void LoadMaterials(const CFamilyBase& code) { LoadMembers(code, Bauteile); }

    CVerbind Gruppe;
    std::array<CBauteil, RoofMemberCount(kRoofRidgeDetail)> Bauteile;
    std::array<SRoofAnchoringInput, 2> Anker{SRoofAnchoringInput(1), SRoofAnchoringInput(2)};
    std::vector<CFiAus> Results;
    int BemAuf = 1;
    std::array<CDouble, 2> Ausklink;

    // The group's member sizes and materials: side 0 the left rafter (the read takes its
    // height for both), side 1 the straps.
    void SetGroupMembers();

private:
    // Members, anchorings and the group's sizes, as both layouts keep them.
    void ReadMembersAndAnchors(ZVHANDLE element, double version);
};

// Collar-beam joint, "calc" 2.
class CKehlb : public CRoofDetail {
public:
    CKehlb();
    void Reset();
    void SetDefaults();
    void SetParser(CZEVParser* parser);
    void ReadData(ZVHANDLE element, double version, bool nachweis);
    // Key set 0 or 1 of the older layout ("Sparren_Kehl1" or "Sparren_Kehl2" ...).
    void ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis, int keySet);
    void WriteData(ZVHANDLE element);
    void ReadResults(ZVHANDLE element);
    void LoadMaterials(const CFamilyBase& code) { LoadMembers(code, Bauteile); }

    std::array<CVerbind, 2> Gruppen;
    std::array<CBauteil, RoofMemberCount(kRoofCollarDetail)> Bauteile;
    std::vector<CKbAus> Results;
    // Design tasks of groups 0 ("BemAufS") and 1 ("BemAufK"): 0 spacings, 1 number, 2 diameter.
    std::array<int, 2> BemAuf{0, 0};
    int Teile = 0;

    // The groups' member sizes and materials by the members and `Teile`, as reading sets them
    // (the import gives a new joint's groups the same).
    void SetGroupMembers();
};

// Notched support, "calc" 3.
class CAuskl : public CRoofDetail {
public:
    CAuskl();
    void Reset();
    void SetDefaults();
    void SetParser(CZEVParser* parser);
    void ReadData(ZVHANDLE element, double version, bool nachweis);
    void ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis);
    void WriteData(ZVHANDLE element);
    void ReadResults(ZVHANDLE element);
    void LoadMaterials(const CFamilyBase& code) { LoadMembers(code, Bauteile); }

    std::array<CBauteil, RoofMemberCount(kRoofNotchDetail)> Bauteile;
    SRoofAnchoringInput Anker{0};
    std::vector<CAkAus> Results;
    CDouble Ausklink;
};

// Rafter foot, "calc" 4.
class CFuss : public CRoofDetail {
public:
    CFuss();
    void Reset();
    void SetDefaults();
    void SetParser(CZEVParser* parser);
    void ReadData(ZVHANDLE element, double version, bool nachweis);
    void ReadOlderData(ZVHANDLE input, ZVHANDLE anschluss, double version, bool nachweis);
    void WriteData(ZVHANDLE element);
    void ReadResults(ZVHANDLE element);
    void LoadMaterials(const CFamilyBase& code) { LoadMembers(code, Bauteile); }

    CVerbind Gruppe;
    std::array<CBauteil, RoofMemberCount(kRoofFootDetail)> Bauteile;
    std::vector<CFuAus> Results;
    bool Knagge = true;  // the cleat is let into the rafter ("tv" not 0)
    CDouble ho, tv, l, a1, a2;

    // The group's member sizes and materials: side 0 the rafter (h, b), side 1 the foot
    // purlin's width by the rafter's.
    void SetGroupMembers();

private:
    // The cleat's values, from the detail or from the older documents' "Knagge".
    void ReadCleat(ZVHANDLE element);
};
