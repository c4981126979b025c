#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/utf8.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/named_pipe.h"
#include "tests/support/save_steps.h"
#include "tests/support/temp_dir.h"

namespace {

// The value of `name` in a file head, read the way the module registry reads it: the text
// after the name and two characters up to the next quote.
std::string HeadValue(const std::string& head, const std::string& name, size_t from = 0) {
    const size_t at = head.find(name, from);
    if (at == std::string::npos) return "?";
    const size_t start = at + name.size() + 2;
    return head.substr(start, head.find('"', start) - start);
}

TEST(ZvdomFiles, SavedHeadCarriesProgramModuleAndVersionFirst) {
    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc(dir / "p1.zvx");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    ZVDOM_SetString(root, "freeText", std::string(300, 'x'));  // written first, must not push the head out
    ZVDOM_SetDouble(root, "version", 2013.02);
    ZVDOM_SetString(root, "modulename", "T1");
    ZVDOM_SetString(root, "progname", "ZIDO");
    ZVDOM_AddChildElement(root, "input");
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    const std::string head = TempDir::Read(dir / "p1.zvx").substr(0, 127);
    EXPECT_EQ(head.rfind("<?xml", 0), 0u);
    EXPECT_EQ(HeadValue(head, "progname"), "ZIDO");
    EXPECT_EQ(HeadValue(head, "modulename"), "T1");
    EXPECT_EQ(HeadValue(head, "version", head.find("root")), "2013.02");
    // In memory the order stays as written.
    EXPECT_EQ(ZVDOM_GetAttrNameByHandle(ZVDOM_GetFirstAttrHandle(root)), "freeText");
    ZVDOM_CloseDoc(doc);
}

// The names of an element's attributes, in their order.
std::vector<std::string> AttrNames(ZVHANDLE element) {
    std::vector<std::string> names;
    for (ZVHANDLE a = ZVDOM_GetFirstAttrHandle(element); a != 0; a = ZVDOM_GetNextAttrHandle(a))
        names.push_back(ZVDOM_GetAttrNameByHandle(a));
    return names;
}

// The root's start tag of a saved file.
bool IsValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string RootTag(const std::string& text) {
    const size_t at = text.find("<root");
    return text.substr(at, text.find('>', at) - at);
}

// Bytes and texts XML cannot carry are stored under the prefixes "b:" and "s:": a saved file
// declares the prefixes it uses on its root, after the head the module registry reads, so that
// namespace-aware XML readers take it; reopened, the declarations are no attributes, the content
// and its fingerprint are the same, and files with bare prefixes read as before.
TEST(ZvdomFiles, KindPrefixesAreDeclaredOnTheRootAndReadBackAsBefore) {
    struct Case {
        const char* what;
        bool bytes, encoded;  // what the document holds (on a child element)
    } const cases[] = {
        {"bytes and an encoded text", true, true},
        {"bytes only", true, false},
        {"an encoded text only", false, true},
        {"neither", false, false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZVHANDLE doc = ZVDOM_CreateDoc(dir / "kinds.zvx");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "progname", "ZIDO");
        ZVDOM_SetString(root, "modulename", "H1");
        ZVDOM_SetString(root, "version", "3");
        ZVDOM_SetString(root, "Name", "x");
        const ZVHANDLE info = ZVDOM_AddChildElement(ZVDOM_AddChildElement(root, "result"), "info");
        const unsigned char bytes[] = {0, 1, 2, 0xff};
        if (c.bytes) ZVDOM_SetBinData(info, "input_fingerprint", sizeof bytes, bytes);
        if (c.encoded) ZVDOM_SetString(info, "note", std::string("bell\x07"));
        unsigned char before[16], after[16];
        ZVDOM_GetFingerPrint(root, before);
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
        const std::string text = TempDir::Read(dir / "kinds.zvx");
        const std::string tag = RootTag(text);
        EXPECT_EQ(tag.find("xmlns:b=\"") != std::string::npos, c.bytes) << tag;
        EXPECT_EQ(tag.find("xmlns:s=\"") != std::string::npos, c.encoded) << tag;
        EXPECT_LT(tag.find("version="), tag.find("Name=")) << tag;
        if (c.bytes || c.encoded) {
            EXPECT_LT(tag.find("Name="), tag.find("xmlns:")) << tag;
        }
        const ZVHANDLE back = ZVDOM_OpenDoc(dir / "kinds.zvx");
        ASSERT_NE(back, 0);
        const ZVHANDLE backRoot = ZVDOM_GetRootElement(back);
        EXPECT_EQ(AttrNames(backRoot),
                  (std::vector<std::string>{"progname", "modulename", "version", "Name"}));
        ZVDOM_GetFingerPrint(backRoot, after);
        EXPECT_EQ(std::string(before, before + 16), std::string(after, after + 16));
        const ZVHANDLE backInfo = ZVDOM_GetFirstChild(ZVDOM_GetFirstChild(backRoot));
        EXPECT_EQ(ZVDOM_GetBinDataLength(backInfo, "input_fingerprint"), c.bytes ? sizeof bytes : 0u);
        EXPECT_EQ(ZVDOM_GetString(backInfo, "note"), c.encoded ? "bell\x07" : "");
        // saved again unchanged: the same bytes
        ASSERT_TRUE(ZVDOM_SaveDoc(back));
        ZVDOM_CloseDoc(back);
        EXPECT_EQ(TempDir::Read(dir / "kinds.zvx"), text);
    }
    // A root that binds the prefix to a name space of its own: its attribute is no bytes of the
    // store's (its name keeps its prefix), and the store's own bytes go into the store's space.
    const ZVHANDLE foreign = ZVDOM_OpenDoc(
        dir.Write("foreign.zvx", "<root xmlns:b=\"urn:other\"><info b:f=\"AAEC/w==\"/></root>"));
    ASSERT_NE(foreign, 0);
    EXPECT_TRUE(AttrNames(ZVDOM_GetRootElement(foreign)).empty());
    const ZVHANDLE info = ZVDOM_GetFirstChild(ZVDOM_GetRootElement(foreign));
    EXPECT_EQ(AttrNames(info), std::vector<std::string>{"b:f"});
    EXPECT_EQ(ZVDOM_GetString(info, "b:f"), "AAEC/w==");
    EXPECT_EQ(ZVDOM_GetBinDataLength(info, "f"), 0u);
    const unsigned char bytes[] = {1, 2};
    ZVDOM_SetBinData(info, "g", sizeof bytes, bytes);
    ASSERT_TRUE(ZVDOM_SaveDoc(foreign));
    ZVDOM_CloseDoc(foreign);
    const std::string tag = RootTag(TempDir::Read(dir / "foreign.zvx"));
    EXPECT_EQ(tag.find("urn:other"), std::string::npos) << tag;
    EXPECT_NE(tag.find("xmlns:b=\"urn:zev:zvdom:bytes\""), std::string::npos) << tag;
}

// Namespaces are known by their name, not by the prefix a writer chose: a position another XML
// tool wrote back ("ns0:" for the bytes' space) reads as the store wrote it, and whatever a file
// held (undeclared prefixes, repeated attributes, bytes that are no UTF-8, the store's prefixes
// declared again below the root), what a save writes is namespace-well-formed XML that reads
// back the same.
TEST(ZvdomFiles, NamespacesAreKnownByTheirNameAndSavesAreWellFormed) {
    struct Case {
        const char* what;
        const char* file;
        const char* element;     // the child read
        const char* name;        // an attribute's name as callers see it
        const char* text;        // its text ("" for bytes)
        std::size_t bytes;       // the length of its bytes
        std::size_t attributes;  // how many the child has once saved
    } const cases[] = {
        {"a prefix of another tool's for the bytes' space",
         "<root xmlns:ns0=\"urn:zev:zvdom:bytes\"><info ns0:fp=\"AAEC\"/></root>", "info", "fp", "", 3, 1},
        {"the bytes' space declared on the element",
         "<root><info xmlns:x=\"urn:zev:zvdom:bytes\" x:fp=\"AAEC\"/></root>", "info", "fp", "", 3, 1},
        {"a prefix of another tool's for the encoded texts' space",
         "<root xmlns:ns1=\"urn:zev:zvdom:encoded-text\"><info ns1:t=\"QUI=\"/></root>", "info", "t", "AB", 0,
         1},
        {"an undeclared prefix", "<root><info x:y=\"1\"/></root>", "info", "x:y", "1", 0, 1},
        {"an undeclared prefix on an element", "<root><x:info a=\"1\"/></root>", "x:info", "a", "1", 0, 1},
        {"an undeclared prefix on the last of several attributes",
         "<root><info a=\"1\" b=\"2\" x:y=\"3\"/></root>", "info", "x:y", "3", 0, 3},
        {"a colon in a value alone", "<root><info t=\"12:30\"/></root>", "info", "t", "12:30", 0, 1},
        {"a repeated attribute, the first read", "<root><info a=\"1\" a=\"2\"/></root>", "info", "a", "1", 0,
         1},
        {"the same attribute in two spaces, the first read",
         "<root xmlns:ns0=\"urn:zev:zvdom:bytes\"><info ns0:fp=\"AAEC\" b:fp=\"AA==\"/></root>", "info", "fp",
         "", 3, 1},
        {"bytes that are no UTF-8", "<root><info a=\"\xFF\xFE x\"/></root>", "info", "a", "\xFF\xFE x", 0, 1},
        {"a name with bytes that are no UTF-8", "<root><info a\xFF=\"1\"/></root>", "info", "a\xEF\xBF\xBD",
         "1", 0, 1},
        {"the bytes' prefix bound elsewhere below the root",
         "<root><info xmlns:b=\"urn:other\" b:fp=\"AAEC\"/></root>", "info", "b:fp", "AAEC", 0, 1},
        {"the encoded texts' prefix bound to the bytes' space",
         "<root xmlns:s=\"urn:zev:zvdom:bytes\"><info s:fp=\"AAEC\"/></root>", "info", "fp", "", 3, 1},
        {"the bytes' prefix declared with blanks and other quotes, used after a tab",
         "<root xmlns:b = 'urn:zev:zvdom:bytes'><info\tb:fp=\"AAEC\"/></root>", "info", "fp", "", 3, 1},
        {"the bytes' prefix before a name no XML name starts so", "<root><info b:1x=\"AAEC\"/></root>",
         "info", "1x", "", 3, 1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int round = 0; round < 2; ++round) {
            // read as the file is, then as the store saved it
            const ZVHANDLE doc = ZVDOM_OpenDoc(round == 0 ? dir.Write("ns.zvx", c.file) : dir / "ns.zvx");
            ASSERT_NE(doc, 0);
            const ZVHANDLE element = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), c.element);
            ASSERT_NE(element, 0) << TempDir::Read(dir / "ns.zvx");
            // saved once, each name once, with the store's own bytes the first save added
            if (round == 1) {
                EXPECT_EQ(AttrNames(element).size(), c.attributes + 1);
            }
            EXPECT_EQ(ZVDOM_GetString(element, c.name), c.text);
            EXPECT_EQ(ZVDOM_GetBinDataLength(element, c.name), c.bytes);
            // the store's own bytes beside them
            const unsigned char bytes[] = {7};
            ZVDOM_SetBinData(element, "own", sizeof bytes, bytes);
            ASSERT_TRUE(ZVDOM_SaveDoc(doc));
            ZVDOM_CloseDoc(doc);
            const std::string text = TempDir::Read(dir / "ns.zvx");
            // one declaration, the store's, of each prefix the file uses; no other prefix
            EXPECT_NE(text.find("xmlns:b=\"urn:zev:zvdom:bytes\""), std::string::npos) << text;
            for (std::size_t at = text.find("xmlns:"); at != std::string::npos;
                 at = text.find("xmlns:", at + 1)) {
                const std::string declared = text.substr(at, text.find('"', text.find('"', at) + 1) - at + 1);
                EXPECT_TRUE(declared == "xmlns:b=\"urn:zev:zvdom:bytes\"" ||
                            declared == "xmlns:s=\"urn:zev:zvdom:encoded-text\"")
                    << text;
            }
            for (const char* foreign : {"ns0:", "ns1:", "x:", "urn:other"})
                EXPECT_EQ(text.find(foreign), std::string::npos) << text;
            EXPECT_TRUE(IsValidUtf8(text)) << text;
        }
    }
}

