// The import dialog run as a user runs it: the position is read at start-up, a node is
// picked in the 3D view or chosen in the list, a module, result kind, load case and axis are
// chosen, "Hinzufügen" and "Entfernen" assign and take back types, OK hands the nodes over.
#include "modules/kesbran/pemo_import/zarn_pemo_open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/kesbran/pemo_import/node_transfer.h"
#include "modules/kesbran/pemo_import/pemo_import_lists.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/schlitz.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"
#include "platform/ui/answer_service.h"
#include "platform/ui/messages.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/vistrom/testing/graph_driver.h"
#include "platform/win/shell.h"
#include "tests/support/build_paths.h"
#include "tests/support/pemo_node_shapes.h"
#include "tests/support/pemo_test_env.h"

namespace {

using namespace pemo_shapes;

// Positions of the nodes of NodeShapes() in the node chapter's order: the pick ids.
constexpr int kPickNode2 = 2;
constexpr int kPickNode11 = 5;
constexpr int kPickNode22 = 8;
constexpr COLORREF kRed = 255;
constexpr COLORREF kGrey = 12632256;

std::vector<std::string> Entries(const CListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        std::string text;
        list.GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> Entries(const CComboBox& combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.GetCount(); ++i) {
        std::string text;
        combo.GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

std::string Selected(const CComboBox& combo) {
    std::string text;
    if (combo.GetCurSel() >= 0) combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

// The colours of the drawn objects of an operation (4 boxes, 2 lines, 17 labels) by pick id.
std::vector<std::pair<int, COLORREF>> Drawn(const CPlotarin3D& graph, int op) {
    std::vector<std::pair<int, COLORREF>> drawn;
    for (const GraphObject3D& o : graph.Objects())
        if (o.op == op) drawn.emplace_back(o.pickId, o.colour);
    return drawn;
}

class PemoImportDialog : public PemoTest {
protected:
    void SetUp() override {
        PemoTest::SetUp();
        std::filesystem::copy_file(SourcePath("data/material.dat"),
                                   std::string(std::getenv("ZEV_INSTALL_DIR")) + "/material.dat");
        ui.emplace();
    }
    void TearDown() override {
        ui.reset();
        PemoTest::TearDown();
    }

    // Writes the frame as a position file offered to the dialog.
    void Offer(const Frame& frame, const std::string& name = "halle.pem") {
        const std::string path = Path(name);
        ASSERT_TRUE(frame.Write(path));
        files.push_back(path);
    }

    // Runs the dialog of the type code; `act` works in it while it is open. The result of
    // DoModal; a dialog `act` left open is cancelled.
    INT_PTR Run(int typeCode, const std::function<void(CZarnPemoOpen&)>& act) {
        CZarnPemoOpen dialog;
        dialog.SetTypeCode(typeCode).SetPositionFiles(&files);
        ui->OnModal(CZarnPemoOpen::kTemplate, [&](CDialog& d) {
            auto& open = static_cast<CZarnPemoOpen&>(d);
            act(open);
            if (open.GetSafeHwnd() && IsWindowVisible(open.GetSafeHwnd())) open.EndDialog(IDCANCEL);
        });
        return dialog.DoModal();
    }

    void Choose(CWnd& control, const std::string& text) {
        ASSERT_TRUE(ui->Choose(control.GetSafeHwnd(), text)) << text;
    }
    void Click(CZarnPemoOpen& d, int id) { ui->Click(CUiDriver::Item(d.GetSafeHwnd(), id)); }

    std::vector<std::string> files;
    std::optional<CUiDriver> ui;
};

TEST_F(PemoImportDialog, TheOnePositionIsReadAtStartUpWithItsNodes) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        EXPECT_EQ(Entries(d.m_cbPosition), std::vector<std::string>{Path("halle")});
        EXPECT_EQ(d.m_cbPosition.GetCurSel(), 0);
        EXPECT_EQ(Entries(d.m_lbNodes), (std::vector<std::string>{"2", "11", "22", "32", "42", "62"}));
        EXPECT_EQ(d.m_lbNodes.GetItemData(3), 32);
        EXPECT_EQ(d.m_lbNodes.GetCurSel(), -1);
        EXPECT_EQ(d.m_nNode, 2);
        EXPECT_EQ(d.m_strInfo, "Es können die Ergebnisse an den folgenden Knoten übernommen werden:");
        EXPECT_EQ(Entries(d.m_cbModule),
                  (std::vector<std::string>{"ZV-ZARN/H1 Aufhängung", "ZV-ZARN/H2 Blatt", "ZV-ZARN/H4 Lasche",
                                            "ZV-ZARN/H5 Schlitzblech"}));
        EXPECT_EQ(Entries(d.m_cbResultKind),
                  (std::vector<std::string>{"Lineare Berechnung, Einzellastfall (char.)",
                                            "Lineare Berechnung, Extremwerte"}));
        EXPECT_EQ(Entries(d.m_cbLoadCase), (std::vector<std::string>{"LF 1", "LF 2"}));
        EXPECT_EQ(Entries(d.m_cbGroup), (std::vector<std::string>{"000 Gesamtsystem", "001 Halle"}));
        for (const int id : {CZarnPemoOpen::kModule, CZarnPemoOpen::kAdd, CZarnPemoOpen::kRemove})
            EXPECT_TRUE(IsWindowVisible(CUiDriver::Item(d.GetSafeHwnd(), id))) << id;
        EXPECT_TRUE(d.m_btnOK.IsWindowEnabled());
        // the second kind of a pair takes every load case: no list
        Choose(d.m_cbResultKind, "Lineare Berechnung, Extremwerte");
        EXPECT_FALSE(d.m_cbLoadCase.IsWindowEnabled());
        EXPECT_EQ(d.m_cbLoadCase.GetCount(), 0);
    });
}

// "Übernahmekriterien" opens a document the installation holds: the PDF that data/ ships at
// the place below the installation folder that the button names.
TEST_F(PemoImportDialog, TheCriteriaButtonOpensAShippedDocument) {
    Offer(NodeShapes());
    std::vector<ShellRequest> requests;
    const ShellHandler previous = SetShellHandler([&](const ShellRequest& r) { requests.push_back(r); });
    Run(-1, [&](CZarnPemoOpen& d) { Click(d, CZarnPemoOpen::kCriteria); });
    SetShellHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, "open");
    const std::string install = std::string(std::getenv("ZEV_INSTALL_DIR")) + "/";
    ASSERT_EQ(requests[0].file.rfind(install, 0), 0u) << requests[0].file;
    const std::string shipped = SourcePath("data/" + requests[0].file.substr(install.size()));
    std::ifstream in(shipped, std::ios::binary);
    std::string head(8, '\0');
    ASSERT_TRUE(in.read(head.data(), 8)) << shipped;
    EXPECT_EQ(head.substr(0, 7), "%PDF-1.");
}

