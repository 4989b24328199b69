#pragma once

namespace Vantrel::Core
{

// What a metric's value measures.
enum class VTMetricUnit : int
{
    Count = 0,
    Seconds = 1,
    ID = 2,
    Obj = 3,
};

} // namespace Vantrel::Core
