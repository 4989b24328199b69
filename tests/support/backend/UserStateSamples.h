#pragma once

#include "definition/common.pb.h"

#include <string>

namespace Vantrel::Testing
{

// Account states as the frontend service sends them: every required field present (the profile, the
// weekly and attendance expirations, each rewarded ad's and the battle pass's times), ids in decimal text.
class UserStateSamples
{
public:
    struct Shape
    {
        int runners = 2;        // heroes "1", "2", ...; each owning skins 100 × id + 1 and + 2
        int claimableTasks = 3; // "task-0", "task-1", ... at level 1, 2, ...
        float mmr = 100.0f;
        int accountLevel = 3;
        std::string runnerTag = "RUN-1";
    };

    UserStateSamples() = delete;

    // A state the conversion accepts, with five daily and five pass missions, two rewarded ads, a battle
    // pass, three owned deck items (11, 12, 13) of which 11 and 13 are equipped, two friends, and two box
    // tickets whose next one comes after any test's clock.
    static commons::UserState Accepted(const Shape& shape);
    static commons::UserState Accepted() { return Accepted(Shape{}); }
};

} // namespace Vantrel::Testing
