// The input check of glued-in rods H10: member and rods, the minimum glued-in length, the
// counts and spacings the task needs, the smallest diameter of a diameter design, the
// numbering of the actions and the load cases they own, and moments a single row of rods
// cannot carry.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "connection/calc/load_combinations.h"
#include "connection/checks/anschluss_plausi.h"
#include "platform/win/format.h"

namespace {
namespace h10 {

int IntOf(ZVHANDLE e, const char* key) {
    return static_cast<int>(std::clamp<std::int64_t>(ZVDOM_GetInt(e, key), INT32_MIN, INT32_MAX));
}

}  // namespace h10
}  // namespace

BOOL CAnschlussPlausi::CheckH10(CPlausiMessageList& messages, BOOL bWithLoads) {
    const std::size_t before = messages.size();
    m_bNative = progname == "ZARN" ? 1 : 0;
    const bool native = m_bNative != 0;
    // 1.
    const ZVHANDLE anschluss = ZVDOM_FindFirstChild(m_hInput, "anschluss");
    if (anschluss == 0) return FALSE;
    m_bNachweis = ZVDOM_GetInt(anschluss, "Nachweis") != 0 ? 1 : 0;
    const bool verify = m_bNachweis != 0;
    BemAuf[0] = h10::IntOf(anschluss, "BemAuf");
    const int faser = h10::IntOf(anschluss, "Faser");
    const int design = h10::IntOf(anschluss, "Design");
    // 2.
    ReadServiceClass(m_hInput, anschluss);
    // 3.-4.
    ReadMember(m_hInput, 0, "balken", 0);
    if (!native && bWithLoads) {
        Bauteile[0].b = ZVDOM_GetDouble(m_hLoads, "b");
        Bauteile[0].h = ZVDOM_GetDouble(m_hLoads, "h");
    }
    // 5.
    SetGroupMembers(0, 0, kNoMember);
    SetupGroup(0, 100, 0, 0, 0, "");
    CVerbind& g = Gruppen[0];
    g.SetSystem(faser == 0 ? 31 : 32);
    g.SetMaterials(Bauteile[0].Mat, Bauteile[0].Mat);
    const double d = 20 * g.GetRadius();                     // [mm]
    const double lmin = std::max(0.5 * d * d, 10 * d) / 10;  // [cm]
    // the table's rows, in their order
    CheckMaterialValuesPresent(messages, 0, 1);
    CheckMemberSizesGiven(messages, 0, 1);
    if (native) NoteKerto(messages, 0, 1);
    if (g.lad.GetValue() < lmin) Add(messages, kError, 174, 2, 0, 14, 1);
    const bool noRods = static_cast<std::int64_t>(g.AnzF) * g.AnzS == 0;
    const auto spacingsGiven = [&] {
        if (g.aup.GetValue() == 0) {
            Add(messages, kError, 150, 2, 2, 0, 1);
        } else if (g.aus.GetValue() == 0) {
            Add(messages, kError, 150, 2, 2, 2, 1);
        }
    };
    if (verify) {
        if (noRods) Add(messages, kError, 27, 2, 0, 5, 1);
        spacingsGiven();
    } else {
        if (BemAuf[0] != 0) spacingsGiven();
        if (BemAuf[0] != 1 && noRods) Add(messages, kError, 27, 2, 0, 5, 1);
        if (BemAuf[0] == 2) {
            // the smallest diameter of the list: its minimum spacings against the pattern
            g.m_nDiameter = 0;
            g.CalcMinimumDistances(faser == 0 ? 7 : 8);
            const double b = Bauteile[0].b.GetValue(), h = Bauteile[0].h.GetValue();
            const double aus = g.aus.GetValue();
            bool fails = false;
            if (faser == 0) {
                g.arp = (b - aus * (g.AnzF - 1)) / 2;
                g.ars = (h - aus * (g.AnzS - 1)) / 2;
                fails = g.arp.GetValue() < g.min_ars.GetValue() || aus < g.min_aus.GetValue() ||
                        g.ars.GetValue() < g.min_ars.GetValue();
            } else if (faser == 1 || faser == 2) {
                g.ars = ((faser == 1 ? h : b) - aus * (g.AnzS - 1)) / 2;
                fails = g.aup.GetValue() < g.min_aup.GetValue() || aus < g.min_aus.GetValue() ||
                        g.ars.GetValue() < g.min_ars.GetValue();
            }
            if (fails) Add(messages, kError, 189, 2, 0, 0, 1);
        }
    }
    if (native) NoteHardwood(messages, 0, 1);
    // values the rules cannot take (not finite, outside what a connection can be)
    CheckMemberInput(messages, 0, "balken", 1);
    CheckValue(messages, "lad", g.lad.GetValue(), kSpacingRange, true, {2, 0, 14, 1});
    CheckValue(messages, "aup", g.aup.GetValue(), kSpacingRange, true, {2, 2, 0, 1});
    CheckValue(messages, "aus", g.aus.GetValue(), kSpacingRange, true, {2, 2, 2, 1});
    // loads
    if (!native && !bWithLoads) return messages.size() == before ? TRUE : FALSE;
    const ZVHANDLE loads = native ? ZVDOM_FindFirstChild(m_hInput, "Lasten") : m_hLoads;
    if (native && design == 0) {
        // 1. the actions numbered 1, 2, … without a gap
        SLoadCombinationData data;
        if (ReadLoadCombinations(m_combinations, DataCombinationStandard(Norm, NAD), data)) {
            std::set<int> used;
            for (const SLoadCombinationData::SAction& a : data.actions)
                if (a.number > 0 && a.number <= 10000) used.insert(a.number);
            const int highest = used.empty() ? 0 : *used.rbegin();
            for (int n = 1; n < highest; ++n)
                if (!used.count(n)) Add(messages, kError, 114, 3, 3, 0, 0);
        }
    }
    const std::vector<ZVHANDLE> records = LastRecords(loads, native, 10000);
    std::map<int, int> owner;  // load case → action of the latest record that named it
    const int grid = design == 0 ? 3 : 4;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ZVHANDLE r = records[i];
        const int k = static_cast<int>(i) + 1;
        if (design == 0) {
            const int lf = h10::IntOf(r, "Lastfall");
            const int einw = h10::IntOf(r, "einwirkung");
            if (lf < 1) {
                Add(messages, kError, 151, 3, 3, k, 2);
            } else {
                const auto it = owner.find(lf);
                if (it != owner.end() && it->second != 0 && it->second != einw)
                    Add(messages, kError, 190, 3, 3, k, 2);
                owner[lf] = einw;
            }
        }
        const int art = h10::IntOf(r, "art"), richtung = h10::IntOf(r, "Richtung");
        const auto moment = [&](int axis, const char* key) {
            return design == 0 ? art == 1 && richtung == axis : ZVDOM_GetDouble(r, key) != 0;
        };
        if (g.AnzF == 1 && g.AnzS == 1) {
            if (moment(0, "Mx")) Add(messages, kError, 175, 3, grid, k, 0);
        } else if (g.AnzF == 1) {
            if (moment(2, "Mz")) Add(messages, kError, 176, 3, grid, k, 0);
        } else if (g.AnzS == 1) {
            if (moment(1, "My")) Add(messages, kError, 177, 3, grid, k, 0);
        }
        for (const char* key : design == 0 ? std::vector<const char*>{"qa"}
                                           : std::vector<const char*>{"N", "Qy", "Qz", "Mx", "My", "Mz"})
            CheckValue(messages, key, ZVDOM_GetDouble(r, key), kLoadRange, false, {3, grid, k, 0});
    }
    // 3.
    if (records.empty()) Add(messages, kError, 3, 3, 3, 0, 0);
    return messages.size() == before ? TRUE : FALSE;
}
