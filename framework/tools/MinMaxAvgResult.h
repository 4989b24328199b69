#pragma once

namespace Vantrel::Core
{

// The extremes and the mean of a sequence of floats, computed in one pass.
struct MinMaxAvgResult
{
    float Min = 0.0f;
    float Max = 0.0f;
    float Avg = 0.0f;
};

} // namespace Vantrel::Core
