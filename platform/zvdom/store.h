// Inner workings of the document store: the open documents, the handle table and the
// attribute forms. Not part of the interface.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/zvdom/zvdom.h"

namespace zvdom {

// Bare attribute name -> the first attribute of that name, for an element with many
// attributes; a linear scan per write would make filling such an element quadratic. An open
// table of the attributes themselves: a name is compared with the attribute's own, so that
// the index holds no copy of it (one allocation per element instead of one per name).
class NameIndex {
public:
    // The first attribute of the bare name, or null.
    pugi::xml_attribute_struct* Find(std::string_view bare) const;
    // Notes the attribute under its bare name unless one of that name is noted already.
    void Add(pugi::xml_attribute attr);
    // Notes `next` (null: none) in place of the noted attribute of the bare name.
    void Replace(std::string_view bare, pugi::xml_attribute_struct* next);
    // How many names are noted.
    std::size_t Size() const { return m_size; }

private:
    struct Slot {
        std::size_t hash = 0;
        pugi::xml_attribute_struct* attr = nullptr;
    };
    std::size_t SlotOf(std::string_view bare, std::size_t hash) const;
    void Grow();

    std::vector<Slot> m_slots;  // a power of two of them, at most half taken
    std::size_t m_size = 0;
};

struct Doc {
    pugi::xml_document xml;
    std::string fileName;  // absolute, "" when the document has none
    // The length of the file text last read or written, about what the next save writes.
    std::size_t textSize = 0;
    ZVHANDLE handle = 0;
    // Handles handed out for this document's elements and attributes, by node address.
    std::unordered_map<const void*, ZVHANDLE> handles;
    // Name indexes of the elements with many attributes, kept in step by every attribute
    // change made through the store and dropped with the element.
    std::unordered_map<const pugi::xml_node_struct*, NameIndex> indexes;
};

struct Ref {
    Doc* doc = nullptr;
    pugi::xml_node_struct* node = nullptr;
    pugi::xml_attribute_struct* attr = nullptr;  // set for attribute handles
};

class Store {
public:
    static Store& Instance();

    ZVHANDLE AddDoc(std::unique_ptr<Doc> doc);
    Doc* FindDoc(ZVHANDLE handle);
    void CloseDoc(ZVHANDLE handle);

    ZVHANDLE HandleOf(Doc& doc, pugi::xml_node element);
    ZVHANDLE HandleOf(Doc& doc, pugi::xml_node element, pugi::xml_attribute attr);
    // The element a handle names, or an empty node (with *doc untouched).
    pugi::xml_node Element(ZVHANDLE handle, Doc** doc = nullptr);
    const Ref* Attribute(ZVHANDLE handle);

    // Drops the handles of an element's subtree (before it is removed) or of one attribute.
    void Forget(Doc& doc, pugi::xml_node subtree);
    void Forget(Doc& doc, pugi::xml_attribute attr);

private:
    ZVHANDLE Remember(Doc& doc, const void* key, const Ref& ref);

    std::unordered_map<ZVHANDLE, std::unique_ptr<Doc>> m_docs;
    std::unordered_map<ZVHANDLE, Ref> m_refs;
    ZVHANDLE m_next = 1;
};

// The process-wide store, as every ZVDOM_ function reaches it.
inline Store& S() {
    return Store::Instance();
}

// How an attribute holds its value: plain text, text that XML cannot carry (prefix "s:",
// base64), or bytes (prefix "b:", base64).
enum class Kind { Text, EncodedText, Bytes };

Kind KindOf(pugi::xml_attribute attr);
// The XML name without its kind prefix.
std::string_view BareName(pugi::xml_attribute attr);
// The attribute of the caller's name, whatever its kind; the first one when a foreign file
// repeats it. `doc` is the element's document, or null for an element outside the store.
pugi::xml_attribute FindAttr(Doc* doc, pugi::xml_node element, std::string_view name);
// The same by the XML form of the name (without kind prefix).
pugi::xml_attribute FindAttrXml(Doc* doc, pugi::xml_node element, std::string_view xmlName);
// Appends an attribute by its full XML name (with kind prefix), or a copy of one.
pugi::xml_attribute AppendAttr(Doc* doc, pugi::xml_node element, const char* xmlName);
pugi::xml_attribute AppendAttrCopy(Doc* doc, pugi::xml_node element, pugi::xml_attribute source);
// Removes an attribute together with its handle.
void RemoveAttr(Doc& doc, pugi::xml_node element, pugi::xml_attribute attr);
// The attribute's value as text ("" for bytes).
std::string TextOf(pugi::xml_attribute attr);
// True when the attribute holds this text; bytes never match.
bool TextEquals(pugi::xml_attribute attr, std::string_view text);
// The name as it must stand in XML, without allocating for names that need no escaping.
class XmlName {
public:
    explicit XmlName(std::string_view name);
    std::string_view view() const { return m_view; }
    bool empty() const { return m_view.empty(); }

private:
    std::string m_storage;
    std::string_view m_view;
};

bool IsElement(pugi::xml_node node);
std::int64_t ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

}  // namespace zvdom
