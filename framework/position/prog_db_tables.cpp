/*
 * Holds the constant rows by which the registry turns codes, icon names and module types into one
 * another, and the lookups over them. The icon lookups build their container once, on first use,
 * and then answer from it; the module types are searched row by row. A miss is not an error: it
 * yields the default icon or an empty code. The classic and suffixed tables are read directly by
 * other files, which rely on the lengths of their codes.
 */
#include "framework/position/prog_db_tables.h"

#include <map>
#include <vector>

// The icon ids here appear again in kIconNames, for instance 111 for both DACH and IDI_DACH, so a
// changed id must be changed in both places. The array size is also part of the declaration in the
// header.
const SClassicProg kClassicProgs[35] = {
    {"DACH", "Dachtragwerke", 111},
    {"STAB", "Stabtragwerke", 122},
    {"KOLB", "Stützen", 126},
    {"PEMO", "Pfettenmodul", 129},
    {"VOZU", "Vordach mit Zugband", 130},
    {"DOZO", "Doppelzonenträger", 131},
    {"BRET", "Brettschichtholzträger", 132},
    {"BIEG", "Biegeträger", 133},
    {"DECK", "Deckenbalken", 134},
    {"WAND", "Wandscheiben", 135},
    {"RAHM", "Rahmenecken", 136},
    {"BOGE", "Bogenträger", 137},
    {"FACH", "Fachwerkträger", 138},
    {"SPAN", "Sparrenanschlüsse", 139},
    {"KEHL", "Kehlbalkendach", 140},
    {"PULT", "Pultdachträger", 141},
    {"SATT", "Satteldachträger", 142},
    {"GRAT", "Grat- und Kehlsparren", 143},
    {"LAST", "Lastannahmen", 144},
    {"WIND", "Windlasten", 145},
    {"SCHN", "Schneelasten", 146},
    {"ERDB", "Erdbebennachweis", 147},
    {"FUND", "Fundamente", 148},
    {"STAH", "Stahlbauteile", 149},
    {"BETO", "Betonbauteile", 150},
    {"MAUE", "Mauerwerk", 151},
    {"TREP", "Treppen", 152},
    {"BRAN", "Brandschutznachweis", 153},
    {"STAB/BR", "Stabtragwerke Brandschutz", 154},
    {"KOLB/BR", "Stützen Brandschutz", 155},
    {"DACH/EC", "Dachtragwerke Eurocode", 156},
    {"DECK/BR", "Deckenbalken Brandschutz", 157},
    {"WAND/EC", "Wandscheiben Eurocode", 158},
    {"LAST/EC", "Lastannahmen Eurocode", 159},
    {"BRET/BR", "Brettschichtholzträger Brandschutz", 160},
};

// Each progCode has seven characters and each fileCode four. ReadClassicFileHead and
// ClassicProgramFile cut tails of just these lengths before comparing, so a row of another length
// would never match. Each progCode also has its own row in kClassicProgs.
const SSuffixedCode kSuffixedCodes[7] = {
    {"STAB/BR", "STBR"}, {"KOLB/BR", "KOBR"}, {"DACH/EC", "DAEC"}, {"DECK/BR", "DEBR"},
    {"WAND/EC", "WAEC"}, {"LAST/EC", "LAEC"}, {"BRET/BR", "BRBR"},
};

namespace {

struct SIconName {
    const char* name;
    int id;
};

// The modules of this system first, then the suite's other programs.
const SIconName kIconNames[] = {
    {"IDI_HOLZQ1", 538}, {"IDI_HOLZT1", 561}, {"IDI_HOLZT2", 560},   {"IDI_ZARN", 172}, {"IDI_ZARNSB", 179},
    {"IDI_DACH", 111},   {"IDI_STAB", 122},   {"IDI_KOLB", 126},     {"IDI_PEMO", 129}, {"IDI_Wevo", 549},
    {"IDI_VARI", 108},   {"IDI_DOKU", 109},   {"IDI_DACH1988", 110}, {"IDI_VOZU", 130}, {"IDI_DOZO", 131},
    {"IDI_BRET", 132},   {"IDI_BIEG", 133},   {"IDI_DECK", 134},     {"IDI_WAND", 135}, {"IDI_RAHM", 136},
    {"IDI_BOGE", 137},   {"IDI_FACH", 138},   {"IDI_SPAN", 139},     {"IDI_KEHL", 140}, {"IDI_PULT", 141},
    {"IDI_SATT", 142},   {"IDI_GRAT", 143},   {"IDI_LAST", 144},     {"IDI_WIND", 145}, {"IDI_SCHN", 146},
    {"IDI_ERDB", 147},   {"IDI_FUND", 148},   {"IDI_STAH", 149},     {"IDI_BETO", 150}, {"IDI_MAUE", 151},
    {"IDI_TREP", 152},   {"IDI_BRAN", 153},   {"IDI_STBR", 154},     {"IDI_KOBR", 155}, {"IDI_DAEC", 156},
    {"IDI_DEBR", 157},   {"IDI_WAEC", 158},   {"IDI_LAEC", 159},     {"IDI_BRBR", 160},
};

// No row of kIconNames uses this id, so a result of 101 means that the name was not found.
constexpr int kDefaultIconId = 101;

struct SModelExchangeType {
    int type;
    const char* progCode;
};

// The leading underscore is part of the code: GetDisplayName strips it and adds no "ZV-" prefix,
// so "_Tessbim Dach" is shown as "Tessbim Dach".
const SModelExchangeType kModelExchangeTypes[] = {
    {100, "_Tessbim Holzbau"}, {101, "_Tessbim Dach"},  {102, "_Tessbim Wand"},
    {200, "_Tessbim Stahl"},   {600, "_Tessbim Decke"}, {650, "_Tessbim Treppe"},
};

}  // namespace

int IconIdOfName(std::string_view name) {
    // The keys are views of string literals, which live as long as the program, so the map needs
    // no copies. Names are compared with case: "IDI_Wevo" is found, "IDI_WEVO" gets the default.
    static const std::map<std::string_view, int> table = [] {
        std::map<std::string_view, int> m;
        for (const SIconName& row : kIconNames) m.emplace(row.name, row.id);
        return m;
    }();
    const auto it = table.find(name);
    return it == table.end() ? kDefaultIconId : it->second;
}

const int* AllRegistryIconIds(int* count) {
    // Starts with the default id, then adds both tables without removing duplicates: 1 + 44 + 35 =
    // 80 entries, in which the classic ids occur twice. Users of the list must accept repeated
    // ids.
    static const std::vector<int> ids = [] {
        std::vector<int> v{kDefaultIconId};
        for (const SIconName& row : kIconNames) v.push_back(row.id);
        for (const SClassicProg& row : kClassicProgs) v.push_back(row.iconId);
        return v;
    }();
    *count = static_cast<int>(ids.size());
    // The pointer belongs to the static vector and stays valid until the program ends; the caller
    // must not free it. The count pointer must not be null.
    return ids.data();
}

std::string ModelExchangeProgCode(int type) {
    for (const SModelExchangeType& row : kModelExchangeTypes) {
        if (row.type == type) return row.progCode;
    }
    return {};
}
