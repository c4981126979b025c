// The surroundings of a test of the model database: suite folders in a temporary folder
// with an empty global cross-section database, the messages collected, and the database's
// context reset before and after.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "connection/pemo/pemo_context.h"
#include "platform/kvr/kvr.h"
#include "platform/ui/message_box.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zev_folders.h"

class PemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        PemoResetContext();
        const int db = KVR_DB_Open(m_folders.install() + "/profil.kvw", 1);
        KVR_DB_Save(db);
        KVR_DB_Close(db);
        m_previous = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            messages.push_back(request.text);
            return IDOK;
        });
    }
    void TearDown() override {
        PemoResetContext();
        SetMessageBoxHandler(m_previous);
    }

    // The one message since the last call (empty when there was none or more than one).
    std::string TakeMessage() {
        const std::string text = messages.size() == 1 ? messages.front() : std::string();
        messages.clear();
        return text;
    }

    std::string Path(const std::string& name) const { return m_dir / name; }

    std::vector<std::string> messages;
    TempDir m_dir;

private:
    ZevFolders m_folders;
    MessageBoxHandler m_previous;
};
