#include "platform/zvdom/store.h"

#include <charconv>
#include <limits>
#include <utility>
#include <vector>

#include "platform/zvdom/base64.h"
#include "platform/zvdom/names.h"

namespace zvdom {

Store& Store::Instance() {
    static Store store;
    return store;
}

ZVHANDLE Store::AddDoc(std::unique_ptr<Doc> doc) {
    const ZVHANDLE handle = m_next++;
    doc->handle = handle;
    m_docs.emplace(handle, std::move(doc));
    return handle;
}

Doc* Store::FindDoc(ZVHANDLE handle) {
    if (handle == 0) return nullptr;
    auto it = m_docs.find(handle);
    return it == m_docs.end() ? nullptr : it->second.get();
}

void Store::CloseDoc(ZVHANDLE handle) {
    Doc* doc = FindDoc(handle);
    if (!doc) return;
    for (const auto& [key, h] : doc->handles) m_refs.erase(h);
    m_docs.erase(handle);
}

ZVHANDLE Store::Remember(Doc& doc, const void* key, const Ref& ref) {
    auto [it, inserted] = doc.handles.try_emplace(key, 0);
    if (inserted) {
        it->second = m_next++;
        m_refs.emplace(it->second, ref);
    }
    return it->second;
}

ZVHANDLE Store::HandleOf(Doc& doc, pugi::xml_node element) {
    if (!element) return 0;
    return Remember(doc, element.internal_object(), Ref{&doc, element.internal_object(), nullptr});
}

ZVHANDLE Store::HandleOf(Doc& doc, pugi::xml_node element, pugi::xml_attribute attr) {
    if (!element || !attr) return 0;
    return Remember(doc, attr.internal_object(),
                    Ref{&doc, element.internal_object(), attr.internal_object()});
}

pugi::xml_node Store::Element(ZVHANDLE handle, Doc** doc) {
    if (handle == 0) return {};
    auto it = m_refs.find(handle);
    if (it == m_refs.end() || it->second.attr) return {};
    if (doc) *doc = it->second.doc;
    return pugi::xml_node(it->second.node);
}

const Ref* Store::Attribute(ZVHANDLE handle) {
    if (handle == 0) return nullptr;
    auto it = m_refs.find(handle);
    return it == m_refs.end() || !it->second.attr ? nullptr : &it->second;
}

void Store::Forget(Doc& doc, pugi::xml_attribute attr) {
    auto it = doc.handles.find(attr.internal_object());
    if (it == doc.handles.end()) return;
    m_refs.erase(it->second);
    doc.handles.erase(it);
}

void Store::Forget(Doc& doc, pugi::xml_node subtree) {
    if (doc.handles.empty() && doc.indexes.empty()) return;
    // Iterative walk: documents may nest deeper than the stack allows recursion.
    std::vector<pugi::xml_node> pending{subtree};
    while (!pending.empty()) {
        pugi::xml_node node = pending.back();
        pending.pop_back();
        for (pugi::xml_attribute a : node.attributes()) Forget(doc, a);
        auto it = doc.handles.find(node.internal_object());
        if (it != doc.handles.end()) {
            m_refs.erase(it->second);
            doc.handles.erase(it);
        }
        doc.indexes.erase(node.internal_object());
        for (pugi::xml_node child : node.children()) pending.push_back(child);
    }
}

Kind KindOf(pugi::xml_attribute attr) {
    const char* n = attr.name();
    if (n[0] && n[1] == ':') {
        if (n[0] == 'b') return Kind::Bytes;
        if (n[0] == 's') return Kind::EncodedText;
    }
    return Kind::Text;
}

std::string_view BareName(pugi::xml_attribute attr) {
    std::string_view n = attr.name();
    return KindOf(attr) == Kind::Text ? n : n.substr(2);
}

namespace {

// Elements with fewer attributes are scanned; an index would cost more than it saves.
constexpr std::size_t kIndexFrom = 16;

// BareName(attr) == xmlName without measuring the stored name first.
bool BareNameIs(pugi::xml_attribute attr, std::string_view xmlName) {
    const char* n = attr.name();
    if (n[0] && n[1] == ':' && (n[0] == 'b' || n[0] == 's')) n += 2;
    for (const char c : xmlName) {
        if (*n++ != c) return false;  // also stops at the stored name's end
    }
    return *n == '\0';
}

NameIndex* IndexOf(Doc* doc, pugi::xml_node element) {
    if (!doc) return nullptr;
    auto it = doc->indexes.find(element.internal_object());
    return it == doc->indexes.end() ? nullptr : &it->second;
}

void BuildIndex(Doc& doc, pugi::xml_node element) {
    NameIndex& index = doc.indexes[element.internal_object()];
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) index.Add(a);
}

void NoteAppended(Doc* doc, pugi::xml_node element, pugi::xml_attribute attr) {
    // An appended attribute is the last one, so an earlier one of its name stays first.
    if (NameIndex* index = attr ? IndexOf(doc, element) : nullptr) index->Add(attr);
}

// FNV-1a: the names are short.
std::size_t HashOf(std::string_view bare) {
    std::size_t h = 14695981039346656037ull;
    for (const char c : bare) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

}  // namespace

std::size_t NameIndex::SlotOf(std::string_view bare, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].attr &&
           !(m_slots[i].hash == hash && BareNameIs(pugi::xml_attribute(m_slots[i].attr), bare)))
        i = (i + 1) & mask;
    return i;
}

