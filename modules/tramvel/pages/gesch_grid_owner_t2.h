// What the storey page's grids (the walls and the storey height) ask of the page.
#pragma once

class CT2GeschGridOwner {
public:
    // The page is shown: only then does an edit of the last row add a wall.
    virtual bool IsStoreyPageShown() const = 0;
    // A value changed that alters the storey plan.
    virtual void RedrawStorey() = 0;

protected:
    ~CT2GeschGridOwner() = default;
};
