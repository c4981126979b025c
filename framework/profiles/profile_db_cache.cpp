#include "framework/profiles/profile_db_cache.h"

#include "platform/kvr/kvr.h"
#include "platform/ui/message_box.h"
#include "platform/win/format.h"

CProfileDBCache::~CProfileDBCache() {
    for (const auto& [path, handle] : m_PathToHandle) KVR_DB_Close(handle);
}

int CProfileDBCache::Open(const std::string& path, int mode) {
    if (const auto it = m_PathToHandle.find(path); it != m_PathToHandle.end()) {
        ++m_RefCount[it->second];
        return it->second;
    }
    const int handle = KVR_DB_Open(path, mode);
    if (handle < 0) return handle;
    m_PathToHandle[path] = handle;
    m_HandleToPath[handle] = path;
    m_RefCount[handle] = 1;
    return handle;
}

int CProfileDBCache::Release(int handle) {
    if (const auto it = m_RefCount.find(handle); it != m_RefCount.end() && it->second > 1)
        return --it->second;
    KVR_DB_Close(handle);
    if (const auto it = m_HandleToPath.find(handle); it != m_HandleToPath.end()) {
        m_PathToHandle.erase(it->second);
        m_HandleToPath.erase(it);
    }
    m_RefCount.erase(handle);
    return 0;
}

int CProfileDBCache::GetCount(int handle) const {
    const auto it = m_RefCount.find(handle);
    return it == m_RefCount.end() ? 0 : it->second;
}

bool SaveProfileDatabase(int handle, const std::string& file) {
    if (KVR_DB_Save(handle, file) == 0) return true;
    std::string path = file;
    if (path.empty()) KVR_DB_GetFilePath(handle, path);
    AfxMessageBox(Format("Die Profildatenbank konnte nicht gespeichert werden:\n%s", path.c_str()),
                  MB_OK | MB_ICONERROR);
    return false;
}

void ReportProfileDatabaseNotOpened(const std::string& file) {
    AfxMessageBox(Format("Die Profildatenbank konnte nicht geöffnet werden:\n%s", file.c_str()),
                  MB_OK | MB_ICONERROR);
}
