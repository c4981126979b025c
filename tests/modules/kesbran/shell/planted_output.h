// What stands in the way of a position written beside another (a linked position, a converted
// one): a link to a file elsewhere or another program's file put at its name as its save
// begins (a test hook at that step), or another run holding its lock from the start.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/files.h"
#include "platform/win/position_lock.h"
#include "tests/support/temp_dir.h"

enum class EPlanted { Link, ForeignFile, Locked };

struct SPlantedCase {
    EPlanted what;
    const char* name;
};

inline constexpr SPlantedCase kPlantedCases[] = {
    {EPlanted::Link, "a link planted"},
    {EPlanted::ForeignFile, "another program's file planted"},
    {EPlanted::Locked, "held by another run"},
};

// Arranges the case for the file `output` while it lives; `victim` is the file elsewhere a
// planted link leads to.
class CPlantedOutput {
public:
    CPlantedOutput(EPlanted what, std::string output, std::string victim)
        : m_what(what), m_output(std::move(output)), m_victim(std::move(victim)) {
        namespace fs = std::filesystem;
        if (m_what == EPlanted::Locked) {
            std::string reason;
            m_lock = CPositionLock::Take(m_output, reason);
            EXPECT_TRUE(m_lock && m_lock->Held()) << reason;
            return;
        }
        AtomicSaveHooks hooks;
        hooks.onStep = [this](AtomicSaveStep step, const std::string& path) {
            const fs::path output(m_output);
            if (step != AtomicSaveStep::Begun || fs::path(path).filename() != output.filename() ||
                std::exchange(m_planted, true))
                return true;
            const std::string plant = (output.parent_path() / "planted").string();
            if (m_what == EPlanted::Link) {
                fs::create_symlink(m_victim, plant);
            } else {
                TempDir::WriteAt(plant, "foreign");
            }
            fs::rename(plant, m_output);
            return true;
        };
        SetAtomicSaveHooks(std::move(hooks));
    }
    ~CPlantedOutput() { SetAtomicSaveHooks({}); }
    CPlantedOutput(const CPlantedOutput&) = delete;
    CPlantedOutput& operator=(const CPlantedOutput&) = delete;

    // Nothing written through the link or over the file, nothing at all while locked, and the
    // last message names the file.
    void ExpectKept(const std::vector<std::string>& messages) const {
        namespace fs = std::filesystem;
        EXPECT_EQ(TempDir::Read(m_victim), "keep");
        if (m_what == EPlanted::Locked) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(m_output)));
        } else {
            EXPECT_TRUE(m_planted);
            EXPECT_EQ(fs::is_symlink(m_output), m_what == EPlanted::Link);
            if (m_what == EPlanted::ForeignFile) {
                EXPECT_EQ(TempDir::Read(m_output), "foreign");
            }
        }
        ASSERT_FALSE(messages.empty());
        const std::string& said = messages.back();
        EXPECT_NE(said.find(fs::path(m_output).filename().string()), std::string::npos) << said;
        EXPECT_NE(said.find(m_what == EPlanted::Locked ? "in use by another run" : "seit der Prüfung"),
                  std::string::npos)
            << said;
    }

private:
    EPlanted m_what;
    std::string m_output, m_victim;
    std::unique_ptr<CPositionLock> m_lock;
    bool m_planted = false;
};
