/*
 * Assigns players to marker slots and animates the strip into order by lives. UpdatePlayer fills
 * the slots; Update watches them for changed lives and starts a reorder routine, which starts one
 * move routine per marker that is out of place. The routines are tied together by the swap flag: a
 * move raises it and lowers it at its end, and a reorder waits while it is up. Since routines
 * outlive the call that starts them, they hold Refs and check them again after each yield.
 */
#include "ui/hud/RacePositionUI.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/display/AtlasManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/Routines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/RacePositionPlayerUI.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>

namespace Vantrel::UI
{

using Engine::PlayerManager;

// Only the configuration is copied. The clone starts uninitialized, with no move running, and goes
// through its own Awake and Start.
RacePositionUI::RacePositionUI(const RacePositionUI& other)
    : Cloneable(other), _canvas(other._canvas), _positionUIMoveHeight(other._positionUIMoveHeight),
      _positionUIMoveTime(other._positionUIMoveTime), _horizontalLayout(other._horizontalLayout),
      _racePositionPlayerUIs(other._racePositionPlayerUIs), _initialUIPositions(other._initialUIPositions)
{
}

void RacePositionUI::Initialize()
{
    for (const Platform::Ref<RacePositionPlayerUI>& marker : _racePositionPlayerUIs)
    {
        if (RacePositionPlayerUI* shown = marker.Get())
        {
            shown->gameObject().SetActive(false);
        }
    }
    _isInitialized = true;
}

void RacePositionUI::UpdatePlayer()
{
    // A call made before Initialize is dropped, not queued, so it has to be repeated afterwards.
    if (!_isInitialized)
    {
        return;
    }
    std::vector<Engine::IPlayer*> players;
    {
        const HudPeer::Scope scope(_peer);
        players = PlayerManager::TotalPlayers();
    }
    std::size_t slot = 0;
    for (Engine::IPlayer* player : players)
    {
        if (slot >= _racePositionPlayerUIs.size())
        {
            break;
        }
        if (player->HeroID() == 0)
        {
            // Skipped players use up no slot. With four markers and three players, the second
            // without a hero, slots 0 and 1 are filled and 2 and 3 are hidden below.
            continue;
        }
        std::shared_ptr<Platform::Sprite> portrait;
        const Engine::Data::CharacterSkinData* skin =
            Engine::Data::DataManager::Instance().GetSkin(player->SkinID(), player->HeroID());
        if (skin != nullptr)
        {
            if (const Core::AtlasManager* atlases = Core::AtlasManager::Current())
            {
                portrait = atlases->GetSprite(skin->PortraitPath);
            }
        }
        if (RacePositionPlayerUI* marker = _racePositionPlayerUIs[slot].Get())
        {
            // Binding comes before activation, so when the marker's OnEnable runs it already draws
            // the new player's hearts. Without skin or atlas the portrait is null.
            marker->SetTargetPlayer(player->PlayerRef(), std::move(portrait));
            marker->gameObject().SetActive(true);
        }
        ++slot;
    }
    for (; slot < _racePositionPlayerUIs.size(); ++slot)
    {
        if (RacePositionPlayerUI* marker = _racePositionPlayerUIs[slot].Get())
        {
            marker->gameObject().SetActive(false);
        }
    }
}

void RacePositionUI::Update()
{
    bool changed = false;
    for (const Platform::Ref<RacePositionPlayerUI>& candidate : _racePositionPlayerUIs)
    {
        RacePositionPlayerUI* marker = candidate.Get();
        // Hidden markers may still hold an earlier player, so only active ones are asked.
        if (marker != nullptr && marker->gameObject().ActiveSelf() && marker->LivesChanged())
        {
            marker->UpdatePlayerRoundUI();
            changed = true;
        }
    }
    // However many markers changed in this frame, one reorder is started.
    if (changed)
    {
        UpdateOrderByLife();
    }
}

void RacePositionUI::UpdateOrderByLife()
{
    Platform::StartRoutine(OrderByLifeRoutine());
}

Platform::Routine RacePositionUI::OrderByLifeRoutine()
{
    const Platform::Ref<RacePositionUI> self(this);
    // The Ref is tested before the flag because this component may be destroyed while the routine
    // is suspended, and the flag is its member.
    while (self.Get() != nullptr && _isPlayUISwapAnimation)
    {
        co_yield nullptr;
    }
    if (self.Get() == nullptr)
    {
        co_return;
    }
    std::vector<Engine::IPlayer*> ordered;
    {
        const HudPeer::Scope scope(_peer);
        // Read only after the wait, so the order reflects the lives at this moment and not those
        // at the time of the request.
        ordered = PlayerManager::LifeOrderedPlayers();
    }
    for (std::size_t place = 0; place < ordered.size() && place < _racePositionPlayerUIs.size(); ++place)
    {
        const Platform::Net::PlayerRef player = ordered[place]->PlayerRef();
        if (place >= _initialUIPositions.size())
        {
            break;
        }
        const Platform::Vector2 target = _initialUIPositions[place];
        RacePositionPlayerUI* found = nullptr;
        for (const Platform::Ref<RacePositionPlayerUI>& candidate : _racePositionPlayerUIs)
        {
            RacePositionPlayerUI* marker = candidate.Get();
            // A marker whose reference is None is never matched to a player.
            if (marker != nullptr && marker->PlayerRef() != Platform::Net::PlayerRef::None() &&
                marker->PlayerRef() == player)
            {
                found = marker;
                break;
            }
        }
        if (found == nullptr || found->RectTransform() == nullptr)
        {
            continue;
        }
        const float dx = target.x - found->RectTransform()->AnchoredPosition().x;
        // A marker within one unit of its place is left where it is, which avoids animating tiny
        // differences.
        if (std::fabs(dx) > 1.0f)
        {
            // Leftward moves get the positive height and rightward ones the negative, so two
            // markers trading places pass on opposite sides. With places at x 0 and 100 and a
            // height of 30, the one going to 0 has dx -100 and gets +30, the other -30.
            const float height = dx < 0.0f ? _positionUIMoveHeight : -_positionUIMoveHeight;
            MoveAnimation(*found, target, static_cast<int>(place), height, _positionUIMoveTime);
        }
    }
}

void RacePositionUI::MoveAnimation(RacePositionPlayerUI& marker, Platform::Vector2 targetPos,
                                   int siblingIndex, float height, float time)
{
    Platform::StartRoutine(
        MoveRoutine(Platform::Ref<RacePositionPlayerUI>(&marker), targetPos, siblingIndex, height, time));
}

// The marker travels as a Ref, held by value in the coroutine, so its destruction in mid-move is
// noticed instead of leaving a dangling reference.
Platform::Routine RacePositionUI::MoveRoutine(Platform::Ref<RacePositionPlayerUI> moving,
                                              Platform::Vector2 targetPos, int siblingIndex, float height,
                                              float time)
{
    const Platform::Ref<RacePositionUI> self(this);
    _isPlayUISwapAnimation = true;
    RacePositionPlayerUI* first = moving.Get();
    const Platform::Vector2 start = first != nullptr && first->RectTransform() != nullptr
                                        ? first->RectTransform()->AnchoredPosition()
                                        : Platform::Vector2();
    const float peak = targetPos.y + height;
    const float startTime = Platform::Time::GetTime();
    // A time of zero or less never enters the loop, so there is no division by zero and the marker
    // goes straight to its target.
    while (Platform::Time::GetTime() - startTime < time)
    {
        const float t = (Platform::Time::GetTime() - startTime) / time;
        const float s = std::sin(t * std::numbers::pi_v<float>);
        if (RacePositionPlayerUI* shown = moving.Get(); shown != nullptr && shown->RectTransform() != nullptr)
        {
            // x runs linearly while y follows half a sine wave. From (0, 0) to (100, 0) with
            // height 30 and time 0.5, the marker is at (50, 30) after 0.25 seconds.
            shown->RectTransform()->SetAnchoredPosition(
                {start.x + (targetPos.x - start.x) * Platform::Mathf::Clamp01(t),
                 start.y + (peak - start.y) * Platform::Mathf::Clamp01(s)});
        }
        co_yield nullptr;
    }
    if (RacePositionPlayerUI* shown = moving.Get(); shown != nullptr && shown->RectTransform() != nullptr)
    {
        shown->transform().SetSiblingIndex(siblingIndex);
        // The last frame falls short of t = 1, and the arc comes back down to the starting y, so
        // the exact target is set here.
        shown->RectTransform()->SetAnchoredPosition(targetPos);
    }
    // The strip may be gone after the last yield, so it is checked before its flag is written.
    // Lowering the flag lets a waiting reorder go on.
    if (self.Get() != nullptr)
    {
        _isPlayUISwapAnimation = false;
    }
}

} // namespace Vantrel::UI
