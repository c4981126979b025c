#include "modules/kesbran/pemo_import/transfer_common.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "connection/design/bauteil.h"
#include "connection/design/family_base.h"
#include "connection/design/verbind.h"
#include "connection/pemo/pemo_records.h"
#include "modules/kesbran/type_base/basis.h"
#include "modules/kesbran/type_base/load_records.h"

namespace {

constexpr int kResultChapters[3] = {kEvlb, kEvn1, kEvnb};

SPemoTakeOverRequest BaseRequest(const CAuswahldaten& sel) {
    SPemoTakeOverRequest request;
    request.resultKinds = sel.m_nResultKinds;
    request.resultChoice = sel.m_nResultKind;
    return request;
}

// Whether any force taken is not 0: of a source, or of a row the type builds itself (its
// columns are then not the sources' forces one after the other).
bool GivesALoad(const SPemoTakenForces& taken, bool ownRows) {
    const auto nonZero = [](double v) { return v != 0; };
    for (const SPemoTakenLoad& load : taken.loads) {
        if (ownRows && std::any_of(load.row.begin(), load.row.end(), nonZero)) return true;
        for (const SPemoForces& f : load.forces)
            if (std::any_of(f.begin(), f.end(), nonZero)) return true;
    }
    return false;
}

}  // namespace

SPemoTakeOverRequest PemoMemberRequest(const CAuswahldaten& sel, std::initializer_list<int> slots) {
    SPemoTakeOverRequest request = BaseRequest(sel);
    bool first = true;
    for (const int slot : slots) {
        if (slot < 0 || slot >= CAuswahldaten::kSlots) continue;
        const auto s = static_cast<std::size_t>(slot);
        SPemoForceSource source;
        for (std::size_t c = 0; c < 3; ++c) source.first[c] = sel.m_Stab[s]->FirstResult(kResultChapters[c]);
        source.startsAtNode = sel.m_bStartsAtNode[s];
        request.sources.push_back(source);
        if (first) request.serviceClass = sel.m_Mate[s]->ServiceClass();
        first = false;
    }
    return request;
}

SPemoTakeOverRequest PemoNodeRequest(const CAuswahldaten& sel, std::string& error) {
    SPemoTakeOverRequest request = BaseRequest(sel);
    // a node is stored under its number; never another node's record
    SPemoKnot node;
    if (sel.Node() < 1 || !node.Load(sel.Node()) || node.Number() != sel.Node()) {
        error = "Knoten " + std::to_string(sel.Node()) + " fehlt im Modell";
        return request;
    }
    SPemoForceSource source;
    for (std::size_t c = 0; c < 3; ++c) source.first[c] = node.FirstResult(kResultChapters[c]);
    source.startsAtNode = true;
    source.node = true;
    request.sources.push_back(source);
    request.serviceClass = sel.m_Mate[0]->ServiceClass();
    return request;
}

SPemoTakenForces PemoTakeLoads(const CAuswahldaten& sel, const SPemoTakeOverRequest& request) {
    const int kind = PemoResultKind(sel.m_nResultKinds, sel.m_nResultKind);
    SPemoTakeOverRequest withEntry = request;
    if (kind == 1 || kind == 3 || kind == 5) {
        // the node's choice indexes the list of its own result kind, whatever the dialog shows
        const std::vector<std::string> entries = PemoLoadEntries(kind);
        if (sel.m_nLoadCase < 0 || sel.m_nLoadCase >= static_cast<int>(entries.size())) {
            SPemoTakenForces out;
            out.kind = kind;
            out.error = "die Auswahl des Lastfalls (Eintrag " + std::to_string(sel.m_nLoadCase + 1) +
                        ") steht nicht in der Liste der " + PemoResultKindText(kind);
            return out;
        }
        withEntry.loadEntry = entries[static_cast<std::size_t>(sel.m_nLoadCase)];
    }
    SPemoTakenForces taken = PemoTakeOverForces(withEntry);
    if (taken.ok() && !GivesALoad(taken, withEntry.columns != nullptr)) {
        std::string chosen = PemoResultKindText(kind);
        if (!withEntry.loadEntry.empty()) chosen += ", " + withEntry.loadEntry;
        taken.error = "die gewählten Ergebnisse (" + chosen + ") geben an diesem Knoten keine Last";
    }
    return taken;
}

