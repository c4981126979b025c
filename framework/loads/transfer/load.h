// One load on a member or wall: the action it belongs to, its load cases, a text, the load
// type (0 to 13), where it acts (node, offset, length), eccentricities, a direction and six
// values whose meaning follows from the type. Stored as the keys of a "load" element.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/loads/transfer/lastfall_list.h"
#include "framework/values/cdouble.h"

class CLoad {
public:
    CLoad() = default;
    CLoad(const CLoad&) = default;
    CLoad& operator=(const CLoad&) = default;
    virtual ~CLoad() = default;

    void SetParser(CZEVParser* parser);
    void ReadData(ZVHANDLE element);
    void WriteData(ZVHANDLE element) const;

    // Translated names of the load types and directions; "" outside the tables.
    static std::string GetLoadTypeName(int ltype);
    static std::string GetLoadDirectionName(int direction);

    // Start and end along the member from the node positions; types without a range give
    // 0 or leave them unchanged. A node outside the array raises the invalid-argument
    // exception.
    void GetLoadRange(const std::vector<double>& nodePositions, double& start, double& end) const;
    double GetMaxAbsValue() const;
    // A copy cut to from … to.
    CLoad Split(const std::vector<double>& nodePositions, double from, double to) const;

    int lc = 0;
    int ltype = 0;
    int node = 0;
    int direction = 0;
    int bHasDirection = 0;
    CDouble offset;
    CDouble length;
    CDouble ey;
    CDouble ez;
    std::array<CDouble, 6> val;
    CLastfallList LCGen;
    std::string desc;
};
