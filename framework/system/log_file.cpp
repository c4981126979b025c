#include "framework/system/log_file.h"

#include <time.h>

#include <cstdio>

#include "framework/system/file_system.h"
#include "platform/win/files.h"
#include "platform/win/format.h"

CLogFile::CLogFile(std::string path) : m_strPath(std::move(path)) {}

std::string CLogFile::FormatLine(const SYSTEMTIME& t, const std::string& text) {
    const std::string stamp = Format("[%02d.%02d.%04d / %02d:%02d:%02d:%04d]", t.wDay, t.wMonth, t.wYear,
                                     t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    return Format("%s %s\n", stamp.c_str(), text.c_str());
}

void CLogFile::Write(const std::string& text) const {
    const std::string native = ResolvePathForCreate(m_strPath);
    const timespec pause{0, 20 * 1000000};
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (FILE* file = std::fopen(native.c_str(), "a")) {
            SYSTEMTIME now;
            GetSystemTime(&now);
            std::fputs(FormatLine(now, text).c_str(), file);
            std::fclose(file);
            return;
        }
        ::nanosleep(&pause, nullptr);
    }
}

CLogFile StartupLog() {
    return CLogFile(AppendToPath(GetInstallDir(), "startup.log"));
}
