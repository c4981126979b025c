// libFuzzer target: any bytes as the one series file of the formed-part catalogue. The head
// scan, the lists, the selection, a calculation with the fastener-count search, the tension
// perpendicular to the grain and the drawings (2D and 3D) terminate on every file, never crash, and give
// no utilisation that is NaN or below 0.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "connection/design/formed_part.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    static const std::string folder = [] {
        const std::string f = FuzzInstallation() + "/cf/sfp";
        std::filesystem::create_directories(f);
        return f;
    }();
    if (!FuzzWriteFile(folder + "/input.sfp", data, size)) return 0;

    CFormedPart part;
    CBauteil main, secondary;
    main.b = 14.0;
    main.h = 28.0;
    main.rho = 350;
    main.ZulZugS = 0.4;
    secondary.b = 8.0;
    secondary.h = 20.0;
    secondary.rho = 350;
    part.SetMember(true, main);
    part.SetMember(false, secondary);
    part.SetCode(2, FuzzVariant(size, 2) == 0 ? 0 : 1);
    std::vector<std::string> sorts, series, types;
    for (int program = 0; program <= 5; ++program) part.FillSortList(program, sorts);
    const ZVHANDLE doc = ZVDOM_OpenDoc(folder + "/input.sfp");
    const std::string name = doc != 0 ? ZVDOM_GetString(ZVDOM_GetRootElement(doc), "seriesName") : "";
    const std::string sort = doc != 0 ? ZVDOM_GetString(ZVDOM_GetRootElement(doc), "sortName") : "";
    ZVDOM_CloseDoc(doc);
    part.FillSeriesList(sort, series, true);
    part.FillTypeList(sort, name, types, true);
    part.SelectSeries(sort, name, true);
    for (const double a : {8.0, -3.0}) {
        part.Calculate({a, 1.0, 0.5, 0, 0, 0}, 0.8, 0.8, 1.3, 1.3, 2, 0);
        for (const double r : part.Decisive().rel) FuzzCheck(!std::isnan(r) && r >= 0);
        for (const bool member : {true, false}) {
            const double resistance = part.CalcTensionPerpResistance(member, 0.0, false);
            FuzzCheck(!std::isnan(resistance));
            double spread = 0;
            FuzzCheck(!std::isnan(part.GetHoleDistances(member, 0.0, spread)) && !std::isnan(spread));
        }
    }
    if (!types.empty() && part.SelectType(sort, name, types.front(), false, true)) {
        part.Calculate({2.0, 0, 0, 0, 0, 0}, 0.8, 0.8, 1.3, 1.3, 5, 1);
        CPlotarin2D graph(600, 400);
        part.Draw2D(&graph, false, 1.0);
        part.Draw2D(&graph, true, 1.0);
        CPlotarin3D graph3D(600, 400);
        part.Draw3D(&graph3D, 1.0, FuzzVariant(size, 3) == 0);
        // every body the file's 3D view makes lies at finite coordinates
        for (const GraphCall& c : graph3D.Log().Calls())
            FuzzCheck(c.args.find("nan") == std::string::npos && c.args.find("inf") == std::string::npos);
    }
    return 0;
}
