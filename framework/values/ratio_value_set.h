// Named quantities in fixed ratios to each other: each entry has a factor, and an entry
// without a value of its own takes it from a reference entry in proportion to the factors,
// as one length gives its expression in several units.
#pragma once

#include <string>
#include <vector>

class CRatioValueSet {
public:
    struct SEntry {
        std::string name;
        double factor;
        double value;
    };

    void Add(const std::string& name, double factor, double value);
    void Clear();
    void SetUnsetMarker(double marker) { m_dUnset = marker; }
    int IndexOf(const std::string& name) const;
    int ActivateFirst();
    int FindReference(int skip);
    // -1.0 when the value cannot be had.
    double GetValue(const std::string& name, bool bIgnoreOwn);
    double GetValueVia(const std::string& name, const std::string& refName, bool bIgnoreOwn);
    double GetLargerValue(const std::string& name, const std::string& refA, const std::string& refB);
    // The new reference's position; the old one (or -1) when the name has no value or is unknown.
    int Select(const std::string& name);
    std::string SelectIndex(int index);

    std::vector<SEntry> m_Entries;
    int m_nReference = -1;
    bool m_bAllUnset = true;
    double m_dUnset = 0.0;

private:
    bool HasFactor(int i) const { return m_Entries[static_cast<size_t>(i)].factor != m_dUnset; }
    bool HasValue(int i) const { return m_Entries[static_cast<size_t>(i)].value != m_dUnset; }
    bool IsPosition(int i) const { return i >= 0 && i < static_cast<int>(m_Entries.size()); }
};