// Opening looks at a file's bytes in blocks and in the pieces it reads: a character reference
// to a control character, or a byte past ASCII, is found wherever it falls, at the edge of a
// block or of a piece included, and the text is kept encoded as from anywhere else.
TEST(ZvdomFiles, TextsXmlCannotCarryAreFoundWhereverTheyFallInTheFile) {
    const std::string head = "<root><info a=\"";
    struct Case {
        const char* what;
        std::size_t at;    // where the text after the padding begins in the file
        const char* raw;   // as the file holds it
        const char* text;  // as callers read it
        bool encoded;      // saved as an encoded text
    } const cases[] = {
        {"a reference in the first block", 20, "&#7;x", "\x07x", true},
        {"a reference across two blocks", 63, "&#7;x", "\x07x", true},
        {"a reference at a block's start", 128, "&#7;x", "\x07x", true},
        {"a reference split between pieces read", 256 * 1024 - 1, "&#7;x", "\x07x", true},
        {"a reference after the first piece", 256 * 1024 + 5, "&#7;x", "\x07x", true},
        {"an entity split between pieces read", 256 * 1024 - 1, "&amp;x", "&x", false},
        {"a byte past ASCII across two pieces", 256 * 1024 - 1, "\xC3\xA4x", "\xC3\xA4x", false},
        // a block whose line ends and tabs alone stop a scan passes whole; a character beside them
        // that is no plain text is still found
        {"a control character beside a line end", 60, "\n\t\x01x", "  \x01x", true},
        {"a line end and a tab alone in a block", 64, "\n\tx", "  x", false},
        {"a byte that is no UTF-8 late in the file", 600 * 1024, "\xFFx", "\xFFx", true},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pad(c.at - head.size(), 'Q');
        const ZVHANDLE doc = ZVDOM_OpenDoc(dir.Write("t.zvx", head + pad + c.raw + "\"/></root>"));
        ASSERT_NE(doc, 0);
        const ZVHANDLE info = ZVDOM_FindFirstChild(ZVDOM_GetRootElement(doc), "info");
        EXPECT_EQ(ZVDOM_GetString(info, "a"), pad + c.text);
        ASSERT_TRUE(ZVDOM_SaveDoc(doc));
        ZVDOM_CloseDoc(doc);
        const std::string saved = TempDir::Read(dir / "t.zvx");
        EXPECT_EQ(saved.find("s:a=\"") != std::string::npos, c.encoded);
        EXPECT_EQ(saved.find('\x07'), std::string::npos);
        EXPECT_TRUE(IsValidUtf8(saved));
    }
}

