#pragma once

namespace Vantrel::Engine
{

// The publish state of a user level, as the level browser shows it.
enum class LevelPublishStatus
{
    Created = 0,
    Submitted = 1,
    Approved = 2,
    Rejected = 3,
    Published = 4,
    Featured = 5,
};

} // namespace Vantrel::Engine
