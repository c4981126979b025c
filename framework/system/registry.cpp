#include "framework/system/registry.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

BOOL CRegistryException::GetErrorMessage(char* buffer, UINT maxLength, UINT*) const {
    if (m_strMessage.empty() || !buffer || maxLength == 0) return FALSE;
    const size_t n = std::min<size_t>(m_strMessage.size(), maxLength - 1);
    std::memcpy(buffer, m_strMessage.data(), n);
    buffer[n] = '\0';
    return TRUE;
}

CRegistry::CRegistry() {
    Reset();
}

CRegistry::~CRegistry() {
    Close();
}

void CRegistry::Reset() {
    m_strClassName.clear();
    m_strComputerName.clear();
    m_strKeyName.clear();
    m_strRootKeyName.clear();
    m_hKey = nullptr;
    m_lErrorCode = 0;
    m_dwNumberOfSubkeys = m_dwNumberOfValues = 0;
    m_dwLongestSubkeyNameLength = m_dwLongestClassNameLength = 0;
    m_dwLongestValueNameLength = m_dwLongestValueDataLength = 0;
    m_dwSecurityDescriptorLength = 0;
    m_LastWriteTime = FILETIME{};
}

BOOL CRegistry::Report(LONG errorCode) {
    m_lErrorCode = errorCode;
    return errorCode == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL CRegistry::Close() {
    if (m_hKey) {
        RegCloseKey(m_hKey);
        m_hKey = nullptr;
    }
    if (!m_hRootKey) return TRUE;
    const LONG result = RegCloseKey(m_hRootKey);
    if (result != ERROR_SUCCESS) return Report(result);
    m_hRootKey = nullptr;
    Reset();
    return TRUE;
}

BOOL CRegistry::Connect(HKEY root, const char* computerName) {
    try {
        const bool local = root == HKEY_CLASSES_ROOT || root == HKEY_CURRENT_USER;
        const bool named = computerName && *computerName;
        if (local) {
            if (named) return Report(kRegErrorRemoteRefused);
            m_hRootKey = root;
            m_lErrorCode = ERROR_SUCCESS;
        } else {
            HKEY handle = nullptr;
            const LONG result = RegConnectRegistryA(computerName, root, &handle);
            if (result != ERROR_SUCCESS) return Report(result);
            m_hRootKey = handle;
            m_lErrorCode = ERROR_SUCCESS;
        }
        if (named && !local) {
            m_strComputerName = computerName;
        } else {
            char name[260] = {};
            DWORD size = sizeof name;
            m_strComputerName = GetComputerNameA(name, &size) ? name : "";
        }
        struct RootName {
            HKEY key;
            const char* name;
        };
        const RootName names[] = {
            {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
            {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
            {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
            {HKEY_USERS, "HKEY_USERS"},
            {HKEY_PERFORMANCE_DATA, "HKEY_PERFORMANCE_DATA"},
            {HKEY_CURRENT_CONFIG, "HKEY_CURRENT_CONFIG"},
            {HKEY_DYN_DATA, "HKEY_DYN_DATA"},
        };
        m_strRootKeyName = "Unknown";
        for (const RootName& entry : names) {
            if (entry.key == root) m_strRootKeyName = entry.name;
        }
        return TRUE;
    } catch (const std::exception&) {
        return Report(kRegErrorCaughtException);
    }
}

BOOL CRegistry::CreateKey(const char* subKey, const char* className, DWORD options, REGSAM access,
                          const void* security, DWORD* disposition) {
    if (!subKey) return Report(kRegErrorMissingArgument);
    try {
        if (m_hKey) {
            RegCloseKey(m_hKey);
            m_hKey = nullptr;
        }
        DWORD created = 0;
        const LONG result = RegCreateKeyExA(m_hRootKey, subKey, 0, className ? className : "", options,
                                            access, security, &m_hKey, &created);
        if (result != ERROR_SUCCESS) {
            m_hKey = nullptr;
            return Report(result);
        }
        if (disposition) *disposition = created;
        m_strKeyName = subKey;
        return Report(ERROR_SUCCESS);
    } catch (const std::exception&) {
        return Report(kRegErrorCaughtException);
    }
}

BOOL CRegistry::DeleteKey(const char* path) {
    if (!path) return Report(kRegErrorMissingArgument);
    try {
        const std::string full = path;
        const size_t sep = full.find_last_of('\\');
        if (sep == std::string::npos) return Report(RegDeleteKeyA(m_hKey, path));
        const std::string previousName = m_strKeyName;
        if (!OpenKey(full.substr(0, sep).c_str(), KEY_ALL_ACCESS)) {
            m_strKeyName = previousName;
            return FALSE;
        }
        return Report(RegDeleteKeyA(m_hKey, full.substr(sep + 1).c_str()));
    } catch (const std::exception&) {
        return Report(kRegErrorCaughtException);
    }
}

BOOL CRegistry::DeleteValue(const char* valueName) {
    if (!valueName) return Report(kRegErrorMissingArgument);
    return Report(RegDeleteValueA(m_hKey, valueName));
}

BOOL CRegistry::EnumerateKeys(DWORD index, std::string& name, std::string& className) {
    char nameBuffer[2048] = {};
    char classBuffer[2048] = {};
    DWORD nameSize = 2047, classSize = 2047;
    const LONG result = RegEnumKeyExA(m_hKey, index, nameBuffer, &nameSize, nullptr, classBuffer, &classSize,
                                      &m_LastWriteTime);
    if (result == ERROR_SUCCESS) {
        name = nameBuffer;
        className = classBuffer;
    }
    return Report(result);
}

BOOL CRegistry::EnumerateValues(DWORD index, std::string& name, DWORD& type, BYTE* data, DWORD& dataSize) {
    try {
        char nameBuffer[2048] = {};
        DWORD nameSize = sizeof nameBuffer;
        DWORD readType = type;
        const LONG result =
            RegEnumValueA(m_hKey, index, nameBuffer, &nameSize, nullptr, &readType, data, &dataSize);
        if (result == ERROR_SUCCESS) {
            type = readType;
            name = nameBuffer;
        }
        return Report(result);
    } catch (const std::exception&) {
        return Report(kRegErrorCaughtException);
    }
}

BOOL CRegistry::Flush() {
    return Report(RegFlushKey(m_hKey));
}

BOOL CRegistry::ReadValue(const char* valueName, DWORD expectedType, std::string& data) {
    if (!valueName) return Report(kRegErrorMissingArgument);
    // Asks for the size first, so that a value larger than the last statistics still reads.
    DWORD type = expectedType;
    DWORD size = 0;
    LONG result = RegQueryValueExA(m_hKey, valueName, nullptr, &type, nullptr, &size);
    if (result != ERROR_SUCCESS) return Report(result);
    data.assign(size, '\0');
    if (!QueryValue(valueName, type, reinterpret_cast<BYTE*>(data.data()), size)) return FALSE;
    data.resize(size);
    return TRUE;
}

BOOL CRegistry::QueryValue(const char* valueName, DWORD& type, BYTE* buffer, DWORD& size) {
    if (!valueName || !buffer) return Report(kRegErrorMissingArgument);
    DWORD readType = type;
    const LONG result = RegQueryValueExA(m_hKey, valueName, nullptr, &readType, buffer, &size);
    if (result == ERROR_SUCCESS) type = readType;
    return Report(result);
}

BOOL CRegistry::GetBinary(const char* valueName, std::vector<BYTE>& bytes) {
    std::string data;
    if (!ReadValue(valueName, REG_BINARY, data)) return FALSE;
    bytes.assign(data.begin(), data.end());
    return TRUE;
}

BOOL CRegistry::GetClassName(std::string& className) const {
    className = m_strClassName;
    return TRUE;
}

BOOL CRegistry::GetComputerName(std::string& computerName) const {
    computerName = m_strComputerName;
    return TRUE;
}

BOOL CRegistry::GetDWord(const char* valueName, DWORD& value) {
    DWORD type = REG_DWORD;
    DWORD read = 0;
    DWORD size = sizeof read;
    if (!QueryValue(valueName, type, reinterpret_cast<BYTE*>(&read), size)) return FALSE;
    value = read;
    return TRUE;
}

LONG CRegistry::GetErrorCode() const {
    return m_lErrorCode;
}

BOOL CRegistry::GetKeyName(std::string& keyName) const {
    keyName = m_strKeyName;
    return TRUE;
}

DWORD CRegistry::GetNumberOfSubkeys() const {
    return m_dwNumberOfSubkeys;
}
DWORD CRegistry::GetNumberOfValues() const {
    return m_dwNumberOfValues;
}

BOOL CRegistry::GetRootKeyName(std::string& rootKeyName) const {
    rootKeyName = m_strRootKeyName;
    return TRUE;
}

BOOL CRegistry::GetSecurity(DWORD information, void* descriptor, DWORD& size) {
    if (!descriptor) return Report(kRegErrorMissingArgument);
    return Report(RegGetKeySecurity(m_hKey, information, descriptor, &size));
}

BOOL CRegistry::GetString(const char* valueName, std::string& value) {
    std::string data;
    if (!ReadValue(valueName, REG_SZ, data)) {
        value.clear();
        return FALSE;
    }
    value = data.substr(0, data.find('\0'));
    return TRUE;
}

BOOL CRegistry::GetStringArray(const char* valueName, std::vector<std::string>& strings) {
    std::string data;
    if (!ReadValue(valueName, REG_MULTI_SZ, data)) return FALSE;
    strings.clear();
    size_t pos = 0;
    while (pos < data.size()) {
        const size_t end = std::min(data.find('\0', pos), data.size());
        if (end == pos) break;  // the empty string closes the list
        strings.push_back(data.substr(pos, end - pos));
        pos = end + 1;
    }
    return TRUE;
}

BOOL CRegistry::GetValue(const char* valueName, std::vector<std::string>& strings) {
    return GetStringArray(valueName, strings);
}
BOOL CRegistry::GetValue(const char* valueName, std::string& value) {
    return GetString(valueName, value);
}
BOOL CRegistry::GetValue(const char* valueName, DWORD& value) {
    return GetDWord(valueName, value);
}
BOOL CRegistry::GetValue(const char* valueName, std::vector<BYTE>& bytes) {
    return GetBinary(valueName, bytes);
}

BOOL CRegistry::Load(const char* subKey, const char* hiveFile) {
    if (!subKey || !hiveFile) return Report(kRegErrorMissingArgument);
    return Report(RegLoadKeyA(m_hRootKey, subKey, hiveFile));
}

BOOL CRegistry::NotifyChange(void* event, DWORD filter, BOOL watchSubtree, BOOL asynchronous) {
    return Report(RegNotifyChangeKeyValue(m_hKey, watchSubtree, filter, event, asynchronous));
}

BOOL CRegistry::OpenKey(const char* subKey, REGSAM access) {
    if (!subKey) return Report(kRegErrorMissingArgument);
    try {
        if (m_hKey) {
            RegCloseKey(m_hKey);
            m_hKey = nullptr;
        }
        const LONG result = RegOpenKeyExA(m_hRootKey, subKey, 0, access, &m_hKey);
        if (result != ERROR_SUCCESS) {
            m_hKey = nullptr;
            return Report(result);
        }
        QueryInfo();
        m_strKeyName = subKey;
        return Report(ERROR_SUCCESS);
    } catch (const std::exception&) {
        return Report(kRegErrorCaughtException);
    }
}

BOOL CRegistry::QueryInfo() {
    char className[2048] = {};
    DWORD classSize = 2047;
    const LONG result = RegQueryInfoKeyA(
        m_hKey, className, &classSize, nullptr, &m_dwNumberOfSubkeys, &m_dwLongestSubkeyNameLength,
        &m_dwLongestClassNameLength, &m_dwNumberOfValues, &m_dwLongestValueNameLength,
        &m_dwLongestValueDataLength, &m_dwSecurityDescriptorLength, &m_LastWriteTime);
    if (result == ERROR_SUCCESS) m_strClassName = className;
    return Report(result);
}

BOOL CRegistry::Replace(const char* subKey, const char* newFile, const char* oldFile) {
    if (!subKey || !newFile || !oldFile) return Report(kRegErrorMissingArgument);
    return Report(RegReplaceKeyA(m_hKey, subKey, newFile, oldFile));
}

BOOL CRegistry::Restore(const char* hiveFile, DWORD flags) {
    if (!hiveFile) return Report(kRegErrorMissingArgument);
    return Report(RegRestoreKeyA(m_hKey, hiveFile, flags));
}

BOOL CRegistry::Save(const char* hiveFile, const void* security) {
    if (!hiveFile) return Report(kRegErrorMissingArgument);
    return Report(RegSaveKeyA(m_hKey, hiveFile, security));
}

BOOL CRegistry::SetValue(const char* valueName, DWORD type, const BYTE* data, DWORD size) {
    if (!valueName || !data) return Report(kRegErrorMissingArgument);
    return Report(RegSetValueExA(m_hKey, valueName, 0, type, data, size));
}

BOOL CRegistry::SetBinary(const char* valueName, const std::vector<BYTE>& bytes) {
    static const BYTE kNone = 0;
    return SetValue(valueName, REG_BINARY, bytes.empty() ? &kNone : bytes.data(),
                    static_cast<DWORD>(bytes.size()));
}

BOOL CRegistry::SetDWord(const char* valueName, DWORD value) {
    return SetValue(valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

BOOL CRegistry::SetSecurity(DWORD information, const void* descriptor) {
    if (!descriptor) return Report(kRegErrorMissingArgument);
    return Report(RegSetKeySecurity(m_hKey, information, descriptor));
}

BOOL CRegistry::SetString(const char* valueName, const std::string& value) {
    return SetValue(valueName, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                    static_cast<DWORD>(value.size() + 1));
}

BOOL CRegistry::SetStringArray(const char* valueName, const std::vector<std::string>& strings) {
    std::string data;
    for (const std::string& text : strings) data.append(text).push_back('\0');
    data.push_back('\0');
    return SetValue(valueName, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(data.data()),
                    static_cast<DWORD>(data.size()));
}

BOOL CRegistry::SetValue(const char* valueName, const std::string& value) {
    return SetString(valueName, value);
}
BOOL CRegistry::SetValue(const char* valueName, const std::vector<std::string>& strings) {
    return SetStringArray(valueName, strings);
}
BOOL CRegistry::SetValue(const char* valueName, DWORD value) {
    return SetDWord(valueName, value);
}
BOOL CRegistry::SetValue(const char* valueName, const std::vector<BYTE>& bytes) {
    return SetBinary(valueName, bytes);
}

BOOL CRegistry::UnLoad(const char* subKey) {
    if (!subKey) return Report(kRegErrorMissingArgument);
    return Report(RegUnLoadKeyA(m_hKey, subKey));
}

BOOL CRegistry::GetBytes(const char* valueName, void* buffer, DWORD length) {
    std::vector<BYTE> bytes;
    if (!buffer || !GetBinary(valueName, bytes) || bytes.size() < length) return FALSE;
    std::memcpy(buffer, bytes.data(), length);
    return TRUE;
}

std::array<BYTE, 16> CRegistry::GetRecord16(const char* valueName, const std::array<BYTE, 16>& defaultValue) {
    std::array<BYTE, 16> record = defaultValue;
    if (!GetBytes(valueName, record.data(), 16)) record = defaultValue;
    return record;
}

std::array<BYTE, 44> CRegistry::GetRecord44(const char* valueName, const std::array<BYTE, 44>& defaultValue) {
    std::array<BYTE, 44> record = defaultValue;
    if (!GetBytes(valueName, record.data(), 44)) record = defaultValue;
    return record;
}

std::int32_t CRegistry::GetInt32(const char* valueName, std::int32_t defaultValue) {
    std::int32_t value = defaultValue;
    return GetBytes(valueName, &value, sizeof value) ? value : defaultValue;
}

std::uint32_t CRegistry::GetUInt32(const char* valueName, std::uint32_t defaultValue) {
    std::uint32_t value = defaultValue;
    return GetBytes(valueName, &value, sizeof value) ? value : defaultValue;
}

double CRegistry::GetDoubleValue(const char* valueName, double defaultValue) {
    double value = defaultValue;
    return GetBytes(valueName, &value, sizeof value) ? value : defaultValue;
}

std::string CRegistry::GetStringOr(const char* valueName, const std::string& defaultValue) {
    std::string value;
    return GetString(valueName, value) ? value : defaultValue;
}

BOOL CRegistry::SetBytes(const char* valueName, const void* data, DWORD length) {
    if (!data) return Report(kRegErrorMissingArgument);
    const BYTE* bytes = static_cast<const BYTE*>(data);
    return SetBinary(valueName, std::vector<BYTE>(bytes, bytes + length));
}

BOOL CRegistry::SetRecord16(const char* valueName, const std::array<BYTE, 16>& record) {
    return SetBytes(valueName, record.data(), 16);
}
BOOL CRegistry::SetRecord44(const char* valueName, const std::array<BYTE, 44>& record) {
    return SetBytes(valueName, record.data(), 44);
}
BOOL CRegistry::SetInt32(const char* valueName, std::int32_t value) {
    return SetBytes(valueName, &value, sizeof value);
}
BOOL CRegistry::SetUInt32(const char* valueName, std::uint32_t value) {
    return SetBytes(valueName, &value, sizeof value);
}
BOOL CRegistry::SetDoubleValue(const char* valueName, double value) {
    return SetBytes(valueName, &value, sizeof value);
}
