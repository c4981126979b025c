// libFuzzer target: any file opened as a wall panel position (T1) is checked and calculated as
// the member library's calcFunc does it, with its document, and reported as zevhost reports
// it; or read into the member data object with its results, written back, checked, and its
// document written and its sketch and charts drawn from whatever results it holds, flat and
// with the 3D view of a preview (the input's length chooses). Never a crash, a hang or an exception other
// than the refusal of a stored combination index that names no result, and a refused position is left
// unchanged.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "framework/ui/plau_ctrl_v2.h"
#include "host/module_driver.h"
#include "modules/tramvel/shell/holz_data.h"
#include "modules/tramvel/shell/tramvel_entries.h"
#include "platform/vistrom/vistrom.h"
#include "tests/fuzz/fuzz_support.h"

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
            FuzzCheckRefusalKeepsPosition(position.root(),
                                          [&] { return TramvelCalculate(position.doc(), 1); });
            ReadCalcReport(position.doc());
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
