// Documents: create, open, save, close.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/win/files.h"
#include "platform/zvdom/base64.h"
#include "platform/zvdom/names.h"
#include "platform/zvdom/store.h"

using zvdom::Doc;
using zvdom::Store;

namespace {

constexpr unsigned kParseOptions = pugi::parse_default;

std::string AbsolutePath(std::string_view path) {
    std::string native = NativePath(path);
    if (native.empty() || native.front() == '/') return native;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return native;
    std::string out = cwd;
    if (out.back() != '/') out.push_back('/');
    if (native.rfind("./", 0) == 0) native.erase(0, 2);
    return out + native;
}

struct StringWriter : pugi::xml_writer {
    explicit StringWriter(std::string& out) : out(out) {}
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
    std::string& out;
};

void AppendEscapedAttrValue(std::string& out, std::string_view value) {
    for (char ch : value) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    out += "&#" + std::to_string(static_cast<int>(ch)) + ';';
                } else {
                    out.push_back(ch);
                }
        }
    }
}

void AppendAttr(std::string& out, pugi::xml_attribute a) {
    out += ' ';
    out += a.name();
    out += "=\"";
    AppendEscapedAttrValue(out, a.value());
    out += '"';
}

// Indentation grows with the square of the depth; deeper documents are written unindented.
constexpr int kMaxIndentedDepth = 64;

// The depth of the tree below `top`, counted up to just past `limit`.
int Depth(pugi::xml_node top, int limit = kMaxIndentedDepth) {
    int depth = 0, deepest = 0;
    pugi::xml_node node = top.first_child();
    while (node) {
        if (node.first_child()) {
            node = node.first_child();
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
            continue;
        }
        while (node != top && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == top ? pugi::xml_node() : node.next_sibling();
    }
    return deepest;
}

// The kind prefixes of attributes ("b:" bytes, "s:" encoded text) are declared as namespaces on
// the root, after its head, so that namespace-aware XML readers take the file; the declarations
// are dropped again on opening (files written before them, with bare prefixes, read the same).
constexpr std::pair<std::string_view, std::string_view> kKindNamespaces[] = {
    {"xmlns:b", "urn:zev:zvdom:bytes"},
    {"xmlns:s", "urn:zev:zvdom:encoded-text"},
};

// Which kind prefixes the document's attributes use ('b', 's').
std::pair<bool, bool> KindPrefixesUsed(pugi::xml_node top) {
    bool bytes = false, text = false;
    std::vector<pugi::xml_node> pending{top};
    while (!pending.empty() && !(bytes && text)) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        for (pugi::xml_attribute a : node.attributes()) {
            const zvdom::Kind kind = zvdom::KindOf(a);
            bytes = bytes || kind == zvdom::Kind::Bytes;
            text = text || kind == zvdom::Kind::EncodedText;
        }
        for (pugi::xml_node child : node.children())
            if (zvdom::IsElement(child)) pending.push_back(child);
    }
    return {bytes, text};
}

// The declarations of the kind prefixes the document uses, for the root's start tag; none that
// the root already carries under that name (a foreign file's own).
void AppendKindNamespaces(std::string& out, pugi::xml_node root) {
    const auto [bytes, text] = KindPrefixesUsed(root);
    const bool used[] = {bytes, text};
    for (std::size_t i = 0; i < std::size(kKindNamespaces); ++i) {
        const auto& [name, uri] = kKindNamespaces[i];
        if (!used[i] || root.attribute(std::string(name).c_str())) continue;
        out.append(" ").append(name).append("=\"").append(uri).append("\"");
    }
}

// The namespaces in scope while a file's tree is read: (prefix, URI), innermost last.
using Bindings = std::vector<std::pair<std::string, std::string>>;

const std::string* BoundTo(const Bindings& bindings, std::string_view prefix) {
    for (auto b = bindings.rbegin(); b != bindings.rend(); ++b)
        if (b->first == prefix) return &b->second;
    return nullptr;
}

