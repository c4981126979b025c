// The node transfer of the OK command: in the all-types mode a new position per chosen node
// beside the model, with a report of every file written and every node not taken over; in the
// type-page mode the page's own object filled from the current node.
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <type_traits>

#include "connection/pemo/pemo_loader.h"
#include "framework/position/progress_dlg.h"
#include "modules/kesbran/pemo_import/node_transfer.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/schlitz.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

namespace {

std::string TransferText(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "zarnpemoopen", text);
}

}  // namespace

BOOL CZarnPemoOpen::TransferNodes(const std::vector<SPemoTakeOver>& nodes) {
    if (m_nTypeCode != -1) {
        // the page's own object, reached through the link of its type
        CBasis* const objects[] = {m_pAufh,    m_pBlatt,  m_pDKreis, m_pLasche,   m_pSchlitz,
                                   m_pVersatz, m_pZapfen, m_pDach,   m_pPressung, m_pKlebung};
        for (const SPemoTakeOver& n : nodes) {
            const SPemoConnectionType* type = PemoConnectionType(n.code);
            CBasis* object = type ? objects[type->family - 1] : nullptr;
            const std::string error = object ? CPemoNodeTransfer::TransferInto(*object, n.code, *n.selection,
                                                                               !n.selection->m_bAxisY)
                                             : std::string("keine Position dieses Verbindungstyps geöffnet");
            if (!error.empty()) {
                m_nTransferStatus = 1;
                AfxMessageBox(TransferText("Der Knoten wurde nicht übernommen: ") + error,
                              MB_OK | MB_ICONEXCLAMATION);
                return FALSE;
            }
        }
        m_nTransferStatus = 0;
        return TRUE;
    }
    std::map<int, int> nodeTypes;
    for (const SPemoTakeOver& n : nodes) nodeTypes[n.node] = n.code;
    const int position = m_cbPosition.GetCurSel();
    std::string path;
    if (position >= 0) m_cbPosition.GetLBText(position, path);
    CPemoNodeTransfer transfer;
    const SPemoTransferReport report = transfer.TransferAll(nodeTypes, m_Checks.m_Selections, path);
    std::ostringstream text;
    report.Print(text);
    std::string shown = text.str();
    if (!shown.empty() && shown.back() == '\n') shown.pop_back();
    m_nTransferStatus = report.Failed() ? 1 : 0;
    AfxMessageBox(shown, MB_OK | (report.Failed() ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
    return TRUE;
}

CZarnPemoOpen& CZarnPemoOpen::LinkTypeObject(CBasis* object) {
    // the roof pages open the dialog for both roof details with the family's own code
    const SPemoConnectionType* type = PemoConnectionType(m_nTypeCode == 8 ? 81 : m_nTypeCode);
    if (!type || !object) return *this;
    // the link of the code's family, when the object is of that family's type
    const auto link = [object](auto*& slot) {
        slot = dynamic_cast<std::remove_reference_t<decltype(*slot)>*>(object);
    };
    switch (type->family) {
        case 1:
            link(m_pAufh);
            break;
        case 2:
            link(m_pBlatt);
            break;
        case 3:
            link(m_pDKreis);
            break;
        case 4:
            link(m_pLasche);
            break;
        case 5:
            link(m_pSchlitz);
            break;
        case 6:
            link(m_pVersatz);
            break;
        case 7:
            link(m_pZapfen);
            break;
        case 8:
            link(m_pDach);
            break;
        case 9:
            link(m_pPressung);
            break;
        case 10:
            link(m_pKlebung);
            break;
        default:
            break;
    }
    return *this;
}

INT_PTR RunPemoTypeImport(int typeCode, CBasis& object) {
    // the names of the current folder that end in exactly ".pem", in name order
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pem") == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> files;
    {
        CProgressDlg progress;
        progress.Create(nullptr);
        progress.SetWindowText(TransferText("Bitte warten Sie, suche Positionen..."));
        progress.SetRange(0, static_cast<int>(names.size()) + 1);
        progress.SetStep(1);
        progress.SetStatusText(TransferText("suche..."));
        for (const std::string& name : names) {
            progress.StepIt();
            if (dbs_load_position(name.c_str(), 0) != -1) files.push_back(name);
        }
        progress.DestroyWindow();
    }
    if (files.empty()) {
        AfxMessageBox(TransferText("Im Projektordner ist keine ZV-PEMO - Position vorhanden!"), MB_OK);
        return IDCANCEL;
    }
    CZarnPemoOpen dialog(nullptr);
    dialog.SetTypeCode(typeCode).SetPositionFiles(&files).LinkTypeObject(&object);
    return dialog.DoModal();
}
