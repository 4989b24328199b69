#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

// The ready hints of the game lobby: once a second, while the current scene is the game lobby, the
// disconnect hint and the ready-up hint show while some connected human is not ready; both hide elsewhere.
class InfoButtons final : public Platform::Cloneable<InfoButtons>
{
public:
    static constexpr float CountInterval = 1.0f;

    void SetHints(Platform::GameObject* disconnectHint, Platform::GameObject* readyUpHint);

protected:
    void Update() override;

private:
    void Show(bool disconnect, bool readyUp);

    Platform::Ref<Platform::GameObject> _disconnectHint;
    Platform::Ref<Platform::GameObject> _readyUpHint;
    float _delay = 0.0f;
};

} // namespace Vantrel::Engine
