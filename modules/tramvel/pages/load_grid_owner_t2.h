// What a load grid of the storey asks of the page that holds it.
#pragma once

class CT2LoadGridOwner {
public:
    // The storey's loads changed.
    virtual void StoreyLoadsChanged() = 0;

protected:
    ~CT2LoadGridOwner() = default;
};
