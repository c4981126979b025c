/*
 * Builds the module registry in memory and answers lookups from it. The constructor parses the
 * descriptor files, lets Keep choose which records enter the map, and then adds the fixed table on
 * top. After that no method here adds or removes a record until the destructor, so record pointers
 * and iteration positions handed out stay valid as long as the registry. The image list and its
 * index map are made together on the first request for either.
 */
#include "framework/position/prog_db.h"

#include <set>

#include "framework/position/prog_db_tables.h"
#include "framework/system/file_system.h"
#include "framework/system/settings_store.h"
#include "platform/lingvar/lingvar.h"
#include "platform/ui/image_list.h"
#include "platform/ui/resources.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/window.h"
#include "platform/win/format.h"

namespace {

std::string Translate(const std::string& text) {
    return LGV_Translate("ZEV Eingabe", "mirbel_i_common", "ProgDB", text);
}

int ReadFlag(ZVHANDLE element, const char* name) {
    return static_cast<int>(ZVDOM_GetInt(element, name));
}

// Masks of a damaged descriptor are read no further than this.
constexpr std::int64_t kMaxMasks = 1024;

}  // namespace

std::unique_ptr<CProgDB::CProgInfo> ReadPlugInDescriptor(const std::string& path) {
    std::int64_t time = 0;
    CFileSystem().GetModificationTime(path, time);
    const ZVHANDLE doc = ZVDOM_OpenDoc(path);
    const ZVHANDLE root = ZVDOM_GetRootElement(doc);
    const ZVHANDLE interface = ZVDOM_FindFirstChild(root, "interface");
    const ZVHANDLE files = ZVDOM_FindFirstChild(root, "additionalFiles");
    // A file without the required parts is rejected before a record is made, and the document is
    // closed on this way out too. The "icon" child only has to be present; the image is chosen
    // further down by the root's "iconName".
    if (!root || !interface || !files || !ZVDOM_FindFirstChild(root, "icon")) {
        ZVDOM_CloseDoc(doc);
        return nullptr;
    }
    auto record = std::make_unique<CProgDB::CProgInfo>();
    CProgDB::CProgInfo& r = *record;
    r.descriptorTime = time;
    r.progNameOrig = ZVDOM_GetString(root, "progName");
    // Names and groups meant for display are translated, while the short codes stay as written
    // because they form the registry key. progNameOrig keeps the untranslated name.
    r.progName = Translate(r.progNameOrig);
    r.shortProgName = ZVDOM_GetString(root, "shortProgName");
    r.moduleName = Translate(ZVDOM_GetString(root, "moduleName"));
    r.shortModuleName = ZVDOM_GetString(root, "shortModuleName");
    r.progGroup = Translate(ZVDOM_GetString(root, "progGroup"));
    r.progGroupNew = Translate(ZVDOM_GetString(root, "progGroupNew"));
    r.materialGroup = ZVDOM_GetString(root, "materialGroup");
    r.defaultTemplate = ZVDOM_GetString(root, "defaultTemplate");
    r.progType = ReadFlag(root, "progType");
    r.bNeverDeleteWnds = ReadFlag(root, "bNeverDeleteWnds");
    r.bInvisiblePos = ReadFlag(root, "bInvisiblePos");
    r.bModularisieren = ReadFlag(root, "bModularisieren");
    r.bUserPlugIn = ReadFlag(root, "bUserPlugIn");
    r.bOnlyForUpdate = ReadFlag(root, "bOnlyForUpdate");
    r.progVersion = ZVDOM_GetDouble(root, "progVersion");
    r.versionDoc = ZVDOM_GetString(root, "versionDoc");
    r.calcDLLName = ZVDOM_GetString(interface, "calcDLLName");
    r.calcProcName = ZVDOM_GetString(interface, "calcProcName");
    r.rtfDLLName = ZVDOM_GetString(interface, "rtfDLLName");
    r.rtfProcName = ZVDOM_GetString(interface, "rtfProcName");
    r.DLLName = ZVDOM_GetString(interface, "DLLName");
    r.ProcName = ZVDOM_GetString(interface, "ProcName");
    r.progGroupNet = ZVDOM_GetString(interface, "progGroupNet");
    const std::string iconName = ZVDOM_GetString(root, "iconName");
    // The name "-1" is kept as the number -1, which GetImageList passes over; other names are
    // turned into an icon number.
    r.iconId = iconName == "-1" ? -1 : IconIdOfName(iconName);
    // Only records of type 6 read these fields; in the others the texts stay empty and the two
    // flags 0. Macros are expanded in the program and template paths, while projectPath is kept as
    // the descriptor has it.
    if (r.progType == 6) {
        r.plugInExt = ZVDOM_GetString(interface, "plugInExt");
        r.plugInExe = ZVDOM_GetString(interface, "plugInExe");
        r.plugInTemplate = ZVDOM_GetString(interface, "plugInTemplate");
        r.projectPath = ZVDOM_GetString(interface, "projectPath");
        r.bNoQuotation = ReadFlag(interface, "bNoQuotation");
        r.bIncSubDir = ReadFlag(interface, "bIncSubDir");
        ExpandRegistryMacro(r.plugInExe);
        ExpandRegistryMacro(r.plugInTemplate);
    }
    for (ZVHANDLE menu = ZVDOM_FindFirstChild(root, "contextmenue"); menu;
         menu = ZVDOM_FindNextChild(menu, "contextmenue")) {
        // Both lists grow together, even when an attribute is empty, so the same index in each
        // belongs to the same menu entry.
        r.contextMenuTexts.push_back(ZVDOM_GetString(menu, "desc"));
        r.contextMenuCommands.push_back(ZVDOM_GetString(menu, "command"));
    }
    r.fileMasks.clear();
    // With "num" 3 the masks mask_0, mask_1 and mask_2 are read; 0 or a negative number reads
    // none, and 5000 is cut to 1024.
    const std::int64_t masks = std::min(ZVDOM_GetInt(files, "num"), kMaxMasks);
    for (std::int64_t i = 0; i < masks; ++i)
        r.fileMasks.push_back(ZVDOM_GetString(files, Format("mask_%ld", i)));
    ZVDOM_CloseDoc(doc);
    return record;
}

