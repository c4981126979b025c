#include "connection/entries/calculate_position.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "connection/calc/anschluss_calc.h"
#include "connection/calc/anschluss_converter.h"
#include "connection/calc/frame_hand_over.h"
#include "connection/checks/anschluss_plausi.h"
#include "connection/documents/document_entries.h"
#include "connection/pemo/connection_types.h"
#include "framework/position/prog_db.h"
#include "platform/rtfx/rtfx.h"
#include "platform/ui/message_box.h"
#include "platform/vistrom/vistrom.h"

namespace connentries {

namespace {

DocumentWriter& Writer() {
    static DocumentWriter writer = WriteConnectionDocument;
    return writer;
}

void ReadNames(CAnschlussCalc& calc, ZVHANDLE input) {
    calc.progname = ZVDOM_GetString(input, "progname");
    calc.modulename = ZVDOM_GetString(input, "modulename");
}

void SetCodeFrom(CAnschlussCalc& calc, ZVHANDLE input, const char* normKey) {
    calc.SetCode(static_cast<int>(ZVDOM_GetInt(input, normKey)),
                 static_cast<int>(ZVDOM_GetInt(input, "NAD")));
}

// "VOZU" and "DOZO" positions carry the version of their single-point interface.
bool InterfaceVersionOk(ZVHANDLE input) {
    if (ZVDOM_GetInt(input, "Version") >= 1) return true;
    AfxMessageBox(AnschlussText("Falsche Versionsnummer der Einzelpunktschnittstelle!"), MB_OK);
    return false;
}

// An attribute's text as stored (or none), to put back exactly.
struct OutputFlag {
    const char* key;
    std::optional<std::string> text;
};

OutputFlag KeepFlag(ZVHANDLE element, const char* key) {
    if (ZVDOM_DoesAttributeExist(element, key) == 0) return {key, std::nullopt};
    return {key, ZVDOM_GetString(element, key)};
}

void RestoreFlag(ZVHANDLE element, const OutputFlag& flag) {
    if (flag.text) {
        ZVDOM_SetString(element, flag.key, *flag.text);
    } else {
        ZVDOM_DeleteAttr(element, flag.key);
    }
}

// The position's own connection document, when it asks for one. It is a by-product: a
// conversion that fails never stops the calculation.
void Convert(const CAnschlussCalc& calc) {
    try {
        CAnschlussConverter converter;
        converter.m_reader = calc.m_positionReader;
        converter.Convert(calc.m_hInput, calc.m_hLoads, calc.m_hResult);
    } catch (const std::exception&) {
        // nothing was saved; the calculation goes on
    }
}

// The input check runs here, where both the check and the calculation are seen; the
// calculation takes its findings at the step where it checks. Which loads element a type's
// check reads is the one its calculation checks with.
ZVHANDLE CheckedLoads(EConnectionLoads kind, ZVHANDLE input, ZVHANDLE loads) {
    switch (kind) {
        case EConnectionLoads::Given:
            return loads;
        case EConnectionLoads::Input:
            return input;
        case EConnectionLoads::LastenOfInput:
            return ZVDOM_FindFirstChild(input, "Lasten");
        case EConnectionLoads::None:
            break;
    }
    return 0;
}

BYTE Run(CAnschlussCalc& calc, CAnschlussCalc::Calculation calculate, EConnectionLoads checked) {
    if (calculate == nullptr) return 0;
    if (checked != EConnectionLoads::None)
        calc.SetInputFindings(InputFindings(
            calc.m_hInput, CheckedLoads(checked, calc.m_hInput, calc.m_hLoads), calc.m_combinations));
    return (calc.*calculate)() ? 1 : 0;
}

BYTE CalculateNative(CAnschlussCalc& calc, ZVHANDLE input) {
    SetCodeFrom(calc, input, "Norm");
    calc.m_bNative = 1;
    const SConnectionType* type = ConnectionTypeOf(calc.modulename);
    // any other type is answered like an unknown one
    if (type == nullptr) return 0;
    return Run(calc, CAnschlussCalc::CalculationOfType(type->token), type->loads);
}

BYTE CalculateMember(CAnschlussCalc& calc, ZVHANDLE input) {
    SetCodeFrom(calc, input, "Norm");
    // The member module's output flags are set for the calculation; a refused one puts
    // them back, so that it leaves the position as it was.
    const OutputFlag kept[] = {KeepFlag(calc.m_hLoads, "DocOpen"), KeepFlag(calc.m_hLoads, "fullOutput")};
    ZVDOM_SetInt(calc.m_hLoads, "DocOpen", 0);
    ZVDOM_SetInt(calc.m_hLoads, "fullOutput", 1);
    const std::string& module = calc.modulename;
    if ((module == "Q1" || module == "Q2") && calc.CalculateCompositeSection()) return 1;
    for (const OutputFlag& f : kept) RestoreFlag(calc.m_hLoads, f);
    return 0;
}

BYTE CalculateRoofPoint(CAnschlussCalc& calc, ZVHANDLE input) {
    if (!InterfaceVersionOk(input)) return 0;
    SetCodeFrom(calc, input, "norm");
    calc.m_bNative = 0;
    Convert(calc);
    return Run(calc, &CAnschlussCalc::CalculateRoofSinglePoint, EConnectionLoads::Given);
}

BYTE CalculateFrameEnd(CAnschlussCalc& calc, ZVHANDLE input) {
    if (!InterfaceVersionOk(input)) return 0;
    SetCodeFrom(calc, input, "Norm");
    calc.m_bNative = 0;
    Convert(calc);
    const std::string& module = calc.modulename;
    // a position the frame program keeps for itself counts as calculated
    if (FrameHandOverOf(module).framesOwn) return 1;
    if (module.empty() || module.front() != 'H') return 0;
    return Run(calc, CAnschlussCalc::CalculationOfCode(ZVDOM_GetInt(input, "calc")), EConnectionLoads::Given);
}

BYTE CalculateColumnBase(CAnschlussCalc& calc, ZVHANDLE input) {
    calc.m_bNative = 0;
    Convert(calc);
    SetCodeFrom(calc, input, "norm");
    const std::string& module = calc.modulename;
    if (module == "H1" || module == "H2") return calc.CalculateColumnSill() ? 1 : 0;
    return 0;
}

// The programs whose positions are calculated here.
constexpr struct {
    const char* prog;
    BYTE (*calculate)(CAnschlussCalc& calc, ZVHANDLE input);
} kPrograms[] = {
    {"ZARN", &CalculateNative},   {"ZIDO", &CalculateMember},     {"VOZU", &CalculateRoofPoint},
    {"DOZO", &CalculateFrameEnd}, {"KOLB", &CalculateColumnBase},
};

BYTE Calculate(CAnschlussCalc& calc, ZVHANDLE input) {
    for (const auto& p : kPrograms)
        if (calc.progname == p.prog) return p.calculate(calc, input);
    // any other program is unknown
    return 0;
}

}  // namespace

DocumentWriter SetDocumentWriter(DocumentWriter writer) {
    return std::exchange(Writer(), std::move(writer));
}

BYTE CalculatePosition1(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, std::string* failure,
                        const SStoredCombinations& combinations, const CConnectionPositionReader* reader) {
    if (failure) failure->clear();
    // 1.
    if (input == 0 || loads == 0 || result == 0) return 0;
    try {
        // 2.
        CAnschlussCalc calc;
        calc.m_hInput = input;
        calc.m_hLoads = loads;
        calc.m_hResult = result;
        calc.m_combinations = combinations;
        calc.m_positionReader = reader;
        ReadNames(calc, input);
        // 3.-5.
        const BYTE calculated = Calculate(calc, input);
        if (failure) *failure = calc.m_strFailure;
        return calculated;
    } catch (const std::exception& e) {
        if (failure) *failure = e.what();
        return 0;
    }
}

BYTE CalculatePosition2(ZVHANDLE input, ZVHANDLE loads, ZVHANDLE result, BYTE documentOpen, int withInput,
                        std::string* failure, const SStoredCombinations& combinations,
                        const CConnectionPositionReader* reader) {
    if (failure) failure->clear();
    try {
        // 1.
        CAnschlussCalc calc;
        ReadNames(calc, input);
        const std::string& prog = calc.progname;
        // 2.
        if (prog == "ZARN" || prog == "KOLB" || prog == "VOZU" || prog == "DOZO") {
            if (CalculatePosition1(input, loads, result, failure, combinations, reader) == 1) {
                if (Writer()) Writer()(input, loads, result, documentOpen, withInput, combinations);
                if (prog == "VOZU")
                    for (const char* key : {"IFi", "IKb", "IAk", "IFu"}) ZVDOM_SetInt(input, key, 0);
                return 1;
            }
            if ((documentOpen & 0xFF) != 0) {
                RtfParagraph(-2, ZVDOM_GetString(input, prog == "VOZU" ? "extName" : "Name").c_str());
                RtfParagraph(0, "");
                for (ZVHANDLE e = ZVDOM_FindFirstChild(result, "error"); e != 0;
                     e = ZVDOM_FindNextChild(e, "error"))
                    RtfParagraph(0, ZVDOM_GetString(e, "Message").c_str());
            }
            return 0;
        }
        // 3. a registry without the member module answers like a version too old
        if (prog == "ZIDO") {
            CProgDB registry;
            const CProgDB::CProgInfo* info = registry.FindProg("ZIDO", "Q1");
            if (info == nullptr || info->progVersion < 2013.02) {
                AfxMessageBox(AnschlussText("ZV-ZIDO V2013 SP2 oder höher erforderlich!"), MB_OK);
                return 0;
            }
            calc.CallDllFunction("Tramvel.dll", "calcFunc", ZVDOM_GetDocument(input), 1);
            return 1;
        }
        // 4.
        return 1;
    } catch (const std::exception& e) {
        if (failure) *failure = e.what();
        return 0;
    }
}

int CreateVistrom() {
    return Vistrom_Create2D(600, 400, 1);
}

int DestroyVistrom() {
    return Vistrom_Destroy();
}

}  // namespace connentries
