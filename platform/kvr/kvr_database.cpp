// Profile databases: folders of named sections, read from and written to documents of the
// store.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>

#include "platform/kvr/kvr.h"
#include "platform/kvr/kvr_state.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/utf8.h"
#include "platform/zvdom/zvdom.h"

namespace kvr {
namespace {

constexpr const char* kFormat = "kvw";
constexpr const char* kGraphicOptions = "graphics";
constexpr size_t kMaxName = 35;  // the callers' name buffers hold 36 characters
// 128 one-letter folders and a one-letter name fill the callers' 260-character path buffer;
// deeper folders cannot be named, so a file that nests deeper is not opened.
constexpr size_t kMaxFolderDepth = 128;
// A report lists this many findings and counts the rest.
constexpr size_t kMaxReportLines = 20;

Database* FindDatabase(int handle) {
    auto& dbs = GetState().databases;
    const auto it = dbs.find(handle);
    return it == dbs.end() ? nullptr : it->second.get();
}

// "\A\B\name" -> {"A", "B", "name"}; empty parts are skipped.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

Node* FindChild(Node& folder, const std::string& name, bool isFolder) {
    for (Node& n : folder.children)
        if (n.isFolder == isFolder && n.name == name) return &n;
    return nullptr;
}

// The folder a path names; with create, missing folders are made on the way.
Node* FindFolder(Node& root, const std::vector<std::string>& parts, size_t count, bool create) {
    if (count > kMaxFolderDepth) return nullptr;  // never stored, so never found either
    Node* at = &root;
    for (size_t i = 0; i < count; ++i) {
        Node* next = FindChild(*at, parts[i], true);
        if (!next) {
            if (!create || parts[i].size() > kMaxName) return nullptr;
            at->children.push_back(Node{true, parts[i], {}, {}, {}, {}});
            next = &at->children.back();
        }
        at = next;
    }
    return at;
}

Node* FindProfile(Database& db, const std::string& path) {
    const auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    Node* folder = FindFolder(db.root, parts, parts.size() - 1, false);
    return folder ? FindChild(*folder, parts.back(), false) : nullptr;
}

Section ReadSection(ZVHANDLE e) {
    Section section;
    section.initType = static_cast<int>(ZVDOM_GetInt(e, "type")) == 1 ? 1 : 0;
    for (ZVHANDLE w = ZVDOM_FindFirstChild(e, "wline"); w; w = ZVDOM_FindNextChild(w, "wline")) {
        WallLine l;
        l.record.kind = static_cast<std::uint8_t>(ZVDOM_GetInt(w, "kind"));
        l.record.i4 = static_cast<std::int32_t>(ZVDOM_GetInt(w, "i4"));
        double* values[] = {&l.record.y1, &l.record.z1,  &l.record.y2,  &l.record.z2,  &l.record.t1,
                            &l.record.t2, &l.record.ra1, &l.record.ra2, &l.record.rb1, &l.record.rb2};
        const char* names[] = {"y1", "z1", "y2", "z2", "t1", "t2", "ra1", "ra2", "rb1", "rb2"};
        for (size_t i = 0; i < std::size(names); ++i) *values[i] = ZVDOM_GetDouble(w, names[i]);
        ZVDOM_GetBinData(w, "group", l.group.bytes, sizeof l.group.bytes);
        l.param = static_cast<int>(ZVDOM_GetInt(w, "param"));
        section.lines.push_back(l);
    }
    return section;
}

Node ReadMember(ZVHANDLE e, bool isFolder, const std::shared_ptr<const void>& document) {
    Node n;
    n.isFolder = isFolder;
    const std::string stored = ZVDOM_GetString(e, "name");
    n.name = std::string(CutUtf8(stored, kMaxName));
    if (n.name != stored) n.storedName = stored;
    if (!isFolder) n.unread = std::make_shared<const UnreadSection>(UnreadSection{document, e});
    return n;
}

// Reads the folders and profiles below the document's root element, without recursion:
// false when folders nest deeper than a path can reach.
bool ReadTree(ZVHANDLE top, Node& root, const std::shared_ptr<const void>& document) {
    struct Level {
        ZVHANDLE next;  // the next element to read in this folder
        Node* folder;
    };
    std::vector<Level> open{{ZVDOM_GetFirstChild(top), &root}};
    while (!open.empty()) {
        const ZVHANDLE e = open.back().next;
        Node* folder = open.back().folder;
        if (!e) {
            open.pop_back();
            continue;
        }
        open.back().next = ZVDOM_GetNextChild(e);
        const std::string kind = ZVDOM_GetElementName(e);
        if (kind == "profile") {
            folder->children.push_back(ReadMember(e, false, document));
        } else if (kind == "folder") {
            if (open.size() > kMaxFolderDepth) return false;
            folder->children.push_back(ReadMember(e, true, document));
            // The parent gains no member until this folder is done, so the address holds.
            open.push_back({ZVDOM_GetFirstChild(e), &folder->children.back()});
        }
    }
    return true;
}

std::string StoredName(const Node& n) {
    return n.storedName.empty() ? n.name : n.storedName;
}

// Members that no path reaches, one line each: empty names, names holding the separator,
// and the later of two equal names (paths compare exactly); folders below an unreachable
// folder are not visited.
void FindNameProblems(const Node& folder, const std::string& at, std::vector<std::string>& lines,
                      size_t& count) {
    std::map<std::string, const Node*> seen[2];  // profiles, folders
    for (const Node& n : folder.children) {
        const std::string path = at + "\\" + StoredName(n);
        std::string problem;
        if (n.name.empty()) {
            problem = Format("\"%s\": leerer Name", path.c_str());
        } else if (n.name.find('\\') != std::string::npos) {
            problem = Format("\"%s\": der Name enthält \"\\\"", path.c_str());
        } else if (const auto [it, added] = seen[n.isFolder].emplace(n.name, &n); !added) {
            const Node& first = *it->second;
            const bool cut = !n.storedName.empty() || !first.storedName.empty();
            problem = Format("\"%s\" und \"%s\": gleicher Name%s", (at + "\\" + StoredName(first)).c_str(),
                             path.c_str(), cut ? Format(" in den ersten %zu Zeichen", kMaxName).c_str() : "");
        } else if (n.isFolder) {
            FindNameProblems(n, path, lines, count);  // depth bounded by kMaxFolderDepth
        }
        if (problem.empty()) continue;
        if (++count <= kMaxReportLines) lines.push_back(problem);
    }
}

// Shows a finding about a file, once for the same text.
void Report(const std::string& path, const std::string& text) {
    std::string& last = GetState().reported[path];
    if (last == text) return;
    last = text;
    if (!text.empty()) AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

void ReportNames(const std::string& path, const Node& root) {
    std::vector<std::string> lines;
    size_t count = 0;
    FindNameProblems(root, "", lines, count);
    if (count == 0) return Report(path, {});
    std::string text = Format(
        "Die Profildatenbank \"%s\" enthält Namen, unter denen nicht jeder Eintrag "
        "erreichbar ist:\n",
        path.c_str());
    for (const std::string& line : lines) text += "\n" + line;
    if (count > lines.size()) text += Format("\n... und %zu weitere", count - lines.size());
    text += "\n\nBeim Speichern bleiben alle Einträge mit ihren Namen erhalten.";
    Report(path, text);
}

void WriteFolder(ZVHANDLE element, const Node& folder) {
    for (const Node& n : folder.children) {
        const ZVHANDLE e = ZVDOM_AddChildElement(element, n.isFolder ? "folder" : "profile");
        ZVDOM_SetString(e, "name", StoredName(n));
        if (n.isFolder) {
            WriteFolder(e, n);  // depth bounded by kMaxFolderDepth
            continue;
        }
        const Section section = n.unread ? ReadSection(n.unread->element) : n.section;
        ZVDOM_SetInt(e, "type", section.initType);
        for (const WallLine& l : section.lines) {
            const ZVHANDLE w = ZVDOM_AddChildElement(e, "wline");
            ZVDOM_SetInt(w, "kind", l.record.kind);
            ZVDOM_SetInt(w, "i4", l.record.i4);
            const double values[] = {l.record.y1, l.record.z1,  l.record.y2,  l.record.z2,  l.record.t1,
                                     l.record.t2, l.record.ra1, l.record.ra2, l.record.rb1, l.record.rb2};
            const char* names[] = {"y1", "z1", "y2", "z2", "t1", "t2", "ra1", "ra2", "rb1", "rb2"};
            for (size_t i = 0; i < std::size(names); ++i) ZVDOM_SetDouble(w, names[i], values[i]);
            ZVDOM_SetBinData(w, "group", sizeof l.group.bytes, l.group.bytes);
            ZVDOM_SetInt(w, "param", l.param);
        }
    }
}

FileStamp StampOf(const std::string& path) {
    struct stat st;
    if (::stat(ResolveExistingPath(path).c_str(), &st) != 0) return {};
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec),
            static_cast<long long>(st.st_mtim.tv_nsec)};
}

// Reads a database file into a folder tree and reports what it finds wrong with the
// names; false when the file is missing, not a database or nested too deep.
bool ReadDatabaseFile(const std::string& path, Node& root, GraphicOptions& options) {
    const auto reportTooDeep = [&] {
        Report(path, Format("Die Profildatenbank \"%s\" ist tiefer als %zu Ordnerebenen verschachtelt und "
                            "wird nicht geöffnet.",
                            path.c_str(), kMaxFolderDepth));
    };
    errno = 0;
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    if (!doc) {
        // nested past the document store's own bound, so deeper than any folder tree
        if (errno == ELOOP) reportTooDeep();
        return false;
    }
    // Closed when neither the tree nor a copy of one of its profiles still needs it.
    const std::shared_ptr<const void> document(nullptr, [doc](const void*) { ZVDOM_CloseDoc(doc); });
    const ZVHANDLE top = ZVDOM_GetRootElement(doc);
    const bool isDatabase = ZVDOM_GetString(top, "format") == kFormat;
    const bool read = isDatabase && ReadTree(top, root, document);
    options.fill(0);
    // a block of another length is not this library's: it reads as none
    if (read && ZVDOM_GetBinDataLength(top, kGraphicOptions) == options.size())
        ZVDOM_GetBinData(top, kGraphicOptions, options.data(), options.size());
    if (isDatabase && !read) {
        root = Node{};
        reportTooDeep();
        return false;
    }
    if (read) ReportNames(path, root);
    return read;
}

// The database of a handle, read again first when its file was rewritten by someone else
// and the copy in memory has no changes of its own (several catalogues share one handle).
Database* CurrentDatabase(int handle) {
    Database* db = FindDatabase(handle);
    if (!db || db->changed) return db;
    const FileStamp now = StampOf(db->path);
    if (now == db->stamp || now.size < 0) return db;
    // A rewrite that does not read keeps the copy, and is not read again until it changes.
    db->stamp = now;
    Node fresh;
    GraphicOptions options{};
    if (!ReadDatabaseFile(db->path, fresh, options)) return db;
    db->root = std::move(fresh);
    db->graphicOptions = options;
    db->walkFolder = nullptr;
    return db;
}

bool FileExists(const std::string& path) {
    return StampOf(path).size >= 0;
}

int Register(std::unique_ptr<Database> db) {
    State& s = GetState();
    const int handle = s.nextDatabase++;
    s.databases[handle] = std::move(db);
    return handle;
}

}  // namespace
}  // namespace kvr

