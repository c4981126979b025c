// libFuzzer target: any file opened as a position document is read into a position data
// object (framework sections, variable sheet, calculation document, load combinations and
// transfers, result definitions), written back, read again and its result definitions
// processed and drawn, never a crash, a hang or an exception.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/position_data/base_data.h"
#include "platform/vistrom/plotarin_2d.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

class CFuzzData : public CBaseData {
public:
    BOOL CheckInput(std::vector<std::string>*, int) override { return TRUE; }
};

}  // namespace

FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallation())

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    CFuzzData object;
    object.m_hDoc = position.doc();
    object.ReadData(position.doc());
    object.WriteData(position.doc());
    CFuzzData again;
    again.m_hDoc = position.doc();
    again.ReadData(position.doc());
    CPlotarin2D graph(200, 100);
    const ZVHANDLE scratch = ZVDOM_AddChildElement(position.root(), "scratch");
    for (CBaseData::CResult& r : again.m_results) {
        r.WriteData(scratch);
        r.Thin();
        r.DrawBars(&graph);
        r.Draw(&graph);
        r.DrawAlongMember(&graph, 0, -1);
        graph.Log().Reset();
    }
    again.StoreVarDefRtf();
    return 0;
}
