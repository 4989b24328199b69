/*
 * Runs a countdown platform from game phase events and a networked timer. OnEvent resets the
 * display and model on Countdown, and on Running the state authority starts CountDownTimer.
 * TickStep on each peer derives the shown number from that timer and hides the model when it
 * expires. _lastCount and _countText remember what is displayed, so the text is rewritten only
 * when it changes.
 */
#include "levelobjects/hitbox/VTTimingDropBlock.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>

namespace Vantrel::Engine::LevelObjects
{

// The listener base is default-constructed, not copied: a clone registers itself in OnEnable.
// CountDownTimer, bound to `this`, is not copied either.
VTTimingDropBlock::VTTimingDropBlock(const VTTimingDropBlock& other)
    : Cloneable(other), IGridObject(other),
      IInteractionObject(other), Platform::EventListener<GamePhaseChangedEvent>(), _model(other._model),
      _countDownDuration(other._countDownDuration), _tmpCountDown(other._tmpCountDown), _grid(other._grid)
{
}

VTTimingDropBlock::~VTTimingDropBlock()
{
    // Repeats the OnDisable step so that the bus keeps no reference to a destroyed listener.
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTTimingDropBlock::OnEnable()
{
    VTOnHitboxBase::OnEnable();
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void VTTimingDropBlock::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

void VTTimingDropBlock::Spawned()
{
    if (HasStateAuthority())
    {
        CountDownTimer = Platform::Net::TickTimer::None();
    }
    // No running count equals -1, so the first TickStep of a countdown always writes its text.
    _lastCount = -1;
    _lastPhase = GamePhase::None;
    ShowCount(std::to_string(static_cast<int>(_countDownDuration)));
}

bool VTTimingDropBlock::IsModelShown() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr && model->gameObject().ActiveSelf();
}

bool VTTimingDropBlock::IsActivated() const
{
    return CountDownTimer.Get().IsRunning() || IsModelShown();
}

bool VTTimingDropBlock::OnHit(Platform::GameObject&)
{
    // An uncounted touch makes Collide leave the trigger on.
    return false;
}

void VTTimingDropBlock::ShowCount(const std::string& text)
{
    _countText = text;
    if (Platform::Text* shown = _tmpCountDown.Get())
    {
        shown->SetText(text);
    }
}

void VTTimingDropBlock::OnEvent(const GamePhaseChangedEvent& event)
{
    // Peers sharing a process hear each other's phase entries: each entry is taken once, and only while this
    // peer's phase machine (when there is one) stands in it.
    const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
    if (event.Phase == _lastPhase || (phases != nullptr && phases->CurrentPhase() != event.Phase))
    {
        return;
    }
    _lastPhase = event.Phase;
    const Platform::Net::NetworkRunner* runner = Runner();
    if (event.Phase == GamePhase::Running)
    {
        if (runner != nullptr && HasStateAuthority())
        {
            CountDownTimer = Platform::Net::TickTimer::CreateFromSeconds(*runner, _countDownDuration);
        }
    }
    else if (event.Phase == GamePhase::Countdown)
    {
        if (Object() != nullptr && HasStateAuthority())
        {
            CountDownTimer = Platform::Net::TickTimer::None();
        }
        _lastCount = -1;
        // Rounded up like the count in TickStep, so a duration of 30.5 s shows 31 both here and
        // when the race starts.
        ShowCount(std::to_string(static_cast<int>(std::ceil(_countDownDuration))));
        if (Platform::Transform* model = _model.Get())
        {
            model->gameObject().SetActive(true);
        }
    }
}

void VTTimingDropBlock::TickStep()
{
    const Platform::Net::NetworkRunner* runner = Runner();
    const Platform::Net::TickTimer timer = CountDownTimer.Get();
    if (runner == nullptr || !runner->IsForward() || !timer.IsRunning())
    {
        return;
    }
    // This branch is taken again on later ticks, so the model and the text are checked before
    // being changed.
    if (timer.Expired(*runner))
    {
        if (Platform::Transform* model = _model.Get(); model != nullptr && model->gameObject().ActiveSelf())
        {
            model->gameObject().SetActive(false);
        }
        if (_countText != "X")
        {
            ShowCount("X");
        }
        return;
    }
    const int remainingTicks = timer.TargetTick().Raw - runner->Tick().Raw;
    // Whole seconds rounded up, in ticks (a float product would round 30 s up to 31).
    const int rate = runner->TickRate();
    // At 60 ticks per second, 1800 remaining ticks give 1859 / 60 = 30, 1740 give 1799 / 60 = 29,
    // and a single tick still gives 1.
    const int count = (remainingTicks + rate - 1) / rate;
    if (count != _lastCount)
    {
        _lastCount = count;
        ShowCount(std::to_string(count));
    }
}

} // namespace Vantrel::Engine::LevelObjects
