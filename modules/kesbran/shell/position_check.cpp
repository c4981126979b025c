#include "modules/kesbran/shell/position_check.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "connection/calc/load_case_children.h"
#include "connection/checks/input_range_tables.h"
#include "connection/pemo/connection_types.h"
#include "framework/position/code_as_read.h"
#include "framework/position/input_ranges.h"
#include "modules/kesbran/shell/zarn_data.h"
#include "modules/kesbran/types/klebung.h"
#include "platform/lingvar/lingvar.h"
#include "platform/win/format.h"

namespace {

std::string Text(const char* text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_zarn", "ZarnData", text);
}

// A position made of details keeps its load cases in them, each detail as many as its count
// says: a load case past the count is none the calculation takes. A detail that holds load
// cases while its count takes none would be checked without them: the position has no load
// case for it, as a connection of a count 0 has none. `bare` receives that detail and its
// count's key.
bool DetailsHaveLoadCases(ZVHANDLE input, std::span<const SInputDetail> details, std::string& bare) {
    bool any = false;
    for (ZVHANDLE d = ZVDOM_GetFirstChild(input); d != 0; d = ZVDOM_GetNextChild(d)) {
        const std::string name = ZVDOM_GetElementName(d);
        const auto kind = std::find_if(details.begin(), details.end(),
                                       [&](const SInputDetail& k) { return name.rfind(k.prefix, 0) == 0; });
        if (kind == details.end()) continue;
        // a count that is no integer is named by the range check
        std::int64_t count = 0;
        if (!ReadStoredInteger(ZVDOM_GetString(d, kind->loadCount), count)) continue;
        if (!LoadCaseChildren(d, count).empty()) {
            any = true;
        } else if (count <= 0 && !LoadCaseChildren(d, CBasis::kMaxLoadCases).empty()) {
            bare = name + "/" + kind->loadCount + " = " + ZVDOM_GetString(d, kind->loadCount);
            return false;
        }
    }
    return any;
}

}  // namespace

std::optional<std::string> FindCalculationObstacle(ZVHANDLE document) {
    const ZVHANDLE root = ZVDOM_GetRootElement(document);
    const ZVHANDLE input = ZVDOM_FindFirstChild(root, "input");
    if (root == 0 || input == 0) return Text("Die Position enthält keine Eingabe (Element 'input').");
    if (ZVDOM_FindNextChild(input, "input") != 0)
        return Text("Die Position enthält mehr als eine Eingabe (Element 'input').");
    const std::string program = ZVDOM_GetString(input, "progname");
    const std::string type = ZVDOM_GetString(input, "modulename");
    // The host chose this library by the names of the root: an input of another program or
    // type would be calculated as something the position does not say it is.
    for (const auto& [key, name] :
         {std::pair<const char*, const std::string&>{"progname", program}, {"modulename", type}}) {
        if (ZVDOM_DoesAttributeExist(root, key) && ZVDOM_GetString(root, key) != name)
            return Format(Text("Der Kopf der Position nennt '%s', ihre Eingabe aber '%s' (%s).").c_str(),
                          ZVDOM_GetString(root, key).c_str(), name.c_str(), key);
    }
    // Other programs' positions go to the calculation, which knows their keys.
    if (program != "ZARN") return std::nullopt;
    if (!CZarnData::IsTypeBuilt(type))
        return Format(Text("Der Verbindungstyp '%s' wird von dieser Version noch nicht berechnet.").c_str(),
                      type.c_str());
    if (ZVDOM_DoesAttributeExist(input, "type") && ZVDOM_GetString(input, "type") != type)
        return Format(Text("Die Eingabe nennt den Typ '%s', ihr Schlüssel 'type' aber '%s'.").c_str(),
                      type.c_str(), ZVDOM_GetString(input, "type").c_str());
    const double version = ZVDOM_GetDouble(root, "version");
    if (version > kKesbranDocVersion + 1e-9)
        return Format(
            Text("Die Position wurde mit einer neueren Programmversion (%s) gespeichert; diese Version "
                 "kann sie nicht berechnen.")
                .c_str(),
            ZVDOM_GetString(root, "version").c_str());
    for (const char* element : CZarnData::TemplateElementsOf(type)) {
        if (ZVDOM_FindFirstChild(input, element) == 0)
            return Format(Text("Der Position fehlt das Element '%s' der Vorlage.").c_str(), element);
    }
    if (const std::span<const SInputDetail> details = ConnectionInputNames(type).details; !details.empty()) {
        if (std::string bare; !DetailsHaveLoadCases(input, details, bare))
            return Text("Die Position enthält keinen Lastfall.") +
                   (bare.empty() ? std::string()
                                 : " " + Format(Text("Die Anzahl der Lastfälle %s nimmt keinen der "
                                                     "gespeicherten Lastfälle auf.")
                                                    .c_str(),
                                                bare.c_str()));
        return std::nullopt;
    }
    // a type whose loads are the input's "Lasten" keeps them as its children "last"
    if (const SConnectionType* t = ConnectionTypeOf(type);
        t != nullptr && t->loads == EConnectionLoads::LastenOfInput) {
        if (ZVDOM_FindFirstChild(ZVDOM_FindFirstChild(input, "Lasten"), "last") == 0)
            return Text("Die Position enthält keinen Lastfall.");
        return std::nullopt;
    }
    // the count is read as the range check reads it: a text that is no whole number names it
    std::int64_t count = 0;
    if (ZVDOM_DoesAttributeExist(input, "Anzahl") &&
        !ReadStoredInteger(ZVDOM_GetString(input, "Anzahl"), count))
        return NotANumberText("Anzahl", ZVDOM_GetString(input, "Anzahl"),
                              {"", "Anzahl", 0, CBasis::kMaxLoadCases, EInputKind::Integer, ""});
    if (count > CBasis::kMaxLoadCases)
        return Format(Text("Die Position enthält mehr als %d Lastfälle.").c_str(), CBasis::kMaxLoadCases);
    bool anyLoadCase = false;
    for (std::int64_t i = 0; i < count && i < CBasis::kMaxLoadCases && !anyLoadCase; ++i)
        anyLoadCase = ZVDOM_FindFirstChild(input, Format("lasten_%ld", static_cast<long>(i))) != 0;
    if (!anyLoadCase) return Text("Die Position enthält keinen Lastfall.");
    return std::nullopt;
}

CReadCodeScope::CReadCodeScope(ZVHANDLE input) : m_input(input) {
    if (ZVDOM_GetString(input, "modulename") != "H10") return;
    const int norm = static_cast<int>(ZVDOM_GetInt(input, "Norm")),
              nad = static_cast<int>(ZVDOM_GetInt(input, "NAD"));
    const auto [readNorm, readNad] = CKlebung::CodeAsRead(norm, nad);
    if (readNorm == norm && readNad == nad) return;
    m_code = std::make_unique<CodeAsRead>(input, readNorm, readNad);
    m_code->Into(input);
}

CReadCodeScope::~CReadCodeScope() {
    if (m_code) m_code->Restore(m_input);
}
