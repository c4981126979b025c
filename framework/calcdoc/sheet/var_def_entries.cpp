// The eight kinds of sheet rows: copying a row's values and its "entry" attributes.
#include "framework/calcdoc/sheet/var_def.h"

#include <climits>
#include <fstream>
#include <iterator>

namespace {

template <class T>
const T* SameKind(const CVarDef::CVarDefEntry& self, const CVarDef::CVarDefEntry& other) {
    if (other.type != self.type) return nullptr;
    return dynamic_cast<const T*>(&other);
}

}  // namespace

// ---- Base ----------------------------------------------------------------------------------

void CVarDef::CVarDefEntry::CopyValues(const CVarDefEntry&) {}

void CVarDef::CVarDefEntry::ReadData(ZVHANDLE element) {
    format = static_cast<int>(ZVDOM_GetInt(element, "format"));
    textHeight = static_cast<int>(ZVDOM_GetInt(element, "textHeight"));
    digits = static_cast<int>(ZVDOM_GetIntWithDefault(element, "digits", 2));
}

void CVarDef::CVarDefEntry::WriteData(ZVHANDLE element) const {
    ZVDOM_SetInt(element, "type", type);
    ZVDOM_SetInt(element, "format", format);
    ZVDOM_SetInt(element, "textHeight", textHeight);
    ZVDOM_SetInt(element, "digits", digits);
}

// ---- Variable ------------------------------------------------------------------------------

void CVarDef::CVarDefVariable::CopyValues(const CVarDefEntry& other) {
    const auto* o = SameKind<CVarDefVariable>(*this, other);
    if (!o) return;
    desc = o->desc;
    varName = o->varName;
    val = o->val;
    unit = o->unit;
    bExported = o->bExported;
}

void CVarDef::CVarDefVariable::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    desc = ZVDOM_GetString(element, "desc");
    varName = ZVDOM_GetString(element, "varName");
    val = ReadCDouble(element, "val");
    unit = ZVDOM_GetString(element, "unit");
    bExported = ZVDOM_GetInt(element, "bExported") != 0 ? 1 : 0;
}

void CVarDef::CVarDefVariable::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    ZVDOM_SetString(element, "desc", desc);
    ZVDOM_SetString(element, "varName", varName);
    WriteCDouble(element, "val", &val);
    ZVDOM_SetString(element, "unit", unit);
    ZVDOM_SetInt(element, "bExported", bExported);
}

// ---- Heading ------------------------------------------------------------------------------

void CVarDef::CVarDefHeader::CopyValues(const CVarDefEntry& other) {
    if (const auto* o = SameKind<CVarDefHeader>(*this, other)) title = o->title;
}

void CVarDef::CVarDefHeader::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    title = ZVDOM_GetString(element, "title");
}

void CVarDef::CVarDefHeader::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    ZVDOM_SetString(element, "title", title);
}

// ---- Calculation ---------------------------------------------------------------------------

void CVarDef::CVarDefFormula::CopyValues(const CVarDefEntry& other) {
    const auto* o = SameKind<CVarDefFormula>(*this, other);
    if (!o) return;
    desc = o->desc;
    val = o->val;
    unit = o->unit;
}

void CVarDef::CVarDefFormula::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    desc = ZVDOM_GetString(element, "desc");
    val = ReadCDouble(element, "val");
    unit = ZVDOM_GetString(element, "unit");
}

void CVarDef::CVarDefFormula::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    ZVDOM_SetString(element, "desc", desc);
    WriteCDouble(element, "val", &val);
    ZVDOM_SetString(element, "unit", unit);
}

// ---- Text ------------------------------------------------------------------------------------

void CVarDef::CVarDefText::CopyValues(const CVarDefEntry& other) {
    if (const auto* o = SameKind<CVarDefText>(*this, other)) text = o->text;
}

void CVarDef::CVarDefText::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    text = ZVDOM_GetString(element, "text");
}

void CVarDef::CVarDefText::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    ZVDOM_SetString(element, "text", text);
}

// ---- Files (picture, sketch) ---------------------------------------------------------------

void CVarDef::CVarDefFileEntry::FreeBuffer() {
    fileBuffer.clear();
    fileBuffer.shrink_to_fit();
    fileLength = 0;
}

