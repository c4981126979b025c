#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/interface_call.h"
#include "platform/ui/message_box.h"

namespace {

struct Param {
    const char* type;
    std::int64_t value;
    std::int64_t num;  // -1: leave "num" out
};

class InterfaceCall : public ::testing::Test {
protected:
    void SetUp() override {
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            messages.push_back(r.text);
            return IDOK;
        });
    }
    void TearDown() override {
        SetMessageBoxHandler(nullptr);
        for (ZVHANDLE d : docs) ZVDOM_CloseDoc(d);
    }
    // A call document as the host builds it; numOfParams < 0 leaves the attribute out.
    ZVHANDLE Call(const char* action, std::int64_t numOfParams, const std::vector<Param>& params,
                  int warn = -1) {
        ZVHANDLE doc = ZVDOM_CreateDoc("dummy");
        docs.push_back(doc);
        ZVHANDLE root = ZVDOM_GetRootElement(doc);
        ZVDOM_SetString(root, "action", action);
        if (numOfParams >= 0) ZVDOM_SetInt(root, "numOfParams", numOfParams);
        if (warn >= 0) ZVDOM_SetInt(root, "NotImplementedWarning", warn);
        for (const Param& p : params) {
            ZVHANDLE e = ZVDOM_AddChildElement(root, "param");
            if (p.num >= 0) ZVDOM_SetInt(e, "num", p.num);
            ZVDOM_SetString(e, "type", p.type);
            ZVDOM_SetInt(e, "value", p.value);
        }
        return doc;
    }
    std::vector<std::string> messages;
    std::vector<ZVHANDLE> docs;
};

TEST_F(InterfaceCall, ReadersTakeACallApart) {
    const std::int64_t address = 0x7ffd12345678;  // wider than 32 bits
    ZVHANDLE doc = Call("SetData", 2, {{"CWnd*", address, 0}, {"int", 17, 1}});
    EXPECT_EQ(GetInterfaceAction(doc), "SetData");
    EXPECT_EQ(GetInterfaceNumOfParams(doc), 2);
    std::string type;
    std::int64_t value = 0;
    GetInterfaceParam(doc, 0, &type, &value);
    EXPECT_EQ(type, "CWnd*");
    EXPECT_EQ(value, address);
    type = "untouched";
    value = -3;
    GetInterfaceParam(doc, 2, &type, &value);
    EXPECT_EQ(type, "untouched");
    EXPECT_EQ(value, -3);
}

TEST_F(InterfaceCall, ParametersAreFoundByNumberNotByOrder) {
    ZVHANDLE doc = Call("SetData", 2, {{"int", 5, 1}, {"CWnd*", 9, 0}, {"BOOL", 1, -1}});
    std::string type;
    std::int64_t value = 0;
    GetInterfaceParam(doc, 1, &type, &value);
    EXPECT_EQ(type, "int");
    EXPECT_EQ(value, 5);
    auto call = ReceiveInterfaceCall(doc);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->action, EInterfaceAction::SetData);
    EXPECT_EQ(call->values, (std::vector<std::int64_t>{9, 5}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(InterfaceCall, ReceivingAppliesCountAndTypeRules) {
    struct Case {
        const char* what;
        ZVHANDLE doc;
        bool accepted;
        const char* message;  // "" for none
    };
    const Case cases[] = {
        {"known action", Call("SilentCalc", 1, {{"int", 3, 0}}), true, ""},
        {"wrong count", Call("SilentCalc", 2, {{"int", 3, 0}}), false, "Wrong number of parameters!"},
        {"count absent", Call("SilentCalc", -1, {{"int", 3, 0}}), false, "Wrong number of parameters!"},
        {"wrong type", Call("SilentCalc", 1, {{"BOOL", 3, 0}}), false, "Type mismatch!"},
        {"type case differs", Call("CreateInputDlg", 1, {{"cwnd*", 3, 0}}), false, "Type mismatch!"},
        {"missing parameter", Call("CreatePreviewDlg", 3, {{"CWnd*", 1, 0}, {"CWnd*", 2, 1}}), false,
         "Type mismatch!"},
        {"action case differs", Call("silentcalc", 1, {{"int", 3, 0}}), false, ""},
        {"unknown, no warning", Call("Print", 0, {}), false, ""},
        {"unknown, warning", Call("Print", 0, {}, 1), false, "Funktion 'Print' nicht implementiert!"},
        {"CanExportTo checks its first type only",
         Call("CanExportTo", 2, {{"vecExportToStruct*", 1, 0}, {"x", 2, 1}}), true, ""},
        {"CanExportTo first type wrong", Call("CanExportTo", 2, {{"CString*", 1, 0}, {"CString*", 2, 1}}),
         false, "Type mismatch!"},
        {"no parameters", Call("RegisterShowRtfTip", 1, {{"TYPE_SHOWRTFTIP", 77, 0}}), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_EQ(ReceiveInterfaceCall(c.doc).has_value(), c.accepted);
        if (*c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(InterfaceCall, ADocumentWithoutRootIsAnUnknownActionWithoutMessage) {
    ZVHANDLE doc = Call("x", 0, {}, 1);
    ZVDOM_CloseDoc(doc);  // a closed document has no root any more
    EXPECT_EQ(GetInterfaceAction(doc), "");
    EXPECT_EQ(GetInterfaceNumOfParams(doc), 0);
    EXPECT_FALSE(ReceiveInterfaceCall(doc));
    EXPECT_FALSE(ReceiveInterfaceCall(0));
    EXPECT_TRUE(messages.empty());
}

}  // namespace
