/*
 * Checks how the control deals with embedded objects and with the interfaces it hands out. Text
 * holding two objects is loaded, the control asks its callback for a storage and for leave to
 * insert each one, and the tests compare the recorded requests with the resulting text. An object
 * that got in shows as U+FFFC, three bytes in UTF-8. Failures are switched on with
 * SetRichEditFaults, whose setting lies outside the fixture and has to be cleared again. The
 * remaining tests follow reference counts and interfaces, up to ones still held when the window is
 * gone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/richedit/rich_edit_ole.h"
#include "platform/richedit/text_object_model.h"
#include "tests/platform/richedit/rich_edit_fixture.h"

namespace {

// A container's callback as the editor builds one: a temporary root storage and one
// named sub-storage per object; it records what the control asks.
class RecordingCallback final : public IRichEditOleCallback {
public:
    // A constructor cannot use ASSERT, so the outcome is kept for the test to check. On failure
    // root may stay null, which the destructor allows for.
    RecordingCallback() { created = SUCCEEDED(StgCreateDocfile(nullptr, 0x11012, 0, &root)); }
    ~RecordingCallback() {
        if (root) root->Release();
    }

    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (riid != IID_IUnknown && riid != IID_IRichEditOleCallback) return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    // The count starts at 0 and not at 1, so it equals the references held by others and a test
    // can read off what the control holds.
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }  // the test owns it
    HRESULT GetNewStorage(IStorage** storage) override {
        // Counted before the storage is made, so failed attempts are included and the first name
        // ends in 1. The running number keeps the names within one root apart.
        ++count;
        const std::wstring name = L"REOLEStorage" + std::to_wstring(count);
        return root->CreateStorage(name.c_str(), 0x11012, 0, 0, storage);
    }
    HRESULT GetInPlaceContext(IOleInPlaceFrame**, IOleInPlaceUIWindow**, OLEINPLACEFRAMEINFO*) override {
        return S_OK;
    }
    HRESULT ShowContainerUI(BOOL) override { return S_OK; }
    HRESULT QueryInsertObject(const CLSID*, IStorage*, LONG cp) override {
        positions.push_back(cp);
        // S_FALSE passes a SUCCEEDED test, so a refusal shows only when the result is compared
        // with S_OK.
        return refuse ? S_FALSE : S_OK;
    }
    HRESULT DeleteObject(IOleObject*) override { return S_OK; }
    HRESULT QueryAcceptData(IDataObject*, CLIPFORMAT*, DWORD, BOOL, HGLOBAL) override { return S_OK; }
    HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }
    HRESULT GetClipboardData(CHARRANGE*, DWORD, IDataObject**) override { return E_NOTIMPL; }
    HRESULT GetDragDropEffect(BOOL, DWORD, DWORD*) override { return S_OK; }
    HRESULT GetContextMenu(WORD, IOleObject*, CHARRANGE*, HMENU*) override { return S_OK; }

    ULONG refs = 0;
    bool created = false;
    IStorage* root = nullptr;
    int count = 0;
    bool refuse = false;
    std::vector<LONG> positions;
};

const std::string kTwoPictures =
    "{\\rtf1 a{\\pict\\pngblip\\picw1\\pich1 89504e47}b{\\object\\objemb{\\*\\objdata 01}}c\\par}";

class RichEditOle : public RichEditTest {
protected:
    void TearDown() override {
        // Cleared here so that a test stopped by an ASSERT does not leave its fault to the next
        // one. The base then destroys the window while the callback, a member of this class, still
        // exists.
        SetRichEditFaults({});
        RichEditTest::TearDown();
    }

    RecordingCallback callback;  // outlives the window, which lets it go
};

TEST_F(RichEditOle, CallbackIsHeldOnceAndLetGoWithTheWindow) {
    ASSERT_TRUE(callback.created);
    EXPECT_TRUE(rich.SetOLECallback(&callback));
    EXPECT_EQ(callback.refs, 1u);
    EXPECT_TRUE(rich.SetOLECallback(&callback));  // the same again: still one reference
    EXPECT_EQ(callback.refs, 1u);
    RecordingCallback other;
    rich.SetOLECallback(&other);
    EXPECT_EQ(callback.refs, 0u);
    EXPECT_EQ(other.refs, 1u);
    EXPECT_TRUE(GetRichEditInfo(h()).oleCallback);
    // Has to happen inside the test: the second callback is a local, and the control must let go
    // of it before it leaves scope.
    rich.DestroyWindow();
    EXPECT_EQ(other.refs, 0u);
}

TEST_F(RichEditOle, EveryObjectEnteringTheDocumentGetsANamedStorage) {
    rich.SetOLECallback(&callback);
    rich.SetWindowText("xy");
    rich.SetSel(1, 1);
    SetTextEx(kTwoPictures);
    // The text goes in at 1, so a is at 1, the first object at 2, b at 3 and the second object at
    // 4.
    EXPECT_EQ(callback.positions, (std::vector<LONG>{2, 4}));  // where each object lands
    EXPECT_EQ(GetStorageElementNames(callback.root),
              (std::vector<std::string>{"REOLEStorage1", "REOLEStorage2"}));
    EXPECT_EQ(GetRichEditInfo(h()).storages, 2u);
    // The literals are split because b and c are hex digits and would otherwise be read as part of
    // the escape before them.
    EXPECT_EQ(Text(),
              "xa\xEF\xBF\xBC"
              "b\xEF\xBF\xBC"
              "c\r\ny");  // with the paragraph the RTF ends
    // Pasted objects ask too; plain text asks nothing.
    rich.SetSel(0, 3);
    // The range 0 to 3 holds x, a and one object, so pasting it asks for one storage more.
    rich.Copy();
    rich.SetSel(0, 0);
    rich.Paste();
    EXPECT_EQ(callback.count, 3);
    rich.SetSel(0, 0);
    SetTextEx("plain");
    EXPECT_EQ(callback.count, 3);
    // A whole new document's objects as well.
    SetTextEx(kTwoPictures, ST_DEFAULT);
    EXPECT_EQ(callback.count, 5);
    // With the whole document replaced, counting starts at 0 again: a, object, b, object puts the
    // last one at 3.
    EXPECT_EQ(callback.positions.back(), 3);
}

TEST_F(RichEditOle, AnObjectWithoutStorageStaysOut) {
    struct Case {
        const char* name;
        // Filled by position: the result for the root storage, the result for a sub-storage, and
        // whether the object interface fails.
        RichEditFaults faults;
        bool refuse;
        std::string text;
        std::size_t storages;
    };
    const Case cases[] = {
        {"storage made",
         {},
         false,
         "a\xEF\xBF\xBC"
         "b\xEF\xBF\xBC"
         "c",
         2},
        {"no sub-storage", {S_OK, STG_E_INSUFFICIENTMEMORY, false}, false, "abc", 0},
        {"refused by the container", {}, true, "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the faults are set, so its own root storage is created normally.
        RecordingCallback asked;
        asked.refuse = c.refuse;
        SetRichEditFaults(c.faults);
        rich.SetOLECallback(&asked);
        // Compared as a difference, so storages from an earlier case do not count.
        const std::size_t before = GetRichEditInfo(h()).storages;
        SetTextEx(kTwoPictures, ST_DEFAULT);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(GetRichEditInfo(h()).storages - before, c.storages);
        // Two requests in each case: a failure for the first object does not stop the second, and
        // a storage is asked for even where the container then refuses the object.
        EXPECT_EQ(asked.count, 2);
        // The callback ends with this pass of the loop, so the control has to give it up first.
        rich.SetOLECallback(nullptr);
        EXPECT_EQ(asked.refs, 0u);
        SetRichEditFaults({});
    }
    // Without a callback nobody is asked and the objects stay.
    SetTextEx(kTwoPictures, ST_DEFAULT);
    EXPECT_EQ(Text(),
              "a\xEF\xBF\xBC"
              "b\xEF\xBF\xBC"
              "c");
}

TEST_F(RichEditOle, RootStorageCreationCanFail) {
    SetRichEditFaults({STG_E_ACCESSDENIED, S_OK, false});
    // Starts as a non-null value, so the check below proves that the failing call sets it to null.
    IStorage* root = reinterpret_cast<IStorage*>(1);
    EXPECT_EQ(StgCreateDocfile(nullptr, 0x11012, 0, &root), STG_E_ACCESSDENIED);
    EXPECT_EQ(root, nullptr);
    SetRichEditFaults({});
    ASSERT_EQ(StgCreateDocfile(nullptr, 0x11012, 0, &root), S_OK);
    IStorage* sub = nullptr;
    EXPECT_EQ(root->CreateStorage(L"A", 0x11012, 0, 0, &sub), S_OK);
    sub->Release();
    // The same name again, this time without a flag to replace what is there, so the existing
    // element makes it fail.
    EXPECT_EQ(root->CreateStorage(L"A", STGM_READWRITE, 0, 0, &sub), STG_E_FILEALREADYEXISTS);
    void* unknown = nullptr;
    EXPECT_EQ(root->QueryInterface(IID_IRichEditOle, &unknown), E_NOINTERFACE);
    root->Release();
}

TEST_F(RichEditOle, ObjectInterfaceGivesTheTextDocumentUnlessItFails) {
    SetTextEx(kTwoPictures, ST_DEFAULT);
    IRichEditOle* ole = rich.GetIRichEditOle();
    ASSERT_NE(ole, nullptr);
    EXPECT_EQ(ole->GetObjectCount(), 2);
    ITextDocument* document = nullptr;
    ASSERT_EQ(ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&document)), S_OK);
    void* nothing = nullptr;
    EXPECT_EQ(ole->QueryInterface(IID_IRichEditOleCallback, &nothing), E_NOINTERFACE);
    // Let go before the document is used: the document must keep alive what it needs by itself.
    ole->Release();
    ITextRange* range = nullptr;
    ASSERT_EQ(document->Range(0, 1, &range), S_OK);
    range->Release();
    document->Release();

    SetRichEditFaults({S_OK, S_OK, true});
    EXPECT_EQ(rich.GetIRichEditOle(), nullptr);
    IRichEditOle* none = reinterpret_cast<IRichEditOle*>(1);
    // The same failure through the message, which must return FALSE and also clear the pointer.
    EXPECT_EQ(rich.SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&none)), FALSE);
    EXPECT_EQ(none, nullptr);
}

TEST_F(RichEditOle, InterfacesOutlivingTheWindowFailQuietly) {
    IRichEditOle* ole = rich.GetIRichEditOle();
    ASSERT_NE(ole, nullptr);
    ITextDocument* document = nullptr;
    ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&document));
    ITextRange* range = nullptr;
    document->Range(0, 0, &range);
    // Three references are still held here. Calls through them must return an error, or a count of
    // 0, without reaching the window, and each reference still has to be released.
    rich.DestroyWindow();
    long start = -1;
    EXPECT_TRUE(FAILED(range->GetStart(&start)));
    EXPECT_TRUE(FAILED(range->Select()));
    ITextRange* another = nullptr;
    EXPECT_TRUE(FAILED(document->Range(0, 0, &another)));
    EXPECT_EQ(ole->GetObjectCount(), 0);
    range->Release();
    document->Release();
    ole->Release();
}

}  // namespace
