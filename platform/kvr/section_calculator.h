// Inner workings of the profile library: the calculation of one cross-section from its wall
// lines. Not part of the interface; the rules are stated in kvr.h.
#pragma once

#include <vector>

#include "platform/kvr/kvr.h"

namespace kvr {

struct SectionResult {
    Gqs gqs{};
    Sqs sqs{};
    Tqs tqs{};
    std::vector<Tqe> plates;
    std::vector<KVRdefDrawPt> points;
    int partSets = 0;  // thin-walled part sets: 1 for a thin-walled section, else 0
};

// initType 0 thin-walled, 1 solid. An empty line list gives Ptyp -1 and no points.
SectionResult CalculateSection(int initType, const std::vector<KVRWLine>& lines);

}  // namespace kvr
