// libFuzzer target: any sequence of engine calls with any arguments (texts, ids, counts,
// NaN, infinities, huge and tiny numbers) gives no crash, no hang, and no output that is NaN
// (a check without a section or a strength is exceeded without bound: infinite). The bytes are read as: one
// byte choosing the call, then its arguments (ints and doubles as raw bytes, texts as a length byte and the
// characters).
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/velbrack/velbrack.h"
#include "tests/fuzz/fuzz_reader.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Reader : FuzzReader {
    int Int() { return Raw<std::int32_t>(); }
    // small ids and counts most of the time, anything now and then
    int Small() {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 240 ? b % 16 - 2 : Int();
    }
    double Num() { return Raw<double>(); }
};

template <typename... D>
void CheckAll(D... v) {
    (FuzzCheck(!std::isnan(static_cast<double>(v))), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader r{data, size};
    VLBKHANDLE sessions[3] = {VLBK_StartSession(0), VLBK_StartSession(1), VLBK_StartSession(r.Small())};
    std::string text;
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    int i1 = 0, i2 = 0, err = 0;
    int steps = 0;
    while (r.n > 0 && steps++ < 400) {
        const std::uint8_t op = r.Raw<std::uint8_t>();
        const VLBKHANDLE s = sessions[r.Raw<std::uint8_t>() % 3];
        switch (op % 34) {
            case 0:
                VLBK_SetCode(s, r.Small(), r.Small());
                break;
            case 1:
                VLBK_SetDampness(s, r.Small());
                break;
            case 2:
                VLBK_DefineSystemValues(s, r.Int(), r.Small(), r.Small(), r.Num());
                break;
            case 3:
                VLBK_SetBeam(s, r.Small(), r.Num(), r.Num(), r.Text().c_str(), r.Num());
                break;
            case 4:
                VLBK_SetBeamSSD(s, r.Small(), r.Small(), r.Num());
                break;
            case 5:
                VLBK_SetBeam1988(s, r.Small(), r.Small(), r.Num());
                break;
            case 6:
                VLBK_SetGroupWithIndex(s, r.Small(), r.Int() % 40, r.Num(), r.Small(), r.Small(), r.Num(),
                                       r.Small());
                break;
            case 7:
                VLBK_SetFastenerValuesWithIndex(s, r.Small(), r.Small(), r.Num());
                break;
            case 8:
                VLBK_SetFastenerDistances(s, r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Small());
                break;
            case 9:
                VLBK_SetFastenerLayout(s, r.Small(), r.Text().c_str());
                break;
            case 10:
                VLBK_SetSpuded(s, r.Small());
                break;
            case 11:
                VLBK_AddDiameterToDesign(s, &i1, r.Num(), r.Num(), r.Text().c_str());
                break;
            case 12:
                VLBK_SetDiameterToDesignValues(s, r.Small(), r.Small(), r.Num());
                break;
            case 13:
                VLBK_HANG_SetLoadcase(s, r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(),
                                      r.Num(), r.Small());
                break;
            case 14:
                VLBK_HANG_SetSteelPlate(s, r.Small(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(),
                                        r.Num());
                break;
            case 15:
                VLBK_HANG_SetScrewBolt(s, r.Small(), r.Small(), r.Num(), r.Num(), r.Num());
                break;
            case 16:
                VLBK_HANG_SetWeldingLine(s, r.Num(), r.Num(), r.Num(), r.Num());
                break;
            case 17:
                VLBK_FAST_SetInternalForces(s, r.Num(), r.Num(), r.Num());
                break;
            case 18:
                VLBK_StartCalculation(s, &text);
                break;
            case 19:
                VLBK_FAST_MinimumDistances(s, &a, &b, &c, &d, &e, r.Small(), &err);
                CheckAll(a, b, c, d, e);
                break;
            case 20:
                VLBK_FAST_EffectiveNumber(s, &a, &b, &err);
                VLBK_FAST_CalcMinT(s, r.Small(), &c, &err);
                VLBK_FAST_CalcRaxd(s, r.Num(), &d, &e, &err);
                CheckAll(a, b, c, d, e);
                break;
            case 21:
                VLBK_FAST_CalcAllowedForce(s, r.Num(), r.Num(), r.Small(), &a, &err);
                VLBK_FAST_Max_Loading(s, &b, &err);
                VLBK_FAST_Ip(s, 0, 0, &c, &err);
                VLBK_FAST_DisplacementModulus(s, r.Small(), r.Small(), &d, &err);
                VLBK_FAST_MinimumNumber(s, &i1, &err);
                CheckAll(a, b, c, d);
                break;
            case 22:
                VLBK_FAST_DesignGroup(s, r.Num(), r.Num(), 0, 0, r.Small(), r.Small(), 0, 0, &err);
                VLBK_FAST_GetNumberOfFasteners(s, &i1, &i2, &err);
                VLBK_FAST_CalculateGroup(s, r.Num(), r.Num(), 0, 0, &err);
                VLBK_FAST_CalcNetSection(s, r.Small(), 0, 0, 0, &err);
                break;
            case 23:
                VLBK_HANG_GetResultsFastener(s, r.Small(), &a, &b, &c, &d, &e, &f, &g, &h, &text);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 24:
                VLBK_HANG_GetResultsKP(s, r.Small(), &i1, &a, &b, &c, &d, &e, &f, &g, &text);
                VLBK_HANG_GetResultsPPSection(s, r.Small(), &a, &b, &c, &d, &e, &f, &h, &text);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 25:
                VLBK_HANG_GetResultsSMPStresses(s, r.Small(), &a, &b, &c, &d, &text);
                VLBK_HANG_GetResultsHBStressesC(s, r.Small(), &e, &f, &g, &h, &text);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 26:
                VLBK_GetResultsDiameterGroupWithIndex(s, r.Small(), r.Small(), &a, &text, &i1, &i2, &b, &c,
                                                      &d, &e, &f, &text);
                VLBK_GetResultsDiameterStressesWithIndex(s, r.Small(), r.Small(), r.Small(), &g, &h, &a, &b,
                                                         &c, &text);
                CheckAll(a, b, c, d, e, f, g, h);
                VLBK_GetResultsFastenerResistanceWithIndex(s, r.Small(), r.Small(), &a, &b, &c, &d, &text,
                                                           &text);
                VLBK_SHEET_GetResultsNotch(s, r.Small(), &e, &f, &text);
                VLBK_SLOTTED_GetResultsWeldingLimit(s, r.Small(), &g, &h, &text);
                CheckAll(a, b, c, d, e, f, g, h);
                break;
            case 27:
                VLBK_DeleteAllLoads(s);
                break;
            case 28:
                VLBK_CopySession(sessions[r.Raw<std::uint8_t>() % 3], s);
                break;
            case 29:
                VLBK_SetLoadcase2(s, r.Num(), r.Num(), r.Num(), r.Small());
                break;
            case 30:
                VLBK_SetWasher(s, r.Small(), r.Num(), r.Num());
                break;
            case 32:
                VLBK_CIRCLE_SetCheck(s, r.Small(), r.Small());
                break;
            case 33: {
                // a dowel circle's results: NaN never, an unbounded check infinite
                VLBK_CIRCLE_GetResultsForces(s, r.Small(), &i1, &a, &b, &c, &d, &e, &f, &g, &text);
                CheckAll(a, b, c, d, e, f, g);
                const int i = r.Small(), k = r.Small();
                VLBK_CIRCLE_GetResultsDiameterValues(s, i, k, &a, &b, &text, &c, &i2, &text);
                VLBK_CIRCLE_GetResultsDiameterForces(s, i, k, &d, &e, &f, &g, &h, &a, i2, &text);
                CheckAll(a, b, c, d, e, f, g, h);
                VLBK_CIRCLE_GetResultsDiameterStresses(s, i, k, &a, &b, &c, &d, &text);
                CheckAll(a, b, c, d);
                VLBK_CIRCLE_GetResultsShearStrengths(s, i, k, &a, &b, &c, &d, &text);
                VLBK_CIRCLE_GetResultsFastenerMode(s, i, k, &text, &text);
                CheckAll(a, b, c, d);
                break;
            }
            default: {
                int m[8];
                VLBK_HANG_GetDecisiveLC2(s, &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7], &text);
                VLBK_HANG_GetDecisiveLC3(s, &m[0], &text);
                break;
            }
        }
    }
    for (VLBKHANDLE s : sessions) VLBK_CloseSession(s);
    return 0;
}
