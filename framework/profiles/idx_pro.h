// A free cross-section built from wall lines in the profile library: recalculated before
// every query and kept with its reference point at the origin. It can be copied line by
// line, loaded from and saved into a profile database, described in one line of values,
// drawn, and written into a document as a profile reference.
//
// The wrapper does not own the library object: destroying it leaves the object alive,
// Delete ends it. Assignment shares the object; copy construction makes a new one.
#pragma once

#include <string>
#include <vector>

#include "platform/kvr/kvr.h"
#include "platform/win/win_types.h"
#include "platform/zvdom/zvdom.h"

class CIdxPro {
public:
    CIdxPro() = default;
    CIdxPro(const CIdxPro& source);
    CIdxPro& operator=(const CIdxPro& source) = default;
    virtual ~CIdxPro() = default;

    // A new empty object: thin-walled (FALSE) or solid (TRUE).
    void Create(BOOL bSolid);
    void Delete();
    // Takes an existing object and moves it to the origin.
    void Attach(int handle);
    void Recalculate();
    int GetHandle() const { return m_nHandle; }

    void GetGqs(Gqs& gqs);
    void GetSqs(Sqs& sqs);
    int GetPlateElementCount();
    void GetPlateElements(std::vector<Tqe>& plates);
    void GetTorsionValues(Tqs& tqs);
    // The outline polygon with every arc divided into n points.
    void GetContour(std::vector<double>& y, std::vector<double>& z, int n);
    void GetValuesText(std::string& text);
    void Draw(int target, double scale);

    void LoadFromDatabase(const std::string& file, const std::string& folder, const std::string& name);
    // FALSE without an object, and (after telling the user) when the database cannot be
    // opened or saved.
    BOOL SaveToDatabase(const std::string& file, const std::string& folder, const std::string& name);
    void WriteProfile(ZVHANDLE element, const std::string& databasePath, const std::string& folder,
                      const std::string& name);

private:
    void MoveToOrigin();
    bool HasOnePlateSet() const;

    int m_nHandle = -1;
};