using namespace kvr;

Section& kvr::SectionOf(Node& profile) {
    if (profile.unread) {
        profile.section = ReadSection(profile.unread->element);
        profile.unread.reset();
    }
    return profile.section;
}

int KVR_DB_Open(const std::string& path, int mode) {
    if (path.empty() || mode < 0 || mode > 3) return -1;
    auto db = std::make_unique<Database>();
    db->path = path;
    db->stamp = StampOf(path);
    if (ReadDatabaseFile(path, db->root, db->graphicOptions)) return Register(std::move(db));
    // Modes 1 and 3 start a new database for a missing file, never over a damaged one.
    if ((mode == 1 || mode == 3) && !FileExists(path)) {
        db->changed = true;
        return Register(std::move(db));
    }
    return -1;
}

int KVR_DB_Close(int db) {
    return GetState().databases.erase(db) ? 0 : -1;
}

int KVR_DB_Save(int handle, const std::string& path) {
    Database* db = FindDatabase(handle);
    if (!db) return -1;
    const std::string target = path.empty() ? db->path : path;
    const ZVHANDLE doc = ZVDOM_CreateDoc(target);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "format", kFormat);
    ZVDOM_SetInt(root, "version", 1);
    // written only once set, so that a database without them keeps its bytes
    if (std::any_of(db->graphicOptions.begin(), db->graphicOptions.end(),
                    [](unsigned char b) { return b != 0; }))
        ZVDOM_SetBinData(root, kGraphicOptions, db->graphicOptions.size(), db->graphicOptions.data());
    WriteFolder(root, db->root);
    const BOOL saved = ZVDOM_SaveDocAs(doc, target);
    ZVDOM_CloseDoc(doc);
    if (saved && target == db->path) {
        db->stamp = StampOf(target);
        db->changed = false;
    }
    return saved ? 0 : -1;
}

