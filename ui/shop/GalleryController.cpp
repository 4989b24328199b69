/*
 * Keeps one lobby model for each displayed hero and skin, shows the selected one, and drives the
 * camera that looks at it. Init loads the models and SetHero switches between them, while Update
 * turns touches and the mouse into rotation and zoom. The active preset decides where the runners
 * stand and whether the other players' runners may be seen. Lobby session events bring those
 * runners in, move them and hide them; their models load asynchronously and stay cached per
 * player. Awake has to run before Init, because it creates the cancellation source that ends the
 * pending loads when the object is destroyed.
 */
#include "ui/shop/GalleryController.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/HeroData.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/ITeamManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/session/records/LobbySessionState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineTrackType.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/input/Input.h"
#include "platform/input/TouchPhase.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "session/launcher/GameLauncher.h"
#include "session/players/Player.h"
#include "skills/effects/EffectPoolManager.h"
#include "ui/lobby/ISocialPlatformsHolder.h"
#include "ui/lobby/LobbyVirtualCamera.h"
#include "ui/lobby/LobbyVirtualCameraBrain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace Vantrel::UI
{
namespace
{
using Engine::Data::DataManager;

// The gallery that Current() returns, as a reference so that Awake and OnDestroy can assign it.
// The last gallery to awake holds the place.
GalleryController*& LiveGallery()
{
    static GalleryController* live = nullptr;
    return live;
}

// The text of a configuration entry. Null stands for both an absent key and tables that are not
// there yet, so callers test a single result.
const std::string* ConfigText(const char* key)
{
    return DataManager::HasInstance() ? DataManager::Instance().GameConfigData().Find(key) : nullptr;
}

constexpr const char* kIsSocialParameter = "IsSocial";

// The session's team manager, when there is one whose networked object is still valid.
Core::ITeamManager* ValidTeams()
{
    Core::ITeamManager* teams = Core::VT::TeamManager();
    if (teams == nullptr)
    {
        return nullptr;
    }
    // Only a team manager that is a networked behaviour has an object whose validity can be
    // checked; any other kind is returned as it is.
    if (const auto* networked = dynamic_cast<const Platform::Net::NetworkBehaviour*>(teams))
    {
        return Tools::NetworkExtensions::IsValidBehaviour(networked) ? teams : nullptr;
    }
    return teams;
}

// The social platform of a team order, or null without a holder of the places.
Platform::Transform* SocialPlatformOf(int teamOrder)
{
    UI::Lobby::ISocialPlatformsHolder* holder = UI::Lobby::ISocialPlatformsHolder::Instance();
    return holder != nullptr ? holder->GetSocialPlatform(teamOrder) : nullptr;
}

// The lobby model of a hero's skin, or null when the hero's skin list has no such row.
const std::string* LobbyAssetOf(std::int32_t heroId, std::int32_t skinId)
{
    if (!DataManager::HasInstance())
    {
        return nullptr;
    }
    const auto* skins = DataManager::Instance().CharacterSkinData().Find(heroId);
    // Two levels can be null: Find gives null for an unknown hero, and the row it points to may
    // itself hold no list.
    if (skins == nullptr || *skins == nullptr)
    {
        return nullptr;
    }
    for (const auto& skin : **skins)
    {
        if (skin != nullptr && skin->ID == skinId)
        {
            // This points into the tables' own string, so a caller that waits before using it
            // takes a copy first.
            return &skin->LobbyAssetPath;
        }
    }
    return nullptr;
}
} // namespace

GalleryController* GalleryController::Current()
{
    return LiveGallery();
}

// Without a launcher there is no session, so callers need no null check of their own.
bool GalleryController::IsLobbySession()
{
    const Engine::GameLauncher* launcher = Engine::GameLauncher::Instance();
    return launcher != nullptr && launcher->LobbySessionState() != Engine::LobbySessionState::None;
}

// The length of the first animation clip whose name contains "Entrance", with that capital:
// "Hero_Entrance" counts, "hero_entrance" does not. The result 0 means that there is no such clip,
// and SpawnTarget takes it as the sign to use the model's animator instead.
double GalleryController::GetEntranceDuration(const Platform::PlayableDirector* director)
{
    if (director == nullptr || director->PlayableAsset() == nullptr)
    {
        return 0.0;
    }
    for (const Platform::TimelineTrack& track : director->PlayableAsset()->Tracks())
    {
        if (track.type != Platform::TimelineTrackType::Animation)
        {
            continue;
        }
        for (const Platform::TimelineClip& clip : track.clips)
        {
            if (clip.name.find("Entrance") != std::string::npos)
            {
                return clip.duration;
            }
        }
    }
    return 0.0;
}

// ---- life
// ------------------------------------------------------------------------------------------------------

void GalleryController::Awake()
{
    // The stage is part of the world, not of the screens it may be listed with.
    if (transform().Parent() != nullptr)
    {
        transform().SetParent(nullptr, false);
    }
    LiveGallery() = this;
    // A display already registered (a stand-in of the scene's) keeps the place.
    if (IGalleryController::Instance() == nullptr)
    {
        IGalleryController::SetInstance(this);
    }
    // Init and RunSetSocialRunner take their tokens from this source without a null check, so it
    // has to exist before either starts a load.
    _loads = std::make_unique<Platform::CancellationTokenSource>();
    if (const std::string* text = ConfigText(kRotationModifierKey))
    {
        float value = 0.0f;
        const char* end = text->data() + text->size();
        // from_chars reads the invariant form: a point for the decimals, no group separators.
        const auto [at, error] = std::from_chars(text->data(), end, value);
        // The whole text has to be a number: "0.5" is taken, while "0.5x" stops before the end and
        // leaves the modifier as it was.
        if (error == std::errc() && at == end)
        {
            _rotationModifier = value;
        }
    }
    if (_rotationModifier == 0.0f)
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     std::string("The configuration \"") + kRotationModifierKey +
                                         "\" is missing or not a number; drags do not turn the runner");
    }
    if (const std::string* key = ConfigText(kToggleAnimKey))
    {
        _toggleModelAnimKey = *key;
    }
    // The preset is only stored here. The rig moves when Init reaches InitCamera, or earlier if a
    // preset is set before that.
    _galleryControlData = _lobbyGalleryData;
    _camPos = _galleryControlData.CameraPosition;
}

