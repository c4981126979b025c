#include "framework/calcdoc/document/wevo_settings.h"

#include "framework/position/reg_settings.h"
#include "framework/system/file_system.h"
#include "platform/rtfx/rtfx.h"

int ReadWevoSetting(const std::string& valueName, int nDefault) {
    int value = nDefault;
    GetRegSettings().GetInt("Wevo", valueName, &value, nDefault);
    return value;
}

std::string ReadWevoString(const std::string& valueName, const std::string& szDefault) {
    std::string value = szDefault;
    GetRegSettings().GetString("Wevo", valueName, &value, szDefault);
    return value;
}

std::string ReadOutputTemplatePath() {
    char buffer[260] = {};
    if (RtfQuery("gets/Vorlage", buffer, sizeof buffer) > 0) return buffer;
    return AppendToPath(GetSharedDataDir(), "Standard Vorlage.rtf");
}
