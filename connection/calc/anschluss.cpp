#include "connection/calc/anschluss.h"

#include <algorithm>
#include <cstdint>

#include "connection/design/design_helpers.h"
#include "framework/helpers/string_path_helpers.h"
#include "framework/materials/mate_handler.h"

namespace {

double PropertyValue(const CMateObj& record, const char* key) {
    return std::atof(record.GetProperty(key).c_str());
}

}  // namespace

CAnschluss::CAnschluss() {
    Reset();
}

CAnschluss::~CAnschluss() = default;

void CAnschluss::Reset() {
    progname.clear();
    modulename.clear();
    for (CBauteil& member : Bauteile) member.Reset();
    for (CVerbind& group : Gruppen) group.Reset();
    m_bNative = 1;
    m_bNachweis = 1;
    m_hInput = m_hLoads = m_hResult = 0;
    BemAuf = {0, 0};
    m_nSide1 = {kSideNotSet, kSideNotSet};
    m_nSide2 = {kSideNotSet, kSideNotSet};
}

void CAnschluss::ReadMember(ZVHANDLE element, int k, const std::string& name, int mode) {
    if (!IsMemberIndex(k)) return;
    Bauteile[static_cast<std::size_t>(k)].ReadData(element, name, false);
    UpdateMember(k, mode);
}

void CAnschluss::ReadMembers(ZVHANDLE input, std::initializer_list<const char*> names) {
    int k = 0;
    for (const char* name : names) ReadMember(input, k++, name, 0);
}

namespace {

// Each member of `kind` in the table, once (a member that rows of several kinds name by the
// first of them), that `wanted` takes.
template <class Wanted, class Each>
void ForEachMember(std::span<const SMemberEntry> members, int kind, Wanted wanted, Each each) {
    for (std::size_t i = 0; i < members.size(); ++i) {
        const SMemberEntry& e = members[i];
        const auto same = [&](const SMemberEntry& earlier) {
            return earlier.OfKind(kind) && earlier.calc == e.calc;
        };
        if (e.OfKind(kind) && wanted(e) &&
            std::none_of(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(i), same))
            each(e);
    }
}

}  // namespace

void CAnschluss::ReadMembers(ZVHANDLE input, std::span<const SMemberEntry> members, int kind) {
    ForEachMember(
        members, kind, [](const SMemberEntry&) { return true; },
        [&](const SMemberEntry& e) { ReadMember(input, e.calc, e.element, e.steel ? 1 : 0); });
}

void CAnschluss::ReadMembers(ZVHANDLE input, std::span<const SMemberEntry> members, int kind,
                             bool withLoads) {
    ForEachMember(
        members, kind, [&](const SMemberEntry& e) { return e.flat == nullptr || m_bNative != 0; },
        [&](const SMemberEntry& e) { ReadMember(input, e.calc, e.element, e.steel ? 1 : 0); });
    ReadForeignSize(members, kind, withLoads);
}

bool CAnschluss::TakesForeignSize(bool withLoads) const {
    return m_bNative == 0 && withLoads && m_hLoads != 0;
}

void CAnschluss::ReadForeignSize(std::span<const SMemberEntry> members, int kind, bool withLoads) {
    if (TakesForeignSize(withLoads)) ReadForeignSize(ForeignMember(members, kind), m_hLoads);
    if (m_bNative != 0) return;
    ForEachMember(
        members, kind, [](const SMemberEntry& e) { return e.flat != nullptr; },
        [&](const SMemberEntry& e) { ReadFlatMember(e, withLoads); });
}

void CAnschluss::ReadFlatMember(const SMemberEntry& member, bool withLoads) {
    if (member.flat == nullptr || !IsMemberIndex(member.calc)) return;
    const SFlatMemberKeys& keys = *member.flat;
    CBauteil& m = Bauteile[static_cast<std::size_t>(member.calc)];
    m.b = ZVDOM_GetDouble(m_hInput, keys.width);
    if (TakesForeignSize(withLoads) || keys.depthGiven == nullptr) {
        const bool second = keys.depthSecond != nullptr && ZVDOM_GetInt(m_hLoads, "Index") >= 4;
        m.h = ZVDOM_GetDouble(m_hLoads, second ? keys.depthSecond : keys.depth);
    } else {
        m.h = ZVDOM_GetDouble(m_hInput, keys.depthGiven);
    }
    m.Mat = ZVDOM_GetString(m_hInput, keys.material);
    m.WinkG = keys.slope != nullptr ? ZVDOM_GetDouble(m_hInput, keys.slope) : 0.0;
    m.WinkR = m.WinkG.GetValue() * conndesign::kDegToRad;
    UpdateMember(member.calc, 0);
}

