#include "framework/position/rich_text_ctrl.h"

namespace {

constexpr DISPID kLoadFile = 37;
constexpr DISPID kSaveFile = 38;
constexpr DISPID kSelStart = 8;
constexpr DISPID kSelLength = 5;
constexpr long long kRtfFormat = 0;

}  // namespace

CRichTextCtrl::~CRichTextCtrl() = default;

const CRuntimeClass* CRichTextCtrl::GetThisClass() {
    static const CRuntimeClass c{"CRichTextCtrl", CRichText::GetThisClass()};
    return &c;
}
const CRuntimeClass* CRichTextCtrl::GetRuntimeClass() const {
    return GetThisClass();
}

void CRichTextCtrl::LoadRtfFile(const std::string& path) {
    InvokeHelper(kLoadFile, DISPATCH_METHOD, {VARIANT::Text(path), VARIANT::Int(VT_I2, kRtfFormat)});
    Invalidate(TRUE);
    SetProperty(kSelStart, VARIANT::Int(VT_I4, 0));
    SetProperty(kSelLength, VARIANT::Int(VT_I4, 0));
}

void CRichTextCtrl::SaveRtfFile(const std::string& path) {
    InvokeHelper(kSaveFile, DISPATCH_METHOD, {VARIANT::Text(path), VARIANT::Int(VT_I2, kRtfFormat)});
}

void CRichTextCtrl::SetText(const std::string& text) {
    SetProperty(DISPID_TEXT, VARIANT::Text(text));
}