TEST(ZvdomFiles, FileNamesAreAbsoluteAndFollowSaveAs) {
    TempDir dir;
    const std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(dir.path());
    ZVHANDLE doc = ZVDOM_CreateDoc("rel.zvx");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(ZVDOM_GetCompleteFileName(doc), dir / "rel.zvx");
    EXPECT_TRUE(ZVDOM_SaveDocAs(doc, dir.path() + "\\sub.zvx"));  // backslashes are separators
    EXPECT_EQ(ZVDOM_GetCompleteFileName(doc), dir / "sub.zvx");
    ZVDOM_CloseDoc(doc);
    EXPECT_FALSE(ZVDOM_SaveDoc(ZVDOM_CreateDoc("")));  // nothing to save under
    // Suite files spelled in another letter case are still found.
    std::filesystem::create_directory(dir / "Vorlagen");
    std::filesystem::rename(dir / "sub.zvx", dir / "Vorlagen/Sub.zvx");
    ZVHANDLE found = ZVDOM_OpenDoc(dir / "vorlagen/SUB.zvx");
    EXPECT_NE(found, 0);
    ZVDOM_CloseDoc(found);
}

TEST(ZvdomFiles, BadFilesOpenAsNothing) {
    TempDir dir;
    std::string deep;
    for (int i = 0; i < 200000; ++i) deep += "<a>";
    const std::string cases[] = {
        "",
        "   \n",
        "not xml at all",
        "<?xml version=\"1.0\"?>\n<root progname=\"ZIDO\"><input a=\"1\"></root>",
        "<root><input a=\"1\"/>",
        std::string("\x00\x01\x02\xff", 4),
        deep,
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = dir.Write("bad" + std::to_string(i) + ".zvx", cases[i]);
        EXPECT_EQ(ZVDOM_OpenDoc(file), 0) << i;
    }
    EXPECT_EQ(ZVDOM_OpenDoc(dir / "missing.zvx"), 0);
    EXPECT_EQ(ZVDOM_OpenDoc(dir.path()), 0);
    EXPECT_EQ(ZVDOM_OpenDoc(""), 0);
}

