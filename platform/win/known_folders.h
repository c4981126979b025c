// The platform's answers to the folder queries of the suite: the program's own file, the
// shell folders, the temporary folder, the user folder and the computer name. Each folder
// has an environment override so that tests and installations can move it:
//   ZEV_EXE_DIR        folder of the host program (default: the folder of /proc/self/exe,
//                      or $ZEV_INSTALL_DIR/prog when only that is set)
//   ZEV_INSTALL_DIR    installation folder, also the shared data folder (default: the
//                      folder above the program folder)
//   ZEV_COMMONAPPDATA  common application data (default: the installation folder's parent)
//   ZEV_USER_DIR       user folder: registry hive, user settings (default: $XDG_CONFIG_HOME/zev)
// Folders are returned without a trailing separator, with "/" between components.
#pragma once

#include <string>

#include "platform/win/export.h"
#include "platform/win/win_types.h"

// Shell folder numbers the suite asks for.
inline constexpr int CSIDL_APPDATA = 26;
inline constexpr int CSIDL_COMMON_APPDATA = 35;
inline constexpr int CSIDL_PROGRAM_FILESX86 = 42;
inline constexpr int CSIDL_COMMON_DOCUMENTS = 46;

// The full path of the running program (its file name kept), as the host would report it.
ZEV_API std::string ProgramFilePath();
// The installation folder when ZEV_INSTALL_DIR names it, else empty.
ZEV_API std::string InstallDirOverride();
// The installation folder: $ZEV_INSTALL_DIR, else the folder above the program folder.
ZEV_API std::string KnownInstallDir();
// A shell folder by number; empty for an unknown number.
ZEV_API std::string ShellFolderPath(int csidl);
// The temporary folder: $TMPDIR or /tmp.
ZEV_API std::string TempFolderPath();
// A folder of its own in the temporary folder, named `prefix` and six random characters,
// removed with what is in it when the object ends; Path() is empty when none could be made.
class ZEV_API CTempFolder {
public:
    explicit CTempFolder(const std::string& prefix);
    ~CTempFolder();
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
// The user folder: $ZEV_USER_DIR, else $XDG_CONFIG_HOME/zev (~/.config/zev).
ZEV_API std::string UserFolderPath();
// The user's documents folder ($HOME/Documents).
ZEV_API std::string DocumentsFolderPath();
// The local computer's name.
ZEV_API std::string LocalComputerName();
