/*
 * Binds one routine by library and routine name and calls it with a document. The constructor
 * either looks the routine up among those the host registered or loads the library and takes the
 * exported address. Call uses the pointer found then, and shows a message instead when there is
 * none.
 */
#include "framework/position/calc_dll.h"

#include "framework/position/call_interface.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"

namespace {

std::string TranslateCalcDll(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "CalcDLL", text);
}

}  // namespace

CCalcDLL::CCalcDLL(const std::string& dllName, const std::string& procName) {
    if (EqualsNoCase(dllName, kHostProgramFile)) {
        // For the host the routine name holds an id, and m_hLib stays null, so the destructor has
        // nothing to release.
        const std::optional<std::uint64_t> id = ParseHostRoutineId(procName);
        if (id) m_pProc = FindHostCalcRoutine(*id);
        return;
    }
    m_hLib = LoadLibraryA(dllName);
    if (!m_hLib) {
        AfxMessageBox(
            Format(TranslateCalcDll("Die dll '%s' wurde nicht gefunden!").c_str(), dllName.c_str()));
        return;
    }
    // The address is valid only while the library stays loaded, so m_hLib is kept until the
    // destructor.
    m_pProc = reinterpret_cast<HostCalcRoutine>(GetProcAddress(m_hLib, procName));
    if (!m_pProc) {
        AfxMessageBox(
            Format(TranslateCalcDll("Die Funktion '%s' in der dll '%s' wurde nicht gefunden!").c_str(),
                   procName.c_str(), dllName.c_str()));
    }
}

CCalcDLL::~CCalcDLL() {
    if (m_hLib) FreeLibrary(m_hLib);
}

void CCalcDLL::Call(ZVHANDLE document, int flag) {
    if (!m_pProc) {
        AfxMessageBox(TranslateCalcDll(
            "Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"));
        return;
    }
    // An exception from the routine ends here in a message, so the caller gets no sign of the
    // failure.
    try {
        m_pProc(document, flag);
    } catch (...) {
        AfxMessageBox(TranslateCalcDll("Fehler in der Rechenroutine."));
    }
}
