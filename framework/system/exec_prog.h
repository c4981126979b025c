// Starting the suite's tool programs: without waiting (Exec), with waiting for the end
// (ExecAndWait), or as a CExecProg that waits until the program is up and optionally until
// its end, calling a hook at every time-out. A command line is the program and its
// arguments, paths in double quotes; it never passes through a shell, and only programs of
// the installation are started. A start failure shows the system's message in a box
// captioned "Error".
#pragma once

#include <string>
#include <vector>

#include "platform/ui/messages.h"
#include "platform/ui/ui_types.h"
#include "platform/win/win_types.h"

// TRUE when the program was started.
BOOL Exec(const std::string& commandLine, int showCommand);
// The program's exit code after its end; 0 when it cannot be started.
DWORD ExecAndWait(const std::string& commandLine, int showCommand);

class CExecProg {
public:
    CExecProg(std::string commandLine, BOOL bWait, DWORD timeoutMs);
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
    BOOL m_bWait;
    DWORD m_dwTimeout;
    std::vector<HWND> m_windows;
    int m_nProcessId = 0;
};