// An attribute's name as the store holds it: the kind prefixes by their namespace, whatever the
// file called it ("ns0:" bound to the bytes' URI is "b:"; an undeclared "b:" or "s:" as files
// of before the declarations wrote it), any other prefix part of the name (escaped).
std::string StoredAttributeName(std::string_view name, const Bindings& bindings) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return zvdom::ValidXmlName(name);
    const std::string_view prefix = name.substr(0, colon), local = name.substr(colon + 1);
    const std::string* uri = BoundTo(bindings, prefix);
    for (const auto& [declaration, kindUri] : kKindNamespaces) {
        const std::string_view kind = declaration.substr(6);  // after "xmlns:"
        if (uri ? *uri == kindUri : prefix == kind)
            return std::string(kind) + ":" + zvdom::ValidXmlName(local);
    }
    return zvdom::ValidXmlName(name);
}

// One element's names and attributes as the store holds them: its declarations go (no prefix
// stays that needs one; the kind prefixes are declared by the save), and a text that XML cannot
// carry is kept encoded. (A repeated name stays, as the getters read it; a save writes the
// first.)
void NormalizeElement(pugi::xml_node node, const Bindings& bindings, bool plainText) {
    if (!zvdom::IsAsciiXmlName(node.name())) {
        if (const std::string name = zvdom::ValidXmlName(node.name()); name != node.name())
            node.set_name(name.c_str());
    }
    for (pugi::xml_attribute a = node.first_attribute(); a;) {
        const pugi::xml_attribute next = a.next_attribute();
        const std::string_view name = a.name();
        if (name.rfind("xmlns:", 0) == 0) {
            node.remove_attribute(a);
            a = next;
            continue;
        }
        // Nearly every name is plain ASCII and stays as it is: no copy made for it.
        if (!zvdom::IsAsciiXmlName(name)) {
            const std::string stored = StoredAttributeName(name, bindings);
            if (stored != name) a.set_name(stored.c_str());
        }
        if (plainText) {
            a = next;
            continue;
        }
        const std::string_view value = a.value();
        if (!zvdom::IsXmlSafeText(value)) {
            // text as it was read, encoded; damaged bytes read as none either way
            if (zvdom::KindOf(a) == zvdom::Kind::Text) {
                a.set_name(("s:" + std::string(zvdom::BareName(a))).c_str());
                a.set_value(zvdom::Base64Encode(value.data(), value.size()).c_str());
            } else {
                a.set_value("");
            }
        }
        a = next;
    }
}

// Whether a name read from a file of plain ASCII needs normalizing: in such a file the parser
// takes only letters, digits, "_", "-", "." and ":" into a name, and all but ":" stay as they
// are. Looks at the name's bytes once, without measuring it first.
bool HasColon(const char* name) {
    for (; *name; ++name)
        if (*name == ':') return true;
    return false;
}

// Whether an element of a plain ASCII file needs normalizing: its name or an attribute's name
// holds a colon (a prefix, a namespace declaration).
bool PlainElementNeedsNames(pugi::xml_node node) {
    if (HasColon(node.name())) return true;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (HasColon(a.name())) return true;
    return false;
}

// Where the names of a file of plain ASCII may need normalizing: the colons of the buffer it
// was parsed from in place (PlainXmlPrefix noted them), which every name of the tree points into.
struct PlainNames {
    const char* buffer;
    std::size_t size;
    const std::vector<std::size_t>& colons;

