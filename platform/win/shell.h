// Shell open and print. Every request goes to one replaceable handler: tests record
// verb and file; by default the request is printed ("open <file>", "print <file>") and,
// with ZEV_SHELL_OPEN=1, an existing file is opened with xdg-open (an argument vector,
// never a shell). No spooler is used for printing.
#pragma once

#include <functional>
#include <string>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

struct ShellRequest {
    std::string verb;  // "open" or "print"
    std::string file;
    std::string parameters;
    int showCommand = 1;
};

using ShellHandler = std::function<void(const ShellRequest&)>;
ZEV_API ShellHandler SetShellHandler(ShellHandler handler);

// Greater than 32 when the file exists, 2 (file not found) otherwise.
ZEV_API std::intptr_t ShellExecuteA(void* owner, const char* verb, const char* file, const char* parameters,
                                    const char* directory, int showCommand);