int KVR_DB_GetGraphicOptions(int handle, void* block) {
    const Database* db = CurrentDatabase(handle);
    if (!db || !block) return -1;
    std::memcpy(block, db->graphicOptions.data(), db->graphicOptions.size());
    return 0;
}

int KVR_DB_SetGraphicOptions(int handle, const void* block) {
    Database* db = CurrentDatabase(handle);
    if (!db || !block) return -1;
    std::memcpy(db->graphicOptions.data(), block, db->graphicOptions.size());
    db->changed = true;
    return 0;
}

int KVR_DB_GetFilePath(int handle, std::string& path) {
    const Database* db = FindDatabase(handle);
    if (!db) return 0;
    path = db->path;
    return 1;
}

namespace {
int NextMember(Database* db, std::string& name) {
    if (!db || !db->walkFolder || db->walkNext >= db->walkFolder->children.size()) return -1;
    const Node& n = db->walkFolder->children[db->walkNext++];
    name = n.name;
    return n.isFolder ? 1 : 0;
}
}  // namespace

int KVR_DB_GetFirstFolderMember(int handle, const std::string& folder, std::string& name) {
    Database* db = CurrentDatabase(handle);
    if (!db) return -1;
    const auto parts = SplitPath(folder);
    db->walkFolder = FindFolder(db->root, parts, parts.size(), false);
    db->walkNext = 0;
    return NextMember(db, name);
}

