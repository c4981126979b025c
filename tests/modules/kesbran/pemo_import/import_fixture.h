// The tests of the node transfer: the shipped materials, the templates and module descriptors
// in the installation folder, an empty model in the model database, message boxes answered
// by the test, and selection records built directly (no dialog).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "connection/pemo/pemo_context.h"
#include "connection/pemo/pemo_loader.h"
#include "connection/pemo/pemo_records.h"
#include "connection/pemo/pemo_selection.h"
#include "platform/ui/message_box.h"
#include "tests/connection/design/design_fixture.h"
#include "tests/support/build_paths.h"

class PemoImportTest : public ShippedMaterials {
protected:
    void SetUp() override {
        ShippedMaterials::SetUp();
        namespace fs = std::filesystem;
        fs::copy(SourcePath("data/Vorlagen"), folders.install() + "/Vorlagen", fs::copy_options::recursive);
        fs::copy(SourcePath("data/pi"), folders.install() + "/pi", fs::copy_options::recursive);
        fs::copy(SourcePath("data/cf"), folders.install() + "/cf", fs::copy_options::recursive);
        PemoResetContext();
        dbs_init_model(3);
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return answer;
        });
    }
    void TearDown() override {
        SetMessageBoxHandler(m_previous);
        PemoResetContext();
        ShippedMaterials::TearDown();
    }

    static void LoadCase(int number, int durationClass) {
        SPemoStlb lc;
        lc.SetNumber(number);
        lc.SetDurationClass(durationClass);
        lc.SetListed(true);
        ASSERT_EQ(lc.Store(number), number);
    }
    // A result record (EVLB) of `owner` for a load case: the six forces at the member start
    // and at its end.
    static void Forces(int at, int owner, int loadCase, const std::array<double, 6>& start,
                       const std::array<double, 6>& end) {
        SPemoEvlb r;
        pemo::SetI32(r.Span(), 4, loadCase);
        pemo::SetI32(r.Span(), 12, owner);
        for (int c = 0; c < 6; ++c) {
            pemo::SetF64(r.Span(), 16 + 8 * (6 + c), start[static_cast<std::size_t>(c)]);
            pemo::SetF64(r.Span(), 112 + 8 * (6 + c), end[static_cast<std::size_t>(c)]);
        }
        ASSERT_EQ(r.Store(at), at);
    }
    // A member in a slot of the record: its section, material, first EVLB record and end.
    static void Slot(CAuswahldaten& sel, int slot, double b, double h, int firstResult, bool starts,
                     const char* material = "GL 24 h") {
        const auto s = static_cast<std::size_t>(slot);
        sel.m_Stab[s].Edit().SetNumber(slot + 1);
        sel.m_Stab[s].Edit().SetFirstResult(kEvlb, firstResult);
        sel.m_Quer[s].Edit().SetWidth(b);
        sel.m_Quer[s].Edit().SetDepth(h);
        sel.m_Mate[s].Edit().SetServiceClass(1);
        sel.m_strMaterial[s] = material;
        sel.m_bStartsAtNode[s] = starts;
        sel.m_nMembers = std::max(sel.m_nMembers, slot + 1);
    }
    // A record of the node for a code, results per load case, the first load case chosen.
    static CAuswahldaten Selection(int node, int code) {
        CAuswahldaten sel;
        sel.m_Knot.Edit().SetNumber(node);
        sel.m_strType = std::to_string(code);
        sel.m_nNorm = 2;
        sel.m_nNAD = 1;
        sel.m_nFeuchte = 0;
        sel.m_nResultKinds = 1;
        sel.m_nResultKind = 0;
        sel.m_nLoadCase = 0;
        return sel;
    }
    static void Hinges(CAuswahldaten& sel, int k, double v1, double v2, bool first = true,
                       bool second = true) {
        sel.m_nHinge1 = first ? 1 : 0;
        sel.m_nHinge2 = second ? 2 : 0;
        sel.m_Gele[0].Edit().SetValue(k, first ? v1 : 0.0);
        sel.m_Gele[1].Edit().SetValue(k, second ? v2 : 0.0);
    }

    std::vector<std::string> boxes;
    int answer = IDOK;

private:
    MessageBoxHandler m_previous;
};
