// The settings' way into the registry: one connection to a root key with at most one open
// key below it, typed reading and writing of values, enumeration and key management. Every
// operation answers TRUE or FALSE and keeps the system's error code of its last call; none
// throws.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/win/registry.h"
#include "platform/win/win_types.h"

// Error codes the wrapper produces itself, besides the system's.
inline constexpr LONG kRegErrorMissingArgument = 87;
inline constexpr LONG kRegErrorRemoteRefused = 6;
inline constexpr LONG kRegErrorCaughtException = 1064;

class CRegistryException {
public:
    CRegistryException() : m_strMessage("Registry operation failure!") {}
    explicit CRegistryException(std::string message) : m_strMessage(std::move(message)) {}
    virtual ~CRegistryException() = default;
    // Copies at most maxLength - 1 characters and a zero; FALSE for an empty message.
    BOOL GetErrorMessage(char* buffer, UINT maxLength, UINT* helpContext = nullptr) const;

private:
    std::string m_strMessage;
};

class CRegistry {
public:
    CRegistry();
    virtual ~CRegistry();
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    virtual BOOL Close();
    virtual BOOL Connect(HKEY root, const char* computerName = nullptr);
    virtual BOOL CreateKey(const char* subKey, const char* className = nullptr,
                           DWORD options = REG_OPTION_NON_VOLATILE, REGSAM access = KEY_ALL_ACCESS,
                           const void* security = nullptr, DWORD* disposition = nullptr);
    virtual BOOL DeleteKey(const char* path);
    virtual BOOL DeleteValue(const char* valueName);
    virtual BOOL EnumerateKeys(DWORD index, std::string& name, std::string& className);
    virtual BOOL EnumerateValues(DWORD index, std::string& name, DWORD& type, BYTE* data, DWORD& dataSize);
    virtual BOOL Flush();
    virtual BOOL GetBinary(const char* valueName, std::vector<BYTE>& bytes);
    virtual BOOL GetClassName(std::string& className) const;
    virtual BOOL GetComputerName(std::string& computerName) const;
    virtual BOOL GetDWord(const char* valueName, DWORD& value);
    virtual LONG GetErrorCode() const;
    virtual BOOL GetKeyName(std::string& keyName) const;
    virtual DWORD GetNumberOfSubkeys() const;
    virtual DWORD GetNumberOfValues() const;
    virtual BOOL GetRootKeyName(std::string& rootKeyName) const;
    virtual BOOL GetSecurity(DWORD information, void* descriptor, DWORD& size);
    virtual BOOL GetString(const char* valueName, std::string& value);
    virtual BOOL GetStringArray(const char* valueName, std::vector<std::string>& strings);
    virtual BOOL GetValue(const char* valueName, std::vector<std::string>& strings);
    virtual BOOL GetValue(const char* valueName, std::string& value);
    virtual BOOL GetValue(const char* valueName, DWORD& value);
    virtual BOOL GetValue(const char* valueName, std::vector<BYTE>& bytes);
    virtual BOOL Load(const char* subKey, const char* hiveFile);
    virtual BOOL NotifyChange(void* event, DWORD filter, BOOL watchSubtree, BOOL asynchronous);
    virtual BOOL OpenKey(const char* subKey, REGSAM access = KEY_ALL_ACCESS);
    virtual BOOL QueryInfo();
    virtual BOOL QueryValue(const char* valueName, DWORD& type, BYTE* buffer, DWORD& size);
    virtual BOOL Replace(const char* subKey, const char* newFile, const char* oldFile);
    virtual BOOL Restore(const char* hiveFile, DWORD flags);
    virtual BOOL Save(const char* hiveFile, const void* security = nullptr);
    virtual BOOL SetBinary(const char* valueName, const std::vector<BYTE>& bytes);
    virtual BOOL SetDWord(const char* valueName, DWORD value);
    virtual BOOL SetSecurity(DWORD information, const void* descriptor);
    virtual BOOL SetString(const char* valueName, const std::string& value);
    virtual BOOL SetStringArray(const char* valueName, const std::vector<std::string>& strings);
    virtual BOOL SetValue(const char* valueName, DWORD type, const BYTE* data, DWORD size);
    virtual BOOL SetValue(const char* valueName, const std::string& value);
    virtual BOOL SetValue(const char* valueName, const std::vector<std::string>& strings);
    virtual BOOL SetValue(const char* valueName, DWORD value);
    virtual BOOL SetValue(const char* valueName, const std::vector<BYTE>& bytes);
    virtual BOOL UnLoad(const char* subKey);

    // Numbers and records stored as binary values; a value that is missing or shorter than
    // the record gives the default.
    std::array<BYTE, 16> GetRecord16(const char* valueName, const std::array<BYTE, 16>& defaultValue);
    std::array<BYTE, 44> GetRecord44(const char* valueName, const std::array<BYTE, 44>& defaultValue);
    std::int32_t GetInt32(const char* valueName, std::int32_t defaultValue);
    std::uint32_t GetUInt32(const char* valueName, std::uint32_t defaultValue);
    double GetDoubleValue(const char* valueName, double defaultValue);
    BOOL GetBytes(const char* valueName, void* buffer, DWORD length);
    std::string GetStringOr(const char* valueName, const std::string& defaultValue);
    BOOL SetRecord16(const char* valueName, const std::array<BYTE, 16>& record);
    BOOL SetRecord44(const char* valueName, const std::array<BYTE, 44>& record);
    BOOL SetInt32(const char* valueName, std::int32_t value);
    BOOL SetUInt32(const char* valueName, std::uint32_t value);
    BOOL SetDoubleValue(const char* valueName, double value);
    BOOL SetBytes(const char* valueName, const void* data, DWORD length);

private:
    void Reset();
    BOOL Report(LONG errorCode);
    BOOL ReadValue(const char* valueName, DWORD expectedType, std::string& data);

    HKEY m_hKey = nullptr;
    HKEY m_hRootKey = nullptr;
    LONG m_lErrorCode = 0;
    std::string m_strClassName;
    std::string m_strComputerName;
    std::string m_strKeyName;
    std::string m_strRootKeyName;
    DWORD m_dwNumberOfSubkeys = 0;
    DWORD m_dwNumberOfValues = 0;
    DWORD m_dwLongestSubkeyNameLength = 0;
    DWORD m_dwLongestClassNameLength = 0;
    DWORD m_dwLongestValueNameLength = 0;
    DWORD m_dwLongestValueDataLength = 0;
    DWORD m_dwSecurityDescriptorLength = 0;
    FILETIME m_LastWriteTime;
};
