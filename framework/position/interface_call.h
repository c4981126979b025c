// The host's interface call: one call document names an action and carries typed
// parameters ("param" children with "num", "type" and "value"). These readers take a call
// apart, and ReceiveInterfaceCall applies the rule every module shell follows before it
// acts: known action, right number of parameters, right types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/zvdom/zvdom.h"

std::string GetInterfaceAction(ZVHANDLE callDoc);
std::int64_t GetInterfaceNumOfParams(ZVHANDLE callDoc);
// Leaves both outputs untouched when the document has no root or no such parameter.
void GetInterfaceParam(ZVHANDLE callDoc, std::int64_t index, std::string* type, std::int64_t* value);

// The actions of the protocol, in the order the module shells test them.
enum class EInterfaceAction {
    PreTranslateMessage,
    CreateInputDlg,
    CreatePreviewDlg,
    SetData,
    GetData,
    CreateEmptyDoc,
    SilentCalc,
    Annotation,
    PosAnnotation,
    RegisterShowRtfTip,
    CanExportTo,
    Export,
};

struct SInterfaceCall {
    EInterfaceAction action;
    // The parameters' "value" attributes in order: ints, flags and addresses of the caller.
    std::vector<std::int64_t> values;
};

// The call when it names a known action with the expected parameters. Otherwise nothing:
// a wrong count or type has been reported to the user ("Wrong number of parameters!",
// "Type mismatch!"), and an unknown action only when the caller asked for a warning.
std::optional<SInterfaceCall> ReceiveInterfaceCall(ZVHANDLE callDoc);