    // Whether the buffer holds a colon from `from` up to `to` (null: the end): from an element's
    // start tag up to the next element's, which holds every name of the element. A place outside
    // the buffer, or out of order, counts as holding one.
    bool ColonBetween(const char* from, const char* to) const {
        const auto at = [this](const char* p) { return reinterpret_cast<std::uintptr_t>(p) - Start(); };
        const std::size_t first = at(from);
        if (first >= size) return true;
        std::size_t last = to ? at(to) : size;
        if (last > size || last <= first) last = size;
        const auto it = std::lower_bound(colons.begin(), colons.end(), first);
        return it != colons.end() && *it < last;
    }
    std::uintptr_t Start() const { return reinterpret_cast<std::uintptr_t>(buffer); }
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the text binds the namespace prefix declared just before `at` to `uri`, as
// `="uri"` or `='uri'` (blanks around "=" allowed), literally.
bool DeclaresUri(std::string_view raw, std::size_t at, std::string_view uri) {
    while (at < raw.size() && IsBlank(raw[at])) ++at;
    if (at >= raw.size() || raw[at++] != '=') return false;
    while (at < raw.size() && IsBlank(raw[at])) ++at;
    if (at >= raw.size() || (raw[at] != '"' && raw[at] != '\'')) return false;
    const char quote = raw[at++];
    return raw.compare(at, uri.size(), uri) == 0 && at + uri.size() < raw.size() &&
           raw[at + uri.size()] == quote;
}

// Drops from the colons of a plain file (its text before parsing) those of the kind prefixes of
// attribute names: "b:" or "s:" after a blank, a name following. The store holds such a name as
// it stands, unless the file binds "b" or "s" to a namespace other than its kind's, so they stay
// when any text that looks like such a declaration does not bind its kind's.
void DropKindPrefixColons(std::string_view raw, std::vector<std::size_t>& colons) {
    const auto nameStart = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    const auto nameChar = [&](char c) {
        return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
    };
    for (const std::size_t c : colons) {
        if (c < 5 || raw.compare(c - 5, 5, "xmlns") != 0) continue;
        for (const auto& [declaration, uri] : kKindNamespaces) {
            const std::string_view prefix = declaration.substr(6);  // after "xmlns:"
            const std::size_t end = c + 1 + prefix.size();
            if (raw.compare(c + 1, prefix.size(), prefix) != 0 || (end < raw.size() && nameChar(raw[end])))
                continue;
            if (!DeclaresUri(raw, end, uri)) return;
        }
    }
    std::erase_if(colons, [&](std::size_t c) {
        return c >= 2 && c + 1 < raw.size() && (raw[c - 1] == 'b' || raw[c - 1] == 's') &&
               IsBlank(raw[c - 2]) && nameStart(raw[c + 1]);
    });
}

// The tree of a file as the store holds it, in one walk in document order (the order in which
// the parser laid the nodes out, so that the walk streams through them): text content is
// dropped (the store holds elements and attributes only, so that what is saved is exactly what
// callers can see), and the names are made those the store holds, so that what a save writes is
// namespace-well-formed XML whatever the file held (namespaces known by their URI, not by the
// prefix a writer chose; undeclared prefixes, repeated attributes, bytes that are no UTF-8).
// `plain`: the file held only plain ASCII (PlainXmlPrefix), so no value needs looking at, and
// only the names of elements with a colon in their tags need looking at: the others' names are
// not read at all. Walked by the parser's own walker, which follows the links itself.
class TreeNormalizer : public pugi::xml_tree_walker {
public:
    TreeNormalizer(pugi::xml_node root, const PlainNames* plain) : m_plain(plain), m_element(root) {}

    // False, and the tree left half done, when it nests deeper than every reader can follow (a
    // level counted for text too).
    bool Run() {
        pugi::xml_node root = m_element;
        root.traverse(*this);
        if (m_tooDeep) return false;
        Normalize(nullptr);
        for (pugi::xml_node text : m_texts) text.parent().remove_child(text);
        return true;
    }

    bool for_each(pugi::xml_node& node) override {
        // the root is level 0, its children depth 0
        if (depth() + 1 >= kZvdomMaxDepth) {
            m_tooDeep = true;
            return false;
        }
        // The next nodes lie further on, where the parser laid them out after this one.
        __builtin_prefetch(
            reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(node.internal_object()) + kAhead));
        if (node.type() != pugi::node_element) {
            m_texts.push_back(node);
            return true;
        }
        // the element before ends where this one starts
        const char* name = node.name();
        Normalize(name);
        m_element = node;
        m_level = static_cast<std::size_t>(depth()) + 1;
        return true;
    }

private:
    static constexpr std::size_t kAhead = 4096;

