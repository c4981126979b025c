// libFuzzer target: any file opened as a storey walls position (T2) is checked and calculated
// as the member library's calcFunc does it and reported as zevhost reports it (a storey reported
// as verified must have had every wall checked); or read into
// the member data object with its results, written back, checked, its per-wall panels prepared,
// its walls' verdicts asked for, its document written and its plan, charts and sketches drawn,
// flat and with the 3D view of a preview (the input's length chooses). Never a crash, a hang or an
// exception other than the refusal of a stored index that names no entry, and a refused
// position is left unchanged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "framework/ui/plau_ctrl_v2.h"
#include "host/calc_report.h"
#include "modules/tramvel/shell/holz_data.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "platform/vistrom/vistrom.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A storey reported as verified was checked wall by wall: every active timber wall of its input
// has its checks in the report, its sizes and spacings are numbers, and under loads that act its
// checks are not all 0 (an engine that checked nothing). The other walls never verify it.
void CheckVerdict(ZVHANDLE doc) {
    const SCalcReport report = ReadCalcReport(doc);
    if (!IsVerified(report)) return;
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "input");
    bool loaded = false;
    for (const char* list : {"Lasten", "LastenH"})
        for (ZVHANDLE l = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, list), "last"); l;
             l = ZVDOM_FindNextChild(l, "last"))
            loaded = loaded || ZVDOM_GetDouble(l, "qa") != 0;
    std::string why;
    int i = 1;
    for (ZVHANDLE w = ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "Waende"), "Wand");
         w && i <= ZVDOM_GetInt(input, "Anzahl") && why.empty(); w = ZVDOM_FindNextChild(w, "Wand"), ++i) {
        if (ZVDOM_GetInt(w, "aktiv") == 0 || ZVDOM_GetInt(w, "Massiv") == 1) continue;
        const std::string prefix = "W_" + std::to_string(i) + "/";
        for (const char* key : {"BreiteR", "BreiteK", "BreiteF", "t", "eR", "eK", "eF"}) {
            const double v = ZVDOM_GetDouble(w, key);
            if (!(std::isfinite(v) && v >= 0)) why = prefix + key + " = " + std::to_string(v);
        }
        bool listed = false, checked = false;
        for (const SUtilisation& u : report.utilisations) {
            if (u.key.rfind(prefix, 0) != 0) continue;
            listed = true;
            checked = checked || u.value != 0;
        }
        if (!listed) why = prefix + " not in the report";
        if (loaded && !checked) why = prefix + " every check 0 under loads";
    }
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
    ZVDOM_SetString(position.root(), "modulename", "T2");
    const int variant = FuzzVariant(size, 3);
    if (variant == 0) {
        int calculated = 0;
        FuzzCheckRefusalKeepsPosition(position.root(),
                                      [&] { return calculated = TramvelCalculate(position.doc(), 1); });
        if (calculated != 0) CheckVerdict(position.doc());
        return 0;
    }
    CHolzData object;
    object.ReadData(position.doc());
    object.ReadResults(position.doc());
    object.WriteData(position.doc());
    CPlauCtrlV2 list;
    object.CheckPlausibility(&list, 0);
    CT2& storey = object.m_T2;
    if (variant == 1) {
        // the walls' "Ebenso für" lists as the grids read them: one number a piece at the most
        for (int i = 1; i <= storey.WallCount(); ++i)
            for (const std::string* text : {&storey.Wall(i).AuchAuf, &storey.Wall(i).AuchAufV}) {
                const auto pieces = static_cast<std::size_t>(std::count(text->begin(), text->end(), ',')) + 1;
                if (ParseIntList(*text).size() > pieces)
                    FuzzFail("more numbers than pieces in \"" + *text + "\"");
            }
        for (int i = 1; i <= storey.WallCount() && i <= 3; ++i) {
            try {
                storey.IsWallVerified(i);
                CT1 panel;
                storey.PreparePanel(panel, i);
            } catch (const std::invalid_argument&) {
                // a stored index that names no result or list entry: refused, as documented
            }
        }
        return 0;
    }
    try {
        storey.WriteDocument(position.doc());
    } catch (const std::invalid_argument&) {
    }
    Vistrom_Create2D(600, 400, 1);
    Vistrom_Create3D(600, 400, 1);
    storey.Graph2D = Vistrom_GetPlotarin2DPtr();
    // as the document draws it, then as a preview with its 3D view does
    for (const bool preview : {false, true}) {
        storey.m_owner.hasPreview = storey.m_owner.previewCreated = preview;
        storey.Graph3D = preview ? Vistrom_GetPlotarin3DPtr() : nullptr;
        for (int i = -1; i <= storey.WallCount() && i <= 3; ++i) {
            try {
                storey.bUtilisationView = i == 0;
                storey.Draw(std::max(i, 0));
                if (i != 0) storey.ZeichneAuslastungen(i, -1);
            } catch (const std::invalid_argument&) {
            }
        }
    }
    storey.Graph2D = nullptr;
    storey.Graph3D = nullptr;
    Vistrom_Destroy();
    return 0;
}
