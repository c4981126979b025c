// What the wall panel's load grid asks of the page that holds it.
#pragma once

class CT1LastGridOwner {
public:
    // The panel's loads changed.
    virtual void PanelLoadsChanged() = 0;

protected:
    ~CT1LastGridOwner() = default;
};
