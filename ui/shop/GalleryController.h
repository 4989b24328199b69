#pragma once

#include "match/core/ui/IGalleryController.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/net/PlayerRef.h"
#include "platform/toolkit/EventListener.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/shop/GalleryControlData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class Animator;
class PlayableDirector;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{

// The lobby's 3D stage for the player's runner: one lobby model for every skin of every runner the lists
// show and a player may race, made under the hero root when the lobby loads, of which exactly the one shown
// is active. Its camera rig is one of the lobby's virtual cameras, placed by the current preset (the plain
// lobby's, the social lobby's, or a screen's), and in a lobby session a drag turns the runner and a pinch or
// the wheel moves the camera within the preset's zoom range, unless the pointer starts over the UI or the
// rotation is locked; outside a runner-focused preset a runner announcement of the session (ChangeHero) locks
// the turn and brings the social view, and the session's other players' runners stand on the social platforms
// of their team orders. It takes the scene's IGalleryController place unless a display holds it already. The
// stage stands in the world: loaded under a screen layer, it moves to the scene's root as it wakes.
class GalleryController final : public Platform::Behaviour,
                                public IGalleryController,
                                public Platform::EventListener<LobbySessionEvent>
{
public:
    static constexpr const char* kRotationModifierKey = "gallery_rotation_modifier";
    static constexpr const char* kToggleAnimKey = "runner_toggle_anim_key";
    static constexpr const char* kLogTag = "GalleryController";

    // One runner model in one skin.
    struct TargetInfo
    {
        Platform::Ref<Platform::Transform> Tm;
        // Set only when the model has no entrance clip.
        Platform::Ref<Platform::Animator> Animator;
        double EntranceDuration = 0.0;
    };

    // The live gallery of the scene, or null.
    static GalleryController* Current();

    // IGalleryController.
    Platform::Task<void> Init() override;
    void InitCamera() override;
    void SetHero(int heroId, int skinId) override;
    void ResetGalleryControlData() override;

    void SetGalleryControlData(const GalleryControlData& data);
    const GalleryControlData& CurrentGalleryControlData() const { return _galleryControlData; }
    void SetPlatformVisibility(bool state);
    void SetRunnerUIPlatformEffect(bool state);
    void ShowHeroModel(bool show);
    bool LockRotation() const { return _lockRotation; }
    void SetLockRotation(bool locked) { _lockRotation = locked; }
    // The camera rig's rotation about x, keeping its y and z angles.
    void SetCamAngle(float angle);
    void SetCamHeight(float height);
    void SetCamDistance(float distance);
    void SetCamWidth(float width);
    // The pooled level-up effect at the hero root, with no rotation.
    void GenerateLevelUpEffect();

    // In a lobby session: the launcher's lobby state is not None.
    static bool IsLobbySession();
    // The length of the first entrance clip on an animation track of the director's timeline (0 without one).
    static double GetEntranceDuration(const Platform::PlayableDirector* director);

    // The models by hero and skin.
    const std::map<std::int32_t, std::map<std::int32_t, TargetInfo>>& LobbyHeroes() const
    {
        return _lobbyHeroes;
    }
    Platform::GameObject* SelectedHero() const { return _selectedHero.Get(); }
    std::int32_t CurrentHeroId() const { return _currentHeroID; }
    float ModelAngle() const { return _modelAngle; }
    const Platform::Vector3& CameraPosition() const { return _camPos; }
    LobbyVirtualCamera* HeroVirtualCamera() const { return _heroVirtualCamera.Get(); }
    Platform::Transform* HeroRoot() const { return _heroRoot.Get(); }
    const std::optional<Platform::Net::PlayerRef>& LocalPlayerRef() const { return _localPlayerRef; }
    // Raised with the hero id each time a runner is shown.
    Platform::Event<std::int32_t>& SelectedHeroUpdated() { return _selectedHeroUpdated; }

    // The turn of a drag from `previous` to `current` (screen pixels).
    void PerformRotation(const Platform::Vector3& current, const Platform::Vector3& previous);
    // Moves the camera in depth by `amount` within the preset's range.
    void PerformZoom(float amount);

    // ---- the other players of a lobby session, on the social platforms by team order

    // The local player's platform becomes the own runners' place; another player's runner (made from its
    // skin's lobby model the first time, kept for reuse) replaces the one that player showed before. Ends
    // once the model stands (at once when it was made before).
    Platform::Task<void> SetSocialRunner(bool isLocalPlayer, Platform::Net::PlayerRef playerRef,
                                         std::int32_t heroId, std::int32_t skinId);
    // Hides the runner a player who left showed.
    void SocialPlayerExit(Platform::Net::PlayerRef playerRef, std::int32_t heroId, std::int32_t skinId);
    // Moves the own runners and every other player's shown runner to the platforms of their team orders.
    void SocialPlayerAlign();
    // Hides every other player's runner.
    void DeactivateOtherRunners();

    // The platform of the local player in the session, or null.
    Platform::Transform* SocialPlatform() const { return _socialPlatform.Get(); }
    // The model made for another player's runner in that skin, or null.
    Platform::GameObject* OtherRunner(Platform::Net::PlayerRef playerRef, std::int32_t heroId,
                                      std::int32_t skinId) const;
    // The other players' models now in use.
    const std::vector<Platform::Ref<Platform::GameObject>>& ActivatedOtherRunners() const
    {
        return _activatedOtherRunners;
    }

    void OnEvent(const LobbySessionEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SpawnTarget(std::int32_t heroId, std::int32_t skinId, Platform::GameObject& model);
    void ApplyGalleryControlData();
    void UpdateCharacterPosition();
    void MoveCamera();
    void HandlePointerInput();
    void HandleTouches();
    void HandleMouse();
    // Whether a UI element lies under the screen point.
    static bool PointerOverUI(const Platform::Vector2& position);
    static Platform::Task<void> RunSetSocialRunner(Platform::Ref<GalleryController> self,
                                                   Platform::Net::PlayerRef playerRef, std::int32_t heroId,
                                                   std::int32_t skinId);
    // Shows a made model of another player on its platform (null: where it stands).
    void ActivateOtherRunner(Platform::GameObject& model, Platform::Transform* platform);
    void DeactivateOtherRunner(Platform::GameObject& model);
    // The own models at the platform, facing forward (not in a runner-focused preset).
    void PlaceOwnRunners(const Platform::Transform& platform);

    Platform::Ref<LobbyVirtualCamera> _heroVirtualCamera;
    VANTREL_FIELD(GalleryController, _heroVirtualCamera);
    Platform::Ref<Platform::GameObject> _heroPlatform;
    VANTREL_FIELD(GalleryController, _heroPlatform);
    Platform::Ref<Platform::GameObject> _runnerUIPlatformEffect;
    VANTREL_FIELD(GalleryController, _runnerUIPlatformEffect);
    Platform::Ref<Platform::Transform> _heroRoot;
    VANTREL_FIELD(GalleryController, _heroRoot);
    std::int32_t _levelUpEffectID = 0;
    VANTREL_FIELD(GalleryController, _levelUpEffectID);
    float _pinchZoomSpeed = 0.2f;
    VANTREL_FIELD(GalleryController, _pinchZoomSpeed);
    float _mouseZoomSpeed = 0.5f;
    VANTREL_FIELD(GalleryController, _mouseZoomSpeed);
    GalleryControlData _lobbyGalleryData;
    VANTREL_FIELD(GalleryController, _lobbyGalleryData);
    GalleryControlData _socialLobbyGalleryData;
    VANTREL_FIELD(GalleryController, _socialLobbyGalleryData);

    float _rotationModifier = 0.0f;
    std::string _toggleModelAnimKey;
    std::map<std::int32_t, std::map<std::int32_t, TargetInfo>> _lobbyHeroes;
    Platform::Ref<Platform::GameObject> _selectedHero;
    std::int32_t _currentHeroID = -1;
    GalleryControlData _galleryControlData;
    Platform::Vector3 _camPos;
    float _modelAngle = 0.0f;
    Platform::Vector3 _prevPos;
    bool _dragging = false;
    float _curTrackTimer = 0.0f;
    bool _lockRotation = false;
    bool _initialised = false;
    // The local player's reference in the session, once a runner change with input authority named it.
    std::optional<Platform::Net::PlayerRef> _localPlayerRef;
    Platform::Ref<Platform::Transform> _socialPlatform;
    using RunnerKey = std::pair<std::int32_t, std::int32_t>;
    std::map<Platform::Net::PlayerRef, std::map<RunnerKey, Platform::Ref<Platform::GameObject>>>
        _otherRunners;
    std::vector<Platform::Ref<Platform::GameObject>> _activatedOtherRunners;
    // The runner each other player chose last: a model that finishes loading after a newer choice (or after
    // the player left) stays hidden.
    std::map<Platform::Net::PlayerRef, RunnerKey> _wantedOtherRunners;
    Platform::Event<std::int32_t> _selectedHeroUpdated;
    std::unique_ptr<Platform::CancellationTokenSource> _loads;
};

} // namespace Vantrel::UI
