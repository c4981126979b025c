// The node transfer of the OK command. Until the transfer into the connection types is
// built, OK tells the user what it would take over and closes the dialog.
#include <string>

#include "modules/kesbran/pemo_import/pemo_import_lists.h"
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"

BOOL CZarnPemoOpen::TransferNodes(const std::vector<SPemoTakeOver>& nodes) {
    std::string text = LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "zarnpemoopen",
                                     "Die Übernahme in die Verbindungen ist noch nicht verfügbar. Gewählt:");
    for (const SPemoTakeOver& n : nodes) {
        const CAuswahldaten& s = *n.selection;
        const int kind = PemoResultKindAt(s.m_nResultKinds, s.m_nResultKind);
        text += "\nKnoten " + std::to_string(n.node) + ": " + n.designation + ", " +
                LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "zarnpemoopen", PemoResultKindText(kind));
        const std::vector<int> cases = PemoLoadCaseNumbers(kind);
        if (kind % 2 == 1 && s.m_nLoadCase >= 0 && s.m_nLoadCase < static_cast<int>(cases.size()))
            text += std::string(kind == 1 ? ", LF " : ", LK ") + std::to_string(cases[s.m_nLoadCase]);
        text += s.m_bAxisY ? ", y-Achse" : ", z-Achse";
    }
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    return TRUE;
}
