#include "framework/system/log_file.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>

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
    const timespec pause{0, 20 * 1000000};
    for (int attempt = 0; attempt < 10; ++attempt) {
        // A regular file only: a pipe under the log's name must not stall the start.
        const int fd = OpenRegularFileForAppend(m_strPath);
        if (fd >= 0) {
            SYSTEMTIME now;
            GetSystemTime(&now);
            const std::string line = FormatLine(now, text);
            // One write per line, so that lines of several processes do not interleave.
            [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
            ::close(fd);
            return;
        }
        if (errno == EINVAL) return;  // not a regular file: waiting will not help
        ::nanosleep(&pause, nullptr);
    }
}

CLogFile StartupLog() {
    return CLogFile(AppendToPath(GetInstallDir(), "startup.log"));
}
