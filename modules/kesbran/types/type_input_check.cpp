#include "modules/kesbran/types/type_input_check.h"

#include <algorithm>

#include "connection/checks/anschluss_plausi.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "modules/kesbran/types/klebung_combinations.h"

BOOL CheckTypeInput(ZVHANDLE document, CPlauCtrlV2* list, const char* loads) {
    const ZVHANDLE input = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(document), "input");
    if (input == 0) return FALSE;
    CPlausiMessageList messages;
    {
        CAnschlussPlausi check;
        check.m_combinations = ReadStoredCombinations(input);
        check.Check(input, loads ? ZVDOM_FindFirstChild(input, loads) : input, &messages, 1);
    }
    if (list == nullptr)
        return std::none_of(messages.begin(), messages.end(),
                            [](const CPlausiMessages& m) { return m.m_bError; });
    list->RemoveAllMessages();
    // Without the input pages the messages carry no grid targets.
    for (const CPlausiMessages& m : messages) {
        list->AddMessage(m.m_bError ? CPlauCtrlV2::kError : CPlauCtrlV2::kWarning,
                         (m.m_bError ? "Fehler: " : "Hinweis: ") + m.m_strText, m.m_nPage, nullptr, -1, -1);
    }
    return list->GetErrorCount() == 0;
}
