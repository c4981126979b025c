// The geometry grid of the roof's detail pages, codes 81 to 91: the members of the current
// ridge point (81-83), collar-beam joint (84-86), rafter foot (87, 88 and its cleat 91) and
// notched support (89, 90). The current detail changes while the grid exists, so every exchange
// binds the rows anew; after a typed value the detail is kept consistent (one width for both
// rafters of a ridge, the fastener groups' member sizes, counts that fit, notches of at most
// half the rafter height).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "connection/design/bauteil.h"
#include "framework/values/cdouble.h"
#include "modules/kesbran/grids/geom_basis_grid.h"

class CDach;
class CFirst;
class CKehlb;
class CFuss;
class CVerbind;
class CDouble;

class CRoofGeomGrid final : public CGeomBasisGrid {
public:
    using CGeomBasisGrid::CGeomBasisGrid;

    void SetData(CDach* roof) { m_pDach = roof; }

    void SelectMember() override;
    void FillGrid() override;
    int UpdateGridData(BOOL save) override;
    void OnCheckToggled(int row, int col) override;
    void OnComboSelected(int row, int col, int index) override;
    void OnCellValueChanged(int row, int col, int type) override;
    // The rafter foot's cut over the cut ("über Versatz") is deeper than 0.
    std::string RefusalOfTyped(int row, int col, const std::string& text, const std::string& typed) override;

protected:
    CBasis* TypeObject() const override;

private:
    void SelectRoofMember();
    void FillRoofGrid();
    void BindRoofEntries();
    int UpdateRoofGridData(BOOL save);
    void StoreRoofPurlinProfile();
    void ShowRoofCleatChoices(CFuss& foot);
    void ShowRoofMaterials(const CBauteil& member);
    void ShowRoofPurlinProfiles(CBauteil& purlin);
    void ShowRoofRows();
    void ShowRoofCleatRows(const CVerbind& g);
    void OnRoofComboSelected(int item, int choice);
    void ChooseRoofPurlinKind(CBauteil& purlin, int pick);
    void ChooseRoofCollarPieces(CKehlb& joint, int pick);
    void ChooseRoofCleat(CFuss& foot, int item, int pick);
    void SayCleatReplaced(double depth, double top, const std::string& diameter, CVerbind& group);
    void OnRoofCellValueChanged(int item);
    // After a typed value: true when the page's other grids show what changed; the collar
    // joint gives nothing when the value needs neither a check nor a redraw.
    bool RoofRafterEdited(CFirst& ridge, int item);
    bool RoofRidgeMemberEdited(CFirst& ridge, CBauteil& member, int item);
    std::optional<bool> RoofCollarJointEdited(CKehlb& joint, int item);
    // The diameters of a group whose member changed; the choice kept while the list offers it.
    void RefillRoofDiameters(CVerbind& group) const;
    // The count of fasteners along `length` limited to what fits, unless a design chooses it.
    void CheckRoofCount(CVerbind& group, int& count, double length, int target, const char* message);
    // The roof's timber for its members, or the materials of a purlin's category.
    std::vector<std::string> RoofMaterials(const CBauteil* purlin) const;
    CBauteil* RoofPurlin() const;
    // A notch depth limited to half the rafter height, with the message naming the new depth
    // (`depthTitle`, "Die Einschnitttiefe").
    bool LimitNotch(CDouble& depth, double rafterHeight, const char* depthTitle);
    int m_nRoofTransfer = 0;
    // Stand-ins the rows are bound to while the kind has no detail; never stored.
    CBauteil m_spareMember;
    CDouble m_spareValue;
    int m_spareInt = 0;
    int m_nProfileFolder = 0, m_nProfile = 0;
    std::vector<std::string> m_roofFolders, m_roofProfiles;
    std::vector<std::string> m_roofSecondMaterials;
    CDach* m_pDach = nullptr;
    // What a purlin held as timber and as steel when the other was chosen: chosen back, it
    // takes its grade, profile and sizes again.
    struct SPurlinKind {
        std::string mat, series, profile;
        int subcategory = 0, folder = 0, index = 0;
        CDouble b, h, t;
    };
    std::map<std::pair<const CBauteil*, int>, SPurlinKind> m_purlinByKind;
    // What a rafter foot's cleat held under each transfer when the other was chosen: chosen
    // back, it takes its cut, its fastener and their spacing again.
    struct SCleatTransfer {
        CDouble tv, ho;
        int kind = 0, type = 0, diameter = 0, bolt = 0;
    };
    std::map<std::pair<const CFuss*, int>, SCleatTransfer> m_cleatByTransfer;
};
