// libFuzzer target: glued-in rod sessions (type 10) driven by any sequence of set-up calls,
// load cases and combination rule texts, in any order, give no crash, no hang and no output
// that is NaN without the report saying why (a case that cannot be calculated is NaN or
// infinite and the calculation refuses it; NaN only with a note). The bytes are read as: one
// byte choosing the call, then its arguments (ints and doubles as raw bytes, texts as a length
// byte and the characters).
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/velbrack/velbrack.h"
#include "tests/fuzz/fuzz_reader.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct GluedReader : FuzzReader {
    int Int() { return Raw<std::int32_t>(); }
    int Small() {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 240 ? b % 16 - 2 : Int();
    }
    // sizes and forces in a sensible range most of the time, any double now and then
    double Num() {
        const std::uint8_t b = Raw<std::uint8_t>();
        return b < 224 ? (b % 64) * 0.5 - 4 : Raw<double>();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GluedReader r{data, size};
    const VLBKHANDLE s = VLBK_StartSession(10);
    std::string text;
    double v[5] = {};
    int k[9] = {};
    std::string durchm;
    int steps = 0;
    while (r.n > 0 && steps++ < 200) {
        switch (r.Raw<std::uint8_t>() % 16) {
            case 0:
                VLBK_SetCode(s, r.Small(), r.Small());
                break;
            case 1:
                VLBK_SetBeam(s, r.Small(), r.Num(), r.Num(), r.Text(6).c_str(), 0.0);
                break;
            case 2:
                VLBK_SetBeamSSD(s, r.Small(), r.Small(), r.Num());
                break;
            case 3:
                VLBK_SetGroup(s, 36 + r.Raw<std::uint8_t>() % 4, r.Num(), r.Small(), r.Small(), 0.0,
                              r.Small());
                break;
            case 4:
                VLBK_SetFastenerDistances(s, r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), 7 + r.Small() % 3);
                break;
            case 5:
                VLBK_SetFastenerValues(s, r.Small(), r.Num());
                break;
            case 6:
                VLBK_GLUED_SetType(s, r.Small(), r.Small(), r.Small(), r.Small());
                break;
            case 7:
                VLBK_GLUED_SetLoadcase(s, r.Small(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(), r.Num(),
                                       r.Small());
                break;
            case 8:
                VLBK_GLUED_SetCombination(s, r.Text(40).c_str());
                break;
            case 9: {
                int id = 0;
                VLBK_AddDiameterToDesign(s, &id, r.Num(), 0.0, r.Text(8).c_str());
                VLBK_SetDiameterToDesignValues(s, id, 4, r.Num());
                break;
            }
            case 10:
                VLBK_DeleteAllLoads(s);
                break;
            case 11:
                VLBK_StartCalculation(s, &text);
                break;
            case 12:
                VLBK_GLUED_GetResultsGroup(s, r.Small(), &k[0], &v[0], &v[1], &k[1], &k[2], &durchm, &v[2],
                                           &v[3], &v[4], &text);
                break;
            case 13:
                VLBK_GLUED_GetResultsFastenerRd(s, r.Small(), r.Small(), &v[0], &v[1], &v[2], &v[3], &v[4],
                                                &text);
                // a utilisation that is not a number comes with a note
                if (std::isnan(v[2]) || std::isnan(v[3]) || std::isnan(v[4]))
                    FuzzCheck(text.find("note: ") != std::string::npos);
                break;
            case 14:
                VLBK_GLUED_GetResultsFastenerWood(s, r.Small(), r.Small(), &v[0], &v[1], &v[2], &v[3], &v[4],
                                                  &text);
                VLBK_GLUED_GetResultsFastenerForces(s, r.Small(), r.Small(), &v[0], &v[1], &v[2], &v[3],
                                                    &v[4], &text);
                break;
            default:
                VLBK_GLUED_GetResultsDecisive(s, &k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7],
                                              &k[8], &text);
                for (int i = 0; i < 9; ++i) FuzzCheck(k[i] >= -1);
                break;
        }
    }
    VLBK_CloseSession(s);
    return 0;
}
