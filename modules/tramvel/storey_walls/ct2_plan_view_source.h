// Where the storey learns what its plan follows of the input dialog and the preview's wall
// tools: the data object that owns the storey answers.
#pragma once

struct ST2PlanView;

class CT2PlanViewSource {
public:
    virtual ST2PlanView PlanView() const = 0;

protected:
    ~CT2PlanViewSource() = default;
};
