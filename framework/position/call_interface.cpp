/*
 * Carries calls to a module's interface routine as small documents. Each Call method names an
 * action and its parameters; Send puts them into a new call document and passes it to
 * CallInterface. That method finds the routine in the host or in the module's library, runs it,
 * closes the document and returns the routine's result. Pointers travel as 64-bit integers beside
 * a text naming their type, so both sides must agree on action names, type texts and parameter
 * order.
 */
#include "framework/position/call_interface.h"

#include <initializer_list>
#include <utility>

#include "framework/position/prog_db.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

std::string TranslateCall(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "ProgDB", text);
}

using SParam = std::pair<const char*, std::int64_t>;

// Builds the document, adds the parameters in list order and makes the call. It must not close the
// document, because CallInterface does that.
std::int64_t Send(CProgDB::CProgInfo& record, const char* action, BOOL bWarn,
                  std::initializer_list<SParam> params) {
    const ZVHANDLE callDoc = CreateInterfaceCall(action, bWarn);
    for (const auto& [type, value] : params) AddInterfaceParam(callDoc, type, value);
    return record.CallInterface(callDoc);
}

}  // namespace

ZVHANDLE CreateInterfaceCall(const std::string& action, BOOL bWarn) {
    const ZVHANDLE callDoc = ZVDOM_CreateDoc("dummy");
    const ZVHANDLE root = ZVDOM_GetRootElement(callDoc);
    ZVDOM_SetString(root, "action", action);
    // The mark is written only when wanted; otherwise it is absent from the document rather than
    // stored as 0.
    if (bWarn) ZVDOM_SetInt(root, "NotImplementedWarning", 1);
    return callDoc;
}

// May be called repeatedly on one call document; the running count lives in the root element, so
// no state is needed outside it.
void AddInterfaceParam(ZVHANDLE callDoc, const std::string& type, std::int64_t value) {
    const ZVHANDLE root = ZVDOM_GetRootElement(callDoc);
    const std::int64_t count = ZVDOM_GetInt(root, "numOfParams");
    const ZVHANDLE param = ZVDOM_AddChildElement(root, "param");
    // Leaving before the count is raised keeps numOfParams equal to the parameters really added.
    if (!param) return;
    // The number is the count before this parameter: with numOfParams at 2 the new one gets num 2,
    // and the count becomes 3.
    ZVDOM_SetInt(param, "num", count);
    ZVDOM_SetString(param, "type", type);
    ZVDOM_SetInt(param, "value", value);
    ZVDOM_SetInt(root, "numOfParams", count + 1);
}

// Takes over callDoc and closes it on success and on failure alike, so the caller must not use or
// close it afterwards. The result is 0 when the library or routine is missing or throws; a routine
// may also return 0 itself, so 0 alone does not prove a failure.
std::int64_t CProgDB::CProgInfo::CallInterface(ZVHANDLE callDoc) {
    std::int64_t result = 0;
    try {
        if (DLLName == kHostProgramFile) {
            // A routine of the host, registered under the id the record names.
            const std::optional<std::uint64_t> id = ParseHostRoutineId(ProcName);
            // A name that is not a valid id is treated like an id nobody registered: both lead to
            // the message below.
            const HostInterfaceRoutine routine = id ? FindHostInterfaceRoutine(*id) : nullptr;
            if (routine) {
                result = routine(callDoc);
            } else {
                AfxMessageBox(
                    Format(TranslateCall("Interface im Modul %s nicht gefunden").c_str(), DLLName.c_str()));
            }
        } else {
            // The library handle stays in the record, so later calls skip the loading. After a
            // failed load it is still null, and the next call tries again.
            if (!m_hInterfaceLib) m_hInterfaceLib = LoadLibraryA(DLLName);
            if (!m_hInterfaceLib) {
                AfxMessageBox(Format(TranslateCall("Modul %s nicht gefunden").c_str(), DLLName.c_str()));
            } else {
                // The address is fetched anew on every call, unlike the library handle.
                m_pInterfaceProc = GetProcAddress(m_hInterfaceLib, ProcName);
                if (!m_pInterfaceProc) {
                    AfxMessageBox(Format(TranslateCall("Interface im Modul %s nicht gefunden").c_str(),
                                         DLLName.c_str()));
                } else {
                    // The cast fixes the signature: an exported routine must have the same form as
                    // a host routine, taking the call document and returning the result.
                    result = reinterpret_cast<HostInterfaceRoutine>(m_pInterfaceProc)(callDoc);
                }
            }
        }
    } catch (...) {
        // A module's entry must not take the host down; the call counts as failed.
        result = 0;
    }
    // Stands behind the catch so that the document is also closed after an exception.
    ZVDOM_CloseDoc(callDoc);
    return result;
}

