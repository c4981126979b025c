#include "platform/win/shell.h"

#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win/files.h"
#include "platform/win/process.h"

namespace {

ShellHandler& Handler() {
    static ShellHandler handler;
    return handler;
}

bool PathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

void DefaultHandler(const ShellRequest& request, const std::string& resolved) {
    std::printf("%s %s\n", request.verb.c_str(), request.file.c_str());
    const char* open = std::getenv("ZEV_SHELL_OPEN");
    if (request.verb != "open" || !open || std::strcmp(open, "1") != 0 || !PathExists(resolved)) return;
    for (const char* candidate : {"/usr/bin/xdg-open", "/usr/local/bin/xdg-open"}) {
        if (!PathExists(candidate)) continue;
        std::string error;
        // A relative name starting with "-" would be read as an option.
        SpawnProcess({candidate, resolved.front() == '-' ? "./" + resolved : resolved}, error);
        return;
    }
}

}  // namespace

ShellHandler SetShellHandler(ShellHandler handler) {
    ShellHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

std::intptr_t ShellExecuteA(void*, const char* verb, const char* file, const char* parameters, const char*,
                            int showCommand) {
    const ShellRequest request{verb ? verb : "open", file ? file : "", parameters ? parameters : "",
                               showCommand};
    const std::string resolved = ResolveExistingPath(request.file);
    if (Handler())
        Handler()(request);
    else
        DefaultHandler(request, resolved);
    return !request.file.empty() && PathExists(resolved) ? 42 : 2;
}
