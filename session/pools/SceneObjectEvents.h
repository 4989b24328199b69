#pragma once

#include "platform/engine/Cloneable.h"

#include <functional>

namespace Vantrel::Engine
{

// Relays the creation, enabling and disabling of its object to actions set in the object's template (copies
// made from the template carry them), each run only when set.
class SceneObjectEvents final : public Platform::Cloneable<SceneObjectEvents>
{
public:
    std::function<void()> OnCreated;
    std::function<void()> OnEnabled;
    std::function<void()> OnDisabled;

protected:
    void Awake() override { Run(OnCreated); }
    void OnEnable() override { Run(OnEnabled); }
    void OnDisable() override { Run(OnDisabled); }

private:
    static void Run(const std::function<void()>& action)
    {
        if (action)
        {
            action();
        }
    }
};

} // namespace Vantrel::Engine
