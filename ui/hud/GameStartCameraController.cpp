/*
 * Fills the start stage with models and switches it by phase. Start copies each player's hero into
 * a slot and calls SpawnLobbyCharacters; SpawnSDCharacters can later swap in the other model on
 * the same points. Both reuse a model already in the slot and otherwise go through Load, which
 * stores the result under the slot's index. Awake must have built the slots before any of this.
 * Phase events of the stage's own peer then put the stage away or play the directors stored by the
 * loads.
 */
#include "ui/hud/GameStartCameraController.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI
{

namespace
{

constexpr const char* kStartStageLogTag = "GameStartCameraController";

// The hero's first skin row, whatever skin its player chose (null without one).
const Engine::Data::CharacterSkinData* FirstSkin(std::int32_t heroId)
{
    if (!Engine::Data::DataManager::HasInstance())
    {
        return nullptr;
    }
    const auto& skins = Engine::Data::DataManager::Instance().CharacterSkinData();
    const auto* list = skins.Find(heroId);
    // Three cases count as no skin: the hero has no entry, the entry is null, or its list is
    // empty. Past this test front() is valid.
    if (list == nullptr || *list == nullptr || (*list)->empty())
    {
        return nullptr;
    }
    return (*list)->front().get();
}

} // namespace

// Copies only the configured camera, light and points; slots, loads and peer are made afresh for
// each instance.
GameStartCameraController::GameStartCameraController(const GameStartCameraController& other)
    : Cloneable(other), EventListener<Engine::GamePhaseChangedEvent>(other),
      _targetCamera(other._targetCamera), _directionalLight(other._directionalLight), _points(other._points)
{
}

// Takes the peer that Start and OnEvent rely on and pairs slot i with point i.
void GameStartCameraController::Awake()
{
    _peer.Take();
    _characterData.resize(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i)
    {
        _characterData[i].Point = _points[i];
    }
}

void GameStartCameraController::Start()
{
    {
        // The registry is read as this stage's peer, and the scope closes before the models are
        // requested.
        const HudPeer::Scope scope(_peer);
        const std::vector<Engine::IPlayer*> players = Engine::PlayerManager::TotalPlayers();
        // Players beyond the last point get no slot: with 6 players and 4 points, the first 4 are
        // shown. With fewer players the remaining slots keep hero 0 and stay empty.
        for (std::size_t i = 0; i < players.size() && i < _characterData.size(); ++i)
        {
            _characterData[i].HeroID = players[i]->HeroID();
        }
    }
    // Must follow the loop above, since a slot whose hero is still 0 loads nothing.
    SpawnLobbyCharacters();
}

void GameStartCameraController::OnEnable()
{
    Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
}

void GameStartCameraController::OnDisable()
{
    Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
}

void GameStartCameraController::OnDestroy()
{
    _loads.Close();
}

void GameStartCameraController::OnEvent(const Engine::GamePhaseChangedEvent& e)
{
    // Phase changes of other peers are ignored, so each stage follows its own match.
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (e.Phase == Engine::GamePhase::Countdown)
    {
        DeactivateResultCamera();
    }
    else if (e.Phase == Engine::GamePhase::ReadyCamera)
    {
        PlayLobbyAnimator();
    }
}

// Each slot first hides its in-race model, so the two kinds do not overlap on one point, then
// shows the lobby model it has or requests one.
void GameStartCameraController::SpawnLobbyCharacters()
{
    for (std::size_t i = 0; i < _characterData.size(); ++i)
    {
        GameStartCharacterData& slot = _characterData[i];
        if (Platform::GameObject* sd = slot.SDCharacter.Get())
        {
            sd->SetActive(false);
        }
        if (Platform::GameObject* lobby = slot.LobbyCharacter.Get())
        {
            lobby->SetActive(true);
            continue;
        }
        const Engine::Data::CharacterSkinData* skin = slot.HeroID != 0 ? FirstSkin(slot.HeroID) : nullptr;
        // The flag keeps a repeated call from loading a second lobby model while the first is on
        // its way.
        if (skin != nullptr && !slot.LoadingLobby)
        {
            slot.LoadingLobby = true;
            Load(i, skin->LobbyAssetPath, true).Forget();
        }
    }
}

// The mirror of SpawnLobbyCharacters, using the row's AssetPath. The lobby model is hidden at
// once, so a point stays empty until a first in-race model has loaded.
void GameStartCameraController::SpawnSDCharacters()
{
    for (std::size_t i = 0; i < _characterData.size(); ++i)
    {
        GameStartCharacterData& slot = _characterData[i];
        if (Platform::GameObject* lobby = slot.LobbyCharacter.Get())
        {
            lobby->SetActive(false);
        }
        if (Platform::GameObject* sd = slot.SDCharacter.Get())
        {
            sd->SetActive(true);
            continue;
        }
        const Engine::Data::CharacterSkinData* skin = slot.HeroID != 0 ? FirstSkin(slot.HeroID) : nullptr;
        if (skin != nullptr && !slot.LoadingSD)
        {
            slot.LoadingSD = true;
            Load(i, skin->AssetPath, false).Forget();
        }
    }
}

// The index and the copied address stay valid across the wait, whatever becomes of the caller's
// arguments.
Platform::Task<void> GameStartCameraController::Load(std::size_t index, std::string address, bool lobby)
{
    Platform::Ref<GameStartCameraController> self(this);
    Platform::GameObject* point = _characterData[index].Point.Get();
    if (point == nullptr)
    {
        co_return;
    }
    Platform::Task<Platform::GameObject*> loading =
        _loads.Instantiate(*point, address, kStartStageLogTag, "the stage model");
    Platform::GameObject* model = co_await loading;
    // The stage may be gone by the time the model arrives; nothing of it is touched before this
    // check.
    GameStartCameraController* stage = self.Get();
    if (stage == nullptr)
    {
        co_return;
    }
    GameStartCharacterData& slot = stage->_characterData[index];
    (lobby ? slot.LoadingLobby : slot.LoadingSD) = false;
    // The loading flag is already cleared here, so a later spawn call can try a failed model
    // again.
    if (model == nullptr)
    {
        co_return;
    }
    model->transform().SetLocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
    if (lobby)
    {
        slot.LobbyCharacter = Platform::Ref<Platform::GameObject>(model);
        Platform::PlayableDirector* director =
            model->GetComponentInChildren<Platform::PlayableDirector>(true);
        slot.LobbyDirector = Platform::Ref<Platform::PlayableDirector>(director);
        if (director != nullptr)
        {
            // Holds the lobby model still until PlayLobbyAnimator starts the stored directors.
            director->Stop();
        }
    }
    else
    {
        slot.SDCharacter = Platform::Ref<Platform::GameObject>(model);
    }
}

void GameStartCameraController::SetPointsActive(bool active)
{
    for (const GameStartCharacterData& slot : _characterData)
    {
        if (Platform::GameObject* point = slot.Point.Get())
        {
            point->SetActive(active);
        }
    }
}

// The light goes the opposite way to the camera and points: off while the stage is up, on again
// once DeactivateResultCamera puts it away.
void GameStartCameraController::ActivateResultCamera()
{
    if (Platform::GameObject* camera = _targetCamera.Get())
    {
        camera->SetActive(true);
    }
    if (Platform::GameObject* light = _directionalLight.Get())
    {
        light->SetActive(false);
    }
    SetPointsActive(true);
}

void GameStartCameraController::DeactivateResultCamera()
{
    if (Platform::GameObject* camera = _targetCamera.Get())
    {
        camera->SetActive(false);
    }
    if (Platform::GameObject* light = _directionalLight.Get())
    {
        light->SetActive(true);
    }
    // Switching off the points hides the models standing under them but keeps them in their slots
    // for reuse.
    SetPointsActive(false);
}

// Reaches only slots whose lobby model has loaded and has a director; the others are passed over.
void GameStartCameraController::PlayLobbyAnimator()
{
    for (const GameStartCharacterData& slot : _characterData)
    {
        if (Platform::PlayableDirector* director = slot.LobbyDirector.Get())
        {
            director->Play();
        }
    }
}

} // namespace Vantrel::UI
