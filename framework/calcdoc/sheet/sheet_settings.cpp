#include "framework/calcdoc/sheet/sheet_settings.h"

#include "framework/position/reg_settings.h"

int ReadSheetSetting(const std::string& valueName, int nDefault) {
    int value = nDefault;
    GetRegSettings().GetInt("", valueName, &value, nDefault);
    return value;
}