TEST(ZvdomFiles, HostileButWellFormedFilesOpenAndAnswerSafely) {
    TempDir dir;
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<a>";
    for (int i = 0; i < 20000; ++i) deep += "</a>";
    const std::string huge = "<root big=\"" + std::string(20 << 20, 'x') + "\"/>";
    const std::string damaged = "<root b:bin=\"!!notbase64\" b:odd=\"QUJ\" s:txt=\"***\"><input/></root>";
    // past the reader's bound of nesting: refused at once; within it: read, printed and saved
    EXPECT_EQ(ZVDOM_OpenDoc(dir.Write("deeper.zvx", deep)), 0);
    deep.clear();
    for (int i = 0; i < kZvdomMaxDepth; ++i) deep += "<a>";
    for (int i = 0; i < kZvdomMaxDepth; ++i) deep += "</a>";
    // text counts as a level of its own
    const std::size_t innermost = std::string("<a>").size() * kZvdomMaxDepth;
    EXPECT_EQ(
        ZVDOM_OpenDoc(dir.Write("deeptext.zvx", deep.substr(0, innermost) + "x" + deep.substr(innermost))),
        0);
    ZVHANDLE d = ZVDOM_OpenDoc(dir.Write("deep.zvx", deep));
    ASSERT_NE(d, 0);
    unsigned char digest[16];
    EXPECT_TRUE(ZVDOM_GetFingerPrint(ZVDOM_GetRootElement(d), digest));
    EXPECT_TRUE(ZVDOM_SaveDoc(d));
    ZVDOM_CloseDoc(d);
    ZVHANDLE h = ZVDOM_OpenDoc(dir.Write("huge.zvx", huge));
    ASSERT_NE(h, 0);
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(h), "big").size(), size_t{20} << 20);
    ZVDOM_CloseDoc(h);
    ZVHANDLE b = ZVDOM_OpenDoc(dir.Write("damaged.zvx", damaged));
    ASSERT_NE(b, 0);
    ZVHANDLE root = ZVDOM_GetRootElement(b);
    EXPECT_EQ(ZVDOM_GetBinDataLength(root, "bin"), 0u);
    EXPECT_TRUE(ZVDOM_GetBinData(root, "odd").empty());
    EXPECT_EQ(ZVDOM_GetString(root, "txt"), "");
    EXPECT_FALSE(ZVDOM_LoadFileFromAttr(root, "bin", dir / "out.bin"));
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bin"));
    ZVDOM_CloseDoc(b);
}

