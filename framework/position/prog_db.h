// The module registry: every module of the suite a position can belong to, with its codes,
// display names and groups, icon, the libraries and routines of its interface entry, its
// calculation and its output, and for plug-in programs the program file, extension and
// template. Built from the plug-in descriptors in the installation's "pi" folder and a
// fixed table of text positions and classic programs. Positions find their module by
// program code + module code, or by their file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/loader.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CImageList;
class CWnd;

class CProgDB {
public:
    // One module record.
    class CProgInfo {
    public:
        CProgInfo();
        virtual ~CProgInfo() = default;
        CProgInfo(const CProgInfo&) = delete;
        CProgInfo& operator=(const CProgInfo&) = delete;

        // Whether the module is installed.
        BOOL IsAvailable() const;
        // The new program group when the settings ask for it and there is one.
        std::string GetProgGroup() const;
        std::string GetDisplayName() const;
        // Writes a descriptor for a user's plug-in program (plug-in records only, a plain
        // file name). FALSE when nothing was written; a missing pattern or a failed save
        // is shown to the user.
        BOOL WriteUserPlugIn(const std::string& fileName) const;

        // Sends a composed call document to the module's interface entry and closes it.
        std::int64_t CallInterface(ZVHANDLE callDoc);
        std::int64_t CallPreTranslateMessage(std::int64_t message);
        std::int64_t CallCreateInputDlg(std::int64_t parent);
        std::int64_t CallCreatePreviewDlg(std::int64_t parent, std::int64_t inputDlg, const BOOL* pFlag);
        std::int64_t CallSetData(std::int64_t inputDlg, ZVHANDLE document);
        std::int64_t CallGetData(std::int64_t inputDlg, ZVHANDLE document);
        std::int64_t CallCreateEmptyDoc(std::int64_t inputDlg);
        std::int64_t CallSilentCalc(ZVHANDLE document);
        std::int64_t CallAnnotation(std::int64_t inputDlg, std::int64_t text, BOOL bSet);
        std::int64_t CallPosAnnotation(std::int64_t inputDlg, std::int64_t text, BOOL bSet);
        std::int64_t CallRegisterShowRtfTip(std::int64_t callback);
        std::int64_t CallCanExportTo(std::int64_t list, std::int64_t text);
        std::int64_t CallExport(std::int64_t value, std::int64_t text1, std::int64_t text2,
                                std::int64_t text3);

        std::string shortProgName;    // program code: the position's progname
        std::string progName;         // translated
        std::string progNameOrig;     // as the descriptor states it
        std::string shortModuleName;  // module code: the position's modulename
        std::string moduleName;
        std::string progGroup;
        std::string progGroupNew;
        std::string progGroupNet;
        std::string materialGroup;
        std::string defaultTemplate;
        std::string plugInExt;
        std::string plugInExe;
        std::string plugInTemplate;
        std::string projectPath;
        std::string versionDoc;
        std::vector<std::string> fileMasks;
        std::vector<std::string> contextMenuTexts;
        std::vector<std::string> contextMenuCommands;
        std::string calcDLLName, calcProcName;
        std::string rtfDLLName, rtfProcName;
        std::string DLLName, ProcName;
        int iconId = 0;
        int progType = 0;
        int bNeverDeleteWnds = 0;
        int bInvisiblePos = 0;
        int bModularisieren = 0;
        int bUserPlugIn = 0;
        int bNoQuotation = 0;
        int bIncSubDir = 0;
        int bOnlyForUpdate = 0;
        double progVersion = 0.01;
        std::int64_t descriptorTime = 0;
        CWnd* m_pWnd1 = nullptr;
        CWnd* m_pWnd2 = nullptr;
        // The interface library, loaded on the first call and kept for the record's life.
        HMODULE m_hInterfaceLib = nullptr;
        void* m_pInterfaceProc = nullptr;
    };

    // A place in the iteration over all records; null past the last.
    using POSITION = const std::string*;

    // Reads the descriptors, then adds the fixed table.
    CProgDB();
    virtual ~CProgDB();
    CProgDB(const CProgDB&) = delete;
    CProgDB& operator=(const CProgDB&) = delete;

    CProgInfo* FindProg(const std::string& progCode, const std::string& moduleCode) const;
    // The module that owns a position file; may rewrite an older position file in place.
    CProgInfo* FindProgOfFile(const std::string& path) const;
    POSITION GetStartPosition() const;
    void GetNextProg(POSITION& position, CProgInfo*& record) const;
    CImageList* GetImageList();
    // The image-list index of an icon id; an id that is not in the list comes back as is.
    int GetIconIndex(int iconId);

private:
    void ReadDescriptors();
    void AddFixedTable();
    void Keep(std::unique_ptr<CProgInfo> record);

    std::map<std::string, std::unique_ptr<CProgInfo>> m_progs;
    std::map<int, int> m_iconIndex;
    std::unique_ptr<CImageList> m_pImageList;
};

// The record of one plug-in descriptor file; none when the file is no descriptor (it lacks
// the "interface", "icon" or "additionalFiles" child).
std::unique_ptr<CProgDB::CProgInfo> ReadPlugInDescriptor(const std::string& path);

// The codes and, when asked, the version text of a position file, from its first bytes.
// Outputs stay as they are when the file cannot be opened; the result is always 1.
int ReadPositionFileHead(const std::string& path, std::string* progCode, std::string* moduleCode,
                         std::string* version = nullptr);
// The program code in the first line of a classic position file ("ZV-DACH"); empty if none.
std::string ReadClassicFileHead(const std::string& path);
// The module type stored in a model-exchange archive; 0 when it cannot be read.
int ReadModelExchangeType(const std::string& path);

// The one module registry of the library.
CProgDB& GetProgDB();
