#pragma once

#include <cstdint>

namespace Vantrel::UI
{

// How far a user level has come on its way to the community lists; a level reads the furthest step it holds,
// Featured first.
enum class LevelPublishStatus : std::int32_t
{
    Created = 0,
    Submitted = 1,
    Approved = 2,
    Rejected = 3,
    Published = 4,
    Featured = 5,
};

} // namespace Vantrel::UI
