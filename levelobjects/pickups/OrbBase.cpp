/*
 * Runs an orb from its tuning to its refill. Start reads the numbers, CanTake decides whether a
 * runner may have the orb, and Hit plays the pick-up on the peer it runs on. The server alone then
 * starts the acquire delay, schedules the refill and starts the respawn. What differs between orbs
 * comes from the virtual hooks.
 */
#include "levelobjects/pickups/OrbBase.h"

#include "data/tables/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/levelobjects/model/OrbAcquireDelayTimer.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRunner.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Engine::LevelObjects
{
namespace
{

constexpr float kUiEffectDuration = 0.5f;

float ReadNumber(const nlohmann::json* data, const char* key)
{
    if (data == nullptr || !data->is_object())
    {
        return 0.0f;
    }
    const auto found = data->find(key);
    return found != data->end() && found->is_number() ? found->get<float>() : 0.0f;
}

// The recovery a frame after the hit, for the runner that is still there then.
Platform::Task<void> RecoverNextFrame(Platform::Ref<OrbBase> orb,
                                      Platform::Ref<VTNetworkObjectController> runner,
                                      std::function<void(IAgent&)> recover)
{
    // Both references are held by value across the wait, since the orb or the runner may be
    // destroyed before the next frame.
    Platform::Task<void> frame = Platform::NextFrame();
    co_await frame;
    // The callback captures the orb's bare pointer, so the orb has to be tested before the
    // callback is run.
    if (orb.Get() == nullptr)
    {
        co_return;
    }
    if (VTNetworkObjectController* live = runner.Get(); live != nullptr && live->IsValid())
    {
        recover(*live);
    }
}

} // namespace

OrbBase::OrbBase(const OrbBase& other)
    : ItemBoxBase(other), _skillId(other._skillId), _recoveryGauge(other._recoveryGauge),
      _acquireDelay(other._acquireDelay)
{
}

void OrbBase::Start()
{
    ReadSkillLevelData();
}

void OrbBase::ReadSkillLevelData()
{
    const nlohmann::json* level = Data::DataManager::Instance().GetSkillLevelData(_skillId, 1);
    _recoveryGauge = ReadNumber(level, RecoveryKey());
    _acquireDelay = ReadNumber(level, "acquire_delay");
    SetRespawnInterval(ReadNumber(level, "respawn_interval"));
}

bool OrbBase::CanTake(VTNetworkObjectController& runner) const
{
    Engine::OrbAcquireDelayTimer* delays = runner.OrbAcquireDelayTimer();
    // A runner without a delay timer is not held back by the delay.
    if (delays != nullptr && !delays->IsOrbAcquirable(_skillId))
    {
        return false;
    }
    // Without a stat storage the orb can be taken. The order matters, as GaugeNotFull reads that
    // storage without a test of its own.
    return StatsManager::Instance().Get(runner.PlayerRef()) == nullptr || GaugeNotFull(runner);
}

void OrbBase::Hit(PlayerRef player)
{
    Display(false);
    if (Core::SoundManager* sounds = Core::SoundManager::Current())
    {
        sounds->Play(SoundId(), &transform(), true, Core::SoundManager::SameClipPlayType::StopAndPlay);
    }
    auto* runner = dynamic_cast<VTNetworkObjectController*>(AgentManager::Get(player));
    if (runner != nullptr && runner->IsValid())
    {
        ShowAcquisition(*runner);
    }
    const Platform::Net::NetworkRunner* session = Runner();
    // Hit runs for every player's pick-up, so this keeps the HUD effect to the peer whose own
    // player took the orb.
    if (session != nullptr && session->IsPlayer() && session->LocalPlayer() == player)
    {
        OrbAcquireEffectUIEvent::Trigger(RecoveredGauge(), transform().Position(), kUiEffectDuration);
    }
    if (!IsServer())
    {
        return;
    }
    // Without the runner nothing is granted, but the orb still comes back on every peer.
    if (runner != nullptr)
    {
        if (Engine::OrbAcquireDelayTimer* delays = runner->OrbAcquireDelayTimer())
        {
            // Starts with the hit and not with the refill, so CanTake can refuse another orb of
            // this skill during the frame in between.
            delays->StartDelayTimer(_skillId, _acquireDelay);
        }
        RecoverNextFrame(Platform::Ref<OrbBase>(this), Platform::Ref<VTNetworkObjectController>(runner),
                         [this](IAgent& agent) { Recover(agent); })
            .Forget();
    }
    StartRespawn();
}

} // namespace Vantrel::Engine::LevelObjects
