#include "platform/ui/font.h"

#include <cstring>
#include <map>
#include <memory>

namespace {

struct FontEntry {
    LOGFONT description;
    CFont* owner = nullptr;          // the CFont that created the handle
    std::unique_ptr<CFont> wrapper;  // made by FromHandle for other handles
};

struct FontTable {
    std::map<HFONT, FontEntry> fonts;
    std::uintptr_t next = 0x1000;
};

FontTable& Fonts() {
    // Never destroyed: objects of other libraries may still use it while statics go away.
    static FontTable& table = *new FontTable;
    return table;
}

HFONT NewFont(const LOGFONT& description, CFont* owner) {
    FontTable& t = Fonts();
    HFONT h = reinterpret_cast<HFONT>(t.next);
    t.next += 0x10;
    FontEntry& e = t.fonts[h];
    e.description = description;
    e.owner = owner;
    return h;
}

LOGFONT MakeLogFont(int height, int weight, DWORD italic, DWORD underline, DWORD charSet, DWORD quality,
                    const char* face) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfQuality = static_cast<BYTE>(quality);
    if (face) std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

}  // namespace

CFont* WrapFont(HFONT font) {
    auto it = Fonts().fonts.find(font);
    if (it == Fonts().fonts.end()) return nullptr;
    FontEntry& e = it->second;
    if (e.owner) return e.owner;
    if (!e.wrapper) {
        e.wrapper = std::make_unique<CFont>();
        e.wrapper->m_hObject = font;
    }
    return e.wrapper.get();
}

HFONT CreateFontIndirect(const LOGFONT* font) {
    return font ? NewFont(*font, nullptr) : nullptr;
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, const char* face) {
    LOGFONT lf = MakeLogFont(height, weight, italic, underline, charSet, quality, face);
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    return NewFont(lf, nullptr);
}

int GetObject(HFONT font, int size, LOGFONT* out) {
    auto it = Fonts().fonts.find(font);
    if (it == Fonts().fonts.end() || !out || size < static_cast<int>(sizeof(LOGFONT))) return 0;
    *out = it->second.description;
    return sizeof(LOGFONT);
}

BOOL DeleteObject(HFONT font) {
    auto it = Fonts().fonts.find(font);
    if (it == Fonts().fonts.end()) return FALSE;
    if (it->second.wrapper) it->second.wrapper->m_hObject = nullptr;
    Fonts().fonts.erase(it);
    return TRUE;
}

HFONT GetTemplateFont(const std::string& face, int pointSize) {
    static std::map<std::pair<std::string, int>, HFONT> cache;
    HFONT& font = cache[{face, pointSize}];
    if (!font) {
        // Height in pixels at 96 dots per inch, negative: the character height.
        const int height = -(pointSize * 96 + 36) / 72;
        font = NewFont(MakeLogFont(height, FW_NORMAL, 0, 0, ANSI_CHARSET, DEFAULT_QUALITY, face.c_str()),
                       nullptr);
    }
    return font;
}

HFONT GetDefaultGuiFont() {
    return GetTemplateFont("MS Sans Serif", 8);
}

CFont::~CFont() {
    if (m_owned) DeleteObject();
}

CFont* CFont::FromHandle(HFONT font) {
    return WrapFont(font);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* face) {
    HFONT h = CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                          charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face);
    LOGFONT lf;
    ::GetObject(h, sizeof lf, &lf);
    ::DeleteObject(h);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font) {
    if (!font || m_hObject) return FALSE;
    m_hObject = NewFont(*font, this);
    m_owned = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSizeTenths, const char* face) {
    LOGFONT lf = MakeLogFont(-(pointSizeTenths * 96 / 10 + 36) / 72, FW_NORMAL, 0, 0, DEFAULT_CHARSET,
                             DEFAULT_QUALITY, face);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* out) const {
    return ::GetObject(m_hObject, sizeof(LOGFONT), out);
}

BOOL CFont::DeleteObject() {
    if (!m_hObject) return FALSE;
    const BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    m_owned = false;
    return ok;
}