void GalleryController::OnEnable()
{
    // The check keeps a gallery that is already registered from being registered a second time,
    // which OnDisable's single Unregister would not balance.
    if (!Platform::EventBus::IsRegistered<LobbySessionEvent>(*this))
    {
        Platform::EventBus::Register<LobbySessionEvent>(*this);
    }
}

void GalleryController::OnDisable()
{
    if (Platform::EventBus::IsRegistered<LobbySessionEvent>(*this))
    {
        Platform::EventBus::Unregister<LobbySessionEvent>(*this);
    }
    // A drag cut off by disabling must not go on after enabling, when _prevPos would still be the
    // old pointer position and the runner would jump.
    _dragging = false;
}

void GalleryController::OnDestroy()
{
    // The source is missing if Awake never ran. Cancelling comes first, so that the waits of Init
    // and RunSetSocialRunner end by exception instead of going on to fill the maps cleared below.
    if (_loads)
    {
        _loads->Cancel();
    }
    for (auto& [player, models] : _otherRunners)
    {
        for (auto& [key, model] : models)
        {
            if (Platform::GameObject* made = model.Get())
            {
                Platform::Object::Destroy(made);
            }
        }
    }
    _otherRunners.clear();
    _activatedOtherRunners.clear();
    _wantedOtherRunners.clear();
    // Another gallery may have taken the place since; only the current holder clears it. The same
    // holds for the interface's instance below.
    if (LiveGallery() == this)
    {
        LiveGallery() = nullptr;
    }
    if (IGalleryController::Instance() == this)
    {
        IGalleryController::SetInstance(nullptr);
    }
}

// ---- models
// ----------------------------------------------------------------------------------------------------

Platform::Task<void> GalleryController::Init()
{
    // A second call returns at once, even while the first is still loading, so its completion does
    // not mean that the models are there.
    if (_initialised)
    {
        co_return;
    }
    _initialised = true;
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    Platform::Transform* root = _heroRoot.Get();
    if (content == nullptr || root == nullptr || !DataManager::HasInstance())
    {
        Core::DebugPrint::LogWarning(kLogTag,
                                     "no content system, hero root or tables: the gallery shows nothing");
        // The camera still gets its preset although no model will be shown. _initialised stays
        // true, so a later call does not try again.
        InitCamera();
        co_return;
    }
    struct Load
    {
        std::int32_t Hero;
        std::int32_t Skin;
        std::string Address;
        Platform::Content::ContentHandle<Platform::Ref<Platform::GameObject>> Handle;
    };
    // The loads are all started before the first wait, so they run side by side. The vector lives
    // in the coroutine's frame, which keeps the reference captured by the wait condition valid.
    std::vector<Load> loads;
    const DataManager& tables = DataManager::Instance();
    for (const auto& hero : tables.AllHeroes())
    {
        if (hero == nullptr || !hero->ShouldDisplay() || !hero->Playable)
        {
            continue;
        }
        const auto* skins = tables.CharacterSkinData().Find(hero->ID);
        if (skins == nullptr || *skins == nullptr)
        {
            continue;
        }
        for (const auto& skin : **skins)
        {
            if (skin == nullptr)
            {
                continue;
            }
            // Placed in world space, as the stage stands.
            loads.push_back(
                {hero->ID, skin->ID, skin->LobbyAssetPath,
                 content->InstantiateAsync(Platform::Content::ContentKey(skin->LobbyAssetPath), root, true)});
        }
    }
    const Platform::CancellationToken token = _loads->Token();
    try
    {
        Platform::Task<void> loaded = Platform::WaitUntil(
            [&loads] {
                return std::all_of(loads.begin(), loads.end(),
                                   [](const Load& load) { return load.Handle.IsDone(); });
            },
            token);
        co_await loaded;
    }
    catch (const Platform::OperationCanceledException&)
    {
        // OnDestroy cancelled the wait. Nothing after this point may touch the members, not even
        // InitCamera.
        co_return;
    }
    for (Load& load : loads)
    {
        // IsDone is also true for a failed load, so success is checked for each model. One that
        // failed is reported and left out, and the others are still spawned.
        Platform::GameObject* model = load.Handle.Succeeded() ? load.Handle.Result().Get() : nullptr;
        if (model == nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag, "the lobby model " + load.Address + " did not load");
            continue;
        }
        SpawnTarget(load.Hero, load.Skin, *model);
    }
    InitCamera();
}

