// The runner-switching offer of a player's record: the state authority opens it at a round's end with fresh
// runners, the player may re-roll all of them or one slot with its resets while it is open, and a selection
// swaps the player's runner in place.

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/debug/DebugPrint.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/NetState.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "session/players/IRunnerSwitchingScreen.h"
#include "session/players/Player.h"
#include "session/players/RunnerShuffle.h"

#include <algorithm>

namespace Vantrel::Engine
{

// Draws the pool for an offer from the stored runners, leaving out empty entries, the hero now
// played and heroes that the tables lack or mark as not playable. The order is shuffled anew on
// each call. The result may be shorter than SwitchingSlots or empty, so callers must check its
// size.
std::vector<PlayerHero> Player::GetShuffleSwitchingRunners() const
{
    std::vector<PlayerHero> eligible;
    const Data::DataManager& data = Data::DataManager::Instance();
    for (std::size_t i = 0; i < HeroCapacity; ++i)
    {
        const PlayerHero runner = PlayerHeroes.Get(i);
        if (runner.HeroID == 0 || runner.HeroID == HeroID())
        {
            continue;
        }
        const Data::HeroData* hero = data.GetHero(runner.HeroID);
        if (hero != nullptr && hero->Playable)
        {
            eligible.push_back(runner);
        }
    }
    RunnerShuffle::Shuffle(eligible);
    return eligible;
}

// Unlike SenderOf, a local call counts as coming from the runner's local player, not from the
// record's owner. A host calling on another player's record therefore does not pass as that
// player.
bool Player::IsFromInputAuthority(const RpcInfo& info) const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    const PlayerRefType sender = info.IsInvokeLocal
                                     ? (runner != nullptr ? runner->LocalPlayer() : PlayerRefType::None())
                                     : info.Source;
    return !sender.IsNone() && sender == PlayerRef();
}

// The flag selects between two uses. False opens a free offer and is accepted only when invoked
// locally; true is the player's paid re-roll, which needs an open offer and at least one reset
// left.
void Player::OnResetRunnerSwitchingCall(bool decreaseResetCount, const RpcInfo& info)
{
    if (!decreaseResetCount && !info.IsInvokeLocal)
    {
        Core::DebugPrint::LogWarning("Player", "A free runner-switching offer for " + PlayerRef().ToString() +
                                                   " came from " + info.Source.ToString() + "; refused");
        return;
    }
    if (decreaseResetCount && (!IsFromInputAuthority(info) || !_switchingOfferOpen))
    {
        Core::DebugPrint::LogWarning("Player", "A runner-switching reset for " + PlayerRef().ToString() +
                                                   " without an open offer or from another peer; refused");
        return;
    }
    if (decreaseResetCount && RunnerSwitchingResetCount.Get() < 1)
    {
        return;
    }
    const std::vector<PlayerHero> eligible = GetShuffleSwitchingRunners();
    for (std::size_t slot = 0; slot < SwitchingSlots; ++slot)
    {
        // Slots beyond the pool are emptied so that nothing of the previous offer remains. With
        // two eligible runners, slots 0 and 1 are filled and any later slot gets hero id 0, which
        // a selection ignores.
        SwitchingRunners.Set(slot, slot < eligible.size() ? eligible[slot] : PlayerHero{});
    }
    if (decreaseResetCount)
    {
        RunnerSwitchingResetCount = RunnerSwitchingResetCount.Get() - 1;
    }
    _switchingOfferOpen = true;
    // The screen is opened only for a free offer; a paid re-roll just refreshes it. The -1 says
    // that no single slot is meant.
    RPC_OpenSwitchingRunner(PlayerRef(), !decreaseResetCount, -1);
}

