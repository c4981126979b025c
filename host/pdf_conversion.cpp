#include "host/pdf_conversion.h"

#include <sys/stat.h>

#include <cstdint>

#include "platform/win/process.h"

namespace {

// The converter's exit status when it finds no LibreOffice.
constexpr int kOfficeMissing = 3;

// Modification time in nanoseconds; -1 when the file is missing.
std::int64_t ModifiedAt(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

SPdfRun ConvertDocumentToPdf(const std::string& document) {
    SPdfRun run;
    run.pdf = (document.size() >= 4 ? document.substr(0, document.size() - 4) : document) + ".pdf";
    std::string error;
    const int pid = StartSuiteProgram({"velpin", document}, error);
    if (pid <= 0) {
        run.reason = "the PDF converter velpin cannot be started: " + error;
        return run;
    }
    int exitCode = -1;
    WaitForProcess(pid, -1, &exitCode);
    if (exitCode == kOfficeMissing) {
        run.reason =
            "LibreOffice (soffice) is not installed; the PDF converter needs it "
            "(scripts/setup-deps.sh --run installs it)";
        return run;
    }
    // An old PDF from an earlier run must not pass for the new one.
    const std::int64_t pdfTime = ModifiedAt(run.pdf);
    if (exitCode != 0 || pdfTime < 0 || pdfTime < ModifiedAt(document)) {
        run.reason = "the PDF converter could not convert " + document + " (exit status " +
                     std::to_string(exitCode) + ")";
        return run;
    }
    run.converted = true;
    return run;
}
