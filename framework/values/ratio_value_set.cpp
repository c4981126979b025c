#include "framework/values/ratio_value_set.h"

void CRatioValueSet::Add(const std::string& name, double factor, double value) {
    m_Entries.push_back({name, factor, value});
    if (value != m_dUnset) m_bAllUnset = false;
}

void CRatioValueSet::Clear() {
    m_Entries.clear();
    m_nReference = -1;
    m_bAllUnset = true;
    m_dUnset = 0.0;
}

int CRatioValueSet::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (m_Entries[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int CRatioValueSet::ActivateFirst() {
    for (int i = 0; IsPosition(i); ++i) {
        if (HasFactor(i) && !HasValue(i)) {
            m_Entries[static_cast<size_t>(i)].value = m_Entries[static_cast<size_t>(i)].factor;
            m_bAllUnset = false;
            return i;
        }
    }
    return -1;
}

int CRatioValueSet::FindReference(int skip) {
    if (m_Entries.empty()) return -1;
    for (int i = 0; IsPosition(i); ++i) {
        if (i != skip && HasFactor(i) && HasValue(i)) return i;
    }
    m_Entries[0].value = m_Entries[0].factor;
    return 0;
}

double CRatioValueSet::GetValue(const std::string& name, bool bIgnoreOwn) {
    if (m_bAllUnset) ActivateFirst();
    const int i = IndexOf(name);
    if (i < 0) return -1.0;
    if (!bIgnoreOwn && HasValue(i)) return m_Entries[static_cast<size_t>(i)].value;
    int r = m_nReference;
    if (r == -1) {
        r = m_nReference = FindReference(i);
    } else if (r == i) {
        r = FindReference(i);
    }
    if (r < 0) return -1.0;
    const SEntry& own = m_Entries[static_cast<size_t>(i)];
    const SEntry& ref = m_Entries[static_cast<size_t>(r)];
    return own.factor / ref.factor * ref.value;
}

double CRatioValueSet::GetValueVia(const std::string& name, const std::string& refName, bool bIgnoreOwn) {
    const int saved = m_nReference;
    const int k = IndexOf(refName);
    // An unknown reference name leaves the reference as it is.
    if (k >= 0 && HasValue(k)) m_nReference = k;
    const double x = GetValue(name, bIgnoreOwn);
    if (IsPosition(saved) && HasValue(saved)) m_nReference = saved;
    return x;
}

double CRatioValueSet::GetLargerValue(const std::string& name, const std::string& refA,
                                      const std::string& refB) {
    const double a = GetValueVia(name, refA, false);
    const double b = GetValueVia(name, refB, false);
    return GetValueVia(name, a > b ? refA : refB, false);
}

int CRatioValueSet::Select(const std::string& name) {
    const int k = IndexOf(name);
    if (k >= 0 && HasValue(k)) m_nReference = k;
    return m_nReference;
}

std::string CRatioValueSet::SelectIndex(int index) {
    if (!IsPosition(index)) return "";
    if (HasValue(index)) {
        m_nReference = index;
        return m_Entries[static_cast<size_t>(index)].name;
    }
    // Without a reference there is no name to give.
    return IsPosition(m_nReference) ? m_Entries[static_cast<size_t>(m_nReference)].name : "";
}