TEST_F(PemoImportDialog, PickingANodeInTheViewChoosesItAndMarksItsMembers) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        ASSERT_TRUE(CGraphDriver::Pick(d.m_Graph, kPickNode11));
        EXPECT_EQ(d.m_lbNodes.GetCurSel(), 1);
        EXPECT_EQ(d.m_nNode, 11);
        EXPECT_EQ(
            Entries(d.m_cbModule),
            (std::vector<std::string>{"ZV-ZARN/H9 Stützenfuß (Formteil)", "ZV-ZARN/H9 Stützenfuß (Querpr.)",
                                      "ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel"}));
        // one box per listed node, the picked one red, each with its node's position as pick id
        const auto boxes = Drawn(d.m_Graph, 4);
        EXPECT_EQ(boxes.size(), 6u);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::make_pair(kPickNode11, kRed)), boxes.end());
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::make_pair(kPickNode2, COLORREF{0})),
                  boxes.end());
        // the column of the chosen column base red, every other member light grey
        const auto lines = Drawn(d.m_Graph, 2);
        EXPECT_EQ(lines.size(), 15u);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::make_pair(0, kRed)), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::make_pair(0, kGrey)), 14);
        EXPECT_TRUE(Drawn(d.m_Graph, 17).empty());
        // node numbers on the boxes and nowhere else
        ui->Click(d.m_chkNodeNumbers.GetSafeHwnd());
        EXPECT_EQ(Drawn(d.m_Graph, 17).size(), 6u);
        EXPECT_EQ(Drawn(d.m_Graph, 2).size(), 15u);
        // every redraw starts the scene anew and offers the command "Knoten auswählen"
        ASSERT_EQ(d.m_Graph.Menu().size(), 1u);
        EXPECT_EQ(d.m_Graph.Menu()[0].text, "Knoten auswählen");
        std::vector<std::string> names;
        for (const GraphCall& call : d.m_Graph.Log().Calls()) names.push_back(call.name);
        const auto last = std::find(names.rbegin(), names.rend(), "BeginScene3D");
        ASSERT_NE(last, names.rend());
        EXPECT_EQ(*(last - 1), "AddMenuCommand3D");
        // the view's menu command redraws the list's node
        EXPECT_TRUE(d.m_Graph.ChooseMenu(CZarnPemoOpen::kSelectNodeCommand));
        EXPECT_EQ(d.m_nNode, 11);
        // a pick of nothing changes nothing; a node without entry is marked, the list stays
        d.OnGraphPick(0);
        EXPECT_EQ(d.m_nNode, 11);
        d.OnGraphPick(1);
        EXPECT_EQ(d.m_lbNodes.GetCurSel(), 1);
        EXPECT_EQ(d.m_nNode, 1);
        d.OnGraphPick(10'000);
        EXPECT_EQ(d.m_nNode, 1);
    });
}

