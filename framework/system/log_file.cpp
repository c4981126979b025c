#include "framework/system/log_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "framework/system/file_system.h"
#include "platform/win/files.h"
#include "platform/win/format.h"
#include "platform/win/known_folders.h"

CLogFile::CLogFile(std::string path) : m_strPath(std::move(path)) {}

std::string CLogFile::FormatLine(const SYSTEMTIME& t, const std::string& text) {
    const std::string stamp = Format("[%02d.%02d.%04d / %02d:%02d:%02d:%04d]", t.wDay, t.wMonth, t.wYear,
                                     t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    return Format("%s %s\n", stamp.c_str(), text.c_str());
}

void CLogFile::Write(const std::string& text) const {
    // Once full, the log becomes the previous one (replacing the one before): two files at
    // most, whatever the number of runs.
    struct stat st;
    if (::stat(m_strPath.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kMaxLogSize)
        ::rename(m_strPath.c_str(), (m_strPath + ".1").c_str());
    // One try: a run never waits on its log (a pipe under the log's name is no regular file
    // and is not opened).
    const int fd = OpenRegularFileForAppend(m_strPath);
    if (fd < 0) return;
    SYSTEMTIME now;
    GetSystemTime(&now);
    const std::string line = FormatLine(now, text);
    // One write per line, so that lines of several processes do not interleave.
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

CLogFile StartupLog() {
    return CLogFile(AppendToPath(UserFolderPath(), "startup.log"));
}
