#include "framework/system/registry.h"

#include <gtest/gtest.h>

#include "platform/win/known_folders.h"
#include "tests/support/zev_folders.h"

namespace {

class CRegistryTest : public ::testing::Test {
protected:
    ZevFolders folders;
};

TEST_F(CRegistryTest, ConnectToLocalRoots) {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    std::string text;
    reg.GetRootKeyName(text);
    EXPECT_EQ(text, "HKEY_CURRENT_USER");
    reg.GetComputerName(text);
    EXPECT_EQ(text, LocalComputerName());
    EXPECT_EQ(reg.GetErrorCode(), 0);

    CRegistry remote;
    EXPECT_FALSE(remote.Connect(HKEY_CURRENT_USER, "server"));
    EXPECT_EQ(remote.GetErrorCode(), 6);
    EXPECT_FALSE(remote.Connect(HKEY_LOCAL_MACHINE, "server"));
    EXPECT_EQ(remote.GetErrorCode(), ERROR_BAD_NETPATH);
    ASSERT_TRUE(remote.Connect(HKEY_LOCAL_MACHINE));
    remote.GetRootKeyName(text);
    EXPECT_EQ(text, "HKEY_LOCAL_MACHINE");
}

TEST_F(CRegistryTest, TypedValuesAndMissingValues) {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    DWORD disposition = 0;
    ASSERT_TRUE(reg.CreateKey("software\\ZEV\\Mirbel2005", nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &disposition));
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_TRUE(reg.SetString("name", "Wand"));
    EXPECT_TRUE(reg.SetDWord("dispFlags", 127));
    EXPECT_TRUE(reg.SetStringArray("projectLRU", {"a", "bc"}));
    EXPECT_TRUE(reg.SetBinary("blob", {1, 2, 3}));

    std::string text = "stale";
    EXPECT_FALSE(reg.GetString("missing", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(reg.GetErrorCode(), 2);
    DWORD number = 5;
    EXPECT_FALSE(reg.GetDWord("missing", number));
    EXPECT_EQ(number, 5u);

    ASSERT_TRUE(reg.OpenKey("SOFTWARE\\zev\\mirbel2005"));
    EXPECT_EQ(reg.GetNumberOfValues(), 4u);
    EXPECT_TRUE(reg.GetString("name", text));
    EXPECT_EQ(text, "Wand");
    EXPECT_TRUE(reg.GetValue("dispFlags", number));
    EXPECT_EQ(number, 127u);
    std::vector<std::string> strings;
    EXPECT_TRUE(reg.GetStringArray("projectLRU", strings));
    EXPECT_EQ(strings, (std::vector<std::string>{"a", "bc"}));
    std::vector<BYTE> bytes;
    EXPECT_TRUE(reg.GetBinary("blob", bytes));
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 2, 3}));

    // The multi-string bytes: each string with its zero, then the closing zero.
    DWORD type = 0;
    BYTE raw[16];
    DWORD size = sizeof raw;
    ASSERT_TRUE(reg.QueryValue("projectLRU", type, raw, size));
    EXPECT_EQ(type, REG_MULTI_SZ);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(raw), size), std::string("a\0bc\0\0", 6));
    EXPECT_FALSE(reg.QueryValue("projectLRU", type, nullptr, size));
    EXPECT_EQ(reg.GetErrorCode(), 87);
}

TEST_F(CRegistryTest, BinaryNumbersAndRecords) {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.CreateKey("software\\ZEV\\Test");
    EXPECT_TRUE(reg.SetDoubleValue("d", 2.5));
    EXPECT_TRUE(reg.SetInt32("i", -7));
    EXPECT_TRUE(reg.SetBytes("short", "ab", 2));
    EXPECT_EQ(reg.GetDoubleValue("d", 1.0), 2.5);
    EXPECT_EQ(reg.GetInt32("i", 0), -7);
    EXPECT_EQ(reg.GetUInt32("missing", 9u), 9u);
    EXPECT_EQ(reg.GetInt32("short", 4), 4);  // too short for the number: the default
    std::array<BYTE, 16> record{};
    record[15] = 42;
    EXPECT_TRUE(reg.SetRecord16("r", record));
    EXPECT_EQ(reg.GetRecord16("r", {})[15], 42);
    EXPECT_EQ(reg.GetStringOr("none", "dflt"), "dflt");
}

TEST_F(CRegistryTest, DeleteKeyBelowOpenKeyOrBelowRoot) {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.CreateKey("software\\ZEV\\A\\Leaf"));
    ASSERT_TRUE(reg.CreateKey("software\\ZEV\\B"));
    ASSERT_TRUE(reg.OpenKey("software\\ZEV"));
    EXPECT_EQ(reg.GetNumberOfSubkeys(), 2u);
    EXPECT_TRUE(reg.DeleteKey("B"));                       // below the open key
    EXPECT_TRUE(reg.DeleteKey("software\\ZEV\\A\\Leaf"));  // below the root; the parent is open now
    std::string name;
    reg.GetKeyName(name);
    EXPECT_EQ(name, "software\\ZEV\\A");
    EXPECT_FALSE(reg.DeleteKey("software\\nowhere\\x"));
    reg.GetKeyName(name);
    EXPECT_EQ(name, "software\\ZEV\\A");

    ASSERT_TRUE(reg.OpenKey("software\\ZEV"));
    std::string className;
    EXPECT_TRUE(reg.EnumerateKeys(0, name, className));
    EXPECT_EQ(name, "A");
    EXPECT_FALSE(reg.EnumerateKeys(1, name, className));
    EXPECT_EQ(reg.GetErrorCode(), ERROR_NO_MORE_ITEMS);
}

TEST_F(CRegistryTest, CloseResetsEverything) {
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    reg.CreateKey("software\\ZEV");
    EXPECT_TRUE(reg.Close());
    std::string text = "x";
    reg.GetKeyName(text);
    EXPECT_EQ(text, "");
    reg.GetRootKeyName(text);
    EXPECT_EQ(text, "");
    reg.GetComputerName(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(reg.GetErrorCode(), 0);
    EXPECT_TRUE(reg.Close());
    EXPECT_FALSE(reg.Save("file"));
    EXPECT_EQ(reg.GetErrorCode(), ERROR_CALL_NOT_IMPLEMENTED);
}

TEST(CRegistryException, MessageIsCopiedWithinTheBuffer) {
    char buffer[9];
    EXPECT_TRUE(CRegistryException().GetErrorMessage(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Registry");
    EXPECT_FALSE(CRegistryException("").GetErrorMessage(buffer, sizeof buffer));
}

}  // namespace
