#pragma once

namespace Vantrel::Engine
{

class VTNetworkEffect;
class VTNetworkObjectController;

// The agent controller of an effect's owner on the effect's own peer (the owner's network object there),
// or null when the owner is gone or has no controller.
class EffectOwner
{
public:
    EffectOwner() = delete;

    static VTNetworkObjectController* Controller(const VTNetworkEffect& effect);
};

} // namespace Vantrel::Engine
