// Converts one RTF document to the format this program is built for (PDF or DOCX),
// writing "<name>.<format>" beside it, by running LibreOffice headless. The document path
// is passed as one argument; nothing goes through a shell. Exit 0 on success.
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win/known_folders.h"
#include "platform/win/process.h"

namespace {

bool IsExecutable(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111);
}

// LibreOffice on the search path, as an absolute path; empty when it is not installed.
std::string FindOffice() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/usr/local/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = dirs.substr(start, end - start);
        for (const char* name : {"soffice", "libreoffice"})
            if (!dir.empty() && dir.front() == '/' && IsExecutable(dir + "/" + name)) return dir + "/" + name;
        start = end + 1;
    }
    return {};
}

// A "file://" address of an absolute path, every byte outside the unreserved ones escaped.
std::string FileUrl(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !*argv[1]) {
        std::fprintf(stderr, "usage: %s <document.rtf>\n", argv[0]);
        return 2;
    }
    std::string document = argv[1];
    // A name starting with '-' must not be read as an option.
    if (document.front() == '-') document = "./" + document;
    const std::size_t slash = document.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : document.substr(0, slash));
    const std::string office = FindOffice();
    if (office.empty()) {
        std::fprintf(stderr, "%s: LibreOffice (soffice) is not installed\n", argv[0]);
        return 3;
    }
    // A LibreOffice profile of this run's own: two conversions at once with the user's one
    // profile meet in it, and the second fails. Without a folder for it the run takes the
    // user's profile, as a single run may.
    const CTempFolder profile("zev-office-");
    std::vector<std::string> args{office};
    if (!profile.Path().empty()) args.push_back("-env:UserInstallation=" + FileUrl(profile.Path()));
    args.insert(args.end(), {"--headless", "--convert-to", ZEV_CONVERT_TO, "--outdir", folder, document});
    std::string error;
    const int pid = SpawnProcess(args, error);
    if (pid <= 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 4;
    }
    int exitCode = 1;
    WaitForProcess(pid, -1, &exitCode);
    return exitCode;
}
