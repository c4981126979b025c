/*
 * Gathers a material's properties from the object element up through its parents, then works out
 * those given by formulas. Values and formulas are kept in maps by short name, while the list of
 * property elements is the way back into the document. Recalculation runs on construction and
 * again when a caller supplies outside variables. It writes changed results into the elements, so
 * merely reading a material can alter the open document in memory.
 */
#include "framework/materials/mate_obj.h"

#include <cstdlib>

#include "framework/values/cdouble.h"
#include "framework/values/zev_parser.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

// Keeps two cases apart for the caller: no value for a missing priority, -1 for one outside the
// permitted range.
std::optional<long long> ReadMaterialPriority(ZVHANDLE element) {
    if (ZVDOM_GetString(element, "Prioritaet").empty()) return std::nullopt;
    const long long priority = ZVDOM_GetInt(element, "Prioritaet");
    return priority >= 0 && priority <= kMaxMaterialPriority ? priority : -1;
}

CMateObj::CMateObj(ZVHANDLE element, BOOL bFromUserDb) : m_element(element), m_nPriority(-1) {
    // Upwards from the object: a property of a higher level replaces one found lower down.
    for (ZVHANDLE level = element; level != 0; level = ZVDOM_GetParentElement(level)) {
        for (ZVHANDLE p = ZVDOM_FindFirstChild(level, "Eigenschaft"); p != 0;
             p = ZVDOM_FindNextChild(p, "Eigenschaft")) {
            const std::string name = ZVDOM_GetString(p, "Kurzname");
            m_values[name] = ZVDOM_GetString(p, "Wert01");
            const std::string formula = ZVDOM_GetString(p, "Formel");
            if (!formula.empty()) m_formulas[name] = formula;
            m_propertyElements.push_back(p);
        }
    }
    if (const auto priority = ReadMaterialPriority(element)) m_nPriority = static_cast<int>(*priority);
    m_bFromUserDb = bFromUserDb;
    Recalc();
}

std::string CMateObj::GetProperty(const std::string& shortName) const {
    const auto it = m_values.find(shortName);
    return it == m_values.end() ? std::string() : it->second;
}

// Changes the map only. Formulas see the value at the next Recalc, which also overwrites it if the
// name has a formula of its own.
void CMateObj::SetProperty(const std::string& shortName, const std::string& value) {
    m_values[shortName] = value;
}

// Reads the elements, not the map: a value from SetProperty appears only after StoreValues, and a
// name present on two levels is listed twice.
int CMateObj::GetStoredProperties(std::vector<std::string>& names, std::vector<std::string>& values) const {
    names.clear();
    values.clear();
    for (const ZVHANDLE p : m_propertyElements) {
        names.push_back(ZVDOM_GetString(p, "Kurzname"));
        values.push_back(ZVDOM_GetString(p, "Wert01"));
    }
    return static_cast<int>(names.size());
}

// A name without a property element stays in the map only. The result counts the elements, changed
// or not.
int CMateObj::StoreValues() const {
    for (const ZVHANDLE p : m_propertyElements) {
        const std::string name = ZVDOM_GetString(p, "Kurzname");
        if (const auto v = m_values.find(name); v != m_values.end()) ZVDOM_SetString(p, "Wert01", v->second);
        if (const auto f = m_formulas.find(name); f != m_formulas.end())
            ZVDOM_SetString(p, "Formel", f->second);
    }
    return static_cast<int>(m_propertyElements.size());
}

void CMateObj::CopyPropertiesTo(ZVHANDLE element) const {
    for (const ZVHANDLE p : m_propertyElements)
        ZVDOM_CloneElementTree(p, ZVDOM_AddChildElement(element, "Eigenschaft"));
}

void CMateObj::Recalc() {
    CZEVParser parser;
    CDouble value(0.0, &parser);
    for (std::size_t i = 0; i < m_externalNames.size() && i < m_externalValues.size(); ++i) {
        parser.SetVariable(m_externalNames[i], m_externalNames[i], "", m_externalValues[i]);
    }
    for (const auto& [name, text] : m_values) {
        // Names with a formula wait until their result is known. Text that does not begin with a
        // number enters as 0, as atof returns it.
        if (!m_formulas.contains(name)) parser.SetVariable(name, "", "", std::atof(text.c_str()));
    }
    // The second pass lets a formula see the new values of the formulas it uses.
    bool changed = false;
    // With A = B*2, B = C*2 and C = 3, a first pass that reaches A before B lacks B; it then sets
    // B to 6, and the second pass gives A = 12.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [name, formula] : m_formulas) {
            value = formula.c_str();
            // Six significant digits: 1234567 becomes "1.23457e+06". Other formulas get this
            // rounded number, the same one that is stored.
            std::string text = Format("%lg", value.GetValue());
            std::string& stored = m_values[name];
            // Compares text, so a stored "0.50" that comes out as "0.5" also counts as changed.
            if (stored != text) changed = true;
            stored = std::move(text);
            parser.SetVariable(name, "", "", std::atof(stored.c_str()));
        }
    }
    if (changed) StoreValues();
}

void CMateObj::RecalcWithExternalVars(const std::vector<std::string>& names,
                                      const std::vector<double>& values) {
    // A refused call keeps the earlier outside variables and results.
    if (names.size() != values.size()) {
        AfxMessageBox("CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!");
        return;
    }
    m_externalNames = names;
    m_externalValues = values;
    Recalc();
}
