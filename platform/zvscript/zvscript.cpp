#include "platform/zvscript/zvscript.h"

#include <limits>
#include <map>
#include <memory>
#include <mutex>

#include "platform/zvscript/script_session.h"

namespace {

// Sessions by handle. A call holds its session while it runs, so ending a session from
// within one of its own macros (a message box handler) cannot pull it away underneath.
struct SessionTable {
    std::mutex mutex;
    std::map<int, std::shared_ptr<ScriptSession>> sessions;
    int next = 1;
};

SessionTable& Table() {
    static SessionTable table;
    return table;
}

std::shared_ptr<ScriptSession> FindSession(int session) {
    SessionTable& table = Table();
    std::lock_guard lock(table.mutex);
    const auto found = table.sessions.find(session);
    return found == table.sessions.end() ? nullptr : found->second;
}

// Runs work on the session unless it is unknown or busy; nothing escapes.
template <class Work>
void WithSession(int session, Work work) {
    try {
        const std::shared_ptr<ScriptSession> found = FindSession(session);
        if (!found || found->busy) return;
        found->busy = true;
        struct Release {
            ScriptSession& session;
            ~Release() { session.busy = false; }
        } release{*found};
        work(*found);
    } catch (...) {
        // The sessions catch their own errors; only the table's allocation can end here.
    }
}

}  // namespace

int ZVSCRIPT_StartSession() {
    try {
        SessionTable& table = Table();
        std::lock_guard lock(table.mutex);
        // Handles are not reused while in use; the counter wraps past the largest int.
        for (int tries = 0; tries < 1000; ++tries) {
            const int handle = table.next;
            table.next = table.next == std::numeric_limits<int>::max() ? 1 : table.next + 1;
            if (table.sessions.count(handle)) continue;
            table.sessions.emplace(handle, std::make_shared<ScriptSession>());
            return handle;
        }
    } catch (...) {
    }
    return 0;
}

void ZVSCRIPT_EndSession(int session) {
    try {
        std::shared_ptr<ScriptSession> ended;
        SessionTable& table = Table();
        std::lock_guard lock(table.mutex);
        const auto found = table.sessions.find(session);
        if (found == table.sessions.end()) return;
        ended = std::move(found->second);  // released after the lock, or after a running call
        table.sessions.erase(found);
    } catch (...) {
    }
}

void ZVSCRIPT_ClearSession(int session) {
    WithSession(session, [](ScriptSession& s) { s.Clear(); });
}

void ZVSCRIPT_LoadMacroFile(int session, std::string_view path) {
    WithSession(session, [&](ScriptSession& s) { s.LoadFile(path); });
}

void ZVSCRIPT_AddMacro(int session, std::string_view text) {
    WithSession(session, [&](ScriptSession& s) { s.AddText(text); });
}

std::string ZVSCRIPT_GetLastError(int session, int* line, int* column) {
    if (line) *line = -1;
    if (column) *column = -1;
    try {
        const std::shared_ptr<ScriptSession> found = FindSession(session);
        if (!found) return "";
        const ScriptError& error = found->LastError();
        if (error.message.empty()) return "";
        if (line) *line = error.pos.line;
        if (column) *column = error.pos.column;
        return error.message;
    } catch (...) {
        return "";
    }
}

double ZVSCRIPT_Execute(int session, std::string_view command) {
    double result = 0;
    WithSession(session, [&](ScriptSession& s) { result = s.Execute(command); });
    return result;
}

std::string ZVSCRIPT_GetStrResult(int session) {
    try {
        const std::shared_ptr<ScriptSession> found = FindSession(session);
        return found ? found->StringResult() : "";
    } catch (...) {
        return "";
    }
}

void SetScriptLimitsForTesting(int session, ScriptLimits limits) {
    const ScriptLimits builtIn;
    if (limits.steps < 1 || limits.steps > builtIn.steps) limits.steps = builtIn.steps;
    if (limits.callDepth < 1 || limits.callDepth > builtIn.callDepth) limits.callDepth = builtIn.callDepth;
    WithSession(session, [&](ScriptSession& s) { s.SetLimits(limits); });
}
