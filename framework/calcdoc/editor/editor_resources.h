// The resources of the calculation document's editor and its dialogs: dialog templates,
// the two tool bars, the accelerator table and the string-table texts of the tool tips,
// registered once in the framework's resource table before the first of them is made.
#pragma once

// Dialog templates.
inline constexpr int kWevoSubDlgTemplate = 11623;
inline constexpr int kWevoSearchTemplate = 11510;
inline constexpr int kWevoReplaceTemplate = 11511;
inline constexpr int kWevoSettingsTemplate = 103;
inline constexpr int kWevoInputValTemplate = 11622;
inline constexpr int kWevoSymbolTemplate = 11513;
inline constexpr int kWevoFormulaTemplate = 11505;
inline constexpr int kWevoMatTemplate = 11512;
inline constexpr int kWevoGridDlgTemplate = 11503;

// Tool bars and accelerators.
inline constexpr int kWevoFirstToolBar = 11506;
inline constexpr int kWevoSecondToolBar = 11508;
inline constexpr int kWevoAccelerators = 11511;

// Controls.
inline constexpr int kWevoEditorId = 4677;
inline constexpr int kWevoHiddenButton = 1000;
inline constexpr int kWevoStyleCombo = 11522;
inline constexpr int kWevoSizeCombo = 11524;
inline constexpr int kWevoZoomCombo = 11546;

// Command ids of the tool bars, accelerators and menus.
namespace wevo_cmd {
inline constexpr int kCut = 11529, kCopy = 11535, kPaste = 11536, kUndo = 11537, kRedo = 11538;
inline constexpr int kFind = 11539, kReplace = 11540, kFindNext = 40035, kReplaceNext = 40042;
inline constexpr int kNewTable = 11541, kChangeTable = 11542, kSettings = 40011, kOverview = 11545;
inline constexpr int kCalculate = 11544, kCalculateWithInputs = 40052;
inline constexpr int kFormula = 11525, kFormulaKey = 40034, kBold = 11503, kItalic = 11504,
                     kUnderline = 11505;
inline constexpr int kSubscript = 11526, kSuperscript = 11527, kSymbolFont = 40049, kInsertMenu = 40050;
inline constexpr int kHelp = 40033, kLeft = 11506, kCentre = 11507, kRight = 11509, kJustify = 11528;
inline constexpr int kLineSpacing = 11530, kNumbering = 11531, kBullets = 11532, kIndent = 11533;
inline constexpr int kOutdent = 11534, kScript = 40003, kLoadTransfer = 11547, kCalcAndOpen = 40044;
inline constexpr int kMaterial = 40043, kSymbolWindow = 40051, kPageBreak = 40001, kMainWindow = 40032;
// Alt+0 … Alt+9.
inline constexpr int kStyles[10] = {40036, 40037, 40038, 40039, 40040, 40041, 40045, 40046, 40047, 40048};
}  // namespace wevo_cmd

void RegisterEditorResources();
