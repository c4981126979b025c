// One load transfer ("Lastübernahme"): the support reactions a source position exported for
// one of its supports, taken over as loads of this position. The record names the source
// and the support, says how the source's actions map onto this position's actions and in
// which direction the reactions act here, and holds the reaction sets read from the source
// and the loads made from them. Stored as one "lu" element below "lastUebernahme".
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/loads/combinations/lk_data.h"
#include "framework/loads/transfer/lastfall_list.h"
#include "framework/loads/transfer/load.h"
#include "framework/values/cdouble.h"
#include "platform/zvdom/zvdom.h"

class CLUDataObj {
public:
    // One support-reaction set: directions, the source action, the load type, and the
    // maximum, minimum, permanent and variable parts of a force and a moment.
    class LastDef {
    public:
        LastDef() = default;
        LastDef(const LastDef& other) = default;
        LastDef& operator=(const LastDef& other);

        void ClearValues();
        bool HasValues() const;
        void ScaleForces(double x);
        void ToLoad(CLoad& load) const;

        int iRichtg = 0;
        int iRichtgM = -1;  // -1: follows the force
        int iEinw = 0;      // 0 or less: the extremal values, without an action
        CLastfallList lastfaelle;
        int iLastTyp = 0;
        std::string desc;
        std::string EinwDesc;
        CDouble value;
        CDouble offset;
        CDouble length;
        CDouble ey;
        CDouble ez;
        CDouble Amax, Amin, Ag, AmaxG, AminG;
        CDouble Mmax, Mmin, Mg, MmaxG, MminG;
    };

    CLUDataObj();
    CLUDataObj(const CLUDataObj& other);
    ~CLUDataObj();
    CLUDataObj& operator=(const CLUDataObj& other);

    void Reset();

    // ---- Persistence ----
    // Reads the first ("first" set) or the next "lu" child of `element`; false when none.
    bool ReadData(ZVHANDLE element, bool first);
    void WriteData(ZVHANDLE element);
    void ReadLoads();

    // ---- Directions and load types ----
    bool SetRichtung(LastDef& set);
    bool SetLastTyp(LastDef& set);
    bool PrepareLastDef(LastDef* set);
    void GetRichtungTexts(std::vector<std::string>& list);
    bool IsStreckenLast() const;
    bool IsRoofToBeam() const;
    bool IsBeamToBeam() const;
    bool IsRoofOrBeamToBeam() const { return IsRoofToBeam() || IsBeamToBeam(); }

    // ---- Source programs ----
    static std::string GetProgModul(ZVHANDLE root);
    int GetSourceFamily() const;
    bool IsModusHHHH() const;

    // ---- Action mapping and load generation ----
    void BuildAltGroupEnvelopes();
    void MapEinwirkungen();
    bool MakeLoads(LastDef& set);
    void MakeAltGroupLoads();
    int AddDestEinw(int sourceNumber, int group, int category, int altGroup, int bMin);
    void SetEinwMap(int sourceNumber, int bMin, int destNumber);
    void SetAltGroup(int destNumber, int altGroup);
    // Source actions are numbered 1 to n in their order.
    const CLKData::LK_EinwType* FindSourceEinw(int number) const;
    void GetDestEinwOfGroup(int group, int category, std::vector<int>& list) const;
    bool GetSignsOfGroup(int group, int category, bool& pos, bool& neg) const;
    int FindFreeDestEinw(int group, int category, int sourceNumber, int altGroup) const;
    static void SetLoadValues(int type, int forceDir, int momentDir, CDouble* values, CDouble force,
                              CDouble moment);
    static bool IsValidLoad(const CLoad& load);
    std::string GetEinwText(int number) const;
    void ReleaseAltGroups();
    int GetFreeAltGroup() const;
    int GetDestEinw(int n, int bMin) const;

    // ---- Recalculation ----
    void LUData();
    void LoadSource();
    double GetE() const;
    bool IsAuflagerFolder(ZVHANDLE element) const;
    void ReadExportFolder(ZVHANDLE folder, int depth = 0);
    void ReadFolderRichtung(ZVHANDLE folder);
    void ReadFolderEinw(ZVHANDLE folder);
    void ReadExportValue(ZVHANDLE value);
    // A value exported by a plate source: plates deliver no support reactions, so nothing
    // of it is stored.
    void ReadPlatValue(ZVHANDLE value) const;
    void SplitLastDefs();
    int FindEinwOfExportNo(int n) const;
    void TraceState(FILE* file, const std::string& title) const;
    void TraceLastDefs(FILE* file, const std::string& title) const;

    // Bad data met in the source during a run; the run is given up and this is reported.
    std::string m_strBadData;

    // A source position name is taken only when it names no folder and leaves none.
    static bool IsSafePositionName(const std::string& name);
    // Tells the user that this record's loads cannot be taken over, and why.
    void ReportNotTakenOver(const std::string& reason) const;
    bool OpenSource();
    void ConvertLoads(const std::vector<ZVHANDLE>& supports, bool trace);
    void ScaleLoads();

    // ---- Members ----
    std::vector<LastDef> m_aLastDefs;
    std::vector<CLoad> m_load;
    std::string m_strPosition;
    std::string m_strAuflager;
    int m_iRichtung = 0;
    int m_iEinwKatModus = 1;
    int m_iEinwModus = 0;
    int m_iEinzelLast = 0;
    int m_iStreckenLast = 0;
    CDouble m_xa;
    CDouble m_xl;
    int m_iEinwMod = 0;
    double m_dE = 1.0;
    bool m_bEModByUser = false;
    bool m_bAktiv = true;
    bool m_bEinwIsOK = false;
    std::string m_strProgModul;
    std::string m_strProgModulDest;
    double m_dFaktor = 1.0;
    int m_iLuNr = 0;
    std::vector<int> m_aEinwSrc2DestMax;
    std::vector<int> m_aEinwSrc2DestMin;
    int m_iVersion = 1;
    LastDef m_lastDef;
    int m_iSourceFamily = 0;
    bool m_iEinwModusHHHH = false;
    CLKData m_lkSource;
    // The destination: its load combinations receive the actions, its document is read
    // for the program and the combination standard.
    CLKData* m_pDestLK = nullptr;
    ZVHANDLE m_hDestDoc = 0;
    ZVHANDLE m_hLu = 0;
    std::vector<std::string> m_aRichtungTexts;
    bool m_bRoofToBeam = false;
    bool m_bBeamToBeam = false;
    bool m_bRoofOrBeamToBeam = false;
    int m_iLogCounter = 0;
    FILE* m_pTrace = nullptr;
    ZVHANDLE m_hSourceDoc = 0;
    std::string m_strLoadedSource;
    // Envelopes per alternative group: force max/min for directions 0, 1, 2, then moment
    // max/min for directions 0, 2, 1.
    std::array<std::vector<CDouble>, 12> m_aEnvelope;
    std::vector<bool> m_aGroupFlags;
    std::vector<int> m_aAltGroups;

private:
    void ReadMap(ZVHANDLE child, std::vector<int>& map);
    void WriteMap(ZVHANDLE lu, const char* name, const std::vector<int>& map) const;
};
