// What one run (a command, or the module-level code of a text) may spend: steps
// (statements, loop rounds, calls, and one per byte of text built, compared or searched)
// and the length of each text value. Counted rather than timed, so that a macro stops at
// the same place on every machine.
#pragma once

#include <cstddef>

#include "platform/zvscript/script_error.h"
#include "platform/zvscript/zvscript.h"

inline constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
inline constexpr std::size_t kTextBytesPerStep = 1;

class ScriptBudget {
public:
    explicit ScriptBudget(const ScriptLimits& limits) : m_maxSteps(limits.steps) {}

    void Step(SourcePos pos) {
        if (++m_steps > m_maxSteps) ThrowScriptError(kLimitExceeded, pos);
    }
    void ChargeText(std::size_t bytes, SourcePos pos) {
        m_textBytes += bytes;
        if (m_steps + static_cast<long long>(m_textBytes / kTextBytesPerStep) > m_maxSteps)
            ThrowScriptError(kLimitExceeded, pos);
    }
    // A text value about to be made: not longer than kMaxTextBytes, and paid for.
    void NewText(std::size_t bytes, SourcePos pos) {
        if (bytes > kMaxTextBytes) ThrowScriptError(kTextTooLong, pos);
        ChargeText(bytes, pos);
    }

private:
    long long m_maxSteps;
    long long m_steps = 0;
    std::size_t m_textBytes = 0;
};