// A step joint's record keeps its members in the slots of their roles, not the first ones: the
// view marks every member of the joint.
TEST_F(PemoImportDialog, AStepJointMarksTheMembersOfItsRoles) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        Choose(d.m_lbNodes, "32");
        Choose(d.m_cbModule, "ZV-ZARN/H6 Versatz");
        const CAuswahldaten* rec = FindSelection(d.m_Checks.m_Selections, 32, 6);
        ASSERT_NE(rec, nullptr);
        // the main member and the strut, and not in the first two slots
        EXPECT_EQ(rec->m_nMembers, 2);
        EXPECT_EQ(rec->m_bSlotUsed, (std::array<bool, CAuswahldaten::kSlots>{true, false, true, false}));
        const auto lines = Drawn(d.m_Graph, 2);
        EXPECT_EQ(lines.size(), 15u);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::make_pair(0, kRed)), 2);
    });
}

TEST_F(PemoImportDialog, TheViewPassesAColourOnOnlyWhenItChanges) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        ASSERT_TRUE(CGraphDriver::Pick(d.m_Graph, kPickNode11));
        Choose(d.m_cbModule, "ZV-ZARN/H9 Stützenfuß (Formteil)");
        // the scene drawn last: its boxes and lines keep their colours
        const auto boxes = Drawn(d.m_Graph, 4);
        EXPECT_EQ(boxes.size(), 6u);
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), std::make_pair(kPickNode11, kRed)), 1);
        const auto lines = Drawn(d.m_Graph, 2);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::make_pair(0, kRed)), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::make_pair(0, kGrey)), 14);
        // and every style it was given differs from the one before
        const auto& calls = d.m_Graph.Log().Calls();
        auto scene = calls.end();
        while (scene != calls.begin() && (scene - 1)->name != "BeginScene3D") --scene;
        ASSERT_NE(scene, calls.begin());
        std::vector<std::string> styles;
        for (auto call = scene; call != calls.end(); ++call)
            if (call->name == "SetStyle3D") styles.push_back(call->args);
        ASSERT_FALSE(styles.empty());
        for (std::size_t i = 1; i < styles.size(); ++i) EXPECT_NE(styles[i], styles[i - 1]) << i;
        EXPECT_LT(styles.size(), boxes.size() + lines.size());
    });
}

