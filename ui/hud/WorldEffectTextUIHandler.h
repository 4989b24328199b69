#pragma once

#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/toolkit/EventListener.h"
#include "ui/hud/HudPeer.h"

#include <string>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI
{

// Shows the world texts its peer asks for: each showing takes a copy from the "WorldEffectTextUI" pool and
// shows it there; HideAll puts every shown copy away. Without the pool (the level scene has not loaded its
// screen assets yet) nothing is shown.
class WorldEffectTextUIHandler final : public Platform::Cloneable<WorldEffectTextUIHandler>,
                                       public Platform::EventListener<WorldEffectTextUIEvent>
{
public:
    WorldEffectTextUIHandler() = default;
    WorldEffectTextUIHandler(const WorldEffectTextUIHandler& other)
        : Cloneable(other), Platform::EventListener<WorldEffectTextUIEvent>()
    {
    }

    // The copy shown, or null without the pool.
    Platform::GameObject* Show(const Platform::Vector3& worldPosition, const std::string& text,
                               const Platform::Color& color, float duration);
    void HideAll();

    void OnEvent(const WorldEffectTextUIEvent& event) override;
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override { _peer.Take(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    HudPeer _peer;
};

} // namespace Vantrel::UI
