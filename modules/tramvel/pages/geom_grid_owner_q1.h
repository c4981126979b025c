// What a partial section's grid of the composite cross-section asks of the page that holds it.
#pragma once

class CH1GeomGridOwner {
public:
    // A value changed that alters the section's picture.
    virtual void RedrawSection() = 0;

protected:
    ~CH1GeomGridOwner() = default;
};