TEST_F(PemoImportDialog, AddingAndRemovingATypeKeepsEachNodesChoices) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        ASSERT_TRUE(CGraphDriver::Pick(d.m_Graph, kPickNode11));
        Choose(d.m_cbModule, "ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel");
        EXPECT_EQ(Entries(d.m_cbAxis), std::vector<std::string>{"beide Achsen"});
        EXPECT_EQ(d.m_stAxis.GetWindowText(), "Übernahme der Lasten für Biegung um ");
        Choose(d.m_cbLoadCase, "LF 2");
        Click(d, CZarnPemoOpen::kAdd);
        EXPECT_EQ(Entries(d.m_lbNodes)[1], "11 wird mit H10 berechnet");
        EXPECT_EQ(d.m_NodeModules, (std::map<int, int>{{11, 10}}));
        const CAuswahldaten* glued = FindSelection(d.m_Checks.m_Selections, 11, 10);
        ASSERT_NE(glued, nullptr);
        EXPECT_EQ(glued->m_nLoadCase, 1);
        EXPECT_EQ(glued->m_nResultKinds, 1);
        EXPECT_TRUE(glued->m_bAxisY);
        // another node, then back: the module and load case of the node come back
        Choose(d.m_lbNodes, "2");
        EXPECT_EQ(Selected(d.m_cbModule), "ZV-ZARN/H1 Aufhängung");
        Choose(d.m_lbNodes, "11 wird mit H10 berechnet");
        EXPECT_EQ(Selected(d.m_cbModule), "ZV-ZARN/H10 Eingeklebte stiftförmige Verbindungsmittel");
        EXPECT_EQ(Selected(d.m_cbLoadCase), "LF 2");
        // a second type replaces the first
        Choose(d.m_cbModule, "ZV-ZARN/H9 Stützenfuß (Formteil)");
        Click(d, CZarnPemoOpen::kAdd);
        EXPECT_EQ(Entries(d.m_lbNodes)[1], "11 wird mit H9 (Formteil) berechnet");
        Click(d, CZarnPemoOpen::kRemove);
        EXPECT_EQ(Entries(d.m_lbNodes)[1], "11");
        EXPECT_TRUE(d.m_NodeModules.empty());
        // removing again changes nothing
        Click(d, CZarnPemoOpen::kRemove);
        EXPECT_EQ(Entries(d.m_lbNodes)[1], "11");
    });
}

