// One material of the material database: its properties by short name as value texts and
// formulas, gathered from the object's element and every level above it (a norm's
// partial factor applies to all of its objects), with the formulas evaluated over the
// other properties and over external variables the caller supplies.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

// Priorities order the lists of the material database; only whole numbers from 0 to this
// count as such, so that no list grows from a number in a file.
inline constexpr long long kMaxMaterialPriority = 9999;
// The element's "Prioritaet": none when it has none, -1 when it is not a whole number from
// 0 to kMaxMaterialPriority (read as the store reads integers, without overflow).
std::optional<long long> ReadMaterialPriority(ZVHANDLE element);

class CMateObj {
public:
    CMateObj() = default;
    // Reads the properties of the element and its ancestors; 0 gives an empty material.
    CMateObj(ZVHANDLE element, BOOL bFromUserDb);

    // The value text; empty when the material has no such property.
    std::string GetProperty(const std::string& shortName) const;
    void SetProperty(const std::string& shortName, const std::string& value);
    // The short names and values as stored in the database; the count.
    int GetStoredProperties(std::vector<std::string>& names, std::vector<std::string>& values) const;
    // Writes the current values and formulas into the property elements; their count.
    int StoreValues() const;
    // Adds one "Eigenschaft" child per property element, a copy of it, to the element.
    void CopyPropertiesTo(ZVHANDLE element) const;
    void Recalc();
    void RecalcWithExternalVars(const std::vector<std::string>& names, const std::vector<double>& values);

    // A material that was not found has no values.
    bool IsEmpty() const { return m_values.empty(); }

    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_formulas;
    BOOL m_bFromUserDb = FALSE;
    ZVHANDLE m_element = 0;
    std::vector<ZVHANDLE> m_propertyElements;
    int m_nPriority = 1;
    std::vector<std::string> m_externalNames;
    std::vector<double> m_externalValues;
};
