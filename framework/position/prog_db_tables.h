// The registry's fixed tables: classic programs of the suite, their suffixed codes, the
// icon names and the module types of model-exchange archives.
#pragma once

#include <string>
#include <string_view>

struct SClassicProg {
    const char* code;
    const char* name;
    int iconId;
};
extern const SClassicProg kClassicProgs[35];

// A suffixed classic program code and the four-letter code its files and program carry.
struct SSuffixedCode {
    const char* progCode;
    const char* fileCode;
};
extern const SSuffixedCode kSuffixedCodes[7];

// The icon resource id of an icon name; 101 for a name that is not in the table.
int IconIdOfName(std::string_view name);
// The icon ids of the name table and the classic programs, for the placeholder images.
const int* AllRegistryIconIds(int* count);

// The program code of a model-exchange module type; empty for an unknown type.
std::string ModelExchangeProgCode(int type);
