// The table of open profile databases shared by every profile catalogue of the process, so
// that a database file is opened once however many catalogues use it.
#pragma once

#include <map>
#include <string>

class CProfileDBCache {
public:
    CProfileDBCache() = default;
    ~CProfileDBCache();
    CProfileDBCache(const CProfileDBCache&) = delete;
    CProfileDBCache& operator=(const CProfileDBCache&) = delete;

    // The handle of the database (opened with the mode when it is not open yet); -1 on failure.
    int Open(const std::string& path, int mode);
    // The remaining count; at 0 the database is closed.
    int Release(int handle);
    int GetCount(int handle) const;

private:
    std::map<std::string, int> m_PathToHandle;
    std::map<int, std::string> m_HandleToPath;
    std::map<int, int> m_RefCount;
};

extern CProfileDBCache theProfileDBCache;

// Saves an open profile database to the file (its own file when empty). A failure is shown
// to the user with the file's path, and false returned: no change is ever reported as
// stored when it is not on disk.
bool SaveProfileDatabase(int handle, const std::string& file = {});
// Tells the user that the profile database at the path cannot be opened for a change.
void ReportProfileDatabaseNotOpened(const std::string& file);
