// libFuzzer target: any sequence of wall-panel engine calls with any arguments (texts, indexes,
// counts, NaN, infinities, huge and tiny numbers) gives no crash, no hang, and no output that
// is not finite. The first session starts as a usable panel with loads so that the runs reach
// the calculation; the bytes are read as one byte choosing the call, one choosing the session,
// then its arguments (ints and doubles as raw bytes, texts as a length byte and characters).
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/plodwen/plodwen.h"
#include "tests/fuzz/fuzz_reader.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Reader : FuzzReader {
    int Int() { return Raw<std::int32_t>(); }
    // small indexes and counts most of the time, anything now and then
    int Small() {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 240 ? b % 8 - 1 : Int();
    }
    // plausible sizes most of the time, any bit pattern now and then
    double Num() {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 200 ? b * 0.5 : Raw<double>();
    }
};

template <typename... D>
void CheckAll(D... v) {
    (FuzzCheck(std::isfinite(static_cast<double>(v))), ...);
}

void SamplePanel(PDW_HANDLE h) {
    PDW_SetCode(h, 2, 0);
    PDW_SINGLE_SetWallSize(h, 125, 250, 1, 62.5, 62.5);
    PDW_SINGLE_SetPlankingValues(h, 0, 1.2, 1.2);
    PDW_SINGLE_SetRibValues(h, 6, 6, 6, 6, 12);
    PDW_SINGLE_SetFastenerValues(h, 27, 2.8, 6, 0);
    PDW_SINGLE_SetFastenerDistances(h, 7.5, 15, 7.5, 7.5);
    PDW_SINGLE_SetMaterialValues(h, 0, "NH", 4.2, 11000, 690, 350, 1.3);
    PDW_SINGLE_SetMaterialValues(h, 1, "O3", 5.5, 3800, 1080, 550, 1.3);
    PDW_SINGLE_SetMaterialValues(h, 2, "O3", 5.5, 3800, 1080, 550, 1.3);
    PDW_SINGLE_SetMaterialStresses(h, 0, 24, 14.5, 0.4, 21, 2.5, 4, 0, 0);
    PDW_SINGLE_SetMaterialStresses(h, 1, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
    PDW_SINGLE_SetMaterialStresses(h, 2, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
    PDW_SINGLE_SetLoad(h, 0, 1, 0, 2, 0, 10);
    PDW_SINGLE_SetLoad(h, 3, 2, 1, 1, 0, 4);
    PDW_SINGLE_SetLoad(h, 3, 3, 3, 0, 0, 0.8);
    PDW_SetLoadCombination(h, "1.35*(1)+1.50*(2)+0.90*(3)", "Ed");
    PDW_SetLoadCombination(h, "1.00*(1)+1.00*(2)", "Ed,rare");
}

void SampleStorey(PDW_HANDLE h) {
    PDW_SetCode(h, 2, 0);
    const double ends[3][4] = {{0, 0, 1.25, 0}, {0, 4, 1.25, 4}, {4, 0, 4, 2}};
    for (const auto& e : ends) {
        int wall = -1;
        PDW_FLOOR_DefineNewWall(h, e[0], e[1], e[2], e[3], 250, 12, 1, &wall);
        PDW_FLOOR_SetPlankingValues(h, wall, 0, 1.2, 1.2);
        PDW_FLOOR_SetRibValues(h, wall, 1, 60, 60, 6, 6, 6, 6);
        PDW_FLOOR_SetFastenerValues(h, wall, 27, 2.8, 6, 0);
        PDW_FLOOR_SetFastenerDistances(h, wall, 7.5, 15, 7.5, 7.5);
        PDW_FLOOR_SetMaterialValues(h, wall, 0, "NH", 4.2, 11000, 690, 350, 1.3);
        PDW_FLOOR_SetMaterialValues(h, wall, 1, "O3", 5.5, 3800, 1080, 550, 1.3);
        PDW_FLOOR_SetMaterialStresses(h, wall, 0, 24, 14.5, 0.4, 21, 2.5, 4, 0, 0);
        PDW_FLOOR_SetMaterialStresses(h, wall, 1, 0, 0, 0, 0, 0, 0, 15.9, 6.8);
    }
    PDW_FLOOR_SetPanelLoad(h, 1, 0, 0, 2, 0, 0, 10);
    PDW_FLOOR_SetHorLoad(h, 3, 2, 1, 0, 2, 3);
    PDW_SetLoadCombination(h, "1.35*(1)+1.50*(2)", "Ed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader r{data, size};
    PDW_HANDLE sessions[3] = {PDW_StartSession(PDW_KIND_SINGLE), PDW_StartSession(PDW_KIND_FLOOR),
                              PDW_StartSession(r.Raw<std::uint8_t>() % 16 + 118)};
    SamplePanel(sessions[0]);
    SampleStorey(sessions[1]);
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, st = 0;
    int steps = 0;
    while (r.n > 0 && steps++ < 300) {
        const std::uint8_t op = r.Raw<std::uint8_t>();
        const PDW_HANDLE s = sessions[r.Raw<std::uint8_t>() % 3];
        switch (op % 40) {
            case 0:
                PDW_SetCode(s, r.Small(), r.Small());
                break;
            case 1:
                PDW_SetKCR(s, r.Small());
                break;
            case 2:
                PDW_DeleteAllLoads(s);
                break;
            case 3: {
                const std::string rule = r.Text(40), kind = r.Text(12);
                PDW_SetLoadCombination(s, rule.c_str(), kind.c_str());
                break;
            }
            case 4:
                PDW_SetPartofGforNAF(s, r.Num());
                break;
            case 5:
                PDW_SetCombinationMethod(s, r.Small());
                break;
            case 6:
            case 7:
                PDW_StartCalculation(s, &st);
                break;
            case 8:
                PDW_SINGLE_SetDampness(s, r.Small());
                break;
            case 9:
                PDW_SINGLE_SetWallSize(s, r.Num(), r.Num(), r.Small(), r.Num(), r.Num());
                break;
            case 10:
                PDW_SINGLE_SetPlankingValues(s, r.Small(), r.Num(), r.Num());
                break;
            case 11:
                PDW_SINGLE_SetRibValues(s, r.Num(), r.Num(), r.Num(), r.Num(), r.Num());
                break;
            case 12:
                PDW_SINGLE_SetFastenerValues(s, r.Raw<std::uint8_t>() % 14 + 25, r.Num(), r.Num(), r.Num());
                break;
            case 13:
                PDW_SINGLE_SetFastenerDistances(s, r.Num(), r.Num(), r.Num(), r.Num());
                break;
            case 14: {
                const std::string kind = r.Text(6);
                PDW_SINGLE_SetMaterialValues(s, r.Small(), kind.c_str(), r.Num(), r.Num(), r.Num(), r.Num(),
                                             r.Num());
                break;
            }
            case 15:
                PDW_SINGLE_SetMaterialStresses(s, r.Small(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(),
                                               r.Num(), r.Num(), r.Num());
                break;
            case 16:
            case 17:
                PDW_SINGLE_SetLoad(s, r.Small(), r.Small(), r.Small(), r.Small(), r.Num(), r.Num());
                break;
            case 18:
                PDW_SINGLE_GetDecisiveLCRibs(s, &i1, &i2, &i3, &i4, &i5, &i6, &st);
                PDW_SINGLE_GetDecisiveLCPlank(s, &i1, &i2, &i3, &i4, &i5, &i6, &st);
                PDW_SINGLE_GetDecisiveLCDFA(s, &i1, &i2, &i3, &i4, &i5, &i6, &st);
                PDW_SINGLE_GetNumberOfLoads(s, &i1, &st);
                FuzzCheck(i1 >= 0 && i1 <= 1000);
                break;
            case 19:
                PDW_SINGLE_GetResultsKmod(s, r.Small(), &a, &b, &c, &d, &st);
                CheckAll(a, b, c, d);
                PDW_SINGLE_GetResultsRibTension(s, r.Small(), &a, &b, &c, &st);
                CheckAll(a, b, c);
                break;
            case 20:
                PDW_SINGLE_GetResultsCillPressure(s, r.Small(), &a, &b, &c, &d, &e, &f, &g, &h, &st);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 21:
                PDW_SINGLE_GetResultsRibBucklingFactors(s, r.Small(), r.Small(), &a, &b, &c, &d, &e, &st);
                CheckAll(a, b, c, d, e);
                PDW_SINGLE_GetResultsRibBucklingForces(s, r.Small(), r.Small(), &a, &b, &c, &d, &e, &st);
                CheckAll(a, b, c, d, e);
                PDW_SINGLE_GetResultsRibBucklingUtilization(s, r.Small(), &a, &i1, &st);
                CheckAll(a);
                break;
            case 22:
                PDW_SINGLE_GetResultsPlanking(s, r.Small(), r.Small(), &a, &b, &c, &d, &e, &f, &g, &h, &st);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 23:
                PDW_SINGLE_GetResultsDeformation(s, r.Small(), &a, &b, &c, &d, &e, &st);
                CheckAll(a, b, c, d, e);
                PDW_SINGLE_GetResultsFasteners(s, r.Small(), r.Small(), &a, &b, &c, &d, &e, &st);
                CheckAll(a, b, c, d, e);
                break;
            case 24:
                PDW_SINGLE_GetResultsMisc(s, r.Small(), &a, &b, &c, &d, &st);
                CheckAll(a, b, c, d);
                PDW_SINGLE_GetResultsIntForcesComb(s, r.Small(), &a, &i1, &i2, &b, &c, &d, &e, &f, &g, &st);
                CheckAll(a, b, c, d, e, f, g);
                break;
            case 25:
                PDW_SINGLE_GetResultsTopRibValues(s, r.Small(), &a, &b, &c, &d, &e, &st);
                CheckAll(a, b, c, d, e);
                PDW_SINGLE_GetResultsTopRibStress(s, r.Small(), &a, &b, &c, &d, &e, &f, &g, &st);
                CheckAll(a, b, c, d, e, f, g);
                break;
            case 26:
                PDW_SINGLE_GetResultsAxForcesComb(s, r.Small(), r.Small(), &a, &st);
                PDW_SINGLE_GetResultsAxForcesCases(s, r.Small(), r.Small(), &b, &st);
                PDW_SINGLE_GetResultsIntForcesCases(s, r.Small(), &c, &i1, &i2, &d, &e, &f, &g, &h, &a, &st);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 27:
                PDW_FLOOR_DefineNewWall(s, r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Small(),
                                        &i1);
                break;
            case 28:
                PDW_FLOOR_SetRibValues(s, r.Small(), r.Small(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(),
                                       r.Num());
                PDW_FLOOR_SetPanelLoad(s, r.Small(), r.Small(), r.Small(), r.Small(), r.Small(), r.Num(),
                                       r.Num());
                PDW_FLOOR_SetHorLoad(s, r.Small(), r.Small(), r.Small(), r.Num(), r.Num(), r.Num());
                break;
            case 29:
                PDW_FLOOR_GetResultsPlanking(s, r.Small(), r.Small(), r.Small(), &a, &b, &c, &d, &e, &f, &g,
                                             &h, &st);
                CheckAll(a, b, c, d, e, f, g, h);
                PDW_FLOOR_GetWallLoadsByGlobalForces(s, r.Small(), r.Small(), &a, &st);
                PDW_FLOOR_GetResultsTotalStiffness(s, &b, &c, &st);
                CheckAll(a, b, c);
                break;
            case 30:
                PDW_CloseSession(s);
                break;
            case 31: {
                const int slot = r.Raw<std::uint8_t>() % 3;
                sessions[slot] = PDW_StartSession(slot == 1 ? PDW_KIND_FLOOR : PDW_KIND_SINGLE);
                if (slot == 0) SamplePanel(sessions[0]);
                if (slot == 1) SampleStorey(sessions[1]);
                break;
            }
            case 32:
                FuzzCheck(PDW_GetStatusText(s) != nullptr);
                break;
            case 33:
                PDW_FLOOR_SetSolidWall(s, r.Small(), r.Num());
                PDW_FLOOR_SetMaterialValues(s, r.Small(), r.Small(), r.Text(6).c_str(), r.Num(), r.Num(),
                                            r.Num(), r.Num(), r.Num());
                PDW_FLOOR_SetFastenerDistances(s, r.Small(), r.Num(), r.Num(), r.Num(), r.Num());
                break;
            case 34:
                PDW_FLOOR_GetNumberOfLoads(s, r.Small(), &i1, &st);
                FuzzCheck(i1 >= 0 && i1 <= 1000);
                PDW_FLOOR_GetDecisiveLCDFA(s, r.Small(), &i1, &i2, &i3, &i4, &i5, &i6, &st);
                PDW_FLOOR_GetResultsDeformationFor15kN(s, r.Small(), &a, &b, &c, &d, &e, &st);
                CheckAll(a, b, c, d, e);
                PDW_FLOOR_GetResultsStiffnessesOfWalls(s, r.Small(), &f, &g, &st);
                CheckAll(f, g);
                break;
            case 35:
                PDW_FLOOR_GetResultsIntForcesCases(s, r.Small(), r.Small(), &a, &i1, &i2, &b, &c, &d, &e, &f,
                                                   &g, &st);
                CheckAll(a, b, c, d, e, f, g);
                PDW_FLOOR_GetResultsAxForcesComb(s, r.Small(), r.Small(), r.Small(), &h, &st);
                CheckAll(h);
                break;
            default:
                // Small valid loads and combinations, so that changed panels get designed.
                PDW_SINGLE_SetLoad(s, op % 6, op % 4 + 1, op % 4, op % 3, r.Raw<std::uint8_t>() * 0.01,
                                   r.Raw<std::int8_t>() * 0.5);
                PDW_SetLoadCombination(s, (op & 1) ? "1.35*(1)+1.5*(2)+0.9*(3)+1.5*(4)" : "1*(1)+1*(4)",
                                       (op & 2) ? "Ed" : "Ed,perm");
                break;
        }
    }
    for (PDW_HANDLE s : sessions) PDW_CloseSession(s);
    return 0;
}
