// The suite folders of the whole test program (the module registry is built once per
// process, from descriptors of the fixture module library's modules), a position data
// object whose checks the tests choose, and positions saved in a temporary folder.
#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/position/reg_settings.h"
#include "framework/position_data/base_data.h"
#include "framework/ui/plau_ctrl_v2.h"
#include "platform/ui/message_box.h"
#include "platform/zvdom/zvdom.h"
#include "tests/support/zev_folders.h"

using Digest = std::array<unsigned char, 16>;

// The store's fingerprint of an element: equal content, equal digest.
inline Digest DigestOf(ZVHANDLE element) {
    Digest d{};
    ZVDOM_GetFingerPrint(element, d.data());
    return d;
}

// A module record of the fixture registry.
struct SFixtureModule {
    const char* prog;
    const char* module;
    double version;
    const char* calcDLL;
    const char* rtfDLL;
};

// FIXT/C1 writes its output in the calculation routine; FIXT/R1 has an output routine;
// GALP/G1 is an older program's module.
inline constexpr SFixtureModule kFixtureModules[] = {
    {"FIXT", "C1", 2.5, "FixCalc.dll", ""},
    {"FIXT", "R1", 2.5, "FixCalc.dll", "FixCalc.dll"},
    {"GALP", "G1", 7.5, "FixCalc.dll", ""},
};

class PositionDataEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

// The module data object of the tests: its checks answer as the test says and count.
class CTestData : public CBaseData {
public:
    BOOL CheckInput(std::vector<std::string>* messages, int) override {
        ++checks;
        if (throwInCheck) throw std::runtime_error("check failed");
        if (messages) *messages = lines;
        return checkOK;
    }
    BOOL CheckPlausibility(CPlauCtrlV2* list, int) override {
        ++checks;
        for (const std::string& w : warnings)
            list->AddMessage(CPlauCtrlV2::kWarning, w, -1, static_cast<CZEVGridCtrl*>(nullptr), -1, -1);
        for (const std::string& e : errors)
            list->AddMessage(CPlauCtrlV2::kError, e, -1, static_cast<CZEVGridCtrl*>(nullptr), -1, -1);
        return errors.empty() ? TRUE : FALSE;
    }
    void Redraw2D(int) override { ++redraws2D; }
    void Redraw3D(int) override { ++redraws3D; }

    int checks = 0;
    BOOL checkOK = TRUE;
    bool throwInCheck = false;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    int redraws2D = 0;
    int redraws3D = 0;
};

// Messages shown meanwhile, a temporary folder for positions, settings put back afterwards.
class PositionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A position of the module saved as <folder>/<name>.zvx, with "info" and "input".
    ZVHANDLE NewPosition(const std::string& name, const char* prog = "FIXT", const char* module = "C1");
    // A setting of the base key for this test only.
    void Setting(const char* name, int value);
    void SettingText(const char* name, const std::string& value);
    std::string Path(const std::string& name) const { return m_dir / name; }

    std::vector<std::string> messages;
    std::vector<ZVHANDLE> m_docs;

private:
    TempDir m_dir;
    std::vector<std::pair<std::string, std::string>> m_settings;
};
