#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine
{

// The root of a runner's lobby model (<content>/prefabs/LobbyRunner/<skin>), the look a skin shows on the
// lobby and result stages: a model without movement, network or skills. When it wakes, its animator takes
// the lobby models' controller (RunnerPrefabs::LobbyController) unless it has one already.
class LobbyRunnerModel : public Platform::Cloneable<LobbyRunnerModel>
{
public:
    void Awake() override;
};

} // namespace Vantrel::Engine
