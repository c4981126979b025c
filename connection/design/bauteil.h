// One member of a connection, roof detail or composite section: a timber member, a steel
// part or profile, a concrete support or a sheathing board, with its section, its material
// (category, subcategory, code, name), the strength values the material database gives
// for the active code and, for a steel profile, its outline from the profile catalogue.
// Strengths are characteristic values (allowable stresses under the old code), N/mm².
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/profiles/std_profile.h"
#include "framework/values/cdouble.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CBauteil {
public:
    CBauteil();
    CBauteil(const CBauteil& other);
    CBauteil& operator=(const CBauteil& other);
    ~CBauteil();

    void Reset();
    // Every field and list; the profile catalogue stays the member's own.
    void CopyFrom(const CBauteil& other);
    void SetParser(CZEVParser* parser);

    int FillCategoryList(int memberKind, int norm, int nad);
    int FillSubcategoryList();
    void LoadMaterialValues(const std::string& code);
    void LoadSteelProfile();
    void ReadData(ZVHANDLE element, const std::string& childName, bool withFormulas);
    void WriteData(ZVHANDLE element, const std::string& childName);
    COLORREF GetDrawColor() const;
    void RtfDescription(const std::string& label, const std::string& remark, bool doubled, bool withAngle,
                        const std::string& angleLabel) const;
    void RtfBearingStrength(bool caseE, bool caseS, const std::string& label) const;

    // The chosen category and subcategory; empty when the index lies outside its list.
    std::string Category() const;
    std::string Subcategory() const;
    bool IsSteel() const { return Category() == "Stahl"; }
    // The member's own access to the profile databases, opened on first use.
    CStdProfile& ProfilKatalog();

    int Exist = 0;
    int Index = 0;
    int Kat = 0;
    int UKat = 0;
    int ProfF = 0;
    int ProfN = 0;
    double m_dValue1 = 0, m_dValue2 = 0, m_dValue3 = 0;
    double OffsetX = 0, OffsetY = 0;
    double m_dValue4 = 0, m_dValue5 = 0;
    double to = 0;
    double tu = 0;
    double rBlech1 = 0, rBlech2 = 0;
    double WinkR = 0;
    double ZulSchub = 0;
    double ZulDruckP = 0;
    double ZulDruckS = 0;
    double ZulZugP = 0;
    double ZulZugS = 0;
    double ZulBieg = 0;
    double ZulScher = 0;
    // the size factors k_h (EN 1995-1-1, 3.2 and 3.3) ZulBieg and ZulZugP of a timber member hold
    double KhBieg = 1.0, KhZug = 1.0;
    double LZM = 0, LZS = 0, LE = 0;
    double BZM = 0, BZS = 0, BE = 0;
    double rho = 0;
    double Schubf = 1.0;
    std::vector<double> KonturX, KonturY;
    std::vector<float> KonturPunkte;
    CDouble b;
    CDouble EModul;
    CDouble h;
    CDouble t;
    CDouble WinkG;
    std::string Art;
    std::string Mat;
    std::string Pfami;
    std::string PName;
    std::string m_strText5;
    std::vector<std::string> Kategorien;
    std::vector<std::string> Objekte;
    std::vector<std::string> Normen;
    std::vector<std::string> Unterkategorien;

private:
    std::unique_ptr<CStdProfile> m_pProfilKatalog;
};