// The code of a module comes from the type table, not from character positions: "Stützenfuß"
// in UTF-8 is a byte longer than it has letters, and "(Ausgekl. Aufl.)" is a type of its own.
TEST_F(PemoImportDialog, TheChosenTitlesRecordIsTheOneThatTakesTheChoices) {
    struct Case {
        std::function<Frame()> frame;
        int pick;
        int node;
        const char* title;
        int code;
        int other;  // a record of the same node that keeps its choices
        const char* entry;
    };
    const Case cases[] = {
        {[] { return NodeShapes(); }, kPickNode11, 11, "ZV-ZARN/H9 Stützenfuß (Querpr.)", 92, 91,
         "11 wird mit H9 (Querpr.) berechnet"},
        {[] { return NodeShapes(); }, kPickNode11, 11, "ZV-ZARN/H9 Stützenfuß (Formteil)", 91, 92,
         "11 wird mit H9 (Formteil) berechnet"},
        {[] {
             Frame f(3, 100);
             f.Calculated(2);
             f.Condition(1, {0, 0, kFixed, 0, 0, 0});
             f.Node(1, 0, 0, 0).Node(2, 5, 0, 0, 1);
             f.Member(1, 1, 2);
             return f;
         },
         2, 2, "ZV-ZARN/H7 Balkenauflager (Ausgekl. Aufl.)", 74, 72,
         "2 wird mit H7 (Ausgekl. Aufl.) berechnet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        files.clear();
        Offer(c.frame());
        Run(-1, [&](CZarnPemoOpen& d) {
            ASSERT_TRUE(CGraphDriver::Pick(d.m_Graph, c.pick));
            Choose(d.m_cbModule, c.title);
            d.m_cbLoadCase.SetCurSel(d.m_cbLoadCase.GetCount() - 1);
            Click(d, CZarnPemoOpen::kAdd);
            EXPECT_EQ(d.m_NodeModules.at(c.node), c.code);
            EXPECT_EQ(Entries(d.m_lbNodes)[static_cast<std::size_t>(d.m_lbNodes.GetCurSel())], c.entry);
            const CAuswahldaten* chosen = FindSelection(d.m_Checks.m_Selections, c.node, c.code);
            const CAuswahldaten* other = FindSelection(d.m_Checks.m_Selections, c.node, c.other);
            ASSERT_NE(chosen, nullptr);
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(chosen->m_nLoadCase, d.m_cbLoadCase.GetCount() - 1);
            EXPECT_EQ(other->m_nLoadCase, 0);
        });
    }
}

TEST_F(PemoImportDialog, PositionsThatGiveNothingSayWhy) {
    struct Case {
        const char* what;
        std::function<Frame()> frame;
        const char* message;
    };
    const auto uncalculated = [] {
        Frame f(3, 100);
        f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0);
        f.Member(1, 1, 2).Member(2, 2, 3);
        return f;
    };
    const auto steel = [] {
        Frame f(3, 100);
        f.Calculated(1);
        f.Section(5, kSteel, 10.0, 20.0);
        f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0);
        f.Member(1, 1, 2, {.section = 5}).Member(2, 2, 3, {.section = 5});
        return f;
    };
    const auto otherCode = [] {
        Frame f(3, 405);
        f.Calculated(1);
        f.Node(1, 0, 0, 0).Node(2, 5, 0, 0).Node(3, 10, 0, 0);
        f.Member(1, 1, 2).Member(2, 2, 3);
        return f;
    };
    const Case cases[] = {
        {"not calculated", uncalculated,
         "Die Position wurde nicht gerechnet.\r\nEs können aus dieser Position keine Ergebnisse übernommen "
         "werden."},
        {"no timber", steel,
         "Es sind keine passenden Knoten vorhanden.\r\nEs können aus dieser Position keine Ergebnisse "
         "übernommen "
         "werden."},
        {"design code 405", otherCode,
         "Die Position wurde nach Eurocode mit einem nationalem Anhang berechnet, der derzeit von "
         "\r\nZV-ZARN nicht "
         "unterstützt wird, Es können aus dieser Position\r\nkeine Ergebnisse übernommen werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files.clear();
        Offer(c.frame());
        Run(-1, [&](CZarnPemoOpen& d) {
            EXPECT_EQ(d.m_strInfo, c.message);
            EXPECT_EQ(GetWindowText(CUiDriver::Item(d.GetSafeHwnd(), CZarnPemoOpen::kInfo)), c.message);
            EXPECT_FALSE(d.m_btnOK.IsWindowEnabled());
            EXPECT_FALSE(d.m_lbNodes.IsWindowEnabled());
            EXPECT_EQ(d.m_lbNodes.GetCount(), 0);
            EXPECT_TRUE(Drawn(d.m_Graph, 4).empty());
            EXPECT_EQ(Drawn(d.m_Graph, 2).size(), 2u);
            for (const auto& [pick, colour] : Drawn(d.m_Graph, 2)) EXPECT_EQ(colour, kGrey);
        });
    }
}

