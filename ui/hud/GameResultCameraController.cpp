/*
 * Drives the result stage from two phase events of its own peer. POTG fills the slots from the
 * final ranking and starts one asynchronous load per slot that needs a model; GameResult switches
 * on the stage parts and starts the panel's delay. Awake must build the slots first, because the
 * loads address them by index. The loads and the panel delay both depend on _loads, which
 * OnDestroy closes, and both check that the component still exists when they resume.
 */
#include "ui/hud/GameResultCameraController.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/EventBus.h"

#include <charconv>
#include <string>

namespace Vantrel::UI
{

namespace
{

constexpr const char* kStageLogTag = "GameResultCameraController";

} // namespace

// The name is hashed once, on the first call, and the static keeps the result for later calls;
// Victory does the same.
int GameResultCameraController::VictoryRank()
{
    static const int hash = Platform::Animator::StringToHash("VictoryRank");
    return hash;
}

int GameResultCameraController::Victory()
{
    static const int hash = Platform::Animator::StringToHash("Victory");
    return hash;
}

// Copies the configured fields only. Slots, loads, the winning timeline and the peer belong to one
// instance, and Awake sets up the peer and the slots anew.
GameResultCameraController::GameResultCameraController(const GameResultCameraController& other)
    : Cloneable(other), EventListener<Engine::GamePhaseChangedEvent>(other),
      _targetCamera(other._targetCamera), _targetScale(other._targetScale),
      _directionalLight(other._directionalLight), _effect(other._effect), _points(other._points),
      _resultRunnerUI(other._resultRunnerUI)
{
}

// Takes the peer before Start and OnEvent compare against it, and makes one slot per point, so
// that slot i always stands on point i.
void GameResultCameraController::Awake()
{
    _peer.Take();
    _characterData.resize(_points.size());
    for (std::size_t i = 0; i < _points.size(); ++i)
    {
        _characterData[i].Point = _points[i];
    }
}

void GameResultCameraController::Start()
{
    // A panel that was configured is kept; the search runs only when there is none.
    if (_resultRunnerUI.Get() == nullptr)
    {
        // The panel is the HUD's, made for the same peer.
        for (InGameResultRunnerUI* panel : Platform::Object::FindObjectsOfType<InGameResultRunnerUI>(true))
        {
            if (panel->Peer().Peer() == _peer.Peer())
            {
                _resultRunnerUI = Platform::Ref<InGameResultRunnerUI>(panel);
            }
        }
    }
    // Comes after the search so that a panel found just now is hidden too.
    DeactivateResultCamera();
}

void GameResultCameraController::OnEnable()
{
    Platform::EventBus::Register<Engine::GamePhaseChangedEvent>(*this);
}

void GameResultCameraController::OnDisable()
{
    Platform::EventBus::Unregister<Engine::GamePhaseChangedEvent>(*this);
}

void GameResultCameraController::OnDestroy()
{
    _loads.Close();
}

void GameResultCameraController::OnEvent(const Engine::GamePhaseChangedEvent& e)
{
    // Several peers can share the event bus, so a phase change from another peer's match must not
    // move this stage.
    if (!_peer.Accepts(e.Source))
    {
        return;
    }
    if (e.Phase == Engine::GamePhase::POTG)
    {
        SpawnResultCharacters();
    }
    else if (e.Phase == Engine::GamePhase::GameResult)
    {
        ActivateResultCamera();
    }
}

void GameResultCameraController::SetCameraActive(bool active)
{
    if (Platform::GameObject* camera = _targetCamera.Get())
    {
        camera->SetActive(active);
    }
}

void GameResultCameraController::DeactivateResultCamera()
{
    SetCameraActive(false);
    for (const Platform::Ref<Platform::GameObject>* part : {&_directionalLight, &_effect})
    {
        if (Platform::GameObject* object = part->Get())
        {
            object->SetActive(false);
        }
    }
    if (InGameResultRunnerUI* panel = _resultRunnerUI.Get())
    {
        panel->gameObject().SetActive(false);
    }
    for (const GameResultCharacterData& slot : _characterData)
    {
        if (Platform::GameObject* point = slot.Point.Get())
        {
            point->SetActive(false);
        }
    }
}

// Works in two passes: the first writes hero, skin and place into the slots, the second shows or
// loads the models. Without a ranking the slots keep what they held.
void GameResultCameraController::SpawnResultCharacters()
{
    {
        // The player lookup has to run as this stage's peer; the scope ends before the loads
        // start.
        const HudPeer::Scope scope(_peer);
        const Engine::IGameModeManager* modes = Engine::IGameModeManager::Instance();
        const auto ordered =
            modes != nullptr ? Engine::PlayerManager::RankOrderedPlayers(modes->Mode()) : std::nullopt;
        if (ordered)
        {
            // Stops at the shorter of the two lists. With 3 ranked players and 4 points, slots 0
            // to 2 get places 1 to 3 and slot 3 keeps hero 0, which the second pass skips.
            for (std::size_t i = 0; i < ordered->size() && i < _characterData.size(); ++i)
            {
                GameResultCharacterData& slot = _characterData[i];
                slot.HeroId = (*ordered)[i]->HeroID();
                slot.SkinId = (*ordered)[i]->SkinID();
                slot.Rank = static_cast<int>(i) + 1;
            }
        }
    }
    for (std::size_t i = 0; i < _characterData.size(); ++i)
    {
        GameResultCharacterData& slot = _characterData[i];
        if (Platform::GameObject* model = slot.ResultCharacter.Get())
        {
            model->SetActive(true);
            continue;
        }
        // Hero 0 marks a slot nobody filled. A slot still loading is passed over, or a second
        // highlight would put two models on one point.
        if (slot.HeroId == 0 || slot.Loading)
        {
            continue;
        }
        const Engine::Data::CharacterSkinData* skin =
            Engine::Data::DataManager::HasInstance()
                ? Engine::Data::DataManager::Instance().GetSkin(slot.SkinId, slot.HeroId)
                : nullptr;
        // The row must also belong to the slot's hero, so a row of another hero counts as no skin.
        if (skin == nullptr || skin->HeroId != slot.HeroId)
        {
            Core::DebugPrint::LogError(kStageLogTag, "no skin " + std::to_string(slot.SkinId) + " of hero " +
                                                         std::to_string(slot.HeroId) + ": place " +
                                                         std::to_string(slot.Rank) + " stays empty");
            continue;
        }
        // Set before the call, because the load clears the flag itself and may do so before it
        // returns, as when the point is gone.
        slot.Loading = true;
        LoadResultCharacter(i, skin->LobbyAssetPath).Forget();
    }
}

// Loads one slot's model and, once it has arrived, poses it and refreshes the panel. The address
// is taken by value because the coroutine can outlive the caller's string.
Platform::Task<void> GameResultCameraController::LoadResultCharacter(std::size_t index, std::string address)
{
    Platform::Ref<GameResultCameraController> self(this);
    Platform::GameObject* point = _characterData[index].Point.Get();
    if (point == nullptr)
    {
        _characterData[index].Loading = false;
        co_return;
    }
    Platform::Task<Platform::GameObject*> loading =
        _loads.Instantiate(*point, address, kStageLogTag, "the result model");
    Platform::GameObject* model = co_await loading;
    // The stage may have been destroyed while the model loaded, so members are used only through
    // this checked pointer, and the slot is looked up again.
    GameResultCameraController* stage = self.Get();
    if (stage == nullptr)
    {
        co_return;
    }
    GameResultCharacterData& slot = stage->_characterData[index];
    // Cleared before the result is examined, so that after a failed load a later highlight can try
    // again.
    slot.Loading = false;
    if (model == nullptr)
    {
        co_return;
    }
    slot.ResultCharacter = Platform::Ref<Platform::GameObject>(model);
    model->transform().SetLocalScale(stage->_targetScale);
    Platform::Animator* animator = model->GetComponentInChildren<Platform::Animator>(true);
    slot.Animator = Platform::Ref<Platform::Animator>(animator);
    if (animator != nullptr)
    {
        // Shown before its timeline plays: a director plays only in the shown world.
        if (Platform::GameObject* shown = slot.Point.Get())
        {
            shown->SetActive(true);
        }
    }
    Engine::RunnerWinningTimeline* timeline = model->GetComponent<Engine::RunnerWinningTimeline>();
    stage->_winningTimeline = Platform::Ref<Engine::RunnerWinningTimeline>(timeline);
    if (timeline != nullptr)
    {
        timeline->PlayWinTimeline();
        // The timeline takes over the view, and ActivateResultCamera leaves the stage camera off
        // for as long as _winningTimeline is set.
        stage->SetCameraActive(false);
    }
    if (InGameResultRunnerUI* panel = stage->_resultRunnerUI.Get())
    {
        panel->UpdateData();
    }
    if (animator != nullptr)
    {
        animator->SetTrigger(Victory());
        // Place 1 sends 1 to the animator; places 2, 3 and beyond all send 4.
        animator->SetInteger(VictoryRank(), slot.Rank == 1 ? kWinnerRank : kOtherRank);
    }
}

// Reads the delay as text and accepts it only if the whole text is a non-negative integer. A
// missing manager or key leaves the text empty, which ends in the same warning and 0.
int GameResultCameraController::PanelDelaySeconds()
{
    std::string text;
    if (Engine::Data::DataManager::HasInstance())
    {
        if (const std::string* value =
                Engine::Data::DataManager::Instance().GameConfigData().Find(kPanelDelayKey))
        {
            text = *value;
        }
    }
    int seconds = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, seconds);
    // Checking that parsing reached the end rejects trailing characters: "5" gives 5, while "5s"
    // and "2.5" stop early and give 0. A number too large for int sets the error, and "-1" fails
    // the sign test.
    if (text.empty() || error != std::errc() || at != end || seconds < 0)
    {
        Platform::Debug::LogWarning(std::string(kPanelDelayKey) + " is not a whole number of seconds (\"" +
                                    text + "\"): the runner panel shows at once");
        return 0;
    }
    return seconds;
}

