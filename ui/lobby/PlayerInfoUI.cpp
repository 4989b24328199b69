/*
 * Fills one name tag and keeps it over its player's platform on the screen. SetPlayerInfo writes
 * the texts and the host mark and looks up the references that the per-frame work needs: own
 * rectangle, main camera and platform. LateUpdate then projects the platform to a rounded screen
 * point, and when that point has moved, converts it into the parent rectangle and places the tag
 * there. A tag without a platform stays where it is.
 */
#include "ui/lobby/PlayerInfoUI.h"

#include "framework/core/VT.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/RenderMode.h"
#include "ui/lobby/ISocialPlatformsHolder.h"

#include <cmath>
#include <cstdio>

namespace Vantrel::UI::Lobby
{

// Copies just the three references set up in the prefab. The player, the platform, the last point
// and the placement count start at their defaults, so a clone shows nobody until SetPlayerInfo is
// called on it.
PlayerInfoUI::PlayerInfoUI(const PlayerInfoUI& other)
    : Cloneable(other), _txtPlayerName(other._txtPlayerName), _txtHeroLevel(other._txtHeroLevel),
      _layerHostSymbol(other._layerHostSymbol)
{
}

void PlayerInfoUI::OnCloned(const Platform::CloneMap& map)
{
    _txtPlayerName = map.Map(_txtPlayerName);
    _txtHeroLevel = map.Map(_txtHeroLevel);
    _layerHostSymbol = map.Map(_layerHostSymbol);
}

std::string PlayerInfoUI::LevelText(std::int32_t heroLevel)
{
    char text[24];
    // At least two digits, zero-padded: 7 gives "LV.07" and 120 gives "LV.120". The longest 32-bit
    // value takes 11 characters, so prefix and terminator fit the buffer with room to spare.
    std::snprintf(text, sizeof(text), "LV.%02d", heroLevel);
    return text;
}

bool PlayerInfoUI::IsHost() const
{
    if (!_targetPlayer.IsRealPlayer())
    {
        return false;
    }
    Core::ITeamManager* teams = Core::VT::TeamManager();
    return teams != nullptr && teams->GetTeamOrder(_targetPlayer) == 0;
}

void PlayerInfoUI::SetPlayerInfo(const LobbyPlayerInfo& info, Platform::Net::PlayerRef playerRef)
{
    // Must come before the host mark is set below, because IsHost reads this field and not the
    // parameter.
    _targetPlayer = playerRef;
    if (Platform::Text* name = _txtPlayerName.Get())
    {
        name->SetText(info.Nickname);
    }
    if (Platform::Text* level = _txtHeroLevel.Get())
    {
        level->SetText(LevelText(info.HeroLevel));
    }
    if (Platform::RectTransform* host = _layerHostSymbol.Get())
    {
        host->gameObject().SetActive(IsHost());
    }
    _rectTransform =
        Platform::Ref<Platform::RectTransform>(gameObject().GetComponent<Platform::RectTransform>());
    _mainCamera = Platform::Ref<Platform::Camera>(Platform::Camera::Main());
    // Cleared first so that a reset tag, or one whose platform can't be looked up, stops following
    // the platform of its former player.
    _platform = {};
    if (!playerRef.IsNone())
    {
        Core::ITeamManager* teams = Core::VT::TeamManager();
        ISocialPlatformsHolder* platforms = ISocialPlatformsHolder::Instance();
        if (teams != nullptr && platforms != nullptr)
        {
            _platform = Platform::Ref<Platform::Transform>(
                platforms->GetSocialPlatform(teams->GetTeamOrder(playerRef)));
        }
    }
}

Platform::Vector2 PlayerInfoUI::PlatformScreenPosition() const
{
    const Platform::Transform* platform = _platform.Get();
    const Platform::Camera* camera = _mainCamera.Get();
    if (platform == nullptr || camera == nullptr)
    {
        return Platform::Vector2(0.0f, 0.0f);
    }
    const Platform::Vector3 screen = camera->WorldToScreenPoint(platform->Position());
    // The default rounding mode rounds halves to the even neighbour.
    return Platform::Vector2(std::nearbyint(screen.x), std::nearbyint(screen.y));
}

void PlayerInfoUI::LateUpdate()
{
    if (_platform.Get() == nullptr)
    {
        return;
    }
    const Platform::Vector2 position = PlatformScreenPosition();
    // Both points hold whole numbers, so two different ones are at least 1 apart squared and the
    // tiny threshold amounts to an equality test. A platform at (100.4, 250.5) rounds to (100,
    // 250); if it drifts to (100.3, 250.4) the point is the same and the tag is not touched.
    if ((position - _lastPos).SqrMagnitude() < kSamePointSquaredDistance)
    {
        return;
    }
    _lastPos = position;
    Platform::RectTransform* rect = _rectTransform.Get();
    // The conversion below needs a rectangle as its target, so a parent that is a plain transform
    // counts as none.
    auto* parent = rect != nullptr ? dynamic_cast<Platform::RectTransform*>(rect->Parent()) : nullptr;
    if (parent == nullptr)
    {
        return;
    }
    // The point in the tag's parent rectangle, through the camera its canvas is drawn with (none for an
    // overlay canvas).
    const Platform::Camera* canvasCamera = nullptr;
    if (Platform::Canvas* canvas = gameObject().GetComponentInParent<Platform::Canvas>())
    {
        // A nested canvas is drawn the way its root is, so the root's render mode and camera
        // decide; the found canvas stands in when it names no root.
        Platform::Canvas* root = canvas->RootCanvas() != nullptr ? canvas->RootCanvas() : canvas;
        if (root->RenderMode() != Platform::RenderMode::ScreenSpaceOverlay)
        {
            canvasCamera = root->WorldCamera();
        }
    }
    Platform::Vector2 local;
    if (Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, position, canvasCamera,
                                                                           local))
    {
        rect->SetLocalPosition(Platform::Vector3(local.x, local.y, 0.0f));
        ++_placements;
    }
}

} // namespace Vantrel::UI::Lobby
