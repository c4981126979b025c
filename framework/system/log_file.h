// A log of time-stamped lines, opened and closed for every line so that nothing stays open
// between them. The start-up log "startup.log" in the user folder (the installation folder
// may not be writable) takes the check-points of the global objects ("CRegSettings():29"),
// so that a stalled start can be traced to the object and step where it stopped.
#pragma once

#include <string>

#include "platform/win/clock.h"

class CLogFile {
public:
    explicit CLogFile(std::string path);
    // Appends "[dd.mm.yyyy / hh:mm:ss:mmmm] text"; a log that cannot be opened drops the line
    // at once, without a word. A log of kMaxLogSize bytes is renamed "<log>.1" first (the
    // previous one is replaced), so that a log never grows past twice that.
    void Write(const std::string& text) const;
    static constexpr long kMaxLogSize = 1024 * 1024;
    // The line for a text at the given moment (UTC).
    static std::string FormatLine(const SYSTEMTIME& time, const std::string& text);
    const std::string& GetPath() const { return m_strPath; }

private:
    std::string m_strPath;
};

// The start-up log of the user folder.
CLogFile StartupLog();
