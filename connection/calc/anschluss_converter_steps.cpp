#include "connection/calc/anschluss_converter_steps.h"

#include <climits>
#include <cmath>

#include "connection/calc/load_case_children.h"
#include "framework/values/cdouble.h"

namespace convsteps {

ZVHANDLE FoundOrAdded(ZVHANDLE parent, const std::string& name) {
    if (parent == 0) return 0;
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child != 0 ? child : ZVDOM_AddChildElement(parent, name);
}

bool CopyValues(ZVHANDLE from, ZVHANDLE to, const std::vector<SCopy>& keys) {
    if (from == 0 || to == 0) return true;
    for (const SCopy& k : keys) {
        const char* target = k.to != nullptr ? k.to : k.from;
        switch (k.kind) {
            case EValue::Formula: {
                const CDouble value = ReadCDouble(from, k.from);
                WriteCDouble(to, target, &value);
                break;
            }
            case EValue::Double:
                ZVDOM_SetDouble(to, target, ZVDOM_GetDouble(from, k.from));
                break;
            case EValue::Int:
                ZVDOM_SetInt(to, target, ZVDOM_GetInt(from, k.from));
                break;
            case EValue::Flag:
                ZVDOM_SetInt(to, target, ZVDOM_GetInt(from, k.from) != 0 ? 1 : 0);
                break;
            case EValue::Text:
                ZVDOM_SetString(to, target, ZVDOM_GetString(from, k.from));
                break;
            case EValue::Truncated: {
                // a class the value cannot name is no class at all
                const double value = ReadCDouble(from, k.from).GetValue();
                if (!std::isfinite(value) || value <= INT_MIN || value >= INT_MAX) return false;
                ZVDOM_SetInt(to, target, static_cast<std::int64_t>(std::trunc(value)));
                break;
            }
            case EValue::Zero: {
                const CDouble zero(0.0);
                WriteCDouble(to, target, &zero);
                break;
            }
        }
    }
    return true;
}

bool LoadCaseCount(ZVHANDLE loads, std::int64_t& count) {
    count = ZVDOM_GetInt(loads, "Anzahl");
    return count >= 0 && count <= kMaxLoadCases;
}

bool CopyLoadCases(ZVHANDLE loads, ZVHANDLE input, std::int64_t count, const std::vector<SCopy>& keys) {
    for (const SLoadCaseChild& lc : LoadCaseChildren(loads, count))
        if (!CopyValues(lc.element, FoundOrAdded(input, LoadCaseName(lc.index)), keys)) return false;
    return true;
}

void CopyGroups(CAnschlussConverter& c, ZVHANDLE target, int code, bool flag, int groups, double centreOver) {
    for (int g = 0; g < groups; ++g) {
        CVerbind& group = c.Gruppen[static_cast<std::size_t>(g)];
        group.SetCode(c.Norm, c.NAD);
        if (!group.ReadData(c.m_hInput, code + g, flag, true)) continue;
        if (centreOver > 0) group.ars = (centreOver - (group.AnzS - 1) * group.aus.GetValue()) * 0.5;
        group.WriteData(target, code + g);
        // Member sizes a group does not store are taken from its members when it is read; written
        // as the zeros of a group that never had them, they would be members without thickness.
        const std::string name = CVerbind::GetGroupElementName(code + g);
        const ZVHANDLE source = ZVDOM_FindFirstChild(c.m_hInput, name);
        const ZVHANDLE written = ZVDOM_FindFirstChild(target, name);
        for (const char* key : {"Breite1", "Breite2", "Hoehe1", "Hoehe2"})
            if (ZVDOM_DoesAttributeExist(source, key) == FALSE) ZVDOM_DeleteAttr(written, key);
    }
}

std::string DetailPath(const std::string& stem, ZVHANDLE input) {
    const std::int64_t index = ZVDOM_GetInt(input, "Index");
    if (stem.empty() || index < 0 || index >= INT_MAX) return {};
    return stem + "_Detail_" + std::to_string(index + 1) + ".zvx";
}

bool CConversion::Open(const char* type, bool method, const std::string& path, bool withCount) {
    if (path.empty() || (withCount && !LoadCaseCount(m_c.m_hLoads, m_count))) return false;
    if (!m_c.OpenTemplate(type, m_target, method)) return false;
    m_moisture = m_c.MoistureText();
    m_path = path;
    if (withCount) ZVDOM_SetInt(m_target.input, "Anzahl", m_count);
    return true;
}

void CConversion::Members(const std::vector<const char*>& names, int sized) {
    for (std::size_t k = 0; k < names.size(); ++k)
        m_c.ReadMember(m_c.m_hInput, static_cast<int>(k), names[k], 0);
    m_c.ReadForeignSize(sized, m_c.m_hLoads);
    for (std::size_t k = 0; k < names.size(); ++k) m_c.Bauteile[k].WriteData(m_target.input, names[k]);
}

ZVHANDLE CConversion::Settings(const std::vector<SCopy>& keys, bool moistureIndex) {
    const ZVHANDLE source = ZVDOM_FindFirstChild(m_c.m_hInput, "anschluss");
    const ZVHANDLE target = FoundOrAdded(m_target.input, "anschluss");
    if (source == 0 || target == 0) return 0;
    if (moistureIndex) {
        ZVDOM_SetInt(target, "Feuchte", m_c.Feuchte);
    } else {
        ZVDOM_SetString(target, "Feuchte", m_moisture);
    }
    CopyValues(source, target, keys);
    ZVDOM_SetInt(target, "keinKCR", ZVDOM_GetInt(m_c.m_hInput, "keinKCR"));
    m_c.AnteilG = ZVDOM_GetDouble(source, "AnteilG");
    return target;
}

int CConversion::VerificationFlag() const {
    const ZVHANDLE source = ZVDOM_FindFirstChild(m_c.m_hInput, "anschluss");
    return source == 0 || ZVDOM_GetInt(source, "Nachweis") != 0 ? 1 : 0;
}

}  // namespace convsteps
