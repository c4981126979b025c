// What follows the storey page being shown or hidden: the preview's wall tools.
#pragma once

class CT2GeschViewer {
public:
    // Called after the page's exchange when it is shown or hidden.
    virtual void StoreyPageShown(bool shown) = 0;

protected:
    ~CT2GeschViewer() = default;
};