void GalleryController::SpawnTarget(std::int32_t heroId, std::int32_t skinId, Platform::GameObject& model)
{
    // Each model starts hidden; SetHero is what shows one.
    model.SetActive(false);
    if (const Engine::Data::HeroData* hero = DataManager::Instance().GetHero(heroId))
    {
        model.SetName(hero->FullName());
    }
    TargetInfo info;
    info.Tm = Platform::Ref<Platform::Transform>(&model.transform());
    info.EntranceDuration =
        GetEntranceDuration(model.GetComponentInChildren<Platform::PlayableDirector>(true));
    // The animator is kept only for models without an entrance clip. For the others info.Animator
    // stays null, so the restart in SetHero and the "Entrance" state check in PerformRotation pass
    // over them.
    if (info.EntranceDuration == 0.0)
    {
        info.Animator =
            Platform::Ref<Platform::Animator>(model.GetComponentInChildren<Platform::Animator>(true));
    }
    // A skin met twice keeps its first model.
    auto [at, added] = _lobbyHeroes[heroId].try_emplace(skinId, std::move(info));
    if (!added)
    {
        Platform::Object::Destroy(&model);
    }
}

// Shows the model of this hero and skin, hides the others and tells the listeners. In a lobby
// session it also passes the choice on through the local player. An unknown pair hides every model
// and leaves _selectedHero empty.
void GalleryController::SetHero(int heroId, int skinId)
{
    // The start time of the entrance, during which PerformRotation leaves the model alone.
    // Choosing the same hero again, for example in another skin, stores 0 and so sets no such
    // hold.
    _curTrackTimer = heroId != _currentHeroID ? Platform::Time::GetTime() : 0.0f;
    _modelAngle = 0.0f;
    // Two equal points add no angle, so this applies the angle just reset to 0 to the models that
    // are active now, before the switch below. It needs the new _curTrackTimer, which decides
    // which models are held back.
    PerformRotation(_prevPos, _prevPos);
    _currentHeroID = heroId;
    _selectedHero = {};
    for (auto& [hero, skins] : _lobbyHeroes)
    {
        for (auto& [skin, info] : skins)
        {
            Platform::Transform* tm = info.Tm.Get();
            if (tm == nullptr)
            {
                continue;
            }
            const bool shown = hero == heroId && skin == skinId;
            if (tm->gameObject().ActiveSelf() != shown)
            {
                tm->gameObject().SetActive(shown);
            }
            if (!shown)
            {
                continue;
            }
            _selectedHero = Platform::Ref<Platform::GameObject>(&tm->gameObject());
            Platform::Animator* animator = info.Animator.Get();
            // An animator on an inactive object has no running state to read, which is why the
            // model is activated before this point.
            if (animator != nullptr && animator->gameObject().ActiveInHierarchy() &&
                !_toggleModelAnimKey.empty())
            {
                const Platform::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
                // Restarts the state the animator is in from its beginning, so that a reselected
                // model does not resume halfway. The state named by _toggleModelAnimKey is left
                // running.
                if (!state.IsName(_toggleModelAnimKey) && animator->HasState(0, state.shortNameHash))
                {
                    animator->Play(state.shortNameHash, 0, 0.0f);
                }
            }
        }
    }
    // Listeners hear of the selection even when no model was found for it, and before the session
    // does.
    _selectedHeroUpdated.Invoke(heroId);
    // The session is told only of a runner that is really shown, and not while the preset browses
    // runners one by one. _localPlayerRef is empty until a ChangeHero event with input authority
    // has arrived.
    if (_selectedHero.Get() == nullptr || !IsLobbySession() || _galleryControlData.IsRunnerFocused ||
        !_localPlayerRef.has_value())
    {
        return;
    }
    Core::IPlayerManager* players = Core::VT::PlayerManager();
    auto* player = dynamic_cast<Engine::Player*>(players != nullptr ? players->Local() : nullptr);
    // The local player object must be the one the session event named; otherwise the choice is not
    // sent.
    if (player != nullptr && player->PlayerRef() == *_localPlayerRef)
    {
        player->RPC_LobbyHeroUpdate(heroId, skinId);
    }
}

// ---- presets and camera
// ----------------------------------------------------------------------------------------

