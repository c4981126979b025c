// The node transfer of the OK command: in the all-types mode a new position per chosen node
// beside the model, with a report of every file written and every node not taken over; in the
// type-page mode the page's own object filled from the current node.
#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>

#include "connection/pemo/connection_types.h"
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

// The dialog's links to the type objects, in type order.
auto TypeLinks(CZarnPemoOpen& d) {
    return std::tie(d.m_pAufh, d.m_pBlatt, d.m_pDKreis, d.m_pLasche, d.m_pSchlitz, d.m_pVersatz, d.m_pZapfen,
                    d.m_pDach, d.m_pPressung, d.m_pKlebung);
}
static_assert(std::tuple_size_v<decltype(TypeLinks(std::declval<CZarnPemoOpen&>()))> ==
                  std::size(kConnectionTypes),
              "one link per connection type");

// The object linked for connection family 1 … 10, or null.
CBasis* LinkedObject(CZarnPemoOpen& d, int family) {
    CBasis* object = nullptr;
    std::apply(
        [&](auto*&... links) {
            int f = 0;
            ((++f == family ? void(object = links) : void()), ...);
        },
        TypeLinks(d));
    return object;
}

}  // namespace

BOOL CZarnPemoOpen::TransferNodes(const std::vector<SPemoTakeOver>& nodes) {
    if (m_nTypeCode != -1) {
        // the page's own object, reached through the link of its type
        for (const SPemoTakeOver& n : nodes) {
            const SPemoConnectionType* type = PemoConnectionType(n.code);
            CBasis* object = type ? LinkedObject(*this, type->family) : nullptr;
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
    const SPemoConnectionType* type = PemoPageType(m_nTypeCode);
    if (!type || !object) return *this;
    // the link of the code's family, when the object is of that family's type
    std::apply(
        [&](auto*&... links) {
            int f = 0;
            ((++f == type->family
                  ? void(links = dynamic_cast<std::remove_reference_t<decltype(*links)>*>(object))
                  : void()),
             ...);
        },
        TypeLinks(*this));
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
