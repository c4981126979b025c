// What a choice in the fastener grid of a lap joint, splice plate or slotted plate does to
// the type's group beyond the kind change: the minimum spacings refreshed, spacings raised to
// them, the rows across the grain cut to what fits, the count along the grain cut to what the
// distance between the groups leaves. `id` is the fastener grid's row id of the choice.
#pragma once

#include <functional>

class CBlatt;
class CLasche;
class CSchlitz;

// What the rules show on the page: the spacing grid reloaded, a count (row id 5 along, 6
// across) shown in the fastener grid.
struct SFastenerChoiceView {
    std::function<void()> reloadSpacing;
    std::function<void(int id, int value)> showCount;
};

void LapFastenerChoice(CBlatt& lap, int id, const SFastenerChoiceView& view);
void SpliceFastenerChoice(CLasche& splice, int id, const SFastenerChoiceView& view);
void SlottedFastenerChoice(CSchlitz& slotted, int id, const SFastenerChoiceView& view);
// The count along the grain that a distance between the groups leaves at the spacing: at
// least one fastener; the count as it is when the spacing gives no number.
int CountInDistance(double distance, double spacing, int count);
