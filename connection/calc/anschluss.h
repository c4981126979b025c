// The connection base: what every object that works on one connection position shares
// (the calculation, the document writer, the input check, the drawing, the converter). It
// joins the design base with the position's three elements (input, loads, result), its
// program and connection type, five member records and five fastener groups with the
// members on either side of groups 0 and 1, and the two flags every step consults: a
// native connection position (or one of another program, calculated on that program's
// keys) and verification of the given layout (or design mode).
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "connection/calc/load_combinations.h"
#include "connection/calc/member_table.h"
#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "connection/design/verbind.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CConnectionPositionReader;

class CAnschluss : public CFamilyBase {
public:
    static constexpr int kMemberCount = 5;
    static constexpr int kGroupCount = 5;
    // Group sides: no member on that side (a steel part), or not set yet.
    static constexpr int kNoMember = -1;
    static constexpr int kSideNotSet = -2;

    CAnschluss();
    ~CAnschluss();
    CAnschluss(const CAnschluss&) = delete;
    CAnschluss& operator=(const CAnschluss&) = delete;

    // The state after construction, on an existing object.
    void Reset();

    // Reads member k from the named child, then validates its material and loads its values
    // for the active code. A missing child leaves the record as it was; k outside 0-4 does
    // nothing.
    void ReadMember(ZVHANDLE element, int k, const std::string& name, int mode);
    void UpdateMember(int k, int mode);
    // Reads members 0, 1, … from the named children (mode 0).
    void ReadMembers(ZVHANDLE input, std::initializer_list<const char*> names);
    // Reads each member of the type's table that belongs to `kind` (-1: every kind) from its
    // element (mode 1 for a member that may be of steel, else 0), once.
    void ReadMembers(ZVHANDLE input, std::span<const SMemberEntry> members, int kind = -1);
    // The one rule for whether a position's member size comes from another program's loads
    // element: a position of another program that has one, read with its loads (`withLoads`:
    // the calculation and the document always, the check and the drawing when they read loads).
    bool TakesForeignSize(bool withLoads) const;
    // Where TakesForeignSize holds, the section the loads element gives ("b", "h") replaces the
    // stored one of the member the type's table names for `kind` (ForeignMember). A position of
    // another program gives the members of `kind` the table reads by keys (`flat`) by those
    // keys. Every aspect that reads a position's members takes the foreign size through here.
    void ReadForeignSize(std::span<const SMemberEntry> members, int kind, bool withLoads);
    // ReadMembers, then ReadForeignSize for the same kind: how an aspect reads a type's members
    // (a member another program gives by its keys is not looked for as an element of its own).
    void ReadMembers(ZVHANDLE input, std::span<const SMemberEntry> members, int kind, bool withLoads);
    // The loads element's section ("b", "h") into member k; k outside 0-4 does nothing.
    void ReadForeignSize(int k, ZVHANDLE loads);
    // The member another program gives by the keys of its `flat`: width, material and slope of
    // the input, the depth of the loads element where TakesForeignSize holds or the input gives
    // none, else the input's. A row without keys or index does nothing.
    void ReadFlatMember(const SMemberEntry& member, bool withLoads);
    // The moisture list of the active code and `Feuchte`: a native position names its class in
    // "Feuchte" of "anschluss" (not found: 0), another program gives the index "nutzklasse"
    // in the input element (outside the list: 0).
    void ReadServiceClass(ZVHANDLE input, ZVHANDLE anschluss);
    // The members on the two sides of group 0 or 1 (-1: none on that side).
    void SetGroupMembers(int g, int first, int second);
    // Prepares group g from the input: code, kinds of the type code, the side members'
    // thicknesses (by height or width), materials (the fallback for a side without member),
    // then the group's own keys from the element (0: the input element).
    void SetupGroup(int g, int typeCode, BYTE firstHeight, BYTE secondHeight, ZVHANDLE element,
                    const std::string& fallback);

    // The timber list followed by the sheathing list: the materials of a reinforcement's
    // plates, which its "Mat" indexes. The number of entries.
    int GetMemberMaterials(std::vector<std::string>& list) const;

    // The member on the first or second side of group g; -2 when g has no recorded sides.
    int GroupSide(int g, bool first) const;

    BYTE m_bNative = 1;
    BYTE m_bNachweis = 1;
    ZVHANDLE m_hInput = 0;
    ZVHANDLE m_hLoads = 0;
    ZVHANDLE m_hResult = 0;
    // The position's load combinations, handed in by whoever drives this object (they live in
    // a layer above); none: the combinations are not readable.
    SStoredCombinations m_combinations;
    // The module library's reading of the connection positions a conversion writes (none: as built).
    const CConnectionPositionReader* m_positionReader = nullptr;
    // Design task of groups 0 and 1 in design mode: 0 counts given, 1 spacings given,
    // 2 the engine chooses the diameter.
    std::array<int, 2> BemAuf{0, 0};
    std::string progname;
    std::string modulename;
    std::array<CBauteil, kMemberCount> Bauteile;
    std::array<CVerbind, kGroupCount> Gruppen;
    // First-side and second-side members of groups 0 and 1.
    std::array<int, 2> m_nSide1{kSideNotSet, kSideNotSet};
    std::array<int, 2> m_nSide2{kSideNotSet, kSideNotSet};

protected:
    static bool IsMemberIndex(int k) { return k >= 0 && k < kMemberCount; }
    static bool IsGroupIndex(int g) { return g >= 0 && g < kGroupCount; }
};
