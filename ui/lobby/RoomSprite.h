#pragma once

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Sprite;
}

namespace Vantrel::UI
{

// The room screens' pictures by their table path, from the scene's sprite registry.
class RoomSprite
{
public:
    RoomSprite() = delete;
    // Null without a registry or for a path it lacks.
    static std::shared_ptr<Platform::Sprite> Get(const std::string& path);
    // The portrait of a runner's select slot.
    static std::shared_ptr<Platform::Sprite> Portrait(int heroID);
};

} // namespace Vantrel::UI