// A node or member whose bit for a group is set belongs to that group: choosing the group
// shows its own nodes and members, not the others.
TEST_F(PemoImportDialog, ASelectionGroupShowsTheNodesAndMembersThatBelongToIt) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        Choose(d.m_cbGroup, "001 Halle");
        EXPECT_EQ(d.m_nGroup, 1);
        EXPECT_EQ(Entries(d.m_lbNodes), std::vector<std::string>{"2"});
        EXPECT_EQ(d.m_nNode, 2);
        EXPECT_EQ(Drawn(d.m_Graph, 2).size(), 3u);
        EXPECT_EQ(Drawn(d.m_Graph, 4), (std::vector<std::pair<int, COLORREF>>{{kPickNode2, kRed}}));
        Choose(d.m_cbGroup, "000 Gesamtsystem");
        EXPECT_EQ(Entries(d.m_lbNodes).size(), 6u);
        EXPECT_EQ(Drawn(d.m_Graph, 2).size(), 15u);
    });
}

TEST_F(PemoImportDialog, OkHandsOverTheAssignedNodesOrSaysThatThereAreNone) {
    Offer(NodeShapes());
    const INT_PTR result = Run(-1, [&](CZarnPemoOpen& d) {
        Click(d, CZarnPemoOpen::kOK);
        ASSERT_EQ(ui->Boxes().size(), 1u);
        EXPECT_EQ(ui->Boxes()[0].text, "Es wurden keine Knoten zur Übergabe ausgewählt!");
        EXPECT_TRUE(IsWindowVisible(d.GetSafeHwnd()));
        ASSERT_TRUE(CGraphDriver::Pick(d.m_Graph, kPickNode22));
        Choose(d.m_cbLoadCase, "LF 2");
        Click(d, CZarnPemoOpen::kAdd);
        const std::vector<SPemoTakeOver> nodes = d.CollectTakeOver();
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0].node, 22);
        EXPECT_EQ(nodes[0].code, 3);
        EXPECT_EQ(nodes[0].selection->m_nLoadCase, 1);
        Click(d, CZarnPemoOpen::kOK);
    });
    EXPECT_EQ(result, IDOK);
    // the transfer's report names the node, written or refused with its reason
    ASSERT_EQ(ui->Boxes().size(), 2u);
    EXPECT_NE(ui->Boxes()[1].text.find("node 22 (H3)"), std::string::npos) << ui->Boxes()[1].text;
}

TEST_F(PemoImportDialog, ATypePageOffersItsOwnTypeAndHidesTheAssignment) {
    Offer(NodeShapes());
    const INT_PTR result = Run(8, [&](CZarnPemoOpen& d) {
        EXPECT_EQ(Entries(d.m_lbNodes), std::vector<std::string>{"42"});
        for (const int id : {CZarnPemoOpen::kModule, CZarnPemoOpen::kAdd, CZarnPemoOpen::kRemove,
                             CZarnPemoOpen::kModuleLabel})
            EXPECT_FALSE(IsWindowVisible(CUiDriver::Item(d.GetSafeHwnd(), id))) << id;
        Choose(d.m_cbAxis, "z-Achse");
        const std::vector<SPemoTakeOver> nodes = d.CollectTakeOver();
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0].node, 42);
        EXPECT_FALSE(nodes[0].selection->m_bAxisY);
        Click(d, CZarnPemoOpen::kOK);
    });
    // without an open roof position the page's object is missing: refused, the dialog stays
    EXPECT_NE(result, IDOK);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_NE(ui->Boxes()[0].text.find("nicht übernommen"), std::string::npos) << ui->Boxes()[0].text;
}

