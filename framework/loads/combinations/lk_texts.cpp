#include "framework/loads/combinations/lk_texts.h"

#include "platform/lingvar/lingvar.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

std::string LKText(std::string_view text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "LKDlg", text);
}

void LKMessage(const std::string& text) {
    AfxMessageBox(text, MB_OK);
}

void LKMessage(std::string_view text, int number) {
    const std::string translated = LKText(text);
    // The translation is a format with exactly one "%d"; anything else is shown as it is.
    std::size_t conversions = 0;
    for (std::size_t at = translated.find('%'); at != std::string::npos; at = translated.find('%', at + 2))
        ++conversions;
    if (conversions == 1 && translated.find("%d") != std::string::npos)
        AfxMessageBox(Format(translated.c_str(), number), MB_OK);
    else
        AfxMessageBox(translated, MB_OK);
}
