// What the composite cross-section's load grid asks of the page that holds it.
#pragma once

class CH1LastGridOwner {
public:
    // The preview is to show the forces of load entry `entry`.
    virtual void ShowLoadEntry(int entry) = 0;

protected:
    ~CH1LastGridOwner() = default;
};