void GalleryController::InitCamera()
{
    MoveCamera();
    if (LobbyVirtualCamera* rig = _heroVirtualCamera.Get())
    {
        float pitch = rig->transform().EulerAngles().x;
        // Brings a negative pitch into the 0 to 360 range: -10 becomes 350, the same direction.
        if (pitch < 0.0f)
        {
            pitch += 360.0f;
        }
        SetCamAngle(pitch);
    }
}

// Makes a preset current. The camera is moved first and the runners after it; both steps read
// _galleryControlData, so it has to be stored before them.
void GalleryController::SetGalleryControlData(const GalleryControlData& data)
{
    _galleryControlData = data;
    ApplyGalleryControlData();
    UpdateCharacterPosition();
}

// Returns to the default view, which depends on whether a lobby session is running at the time of
// the call.
void GalleryController::ResetGalleryControlData()
{
    SetGalleryControlData(IsLobbySession() ? _socialLobbyGalleryData : _lobbyGalleryData);
}

// Applies only the camera's part of the preset. Any zoom or height set before is lost, since
// _camPos starts again from CameraPosition.
void GalleryController::ApplyGalleryControlData()
{
    _camPos = _galleryControlData.CameraPosition;
    if (LobbyVirtualCamera* rig = _heroVirtualCamera.Get())
    {
        rig->transform().SetLocalRotation(_galleryControlData.CameraRotation);
    }
    MoveCamera();
}

// Writes _camPos to the rig. _camPos is the value the other methods change, so a position set on
// the rig directly is overwritten by the next call.
void GalleryController::MoveCamera()
{
    if (LobbyVirtualCamera* rig = _heroVirtualCamera.Get())
    {
        rig->transform().SetLocalPosition(_camPos);
    }
}

// Puts the own models where the current preset wants them, the hidden ones too, so that SetHero
// can switch without moving anything.
void GalleryController::UpdateCharacterPosition()
{
    const DataManager* tables = DataManager::HasInstance() ? &DataManager::Instance() : nullptr;
    const bool session = IsLobbySession();
    // Outside a session a remembered social platform is ignored, and the runners stand at the
    // root's origin.
    const Platform::Transform* social = session ? _socialPlatform.Get() : nullptr;
    for (auto& [hero, skins] : _lobbyHeroes)
    {
        const Engine::Data::HeroData* row = tables != nullptr ? tables->GetHero(hero) : nullptr;
        for (auto& [skin, info] : skins)
        {
            Platform::Transform* tm = info.Tm.Get();
            if (tm == nullptr)
            {
                continue;
            }
            if (_galleryControlData.IsRunnerFocused)
            {
                // A hero whose row cannot be found stands at the origin.
                tm->SetLocalPosition(row != nullptr ? row->GalleryPosition : Platform::Vector3::Zero());
            }
            else
            {
                tm->SetLocalPosition(social != nullptr ? social->Position() : Platform::Vector3::Zero());
            }
        }
    }
    if (!session)
    {
        return;
    }
    // _activatedOtherRunners lists the runners that belong on the stage, seen or not. That is how
    // the ones hidden for a runner-focused preset come back when it ends.
    for (const Platform::Ref<Platform::GameObject>& other : _activatedOtherRunners)
    {
        if (Platform::GameObject* model = other.Get())
        {
            model->SetActive(!_galleryControlData.IsRunnerFocused);
        }
    }
}

// Changes the pitch alone and keeps the rig's other two angles. Applying a preset replaces the
// whole rotation, this angle included.
void GalleryController::SetCamAngle(float angle)
{
    if (LobbyVirtualCamera* rig = _heroVirtualCamera.Get())
    {
        const Platform::Vector3 euler = rig->transform().LocalEulerAngles();
        rig->transform().SetLocalEulerAngles({angle, euler.y, euler.z});
    }
}

// The height lasts until the next zoom or preset, because PerformZoom works out x and y anew from
// the depth.
void GalleryController::SetCamHeight(float height)
{
    _camPos.y = height;
    MoveCamera();
}

// The depth is not held within the preset's limits here; the next zoom clamps it.
void GalleryController::SetCamDistance(float distance)
{
    _camPos.z = distance;
    MoveCamera();
}

void GalleryController::SetCamWidth(float width)
{
    _camPos.z = width;
    MoveCamera();
}

void GalleryController::SetPlatformVisibility(bool state)
{
    if (Platform::GameObject* platform = _heroPlatform.Get())
    {
        platform->SetActive(state);
    }
}

void GalleryController::SetRunnerUIPlatformEffect(bool state)
{
    if (Platform::GameObject* effect = _runnerUIPlatformEffect.Get())
    {
        effect->SetActive(state);
    }
}

// Switches the common root and not the models, so their own active flags, and with them the
// selection, survive being hidden.
void GalleryController::ShowHeroModel(bool show)
{
    if (Platform::Transform* root = _heroRoot.Get())
    {
        root->gameObject().SetActive(show);
    }
}

