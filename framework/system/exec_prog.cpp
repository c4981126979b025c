#include "framework/system/exec_prog.h"

#include <cerrno>
#include <utility>

#include "platform/ui/message_box.h"
#include "platform/win/format.h"
#include "platform/win/process.h"

namespace {

void ReportStartFailure(const std::string& error) {
    MessageBox(nullptr, error, "Error", MB_ICONINFORMATION);
}

// The system's bare reason ("No such file or directory") tells the user neither which program
// failed nor why in the language of the input: the box names the program file and says it.
std::string StartFailureText(const std::string& program, const SStartError& error) {
    const char* path = error.path.c_str();
    std::string reason;
    if (error.errorNumber == ENOENT)
        reason = Format("Die Programmdatei „%s“ fehlt; das Programm ist nicht installiert.", path);
    else if (error.errorNumber == EACCES)
        reason = Format("Die Programmdatei „%s“ darf nicht ausgeführt werden.", path);
    else
        reason = Format("Das System meldet zu „%s“: %s", path, error.message.c_str());
    const std::string name = program.substr(program.find_last_of("/\\") + 1);
    return Format("Das Programm „%s“ konnte nicht gestartet werden.\n%s", name.c_str(), reason.c_str());
}

// Starts the program of the argument vector; the process id, or 0 after the "Error" box.
int StartProgram(std::vector<std::string> args) {
    const std::string program = args.empty() ? std::string() : args[0];
    SStartError error;
    const int pid = StartSuiteProgram(std::move(args), error);
    if (pid > 0) return pid;
    // a program that resolved to no file of the installation is named by the message alone
    ReportStartFailure(error.path.empty() ? error.message : StartFailureText(program, error));
    return 0;
}

int StartProgram(const std::string& commandLine) {
    std::vector<std::string> args;
    std::string error;
    if (!SplitCommandLine(commandLine, args, error)) {
        ReportStartFailure(error);
        return 0;
    }
    return StartProgram(std::move(args));
}

DWORD WaitForExitCode(int pid) {
    if (pid <= 0) return 0;
    int exitCode = 0;
    WaitForProcess(pid, -1, &exitCode);
    return static_cast<DWORD>(exitCode);
}

}  // namespace

BOOL Exec(const std::string& commandLine, int) {
    return StartProgram(commandLine) > 0 ? TRUE : FALSE;
}

BOOL Exec(const std::vector<std::string>& args, int) {
    return StartProgram(args) > 0 ? TRUE : FALSE;
}

DWORD ExecAndWait(const std::string& commandLine, int) {
    return WaitForExitCode(StartProgram(commandLine));
}

DWORD ExecAndWait(const std::vector<std::string>& args, int) {
    return WaitForExitCode(StartProgram(args));
}

CExecProg::CExecProg(std::string commandLine, BOOL bWait, DWORD timeoutMs)
    : m_strCommandLine(std::move(commandLine)), m_bWait(bWait), m_dwTimeout(timeoutMs) {}

CExecProg::CExecProg(std::vector<std::string> args, BOOL bWait, DWORD timeoutMs)
    : m_args(std::move(args)), m_bWait(bWait), m_dwTimeout(timeoutMs) {}

CExecProg::~CExecProg() {
    if (!m_bWait && m_nProcessId > 0) EndProcess(m_nProcessId);
}

int CExecProg::Run() {
    m_nProcessId = m_args ? StartProgram(*m_args) : StartProgram(m_strCommandLine);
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
