#include "framework/position/call_interface.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "framework/position/prog_db.h"
#include "tests/framework/position/registry_fixture.h"

namespace {

struct SSeenCall {
    ZVHANDLE doc = 0;
    std::string action;
    std::int64_t warn = 0;
    std::int64_t count = 0;
    std::vector<std::pair<std::string, std::int64_t>> params;  // in "num" order
};
SSeenCall g_seen;

// The host's interface entry: records what arrived.
std::int64_t HostInterface(std::int64_t callDoc) {
    const ZVHANDLE root = ZVDOM_GetRootElement(callDoc);
    g_seen = {callDoc,
              ZVDOM_GetString(root, "action"),
              ZVDOM_GetInt(root, "NotImplementedWarning"),
              ZVDOM_GetInt(root, "numOfParams"),
              {}};
    for (std::int64_t i = 0; i < g_seen.count; ++i) {
        const ZVHANDLE p = ZVDOM_FindFirstChildWithAttr(root, "num", std::to_string(i));
        g_seen.params.emplace_back(ZVDOM_GetString(p, "type"), ZVDOM_GetInt(p, "value"));
    }
    return 42;
}

constexpr std::uint64_t kHostId = 0xbeef;

class CallInterface : public FixtureModuleTest {
protected:
    void SetUp() override {
        FixtureModuleTest::SetUp();
        RegisterHostRoutine(kHostId, &HostInterface);
    }
    void TearDown() override {
        UnregisterHostRoutine(kHostId);
        FixtureModuleTest::TearDown();
    }
    static std::unique_ptr<CProgDB::CProgInfo> Record(const char* dll, const char* proc = "interfaceFunc") {
        auto r = std::make_unique<CProgDB::CProgInfo>();
        r->DLLName = dll;
        r->ProcName = proc;
        return r;
    }
};

TEST_F(CallInterface, ParametersAreNumberedAndCounted) {
    const ZVHANDLE doc = CreateInterfaceCall("SetData", TRUE);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    EXPECT_EQ(ZVDOM_GetString(root, "action"), "SetData");
    EXPECT_EQ(ZVDOM_GetInt(root, "NotImplementedWarning"), 1);
    AddInterfaceParam(doc, "CWnd*", 0x7ffd00001234);
    AddInterfaceParam(doc, "int", 5);
    EXPECT_EQ(ZVDOM_GetInt(root, "numOfParams"), 2);
    const ZVHANDLE second = ZVDOM_FindFirstChildWithAttr(root, "num", "1");
    EXPECT_EQ(ZVDOM_GetString(second, "type"), "int");
    EXPECT_EQ(ZVDOM_GetInt(ZVDOM_FindFirstChildWithAttr(root, "num", "0"), "value"), 0x7ffd00001234);
    ZVDOM_CloseDoc(doc);
    const ZVHANDLE quiet = CreateInterfaceCall("X", FALSE);
    EXPECT_FALSE(ZVDOM_DoesAttributeExist(ZVDOM_GetRootElement(quiet), "NotImplementedWarning"));
    ZVDOM_CloseDoc(quiet);
    AddInterfaceParam(0, "int", 1);  // no document: nothing happens
}

TEST_F(CallInterface, BuildersComposeTheProtocolsDocuments) {
    using P = std::vector<std::pair<std::string, std::int64_t>>;
    const BOOL previewFlag = TRUE;
    struct Case {
        std::function<std::int64_t(CProgDB::CProgInfo&)> call;
        const char* action;
        std::int64_t warn;
        P params;
    };
    const Case cases[] = {
        {[](auto& r) { return r.CallPreTranslateMessage(11); }, "PreTranslateMessage", 1, {{"MSG*", 11}}},
        {[](auto& r) { return r.CallCreateInputDlg(12); }, "CreateInputDlg", 1, {{"CWnd*", 12}}},
        {[&](auto& r) { return r.CallCreatePreviewDlg(1, 2, &previewFlag); },
         "CreatePreviewDlg",
         0,
         {{"CWnd*", 1}, {"CWnd*", 2}, {"BOOL", 1}}},
        {[](auto& r) { return r.CallSetData(3, 4); }, "SetData", 1, {{"CWnd*", 3}, {"int", 4}}},
        {[](auto& r) { return r.CallGetData(5, 6); }, "GetData", 1, {{"CWnd*", 5}, {"int", 6}}},
        {[](auto& r) { return r.CallCreateEmptyDoc(7); }, "CreateEmptyDoc", 1, {{"CWnd*", 7}}},
        {[](auto& r) { return r.CallSilentCalc(8); }, "SilentCalc", 0, {{"int", 8}}},
        {[](auto& r) { return r.CallAnnotation(1, 2, FALSE); },
         "Annotation",
         1,
         {{"CWnd*", 1}, {"CString*", 2}, {"BOOL", 0}}},
        {[](auto& r) { return r.CallPosAnnotation(1, 2, TRUE); },
         "PosAnnotation",
         1,
         {{"CWnd*", 1}, {"CString*", 2}, {"BOOL", 1}}},
        {[](auto& r) { return r.CallRegisterShowRtfTip(9); },
         "RegisterShowRtfTip",
         1,
         {{"TYPE_SHOWRTFTIP", 9}}},
        {[](auto& r) { return r.CallCanExportTo(1, 2); },
         "CanExportTo",
         1,
         {{"vecExportToStruct*", 1}, {"CString*", 2}}},
        {[](auto& r) { return r.CallExport(1, 2, 3, 4); },
         "Export",
         1,
         {{"int", 1}, {"CString*", 2}, {"CString*", 3}, {"CString*", 4}}},
    };
    const auto hostRecord = Record(kHostProgramFile, "BEEF");
    CProgDB::CProgInfo& host = *hostRecord;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        g_seen = {};
        EXPECT_EQ(c.call(host), 42);
        EXPECT_EQ(g_seen.action, c.action);
        EXPECT_EQ(g_seen.warn, c.warn);
        EXPECT_EQ(g_seen.count, static_cast<std::int64_t>(c.params.size()));
        EXPECT_EQ(g_seen.params, c.params);
        EXPECT_EQ(ZVDOM_GetRootElement(g_seen.doc), 0);  // closed after the call
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(CallInterface, CallsTheEntryOfAModuleLibrary) {
    const auto record = Record("FixOk.dll");
    CProgDB::CProgInfo& module = *record;
    const ZVHANDLE position = 0x1234567890;
    EXPECT_EQ(module.CallSetData(1, position), position);
    EXPECT_NE(module.m_hInterfaceLib, nullptr);
    const HMODULE kept = module.m_hInterfaceLib;
    EXPECT_EQ(module.CallGetData(1, 7), 7);
    EXPECT_EQ(module.m_hInterfaceLib, kept);  // loaded once
    EXPECT_TRUE(messages.empty());
    // Actions the module does not know: silent only where no warning is asked for.
    EXPECT_EQ(module.CallSilentCalc(position), 0);
    EXPECT_EQ(module.CallCreatePreviewDlg(1, 2, nullptr), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(module.CallCreateEmptyDoc(1), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"Funktion 'CreateEmptyDoc' nicht implementiert!"});
}

TEST_F(CallInterface, FailuresGiveZeroAndCloseTheDocument) {
    struct Case {
        const char *dll, *proc, *message;
    };
    const Case cases[] = {
        {"Missing.dll", "interfaceFunc", "Modul Missing.dll nicht gefunden"},
        {"FixFail.dll", "interfaceFunc", "Interface im Modul FixFail.dll nicht gefunden"},
        {"Mirbel2005.exe", "BEEF", "Modul Mirbel2005.exe nicht gefunden"},  // case counts: a library name
        {kHostProgramFile, "abc", "Interface im Modul mirbel2005.exe nicht gefunden"},
        {kHostProgramFile, "xyz", "Interface im Modul mirbel2005.exe nicht gefunden"},
        {"FixThrow.dll", "interfaceFunc", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dll);
        messages.clear();
        const auto record = Record(c.dll, c.proc);
        CProgDB::CProgInfo& module = *record;
        const ZVHANDLE doc = CreateInterfaceCall("SetData", TRUE);
        EXPECT_EQ(module.CallInterface(doc), 0);
        EXPECT_EQ(ZVDOM_GetRootElement(doc), 0);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

}  // namespace
