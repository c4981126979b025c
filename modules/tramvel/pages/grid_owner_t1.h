// What the wall panel's geometry grids ask of the page that holds them.
#pragma once

class CT1GridOwner {
public:
    // A value changed that alters the panel's sketch.
    virtual void RedrawPanel() = 0;
    // The rib depth changed: the planking's spacings follow it.
    virtual void RibDepthChanged() = 0;
    // The panel's size or rib count changed: the other grids show it.
    virtual void PanelChanged() = 0;

protected:
    ~CT1GridOwner() = default;
};