void Player::OnResetRunnerSwitchingSlotCall(std::int32_t slotIdx, const RpcInfo& info)
{
    // The range is checked while the index is still signed; a negative value cast to size_t would
    // become a huge slot number.
    if (!IsFromInputAuthority(info) || !_switchingOfferOpen || slotIdx < 0 ||
        slotIdx >= static_cast<std::int32_t>(SwitchingSlots))
    {
        Core::DebugPrint::LogWarning("Player", "A runner-switching slot reset " + std::to_string(slotIdx) +
                                                   " for " + PlayerRef().ToString() + " refused");
        return;
    }
    if (RunnerSwitchingResetCount.Get() < 1)
    {
        return;
    }
    std::vector<PlayerHero> remaining = GetShuffleSwitchingRunners();
    // Drops every runner already on offer, including the one being replaced, so the slot gets a
    // different hero and no duplicate appears. With 4, 7 and 9 on offer and 4, 7, 9 and 12 in the
    // pool, only 12 remains.
    std::erase_if(remaining,
                  [&](const PlayerHero& runner)
                  {
                      for (std::size_t slot = 0; slot < SwitchingSlots; ++slot)
                      {
                          if (SwitchingRunners.Get(slot).HeroID == runner.HeroID)
                          {
                              return true;
                          }
                      }
                      return false;
                  });
    if (!remaining.empty())
    {
        SwitchingRunners.Set(static_cast<std::size_t>(slotIdx), remaining.front());
    }
    RunnerSwitchingResetCount = RunnerSwitchingResetCount.Get() - 1;
    RPC_OpenSwitchingRunner(PlayerRef(), false, slotIdx);
}

// Acts only on the peer that controls this record and only for the named player; on others the
// call has no effect.
void Player::OnOpenSwitchingRunnerCall(const PlayerRefType& player, bool openUI, std::int32_t resetSlotIdx)
{
    if (!HasInputAuthority() || player != PlayerRef())
    {
        return;
    }
    if (openUI)
    {
        if (UI::IRunnerSwitchingScreen* screen = UI::IRunnerSwitchingScreen::Instance())
        {
            screen->Open();
        }
        return;
    }
    // Slot 0 is a valid index, so the test is for zero or more; only a negative value announces a
    // re-roll of the whole offer.
    UI::RunnerSwitchingEvent::Trigger(resetSlotIdx >= 0 ? UI::RunnerSwitchingEvent::E::ResetRunnerSlot
                                                        : UI::RunnerSwitchingEvent::E::ResetRunner,
                                      resetSlotIdx);
}

void Player::OnSelectSwitchingRunnerCall(std::int32_t slotIndex, const RpcInfo& info)
{
    if (!_switchingOfferOpen || !IsFromInputAuthority(info))
    {
        Core::DebugPrint::LogWarning("Player", "A runner selection of " + PlayerRef().ToString() +
                                                   " without an open offer; refused");
        return;
    }
    if (slotIndex < 0 || slotIndex >= static_cast<std::int32_t>(SwitchingSlots))
    {
        return;
    }
    // An empty slot is left without a change, and since the offer is closed only further down, the
    // player can still choose another one.
    const PlayerHero chosen = SwitchingRunners.Get(static_cast<std::size_t>(slotIndex));
    if (chosen.HeroID == 0)
    {
        return;
    }
    // Closing the offer before the swap means a repeated selection is refused by the first check.
    _switchingOfferOpen = false;
    // Stored before the spawn event, which reads hero and skin back from the record.
    Profile.HeroID = chosen.HeroID;
    Profile.SkinID = chosen.SelectedSkinID;
    Profile.HeroLevel = chosen.HeroLevel;
    IAgent* agent = AgentManager::Get(PlayerRef());
    if (agent == nullptr)
    {
        Core::DebugPrint::LogWarning("Player", "RPC_SelectSwitchingRunner --- Agent not found");
        return;
    }
    Platform::Transform& transform = agent->AgentTransform();
    // The position is copied before the despawn and written back afterwards, so the transform
    // handed to the spawn event carries the place where the old runner stood.
    const Platform::Vector3 position = transform.Position();
    // The switching state is set while the old object still exists, ahead of its despawn. An agent
    // of another type skips this step and is despawned all the same.
    if (auto* controller = dynamic_cast<VTNetworkObjectController*>(agent))
    {
        controller->SetState(NetState::Switching);
    }
    agent->DespawnObject();
    transform.SetPosition(position);
    VTHeroSpawnEvent::Trigger(VTHeroSpawnEvent::E::SpawnAtPosition, HeroID(), SkinID(), PlayerRef(),
                              &transform);
}

} // namespace Vantrel::Engine