// Bytes and encoded texts of a foreign file are decoded whole or read as empty, and the
// length a getter reports is the length of what it gives.
TEST(ZvdomFiles, StoredBase64DecodesWholeOrNotAtAll) {
    const struct {
        const char* stored;
        const char* bytes;  // nullptr: read as empty
    } cases[] = {
        {"QUJD", "ABC"},       {"QUJDREVG", "ABCDEF"}, {"QUI=", "AB"},        {"QUJDQQ==", "ABCA"},
        {"", nullptr},         {"QUJ", nullptr},       {"QUJDQ", nullptr},    {"Q===", nullptr},
        {"====", nullptr},     {"QU=D", nullptr},      {"QUJDQ=I=", nullptr}, {"*UJDQUJD", nullptr},
        {"QUJDQUJ*", nullptr}, {"QUJDQU*=", nullptr},  {"QUJD QUI", nullptr}, {"QUJD\xC3\xA4UJ", nullptr},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string stored = c.stored;
        const ZVHANDLE doc =
            ZVDOM_OpenDoc(dir.Write("b64.zvx", "<root b:bin=\"" + stored + "\" s:txt=\"" + stored + "\"/>"));
        ASSERT_NE(doc, 0) << c.stored;
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        const std::string expected = c.bytes ? c.bytes : "";
        const std::vector<unsigned char> bytes = ZVDOM_GetBinData(root, "bin");
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected) << c.stored;
        EXPECT_EQ(ZVDOM_GetBinDataLength(root, "bin"), expected.size()) << c.stored;
        EXPECT_EQ(ZVDOM_GetString(root, "txt"), expected) << c.stored;
        ZVDOM_CloseDoc(doc);
    }
}