// Plays the level-up effect at the hero root's world position, unturned. Without a root or tables
// it does nothing; a missing effect row is reported.
void GalleryController::GenerateLevelUpEffect()
{
    Platform::Transform* root = _heroRoot.Get();
    if (root == nullptr || !DataManager::HasInstance())
    {
        return;
    }
    const auto* row = DataManager::Instance().EffectData().Find(_levelUpEffectID);
    if (row == nullptr || *row == nullptr)
    {
        Core::DebugPrint::LogWarning(kLogTag, "no effect row " + std::to_string(_levelUpEffectID) +
                                                  " for the level-up");
        return;
    }
    Engine::EffectPoolManager& effects = Engine::EffectPoolManager::Instance();
    effects.GenerateEffect(**row, root->Position(), Platform::Quaternion::Identity());
}

// ---- turning and zoom
// ------------------------------------------------------------------------------------------

void GalleryController::PerformRotation(const Platform::Vector3& current, const Platform::Vector3& previous)
{
    // Pointer x falls as the drag goes left, so with a positive modifier a drag to the left raises
    // the angle. With a modifier of 0.5, going from x 100 to x 130 adds -15 degrees.
    _modelAngle += (previous.x - current.x) * _rotationModifier;
    const float now = Platform::Time::GetTime();
    // Models turn in whole degrees, but the fraction stays in _modelAngle, so slow drags add up:
    // 12.7 shows as 12, and another 0.4 shows as 13.
    const Platform::Quaternion turn = Platform::Quaternion::Euler(0.0f, std::floor(_modelAngle), 0.0f);
    for (auto& [hero, skins] : _lobbyHeroes)
    {
        for (auto& [skin, info] : skins)
        {
            Platform::Transform* tm = info.Tm.Get();
            // Only active models are turned. A hidden one keeps the rotation it had.
            if (tm == nullptr || !tm->gameObject().ActiveSelf())
            {
                continue;
            }
            // While runners are looked at one by one, a model in its "Entrance" animator state is
            // not turned. This covers the models without an entrance clip; the check below covers
            // those with one.
            if (_galleryControlData.IsRunnerFocused)
            {
                const Platform::Animator* animator = info.Animator.Get();
                if (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName("Entrance"))
                {
                    continue;
                }
            }
            // An entrance of 2.5 seconds on a hero selected at time 10 keeps its model unturned
            // until 12.5. _modelAngle still adds up meanwhile. Models without an entrance clip
            // have duration 0 and are not held back.
            if (_curTrackTimer > 0.0f && info.EntranceDuration > static_cast<double>(now - _curTrackTimer))
            {
                continue;
            }
            tm->SetLocalRotation(turn);
        }
    }
    // The next drag step measures from here, even when no model was turned in this one.
    _prevPos = current;
}

// A positive amount raises the camera's z and a negative one lowers it. The clamped result goes
// back into _camPos, so input beyond a limit does not pile up and reversing takes effect at once.
void GalleryController::PerformZoom(float amount)
{
    _camPos = _galleryControlData.GetZoomedPosition(_camPos, amount);
    MoveCamera();
}

bool GalleryController::PointerOverUI(const Platform::Vector2& position)
{
    // Hit-tested now, at this frame's position: the event system's own pointer state may be a frame old.
    Platform::EventSystem* events = Platform::EventSystem::Current();
    // Without an event system there is no interface to hit, so the input counts as meant for the
    // stage.
    if (events == nullptr)
    {
        return false;
    }
    Platform::PointerEventData pointer(events);
    pointer.SetPosition(position);
    std::vector<Platform::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    return !hits.empty();
}

void GalleryController::Update()
{
    // A rig enabled while the lobby was still loading joined the brain of the scene being left.
    if (LobbyVirtualCamera* rig = _heroVirtualCamera.Get();
        rig != nullptr && rig->IsActiveAndEnabled() && LobbyVirtualCameraBrain::Current() == nullptr)
    {
        LobbyVirtualCameraBrain::Instance().Activate(*rig);
    }
    // The lock stops zooming as well as turning, as both are handled below. Outside a lobby
    // session neither is read here.
    if (_lockRotation || !IsLobbySession())
    {
        return;
    }
    // The mouse is read only when no finger is down, so that one gesture is not handled twice in a
    // frame.
    if (Platform::Input::TouchSupported() && Platform::Input::TouchCount() > 0)
    {
        HandleTouches();
    }
    else
    {
        HandleMouse();
    }
}

