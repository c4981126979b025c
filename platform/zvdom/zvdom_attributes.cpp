// Attributes: typed values, bytes, files, by-path access and iteration.
#include <charconv>
#include <cstring>
#include <string>

#include "platform/win/files.h"
#include "platform/zvdom/base64.h"
#include "platform/zvdom/names.h"
#include "platform/zvdom/store.h"

using zvdom::Doc;
using zvdom::Kind;
using zvdom::S;
using zvdom::Store;

namespace {

// Sets an attribute of the given kind, keeping its place when it exists.
void Put(ZVHANDLE element, std::string_view name, Kind kind, std::string_view value) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(element, &doc);
    const zvdom::XmlName xml(name);
    if (!node || xml.empty()) return;
    const std::string_view prefix = kind == Kind::Bytes ? "b:" : kind == Kind::EncodedText ? "s:" : "";
    std::string xmlName;
    xmlName.reserve(prefix.size() + xml.view().size());
    xmlName.append(prefix).append(xml.view());
    pugi::xml_attribute attr = zvdom::FindAttrXml(doc, node, xml.view());
    if (!attr) {
        attr = zvdom::AppendAttr(doc, node, xmlName.c_str());
    } else if (zvdom::KindOf(attr) != kind) {
        attr.set_name(xmlName.c_str());
    }
    attr.set_value(value.data(), value.size());
}

void PutText(ZVHANDLE element, std::string_view name, std::string_view text) {
    if (zvdom::IsXmlSafeText(text)) {
        Put(element, name, Kind::Text, text);
    } else {
        Put(element, name, Kind::EncodedText, zvdom::Base64Encode(text.data(), text.size()));
    }
}

pugi::xml_attribute Find(ZVHANDLE element, std::string_view name) {
    Doc* doc = nullptr;
    const pugi::xml_node node = S().Element(element, &doc);
    return zvdom::FindAttr(doc, node, name);
}

std::int64_t IntOf(pugi::xml_attribute attr) {
    if (!attr) return 0;
    return zvdom::KindOf(attr) == Kind::Text ? zvdom::ParseInt(attr.value())
                                             : zvdom::ParseInt(zvdom::TextOf(attr));
}

double DoubleOf(pugi::xml_attribute attr) {
    if (!attr) return 0.0;
    return zvdom::KindOf(attr) == Kind::Text ? zvdom::ParseDouble(attr.value())
                                             : zvdom::ParseDouble(zvdom::TextOf(attr));
}

std::size_t BytesLength(pugi::xml_attribute attr) {
    if (!attr || zvdom::KindOf(attr) != Kind::Bytes) return 0;
    return zvdom::Base64DecodedSize(attr.value()).value_or(0);
}

std::vector<unsigned char> BytesOf(pugi::xml_attribute attr) {
    if (!attr || zvdom::KindOf(attr) != Kind::Bytes) return {};
    // Sized from the length alone: the decoding checks the text on its way.
    const std::string_view text = attr.value();
    std::vector<unsigned char> out(zvdom::Base64SizeByLength(text));
    if (out.empty() || !zvdom::Base64Decode(text, out.data())) return {};
    return out;
}

std::size_t CopyBytes(pugi::xml_attribute attr, void* buffer, std::size_t capacity) {
    if (!buffer) return 0;
    const std::vector<unsigned char> bytes = BytesOf(attr);
    const std::size_t n = std::min(bytes.size(), capacity);
    if (n) std::memcpy(buffer, bytes.data(), n);
    return n;
}

// The descendant named by a backslash path (first child of each name); with `create`
// missing elements are added.
ZVHANDLE Descend(ZVHANDLE element, std::string_view path, bool create) {
    ZVHANDLE current = element;
    while (current && !path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        if (part.empty()) continue;
        ZVHANDLE next = ZVDOM_FindFirstChild(current, part);
        if (!next && create) next = ZVDOM_AddChildElement(current, part);
        current = next;
    }
    return current;
}

}  // namespace

