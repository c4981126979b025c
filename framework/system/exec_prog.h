// Starting the suite's tool programs: without waiting (Exec), with waiting for the end
// (ExecAndWait), or as a CExecProg that waits until the program is up and optionally until
// its end, calling a hook at every time-out. Nothing passes through a shell, and only
// programs of the installation are started. A start failure is shown in a box captioned
// "Error" that names the program and the reason.
//
// Each entry takes either an argument vector (the program, then every argument as its own
// string, passed on unchanged) or a command line (the program and its arguments, paths in
// double quotes, split again before the start). Text from a document, a catalogue or the
// file system goes into an argument vector only: split from a command line, a name holding
// `" ` would turn into further arguments.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/messages.h"
#include "platform/ui/ui_types.h"
#include "platform/win/win_types.h"

// TRUE when the program was started.
BOOL Exec(const std::string& commandLine, int showCommand);
BOOL Exec(const std::vector<std::string>& args, int showCommand);
// The program's exit code after its end; 0 when it cannot be started.
DWORD ExecAndWait(const std::string& commandLine, int showCommand);
DWORD ExecAndWait(const std::vector<std::string>& args, int showCommand);

class CExecProg {
public:
    CExecProg(std::string commandLine, BOOL bWait, DWORD timeoutMs);
    CExecProg(std::vector<std::string> args, BOOL bWait, DWORD timeoutMs);
    // Without the wait flag, a program that still runs is asked to end.
    virtual ~CExecProg();
    CExecProg(const CExecProg&) = delete;
    CExecProg& operator=(const CExecProg&) = delete;

    // 1 when the program was started (and, with the wait flag, has ended); 0 otherwise.
    virtual int Run();
    virtual void OnTimeout() {}
    virtual void OnFinished() {}

    // The program's windows seen so far (a headless program shows none).
    int GetWindows(std::vector<HWND>& windows) const;
    BOOL IsAnyWindowOpen() const;

private:
    std::string m_strCommandLine;
    // Set when constructed from an argument vector; then the command line is unused.
    std::optional<std::vector<std::string>> m_args;
    BOOL m_bWait;
    DWORD m_dwTimeout;
    std::vector<HWND> m_windows;
    int m_nProcessId = 0;
};
