#include "modules/kesbran/shell/kesbran_entries.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection/checks/anschluss_plausi.h"
#include "connection/documents/document_entries.h"
#include "connection/entries/calculate_position.h"
#include "framework/position/interface_call.h"
#include "framework/ui/dialogs/dialog_actions.h"
#include "modules/kesbran/shell/kesbran_preview.h"
#include "modules/kesbran/shell/position_check.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "modules/kesbran/shell/zarn_dlg.h"
#include "modules/kesbran/shell/zarn_position_reader.h"
#include "modules/kesbran/types/klebung_combinations.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"

namespace {

std::string DataText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "ZarnData", text);
}

// The input check's errors; notes do not stop a calculation.
std::vector<std::string> InputCheckErrors(ZVHANDLE input) {
    CPlausiMessageList messages;
    RunInputCheck(input, input, messages, ReadStoredCombinations(input));
    std::vector<std::string> errors;
    for (const CPlausiMessages& m : messages) {
        if (m.m_bError) errors.push_back(m.m_strText);
    }
    return errors;
}

void Refuse(const std::string& reason) {
    AfxMessageBox(reason + "\n" + DataText("Die Position wird nicht berechnet und bleibt unverändert."),
                  MB_ICONWARNING);
}

const SModuleDialogs kZarnDialogs{
    "CZarnDlg",
    [] { return std::unique_ptr<CModuleMainDlg>(std::make_unique<CZarnDlg>()); },
    [](CModuleMainDlg& dialog) {
        return std::unique_ptr<CModulePreview>(
            std::make_unique<CKesbranPreview>(static_cast<CZarnDlg&>(dialog)));
    },
};

}  // namespace

std::int64_t KesbranInterface(ZVHANDLE callDoc) {
    // the library's dialogs and their resources for the duration of the call
    CModuleStateGuard moduleState(ZarnDlgTexts().resourceModule);
    const std::optional<SInterfaceCall> call = ReceiveInterfaceCall(callDoc);
    if (!call) return 0;
    if (const std::optional<std::int64_t> served = ServeDialogAction(*call, kZarnDialogs)) return *served;
    switch (call->action) {
        case EInterfaceAction::PreTranslateMessage:
            return PreTranslateModuleMessage(call->values[0]);
        case EInterfaceAction::CreateInputDlg:
        case EInterfaceAction::CreatePreviewDlg:
        case EInterfaceAction::SetData:
        case EInterfaceAction::GetData:
        case EInterfaceAction::Annotation:
        case EInterfaceAction::PosAnnotation:
        case EInterfaceAction::CreateEmptyDoc:
            // served above
            return 0;
        case EInterfaceAction::SilentCalc:
            return ServeSilentCalc(*std::make_unique<CZarnData>(), call->values);
        case EInterfaceAction::RegisterShowRtfTip:
            return 1;
        case EInterfaceAction::CanExportTo:
            // this module offers no export target: the caller's list stays empty
            return 1;
        case EInterfaceAction::Export:
            AfxMessageBox("Export wird von diesem Modul in der vorliegenden Version nicht unterstützt.");
            return 0;
    }
    return 0;
}

int KesbranCalculate(ZVHANDLE document, int bOutput) {
    const std::optional<std::string> obstacle = FindCalculationObstacle(document);
    if (obstacle) {
        Refuse(*obstacle);
        return 0;
    }
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    const CReadCodeScope readCode(input);
    const std::vector<std::string> errors = InputCheckErrors(input);
    if (!errors.empty()) {
        std::string text = DataText("Die Eingabeprüfung meldet Fehler:");
        for (const std::string& e : errors) text += "\n" + e;
        Refuse(text);
        return 0;
    }
    // The calculation writes into a result of its own; the position's results are replaced
    // only when it succeeded, so that a failed run keeps the old ones.
    const ZVHANDLE scratch = ZVDOM_CreateDoc("");
    const ZVHANDLE fresh = ZVDOM_AddChildElement(ZVDOM_GetRootElement(scratch), "result");
    std::string failure;
    const SStoredCombinations combinations = ReadStoredCombinations(input);
    const CZarnPositionReader reader{};
    const BYTE calculated =
        connentries::CalculatePosition1(input, input, fresh, &failure, combinations, &reader);
    if (calculated) {
        ZVDOM_DeleteAllElements(root, "result");
        ZVDOM_CloneElementTree(fresh, ZVDOM_AddChildElement(root, "result"));
    }
    ZVDOM_CloseDoc(scratch);
    if (!calculated) {
        std::string text =
            DataText("Die Berechnung ist fehlgeschlagen; die bisherigen Ergebnisse bleiben erhalten.");
        if (!failure.empty()) text += "\n" + failure;
        AfxMessageBox(text, MB_ICONWARNING);
        return 0;
    }
    if (bOutput) WriteDocumentAfterCalculation(input, ZVDOM_FindFirstChild(root, "result"), combinations);
    return 1;
}

int KesbranWriteDocument(ZVHANDLE document, int bOutput) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    return WriteDocumentOfCalculatedPosition(document, bOutput, ReadStoredCombinations(input));
}