void ZVDOM_SetInt(ZVHANDLE element, std::string_view name, std::int64_t value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    Put(element, name, Kind::Text, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

void ZVDOM_SetDouble(ZVHANDLE element, std::string_view name, double value) {
    // a zero is "0" whatever its sign: readers and other programs compare stored texts, and a
    // negated zero (a negated load, an angle of 0) is no other value
    if (value == 0.0) value = 0.0;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);  // shortest exact form
    Put(element, name, Kind::Text, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

void ZVDOM_SetString(ZVHANDLE element, std::string_view name, std::string_view value) {
    PutText(element, name, value);
}

std::int64_t ZVDOM_GetInt(ZVHANDLE element, std::string_view name) {
    return IntOf(Find(element, name));
}

double ZVDOM_GetDouble(ZVHANDLE element, std::string_view name) {
    return DoubleOf(Find(element, name));
}

std::string ZVDOM_GetString(ZVHANDLE element, std::string_view name) {
    const pugi::xml_attribute attr = Find(element, name);
    return attr ? zvdom::TextOf(attr) : std::string();
}

std::int64_t ZVDOM_GetIntWithDefault(ZVHANDLE element, std::string_view name, std::int64_t def, int) {
    const pugi::xml_attribute attr = Find(element, name);
    return attr ? IntOf(attr) : def;
}

double ZVDOM_GetDoubleWithDefault(ZVHANDLE element, std::string_view name, double def, int) {
    const pugi::xml_attribute attr = Find(element, name);
    return attr ? DoubleOf(attr) : def;
}

BOOL ZVDOM_DoesAttributeExist(ZVHANDLE element, std::string_view name) {
    return Find(element, name) ? TRUE : FALSE;
}

void ZVDOM_DeleteAttr(ZVHANDLE element, std::string_view name) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(element, &doc);
    pugi::xml_attribute attr = zvdom::FindAttr(doc, node, name);
    if (attr) zvdom::RemoveAttr(*doc, node, attr);
}

std::int64_t ZVDOM_GetIntByPath(ZVHANDLE element, std::string_view path, std::string_view name,
                                std::int64_t def) {
    return ZVDOM_GetIntWithDefault(Descend(element, path, false), name, def);
}

double ZVDOM_GetDoubleByPath(ZVHANDLE element, std::string_view path, std::string_view name, double def) {
    return ZVDOM_GetDoubleWithDefault(Descend(element, path, false), name, def);
}

void ZVDOM_SetIntByPath(ZVHANDLE element, std::string_view path, std::string_view name, std::int64_t value) {
    ZVDOM_SetInt(Descend(element, path, true), name, value);
}

BOOL ZVDOM_SetBinData(ZVHANDLE element, std::string_view name, std::size_t length, const void* data, int) {
    if (!S().Element(element) || (length && !data) || zvdom::XmlName(name).empty()) return FALSE;
    Put(element, name, Kind::Bytes, zvdom::Base64Encode(data, length));
    return TRUE;
}

std::size_t ZVDOM_GetBinDataLength(ZVHANDLE element, std::string_view name) {
    return BytesLength(Find(element, name));
}

std::vector<unsigned char> ZVDOM_GetBinData(ZVHANDLE element, std::string_view name) {
    return BytesOf(Find(element, name));
}

std::size_t ZVDOM_GetBinData(ZVHANDLE element, std::string_view name, void* buffer, std::size_t capacity) {
    return CopyBytes(Find(element, name), buffer, capacity);
}

BOOL ZVDOM_StoreFileInAttr(ZVHANDLE element, std::string_view name, std::string_view path, int flag) {
    if (!S().Element(element)) return FALSE;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return FALSE;
    return ZVDOM_SetBinData(element, name, bytes.size(), bytes.data(), flag);
}

BOOL ZVDOM_LoadFileFromAttr(ZVHANDLE element, std::string_view name, std::string_view path) {
    const pugi::xml_attribute attr = Find(element, name);
    if (!attr || zvdom::KindOf(attr) != Kind::Bytes || !zvdom::Base64DecodedSize(attr.value())) return FALSE;
    const std::vector<unsigned char> bytes = BytesOf(attr);
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
               ? TRUE
               : FALSE;
}

ZVHANDLE ZVDOM_GetFirstAttrHandle(ZVHANDLE element) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(element, &doc);
    return node ? S().HandleOf(*doc, node, node.first_attribute()) : 0;
}

ZVHANDLE ZVDOM_GetNextAttrHandle(ZVHANDLE attribute) {
    const zvdom::Ref* ref = S().Attribute(attribute);
    if (!ref) return 0;
    const pugi::xml_attribute next = pugi::xml_attribute(ref->attr).next_attribute();
    return S().HandleOf(*ref->doc, pugi::xml_node(ref->node), next);
}

namespace {
pugi::xml_attribute AttrOf(ZVHANDLE attribute) {
    const zvdom::Ref* ref = S().Attribute(attribute);
    return ref ? pugi::xml_attribute(ref->attr) : pugi::xml_attribute();
}
}  // namespace

std::string ZVDOM_GetAttrNameByHandle(ZVHANDLE attribute) {
    const pugi::xml_attribute attr = AttrOf(attribute);
    return attr ? zvdom::UnescapeName(zvdom::BareName(attr)) : std::string();
}

std::int64_t ZVDOM_GetIntByHandle(ZVHANDLE attribute) {
    return IntOf(AttrOf(attribute));
}

std::string ZVDOM_GetStringByHandle(ZVHANDLE attribute) {
    const pugi::xml_attribute attr = AttrOf(attribute);
    return attr ? zvdom::TextOf(attr) : std::string();
}

std::size_t ZVDOM_GetBinDataLengthByHandle(ZVHANDLE attribute) {
    return BytesLength(AttrOf(attribute));
}

std::vector<unsigned char> ZVDOM_GetBinDataByHandle(ZVHANDLE attribute) {
    return BytesOf(AttrOf(attribute));
}

std::size_t ZVDOM_GetBinDataByHandle(ZVHANDLE attribute, void* buffer, std::size_t capacity) {
    return CopyBytes(AttrOf(attribute), buffer, capacity);
}