BOOL CVarDef::CVarDefFileEntry::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return FALSE;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return FALSE;
    FreeBuffer();
    fileBuffer = std::move(bytes);
    fileLength = static_cast<int>(fileBuffer.size());
    return TRUE;
}

void CVarDef::CVarDefFileEntry::CopyBuffer(const CVarDefFileEntry& other) {
    FreeBuffer();
    fileBuffer = other.fileBuffer;
    fileLength = static_cast<int>(fileBuffer.size());
    dWidth = other.dWidth;
    dHeight = other.dHeight;
}

void CVarDef::CVarDefFileEntry::ReadBuffer(ZVHANDLE element) {
    FreeBuffer();
    std::vector<unsigned char> bytes = ZVDOM_GetBinData(element, "fileBuffer");
    if (!bytes.empty() && bytes.size() <= static_cast<std::size_t>(INT_MAX)) {
        fileBuffer = std::move(bytes);
        fileLength = static_cast<int>(fileBuffer.size());
    }
}

void CVarDef::CVarDefFileEntry::WriteBuffer(ZVHANDLE element) const {
    ZVDOM_SetBinData(element, "fileBuffer", static_cast<std::size_t>(fileLength), fileBuffer.data());
}

void CVarDef::CVarDefPicture::CopyValues(const CVarDefEntry& other) {
    const auto* o = SameKind<CVarDefPicture>(*this, other);
    if (!o) return;
    fileName = o->fileName;
    CopyBuffer(*o);
}

void CVarDef::CVarDefPicture::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    ReadBuffer(element);
    fileName = ZVDOM_GetString(element, "fileName");
    dWidth = ZVDOM_GetDouble(element, "dWidth");
    dHeight = ZVDOM_GetDouble(element, "dHeight");
}

void CVarDef::CVarDefPicture::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    WriteBuffer(element);
    ZVDOM_SetString(element, "fileName", fileName);
    ZVDOM_SetDouble(element, "dWidth", dWidth);
    ZVDOM_SetDouble(element, "dHeight", dHeight);
}

void CVarDef::CVarDefSkizze::CopyValues(const CVarDefEntry& other) {
    if (const auto* o = SameKind<CVarDefSkizze>(*this, other)) CopyBuffer(*o);
}

void CVarDef::CVarDefSkizze::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    ReadBuffer(element);
    dWidth = ZVDOM_GetDouble(element, "dWidth");
    dHeight = ZVDOM_GetDouble(element, "dHeight");
}

void CVarDef::CVarDefSkizze::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    WriteBuffer(element);
    ZVDOM_SetDouble(element, "dWidth", dWidth);
    ZVDOM_SetDouble(element, "dHeight", dHeight);
}

// ---- Imported value --------------------------------------------------------------------------

void CVarDef::CVarDefImpVal::CopyValues(const CVarDefEntry& other) {
    if (const auto* o = SameKind<CVarDefImpVal>(*this, other)) impVal = o->impVal;
}

void CVarDef::CVarDefImpVal::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    impVal.ReadData(element);
    impVal.Refresh();
}

void CVarDef::CVarDefImpVal::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    impVal.WriteData(element);
}

// ---- Table sum -------------------------------------------------------------------------------

void CVarDef::CVarDefTableSum::CopyValues(const CVarDefEntry& other) {
    const auto* o = SameKind<CVarDefTableSum>(*this, other);
    if (!o) return;
    desc = o->desc;
    varName = o->varName;
    unit = o->unit;
    bExported = o->bExported;
}

void CVarDef::CVarDefTableSum::ReadData(ZVHANDLE element) {
    CVarDefEntry::ReadData(element);
    desc = ZVDOM_GetString(element, "desc");
    varName = ZVDOM_GetString(element, "varName");
    unit = ZVDOM_GetString(element, "unit");
    val = ZVDOM_GetDouble(element, "val");
    bExported = ZVDOM_GetInt(element, "bExported") != 0 ? 1 : 0;
}

void CVarDef::CVarDefTableSum::WriteData(ZVHANDLE element) const {
    CVarDefEntry::WriteData(element);
    ZVDOM_SetString(element, "desc", desc);
    ZVDOM_SetString(element, "varName", varName);
    ZVDOM_SetString(element, "unit", unit);
    ZVDOM_SetDouble(element, "val", val);
    ZVDOM_SetInt(element, "bExported", bExported);
}
