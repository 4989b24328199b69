#pragma once

#include "platform/engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace Vantrel::Platform::Testing
{

// Each coordinate of `actual` within `tolerance` of `expected`'s.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace Vantrel::Platform::Testing
