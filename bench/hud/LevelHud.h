#pragma once

#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Bench
{

class RacingMatch;

// The level scene's HUD objects for the match's first client, made and placed inside its scope as its level
// scene makes and places them.
struct LevelHud
{
    // Throws std::runtime_error when an object is not made.
    static std::vector<Platform::GameObject*> Load(RacingMatch& race);
};

} // namespace Vantrel::Bench
