#pragma once

namespace Vantrel::Engine
{
class IAgent;
}
namespace Vantrel::Engine::Data
{
struct EffectUIData;
}

namespace Vantrel::UI
{

// The sniper shot's crosshair over its target, on the pooled object of the shot's start screen effect: the
// snipe hands it its screen-effect row, then shows it over the target. The HUD's overlay implements it.
class ISnipeCrosshairEffectUI
{
public:
    virtual ~ISnipeCrosshairEffectUI() = default;

    // The row the next showing takes its particle scale and life from (kept until the object is disabled).
    virtual void SetEffectUIData(const Engine::Data::EffectUIData* data) = 0;
    // Shows the crosshair over the target and keeps it there while the target lives.
    virtual void Show(Engine::IAgent& target) = 0;
};

} // namespace Vantrel::UI
