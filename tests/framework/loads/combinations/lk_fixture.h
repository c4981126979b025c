// Load-combination data for one test: message boxes recorded (and answered with OK) by the
// UI driver, helpers that add load cases and actions and list messages and combinations.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "platform/ui/testing/ui_driver.h"

class LKDataTest : public ::testing::Test {
protected:
    static CLKData::LK_EinwType Einw(int einw, int indexGruppe, int indexKategorie = 0, int indexKLED = 0) {
        CLKData::LK_EinwType e;
        e.einw = einw;
        e.indexGruppe = indexGruppe;
        e.indexGruppeHHHH = indexGruppe;
        e.indexKategorie = indexKategorie;
        e.indexKLED = indexKLED;
        return e;
    }
    // Load cases as (lf, einw) pairs.
    static void LoadCases(CLKData& data, const std::vector<std::pair<int, int>>& cases) {
        data.m_aLastfaelle.clear();
        for (const auto& [lf, einw] : cases) data.m_aLastfaelle.push_back({lf, einw});
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : ui.Boxes()) texts.push_back(box.text);
        return texts;
    }
    static std::vector<std::pair<std::string, std::string>> Results(const CLKData& data) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const CLKData::LK_ResultType& r : data.m_aResults) out.emplace_back(r.art, r.regelUser);
        return out;
    }
    static std::vector<int> Numbers(const CLKData& data) {
        std::vector<int> out;
        for (const CLKData::LK_EinwType& e : data.m_aEinw) out.push_back(e.einw);
        return out;
    }

    CUiDriver ui;
};