TEST(ZvdomFiles, ACopyOfRepeatedAttributesReadsAsTheSource) {
    // A foreign file may repeat an attribute (a material a position carries, say); the
    // getters see the first, in the source and in every copy of it.
    TempDir dir;
    const ZVHANDLE doc =
        ZVDOM_OpenDoc(dir.Write("repeated.zvx",
                                "<root><Objekt Name=\"S23\" s:Name=\"WA==\" Name=\"X\" a=\"1\">"
                                "<Eigenschaft Kurzname=\"fyk\" Kurzname=\"fuk\"/></Objekt></root>"));
    ASSERT_NE(doc, 0);
    const ZVHANDLE source = ZVDOM_GetFirstChild(ZVDOM_GetRootElement(doc));
    ASSERT_EQ(ZVDOM_GetString(source, "Name"), "S23");
    const ZVHANDLE other = ZVDOM_CreateDoc("");
    const ZVHANDLE target = ZVDOM_AddChildElement(ZVDOM_GetRootElement(other), "Objekt");
    ZVDOM_SetString(target, "a", "old");
    ZVDOM_CloneElementTree(source, target);
    EXPECT_EQ(ZVDOM_GetString(target, "Name"), "S23");
    EXPECT_EQ(ZVDOM_GetString(target, "a"), "1");
    EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetFirstChild(target), "Kurzname"), "fyk");
    EXPECT_EQ(ZVDOM_FindFirstChildWithAttr(ZVDOM_GetRootElement(other), "Name", "S23"), target);
    // Into an empty element the copy is the same content, repeats and all.
    const ZVHANDLE fresh = ZVDOM_AddChildElement(ZVDOM_GetRootElement(other), "Objekt");
    ZVDOM_CloneElementTree(source, fresh);
    unsigned char a[16], b[16];
    ZVDOM_GetFingerPrint(source, a);
    ZVDOM_GetFingerPrint(fresh, b);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(a), 16), std::string(reinterpret_cast<char*>(b), 16));
    ZVDOM_CloseDoc(other);
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomFiles, ForeignRootNamesAndPlainXmlOpen) {
    TempDir dir;
    const std::string file = dir.Write("part.sfp",
                                       "<?xml version=\"1.0\"?><!-- c --><FormedPart name=\"W&#xE4;nde\" "
                                       "n=\"3\"><item x=\"1\"/>text</FormedPart>");
    ZVHANDLE doc = ZVDOM_OpenDoc(file);
    ASSERT_NE(doc, 0);
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    EXPECT_EQ(ZVDOM_GetElementName(root), "FormedPart");
    EXPECT_EQ(ZVDOM_GetString(root, "name"), "Wände");
    EXPECT_EQ(ZVDOM_GetInt(root, "n"), 3);
    EXPECT_EQ(ZVDOM_GetElementName(ZVDOM_GetFirstChild(root)), "item");
    EXPECT_EQ(ZVDOM_GetNextChild(ZVDOM_GetFirstChild(root)), 0);  // text is not an element
    // Saved and reopened, the document has the same content and no text.
    unsigned char before[16], after[16];
    ZVDOM_GetFingerPrint(root, before);
    ASSERT_TRUE(ZVDOM_SaveDocAs(doc, dir / "copy.sfp"));
    ZVDOM_CloseDoc(doc);
    EXPECT_EQ(TempDir::Read(dir / "copy.sfp").find("text"), std::string::npos);
    doc = ZVDOM_OpenDoc(dir / "copy.sfp");
    ZVDOM_GetFingerPrint(ZVDOM_GetRootElement(doc), after);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(before), 16),
              std::string(reinterpret_cast<char*>(after), 16));
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomFiles, EscapedNamesOfForeignFilesReadAsUtf8) {
    TempDir dir;
    const std::string file = dir.Write("names.zvx",
                                       "<?xml version=\"1.0\"?><root><W_x00E4_nde/><_x20AC_/><_xD800_/>"
                                       "<_x0031_a/></root>");
    ZVHANDLE doc = ZVDOM_OpenDoc(file);
    ASSERT_NE(doc, 0);
    ZVHANDLE child = ZVDOM_GetFirstChild(ZVDOM_GetRootElement(doc));
    EXPECT_EQ(ZVDOM_GetElementName(child), "Wände");
    child = ZVDOM_GetNextChild(child);
    EXPECT_EQ(ZVDOM_GetElementName(child), "\xE2\x82\xAC");
    child = ZVDOM_GetNextChild(child);
    EXPECT_EQ(ZVDOM_GetElementName(child), "\xEF\xBF\xBD");  // a lone surrogate has no UTF-8 form
    child = ZVDOM_GetNextChild(child);
    EXPECT_EQ(ZVDOM_GetElementName(child), "1a");
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomFiles, FailedSaveLeavesTheOldFileIntact) {
    TempDir dir;
    ZVHANDLE doc = ZVDOM_CreateDoc(dir / "pos.zvx");
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "progname", "ZARN");
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    const std::string before = TempDir::Read(dir / "pos.zvx");

    // A full disk: the file size limit stops the write half way.
    std::string big(1 << 20, 'y');
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "big", big);
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const BOOL saved = ZVDOM_SaveDoc(doc);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(TempDir::Read(dir / "pos.zvx"), before);

    // A target that cannot be replaced, and a folder that does not exist.
    std::filesystem::create_directories(dir / "isdir/inner");
    EXPECT_FALSE(ZVDOM_SaveDocAs(doc, dir / "isdir"));
    EXPECT_FALSE(ZVDOM_SaveDocAs(doc, dir / "nofolder/x.zvx"));
    EXPECT_EQ(ZVDOM_GetCompleteFileName(doc), dir / "pos.zvx");
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += !e.path().empty();
    EXPECT_EQ(entries, 2u);  // pos.zvx and isdir: no temporary files left behind
    ZVDOM_CloseDoc(doc);
}

