// What the storey's grid of the loads on single walls asks of the page that holds it, beside
// what every load grid of the storey asks.
#pragma once

class CT2LastGridOwner {
public:
    // A cell was chosen: the picture shows its load's wall.
    virtual void WallLoadChosen() = 0;

protected:
    ~CT2LastGridOwner() = default;
};
