#include "modules/tramvel/storey_walls/ct2_solid_wall.h"

#include <algorithm>
#include <memory>

#include "framework/helpers/numeric_helpers.h"
#include "framework/materials/mate_handler.h"
#include "modules/tramvel/storey_walls/ct2.h"
#include "platform/petrakal/petrakal.h"

namespace {

constexpr const char* kConcrete = "Beton";

bool IsMasonry(const CHOLZT2_Waende& wall) {
    return wall.MassivArt == kSolidMasonry;
}

const char* ConcreteKind(const CHOLZT2_Waende& wall) {
    return kSolidWallKinds[wall.MassivArt == 2 ? 2 : 1];
}

std::vector<std::string> MasonryGroups() {
    std::vector<std::string> names;
    const int count = PETRAKMate_GetGrpsNo();
    for (int group = 0; group < count; ++group) {
        char name[kPetrakNameLength];
        if (PETRAKMate_GetGrp(group, name, nullptr, nullptr, nullptr, nullptr) == 1) names.emplace_back(name);
    }
    return names;
}

void ReadGroupLists(int group, SSolidWallLists& lists) {
    struct Names {
        char group[kPetrakNameLength];
        char mortars[kPetrakMaxMortars][kPetrakNameLength];
        char stones[kPetrakMaxStones][kPetrakNameLength];
    };
    const auto names = std::make_unique<Names>();
    int mortarCount = 0, stoneCount = 0;
    if (PETRAKMate_GetGrp(group, names->group, &mortarCount, &stoneCount, names->mortars, names->stones) != 1)
        return;
    // the library fills no more than the room it is given
    for (int i = 0; i < std::clamp(mortarCount, 0, kPetrakMaxMortars); ++i)
        lists.mortars.emplace_back(names->mortars[i]);
    for (int i = 0; i < std::clamp(stoneCount, 0, kPetrakMaxStones); ++i)
        lists.stones.emplace_back(names->stones[i]);
}

int Inside(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size ? index : 0;
}

}  // namespace

std::string SolidWallConcreteCode(int norm, int nad) {
    if (norm == 1) return "DIN 1045-1";
    if (norm == 2 && nad == 0) return "EC2";
    if (norm == 2 && nad == 1) return "EC2 NA (DE)";
    return "";
}

SSolidWallLists SolidWallLists(const CHOLZT2_Waende& wall, int norm, int nad) {
    SSolidWallLists lists;
    if (IsMasonry(wall)) {
        lists.classes = MasonryGroups();
        ReadGroupLists(Inside(wall.MassivMat, lists.classes.size()), lists);
    } else {
        theMateHandler.GetObjects(kConcrete, ConcreteKind(wall), SolidWallConcreteCode(norm, nad),
                                  lists.classes);
        // unused priorities leave empty entries
        std::erase(lists.classes, std::string());
    }
    return lists;
}

void ClampSolidWall(CHOLZT2_Waende& wall, const SSolidWallLists& lists) {
    wall.MassivArt = Inside(wall.MassivArt, kSolidWallKinds.size());
    wall.MassivMat = Inside(wall.MassivMat, lists.classes.size());
    wall.MassivMor = Inside(wall.MassivMor, lists.mortars.size());
    wall.MassivSfk = Inside(wall.MassivSfk, lists.stones.size());
}

double SolidWallModulus(const CHOLZT2_Waende& wall, int norm, int nad) {
    if (IsMasonry(wall)) {
        char area[kPetrakAreaBytes];
        double values[kPetrakValueCount];
        if (PETRAKMate_GetMaterialValues(wall.MassivMat, wall.MassivSfk, wall.MassivMor, area, values) != 1)
            return 0;
        return values[8];
    }
    const SSolidWallLists lists = SolidWallLists(wall, norm, nad);
    if (wall.MassivMat < 0 || static_cast<std::size_t>(wall.MassivMat) >= lists.classes.size()) return 0;
    return TextToDouble(
        theMateHandler.GetMaterialProperty(kConcrete, ConcreteKind(wall), SolidWallConcreteCode(norm, nad),
                                           lists.classes[static_cast<std::size_t>(wall.MassivMat)], "Ecm"));
}

std::string SolidWallMaterialText(const CHOLZT2_Waende& wall, int norm, int nad) {
    const SSolidWallLists lists = SolidWallLists(wall, norm, nad);
    const auto entry = [](const std::vector<std::string>& list, int index) -> const std::string* {
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? &list[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    const std::string* material = entry(lists.classes, wall.MassivMat);
    if (!material) return "";
    if (!IsMasonry(wall)) return std::string(ConcreteKind(wall)) + " " + *material;
    std::string text = std::string(kSolidWallKinds[kSolidMasonry]) + ", " + *material;
    for (const std::string* part :
         {entry(lists.mortars, wall.MassivMor), entry(lists.stones, wall.MassivSfk)})
        if (part) text += ", " + *part;
    return text;
}
