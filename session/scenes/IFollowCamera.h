#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The virtual camera of a scene's camera rig as the scene handlers point it: a component of the rig that
// follows the given transform from then on.
class IFollowCamera
{
public:
    virtual ~IFollowCamera() = default;

    virtual void Follow(Platform::Transform& target) = 0;
};

} // namespace Vantrel::Engine