// A type page's dialog links the page's object of its type, whatever variant the page opens it
// for, and an object of another type not at all.
TEST_F(PemoImportDialog, APageLinksOnlyAnObjectOfItsOwnType) {
    const auto links = [](const CZarnPemoOpen& d) {
        return std::vector<const CBasis*>{d.m_pAufh,     d.m_pBlatt,   d.m_pDKreis, d.m_pLasche,
                                          d.m_pSchlitz,  d.m_pVersatz, d.m_pZapfen, d.m_pDach,
                                          d.m_pPressung, d.m_pKlebung};
    };
    CPemoNodeTransfer objects;
    for (const SPemoConnectionType& t : PemoConnectionTypes()) {
        const int page = t.pageCode != 0 ? t.pageCode : t.code;
        SCOPED_TRACE(page);
        CZarnPemoOpen own;
        own.SetTypeCode(page).LinkTypeObject(&objects.Object(t.family));
        std::vector<const CBasis*> expected(std::size(kConnectionTypes));
        expected[static_cast<std::size_t>(t.family - 1)] = &objects.Object(t.family);
        EXPECT_EQ(links(own), expected);
        // the next type's object links nothing
        const int other = static_cast<int>(t.family % std::size(kConnectionTypes)) + 1;
        CZarnPemoOpen foreign;
        foreign.SetTypeCode(page).LinkTypeObject(&objects.Object(other));
        EXPECT_EQ(links(foreign), std::vector<const CBasis*>(std::size(kConnectionTypes)));
    }
    CZarnPemoOpen all;
    all.SetTypeCode(-1).LinkTypeObject(&objects.Object(1));
    EXPECT_EQ(links(all), std::vector<const CBasis*>(std::size(kConnectionTypes)));
}

TEST_F(PemoImportDialog, TheAxisChoiceFollowsTypeAndSystem) {
    struct Case {
        int typeCode;
        int systemKind;
        std::vector<std::string> axes;
        const char* label;
    };
    const Case cases[] = {
        {2, 3, {"y-Achse", "z-Achse"}, "Übernahme der Lasten für Biegung um die "},
        {4, 1, {"y-Achse"}, "Übernahme der Lasten für Biegung um die "},
        {10, 3, {"beide Achsen"}, "Übernahme der Lasten für Biegung um "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeCode);
        files.clear();
        Frame f(c.systemKind, 100);
        f.Calculated(1);
        f.Condition(1, {0, 0, kFixed, 0, 0, 0});
        f.Node(1, 0, 0, 0).Node(2, 5, 0, 0, 1).Node(3, 10, 0, 0);
        f.Member(1, 1, 2).Member(2, 2, 3);
        f.Node(4, 20, 0, 0, 1).Node(5, 20, 0, -3);
        f.Member(3, 4, 5);
        Offer(f);
        Run(c.typeCode, [&](CZarnPemoOpen& d) {
            ASSERT_GT(d.m_lbNodes.GetCount(), 0);
            Choose(d.m_lbNodes, Entries(d.m_lbNodes)[0]);
            EXPECT_EQ(Entries(d.m_cbAxis), c.axes);
            EXPECT_EQ(d.m_stAxis.GetWindowText(), c.label);
        });
    }
}

// Before any node is chosen in the list, the node the reading made current stays current
// when the module changes: "Hinzufügen" then assigns it.
TEST_F(PemoImportDialog, AModuleChosenBeforeAnyListChoiceKeepsTheCurrentNode) {
    Offer(NodeShapes());
    Run(-1, [&](CZarnPemoOpen& d) {
        ASSERT_EQ(d.m_lbNodes.GetCurSel(), -1);
        Choose(d.m_cbModule, "ZV-ZARN/H4 Lasche");
        EXPECT_EQ(d.m_nNode, 2);
        const auto boxes = Drawn(d.m_Graph, 4);
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::make_pair(kPickNode2, kRed)), boxes.end());
        Click(d, CZarnPemoOpen::kAdd);
        EXPECT_EQ(d.m_NodeModules, (std::map<int, int>{{2, 4}}));
        EXPECT_EQ(Entries(d.m_lbNodes)[0], "2 wird mit H4 berechnet");
    });
}

