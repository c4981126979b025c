// The exported C functions of the connection library. No exception leaves them.
#include <cstdint>
#include <exception>

#include "connection/entries/calculate_position.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "modules/kesbran/shell/kesbran_entries.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "platform/ui/message_box.h"
#include "platform/win/export.h"

namespace {

template <typename Result, typename Call>
Result Guarded(Result onFailure, Call&& call) {
    try {
        return call();
    } catch (const std::exception& e) {
        AfxMessageBox(std::string("Fehler in der Rechenroutine.\n") + e.what());
    } catch (...) {
        AfxMessageBox("Fehler in der Rechenroutine.");
    }
    return onFailure;
}

}  // namespace

extern "C" ZEV_API BYTE CalculatePosition1(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result) {
    return Guarded<BYTE>(0, [&] {
        return connentries::CalculatePosition1(input, loads, result, nullptr, ReadStoredCombinations(input));
    });
}

extern "C" ZEV_API BYTE CalculatePosition2(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, BYTE documentOpen,
                                           int withInput) {
    return Guarded<BYTE>(0, [&] {
        return connentries::CalculatePosition2(input, loads, result, documentOpen, withInput, nullptr,
                                               ReadStoredCombinations(input));
    });
}

extern "C" ZEV_API int CreateVistrom() {
    return Guarded(0, [] { return connentries::CreateVistrom(); });
}

extern "C" ZEV_API int DestroyVistrom() {
    return Guarded(0, [] { return connentries::DestroyVistrom(); });
}

extern "C" ZEV_API std::int64_t interfaceFunc(std::int64_t callDoc) {
    return Guarded<std::int64_t>(0, [&] { return KesbranInterface(callDoc); });
}

extern "C" ZEV_API int calcFunc(std::int64_t document, int bOutput) {
    return Guarded(0, [&] { return KesbranCalculate(document, bOutput); });
}

extern "C" ZEV_API int rtfFunc(std::int64_t document, int bOutput) {
    return Guarded(0, [&] { return KesbranWriteDocument(document, bOutput); });
}

// The import of a space-frame position into connection positions: the import dialog for
// that position in its all-types mode; the dialog's result (IDOK, IDCANCEL), 0 on failure.
extern "C" ZEV_API int PemoToZarn(const char* path) {
    return Guarded(0, [&] { return path ? static_cast<int>(RunPemoImport(path)) : 0; });
}
