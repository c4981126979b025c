// The steps around the engine session that every per-type calculation takes: the input check
// and the result container, the session's set-up, and the result sets written only when every
// value is a finite number.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/load_case_children.h"

CEngineSession::CEngineSession(int type) : m_session(VLBK_StartSession(type)) {}

CEngineSession::~CEngineSession() {
    if (m_session != 0) VLBK_CloseSession(m_session);
}

void SResultSet::Add(std::initializer_list<std::pair<const char*, double>> more) {
    for (const auto& [key, value] : more) values.push_back({key, value});
}

void SResultSet::AddInt(const char* key, int value) {
    values.push_back({key, static_cast<double>(value), true});
}

void SResultSet::AddTo(const char* child, std::initializer_list<std::pair<const char*, double>> more) {
    for (const auto& [key, value] : more) values.push_back({key, value, false, child});
}

void SResultSet::AddIntTo(const char* child, const char* key, int value) {
    values.push_back({key, static_cast<double>(value), true, child});
}

void SResultSet::AddTextTo(const char* child, const char* key, const std::string& value) {
    values.push_back({key, 0.0, false, child, value});
}

double SResultSet::Utilisation() const {
    if (governing) return *governing;
    double utilisation = 0;
    for (const SValue& v : values)
        if (!v.integer && std::string(v.key).rfind("rel", 0) == 0)
            utilisation = std::max(utilisation, v.value);
    return utilisation;
}

std::string CAnschlussCalc::FirstMissingChild(ZVHANDLE element, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (ZVDOM_FindFirstChild(element, name) == 0) return name;
    return {};
}

BOOL CAnschlussCalc::CheckAndOpenResults(ZVHANDLE input, ZVHANDLE loads) {
    if (!CheckInput(input, loads, m_hResult) && m_bNative == 0)
        return Refuse(AnschlussText("Die Eingabe wurde nicht berechnet: die Eingabeprüfung meldet Fehler."));
    if (m_bNative == 0) {
        ZVDOM_DeleteAllElements(m_hResult, "all");
        m_hResult = ZVDOM_AddChildElement(m_hResult, "all");
    }
    return TRUE;
}

bool CAnschlussCalc::SetUpSession(const CEngineSession& session, ZVHANDLE anschluss) {
    const VLBKHANDLE h = session.Handle();
    if (h == 0)
        return Refuse(AnschlussText("Der Rechenkern der Verbindungen konnte nicht gestartet werden."));
    VLBK_SetCode(h, Norm, NAD);
    ReadServiceClass(m_hInput, anschluss);
    keinKCR = static_cast<int>(ZVDOM_GetInt(m_bNative != 0 ? anschluss : m_hInput, "keinKCR"));
    VLBK_SetDampness(h, Feuchte);
    VLBK_SetKCR(h, keinKCR != 0 ? 1 : 0);
    return true;
}

std::string CAnschlussCalc::FirstNonFinite(const std::vector<SResultSet>& sets) {
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (const SResultSet::SValue& v : sets[i].values)
            if (!std::isfinite(v.value))
                return ResultSetName(static_cast<std::int64_t>(i)) + "/" +
                       (v.child != nullptr ? std::string(v.child) + "/" : std::string()) + v.key;
    return {};
}

void CAnschlussCalc::WriteSetInto(ZVHANDLE element, const SResultSet& set) {
    for (const SResultSet::SValue& v : set.values) {
        ZVHANDLE target = element;
        if (v.child != nullptr) {
            target = ZVDOM_FindFirstChild(element, v.child);
            if (target == 0) target = ZVDOM_AddChildElement(element, v.child);
        }
        if (!v.text.empty()) {
            ZVDOM_SetString(target, v.key, v.text);
        } else if (v.integer) {
            ZVDOM_SetInt(target, v.key, static_cast<std::int64_t>(v.value));
        } else {
            ZVDOM_SetDouble(target, v.key, v.value);
        }
    }
}

void CAnschlussCalc::WriteResultSets(const std::vector<SResultSet>& sets) {
    ZVDOM_SetInt(m_hResult, "maxLF", static_cast<std::int64_t>(sets.size()) - 1);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const std::string name = ResultSetName(static_cast<std::int64_t>(i));
        ZVHANDLE element = ZVDOM_FindFirstChild(m_hResult, name);
        if (element == 0) element = ZVDOM_AddChildElement(m_hResult, name);
        WriteSetInto(element, sets[i]);
        if (i == 0 && m_bNative == 0) WriteSummary(sets[i].Utilisation());
    }
}

std::string CAnschlussCalc::NonFiniteLoad(const std::string& key, std::int64_t number) {
    return AnschlussText("die Last \"") + key + AnschlussText("\" des Lastfalls ") + std::to_string(number) +
           AnschlussText(" ist keine endliche Zahl.");
}

std::string CAnschlussCalc::NonFiniteResult(const std::string& place, const std::string& report) {
    return AnschlussText("das Ergebnis \"") + place +
           AnschlussText(
               "\" ist keine endliche Zahl (der Nachweis ist unbegrenzt "
               "überschritten oder nicht berechenbar).") +
           EngineNotes(report);
}

std::string CAnschlussCalc::EngineNotes(const std::string& report) {
    std::string notes;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        if (report.compare(start, 6, "note: ") == 0) notes += "\n" + report.substr(start, end - start);
        start = end + 1;
    }
    return notes;
}

void CAnschlussCalc::WriteSummary(double value) const {
    const ZVHANDLE holder = m_bNative != 0 ? m_hResult : ZVDOM_GetParentElement(m_hResult);
    ZVHANDLE summary = ZVDOM_FindFirstChild(holder, "result");
    if (summary == 0) summary = ZVDOM_AddChildElement(holder, "result");
    ZVDOM_SetString(summary, "Short", "max.");
    ZVDOM_SetString(summary, "Long", "Max. Ausnutzung");
    ZVDOM_SetDouble(summary, "Value", value);
    ZVDOM_SetString(summary, "Unit", " ");
}
