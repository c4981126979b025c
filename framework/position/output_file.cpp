#include "framework/position/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "framework/position/reg_settings.h"
#include "framework/system/exec_prog.h"
#include "platform/ui/message_box.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/nocase.h"
#include "platform/win/shell.h"

namespace {

enum EOutputFormat { kViewer = 0, kPdf = 1, kDocx = 2 };

bool CanRead(const std::string& path) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void ReportUnreadable(const std::string& path) {
    AfxMessageBox("Fehler beim Öffnen der Datei " + path, MB_OK);
}

// The program and the document as two arguments: a path may hold blanks and quotes.
std::vector<std::string> ToolArguments(const std::string& program, const std::string& path) {
    return {program, path};
}

// Modification time in nanoseconds; -1 when the file is missing.
long long ModifiedAt(const std::string& path) {
    struct stat st;
    if (::stat(ResolveExistingPath(path).c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::string PdfPathOf(const std::string& path) {
    return (path.size() >= 4 ? path.substr(0, path.size() - 4) : path) + ".pdf";
}

}  // namespace

void OpenOutputFile(const std::string& path, const CRegSettings& settings) {
    if (!CanRead(path)) {
        ReportUnreadable(path);
        return;
    }
    int format = kViewer, openPdf = 0;
    settings.GetInt("", "formatOutput", &format, 0);
    settings.GetInt("", "bPDF_Open", &openPdf, 0);
    if (FoldCase(path).find("gesamtdokument") != std::string::npos) format = openPdf = 0;
    switch (format) {
        case kViewer:
            Exec(ToolArguments(settings.m_strLister, path), SW_SHOWNORMAL);
            break;
        case kPdf:
            ConvertToPdf(path, openPdf != 0);
            break;
        case kDocx:
            ConvertToDocx(path);
            break;
        default:
            break;  // any other choice does nothing
    }
}

void OpenOutputFile(const std::string& path) {
    OpenOutputFile(path, GetRegSettings());
}

BOOL ConvertToPdf(const std::string& path, BOOL bOpen) {
    try {
        if (!CanRead(path)) {
            ReportUnreadable(path);
            return FALSE;
        }
        const std::string pdf = PdfPathOf(path);
        const DWORD exitCode = ExecAndWait(ToolArguments("Velpin.exe", path), SW_SHOWNORMAL);
        // An old PDF from an earlier run must not pass for the new one.
        const long long pdfTime = ModifiedAt(pdf);
        if (exitCode != 0 || pdfTime < 0 || pdfTime < ModifiedAt(path)) {
            AfxMessageBox("Die Datei konnte nicht in PDF umgewandelt werden: " + path, MB_OK);
            return FALSE;
        }
        if (bOpen) ShellExecuteA(nullptr, "open", pdf.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

void ConvertToDocx(const std::string& path) {
    if (!CanRead(path)) {
        ReportUnreadable(path);
        return;
    }
    Exec(ToolArguments("Velmar.exe", path), SW_SHOWNORMAL);
}

void PrintFile(const std::string& path) {
    if (!CanRead(path)) {
        AfxMessageBox(Format("Datei '%s' nicht gefunden!", path.c_str()), MB_OK);
        return;
    }
    ShellExecuteA(nullptr, "print", path.c_str(), nullptr, nullptr, SW_HIDE);
}