void GalleryController::HandleTouches()
{
    const int count = Platform::Input::TouchCount();
    // The interface is tested only before a drag begins. One that started on the stage goes on
    // when the finger slides over a button.
    if (!_dragging && PointerOverUI(Platform::Input::GetTouch(0).position))
    {
        return;
    }
    if (count == 2)
    {
        const Platform::Touch first = Platform::Input::GetTouch(0);
        const Platform::Touch second = Platform::Input::GetTouch(1);
        // With both fingers at rest the distance has not changed, so there is nothing to zoom.
        if (first.phase != Platform::TouchPhase::Moved && second.phase != Platform::TouchPhase::Moved)
        {
            return;
        }
        const Platform::Vector2 firstBefore = first.position - first.deltaPosition;
        const Platform::Vector2 secondBefore = second.position - second.deltaPosition;
        const float before = (firstBefore - secondBefore).Magnitude();
        const float now = (first.position - second.position).Magnitude();
        // Fingers closing in give a positive amount: 100 apart before and 80 now is +20, scaled by
        // the speed and the frame time.
        PerformZoom((before - now) * _pinchZoomSpeed * Platform::Time::DeltaTime());
        return;
    }
    if (count != 1)
    {
        return;
    }
    const Platform::Touch touch = Platform::Input::GetTouch(0);
    const Platform::Vector3 at(touch.position.x, touch.position.y, 0.0f);
    if (touch.phase == Platform::TouchPhase::Began)
    {
        _dragging = true;
        // The start point replaces the previous drag's last point, so the rotation below adds
        // nothing on the first frame.
        _prevPos = at;
    }
    else if (touch.phase == Platform::TouchPhase::Ended || touch.phase == Platform::TouchPhase::Canceled)
    {
        _dragging = false;
        return;
    }
    // A finger that went down on the interface never set _dragging, so moving it off onto the
    // stage does not turn the runner.
    if (_dragging)
    {
        PerformRotation(at, _prevPos);
    }
}

void GalleryController::HandleMouse()
{
    const Platform::Vector3 at = Platform::Input::MousePosition();
    // This also skips the wheel, so scrolling a list over the stage does not zoom the camera
    // behind it.
    if (!_dragging && PointerOverUI({at.x, at.y}))
    {
        return;
    }
    if (Platform::Input::GetMouseButtonDown(0))
    {
        _dragging = true;
        // The press itself must not turn the runner, so the drag starts from the current point.
        _prevPos = at;
    }
    else if (!Platform::Input::GetMouseButton(0))
    {
        _dragging = false;
    }
    if (_dragging)
    {
        PerformRotation(at, _prevPos);
    }
    const float wheel = Platform::Input::MouseScrollDelta().y;
    // The threshold is the smallest positive float, so it filters out only a wheel that did not
    // move. The sign is turned round: a positive scroll lowers the camera's z when the speed is
    // positive.
    if (std::abs(wheel) > std::numeric_limits<float>::denorm_min())
    {
        PerformZoom(-wheel * _mouseZoomSpeed);
    }
}

// ---- the lobby session
// -----------------------------------------------------------------------------------------

void GalleryController::OnEvent(const LobbySessionEvent& e)
{
    switch (e.EventType)
    {
    case LobbySessionEvent::E::ExitRoom:
        // The runners go first, and the social platform is forgotten before the reset, so that
        // UpdateCharacterPosition cannot put the own models back on it.
        DeactivateOtherRunners();
        _localPlayerRef.reset();
        _socialPlatform = {};
        ResetGalleryControlData();
        _lockRotation = false;
        break;
    case LobbySessionEvent::E::ChangeHero:
        // Nothing waits for this task. A runner that loads slowly appears later, if it is still
        // the wanted one.
        SetSocialRunner(e.HasInputAuthority, e.PlayerRef, e.JoinedPlayerInfo.HeroId, e.SkinId).Forget();
        if (e.HasInputAuthority)
        {
            _localPlayerRef = e.PlayerRef;
        }
        // A player browsing runners keeps that view and can go on turning the model when someone
        // changes hero.
        if (!_galleryControlData.IsRunnerFocused)
        {
            _lockRotation = true;
            _galleryControlData = _socialLobbyGalleryData;
            // Only the camera is applied. The own runners were already placed by SetSocialRunner
            // when the event is the local player's and a platform was found.
            ApplyGalleryControlData();
        }
        break;
    case LobbySessionEvent::E::AlignPlayers:
        SocialPlayerAlign();
        break;
    case LobbySessionEvent::E::ExitOtherPlayer:
        SocialPlayerExit(e.PlayerRef, e.JoinedPlayerInfo.HeroId, e.SkinId);
        break;
    default:
        break;
    }
}

// ---- the other players' runners
// -------------------------------------------------------------------------------

Platform::GameObject* GalleryController::OtherRunner(Platform::Net::PlayerRef playerRef, std::int32_t heroId,
                                                     std::int32_t skinId) const
{
    const auto player = _otherRunners.find(playerRef);
    if (player == _otherRunners.end())
    {
        return nullptr;
    }
    // The stored reference can outlive its model, so an entry whose object is gone also gives null
    // and the caller loads it again.
    const auto model = player->second.find({heroId, skinId});
    return model != player->second.end() ? model->second.Get() : nullptr;
}

// Moves all own models, the hidden ones too, to the platform and clears the angle left by earlier
// drags.
void GalleryController::PlaceOwnRunners(const Platform::Transform& platform)
{
    const Platform::Vector3 at = platform.Position();
    for (auto& [hero, skins] : _lobbyHeroes)
    {
        for (auto& [skin, info] : skins)
        {
            if (Platform::Transform* tm = info.Tm.Get())
            {
                tm->SetPosition(at);
                tm->SetRotation(Platform::Quaternion::Identity());
            }
        }
    }
}