std::string PemoTakeBeamLoads(std::vector<CH245Load>& loads, const SPemoTransferInput& in) {
    const SPemoTakenForces taken = PemoTakeLoads(in.sel, PemoMemberRequest(in.sel, {0}));
    if (!taken.ok()) return taken.error;
    loads.assign(1, CH245Load{});
    for (const SPemoTakenLoad& t : taken.loads) {
        const SPemoForces& f = t.forces[0];
        CH245Load load;
        load.Nb = f[0];
        load.Qz = in.axisZ ? f[1] : f[2];
        load.My = in.axisZ ? f[5] : f[4];
        load.HZ = t.durationClass;
        loads.push_back(load);
    }
    return {};
}

std::string PemoSetCode(CFamilyBase& base, const CAuswahldaten& sel) {
    base.SetCode(sel.m_nNorm, sel.m_nNAD);
    base.FillMoistureList();
    if (sel.m_nFeuchte < 0 || sel.m_nFeuchte >= static_cast<int>(base.FeuchteListe.size()))
        return "Nutzungsklasse " + std::to_string(sel.m_nFeuchte + 1) + " der Materialien gibt es nicht";
    base.Feuchte = sel.m_nFeuchte;
    return {};
}

void PemoResetTimberMember(CBauteil& member, int norm, int nad) {
    member.WinkG = 0.0;
    member.WinkR = 0.0;
    member.Index = 0;
    member.FillCategoryList(0, norm, nad);
    member.FillSubcategoryList();
    member.Kat = 0;
    member.UKat = 0;
    member.ProfF = 0;
    member.ProfN = 0;
}

void PemoLoadMaterials(const CBasis& object, const char* typeCode, std::initializer_list<CBauteil*> members) {
    for (CBauteil* member : members) object.ImportMemberMaterial(*member, typeCode);
}

void PemoSetFastenerKind(CVerbind& group, int connectionCode, int kind, bool boltChoice) {
    group.FillKindList(connectionCode);
    group.m_nKind = kind;
    group.FillTypeList(false);
    group.m_nType = 0;
    // predrilled as a read counts the kind
    group.DerivePredrilled();
    group.FillDiameterList(boltChoice, false);
    group.m_nDiameter = 0;
    group.m_nSteelGrade = 0;
}

void PemoSetCounts(CVerbind& group, int along, int across) {
    group.AnzF = along;
    group.AnzS = across;
    // a stored total that does not follow the layout is refused as a damaged group
    group.UpdateCount();
}

void PemoSpacingsToBuild(CVerbind& group) {
    const auto up = [](double cm) { return std::ceil(10 * cm - 1e-9) / 10; };
    const double across = group.aus.GetValue();
    for (CDouble* d : {&group.aup, &group.aus, &group.arp, &group.abr}) *d = up(d->GetValue());
    group.ars = group.ars.GetValue() - (group.AnzS - 1) * (group.aus.GetValue() - across) / 2;
}

std::string PemoPlateSteel(int norm) {
    const std::string steel = CBasis::DefaultSteel(norm);
    return steel.empty() ? std::string("St37-2") : steel;
}

double PemoHingeSum(const CAuswahldaten& sel, bool axisZ, bool& any) {
    const int k = axisZ ? 5 : 4;
    const bool has1 = sel.m_nHinge1 != 0;
    const bool has2 = sel.m_nHinge2 != 0;
    any = has1 || has2;
    if (!any) return 0.0;
    const double v1 = sel.m_Gele[0]->Value(k);
    const double v2 = sel.m_Gele[1]->Value(k);
    if (has1 && has2) return v1 + v2;
    const double present = has1 ? v1 : v2;
    return present + (present == -1.0e15 ? -1.0e15 : -1.0);
}
