// Elements: adding, finding, walking, deleting and copying.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/zvdom/names.h"
#include "platform/zvdom/store.h"

using zvdom::Doc;
using zvdom::IsElement;
using zvdom::S;
using zvdom::Store;
using zvdom::XmlName;

namespace {

// The first element at or after `node` (in sibling order) with that XML name; any name
// when `name` is null.
pugi::xml_node NextElement(pugi::xml_node node, const std::string_view* name) {
    for (; node; node = node.next_sibling()) {
        if (IsElement(node) && (!name || *name == node.name())) return node;
    }
    return {};
}

pugi::xml_node NextWithAttr(Doc* doc, pugi::xml_node node, std::string_view attribute,
                            std::string_view text) {
    const XmlName xml(attribute);
    for (; node; node = node.next_sibling()) {
        if (IsElement(node) && zvdom::TextEquals(zvdom::FindAttrXml(doc, node, xml.view()), text))
            return node;
    }
    return {};
}

ZVHANDLE FindFrom(ZVHANDLE anchor, bool fromChild, const std::string_view* name) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(anchor, &doc);
    if (!node) return 0;
    std::optional<XmlName> xml;
    std::string_view view;
    if (name) {
        xml.emplace(*name);
        if (xml->empty()) return 0;
        view = xml->view();
    }
    const pugi::xml_node start = fromChild ? node.first_child() : node.next_sibling();
    return S().HandleOf(*doc, NextElement(start, name ? &view : nullptr));
}

ZVHANDLE FindWithAttrFrom(ZVHANDLE anchor, bool fromChild, std::string_view attribute,
                          std::string_view text) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(anchor, &doc);
    if (!node) return 0;
    return S().HandleOf(
        *doc, NextWithAttr(doc, fromChild ? node.first_child() : node.next_sibling(), attribute, text));
}

// Copies attributes and children of `source` into `target`.
void CopyContent(pugi::xml_node source, Doc* doc, pugi::xml_node target) {
    // A foreign file may repeat an attribute; the getters see the first. A repeat is copied
    // as a repeat, so that the copy reads as the source does.
    std::unordered_set<std::string_view> seen;
    for (pugi::xml_attribute a : source.attributes()) {
        const bool repeat = !seen.insert(zvdom::BareName(a)).second;
        pugi::xml_attribute existing =
            repeat ? pugi::xml_attribute() : zvdom::FindAttrXml(doc, target, zvdom::BareName(a));
        if (existing) {
            existing.set_name(a.name());
            existing.set_value(a.value());
        } else {
            zvdom::AppendAttrCopy(doc, target, a);
        }
    }
    for (pugi::xml_node child : source.children()) target.append_copy(child);
}

bool IsInside(pugi::xml_node node, pugi::xml_node ancestor) {
    for (; node; node = node.parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

ZVHANDLE ZVDOM_AddChildElement(ZVHANDLE parent, std::string_view name) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(parent, &doc);
    const XmlName xml(name);
    if (!node || xml.empty()) return 0;
    pugi::xml_node child = node.append_child(pugi::node_element);
    child.set_name(std::string(xml.view()).c_str());
    return S().HandleOf(*doc, child);
}

ZVHANDLE ZVDOM_FindFirstChild(ZVHANDLE parent, std::string_view name) {
    return FindFrom(parent, true, &name);
}

ZVHANDLE ZVDOM_FindNextChild(ZVHANDLE element, std::string_view name) {
    return FindFrom(element, false, &name);
}

ZVHANDLE ZVDOM_GetFirstChild(ZVHANDLE parent) {
    return FindFrom(parent, true, nullptr);
}

ZVHANDLE ZVDOM_GetNextChild(ZVHANDLE element) {
    return FindFrom(element, false, nullptr);
}

ZVHANDLE ZVDOM_FindFirstChildWithAttr(ZVHANDLE parent, std::string_view attribute, std::string_view text) {
    return FindWithAttrFrom(parent, true, attribute, text);
}

ZVHANDLE ZVDOM_FindNextChildWithAttr(ZVHANDLE element, std::string_view attribute, std::string_view text) {
    return FindWithAttrFrom(element, false, attribute, text);
}

ZVHANDLE ZVDOM_GetParentElement(ZVHANDLE element) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(element, &doc);
    if (!node || !IsElement(node.parent())) return 0;
    return S().HandleOf(*doc, node.parent());
}

std::string ZVDOM_GetElementName(ZVHANDLE element) {
    pugi::xml_node node = S().Element(element);
    return node ? zvdom::UnescapeName(node.name()) : std::string();
}

BOOL ZVDOM_DoesElementExist(ZVHANDLE parent, std::string_view name) {
    const ZVHANDLE child = ZVDOM_FindFirstChild(parent, name);
    return child != 0 ? TRUE : FALSE;
}

void ZVDOM_DeleteElement(ZVHANDLE element) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(element, &doc);
    // The root stays: a document always has one.
    if (!node || !IsElement(node.parent())) return;
    S().Forget(*doc, node);
    node.parent().remove_child(node);
}

void ZVDOM_DeleteAllElements(ZVHANDLE parent, std::string_view name) {
    Doc* doc = nullptr;
    pugi::xml_node node = S().Element(parent, &doc);
    const XmlName xml(name);
    if (!node || xml.empty()) return;
    const std::string_view view = xml.view();
    for (pugi::xml_node child = NextElement(node.first_child(), &view); child;) {
        pugi::xml_node next = NextElement(child.next_sibling(), &view);
        S().Forget(*doc, child);
        node.remove_child(child);
        child = next;
    }
}

void ZVDOM_CloneElementTree(ZVHANDLE source, ZVHANDLE target) {
    Doc* doc = nullptr;
    pugi::xml_node from = S().Element(source);
    pugi::xml_node to = S().Element(target, &doc);
    if (!from || !to) return;
    if (IsInside(to, from)) {
        // Copy first, then insert, so the copy does not see itself.
        pugi::xml_document scratch;
        pugi::xml_node copy = scratch.append_child(pugi::node_element);
        copy.set_name("copy");
        CopyContent(from, nullptr, copy);
        CopyContent(copy, doc, to);
    } else {
        CopyContent(from, doc, to);
    }
}