    // The element met last, whose tags end at `next` (null: the end of the file).
    void Normalize(const char* next) {
        m_bindings.resize(m_scopes[m_level]);
        const pugi::xml_node node = m_element;
        if (!m_plain || (m_plain->ColonBetween(node.name(), next) && PlainElementNeedsNames(node))) {
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
                if (std::string_view(a.name()).rfind("xmlns:", 0) == 0)
                    m_bindings.emplace_back(a.name() + 6, a.value());
            NormalizeElement(node, m_bindings, m_plain != nullptr);
        }
        // the bindings its children see
        if (m_scopes.size() < m_level + 2) m_scopes.resize(m_level + 2);
        m_scopes[m_level + 1] = m_bindings.size();
    }

    const PlainNames* m_plain;
    pugi::xml_node m_element;  // met last, normalized when the next one is met
    std::size_t m_level = 0;
    Bindings m_bindings;
    std::vector<std::size_t> m_scopes{0};  // the bindings in scope at each level
    std::vector<pugi::xml_node> m_texts;   // dropped once the walk is done
    bool m_tooDeep = false;
};

// The file text of a document. The root's start tag is written here so that "progname",
// "modulename" and "version" come first: the module registry reads them from the file head.
// `expected`: about how long the text will be (0: not known), room for which is taken at once
// instead of growing the text step by step, a copy of all of it each step.
std::string SerializeRoot(pugi::xml_node root, std::size_t expected) {
    std::string out;
    if (expected > 0) out.reserve(expected + expected / 8);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += '<';
    out += root.name();
    static constexpr std::string_view kHead[] = {"progname", "modulename", "version"};
    pugi::xml_attribute written[std::size(kHead)];
    for (std::size_t i = 0; i < std::size(kHead); ++i) {
        for (pugi::xml_attribute a : root.attributes()) {
            if (kHead[i] == a.name()) {
                AppendAttr(out, a);
                written[i] = a;
                break;
            }
        }
    }
    for (pugi::xml_attribute a : root.attributes()) {
        if (std::find(std::begin(written), std::end(written), a) == std::end(written)) AppendAttr(out, a);
    }
    AppendKindNamespaces(out, root);
    if (!root.first_child()) {
        out += "/>\n";
        return out;
    }
    out += ">\n";
    StringWriter writer(out);
    const unsigned format = Depth(root) <= kMaxIndentedDepth ? pugi::format_indent : pugi::format_raw;
    for (pugi::xml_node child : root.children()) {
        child.print(writer, "  ", format, pugi::encoding_utf8, 1);
    }
    out += "</";
    out += root.name();
    out += ">\n";
    return out;
}

// Drops the repeats of attribute names in the tree (as a foreign file may hold them): the
// getters read the first, and a file names each once.
void DropRepeatedAttributes(pugi::xml_node top) {
    std::unordered_set<std::string_view> seen;
    std::vector<pugi::xml_node> pending{top};
    while (!pending.empty()) {
        pugi::xml_node node = pending.back();
        pending.pop_back();
        seen.clear();
        for (pugi::xml_attribute a = node.first_attribute(); a;) {
            const pugi::xml_attribute next = a.next_attribute();
            if (!seen.insert(zvdom::BareName(a)).second) node.remove_attribute(a);
            a = next;
        }
        for (pugi::xml_node child : node.children())
            if (zvdom::IsElement(child)) pending.push_back(child);
    }
}

