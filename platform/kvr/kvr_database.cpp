// Profile databases: folders of named sections, read from and written to documents of the
// store.
#include <sys/stat.h>

#include <functional>

#include "platform/kvr/kvr.h"
#include "platform/kvr/kvr_state.h"
#include "platform/win/files.h"
#include "platform/zvdom/zvdom.h"

namespace kvr {
namespace {

constexpr const char* kFormat = "kvw";
constexpr size_t kMaxName = 35;  // the callers' name buffers hold 36 characters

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
    Node* at = &root;
    for (size_t i = 0; i < count; ++i) {
        Node* next = FindChild(*at, parts[i], true);
        if (!next) {
            if (!create || parts[i].size() > kMaxName) return nullptr;
            at->children.push_back(Node{true, parts[i], {}, {}});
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

void ReadFolder(ZVHANDLE element, Node& folder) {
    for (ZVHANDLE e = ZVDOM_GetFirstChild(element); e; e = ZVDOM_GetNextChild(e)) {
        const std::string kind = ZVDOM_GetElementName(e);
        Node n;
        n.name = ZVDOM_GetString(e, "name").substr(0, kMaxName);
        if (kind == "folder") {
            ReadFolder(e, n);
        } else if (kind == "profile") {
            n.isFolder = false;
            n.section.initType = static_cast<int>(ZVDOM_GetInt(e, "type")) == 1 ? 1 : 0;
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
                n.section.lines.push_back(l);
            }
        } else {
            continue;
        }
        folder.children.push_back(std::move(n));
    }
}

void WriteFolder(ZVHANDLE element, const Node& folder) {
    for (const Node& n : folder.children) {
        const ZVHANDLE e = ZVDOM_AddChildElement(element, n.isFolder ? "folder" : "profile");
        ZVDOM_SetString(e, "name", n.name);
        if (n.isFolder) {
            WriteFolder(e, n);
            continue;
        }
        ZVDOM_SetInt(e, "type", n.section.initType);
        for (const WallLine& l : n.section.lines) {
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

// Reads a database file into a folder tree; false when it is missing or not a database.
bool ReadDatabaseFile(const std::string& path, Node& root) {
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    if (!doc) return false;
    const ZVHANDLE top = ZVDOM_GetRootElement(doc);
    const bool isDatabase = ZVDOM_GetString(top, "format") == kFormat;
    if (isDatabase) ReadFolder(top, root);
    ZVDOM_CloseDoc(doc);
    return isDatabase;
}

// The database of a handle, read again first when its file was rewritten by someone else
// and the copy in memory has no changes of its own (several catalogues share one handle).
Database* CurrentDatabase(int handle) {
    Database* db = FindDatabase(handle);
    if (!db || db->changed) return db;
    const FileStamp now = StampOf(db->path);
    if (now == db->stamp || now.size < 0) return db;
    Node fresh{true, "", {}, {}};
    if (!ReadDatabaseFile(db->path, fresh)) return db;
    db->root = std::move(fresh);
    db->walkFolder = nullptr;
    db->stamp = now;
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

int KVR_DB_Open(const std::string& path, int mode) {
    if (path.empty() || mode < 0 || mode > 3) return -1;
    auto db = std::make_unique<Database>();
    db->path = path;
    db->stamp = StampOf(path);
    if (ReadDatabaseFile(path, db->root)) return Register(std::move(db));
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
    WriteFolder(root, db->root);
    const BOOL saved = ZVDOM_SaveDocAs(doc, target);
    ZVDOM_CloseDoc(doc);
    if (saved && target == db->path) {
        db->stamp = StampOf(target);
        db->changed = false;
    }
    return saved ? 0 : -1;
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
    const Node* n = db ? FindProfile(*db, path) : nullptr;
    if (!n || !o) return -1;
    *o = Object{};
    o->section = n->section;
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
    } else {
        folder->children.push_back(Node{false, parts.back(), {}, o->section});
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