// Hides the model and takes it off the list of runners on the stage. It stays in _otherRunners for
// reuse. References whose object has gone are dropped in the same pass.
void GalleryController::DeactivateOtherRunner(Platform::GameObject& model)
{
    model.SetActive(false);
    std::erase_if(_activatedOtherRunners, [&model](const Platform::Ref<Platform::GameObject>& used)
                  { return used.Get() == &model || used.Get() == nullptr; });
}

// For the local player this only remembers the platform and moves the own models, and is finished
// on return. For another player it hides the current runner at once and leaves the loading to
// RunSetSocialRunner.
Platform::Task<void> GalleryController::SetSocialRunner(bool isLocalPlayer,
                                                        Platform::Net::PlayerRef playerRef,
                                                        std::int32_t heroId, std::int32_t skinId)
{
    if (isLocalPlayer)
    {
        Core::ITeamManager* teams = Core::VT::TeamManager();
        Platform::Transform* platform =
            teams != nullptr ? SocialPlatformOf(teams->GetTeamOrder(playerRef)) : nullptr;
        // The platform is remembered even under a runner-focused preset, where nothing is moved,
        // so that UpdateCharacterPosition can use it once the preset changes.
        _socialPlatform = Platform::Ref<Platform::Transform>(platform);
        if (platform != nullptr && !_galleryControlData.IsRunnerFocused)
        {
            PlaceOwnRunners(*platform);
        }
        return Platform::Task<void>::CompletedTask();
    }
    // The runner this player showed before goes; the new one comes (made, or taken from the ones kept).
    if (auto player = _otherRunners.find(playerRef); player != _otherRunners.end())
    {
        for (auto& [key, model] : player->second)
        {
            if (Platform::GameObject* made = model.Get())
            {
                DeactivateOtherRunner(*made);
            }
        }
    }
    // Records the latest choice before the load starts. RunSetSocialRunner compares against it
    // afterwards to tell whether its model is still wanted.
    _wantedOtherRunners[playerRef] = {heroId, skinId};
    return RunSetSocialRunner(Platform::Ref<GalleryController>(this), playerRef, heroId, skinId);
}

// Static, with a reference to the gallery instead of this, because the gallery may be destroyed
// during the wait.
Platform::Task<void> GalleryController::RunSetSocialRunner(Platform::Ref<GalleryController> self,
                                                           Platform::Net::PlayerRef playerRef,
                                                           std::int32_t heroId, std::int32_t skinId)
{
    GalleryController* gallery = self.Get();
    if (gallery == nullptr)
    {
        co_return;
    }
    // A model kept from an earlier choice is used without loading, so going back to a former
    // runner needs no wait.
    Platform::GameObject* model = gallery->OtherRunner(playerRef, heroId, skinId);
    if (model == nullptr)
    {
        const std::string* address = LobbyAssetOf(heroId, skinId);
        Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
        Platform::Transform* root = gallery->_heroRoot.Get();
        if (address == nullptr || content == nullptr || root == nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag, "no lobby model for runner " + std::to_string(heroId) +
                                                      " in skin " + std::to_string(skinId));
            co_return;
        }
        // Copied because the string belongs to the tables and is needed again after the wait, for
        // the warning.
        const std::string path = *address;
        const Platform::CancellationToken token = gallery->_loads->Token();
        Platform::Content::ContentHandle<Platform::Ref<Platform::GameObject>> handle =
            content->InstantiateAsync(Platform::Content::ContentKey(path), root, true);
        try
        {
            Platform::Task<void> loaded = Platform::WaitUntil([&handle] { return handle.IsDone(); }, token);
            co_await loaded;
        }
        catch (const Platform::OperationCanceledException&)
        {
            co_return;
        }
        // The pointer taken before the wait may be stale, so it is fetched from the reference
        // again before any member is used.
        gallery = self.Get();
        model = handle.Succeeded() ? handle.Result().Get() : nullptr;
        if (gallery == nullptr || model == nullptr)
        {
            Core::DebugPrint::LogWarning(kLogTag, "the lobby model " + path + " did not load");
            co_return;
        }
        // Another choice of the same runner made its model while this one loaded: that one is kept.
        if (Platform::GameObject* kept = gallery->OtherRunner(playerRef, heroId, skinId))
        {
            // If a player goes from A to B and back to A while A is loading, A is loaded twice.
            // The first to finish is stored; the second comes here and gives up its own instance.
            // Destroying it directly is the fallback when the content system does not take it
            // back.
            if (Platform::Content::ContentSystem* system = Platform::Content::ContentSystem::Current();
                system == nullptr || !system->ReleaseInstance(model))
            {
                Platform::Object::Destroy(model);
            }
            model = kept;
        }
        else
        {
            // Hidden until the check below, since the player may have changed runner or left
            // during the load.
            model->SetActive(false);
            gallery->_otherRunners[playerRef][{heroId, skinId}] = Platform::Ref<Platform::GameObject>(model);
        }
    }
    // If a player chose A and then B, A's load ends here: the model stays hidden in the cache
    // while B is shown. After an exit there is no entry at all, with the same result.
    const auto wanted = gallery->_wantedOtherRunners.find(playerRef);
    if (wanted == gallery->_wantedOtherRunners.end() || wanted->second != RunnerKey{heroId, skinId})
    {
        co_return;
    }
    Core::ITeamManager* teams = Core::VT::TeamManager();
    gallery->ActivateOtherRunner(*model, teams != nullptr ? SocialPlatformOf(teams->GetTeamOrder(playerRef))
                                                          : nullptr);
}