namespace {

// Makes a record without a descriptor. What is not set here keeps its default, so the module code
// is empty until the caller fills it in.
std::unique_ptr<CProgDB::CProgInfo> FixedRecord(const char* progCode, const std::string& name, int type,
                                                int iconId, std::vector<std::string> masks) {
    auto record = std::make_unique<CProgDB::CProgInfo>();
    record->shortProgName = progCode;
    record->progName = name;
    record->progType = type;
    record->iconId = iconId;
    record->progVersion = 1.0;
    record->fileMasks = std::move(masks);
    return record;
}

// The images the list starts with (0 to 7) and the four it ends with.
constexpr int kFirstIcons[] = {104, 105, 106, 107, 163, 165, 169, 174};
constexpr int kLastIcons[] = {521, 519, 520, 530};

// Placeholder images for every icon id the registry knows; there are no real pictures.
void RegisterIconPlaceholders() {
    CResourceTable& table = AfxGetResourceTable(kFrameworkResources);
    for (int id : kFirstIcons) table.AddIcon(id, SIZE{16, 16});
    for (int id : kLastIcons) table.AddIcon(id, SIZE{16, 16});
    int count = 0;
    const int* ids = AllRegistryIconIds(&count);
    for (int i = 0; i < count; ++i) table.AddIcon(ids[i], SIZE{16, 16});
}

}  // namespace

CProgDB::CProgDB() {
    // The descriptors must come first: the fixed table assigns its entries without comparing
    // versions and so replaces a descriptor's record with the same key.
    ReadDescriptors();
    AddFixedTable();
}

CProgDB::~CProgDB() {
    // Several records may point to the same window. Collecting the pointers in a set makes sure
    // that each window is destroyed and deleted once. Records with bNeverDeleteWnds add nothing to
    // it.
    std::set<CWnd*> windows;
    for (const auto& [key, record] : m_progs) {
        if (record->bNeverDeleteWnds) continue;
        for (CWnd* window : {record->m_pWnd1, record->m_pWnd2}) {
            if (window) windows.insert(window);
        }
    }
    // The records can go now, since the set holds copies of the window pointers that are needed
    // below.
    m_progs.clear();
    for (CWnd* window : windows) {
        window->DestroyWindow();
        delete window;
    }
    m_pImageList.reset();
    m_iconIndex.clear();
}

void CProgDB::ReadDescriptors() {
    const CFileSystem fs;
    for (const std::string& path : fs.ListFiles(AppendToPath(GetInstallDir(), "pi/*.pi"), kFilesFilter)) {
        if (auto record = ReadPlugInDescriptor(path)) Keep(std::move(record));
    }
}

