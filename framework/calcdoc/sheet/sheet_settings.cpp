#include "framework/calcdoc/sheet/sheet_settings.h"

#include "framework/position/reg_settings.h"

int ReadSheetSetting(const std::string& valueName, int nDefault) {
    static const CRegSettings settings;
    int value = nDefault;
    settings.GetInt("", valueName, &value, nDefault);
    return value;
}
