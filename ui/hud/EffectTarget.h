#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

#include <optional>

namespace Vantrel::Engine
{
class IAgent;
}
namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI
{

// The runner an overlay follows, held so that a runner destroyed meanwhile reads as absent.
class EffectTarget
{
public:
    void Set(Engine::IAgent* agent);
    void Clear() { Set(nullptr); }

    // The runner while its object lives; none after it has gone.
    Engine::IAgent* Get() const;
    // Present and not dead.
    bool Alive() const;
    // Where an overlay stands over it: its position raised by its character controller's height (none when
    // absent).
    std::optional<Platform::Vector3> OverheadPoint() const;

private:
    Engine::IAgent* _agent = nullptr;
    Platform::Ref<Platform::GameObject> _object;
};

} // namespace Vantrel::UI
