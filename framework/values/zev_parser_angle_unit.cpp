// The angle unit of the trigonometric formula functions, from the user's settings.
#include <cstdlib>
#include <string>

#include "framework/system/registry.h"
#include "framework/values/zev_parser.h"

namespace {
// Read once per process: a change of the setting takes effect at the next start.
int s_unit = -1;
}  // namespace

void CZEVParser::ForgetAngleUnit() {
    s_unit = -1;
}

int CZEVParser::GetAngleUnit() {
    if (s_unit < 0) {
        std::string text = "0";
        CRegistry registry;
        if (registry.Connect(HKEY_CURRENT_USER) && registry.OpenKey("Software\\ZEV\\mirbel2005", 0xF003F)) {
            if (!registry.GetString("angleUnit", text)) text.clear();
        } else {
            text.clear();
        }
        registry.Close();
        s_unit = std::atoi(text.c_str());
    }
    return s_unit;
}
