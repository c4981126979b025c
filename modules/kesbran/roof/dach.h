// The roof connections (type H8): one roof position with any number of ridge points,
// collar-beam joints, notched supports and rafter feet, and the settings of the whole roof
// (code, service class, calculation method, verification or design of the fasteners, output
// switches). Reads and writes the details in the position's "input", reads their results and
// turns the input check of every detail into the list of the input pages.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "modules/kesbran/roof/roof_details.h"
#include "modules/kesbran/type_base/basis.h"

class CPlauCtrlV2;

class CDach : public CBasis {
public:
    // A damaged document never makes a roof build more details of one kind than this.
    static constexpr int kMaxDetails = 100;

    CDach();

    int* GetFeuchte() override { return &Feuchte; }
    int* GetKeinKCR() override { return &keinKCR; }
    bool HasVerfahren() const override { return true; }
    int GetOutputKind() const override { return 5; }
    int* GetOutputSwitch(int /*n*/) override { return &m_bDetailPictures; }
    int TabAnnotationCount() const override { return 8; }

    void SetDefaults() override;
    void ReadData(ZVHANDLE document, double version) override;
    void LoadMaterials() override;
    // The fastener groups' member sizes and materials from the details' members, as reading
    // sets them.
    void DeriveFromInput() override;
    // A rafter foot chosen "über Versatz" without a cut: a save would read back as bolts.
    std::string RefusalOfInput() const override;
    void WriteData(ZVHANDLE document) override;
    void ReadResults(ZVHANDLE document) override;
    void SetParser() override;
    BOOL CheckPlausibility(CPlauCtrlV2* list, int nMode) override;
    // The elements of the template that every roof holds.
    static std::span<const char* const> TemplateElements();

    // Gives detail i of the kind the roof's code and settings.
    void PrepareFirst(int i);
    void PrepareKehlb(int i);
    void PrepareAuskl(int i);
    void PrepareFuss(int i);
    // The largest number of fasteners that fit on the current ridge point (part 0) or
    // collar-beam joint (part 1: the rafter's group, any other part: the collar beam's group),
    // across or along the grain; 0 when none fits.
    int CalcRidgeFastenerLimits(int part, bool across) const;

    // --- what the roof pages change ---
    // The details of a kind; an index outside the kinds answers 0 and changes nothing.
    int DetailCount(ERoofKind kind) const;
    // The current detail's index of the kind (IFi, IKb, IAk, IFu).
    int& CurrentIndex(ERoofKind kind);
    // The detail i of the kind; null outside its list.
    CRoofDetail* Detail(ERoofKind kind, int i);
    // Appends a copy of the current detail, or a detail of full defaults when the kind has
    // none, named after its new number, and makes it current.
    void AddDetail(ERoofKind kind);
    // Removes the current detail; the one before it (or the first) becomes current. False,
    // and nothing removed, for the last detail of its kind.
    bool DeleteCurrentDetail(ERoofKind kind);
    // Another detail of any kind has this name (the current one of `kind` not counted).
    bool IsNameTaken(ERoofKind kind, const std::string& name) const;
    // The counts of the calculation-mode dialog: new details as their constructors make them,
    // surplus ones removed at the end, 0 none; a negative count is 0, and no kind holds more
    // than kMaxDetails. The current index stays within the list.
    void SetDetailCount(ERoofKind kind, int count);
    // Switches a kind off (no detail) or on (one detail of full defaults).
    void ToggleDetailKind(ERoofKind kind);
    // The fastener groups made ready for a design run by their design tasks.
    void PrepareForDesign();
    // The current index of every kind back within its list (0 for an empty one).
    void BoundCurrentIndexes();

    // Preview: `picture` 1 ridge point, -2 or 2 collar-beam joint, 8 notched support, 4 rafter
    // foot, 0 the overview, -1 (and load case -1) the one that fits the page shown.
    using CBasis::UpdatePreview;
    void UpdatePreview(int picture, int loadCase);
    void UpdatePreview(int loadCase) override { UpdatePreview(-1, loadCase); }
    // 11 to 14 switch a detail kind on or off; every other id brings the input of the picked
    // item into focus on the roof pages.
    void OnGraphicPick(int element) override;

    // The results page: the text of a detail kind's current detail for result set `loadCase`
    // (kind 0: the list of every detail), "" for a kind the page does not show.
    std::string ResultText(int kind, int loadCase);
    // One item of the results tree: a detail (loadCase -1), its extreme results (0) or a
    // load case of it; the root has kind 0.
    struct SResultItem {
        std::string path;
        int kind = 0;  // 1, -2, 8, 4 as the preview's pictures; 0 the root
        int index = 0;
        int loadCase = 0;
    };
    std::vector<SResultItem> ResultItems() const;

    int AnzFirst() const { return static_cast<int>(m_first.size()); }
    int AnzKehlb() const { return static_cast<int>(m_kehlb.size()); }
    int AnzAuskl() const { return static_cast<int>(m_auskl.size()); }
    int AnzFuss() const { return static_cast<int>(m_fuss.size()); }

    bool Nachweis = true;
    // "First/Kehlbalken: Detail Anschlussbild": pictures of ridge points and collar-beam joints.
    int m_bDetailPictures = 1;
    int IFi = 0, IKb = 0, IAk = 0, IFu = 0;
    std::vector<CFirst> m_first;
    std::vector<CKehlb> m_kehlb;
    std::vector<CAuskl> m_auskl;
    std::vector<CFuss> m_fuss;

private:
    std::array<std::pair<int, int*>, 4> OutputBits();
    void PrepareAll();
    // Whether a fastener group of any detail holds nails.
    bool UsesNails() const;
    // The details, each in its own element (documents from 2013.05 on).
    void ReadDetailsOfTheirOwn(ZVHANDLE input, double version);
    // One detail of each kind, two collar-beam joints, in "input" itself.
    void ReadOlderDetails(ZVHANDLE input, double version);
    // The current index of a kind within its details.
    static int BoundIndex(std::int64_t index, int count);
};

// The type data class by its token, for the tables built from the connection type list.
using CConnectionH8 = CDach;
