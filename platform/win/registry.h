// The Windows registry behind the suite's settings, kept in files. HKEY_CURRENT_USER lives in
// "<user folder>/registry/HKCU.reg", HKEY_LOCAL_MACHINE in "<installation>/registry/HKLM.reg",
// both in the text format of a registry export; the other roots are empty and live in memory.
// A hive is kept parsed and read again only when its file changed, which every call checks,
// so that every library of the process and every other process sees the same values. Each
// change is written at once (temporary file, rename) under an advisory lock on "<hive>.lock"
// that all processes sharing the hive take, so that no write undoes another's. Key paths
// compare case-insensitively and keep the case they were created with. Names keep to the
// limits of Windows (512 levels of keys, 255 characters a key name, 16,383 a value name) and
// hold no control characters; others are refused with ERROR_INVALID_PARAMETER.
// A hive file that cannot be read completely (a line that does not parse, a key beyond the
// limits, something other than a regular file) is read as far as it can be, with a message
// on standard error, and is never overwritten: before the first change it is renamed to
// "<hive>.damaged-<date>-<time>" and the change is written to a new file that holds what
// could be read. Remote registries, hive loading, security and change notification are not
// supported: they answer ERROR_BAD_NETPATH or ERROR_CALL_NOT_IMPLEMENTED.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000003u));
inline HKEY const HKEY_PERFORMANCE_DATA = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000004u));
inline HKEY const HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000005u));
inline HKEY const HKEY_DYN_DATA = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000006u));

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_BAD_NETPATH = 53;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_CALL_NOT_IMPLEMENTED = 120;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr LONG ERROR_KEY_DELETED = 1018;
inline constexpr LONG ERROR_WRITE_FAULT = 29;

ZEV_API LONG RegConnectRegistryA(const char* computer, HKEY root, HKEY* result);
ZEV_API LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, REGSAM access, HKEY* result);
ZEV_API LONG RegCreateKeyExA(HKEY parent, const char* subKey, DWORD reserved, const char* className,
                             DWORD options, REGSAM access, const void* security, HKEY* result,
                             DWORD* disposition);
ZEV_API LONG RegCloseKey(HKEY key);
ZEV_API LONG RegFlushKey(HKEY key);
// Deletes a sub key without sub keys of its own (ERROR_ACCESS_DENIED otherwise).
ZEV_API LONG RegDeleteKeyA(HKEY key, const char* subKey);
ZEV_API LONG RegDeleteValueA(HKEY key, const char* valueName);
// Sub keys and values by index, in the order they were created.
ZEV_API LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD* reserved,
                           char* className, DWORD* classLength, FILETIME* lastWrite);
ZEV_API LONG RegEnumValueA(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD* reserved, DWORD* type,
                           BYTE* data, DWORD* dataLength);
ZEV_API LONG RegQueryInfoKeyA(HKEY key, char* className, DWORD* classLength, DWORD* reserved, DWORD* subKeys,
                              DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values,
                              DWORD* maxValueNameLength, DWORD* maxValueLength, DWORD* securityDescriptor,
                              FILETIME* lastWrite);
// ERROR_MORE_DATA with the size needed when the buffer is too small.
ZEV_API LONG RegQueryValueExA(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                              DWORD* dataLength);
ZEV_API LONG RegSetValueExA(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                            DWORD size);

// Not supported by this stand-in: ERROR_CALL_NOT_IMPLEMENTED.
ZEV_API LONG RegGetKeySecurity(HKEY key, DWORD information, void* descriptor, DWORD* size);
ZEV_API LONG RegSetKeySecurity(HKEY key, DWORD information, const void* descriptor);
ZEV_API LONG RegLoadKeyA(HKEY key, const char* subKey, const char* file);
ZEV_API LONG RegUnLoadKeyA(HKEY key, const char* subKey);
ZEV_API LONG RegSaveKeyA(HKEY key, const char* file, const void* security);
ZEV_API LONG RegRestoreKeyA(HKEY key, const char* file, DWORD flags);
ZEV_API LONG RegReplaceKeyA(HKEY key, const char* subKey, const char* newFile, const char* oldFile);
ZEV_API LONG RegNotifyChangeKeyValue(HKEY key, BOOL watchSubtree, DWORD filter, void* event,
                                     BOOL asynchronous);

ZEV_API BOOL GetComputerNameA(char* buffer, DWORD* size);

// The file that holds a root's hive; empty for the roots kept in memory.
ZEV_API std::string RegHiveFile(HKEY root);
// The key below the root and every key below it in the export format (header line only
// when the key does not exist); the text "regedit /e" writes.
ZEV_API std::string RegExportText(HKEY root, const std::string& subKey);