// A position saved under another name of it: the file the link names gets the new content
// and the link stays a link, whether the position was opened or saved as through the link.
TEST(ZvdomFiles, SavesThroughALinkReplaceTheFileItNames) {
    namespace fs = std::filesystem;
    const std::function<BOOL(ZVHANDLE doc, const std::string& link)> saves[] = {
        [](ZVHANDLE doc, const std::string&) { return ZVDOM_SaveDoc(doc); },
        [](ZVHANDLE doc, const std::string& link) { return ZVDOM_SaveDocAs(doc, link); },
    };
    for (const auto& save : saves) {
        TempDir dir;
        fs::create_directories(dir / "project");
        const ZVHANDLE original = ZVDOM_CreateDoc(dir / "project/pos.zvx");
        ZVDOM_SetString(ZVDOM_GetRootElement(original), "progname", "ZARN");
        ASSERT_TRUE(ZVDOM_SaveDoc(original));
        ZVDOM_CloseDoc(original);
        fs::create_directories(dir / "desk");
        fs::create_symlink("../project/pos.zvx", dir / "desk/pos.zvx");
        fs::create_symlink(dir / "desk/pos.zvx", dir / "again.zvx");  // a link to a link

        const std::string link = dir / "again.zvx";
        const ZVHANDLE doc = ZVDOM_OpenDoc(link);
        ASSERT_NE(doc, 0);
        ZVDOM_SetString(ZVDOM_GetRootElement(doc), "result", "saved");
        EXPECT_TRUE(save(doc, link));
        EXPECT_EQ(ZVDOM_GetCompleteFileName(doc), link);
        ZVDOM_CloseDoc(doc);

        EXPECT_TRUE(fs::is_symlink(dir / "again.zvx"));
        EXPECT_TRUE(fs::is_symlink(dir / "desk/pos.zvx"));
        const ZVHANDLE reread = ZVDOM_OpenDoc(dir / "project/pos.zvx");
        EXPECT_EQ(ZVDOM_GetString(ZVDOM_GetRootElement(reread), "result"), "saved");
        ZVDOM_CloseDoc(reread);
        // the temporary lay beside the target and is gone
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "project"), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "desk"), fs::directory_iterator()), 1);
    }
}