std::int64_t CProgDB::CProgInfo::CallPreTranslateMessage(std::int64_t message) {
    return Send(*this, "PreTranslateMessage", TRUE, {{"MSG*", message}});
}
std::int64_t CProgDB::CProgInfo::CallCreateInputDlg(std::int64_t parent) {
    return Send(*this, "CreateInputDlg", TRUE, {{"CWnd*", parent}});
}
std::int64_t CProgDB::CProgInfo::CallCreatePreviewDlg(std::int64_t parent, std::int64_t inputDlg,
                                                      const BOOL* pFlag) {
    // A null pFlag is sent as FALSE. The flag's value is copied into the document, so the module
    // can't change the caller's variable through it. No NotImplementedWarning is set for this
    // action.
    return Send(*this, "CreatePreviewDlg", FALSE,
                {{"CWnd*", parent}, {"CWnd*", inputDlg}, {"BOOL", pFlag ? *pFlag : FALSE}});
}
std::int64_t CProgDB::CProgInfo::CallSetData(std::int64_t inputDlg, ZVHANDLE document) {
    // The document travels as its handle under the type "int". CallInterface closes the call
    // document, not this one, which remains the caller's.
    return Send(*this, "SetData", TRUE, {{"CWnd*", inputDlg}, {"int", document}});
}
std::int64_t CProgDB::CProgInfo::CallGetData(std::int64_t inputDlg, ZVHANDLE document) {
    return Send(*this, "GetData", TRUE, {{"CWnd*", inputDlg}, {"int", document}});
}
std::int64_t CProgDB::CProgInfo::CallCreateEmptyDoc(std::int64_t inputDlg) {
    return Send(*this, "CreateEmptyDoc", TRUE, {{"CWnd*", inputDlg}});
}
std::int64_t CProgDB::CProgInfo::CallSilentCalc(ZVHANDLE document) {
    // Sent without NotImplementedWarning, like CreatePreviewDlg.
    return Send(*this, "SilentCalc", FALSE, {{"int", document}});
}
std::int64_t CProgDB::CProgInfo::CallAnnotation(std::int64_t inputDlg, std::int64_t text, BOOL bSet) {
    // The text goes as an address, so the string must stay alive until the call returns; bSet is
    // passed on as the third parameter.
    return Send(*this, "Annotation", TRUE, {{"CWnd*", inputDlg}, {"CString*", text}, {"BOOL", bSet}});
}
std::int64_t CProgDB::CProgInfo::CallPosAnnotation(std::int64_t inputDlg, std::int64_t text, BOOL bSet) {
    return Send(*this, "PosAnnotation", TRUE, {{"CWnd*", inputDlg}, {"CString*", text}, {"BOOL", bSet}});
}
std::int64_t CProgDB::CProgInfo::CallRegisterShowRtfTip(std::int64_t callback) {
    return Send(*this, "RegisterShowRtfTip", TRUE, {{"TYPE_SHOWRTFTIP", callback}});
}
std::int64_t CProgDB::CProgInfo::CallCanExportTo(std::int64_t list, std::int64_t text) {
    return Send(*this, "CanExportTo", TRUE, {{"vecExportToStruct*", list}, {"CString*", text}});
}
std::int64_t CProgDB::CProgInfo::CallExport(std::int64_t value, std::int64_t text1, std::int64_t text2,
                                            std::int64_t text3) {
    // The three texts share one type name, so a module can tell them apart only by their order or
    // num.
    return Send(*this, "Export", TRUE,
                {{"int", value}, {"CString*", text1}, {"CString*", text2}, {"CString*", text3}});
}
