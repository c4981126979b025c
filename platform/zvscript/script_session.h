// One macro session: the macros and variables of the texts added to it, the last error and
// the text result of the last command. Every entry catches what goes wrong inside and
// keeps it as the last error.
#pragma once

#include <string>
#include <string_view>

#include "platform/zvscript/script_state.h"
#include "platform/zvscript/zvscript.h"

inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

class ScriptSession {
public:
    void Clear();
    void LoadFile(std::string_view path);
    void AddText(std::string_view text);
    double Execute(std::string_view command);

    const ScriptError& LastError() const { return m_lastError; }
    const std::string& StringResult() const { return m_stringResult; }
    void SetLimits(const ScriptLimits& limits) { m_limits = limits; }

    // Set while one of the session's calls runs; calls made meanwhile (from a message box
    // handler) are refused.
    bool busy = false;

private:
    template <class Work>
    void Guarded(Work work);

    ScriptState m_state;
    ScriptLimits m_limits;
    ScriptError m_lastError;
    std::string m_stringResult;
};
