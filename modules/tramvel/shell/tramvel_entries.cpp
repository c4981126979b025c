#include "modules/tramvel/shell/tramvel_entries.h"

#include <array>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "connection/entries/calculate_position.h"
#include "framework/position/code_as_read.h"
#include "framework/position/interface_call.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/tramvel/shell/holz_data.h"
#include "modules/tramvel/shell/tramvel_dialogs.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/vistrom/vistrom.h"

namespace {

std::string DataText(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_holz", "HolzData", text);
}

void Refuse(const std::string& reason) {
    AfxMessageBox(reason + "\n" + DataText("Die Position wird nicht berechnet und bleibt unverändert."),
                  MB_ICONWARNING);
}

// The panel keeps its results in memory until the calculation went through every
// combination; only then is the position's "result" replaced.
// The document prints the combination protocols and the variable sheet from "rtfFiles",
// which lives only as long as the calculation.
int CalculateWallPanel(CHolzData& data, ZVHANDLE document, int bOutput) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    // The protocols a position may already carry are kept aside, so that a refusal puts them
    // back and leaves the position as it was.
    const ZVHANDLE kept = ZVDOM_CreateDoc("");
    for (ZVHANDLE e = ZVDOM_FindFirstChild(root, "rtfFiles"); e; e = ZVDOM_FindNextChild(e, "rtfFiles"))
        ZVDOM_CloneElementTree(e, ZVDOM_AddChildElement(ZVDOM_GetRootElement(kept), "rtfFiles"));
    if (bOutput) {
        data.m_lkData.StoreRtfFiles(document);
        data.StoreVarDefRtf();
    }
    const bool storey = data.m_strModuleName == "T2";
    try {
        if (storey) {
            data.m_T2.Calculate(document, bOutput != 0);
        } else {
            data.m_T1.Calculate(document, bOutput != 0);
        }
    } catch (const std::exception& e) {
        // results the document cannot place (a governing combination outside the results of a
        // damaged position): nothing is written, and the half-written document goes
        ZVDOM_DeleteAllElements(root, "rtfFiles");
        for (ZVHANDLE k = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(kept), "rtfFiles"); k;
             k = ZVDOM_FindNextChild(k, "rtfFiles"))
            ZVDOM_CloneElementTree(k, ZVDOM_AddChildElement(root, "rtfFiles"));
        ZVDOM_CloseDoc(kept);
        std::remove((storey ? data.m_T2.m_strRtfFile : data.m_T1.m_strRtfFile).c_str());
        Refuse(DataText("Die Ergebnisse lassen sich nicht dokumentieren:") + " " + e.what());
        return 0;
    }
    ZVDOM_CloseDoc(kept);
    ZVDOM_DeleteAllElements(root, "rtfFiles");
    ZVDOM_DeleteAllElements(root, "result");
    if (storey) {
        data.m_T2.WriteResults(document);
    } else {
        data.m_T1.WriteResults(document);
    }
    return 1;
}

}  // namespace

std::int64_t TramvelInterface(ZVHANDLE callDoc) {
    // the library's dialogs and their resources for the duration of the call
    CModuleStateGuard moduleState(kTramvelDialogModule);
    const std::optional<SInterfaceCall> call = ReceiveInterfaceCall(callDoc);
    if (!call) return 0;
    if (const std::optional<std::int64_t> served = ServeDialogAction(*call, TramvelDialogs())) return *served;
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
            return ServeSilentCalc(*std::make_unique<CHolzData>(), call->values);
        case EInterfaceAction::RegisterShowRtfTip:
        case EInterfaceAction::CanExportTo:
            // no export target: the caller's list stays empty
            return 1;
        case EInterfaceAction::Export:
            AfxMessageBox("Export wird von diesem Modul in der vorliegenden Version nicht unterstützt.");
            return 0;
    }
    return 0;
}

int TramvelCalculate(ZVHANDLE document, int bOutput) {
    auto data = std::make_unique<CHolzData>();
    try {
        data->ReadData(document);
    } catch (const std::exception& e) {
        // a stored entry the reading cannot place: refused before anything is calculated
        Refuse(DataText("Die Position lässt sich nicht lesen:") + " " + e.what());
        return 0;
    }
    const std::string& module = data->m_strModuleName;
    if (module != "Q1" && module != "Q2" && module != "T1" && module != "T2") return 1;
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (input == 0) return 1;
    CPlauCtrlV2 list;
    if (!data->CheckPlausibility(&list, 0)) {
        std::string text = DataText("Die Eingabeprüfung meldet Fehler:");
        for (int i = 0; i < list.GetMessageCount(); ++i) {
            const CPlauCtrlV2::CMessage m = list.GetMessage(i);
            if (m.nType == 0x2000) text += "\n" + m.strText;
        }
        Refuse(text);
        return 0;
    }
    if (module == "T1" || module == "T2") return CalculateWallPanel(*data, document, bOutput);
    // The calculation works on a copy of the input and writes a result of its own; the
    // position takes both only when it succeeded, so that a refused run leaves it as it was.
    const ZVHANDLE scratch = ZVDOM_CreateDoc("");
    const ZVHANDLE scratchRoot = ZVDOM_GetRootElement(scratch);
    const ZVHANDLE copy = ZVDOM_AddChildElement(scratchRoot, "input");
    ZVDOM_CloneElementTree(input, copy);
    // the code the reading took (a position of the old code is read, and announced, as one of
    // DIN 1052): the calculation takes it as the check above did
    const CodeAsRead code(input, data->m_H1.Norm, data->m_H1.NAD);
    code.Into(copy);
    const ZVHANDLE fresh = ZVDOM_AddChildElement(scratchRoot, "result");
    std::string failure;
    const BYTE calculated = connentries::CalculatePosition1(copy, copy, fresh, &failure);
    // the output flags the calculation set are its own: the document follows them, the
    // position keeps what it held
    const BOOL docOpen = ZVDOM_GetInt(copy, "DocOpen") != 0;
    const BOOL full = ZVDOM_GetInt(copy, "fullOutput") != 0;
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
    if (bOutput) {
        // the document is written from the position as read once: its code is the one
        // announced, which the position's own input keeps as stored
        code.Into(input);
        auto writer = std::make_unique<CHolzData>();
        writer->ReadData(document);
        code.Restore(input);
        writer->ReadResults(document);
        writer->WriteOutputDocument(docOpen, full);
    }
    return 1;
}

int TramvelDrawPreview(ZVHANDLE document) {
    auto data = std::make_unique<CHolzData>();
    data->ReadData(document);
    if (!data->IsComposite()) return 0;
    data->ReadResults(document);
    CH1& h = data->m_H1;
    SH1Owner owner = h.Owner();
    owner.hasPreview = owner.previewCreated = true;
    h.SetOwner(owner);
    Vistrom_Create2D(CPlotarin2D::kDefaultWidth, CPlotarin2D::kDefaultHeight, 0);
    Vistrom_Create3D(CPlotarin3D::kDefaultWidth, CPlotarin3D::kDefaultHeight, 0);
    h.SetGraphs(Vistrom_GetPlotarin3DPtr(), Vistrom_GetPlotarin2DPtr(), nullptr);
    return h.Draw(h.m_Typ, 0, 0);
}
