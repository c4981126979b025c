// Values chosen by the design code for a position: the code a template position takes from
// the suite's default norm, and the table values of a record (strength values over a
// parameter by class, kind and grade), raised by 1.4 under certain codes.
#pragma once

#include <string>

#include "framework/values/cdouble.h"
#include "platform/win/win_types.h"

// For a template only: the value of the default norm ("DIN", "EC", "SIA", "ECNA", any
// case) goes to *member. TRUE when *member changed.
BOOL SelectByDefaultNorm(const std::string& defaultNorm, BOOL bIsTemplate, int* member, int valueDIN,
                         int valueEC, int valueSIA, int valueECNA);

// The caller's record: class 1 to 3, kind 0 to 3, grade 0 to 2, the parameter, and the
// ten values the tables fill.
struct STableValueRecord {
    int nClass = 0;
    int nKind = 0;
    int nGrade = 0;
    CDouble parameter;
    CDouble values[10];
};

// Fills the record's values for the design code; TRUE when its class is not 0.
BOOL SetTableValues(int nNorm, int nLaendercode, STableValueRecord& record);
