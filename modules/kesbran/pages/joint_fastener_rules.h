// What a choice in the fastener grid of a lap joint, splice plate or slotted plate does to
// the type's group beyond the kind change: the minimum spacings refreshed, spacings raised to
// them, the rows across the grain cut to what fits, the count along the grain cut to what the
// distance between the groups leaves. `id` is the fastener grid's row id of the choice.
#pragma once

class CBlatt;
class CLasche;
class CSchlitz;

// What the rules show on the page: the spacing grid reloaded, a count (row id 5 along, 6
// across) shown in the fastener grid.
class IFastenerChoiceView {
public:
    virtual void ReloadSpacing() = 0;
    virtual void ShowFastenerCount(int id, int value) = 0;

protected:
    ~IFastenerChoiceView() = default;
};

void LapFastenerChoice(CBlatt& lap, int id, IFastenerChoiceView& view);
void SpliceFastenerChoice(CLasche& splice, int id, IFastenerChoiceView& view);
void SlottedFastenerChoice(CSchlitz& slotted, int id, IFastenerChoiceView& view);
// The count along the grain that a distance between the groups leaves at the spacing: at
// least one fastener; the count as it is when the spacing gives no number.
int CountInDistance(double distance, double spacing, int count);