// Puts another player's runner on the stage. A null platform leaves it where it stands.
void GalleryController::ActivateOtherRunner(Platform::GameObject& model, Platform::Transform* platform)
{
    // Under a runner-focused preset the model stays hidden but is still listed below, so that
    // UpdateCharacterPosition shows it when the preset changes.
    model.SetActive(!_galleryControlData.IsRunnerFocused);
    if (platform != nullptr)
    {
        model.transform().SetPosition(platform->Position());
    }
    // Two finished loads of the same choice can both activate the one kept model, so it is added
    // only if it is not listed yet.
    if (std::none_of(_activatedOtherRunners.begin(), _activatedOtherRunners.end(),
                     [&model](const Platform::Ref<Platform::GameObject>& used)
                     { return used.Get() == &model; }))
    {
        _activatedOtherRunners.emplace_back(&model);
    }
    if (Platform::Animator* animator = model.GetComponentInChildren<Platform::Animator>(true))
    {
        const int isSocial = Platform::Animator::StringToHash(kIsSocialParameter);
        // A model whose controller has no social pose stands as it is.
        if (animator->HasParameter(isSocial, Platform::AnimatorControllerParameterType::Bool))
        {
            animator->SetBool(isSocial, true);
        }
    }
}

void GalleryController::SocialPlayerExit(Platform::Net::PlayerRef playerRef, std::int32_t heroId,
                                         std::int32_t skinId)
{
    // Without a valid team manager the exit is ignored, and the runner stays as it is until the
    // room is left or another choice hides it.
    if (ValidTeams() == nullptr)
    {
        return;
    }
    // A model still loading for the player stays hidden when it comes.
    if (auto wanted = _wantedOtherRunners.find(playerRef);
        wanted != _wantedOtherRunners.end() && wanted->second == RunnerKey{heroId, skinId})
    {
        _wantedOtherRunners.erase(wanted);
    }
    if (Platform::GameObject* model = OtherRunner(playerRef, heroId, skinId))
    {
        // A runner not cached for this player gives null above and needs no hiding.
        DeactivateOtherRunner(*model);
    }
}

// Moves the runners to the platforms of the current team order, for when that order has changed.
// It shows and hides nothing.
void GalleryController::SocialPlayerAlign()
{
    Core::ITeamManager* teams = ValidTeams();
    if (teams == nullptr)
    {
        return;
    }
    if (_localPlayerRef.has_value())
    {
        const int order = teams->GetTeamOrder(*_localPlayerRef);
        // A negative order means that the player has no place, so the platform known before is
        // kept.
        if (order >= 0)
        {
            Platform::Transform* platform = SocialPlatformOf(order);
            _socialPlatform = Platform::Ref<Platform::Transform>(platform);
            if (platform != nullptr && !_galleryControlData.IsRunnerFocused)
            {
                PlaceOwnRunners(*platform);
            }
        }
    }
    for (auto& [player, models] : _otherRunners)
    {
        const int order = teams->GetTeamOrder(player);
        Platform::Transform* platform = order >= 0 ? SocialPlatformOf(order) : nullptr;
        // A player without a place or platform is skipped, and the runner stays where it was.
        if (platform == nullptr)
        {
            continue;
        }
        for (auto& [key, model] : models)
        {
            Platform::GameObject* made = model.Get();
            // Of the models cached for a player, only those on the stage are moved. The others get
            // their position in ActivateOtherRunner when they are next shown.
            if (made != nullptr && std::any_of(_activatedOtherRunners.begin(), _activatedOtherRunners.end(),
                                               [made](const Platform::Ref<Platform::GameObject>& used)
                                               { return used.Get() == made; }))
            {
                made->transform().SetPosition(platform->Position());
            }
        }
    }
}

// Hides the other players' runners but keeps their models in _otherRunners, so that a later choice
// of the same runner by the same player needs no load.
void GalleryController::DeactivateOtherRunners()
{
    for (auto& [player, models] : _otherRunners)
    {
        for (auto& [key, model] : models)
        {
            if (Platform::GameObject* made = model.Get())
            {
                made->SetActive(false);
            }
        }
    }
    _activatedOtherRunners.clear();
    // With no wanted entry left, a model still loading is stored hidden instead of appearing after
    // the room was left.
    _wantedOtherRunners.clear();
}

} // namespace Vantrel::UI
