// Small text and number helpers shared by the design-base sources: property texts read as
// numbers, list membership, and the fastener entries of the material database.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/materials/mate_handler.h"

namespace conndesign {

inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr const char* kFasteners = "Verbindungsmittel";
inline constexpr const char* kStaples = "Klammern DIN 18182";

// The formed-part files and the engine's fastener queries write design values as
// k_mod R_k / 1.3. EN 1995-1-1, 2.4.1 Table 2.3 (and the chosen annex) gives γ_M of connections
// whatever the members are made of: the k_mod handed to them is scaled so that they give
// k_mod R_k / γ_M,connection.
inline constexpr double kWrittenGammaM = 1.3;
double ConnectionKmod(int norm, int nad, double kmod);

// The decimal number at the start of a text; 0 when there is none.
inline double Number(const std::string& text) {
    return std::atof(text.c_str());
}

// The number in the last two characters of a text ("M 16", "M12": 16, 12).
inline double LastTwo(const std::string& text) {
    return text.size() >= 2 ? Number(text.substr(text.size() - 2)) : Number(text);
}

inline bool OneOf(const std::string& s, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* e) { return s == e; });
}

inline bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// The object names below a code, without the empty places of unused priorities.
inline std::vector<std::string> ObjectNames(const std::string& category, const std::string& sub,
                                            const std::string& code) {
    std::vector<std::string> list;
    theMateHandler.GetObjects(category, sub, code, list);
    list.erase(std::remove(list.begin(), list.end(), std::string()), list.end());
    return list;
}

}  // namespace conndesign