// The panel's wait runs on its own, so camera, light and effect come on at once and only the panel
// is late.
void GameResultCameraController::ActivateResultCamera()
{
    ShowPanelAfter(PanelDelaySeconds(), _loads.Token()).Forget();
    if (_winningTimeline.Get() == nullptr)
    {
        SetCameraActive(true);
    }
    for (const Platform::Ref<Platform::GameObject>* part : {&_directionalLight, &_effect})
    {
        if (Platform::GameObject* object = part->Get())
        {
            object->SetActive(true);
        }
    }
}

// A cancelled wait ends without showing the panel. After a completed one, both the stage and the
// panel are checked again, since either may have gone in the meantime.
Platform::Task<void> GameResultCameraController::ShowPanelAfter(int seconds,
                                                                Platform::CancellationToken token)
{
    Platform::Ref<GameResultCameraController> self(this);
    try
    {
        Platform::Task<void> wait = Platform::Delay(static_cast<float>(seconds), token);
        co_await wait;
    }
    catch (const Platform::OperationCanceledException&)
    {
        co_return;
    }
    if (GameResultCameraController* stage = self.Get())
    {
        if (InGameResultRunnerUI* panel = stage->_resultRunnerUI.Get())
        {
            panel->gameObject().SetActive(true);
        }
    }
}

} // namespace Vantrel::UI
