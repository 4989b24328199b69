#pragma once

#include <string>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::App
{

// What a level object of a kind with a state of its own says of it, for the level object report: a laser's
// status, aim (to a thousandth, as it is relayed) and sweep speed, a switch's and a windmill's flags, a
// blinking block's flags, a dropping block's stage. Empty for an object of another kind.
class LevelObjectStateText
{
public:
    static std::string Of(const Platform::GameObject& object);
};

} // namespace Vantrel::App
