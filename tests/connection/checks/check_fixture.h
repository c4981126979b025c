// What the tests of the type checks share: the expected message (number, kind, target), the
// shipped or an edited material database, and finding messages in a list.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "connection/checks/anschluss_plausi.h"
#include "tests/connection/calc/fixture_h1.h"

struct Expected {
    int number;
    BYTE error;
    int page, grid, item, column;
};

class CheckTest : public ShippedMaterials {
protected:
    struct Outcome {
        BOOL ok = FALSE;
        CPlausiMessageList messages;
    };
    void UseMaterials(const std::vector<SMaterialEdit>& edits) {
        std::ofstream(folders.install() + "/material.dat") << EditedMaterials(edits);
        ReopenMaterials();
    }
    static std::string Text(int number) {
        CFamilyBase base;
        return base.GetMessage(number);
    }
    static int CountOf(const CPlausiMessageList& list, const Expected& e) {
        int n = 0;
        for (const CPlausiMessages& m : list)
            n += m.m_strText == Text(e.number) && m.m_bError == e.error && m.m_nPage == e.page &&
                 m.m_nGrid == e.grid && m.m_nItem == e.item && m.m_nColumn == e.column;
        return n;
    }
    static std::string Describe(const CPlausiMessageList& list) {
        std::string out;
        for (const CPlausiMessages& m : list)
            out += std::to_string(m.m_bError) + " " + std::to_string(m.m_nPage) + "/" +
                   std::to_string(m.m_nGrid) + "/" + std::to_string(m.m_nItem) + "/" +
                   std::to_string(m.m_nColumn) + " " + m.m_strText + "\n";
        return out;
    }
};
