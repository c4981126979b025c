// What a grid of the storey's walls asks of the construction page that holds it.
#pragma once

class CT2WallGridOwner {
public:
    // A value changed that alters the picture.
    virtual void RedrawWall() = 0;

protected:
    ~CT2WallGridOwner() = default;
};
