#pragma once

#include "match/core/ui/lobby/LobbyPlayerInfo.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/PlayerRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::Platform
{
class Camera;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::UI::Lobby
{

// The name tag of one player of a lobby session: nickname, runner level ("LV.07") and the host mark. Every
// frame it stands over its player's platform of the lobby scene, moved only when the platform's rounded
// screen point changes.
class PlayerInfoUI final : public Platform::Cloneable<PlayerInfoUI>
{
public:
    // Squared distance under which two rounded screen points are the same.
    static constexpr float kSamePointSquaredDistance = 1e-10f;

    PlayerInfoUI() = default;
    PlayerInfoUI(const PlayerInfoUI& other);

    void SetPlayerInfo(const LobbyPlayerInfo& info, Platform::Net::PlayerRef playerRef);
    Platform::Net::PlayerRef TargetPlayer() const { return _targetPlayer; }
    // The target is a player whose team order is 0.
    bool IsHost() const;
    // The platform's world point seen through the main camera, each coordinate rounded to the nearest whole
    // number (halves to even); zero without a platform or camera.
    Platform::Vector2 PlatformScreenPosition() const;
    Platform::Transform* PlatformTransform() const { return _platform.Get(); }
    // How often the tag was placed since it was made.
    int Placements() const { return _placements; }

    static std::string LevelText(std::int32_t heroLevel);

protected:
    void LateUpdate() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    Platform::Ref<Platform::Text> _txtPlayerName;
    VANTREL_FIELD(PlayerInfoUI, _txtPlayerName);
    Platform::Ref<Platform::Text> _txtHeroLevel;
    VANTREL_FIELD(PlayerInfoUI, _txtHeroLevel);
    Platform::Ref<Platform::RectTransform> _layerHostSymbol;
    VANTREL_FIELD(PlayerInfoUI, _layerHostSymbol);

    Platform::Net::PlayerRef _targetPlayer = Platform::Net::PlayerRef::None();
    Platform::Ref<Platform::RectTransform> _rectTransform;
    Platform::Ref<Platform::Camera> _mainCamera;
    Platform::Ref<Platform::Transform> _platform;
    Platform::Vector2 _lastPos = Platform::Vector2(0.0f, 0.0f);
    int _placements = 0;
};

} // namespace Vantrel::UI::Lobby
