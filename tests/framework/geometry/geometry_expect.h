// Comparisons of geometry values for the tests.
#pragma once

#include <gtest/gtest.h>

#include "framework/geometry/gx_punkt.h"

// Absolute bound for each coordinate, not relative to its size.
inline constexpr double kNear = 1e-9;

// The reference evaluates p once and keeps a temporary alive.
#define EXPECT_POINT_NEAR(p, x, y, z)    \
    do {                                 \
        const CGXPunkt& p_ = (p);        \
        EXPECT_NEAR(p_.m_x, (x), kNear); \
        EXPECT_NEAR(p_.m_y, (y), kNear); \
        EXPECT_NEAR(p_.m_z, (z), kNear); \
    } while (0)
