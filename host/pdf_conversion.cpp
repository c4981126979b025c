#include "host/pdf_conversion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/careful_save.h"
#include "platform/win/files.h"
#include "platform/win/known_folders.h"
#include "platform/win/process.h"

namespace {

// The converter's exit status when it finds no LibreOffice.
constexpr int kOfficeMissing = 3;

}  // namespace

SPdfRun ConvertDocumentToPdf(const std::string& document) {
    SPdfRun run;
    run.pdf = (document.size() >= 4 ? document.substr(0, document.size() - 4) : document) + ".pdf";
    // The PDF is written by the rule of the document: not over a read-only file or a folder,
    // and a link at its name is replaced, never written through. LibreOffice writes into a
    // folder of this run's own; the PDF is then put in place atomically.
    run.reason = FileInTheWay(run.pdf, "PDF");
    if (!run.reason.empty()) {
        run.reason += "; nothing was written";
        return run;
    }
    const CTempFolder folder("zev-pdf-");
    const std::string copy = folder.Path() + "/document.rtf", converted = folder.Path() + "/document.pdf";
    if (folder.Path().empty() || !CopyFileAtomic(document, copy)) {
        run.reason = "no copy of " + document + " could be made to convert it";
        return run;
    }
    std::string error;
    // The converter's and LibreOffice's own lines go to a file of their own, shown only when
    // the conversion fails.
    std::string log = TempFolderPath() + "/zev-pdf-XXXXXX";
    const int logFd = ::mkstemp(log.data());
    if (logFd >= 0) ::unlink(log.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = logFd >= 0 ? ::dup(1) : -1, savedErr = logFd >= 0 ? ::dup(2) : -1;
    if (savedOut >= 0 && savedErr >= 0) {
        ::dup2(logFd, 1);
        ::dup2(logFd, 2);
    }
    const int pid = StartSuiteProgram({"velpin", copy}, error);
    if (savedOut >= 0 && savedErr >= 0) {
        ::dup2(savedOut, 1);
        ::dup2(savedErr, 2);
    }
    for (const int fd : {savedOut, savedErr})
        if (fd >= 0) ::close(fd);
    const auto converterOutput = [&] {
        std::string text;
        if (logFd < 0) return text;
        char buffer[4096];
        ::lseek(logFd, 0, SEEK_SET);
        for (ssize_t n; text.size() < 65536 && (n = ::read(logFd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(logFd);
        return text;
    };
    if (pid <= 0) {
        converterOutput();
        run.reason = "the PDF converter velpin cannot be started: " + error;
        return run;
    }
    int exitCode = -1;
    WaitForProcess(pid, -1, &exitCode);
    run.output = converterOutput();
    if (exitCode == kOfficeMissing) {
        run.reason =
            "LibreOffice (soffice) is not installed; the PDF converter needs it "
            "(scripts/setup-deps.sh --run installs it)";
        return run;
    }
    struct stat st;
    if (exitCode != 0 || ::stat(converted.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        run.reason = "the PDF converter could not convert " + document + " (exit status " +
                     std::to_string(exitCode) + ")";
        return run;
    }
    if (!CopyFileAtomic(converted, run.pdf)) {
        run.reason = "cannot write " + run.pdf + ": " + std::strerror(errno);
        return run;
    }
    run.converted = true;
    return run;
}
