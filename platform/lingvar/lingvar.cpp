#include "platform/lingvar/lingvar.h"

std::string LGV_Translate(std::string_view, std::string_view, std::string_view, std::string_view text) {
    return std::string(text);
}

void LGV_HWNDTranslate(std::string_view, std::string_view, std::string_view, HWND) {}
