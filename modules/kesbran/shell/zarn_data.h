// The position data object of the connection modules: one position of the program "ZARN"
// (type "H1" to "H10") or of a program whose connections the library documents. The
// framework part reads and writes the framework sections; this object holds one data
// object per connection type and routes every type-specific operation to the object of the
// current type ("modulename"), in the order of the type list. A type text that names no type has
// no data object: nothing is read, written or checked for it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "connection/pemo/connection_types.h"
#include "framework/position_data/base_data.h"
#include "modules/kesbran/roof/dach.h"
#include "modules/kesbran/types/aufh.h"
#include "modules/kesbran/types/blatt.h"
#include "modules/kesbran/types/dkreis.h"
#include "modules/kesbran/types/klebung.h"
#include "modules/kesbran/types/lasche.h"
#include "modules/kesbran/types/linked_positions.h"
#include "modules/kesbran/types/pressung.h"
#include "modules/kesbran/types/schlitz.h"
#include "modules/kesbran/types/versatz.h"
#include "modules/kesbran/types/zapfen.h"

class CBasis;
class CZarnDlg;
class CKesbranPreview;

class CZarnData : public CBaseData, public CLinkedPositionOwner {
public:
    CZarnData();
    ~CZarnData() override;

    BOOL UpdateVariables() override;
    void ReadData(ZVHANDLE document) override;
    BOOL WriteData(ZVHANDLE document) override;
    void ResetToDefaults() override;
    void RedrawCurrent(int) override;
    void Redraw2D(int) override;
    void Redraw3D(int) override;
    // The older input check never lets the driver calculate a connection position.
    BOOL CheckInput(std::vector<std::string>* messages, int nMode) override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    void ReadResults(ZVHANDLE document);
    // The calculation document of a position of this program from its "input" and
    // "result"; the library's own entries write documents without it.
    virtual void WriteOutputDocument(BOOL bAppend, BOOL bFull);

    // Binds the dialog's pages to the type objects they edit.
    void SetDialog(CZarnDlg* dialog);
    // Gives the type objects the preview's graphs; null unbinds them.
    void SetPreview(CKesbranPreview* preview);

    // What the main input dialog and the preview ask of the current type.
    std::vector<std::string>* TabAnnotations() override { return &m_annotations; }
    void ReadViewResults() override;
    std::string RefusalOfInput() override;
    std::string ViewOutputFile() const override;
    void OnViewPick(int code) override;

    // The data object of a type code ("H1" … "H10"); null for a text that names no type.
    CBasis* GetTypeObject(const std::string& type);
    const CBasis* GetTypeObject(const std::string& type) const;
    static bool IsTypeBuilt(const std::string& type);
    // The elements of a built type's template that its calculation reads; empty otherwise.
    static std::span<const char* const> TemplateElementsOf(const std::string& type);
    // The type object of a native position; null for other programs and unbuilt types.
    CBasis* CurrentType();
    // The type object, the hanger for a position that names no type, null for unbuilt types.
    CBasis* TypeOrDefault();

    // The linked positions of the lap joint, the splice plate and the slotted-in plate.
    CBlatt& LapJointData() override { return m_LapJoint; }
    CLasche& SplicePlateData() override { return m_SplicePlate; }
    CSchlitz& SlottedPlateData() override { return m_SlottedPlate; }
    BOOL WritePositionAs(ZVHANDLE document, const std::string& code) override;

    std::vector<std::string> m_annotations;
    std::string m_fileName;
    // One data object per connection type, named by the type's name (`m_Hanger`, `m_Roof`).
// per type: CConnectionH1, CConnectionH2, CConnectionH3, CConnectionH4, CConnectionH5, CConnectionH6,
// CConnectionH7, CConnectionH8, CConnectionH9, CConnectionH10, m_Hanger, m_LapJoint, m_DowelCircle,
// m_SplicePlate, m_SlottedPlate, m_StepJoint, m_BeamSupport, m_Roof, m_Compression, m_GluedInRods
#define ZEV_TYPE_OBJECT(token, number, name, loads, verdict) CConnection##token m_##name;
    ZEV_CONNECTION_TYPES(ZEV_TYPE_OBJECT)
#undef ZEV_TYPE_OBJECT
    CZarnDlg* m_pDlg = nullptr;

private:
    // An old column-foot position that described a beam support gets a beam support position
    // beside it ("<name>_H7.zvx"), once; an existing one is replaced only when the user agrees.
    void ConvertOldBeamSupport();

public:
    CKesbranPreview* m_pPreview = nullptr;
};
