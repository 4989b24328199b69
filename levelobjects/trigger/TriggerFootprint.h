#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine::LevelObjects
{

// Stretches a rectangle the level builder placed at the centre of its cell over width × height cells with
// that cell at the lower left: moved by ((width − 1) / 2, (height − 1) / 2) and scaled to (width, height, 1),
// in world units of one cell each.
class TriggerFootprint
{
public:
    TriggerFootprint() = delete;

    static void Apply(Platform::Transform& area, int width, int height);
};

} // namespace Vantrel::Engine::LevelObjects