// Whether one element repeats an attribute's name: none where the store's name index of the
// element notes as many names as it has attributes; a few names are compared pair by pair.
bool RepeatsAttribute(const Doc& doc, pugi::xml_node node, std::vector<std::string_view>& names,
                      std::unordered_set<std::string_view>& seen) {
    std::size_t count = 0;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) ++count;
    if (count < 2) return false;
    if (const auto it = doc.indexes.find(node.internal_object());
        it != doc.indexes.end() && it->second.Size() == count)
        return false;
    names.clear();
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        names.push_back(zvdom::BareName(a));
    constexpr std::size_t kPairwiseUpTo = 16;
    if (count <= kPairwiseUpTo) {
        for (std::size_t i = 1; i < count; ++i)
            if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
                names.begin() + static_cast<std::ptrdiff_t>(i))
                return true;
        return false;
    }
    seen.clear();
    for (const std::string_view name : names)
        if (!seen.insert(name).second) return true;
    return false;
}

// Whether an element of the document repeats an attribute's name (as a foreign file may).
bool RepeatsAttributes(const Doc& doc) {
    std::vector<std::string_view> names;
    std::unordered_set<std::string_view> seen;
    std::vector<pugi::xml_node> pending{doc.xml.document_element()};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        if (RepeatsAttribute(doc, node, names, seen)) return true;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            if (zvdom::IsElement(child)) pending.push_back(child);
    }
    return false;
}

// The file text of a document; of a copy without the repeats where it has any.
std::string Serialize(const Doc& doc) {
    const pugi::xml_node root = doc.xml.document_element();
    if (!RepeatsAttributes(doc)) return SerializeRoot(root, doc.textSize);
    pugi::xml_document copy;
    copy.reset(doc.xml);
    DropRepeatedAttributes(copy.document_element());
    return SerializeRoot(copy.document_element(), doc.textSize);
}

// The file a save replaces: a link to an existing file is saved through to that file, so
// that the link (and every other name of the file) still shows the saved position instead
// of being replaced by a copy of its own. Empty for a read-only file, which is kept.
std::string SaveTarget(const std::string& path) {
    std::string target = path;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    if (IsReadOnlyFile(target)) {
        errno = EACCES;
        return {};
    }
    return target;
}

// The files saved since ZVDOM_TakeSavedFiles last took them.
std::vector<std::string>& SavedFiles() {
    static std::vector<std::string> saved;
    return saved;
}
constexpr std::size_t kSavedFilesKept = 256;

bool Save(Doc& doc, const std::string& path, const AtomicReplaceCheck& unchanged = {},
          const SNameLook* stood = nullptr) {
    const std::string target = SaveTarget(path);
    if (target.empty()) return false;
    const std::string text = Serialize(doc);
    doc.textSize = text.size();
    const bool saved = stood       ? WriteFileAtomicReplacing(target, {text}, *stood)
                       : unchanged ? WriteFileAtomicChecked(target, text, unchanged)
                                   : WriteFileAtomic(target, text);
    if (saved) {
        std::vector<std::string>& files = SavedFiles();
        if (files.size() == kSavedFilesKept) files.erase(files.begin());
        files.push_back(path);
    }
    return saved;
}

}  // namespace

ZVHANDLE ZVDOM_CreateDoc(std::string_view name) {
    auto doc = std::make_unique<Doc>();
    doc->xml.append_child("root");
    doc->fileName = AbsolutePath(name);
    return Store::Instance().AddDoc(std::move(doc));
}