TEST(ZvdomFiles, ReadOnlyFilesAreNotReplaced) {
    namespace fs = std::filesystem;
    TempDir dir;
    const ZVHANDLE doc = ZVDOM_CreateDoc(dir / "pos.zvx");
    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    const std::string before = TempDir::Read(dir / "pos.zvx");
    fs::permissions(dir / "pos.zvx",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    fs::create_symlink("pos.zvx", dir / "link.zvx");
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "changed", "1");
    EXPECT_FALSE(ZVDOM_SaveDoc(doc));
    EXPECT_FALSE(ZVDOM_SaveDocAs(doc, dir / "link.zvx"));
    EXPECT_FALSE(ZVDOM_SaveDocAs(doc, dir / "POS.ZVX"));  // found case-insensitively
    EXPECT_EQ(TempDir::Read(dir / "pos.zvx"), before);
    EXPECT_TRUE(fs::is_symlink(dir / "link.zvx"));
    EXPECT_EQ(ZVDOM_GetCompleteFileName(doc), dir / "pos.zvx");
    // writable again, it saves
    fs::permissions(dir / "pos.zvx", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(ZVDOM_SaveDoc(doc));
    EXPECT_NE(TempDir::Read(dir / "pos.zvx"), before);
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomFiles, PipesAreNeitherReadNorReplaced) {
    struct Case {
        const char* call;
        std::function<BOOL(const std::string& pipe, ZVHANDLE element)> run;
    };
    const Case cases[] = {
        {"open", [](const std::string& pipe, ZVHANDLE) { return ZVDOM_OpenDoc(pipe) != 0 ? TRUE : FALSE; }},
        {"fingerprint of a file",
         [](const std::string& pipe, ZVHANDLE) {
             unsigned char digest[16] = {};
             return ZVDOM_GetFingerPrintOfFile(pipe, digest);
         }},
        {"store a file in an attribute",
         [](const std::string& pipe, ZVHANDLE e) { return ZVDOM_StoreFileInAttr(e, "bin", pipe); }},
        {"write an attribute to a file",
         [](const std::string& pipe, ZVHANDLE e) { return ZVDOM_LoadFileFromAttr(e, "data", pipe); }},
        {"save as",
         [](const std::string& pipe, ZVHANDLE e) { return ZVDOM_SaveDocAs(ZVDOM_GetDocument(e), pipe); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        TempDir dir;
        const ZVHANDLE doc = ZVDOM_CreateDoc(dir / "pos.zvx");
        const ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetBinData(root, "data", 3, "abc");
        const std::string pipe = MakeNamedPipe(dir / "pipe.zvx");
        BOOL result = TRUE;
        ExpectReturnsWithoutWaitingOn(pipe, [&] { result = c.run(pipe, root); });
        EXPECT_FALSE(result);
        EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        EXPECT_FALSE(ZVDOM_DoesAttributeExist(root, "bin"));
        ZVDOM_CloseDoc(doc);
    }
}

TEST(ZvdomFiles, SavesReachTheDiskAndAKilledSaveLeavesNothingBehindTheNextOne) {
    TempDir dir;
    const ZVHANDLE doc = ZVDOM_CreateDoc(dir / "Pos 1.zvx");
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "progname", "ZARN");
    EXPECT_EQ(SaveStepsOf([&] { EXPECT_TRUE(ZVDOM_SaveDoc(doc)); }), kOneDurableSave);
    const std::string saved = TempDir::Read(dir / "Pos 1.zvx");

    // A save killed after its temporary got a name, before the rename.
    ZVDOM_SetString(ZVDOM_GetRootElement(doc), "big", std::string(1 << 20, 'y'));
    const pid_t child = ::fork();
    if (child == 0) {
        SetAtomicSaveHooks({false, [](AtomicSaveStep step, const std::string&) {
                                if (step == AtomicSaveStep::Linked) ::raise(SIGKILL);
                                return true;
                            }});
        ZVDOM_SaveDoc(doc);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(TempDir::Read(dir / "Pos 1.zvx"), saved);
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += !e.path().empty();
    EXPECT_EQ(entries, 2u) << "the killed save's temporary";

    ASSERT_TRUE(ZVDOM_SaveDoc(doc));
    entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += !e.path().empty();
    EXPECT_EQ(entries, 1u);
    EXPECT_NE(TempDir::Read(dir / "Pos 1.zvx").find("big="), std::string::npos);
    ZVDOM_CloseDoc(doc);
}

TEST(ZvdomFiles, FilesStoredInAttributesComeBackByteForByte) {
    TempDir dir;
    std::string content;
    for (int i = 0; i < 1000; ++i) content.push_back(static_cast<char>(i * 7));
    const std::string source = dir.Write("in.rtf", content);
    ZVHANDLE doc = ZVDOM_CreateDoc("");
    ZVHANDLE root = ZVDOM_GetRootElement(doc);
    EXPECT_TRUE(ZVDOM_StoreFileInAttr(root, "rtf", source, 1));
    EXPECT_FALSE(ZVDOM_StoreFileInAttr(root, "rtf", dir / "missing.rtf", 1));  // keeps what it had
    EXPECT_EQ(ZVDOM_GetBinDataLength(root, "rtf"), content.size());
    EXPECT_TRUE(ZVDOM_LoadFileFromAttr(root, "rtf", dir / "out.rtf"));
    EXPECT_EQ(TempDir::Read(dir / "out.rtf"), content);
    EXPECT_FALSE(ZVDOM_LoadFileFromAttr(root, "none", dir / "none.rtf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.rtf"));
    ZVDOM_CloseDoc(doc);
}

}  // namespace
