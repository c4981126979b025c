#include "framework/position/interface_call.h"

#include <iterator>

#include "platform/ui/message_box.h"
#include "platform/win/format.h"

namespace {

struct SActionSpec {
    EInterfaceAction action;
    const char* name;
    std::vector<const char*> types;
    bool checkFirstTypeOnly = false;
    // A longer form the host may send instead (the same first parameters, then these).
    std::vector<const char*> hostTypes = {};
};

const SActionSpec kActions[] = {
    {EInterfaceAction::PreTranslateMessage, "PreTranslateMessage", {"MSG*"}},
    {EInterfaceAction::CreateInputDlg, "CreateInputDlg", {"CWnd*"}},
    {EInterfaceAction::CreatePreviewDlg, "CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"}},
    {EInterfaceAction::SetData, "SetData", {"CWnd*", "int"}},
    {EInterfaceAction::GetData, "GetData", {"CWnd*", "int"}},
    {EInterfaceAction::CreateEmptyDoc, "CreateEmptyDoc", {"CWnd*"}},
    {EInterfaceAction::SilentCalc, "SilentCalc", {"int"}, false, {"BOOL", "BOOL"}},
    {EInterfaceAction::Annotation, "Annotation", {"CWnd*", "CString*", "BOOL"}},
    {EInterfaceAction::PosAnnotation, "PosAnnotation", {"CWnd*", "CString*", "BOOL"}},
    {EInterfaceAction::RegisterShowRtfTip, "RegisterShowRtfTip", {"TYPE_SHOWRTFTIP"}},
    {EInterfaceAction::CanExportTo, "CanExportTo", {"vecExportToStruct*", "CString*"}, true},
    {EInterfaceAction::Export, "Export", {"int", "CString*", "CString*", "CString*"}},
};

}  // namespace

std::string GetInterfaceAction(ZVHANDLE callDoc) {
    return ZVDOM_GetString(ZVDOM_GetRootElement(callDoc), "action");
}

std::int64_t GetInterfaceNumOfParams(ZVHANDLE callDoc) {
    return ZVDOM_GetInt(ZVDOM_GetRootElement(callDoc), "numOfParams");
}

void GetInterfaceParam(ZVHANDLE callDoc, std::int64_t index, std::string* type, std::int64_t* value) {
    const ZVHANDLE param =
        ZVDOM_FindFirstChildWithAttr(ZVDOM_GetRootElement(callDoc), "num", Format("%ld", index));
    if (!param) return;
    if (type) *type = ZVDOM_GetString(param, "type");
    if (value) *value = ZVDOM_GetInt(param, "value");
}

std::optional<SInterfaceCall> ReceiveInterfaceCall(ZVHANDLE callDoc) {
    const std::string action = GetInterfaceAction(callDoc);
    for (const SActionSpec& spec : kActions) {
        if (action != spec.name) continue;
        std::vector<const char*> types = spec.types;
        const std::int64_t count = GetInterfaceNumOfParams(callDoc);
        if (!spec.hostTypes.empty() &&
            count == static_cast<std::int64_t>(types.size() + spec.hostTypes.size()))
            types.insert(types.end(), spec.hostTypes.begin(), spec.hostTypes.end());
        if (count != static_cast<std::int64_t>(types.size())) {
            AfxMessageBox("Wrong number of parameters!");
            return std::nullopt;
        }
        SInterfaceCall call{spec.action, {}};
        for (std::size_t i = 0; i < types.size(); ++i) {
            std::string type;
            std::int64_t value = 0;
            GetInterfaceParam(callDoc, static_cast<std::int64_t>(i), &type, &value);
            if ((i == 0 || !spec.checkFirstTypeOnly) && type != types[i]) {
                AfxMessageBox("Type mismatch!");
                return std::nullopt;
            }
            call.values.push_back(value);
        }
        return call;
    }
    if (ZVDOM_GetInt(ZVDOM_GetRootElement(callDoc), "NotImplementedWarning") != 0) {
        AfxMessageBox(Format("Funktion '%s' nicht implementiert!", action.c_str()));
    }
    return std::nullopt;
}
