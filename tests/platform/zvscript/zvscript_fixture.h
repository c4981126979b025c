// A fresh macro session per test, message boxes answered from a script and recorded, and
// a helper that adds a macro text, runs one command and collects what the session reports.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/answer_service.h"
#include "platform/ui/message_box.h"
#include "platform/zvscript/zvscript.h"

struct MacroRun {
    std::string addError;  // of the macro text
    int addLine = -1, addColumn = -1;
    double result = 0;  // of the command
    std::string text;
    std::string error;
    int line = -1, column = -1;
};

class ZvScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAnswerServices();
        SetMessageBoxHandler([this](const MessageBoxRequest& request) {
            boxes.push_back(request);
            return boxAnswer;
        });
        session = ZVSCRIPT_StartSession();
        ASSERT_NE(session, 0);
    }
    void TearDown() override {
        ZVSCRIPT_EndSession(session);
        SetMessageBoxHandler({});
        SetMacroEditorHandler({});
        ResetAnswerServices();
    }

    // The error of the last call, with its place.
    std::string LastError(int* line = nullptr, int* column = nullptr) const {
        int l = 0, c = 0;
        std::string text = ZVSCRIPT_GetLastError(session, &l, &c);
        if (line) *line = l;
        if (column) *column = c;
        return text;
    }

    MacroRun Run(const std::string& macro, const std::string& command) {
        MacroRun run;
        ZVSCRIPT_AddMacro(session, macro);
        run.addError = ZVSCRIPT_GetLastError(session, &run.addLine, &run.addColumn);
        if (command.empty()) return run;
        run.result = ZVSCRIPT_Execute(session, command);
        run.text = ZVSCRIPT_GetStrResult(session);
        run.error = ZVSCRIPT_GetLastError(session, &run.line, &run.column);
        return run;
    }

    // A macro text that must load, and the command's result.
    double Result(const std::string& macro, const std::string& command) {
        const MacroRun run = Run(macro, command);
        EXPECT_EQ(run.addError, "") << macro;
        EXPECT_EQ(run.error, "") << command;
        return run.result;
    }

    int session = 0;
    std::vector<MessageBoxRequest> boxes;
    int boxAnswer = IDOK;
};