int KVR_DB_GetNextFolderMember(int handle, std::string& name) {
    return NextMember(FindDatabase(handle), name);
}

int KVR_DB_FindFirstMember(int handle, const std::string& name, std::string& path) {
    Database* db = CurrentDatabase(handle);
    if (!db) return 0;
    const std::function<bool(const Node&, const std::string&)> walk = [&](const Node& folder,
                                                                          const std::string& at) {
        for (const Node& n : folder.children) {
            if (!n.isFolder && n.name == name) {
                path = at + "\\" + n.name;
                return true;
            }
            if (n.isFolder && walk(n, at + "\\" + n.name)) return true;
        }
        return false;
    };
    return walk(db->root, "") ? 1 : 0;
}

int KVR_DB_GetProject(int handle, const std::string& path, int object) {
    Database* db = CurrentDatabase(handle);
    Object* o = FindObject(object);
    Node* n = db ? FindProfile(*db, path) : nullptr;
    if (!n || !o) return -1;
    *o = Object{};
    o->section = SectionOf(*n);
    return 0;
}

int KVR_DB_AddProject(int handle, const std::string& path, int object) {
    Database* db = FindDatabase(handle);
    const Object* o = FindObject(object);
    const auto parts = SplitPath(path);
    if (!db || !o || parts.empty() || parts.back().size() > kMaxName) return -1;
    db->walkFolder = nullptr;  // adding may move the folders in memory
    Node* folder = FindFolder(db->root, parts, parts.size() - 1, true);
    if (!folder) return -1;
    if (Node* existing = FindChild(*folder, parts.back(), false)) {
        existing->section = o->section;
        existing->unread.reset();
    } else {
        folder->children.push_back(Node{false, parts.back(), {}, o->section, {}, {}});
    }
    db->changed = true;
    return 0;
}

