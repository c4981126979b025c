// Profile database files built to break the reader: deep folders, long, equal and
// unreachable names. Each opens with a warning naming what is wrong or fails cleanly, and a
// save keeps every member under its own name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/kvr/kvr.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/temp_dir.h"

namespace {

using MemberList = std::vector<std::pair<int, std::string>>;

std::string Database(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root format=\"kvw\" version=\"1\">" + body +
           "</root>\n";
}

std::string Profile(const std::string& name) {
    return "<profile name=\"" + name +
           "\" type=\"0\"><wline kind=\"0\" z2=\"10\" t1=\"1\" t2=\"1\"/></profile>";
}

std::string Folder(const std::string& name, const std::string& body) {
    return "<folder name=\"" + name + "\">" + body + "</folder>";
}

// Folders "f" nested `depth` deep with a profile "p" in the deepest.
std::string Nested(size_t depth) {
    std::string body;
    for (size_t i = 0; i < depth; ++i) body += "<folder name=\"f\">";
    body += Profile("p");
    for (size_t i = 0; i < depth; ++i) body += "</folder>";
    return Database(body);
}

std::string NestedPath(size_t depth) {
    std::string path;
    for (size_t i = 0; i < depth; ++i) path += "\\f";
    return path + "\\p";
}

std::string Repeated(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

MemberList List(int db, const std::string& folder) {
    MemberList out;
    std::string name;
    for (int r = KVR_DB_GetFirstFolderMember(db, folder, name); r != -1;
         r = KVR_DB_GetNextFolderMember(db, name))
        out.emplace_back(r, name);
    return out;
}

// Element names and "name" attributes of a file's members in document order.
std::vector<std::string> StoredNames(const std::string& path) {
    std::vector<std::string> names;
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    std::vector<ZVHANDLE> pending{ZVDOM_GetRootElement(doc)};
    while (!pending.empty()) {
        const ZVHANDLE e = pending.back();
        pending.pop_back();
        std::vector<ZVHANDLE> children;
        for (ZVHANDLE c = ZVDOM_GetFirstChild(e); c; c = ZVDOM_GetNextChild(c))
            if (ZVDOM_GetElementName(c) != "wline") children.push_back(c);
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
        if (e != ZVDOM_GetRootElement(doc))
            names.push_back(ZVDOM_GetElementName(e) + ":" + ZVDOM_GetString(e, "name"));
    }
    ZVDOM_CloseDoc(doc);
    return names;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WarningBoxes {
public:
    WarningBoxes() {
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            texts.push_back(r.text);
            return IDOK;
        });
    }
    ~WarningBoxes() { SetMessageBoxHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    MessageBoxHandler m_previous;
};

const std::string kLongA = "HEB 1000 x 300 x 19 x 36 Sonderprofil A";  // 39 bytes
const std::string kLongB = "HEB 1000 x 300 x 19 x 36 Sonderprofil B";
const std::string kLongCut = kLongA.substr(0, 35);
const std::string kUmlauts = Repeated("Ä", 20);  // 40 bytes: the 35th byte is inside a letter

struct HostileCase {
    const char* what;
    std::string file;
    bool opens;
    MemberList root;                    // the root's members as listed
    std::vector<std::string> found;     // paths that load a profile
    std::vector<std::string> reported;  // texts of the one warning; none: no warning
};

const HostileCase kHostileFiles[] = {
    {"folders nested 10,000 deep", Nested(10000), false, {}, {}, {"tiefer als 128 Ordnerebenen"}},
    {"folders nested 100,000 deep", Nested(100000), false, {}, {}, {"tiefer als 128 Ordnerebenen"}},
    {"folders nested 129 deep", Nested(129), false, {}, {}, {"tiefer als 128 Ordnerebenen"}},
    {"folders nested 128 deep", Nested(128), true, {{1, "f"}}, {NestedPath(128)}, {}},
    {"a long name is cut between two characters",
     Database(Profile(kUmlauts)),
     true,
     {{0, Repeated("Ä", 17)}},
     {"\\" + Repeated("Ä", 17)},
     {}},
    {"two long names equal in their first 35 bytes",
     Database(Profile(kLongA) + Profile(kLongB)),
     true,
     {{0, kLongCut}, {0, kLongCut}},
     {"\\" + kLongCut},
     {"\"\\" + kLongA + "\" und \"\\" + kLongB + "\": gleicher Name in den ersten 35 Zeichen"}},
    {"two equal names",
     Database(Folder("IPE", Profile("IPE 100") + Profile("IPE 100"))),
     true,
     {{1, "IPE"}},
     {"\\IPE\\IPE 100"},
     {"\"\\IPE\\IPE 100\" und \"\\IPE\\IPE 100\": gleicher Name"}},
    {"names equal but for letter case: paths tell them apart",
     Database(Profile("IPE 100") + Profile("ipe 100") + Profile("Übergröße") + Profile("übergröße")),
     true,
     {{0, "IPE 100"}, {0, "ipe 100"}, {0, "Übergröße"}, {0, "übergröße"}},
     {"\\IPE 100", "\\ipe 100", "\\Übergröße", "\\übergröße"},
     {}},
    {"two folders of one name: the second's members are out of reach",
     Database(Folder("U", Profile("U 100")) + Folder("U", Profile("U 120"))),
     true,
     {{1, "U"}, {1, "U"}},
     {"\\U\\U 100"},
     {"\"\\U\" und \"\\U\": gleicher Name"}},
    {"a backslash in a name",
     Database(Profile("L 50\\5") + Folder("A\\B", Profile("x"))),
     true,
     {{0, "L 50\\5"}, {1, "A\\B"}},
     {},
     {"\"\\L 50\\5\": der Name enthält \"\\\"", "\"\\A\\B\": der Name enthält"}},
    {"an empty name",
     Database(Profile("") + Profile("ok")),
     true,
     {{0, ""}, {0, "ok"}},
     {"\\ok"},
     {"\"\\\": leerer Name"}},
    {"a folder and a profile may share a name",
     Database(Folder("T", Profile("T")) + Profile("T")),
     true,
     {{1, "T"}, {0, "T"}},
     {"\\T", "\\T\\T"},
     {}},
    {"a thousand equal names are counted, not all listed",
     Database(Repeated(Profile("X"), 1000)),
     true,
     {},
     {"\\X"},
     {"... und 979 weitere"}},
};

TEST(KvrHostileFiles, OpenWithAWarningOrFailCleanlyAndSaveEveryName) {
    TempDir dir;
    int number = 0;
    for (const HostileCase& c : kHostileFiles) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Write("hostile" + std::to_string(++number) + ".kvw", c.file);
        WarningBoxes boxes;
        const int db = KVR_DB_Open(path, 1);
        if (c.reported.empty()) {
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
        } else {
            ASSERT_EQ(boxes.texts.size(), 1u);
            for (const std::string& text : c.reported)
                EXPECT_NE(boxes.texts[0].find(text), std::string::npos) << text;
            EXPECT_NE(boxes.texts[0].find(path), std::string::npos) << "names the file";
        }
        if (!c.opens) {
            EXPECT_LT(db, 0);
            EXPECT_EQ(ReadFile(path), c.file) << "mode 1 starts no new database over the file";
            continue;
        }
        ASSERT_GE(db, 0);
        if (!c.root.empty()) {
            EXPECT_EQ(List(db, ""), c.root);
        }
        const int object = KVR_PRO_Create();
        for (const std::string& p : c.found) EXPECT_EQ(KVR_DB_GetProject(db, p, object), 0) << p;
        KVR_PRO_Delete(object);

        // Nothing is merged or renamed by a save.
        const std::string saved = path + ".saved.kvw";
        ASSERT_EQ(KVR_DB_Save(db, saved), 0);
        EXPECT_EQ(StoredNames(saved), StoredNames(path));
        KVR_DB_Close(db);
    }
}

TEST(KvrHostileFiles, ADeepFileIsNeitherOpenedNorReplacedInAnyMode) {
    TempDir dir;
    const std::string path = dir.Write("deep.kvw", Nested(200));
    WarningBoxes boxes;
    for (int mode = 0; mode <= 3; ++mode) EXPECT_LT(KVR_DB_Open(path, mode), 0) << mode;
    EXPECT_EQ(boxes.texts.size(), 1u) << "the same finding is shown once";
    EXPECT_EQ(StoredNames(path).size(), 201u) << "the file stays as it was";
}

TEST(KvrHostileFiles, PathsDeeperThanAFileMayNestAreRefused) {
    TempDir dir;
    const int db = KVR_DB_Open(dir / "paths.kvw", 3);
    const int object = KVR_PRO_Create();
    std::string folders128;
    for (int i = 0; i < 128; ++i) folders128 += "\\f";
    EXPECT_EQ(KVR_DB_AddProject(db, folders128 + "\\f\\p", object), -1);
    EXPECT_EQ(KVR_DB_MakeFolder(db, folders128 + "\\f"), -1);
    EXPECT_EQ(KVR_DB_AddProject(db, folders128 + "\\p", object), 0);
    ASSERT_EQ(KVR_DB_Save(db), 0);
    KVR_DB_Close(db);

    const int again = KVR_DB_Open(dir / "paths.kvw", 0);
    ASSERT_GE(again, 0);
    EXPECT_EQ(KVR_DB_GetProject(again, folders128 + "\\p", object), 0);
    KVR_DB_Close(again);
    KVR_PRO_Delete(object);
}

}  // namespace
