// Steps the frame and column builders of the position converter share: children found or
// added, values copied under their own or another key, the load cases of the source and the
// name of the document written beside a frame position.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "connection/calc/anschluss_converter.h"
#include "platform/zvdom/zvdom.h"

namespace convsteps {

// How one value is copied: a number or formula (formulas stay formulas), a plain number, an
// integer, an integer as 1 when it is not 0 (else 0), a text, a number written as the integer it
// truncates to, or a zero number written without a source.
enum class EValue { Formula, Double, Int, Flag, Text, Truncated, Zero };

struct SCopy {
    EValue kind;
    const char* from;
    const char* to = nullptr;  // null: the source's key
};

// Load cases a conversion takes at most: more is a damaged count, not a position.
constexpr std::int64_t kMaxLoadCases = 10000;

ZVHANDLE FoundOrAdded(ZVHANDLE parent, const std::string& name);

// The values in table order; nothing when either element is missing. False when a value to be
// truncated is no finite number within the integers.
bool CopyValues(ZVHANDLE from, ZVHANDLE to, const std::vector<SCopy>& keys);

// "Anzahl" of the source loads; false when it lies outside 0 to kMaxLoadCases.
bool LoadCaseCount(ZVHANDLE loads, std::int64_t& count);

// The source's load cases below the count into the children of the same names in the new input
// (found or added), the keys by the table. A case the source lacks stays as the template has it.
// False as `CopyValues`.
bool CopyLoadCases(ZVHANDLE loads, ZVHANDLE input, std::int64_t count, const std::vector<SCopy>& keys);

// Fastener group 0, and the next ones up to `groups` where the source gives them, read from the
// source input under the type's group code (+1 for the second) and written into the new input.
// With `centreOver` > 0 the rows are centred over that height: a frame position knows the
// member, not where its rows lie.
void CopyGroups(CAnschlussConverter& c, ZVHANDLE target, int code, bool flag, int groups, double centreOver);

// The document beside a frame position: its stem, "_Detail_" and its "Index" plus 1. Empty when
// "Index" is no member number (negative, or too large to count on).
std::string DetailPath(const std::string& stem, ZVHANDLE input);

// One conversion on the shared steps: the template opened, the name it is saved under and the
// source's load count checked before anything is written into it.
class CConversion {
public:
    explicit CConversion(CAnschlussConverter& converter) : m_c(converter) {}

    // The template of the type with the shared steps (with "Verfahren" when `method` is set), and
    // with `withCount` "Anzahl" of the source loads. False, with nothing saved, when a step
    // fails (a service class outside the code's list among them), the path is empty or the count
    // is damaged.
    bool Open(const char* type, bool method, const std::string& path, bool withCount = true);
    ZVHANDLE Input() const { return m_target.input; }
    std::int64_t Count() const { return m_count; }
    const std::string& Moisture() const { return m_moisture; }

    // Members 0, 1, … read from the source's children of these names; member `sized` (the one
    // the target type's keys record names for a foreign size; -1 none) takes the frame member's
    // section of the source loads; each written under its name.
    void Members(const std::vector<const char*>& names, int sized);
    // "anschluss" of the new input (found or added) with "Feuchte" (the moisture text, or the
    // index when `moistureIndex` is set) and the keys of the source's "anschluss", then the
    // source's crack-factor switch, which a native position keeps there. 0 when the source has no
    // "anschluss": the template's stays as it is. The design base takes the source's "AnteilG".
    ZVHANDLE Settings(const std::vector<SCopy>& keys, bool moistureIndex = false);
    // 1 when the source's "anschluss" says "Nachweis" or has no "anschluss", else 0.
    int VerificationFlag() const;
    // Saves the finished document beside the source; false when it could not be saved.
    bool Save() { return m_c.SaveTarget(m_target, m_path); }

private:
    CAnschlussConverter& m_c;
    // closed unsaved when the conversion gives up
    CAnschlussConverter::STarget m_target;
    std::string m_path;
    std::string m_moisture;
    std::int64_t m_count = 0;
};

}  // namespace convsteps
