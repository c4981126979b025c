// The node transfer of the OK command: in the all-types mode a new position per chosen node
// beside the model, with a report of every file written and every node not taken over; in the
// type-page mode the page's own object filled from the current node.
#include <map>
#include <sstream>
#include <string>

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