ZVHANDLE ZVDOM_OpenDoc(std::string_view path) {
    if (path.empty()) return 0;
    const std::string native = ResolveExistingPath(path);
    // Read only regular files, into memory the parser then owns and parses in place.
    struct stat st;
    const int fd = OpenRegularFile(native, &st);
    if (fd < 0) return 0;
    if (st.st_size <= 0 || st.st_size > kZvdomMaxFileSize) {
        ::close(fd);
        errno = st.st_size > 0 ? EFBIG : errno;
        return 0;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    char* buffer = static_cast<char*>(pugi::get_memory_allocation_function()(size));
    // Read in pieces, each looked at for plain ASCII while it is still in the cache: a plain
    // file's values need no check after parsing (a second pass over cold memory, which cost
    // more than the parse), and its names only where the piece held a colon.
    constexpr std::size_t kPiece = 256 * 1024;
    std::size_t done = 0, plain = 0;
    std::vector<std::size_t> colons;
    bool scanning = true;
    while (buffer && done < size) {
        const ssize_t n = ::read(fd, buffer + done, std::min(size - done, kPiece));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
        if (!scanning) continue;
        const std::size_t noted = colons.size();
        const std::size_t piece = zvdom::PlainXmlPrefix({buffer + plain, done - plain}, colons);
        for (std::size_t k = noted; k < colons.size(); ++k) colons[k] += plain;
        plain += piece;
        // stopped short at a byte that is not plain, or at a "&" whose next byte is to come
        scanning = plain == done || (plain + 1 == done && buffer[plain] == '&');
    }
    ::close(fd);
    if (!buffer) return 0;
    if (plain == done) DropKindPrefixColons({buffer, done}, colons);
    auto doc = std::make_unique<Doc>();
    // Position files are UTF-8; guessing other encodings only opens doors to damaged input.
    const pugi::xml_parse_result result =
        doc->xml.load_buffer_inplace_own(buffer, done, kParseOptions, pugi::encoding_utf8);
    if (!result || !doc->xml.document_element()) return 0;
    // Every reader walks the tree: one nested past any document's need is refused whole.
    const PlainNames names{buffer, done, colons};
    if (!TreeNormalizer(doc->xml.document_element(), plain == done ? &names : nullptr).Run()) {
        errno = ELOOP;
        return 0;
    }
    doc->fileName = AbsolutePath(native);
    doc->textSize = done;
    return Store::Instance().AddDoc(std::move(doc));
}

BOOL ZVDOM_SaveDocAs(ZVHANDLE handle, std::string_view path) {
    Doc* doc = Store::Instance().FindDoc(handle);
    if (!doc || path.empty()) return FALSE;
    const std::string target = AbsolutePath(ResolvePathForCreate(path));
    if (!Save(*doc, target)) return FALSE;
    doc->fileName = target;
    return TRUE;
}

BOOL ZVDOM_SaveDocAsReplacing(ZVHANDLE handle, std::string_view path, const SNameLook& stood) {
    Doc* doc = Store::Instance().FindDoc(handle);
    if (!doc || path.empty()) return FALSE;
    const std::string target = AbsolutePath(ResolvePathForCreate(path));
    if (!Save(*doc, target, {}, &stood)) return FALSE;
    doc->fileName = target;
    return TRUE;
}

BOOL ZVDOM_SaveDoc(ZVHANDLE handle) {
    Doc* doc = Store::Instance().FindDoc(handle);
    if (!doc || doc->fileName.empty()) return FALSE;
    return Save(*doc, doc->fileName) ? TRUE : FALSE;
}

BOOL ZVDOM_SaveDocIfUnchanged(ZVHANDLE handle, const AtomicReplaceCheck& unchanged) {
    Doc* doc = Store::Instance().FindDoc(handle);
    if (!doc || doc->fileName.empty()) return FALSE;
    return Save(*doc, doc->fileName, unchanged) ? TRUE : FALSE;
}

std::vector<std::string> ZVDOM_TakeSavedFiles() {
    return std::exchange(SavedFiles(), {});
}

void ZVDOM_CloseDoc(ZVHANDLE handle) {
    Store::Instance().CloseDoc(handle);
}

ZVHANDLE ZVDOM_GetRootElement(ZVHANDLE handle) {
    Doc* doc = Store::Instance().FindDoc(handle);
    return doc ? Store::Instance().HandleOf(*doc, doc->xml.document_element()) : 0;
}

ZVHANDLE ZVDOM_GetDocument(ZVHANDLE element) {
    Doc* doc = nullptr;
    return Store::Instance().Element(element, &doc) ? doc->handle : 0;
}

std::string ZVDOM_GetCompleteFileName(ZVHANDLE handle) {
    Doc* doc = Store::Instance().FindDoc(handle);
    return doc ? doc->fileName : std::string();
}
