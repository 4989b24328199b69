#pragma once

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// The afterimage trail on the own runner's trail effect: the runner names the model whose pose the trail
// copies when it puts the effect on its model.
class IAfterimageTrail
{
public:
    virtual ~IAfterimageTrail() = default;

    virtual void SetTrailTarget(Platform::Transform& model) = 0;
};

} // namespace Vantrel::Engine
