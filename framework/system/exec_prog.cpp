#include "framework/system/exec_prog.h"

#include "platform/ui/message_box.h"
#include "platform/win/process.h"

namespace {

// Starts the program of the command line; the process id, or 0 after the "Error" box.
int StartProgram(const std::string& commandLine) {
    std::vector<std::string> args;
    std::string error;
    if (SplitCommandLine(commandLine, args, error)) {
        args[0] = ResolveSuiteProgram(args[0], error);
        if (!args[0].empty()) {
            const int pid = SpawnProcess(args, error);
            if (pid > 0) return pid;
        }
    }
    MessageBox(nullptr, error, "Error", MB_ICONINFORMATION);
    return 0;
}

}  // namespace

BOOL Exec(const std::string& commandLine, int) {
    return StartProgram(commandLine) > 0 ? TRUE : FALSE;
}

DWORD ExecAndWait(const std::string& commandLine, int) {
    const int pid = StartProgram(commandLine);
    if (pid <= 0) return 0;
    int exitCode = 0;
    WaitForProcess(pid, -1, &exitCode);
    return static_cast<DWORD>(exitCode);
}

CExecProg::CExecProg(std::string commandLine, BOOL bWait, DWORD timeoutMs)
    : m_strCommandLine(std::move(commandLine)), m_bWait(bWait), m_dwTimeout(timeoutMs) {}

CExecProg::~CExecProg() {
    if (!m_bWait && m_nProcessId > 0) EndProcess(m_nProcessId);
}

int CExecProg::Run() {
    m_nProcessId = StartProgram(m_strCommandLine);
    if (m_nProcessId <= 0) return 0;
    // A headless program has no main window to wait for: it counts as shown once it runs.
    if (m_bWait) {
        const int step = m_dwTimeout > 0x7FFFFFFF ? -1 : static_cast<int>(m_dwTimeout);
        int exitCode = 0;
        while (!WaitForProcess(m_nProcessId, step, &exitCode)) OnTimeout();
        OnFinished();
    }
    return 1;
}

int CExecProg::GetWindows(std::vector<HWND>& windows) const {
    windows = m_windows;
    return static_cast<int>(windows.size());
}

BOOL CExecProg::IsAnyWindowOpen() const {
    return FALSE;
}
