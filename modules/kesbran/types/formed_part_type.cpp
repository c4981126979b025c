/*
 * Serves a connection type's choice from the formed-part catalogue. Each query goes through
 * FormedParts, which passes the current code and members to the shared catalogue before the choice
 * builds its lists from it.
 */
#include "modules/kesbran/types/formed_part_type.h"

#include "connection/design/formed_part.h"

CFormedPart& CFormedPartType::FormedParts() {
    if (!m_catalogue) m_catalogue = std::make_shared<CFormedPart>();
    CFormedPart& parts = *m_catalogue;
    parts.SetCode(Norm, NAD);
    SetFormedPartMembers(parts);
    return parts;
}

void CFormedPartType::FillFormedPartLists(SFormedPartLists& lists) {
    m_choice.FillFormedPartLists(FormedParts(), m_rule, lists);
}

void CFormedPartType::ListFormedParts(SFormedPartLists& lists) {
    // Filling the lists can change the choice that does it, so a copy does the work here.
    CFormedPartChoice shown = m_choice;
    shown.FillFormedPartLists(FormedParts(), m_rule, lists);
}

bool CFormedPartType::ChooseFormedPart(SFormedPartLists& lists) {
    return m_choice.ChooseFormedPart(FormedParts(), m_rule, lists);
}

bool CFormedPartType::ChooseFittingFormedPart() {
    const CFormedPartChoice stored = m_choice;
    SFormedPartLists lists;
    FillFormedPartLists(lists);
    if (lists.HasTypes()) return true;
    // The fill above may have altered the choice, so the search starts from the stored one again.
    m_choice = stored;
    CFormedPart& parts = FormedParts();
    for (std::size_t sort = 0; sort < lists.sorts.size(); ++sort) {
        lists.sort = static_cast<int>(sort);
        lists.serie = lists.type = 0;
        FillFormedPartListsAt(parts, m_rule, m_choice, lists);
        for (std::size_t series = 0; series < lists.series.size(); ++series) {
            // The places are set anew for each series because the previous attempt worked on the
            // same lists.
            lists.sort = static_cast<int>(sort);
            lists.serie = static_cast<int>(series);
            lists.type = 0;
            if (m_choice.ChooseFormedPart(parts, m_rule, lists)) return true;
        }
    }
    m_choice = stored;
    return false;
}
