#include "framework/loads/transfer/lu_data_list.h"

#include <array>
#include <cstddef>

void CLUDataList::Reset() {
    m_aData.clear();
    m_iFirst = 1;
    m_pOwnerLK = nullptr;
    m_hOwnerDoc = 0;
    m_iLast = 0;
}

void CLUDataList::ReadData(ZVHANDLE element) {
    if (!element) return;
    m_aData.clear();
    const ZVHANDLE list = ZVDOM_FindFirstChild(element, "lastUebernahme");
    if (!list) return;
    ZVHANDLE cursor = 0;
    for (bool first = true;; first = false) {
        CLUDataObj record;
        record.m_hLu = cursor;
        if (!record.ReadData(list, first)) break;
        cursor = record.m_hLu;
        m_aData.push_back(record);
        m_aData.back().m_hLu = cursor;
    }
}

void CLUDataList::WriteData(ZVHANDLE element) {
    if (!element || m_aData.empty()) return;
    ZVDOM_DeleteAllElements(element, "lastUebernahme");
    const ZVHANDLE list = ZVDOM_AddChildElement(element, "lastUebernahme");
    for (CLUDataObj& record : m_aData) record.WriteData(list);
    if (m_pOwnerLK) m_pOwnerLK->WriteData(element);
}

int CLUDataList::RecalcAll() {
    if (!m_pOwnerLK) return 0;
    // The actions of earlier runs go first, so that they do not accumulate.
    auto& actions = m_pOwnerLK->m_aEinw;
    for (std::size_t i = actions.size(); i-- > 0;)
        if (actions[i].indexLuda >= 1) actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
    std::array<int, 200> counters{};
    for (const CLKData::LK_EinwType& e : actions)
        if (e.alternativgruppe >= 1 && e.alternativgruppe < 200)
            ++counters[static_cast<std::size_t>(e.alternativgruppe)];
    for (CLKData::LK_EinwType& e : actions)
        if (e.alternativgruppe >= 1 && e.alternativgruppe < 200 &&
            counters[static_cast<std::size_t>(e.alternativgruppe)] <= 1)
            e.alternativgruppe = 0;
    for (std::size_t i = 0; i < m_aData.size(); ++i) {
        CLUDataObj& record = m_aData[i];
        if (!record.m_bAktiv) continue;
        record.m_pDestLK = m_pOwnerLK;
        record.m_hDestDoc = m_hOwnerDoc;
        record.m_iLuNr = static_cast<int>(i) + 1;
        record.m_bEinwIsOK = true;
        if (!record.m_strPosition.empty() && !record.m_strAuflager.empty()) record.LUData();
    }
    return 0;
}
