// libFuzzer target: any file opened as a wall panel position (T1) is checked and calculated as
// the member library's calcFunc does it, with its document, and reported as zevhost reports
// it (a position reported as verified must have been checked); or read into the member data object with its
// results, written back, checked, and its document written and its sketch and charts drawn from whatever
// results it holds, flat and with the 3D view of a preview (the input's length chooses). Never a crash, a
// hang or an exception other than the refusal of a stored combination index that names no result, and a
// refused position is left unchanged.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/ui/plau_ctrl_v2.h"
#include "host/calc_report.h"
#include "modules/tramvel/shell/holz_data.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "platform/vistrom/vistrom.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A panel reported as verified was checked: it has combinations, its dimensions and spacings
// are numbers, and under a load that acts its governing utilisation is above 0 (every check at
// 0 is an engine that checked nothing).
void CheckVerdict(ZVHANDLE doc) {
    const SCalcReport report = ReadCalcReport(doc);
    if (!IsVerified(report)) return;
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    std::string why = report.loadCases > 0 ? "" : "no combination";
    const std::pair<const char*, const char*> kValues[] = {
        {"Breiten", "Rand"},   {"Breiten", "Mitte"}, {"Breiten", "Raehm"}, {"Breiten", "Schwelle"},
        {"Tafel", "t"},        {"Tafel", "Breite"},  {"Tafel", "Hoehe"},   {"Tafel", "AbstandR"},
        {"Tafel", "AbstandK"}, {"Tafel", "AbstandF"}};
    for (const auto& [element, key] : kValues) {
        const double v = ZVDOM_GetDouble(ZVDOM_FindFirstChild(input, element), key);
        if (!(std::isfinite(v) && v > 0)) why = std::string(element) + "/" + key + " = " + std::to_string(v);
    }
    bool loaded = false;
    for (ZVHANDLE l = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "Lasten"), "last"); l;
         l = ZVDOM_FindNextChild(l, "last"))
        loaded = loaded || ZVDOM_GetDouble(l, "qa") != 0;
    if (loaded && !(report.governing > 0)) why = "every check 0 under loads";
    if (!why.empty()) {
        std::ostringstream printed;
        PrintCalcReport(printed, report);
        FuzzFail("reported as verified, but " + why + "\n" + printed.str());
    }
}

}  // namespace

// The material handler's global reads the database when it is built.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    ZVDOM_SetString(position.root(), "progname", "ZIDO");
    ZVDOM_SetString(position.root(), "modulename", "T1");
    switch (FuzzVariant(size, 3)) {
        case 0: {
            int calculated = 0;
            FuzzCheckRefusalKeepsPosition(position.root(),
                                          [&] { return calculated = TramvelCalculate(position.doc(), 1); });
            if (calculated != 0) CheckVerdict(position.doc());
            break;
        }
        case 1: {
            CHolzData object;
            object.ReadData(position.doc());
            object.ReadResults(position.doc());
            object.WriteData(position.doc());
            CPlauCtrlV2 list;
            object.CheckPlausibility(&list, 0);
            break;
        }
        default: {
            CHolzData object;
            object.ReadData(position.doc());
            object.ReadResults(position.doc());
            try {
                object.m_T1.WriteDocument(position.doc());
            } catch (const std::invalid_argument&) {
                // a stored index that names no result or list entry: refused, as documented
            }
            Vistrom_Create2D(600, 400, 1);
            Vistrom_Create3D(600, 400, 1);
            object.m_T1.Graph2D = Vistrom_GetPlotarin2DPtr();
            // as the document draws it, then as a preview with its 3D view does
            for (const bool preview : {false, true}) {
                ST1Owner owner = object.m_T1.Owner();
                owner.hasPreview = owner.previewCreated = preview;
                object.m_T1.SetOwner(owner);
                object.m_T1.Graph3D = preview ? Vistrom_GetPlotarin3DPtr() : nullptr;
                try {
                    object.m_T1.DrawSystem();
                    object.m_T1.DrawUtilisationCharts(-1);
                } catch (const std::invalid_argument&) {
                }
            }
            object.m_T1.Graph2D = nullptr;
            object.m_T1.Graph3D = nullptr;
            Vistrom_Destroy();
            break;
        }
    }
    return 0;
}