// A plate at a support that holds only rz offers bending about z alone; the node's record
// takes that axis, not the first entry's meaning "y".
TEST_F(PemoImportDialog, APlateOfferingOnlyTheZAxisRecordsBendingAboutZ) {
    Frame f(3, 100);
    f.Calculated(1);
    f.Condition(1, {0, 0, 0, 0, 0, kFixed});
    f.Node(1, 0, 0, 0).Node(2, 5, 0, 0, 1);
    f.Member(1, 1, 2);
    Offer(f);
    const INT_PTR result = Run(5, [&](CZarnPemoOpen& d) {
        Choose(d.m_lbNodes, "2");
        EXPECT_EQ(Entries(d.m_cbAxis), std::vector<std::string>{"z-Achse"});
        const std::vector<SPemoTakeOver> nodes = d.CollectTakeOver();
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes[0].selection->m_nVariant, 3);
        EXPECT_FALSE(nodes[0].selection->m_bAxisY);
        Click(d, CZarnPemoOpen::kOK);
    });
    // without an open slotted-plate position the page's object is missing: refused
    EXPECT_NE(result, IDOK);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_NE(ui->Boxes()[0].text.find("nicht übernommen"), std::string::npos) << ui->Boxes()[0].text;
}

// Coordinates from the file beyond what the view can hold are drawn at its edge or left out,
// never converted out of range.
TEST_F(PemoImportDialog, HostileCoordinatesDoNotTakeTheViewDown) {
    Frame f(3, 100);
    f.Calculated(1);
    f.Node(1, 1e300, 0, 0).Node(2, 5, -1e300, 0).Node(3, 10, 0, std::nan(""));
    f.MemberWithAngles(1, 1, 2, {}, 0.0, 0.0).MemberWithAngles(2, 2, 3, {}, 0.0, 0.0);
    Offer(f);
    Run(-1, [&](CZarnPemoOpen& d) {
        EXPECT_EQ(Entries(d.m_lbNodes), std::vector<std::string>{"2"});
        ui->Click(d.m_chkNodeNumbers.GetSafeHwnd());
        EXPECT_EQ(Drawn(d.m_Graph, 2).size(), 1u);  // the member to the node at NaN is not drawn
        for (const GraphObject3D& o : d.m_Graph.Objects())
            for (const GraphPoint3& p : o.points)
                EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2])) << o.op;
    });
}

TEST_F(PemoImportDialog, SeveralPositionsWaitForAChoice) {
    Offer(NodeShapes(), "a.pem");
    Offer(Joint(), "b.PEM");
    Run(-1, [&](CZarnPemoOpen& d) {
        EXPECT_EQ(Entries(d.m_cbPosition), (std::vector<std::string>{Path("a"), Path("b.PEM")}));
        EXPECT_EQ(d.m_cbPosition.GetCurSel(), -1);
        EXPECT_EQ(d.m_lbNodes.GetCount(), 0);
        Choose(d.m_cbPosition, Path("a"));
        EXPECT_EQ(d.m_lbNodes.GetCount(), 6);
    });
}

TEST_F(PemoImportDialog, CancelLeavesNothingAssigned) {
    Offer(NodeShapes());
    const INT_PTR result = Run(-1, [&](CZarnPemoOpen& d) {
        ASSERT_TRUE(CGraphDriver::Pick(d.m_Graph, kPickNode22));
        Click(d, CZarnPemoOpen::kAdd);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(ui->Boxes().empty());
}

// The library's import without a file name says so and opens no dialog; a path opens it.
TEST_F(PemoImportDialog, TheLibrarysImportRefusesAnEmptyFileName) {
    bool opened = false;
    const int script = AddModalScript(ModalMatch{CZarnPemoOpen::kTemplate, {}}, [&](CDialog& d) {
        opened = true;
        d.EndDialog(IDCANCEL);
    });
    int transfer = 5;
    EXPECT_EQ(RunPemoImport("", &transfer), -2);
    EXPECT_FALSE(opened);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Ungültiger Dateiname");
    Offer(NodeShapes());
    EXPECT_EQ(RunPemoImport(files[0], &transfer), IDCANCEL);
    EXPECT_TRUE(opened);
    EXPECT_EQ(transfer, -1);
    EXPECT_EQ(ui->Boxes().size(), 1u);
    RemoveModalScript(script);
}

}  // namespace