void CProgDB::Keep(std::unique_ptr<CProgInfo> record) {
    // Only installed modules of the modular scheme.
    if (!record->IsAvailable() || !record->bModularisieren) return;
    // Indexing creates an empty slot for a new key, which the first record then fills. Of versions
    // 1.0 and 1.2 the latter stays, in whichever order the files are read; with equal versions the
    // first one read stays.
    auto& slot = m_progs[record->shortProgName + record->shortModuleName];
    if (!slot || record->progVersion > slot->progVersion) slot = std::move(record);
}

void CProgDB::AddFixedTable() {
    // The two text entries are entered whether or not IsAvailable would agree; the classic
    // programs below have to pass that test. Their module code is empty, so the key is the program
    // code alone.
    m_progs["RTFPOS"] = FixedRecord("RTFPOS", "Freie Textposition", 1, 106, {});
    m_progs["VORRTF"] = FixedRecord("VORRTF", "Freier Text", 4, 106, {});
    for (const SClassicProg& row : kClassicProgs) {
        // The %s in the masks leaves room for a name to be filled in later.
        auto record =
            FixedRecord(row.code, Translate(row.name), 2, row.iconId, {"%s.rtf", "%s.kvw", "%s.sdb"});
        record->progNameOrig = row.name;
        record->shortModuleName = "classic";
        record->moduleName = "classic";
        if (!record->IsAvailable()) continue;
        m_progs[record->shortProgName + record->shortModuleName] = std::move(record);
    }
}

// Joins the codes as Keep does, so "RTFPOS" with an empty module code finds the free text
// position. The record still belongs to the registry and must not be deleted by the caller.
CProgDB::CProgInfo* CProgDB::FindProg(const std::string& progCode, const std::string& moduleCode) const {
    const auto it = m_progs.find(progCode + moduleCode);
    return it == m_progs.end() ? nullptr : it->second.get();
}

CProgDB::POSITION CProgDB::GetStartPosition() const {
    // A position is the address of a key inside the map. Map nodes do not move, so it stays good
    // while the entry exists.
    return m_progs.empty() ? nullptr : &m_progs.begin()->first;
}

// Hands out the record at the position and moves the position on. With two records, the second
// call returns the second record and already sets the position to null, so a loop must test the
// position before the call and still use the record after it.
void CProgDB::GetNextProg(POSITION& position, CProgInfo*& record) const {
    record = nullptr;
    if (!position) return;
    auto it = m_progs.find(*position);
    if (it == m_progs.end()) {
        position = nullptr;
        return;
    }
    record = it->second.get();
    ++it;
    position = it == m_progs.end() ? nullptr : &it->first;
}

CImageList* CProgDB::GetImageList() {
    if (m_pImageList) return m_pImageList.get();
    // The placeholders must be in the resource table before AfxLoadIcon asks for them below.
    RegisterIconPlaceholders();
    m_pImageList = std::make_unique<CImageList>();
    m_pImageList->Create(16, 16, ILC_COLOR8, 1, 1);
    m_pImageList->SetBkColor(GetSysColor(COLOR_WINDOW));
    int count = 0;
    for (int id : kFirstIcons) {
        m_pImageList->Add(AfxLoadIcon(id));
        // The counter follows the order of the Add calls from 0, so icon 106, third in
        // kFirstIcons, gets index 2. The icons of the records go on from 8.
        m_iconIndex[id] = count++;
    }
    for (const auto& [key, record] : m_progs) {
        // A plug-in program's own icon: program files carry no icons here, so the record
        // keeps -1 and gets no image.
        if (record->iconId == -1) continue;
        // Modules that share an icon also share one image.
        if (m_iconIndex.count(record->iconId)) continue;
        m_pImageList->Add(AfxLoadIcon(record->iconId));
        m_iconIndex[record->iconId] = count++;
    }
    // These are added even if a record has already brought in the same icon; the index map then
    // points to the later image at the end of the list.
    for (int id : kLastIcons) m_iconIndex[id] = m_pImageList->Add(AfxLoadIcon(id));
    return m_pImageList.get();
}

int CProgDB::GetIconIndex(int iconId) {
    // Called for its side effect: the index map is empty until the image list has been built.
    // Afterwards 106 gives 2, while -1 has no entry and comes back unchanged.
    GetImageList();
    const auto it = m_iconIndex.find(iconId);
    return it == m_iconIndex.end() ? iconId : it->second;
}

CProgDB& GetProgDB() {
    // The first call constructs the registry and so reads the descriptor files; later calls return
    // the same object.
    static CProgDB progDB;
    return progDB;
}
