// libFuzzer target: any file opened as a member position is read with its results and drawn
// as the preview and the calculation document draw a composite cross-section: every section
// type, the chooser and a type outside the list, every picture kind, a load entry that may
// not exist, with and without the 3D view. Never a crash, a hang or an exception, and a
// picture that could not be finished says why.
#include <cstdint>
#include <string>

#include "modules/tramvel/shell/holz_data.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/vistrom/plotarin_3d.h"
#include "tests/fuzz/fuzz_support.h"

// The material handler's global reads the database when it is built.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    CHolzData object;
    object.ReadData(position.doc());
    object.ReadResults(position.doc());
    CH1& h = object.m_H1;
    // type -1 to 8, kind 0 to 5, entry -1 to 2, with or without the 3D view
    const std::size_t variant = FuzzVariant(size, 10 * 6 * 4 * 2);
    const int type = static_cast<int>(variant % 10) - 1;
    const int kind = static_cast<int>(variant / 10 % 6);
    const int entry = static_cast<int>(variant / 60 % 4) - 1;
    const bool threeD = variant / 240 != 0;
    CPlotarin2D g2;
    CPlotarin3D g3;
    SH1Owner owner = h.Owner();
    owner.hasPreview = owner.previewCreated = true;
    h.SetOwner(owner);
    h.SetGraphs(threeD ? &g3 : nullptr, &g2, nullptr);
    const int drawn = h.Draw(type, entry, kind);
    FuzzCheck(drawn == 1 || drawn == 0);
    FuzzCheck(drawn == 0 || h.m_strDrawNote.empty());
    return 0;
}
