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
