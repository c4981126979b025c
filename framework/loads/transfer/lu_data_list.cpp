#include "framework/loads/transfer/lu_data_list.h"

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
