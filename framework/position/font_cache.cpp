#include "framework/position/font_cache.h"

#include "platform/win/format.h"

std::map<std::string, std::unique_ptr<CFont>>& CFontCache::Fonts() {
    static std::map<std::string, std::unique_ptr<CFont>> fonts;
    return fonts;
}

CFont* CFontCache::GetFont(const std::string& face, int italic, int underline, int height, int weight) {
    const std::string key = Format("%s-%d-%d-%d-%d", face.c_str(), italic, underline, height, weight);
    std::unique_ptr<CFont>& font = Fonts()[key];
    if (!font) {
        font = std::make_unique<CFont>();
        font->CreateFont(height, 0, 0, 0, weight, static_cast<BYTE>(italic), static_cast<BYTE>(underline), 0,
                         ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH,
                         face.c_str());
    }
    return font.get();
}

void CFontCache::Restyle(CWnd* window, void (*change)(LOGFONT&)) {
    if (!window || !IsWindow(window->m_hWnd)) return;
    HFONT current = reinterpret_cast<HFONT>(window->SendMessage(WM_GETFONT));
    LOGFONT lf;
    if (!current || !GetObject(current, sizeof lf, &lf)) return;
    change(lf);
    CFont* font = GetFont(lf.lfFaceName, lf.lfItalic, lf.lfUnderline, lf.lfHeight, lf.lfWeight);
    window->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->m_hObject), TRUE);
}

void CFontCache::SetBoldFont(CWnd* window) {
    Restyle(window, [](LOGFONT& lf) { lf.lfWeight = FW_BOLD; });
}
void CFontCache::SetLargeFont(CWnd* window) {
    Restyle(window, [](LOGFONT& lf) { lf.lfHeight *= 2; });
}
void CFontCache::SetItalicFont(CWnd* window) {
    Restyle(window, [](LOGFONT& lf) { lf.lfItalic = 1; });
}
void CFontCache::SetNormalWeightFont(CWnd* window) {
    Restyle(window, [](LOGFONT& lf) { lf.lfWeight = FW_NORMAL; });
}