int KVR_DB_SetProject(int handle, const std::string& path, int object) {
    Database* db = FindDatabase(handle);
    const Object* o = FindObject(object);
    Node* n = db ? FindProfile(*db, path) : nullptr;
    if (!n || !o) return -1;
    n->section = o->section;
    n->unread.reset();
    db->changed = true;
    return 0;
}

int KVR_DB_DeleteProject(int handle, const std::string& path) {
    Database* db = FindDatabase(handle);
    const auto parts = SplitPath(path);
    if (!db || parts.empty()) return -1;
    Node* folder = FindFolder(db->root, parts, parts.size() - 1, false);
    if (!folder) return -1;
    auto& c = folder->children;
    for (auto it = c.begin(); it != c.end(); ++it)
        if (!it->isFolder && it->name == parts.back()) {
            // The member walk may point into this folder: restart it rather than skip.
            if (db->walkFolder == folder) db->walkFolder = nullptr;
            c.erase(it);
            db->changed = true;
            return 0;
        }
    return -1;
}

int KVR_DB_MakeFolder(int handle, const std::string& folder) {
    Database* db = FindDatabase(handle);
    const auto parts = SplitPath(folder);
    if (!db || parts.empty()) return -1;
    db->walkFolder = nullptr;  // adding may move the folders in memory
    if (!FindFolder(db->root, parts, parts.size(), true)) return -1;
    db->changed = true;
    return 0;
}

namespace {

KvrProjectDialogHandler& ProjectDialogHandler() {
    static KvrProjectDialogHandler handler;
    return handler;
}

void CollectProfiles(const Node& folder, const std::string& at, std::vector<std::string>& paths) {
    for (const Node& n : folder.children) {
        if (n.isFolder)
            CollectProfiles(n, at + "\\" + n.name, paths);  // depth bounded by kMaxFolderDepth
        else
            paths.push_back(at + "\\" + n.name);
    }
}

}  // namespace

KvrProjectDialogHandler SetKvrProjectDialogHandler(KvrProjectDialogHandler handler) {
    KvrProjectDialogHandler previous = std::move(ProjectDialogHandler());
    ProjectDialogHandler() = std::move(handler);
    return previous;
}

int KVR_DB_ProjectDialog(int handle, int object, int /*flags*/, std::string& name, int /*reserved*/) {
    Database* db = CurrentDatabase(handle);
    if (!db || !FindObject(object)) return -1;
    KvrProjectDialogRequest request;
    request.db = handle;
    request.name = name;
    CollectProfiles(db->root, "", request.members);
    const bool scripted = static_cast<bool>(ProjectDialogHandler());
    const std::optional<std::string> chosen = scripted ? ProjectDialogHandler()(request) : std::nullopt;
    // a path the database does not hold is no choice
    const bool loaded = chosen && KVR_DB_GetProject(handle, *chosen, object) >= 0;
    RecordUiEvent(
        {UiEventKind::Modal, "KVR_DB_ProjectDialog", loaded ? *chosen : "", loaded ? 1 : 0, scripted});
    if (!loaded) return -1;
    name = chosen->substr(chosen->rfind('\\') + 1);
    return 0;
}
