#pragma once

#include "data/tables/EffectData.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "levelobjects/registry/IGridObject.h"
#include "levelobjects/registry/IInteractionObject.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/GamePhaseChangedEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Transform.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::Engine::LevelObjects
{

// A timed platform placed by a level asset: during the countdown it stands with the full count shown; while
// the race runs it counts the whole seconds down ("30", "29", ...), and when the count ends it disappears
// with "X" until the next countdown. Touching it does nothing.
class VTTimingDropBlock final
    : public Platform::Cloneable<VTTimingDropBlock, VTOnHitboxBase<Data::EffectData>>,
      public IGridObject,
      public IInteractionObject,
      public Platform::EventListener<GamePhaseChangedEvent>
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> CountDownTimer{this, "CountDownTimer"};

    VTTimingDropBlock() = default;
    VTTimingDropBlock(const VTTimingDropBlock& other);
    ~VTTimingDropBlock() override;

    Platform::Vector2Int Grid() const override { return _grid; }
    bool IsActivated() const override;
    bool OnHit(Platform::GameObject& object) override;
    void SetRunner(Platform::Net::NetworkRunner* session) override { (void)session; }
    void Spawned() override;
    void OnEvent(const GamePhaseChangedEvent& event) override;

    // The count as shown.
    const std::string& CountText() const { return _countText; }
    bool IsModelShown() const;
    float CountDownDuration() const { return _countDownDuration; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void TickStep() override;

private:
    void ShowCount(const std::string& text);

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(VTTimingDropBlock, _model);
    float _countDownDuration = 30.0f;
    VANTREL_FIELD(VTTimingDropBlock, _countDownDuration);
    Platform::Ref<Platform::Text> _tmpCountDown;
    VANTREL_FIELD(VTTimingDropBlock, _tmpCountDown);

    Platform::Vector2Int _grid{1, 1};
    int _lastCount = -1;
    std::string _countText;
    GamePhase _lastPhase = GamePhase::None;
};

} // namespace Vantrel::Engine::LevelObjects