void CAnschluss::ReadForeignSize(int k, ZVHANDLE loads) {
    if (!IsMemberIndex(k)) return;
    CBauteil& member = Bauteile[static_cast<std::size_t>(k)];
    member.b = ZVDOM_GetDouble(loads, "b");
    member.h = ZVDOM_GetDouble(loads, "h");
}

void CAnschluss::ReadServiceClass(ZVHANDLE input, ZVHANDLE anschluss) {
    FillMoistureList();
    if (m_bNative != 0) {
        const std::string moisture = ZVDOM_GetString(anschluss, "Feuchte");
        Feuchte = std::max(FindStringNoCase(&FeuchteListe, &moisture), 0);
        return;
    }
    const std::int64_t serviceClass = ZVDOM_GetInt(input, "nutzklasse");
    Feuchte = serviceClass < 0 || serviceClass >= static_cast<std::int64_t>(FeuchteListe.size())
                  ? 0
                  : static_cast<int>(serviceClass);
}

void CAnschluss::UpdateMember(int k, int mode) {
    if (!IsMemberIndex(k)) return;
    CBauteil& member = Bauteile[static_cast<std::size_t>(k)];
    ValidateMaterialName(member.Mat, mode < 2 ? member.Kat : 0, modulename);
    member.FillCategoryList(mode, Norm, NAD);
    member.FillSubcategoryList();
    member.LoadMaterialValues(NormText);
    member.LoadSteelProfile();
}

void CAnschluss::SetGroupMembers(int g, int first, int second) {
    if (g != 0 && g != 1) return;
    m_nSide1[static_cast<std::size_t>(g)] = first;
    m_nSide2[static_cast<std::size_t>(g)] = second;
}

int CAnschluss::GroupSide(int g, bool first) const {
    if (g != 0 && g != 1) return kSideNotSet;
    return first ? m_nSide1[static_cast<std::size_t>(g)] : m_nSide2[static_cast<std::size_t>(g)];
}

void CAnschluss::SetupGroup(int g, int typeCode, BYTE firstHeight, BYTE secondHeight, ZVHANDLE element,
                            const std::string& fallback) {
    if (!IsGroupIndex(g)) return;
    CVerbind& group = Gruppen[static_cast<std::size_t>(g)];
    // 1.
    group.SetCode(Norm, NAD);
    group.FillKindList(typeCode);
    // 2. a group inside one member takes half its thickness on each side
    const int first = GroupSide(g, true);
    const int second = GroupSide(g, false);
    const double factor = first == second ? 0.5 : 1.0;
    // 3.
    const auto size = [&](int k, bool member1, BYTE byHeight) {
        if (!IsMemberIndex(k)) return;
        const CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
        const double b = m.b.GetValue(), h = m.h.GetValue();
        if (byHeight) {
            group.SetMemberSize(member1, factor * h, b);
        } else {
            group.SetMemberSize(member1, factor * b, h);
        }
    };
    size(first, true, firstHeight);
    size(second, false, secondHeight);
    // 4.
    const auto material = [&](int k) {
        return IsMemberIndex(k) ? Bauteile[static_cast<std::size_t>(k)].Mat : fallback;
    };
    if (IsMemberIndex(first) || IsMemberIndex(second)) group.SetMaterials(material(first), material(second));
    // 5.
    const int readCode = typeCode == 83 ? 86 : typeCode + g;
    const bool withDiameter = !(m_bNachweis == 0 && g < 2 && BemAuf[static_cast<std::size_t>(g)] == 2);
    group.ReadData(element != 0 ? element : m_hInput, readCode, withDiameter, false);
    // 6. the old code's allowable hole-bearing values of the side members
    if (Norm != 0) return;
    const bool dowels = group.IsDowel() || group.IsFittedBolt();
    const bool bolts = group.IsBolt();
    const auto bearing = [&](int k, bool firstSide) {
        if (!IsMemberIndex(k)) return;
        CBauteil& m = Bauteile[static_cast<std::size_t>(k)];
        double e = 0, side = 0;
        if (dowels || bolts) {
            const CMateObj record =
                theMateHandler.GetMaterial("Holz", "Natur- u. Brettschichtholz", NormText, m.Mat);
            const char* sideKey =
                dowels ? (firstSide ? "fwb_zs_sd" : "fwb_zm_sd") : (firstSide ? "fwb_zs_blz" : "fwb_zm_blz");
            e = PropertyValue(record, dowels ? "fwb_e_sd" : "fwb_e_blz");
            side = PropertyValue(record, sideKey);
        }
        m.BE = e;
        (firstSide ? m.BZS : m.BZM) = side;
    };
    bearing(first, true);
    bearing(second, false);
}

int CAnschluss::GetMemberMaterials(std::vector<std::string>& list) const {
    return FillPlateMaterialList(list, "H7");
}
