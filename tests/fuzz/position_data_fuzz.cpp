// libFuzzer target: any file opened as a position document is read into a position data
// object (framework sections, variable sheet, calculation document, load combinations and
// transfers, result definitions), written back, read again and its result definitions
// processed and drawn, never a crash, a hang or an exception.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/position_data/base_data.h"
#include "platform/ui/message_box.h"
#include "platform/vistrom/plotarin_2d.h"
#include "platform/zvdom/zvdom.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

class CFuzzData : public CBaseData {
public:
    BOOL CheckInput(std::vector<std::string>*, int) override { return TRUE; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        const std::string scratch = FuzzScratch("position_data_fuzz");
        ::setenv("ZEV_USER_DIR", scratch.c_str(), 1);
        ::setenv("ZEV_INSTALL_DIR", scratch.c_str(), 1);
        ::setenv("TMPDIR", scratch.c_str(), 1);
        SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
        return scratch;
    }();
    const std::string file = folder + "/pos.zvx";
    if (!FuzzWriteFile(file, data, size)) return 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(file);
    if (!doc) return 0;
    {
        CFuzzData position;
        position.m_hDoc = doc;
        position.ReadData(doc);
        position.WriteData(doc);
        CFuzzData again;
        again.m_hDoc = doc;
        again.ReadData(doc);
        CPlotarin2D graph(200, 100);
        const ZVHANDLE scratch = ZVDOM_AddChildElement(ZVDOM_GetRootElement(doc), "scratch");
        for (CBaseData::CResult& r : again.m_results) {
            r.WriteData(scratch);
            r.Thin();
            r.DrawBars(&graph);
            r.Draw(&graph);
            r.DrawAlongMember(&graph, 0, -1);
            graph.Log().Reset();
        }
        again.StoreVarDefRtf();
    }
    ZVDOM_CloseDoc(doc);
    return 0;
}
