// libFuzzer target: any file opened as a roof position (H8) is read into the roof with its
// results, checked detail by detail, written back and read again; every detail element is also
// checked as the roof frame program would pass it. Never a crash, a hang or an exception, and
// no damaged count builds more details or load cases than the roof allows.
#include <cstdint>
#include <string>

#include "connection/checks/anschluss_plausi.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/roof/dach.h"
#include "tests/fuzz/fuzz_support.h"

// The material handler's global reads the database when it is built.
FUZZ_BEFORE_LIBRARY_GLOBALS(FuzzInstallMaterials(FuzzInstallation()))

namespace {

constexpr double kWrittenVersion = 2017.01;

bool Bounded(const CDach& roof) {
    const auto loads = [](const auto& details) {
        for (const auto& d : details)
            if (d.Loads.Count() > CBasis::kMaxLoadCases ||
                d.Results.size() > static_cast<std::size_t>(CBasis::kMaxLoadCases) + 1)
                return false;
        return true;
    };
    return roof.AnzFirst() <= CDach::kMaxDetails && roof.AnzKehlb() <= CDach::kMaxDetails &&
           roof.AnzAuskl() <= CDach::kMaxDetails && roof.AnzFuss() <= CDach::kMaxDetails &&
           loads(roof.m_first) && loads(roof.m_kehlb) && loads(roof.m_auskl) && loads(roof.m_fuss);
}

bool GroupsWritable(const CDach& roof) {
    for (const CFirst& d : roof.m_first)
        if (d.Gruppe.Anz > kFuzzMaxGroupWritten) return false;
    for (const CKehlb& d : roof.m_kehlb)
        for (const CVerbind& g : d.Gruppen)
            if (g.Anz > kFuzzMaxGroupWritten) return false;
    for (const CFuss& d : roof.m_fuss)
        if (d.Gruppe.Anz > kFuzzMaxGroupWritten) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInputScope scope;
    const FuzzDocument position(data, size);
    if (!position) return 0;
    const double version = ZVDOM_GetDouble(position.root(), "version");
    CDach roof;
    roof.SetDocument(position.doc());
    roof.ReadData(position.doc(), version);
    roof.ReadResults(position.doc());
    FuzzCheck(Bounded(roof));
    const int current[] = {roof.IFi, roof.IKb, roof.IAk, roof.IFu};
    const int counts[] = {roof.AnzFirst(), roof.AnzKehlb(), roof.AnzAuskl(), roof.AnzFuss()};
    for (int k = 0; k < 4; ++k) FuzzCheck(current[k] >= 0 && (current[k] < counts[k] || current[k] == 0));
    if (FuzzVariant(size, 2) == 0) {
        CPlauCtrlV2 list;
        roof.CheckPlausibility(&list, 0);
        // the roof frame program's view of the same elements
        const ZVHANDLE input = ZVDOM_FindFirstChild(position.root(), "input");
        int checked = 0;
        for (ZVHANDLE e = ZVDOM_GetFirstChild(input); e != 0 && checked < 16;
             e = ZVDOM_GetNextChild(e), ++checked) {
            ZVDOM_SetString(e, "progname", "VOZU");
            CPlausiMessageList messages;
            CAnschlussPlausi check;
            check.Check(e, e, &messages, TRUE);
        }
    } else if (GroupsWritable(roof)) {
        roof.WriteData(position.doc());
        // what the roof writes is the current layout, whatever version the file named
        CDach back;
        back.ReadData(position.doc(), kWrittenVersion);
        FuzzCheck(back.AnzFirst() == roof.AnzFirst() && back.AnzKehlb() == roof.AnzKehlb() &&
                  back.AnzAuskl() == roof.AnzAuskl() && back.AnzFuss() == roof.AnzFuss());
    }
    return 0;
}
