/*
 * Tests tool bars, accelerator tables and the hooks of a file dialog. The bar tests share a
 * fixture in which an Owner window records the commands it receives and supplies the tool tip
 * texts, while CUiDriver clicks the buttons and asks for the tips. The accelerator test sends its
 * keys to the bar, so the command has to travel on to the owner. The file dialog tests queue their
 * answers in the driver before DoModal, which then uses them up in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/file_dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/tool_bar.h"

namespace {

constexpr int kBar = 7301;
constexpr int kAccel = 7302;

// SetUp calls this for every bar test. The static local runs the lambda the first time only, so
// the entries are added once per process.
void RegisterBarResources() {
    static const bool done = [] {
        CResourceTable& t = AfxGetResourceTable("ui_tool_bar_test");
        // An id of 0 makes a separator and still takes an index: the list gives five items, with
        // 502 at index 2 and 503 at index 4.
        t.AddToolBar({kBar, SIZE{16, 15}, {0, 501, 502, 0, 503}});
        // FVIRTKEY says that the key is a virtual key code and not a character; the other flags
        // name the modifiers that must be down.
        t.AddAccelerators(kAccel, {{FVIRTKEY, static_cast<WORD>(VK_F5), 601},
                                   {FVIRTKEY | FSHIFT, static_cast<WORD>(VK_F5), 602},
                                   {FVIRTKEY | FALT, static_cast<WORD>('M'), 603},
                                   {FVIRTKEY | FCONTROL, static_cast<WORD>(VK_RETURN), 604}});
        // 502 has no text here, which the tool tip test uses for its empty answer.
        t.AddString(501, "[Strg-X] Ausschneiden");
        return true;
    }();
    (void)done;
}

// An owner that records commands and answers tool tips from the string table.
class Owner : public CWnd {
public:
    std::vector<UINT> commands;
    // Commands and notifications end here with 0; other messages take the normal path through
    // CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            // The low word is the command id; the high word, a notification code, is left out of
            // the record.
            commands.push_back(LOWORD(wParam));
            return 0;
        }
        if (message == WM_NOTIFY) {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            std::string text;
            // For a tool tip request idFrom is the command id, which is also the id of the string.
            AfxLoadString(static_cast<UINT>(header->idFrom), text);
            // The code decides which structure lParam points to. Both begin with an NMHDR, so the
            // header could be read before this was known.
            if (header->code == TTN_NEEDTEXTA) {
                auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(lParam);
                // copy writes no terminator, so the text ends where the buffer already holds a
                // zero. The last character is left untouched for that reason.
                text.copy(tip->szText, sizeof(tip->szText) - 1);
            } else if (header->code == TTN_NEEDTEXTW) {
                auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(lParam);
                // The limit of 79 leaves the last of the 80 characters as the terminator. The cast
                // through unsigned char keeps a byte above 127 from being sign-extended: 0xE4
                // becomes 0x00E4.
                for (std::size_t i = 0; i < text.size() && i < 79; ++i)
                    tip->szText[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
            }
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ToolBarTest : public ::testing::Test {
protected:
    // The order is needed: the bar is a child of the owner, and LoadToolBar looks up the resource
    // registered first.
    void SetUp() override {
        RegisterBarResources();
        ASSERT_TRUE(owner.CreateEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
        ASSERT_TRUE(bar.CreateEx(&owner, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
        ASSERT_TRUE(bar.LoadToolBar(kBar));
    }
    // Destroys the owner's window, and with it the bar's, while the C++ objects are still alive.
    void TearDown() override { owner.DestroyWindow(); }

    CUiDriver ui;
    Owner owner;
    CToolBar bar;
};

TEST_F(ToolBarTest, LaysButtonsOutAndSendsCommandsOfEnabledButtons) {
    EXPECT_EQ(bar.GetCount(), 5);
    EXPECT_EQ(bar.CommandToIndex(502), 2);
    EXPECT_EQ(bar.GetButtonStyle(0), TBBS_SEPARATOR);
    RECT first, second;
    bar.GetItemRect(1, &first);
    bar.GetItemRect(2, &second);
    // The separator at index 0 takes the first 8 units, so the first button starts there.
    EXPECT_EQ(first.left, 8);
    EXPECT_EQ(second.left, first.right);

    EXPECT_TRUE(CUiDriver::ToolbarClick(bar.m_hWnd, 501));
    // Works by command id, where GetItemRect above takes an index.
    bar.GetToolBarCtrl().EnableButton(502, FALSE);
    EXPECT_FALSE(CUiDriver::ToolbarClick(bar.m_hWnd, 502));
    EXPECT_FALSE(CUiDriver::ToolbarClick(bar.m_hWnd, 999));
    // The refused clicks on the disabled and on the unknown button must leave no command behind.
    EXPECT_EQ(owner.commands, std::vector<UINT>{501});
}

TEST_F(ToolBarTest, CheckButtonsToggleBeforeTheCommand) {
    // SetButtonStyle takes an index, hence the conversion from the command id.
    bar.SetButtonStyle(bar.CommandToIndex(503), TBBS_CHECKBOX);
    CUiDriver::ToolbarClick(bar.m_hWnd, 503);
    EXPECT_TRUE(bar.GetToolBarCtrl().IsButtonChecked(503));
    CUiDriver::ToolbarClick(bar.m_hWnd, 503);
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonChecked(503));
    // A plain button never stays checked.
    CUiDriver::ToolbarClick(bar.m_hWnd, 501);
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonChecked(501));
}

TEST_F(ToolBarTest, SeparatorsCanHostAControlOfTheirWidth) {
    // For a separator the last argument is its width and not an image index.
    bar.SetButtonInfo(2, 502, TBBS_SEPARATOR, 90);
    RECT r;
    bar.GetItemRect(2, &r);
    EXPECT_EQ(r.right - r.left, 90);
    // Item 2 keeps the id 502, but as a separator it takes no click.
    EXPECT_FALSE(CUiDriver::ToolbarClick(bar.m_hWnd, 502));
}

TEST_F(ToolBarTest, AsksTheOwnerForToolTipsInBothCharacterSets) {
    EXPECT_EQ(CUiDriver::ToolbarTip(bar.m_hWnd, 501), "[Strg-X] Ausschneiden");
    // The last argument asks by the wide-character notification, which the owner answers in its
    // other branch.
    EXPECT_EQ(CUiDriver::ToolbarTip(bar.m_hWnd, 501, true), "[Strg-X] Ausschneiden");
    EXPECT_EQ(CUiDriver::ToolbarTip(bar.m_hWnd, 502), "");
}

TEST_F(ToolBarTest, RepositionBarsStacksBarsAtTheTop) {
    CToolBar second;
    // The second bar needs an id of its own within the range given to RepositionBars, or it would
    // not be laid out.
    ASSERT_TRUE(second.CreateEx(&owner, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE, RECT{}, AFX_IDW_TOOLBAR + 1));
    RepositionBars(&owner, AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST);
    RECT a, b;
    bar.GetWindowRect(&a);
    second.GetWindowRect(&b);
    EXPECT_EQ(a.top, 0);
    EXPECT_EQ(b.top, a.bottom);
    // It was created with an empty rectangle, so the 400 is the owner's width, given by the
    // layout.
    EXPECT_EQ(b.right - b.left, 400);
}

TEST_F(ToolBarTest, AcceleratorsMatchKeyAndModifiersExactly) {
    HACCEL table = LoadAccelerators(kAccel);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(LoadAccelerators(kAccel + 100), nullptr);
    struct Case {
        UINT vk;
        bool shift, ctrl, alt;
        int translated;
        UINT command;
    };
    // The modifiers must match exactly: Ctrl+F5 fits neither the plain nor the Shift entry, and
    // "M" without Alt fits nothing. Such keys answer 0 and send no command.
    const Case cases[] = {
        {VK_F5, false, false, false, 1, 601},    {VK_F5, true, false, false, 1, 602},
        {'M', false, false, true, 1, 603},       {'M', false, false, false, 0, 0},
        {VK_RETURN, false, true, false, 1, 604}, {VK_F5, false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        owner.commands.clear();
        // The modifiers are read from the key state, since the message carries just the key
        // itself. All three are set in each pass, so nothing is left from the case before.
        SetKeyState(VK_SHIFT, c.shift);
        SetKeyState(VK_CONTROL, c.ctrl);
        SetKeyState(VK_MENU, c.alt);
        MSG msg{owner.m_hWnd, WM_KEYDOWN, c.vk, 1, 0, {}};
        EXPECT_EQ(TranslateAccelerator(bar.m_hWnd, table, &msg), c.translated) << c.vk;
        // The bar passes the command on to its owner.
        EXPECT_EQ(owner.commands, c.translated ? std::vector<UINT>{c.command} : std::vector<UINT>{});
    }
    // The key state outlives the fixture, so it is released for later tests.
    SetKeyState(VK_SHIFT, false);
    SetKeyState(VK_CONTROL, false);
    SetKeyState(VK_MENU, false);
}

// A customised file dialog that records its hooks and keeps itself open once.
class HookedDialog : public CFileDialog {
public:
    HookedDialog() : CFileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ENABLEHOOK, "P|*.zvx||") {}
    // The buttons belong to the frame around the customised part, so they are looked up in the
    // parent. The text is read back there to show that SetControlText reached it.
    BOOL OnInitDialog() override {
        CFileDialog::OnInitDialog();
        frameHadOk = GetParent() && GetParent()->GetDlgItem(IDOK);
        SetControlText(IDOK, "Importieren");
        okText = GetParent()->GetDlgItem(IDOK)->GetWindowText();
        return TRUE;
    }
    void OnFileNameChange() override { seen.push_back("change " + GetFileName()); }
    // A nonzero answer keeps the dialog open. The counter is 1 at the first confirmation, which
    // refuses it, and 2 at the next, which lets the dialog close.
    BOOL OnFileNameOK() override {
        seen.push_back("ok " + GetFileName());
        return ++confirms == 1;  // the first confirmation is refused
    }
    bool frameHadOk = false;
    std::string okText;
    std::vector<std::string> seen;
    int confirms = 0;
};

TEST(FileDialogHooks, RunsInitChangeActAndConfirmInOrder) {
    CUiDriver ui;
    HookedDialog dialog;
    dialog.m_ofn.lpstrInitialDir = "/proj";
    std::vector<std::string> acts;
    // The act runs with this first answer. As that is refused once, the dialog goes on to the
    // second one.
    ui.OnFileDialog("a.zvx", [&](CFileDialog& d) { acts.push_back(d.GetFileName()); });
    ui.OnFileDialog("b.zvx");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.frameHadOk);
    EXPECT_EQ(dialog.okText, "Importieren");
    EXPECT_EQ(dialog.seen,
              (std::vector<std::string>{"change a.zvx", "ok a.zvx", "change b.zvx", "ok b.zvx"}));
    EXPECT_EQ(acts, std::vector<std::string>{"a.zvx"});
    // The path joins the initial directory and the name accepted last, not the refused one.
    EXPECT_EQ(dialog.GetPathName(), "/proj/b.zvx");
    EXPECT_FALSE(IsWindow(dialog.m_hWnd));
}

TEST(FileDialogHooks, CancelsWithoutAnAnswerAndForgetsThePath) {
    CUiDriver ui;
    HookedDialog dialog;
    ui.OnFileDialog("a.zvx");
    // Used after "a.zvx" has been refused: an answer without a name cancels the dialog.
    ui.OnFileDialog(std::nullopt);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetPathName(), "");
    // "change" and "ok" for the first name; cancelling calls neither hook.
    EXPECT_EQ(dialog.seen.size(), 2u);
}

}  // namespace