pugi::xml_attribute_struct* NameIndex::Find(std::string_view bare) const {
    if (m_size == 0) return nullptr;
    return m_slots[SlotOf(bare, HashOf(bare))].attr;
}

void NameIndex::Add(pugi::xml_attribute attr) {
    if (2 * (m_size + 1) > m_slots.size()) Grow();
    const std::string_view bare = BareName(attr);
    const std::size_t hash = HashOf(bare);
    Slot& slot = m_slots[SlotOf(bare, hash)];
    if (slot.attr) return;
    slot = {hash, attr.internal_object()};
    ++m_size;
}

void NameIndex::Replace(std::string_view bare, pugi::xml_attribute_struct* next) {
    if (m_size == 0) return;
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = SlotOf(bare, HashOf(bare));
    if (!m_slots[i].attr) return;
    if (next) {
        m_slots[i].attr = next;
        return;
    }
    // taken out: the slots after it that it pushed along move back (linear probing)
    for (std::size_t j = (i + 1) & mask; m_slots[j].attr; j = (j + 1) & mask) {
        const std::size_t home = m_slots[j].hash & mask;
        const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (between) continue;
        m_slots[i] = m_slots[j];
        i = j;
    }
    m_slots[i] = {};
    --m_size;
}

void NameIndex::Grow() {
    std::vector<Slot> old =
        std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(32, 2 * m_slots.size())));
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& s : old) {
        if (!s.attr) continue;
        std::size_t i = s.hash & mask;
        while (m_slots[i].attr) i = (i + 1) & mask;
        m_slots[i] = s;
    }
}

pugi::xml_attribute FindAttr(Doc* doc, pugi::xml_node element, std::string_view name) {
    if (!element) return {};
    const XmlName xml(name);
    return FindAttrXml(doc, element, xml.view());
}

pugi::xml_attribute FindAttrXml(Doc* doc, pugi::xml_node element, std::string_view xmlName) {
    if (xmlName.empty() || !element) return {};
    if (const NameIndex* index = IndexOf(doc, element)) return pugi::xml_attribute(index->Find(xmlName));
    std::size_t scanned = 0;
    pugi::xml_attribute found;
    for (pugi::xml_attribute a : element.attributes()) {
        ++scanned;
        if (BareNameIs(a, xmlName)) {
            found = a;
            break;
        }
    }
    if (doc && scanned >= kIndexFrom) BuildIndex(*doc, element);
    return found;
}

pugi::xml_attribute AppendAttr(Doc* doc, pugi::xml_node element, const char* xmlName) {
    const pugi::xml_attribute attr = element.append_attribute(xmlName);
    NoteAppended(doc, element, attr);
    return attr;
}

pugi::xml_attribute AppendAttrCopy(Doc* doc, pugi::xml_node element, pugi::xml_attribute source) {
    const pugi::xml_attribute attr = element.append_copy(source);
    NoteAppended(doc, element, attr);
    return attr;
}

void RemoveAttr(Doc& doc, pugi::xml_node element, pugi::xml_attribute attr) {
    if (NameIndex* index = IndexOf(&doc, element)) {
        const std::string_view bare = BareName(attr);
        if (index->Find(bare) == attr.internal_object()) {
            // A repeat of the name further on becomes the one the getters see.
            pugi::xml_attribute next = attr.next_attribute();
            while (next && !BareNameIs(next, bare)) next = next.next_attribute();
            index->Replace(bare, next.internal_object());
        }
    }
    S().Forget(doc, attr);
    element.remove_attribute(attr);
}

std::string TextOf(pugi::xml_attribute attr) {
    switch (KindOf(attr)) {
        case Kind::Text:
            return attr.value();
        case Kind::EncodedText: {
            const std::string_view stored = attr.value();
            std::string out(Base64SizeByLength(stored), '\0');
            if (!Base64Decode(stored, reinterpret_cast<unsigned char*>(out.data()))) return {};
            return out;
        }
        case Kind::Bytes:
            break;
    }
    return {};
}

bool TextEquals(pugi::xml_attribute attr, std::string_view text) {
    switch (KindOf(attr)) {
        case Kind::Text:
            return text == attr.value();
        case Kind::EncodedText:
            return text == TextOf(attr);
        case Kind::Bytes:
            break;
    }
    return false;
}

XmlName::XmlName(std::string_view name) {
    if (IsPlainName(name)) {
        m_view = name;
    } else {
        m_storage = EscapeName(name);
        m_view = m_storage;
    }
}

bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

std::int64_t ParseInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulate negatively so that the most negative value fits, and clamp on overflow.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (value < (kMin + digit) / 10) {
            value = kMin;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative) return value;
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

double ParseDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone on overflow and underflow; give the limit.
        const bool negative = i < text.size() && text[i] == '-';
        std::string_view rest = text.substr(i);
        const auto e = rest.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < rest.size() && rest[e + 1] == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return result.ec == std::errc() ? value : 0.0;
}

}  // namespace zvdom
