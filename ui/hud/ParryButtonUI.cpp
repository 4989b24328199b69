/*
 * Polls the local runner's parry state every frame and pushes it into the button's widgets. Update
 * finds the runner through the peer, reads count, recovery and cooldown in one call and hands them
 * to the setters, which go through Show to switch objects on or off. Nothing is cached between
 * frames, so a frame that finds no valid runner leaves the last look standing.
 */
#include "ui/hud/ParryButtonUI.h"

#include "data/tables/BuffType.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/VT.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/GameObject.h"

#include <cmath>
#include <string>

namespace Vantrel::UI
{

// The peer is not copied: a clone starts with a default one and takes its own in Awake.
ParryButtonUI::ParryButtonUI(const ParryButtonUI& other)
    : Cloneable(other), _imgRecoveryGauge(other._imgRecoveryGauge),
      _imgCoolDownGauge(other._imgCoolDownGauge), _disabledIcon(other._disabledIcon),
      _txtRemainCount(other._txtRemainCount), _txtRecoveryRatio(other._txtRecoveryRatio),
      _objIcon(other._objIcon), _objRecoveryRing(other._objRecoveryRing)
{
}

// The copy constructor takes the source's references as they are, so each one must pass through
// the map here. A new widget field needs a line in both places.
void ParryButtonUI::OnCloned(const Platform::CloneMap& map)
{
    _imgRecoveryGauge = map.Map(_imgRecoveryGauge);
    _imgCoolDownGauge = map.Map(_imgCoolDownGauge);
    _disabledIcon = map.Map(_disabledIcon);
    _txtRemainCount = map.Map(_txtRemainCount);
    _txtRecoveryRatio = map.Map(_txtRecoveryRatio);
    _objIcon = map.Map(_objIcon);
    _objRecoveryRing = map.Map(_objRecoveryRing);
}

void ParryButtonUI::Awake()
{
    _peer.Take();
    gameObject().SetActive(false);
}

void ParryButtonUI::Show(Platform::GameObject* object, bool shown)
{
    // Update calls this each frame, so SetActive is only reached when the state really changes.
    if (object != nullptr && object->ActiveSelf() != shown)
    {
        object->SetActive(shown);
    }
}

void ParryButtonUI::Update()
{
    Engine::VTNetworkObjectController* runner = nullptr;
    {
        const HudPeer::Scope scope(_peer);
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        const Engine::IPlayer* local = players != nullptr ? players->Local() : nullptr;
        if (local == nullptr)
        {
            return;
        }
        // The cast gives null for an agent of another type, which the check below treats like
        // having no runner.
        runner =
            dynamic_cast<Engine::VTNetworkObjectController*>(Engine::AgentManager::Get(local->PlayerRef()));
    }
    if (runner == nullptr || !runner->IsValid())
    {
        return;
    }
    std::int32_t count = 0;
    float recovery = 0.0f;
    float cooldown = 0.0f;
    runner->GetParryState(count, recovery, cooldown);
    SetRemainCount(count);
    SetRecoveryRing(recovery);
    SetRecoveryText(count, recovery);
    SetCoolDownCover(cooldown);
    if (Platform::Image* silenced = _disabledIcon.Get())
    {
        Show(&silenced->gameObject(), runner->HasNetworkBuff(Engine::Data::BuffType::Silence));
    }
}

void ParryButtonUI::SetRemainCount(std::int32_t count)
{
    if (Platform::Text* text = _txtRemainCount.Get())
    {
        // At zero the text is about to be hidden, so its old number is left in place.
        if (count > 0)
        {
            text->SetText(std::to_string(count));
        }
        Show(&text->gameObject(), count > 0);
    }
}

void ParryButtonUI::SetRecoveryRing(float ratio)
{
    const bool shown = ratio > 0.0f && ratio < 1.0f;
    if (Platform::Image* gauge = _imgRecoveryGauge.Get())
    {
        gauge->SetFillAmount(ratio);
        Show(&gauge->gameObject(), shown);
    }
    Show(_objRecoveryRing.Get(), shown);
}

void ParryButtonUI::SetRecoveryText(std::int32_t count, float ratio)
{
    Show(_objIcon.Get(), count > 0);
    if (Platform::Text* text = _txtRecoveryRatio.Get())
    {
        if (count < 1)
        {
            // Rounding down keeps 100 from showing before the charge is ready: 0.999 gives 99.
            text->SetText(std::to_string(static_cast<int>(std::floor(ratio * 100.0f))));
        }
        Show(&text->gameObject(), count < 1);
    }
}

void ParryButtonUI::SetCoolDownCover(float ratio)
{
    if (Platform::Image* cover = _imgCoolDownGauge.Get())
    {
        cover->SetFillAmount(ratio);
        // Only an exact 0 hides the cover, so a ratio of 0.01 still shows it.
        Show(&cover->gameObject(), ratio != 0.0f);
    }
}

} // namespace Vantrel::UI
