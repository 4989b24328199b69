/*
 * Ties a networked runner to its look, HUD, stats and the match's managers. Awake builds the look
 * that Spawned uses without a null test, so waking has to come first. Spawned registers the runner
 * with the event bus and the agent manager and sets its starting values; Despawned undoes the
 * registrations and leaves rank and position in the player's record. Shared match values are set
 * at spawn only behind a state-authority test, while texts, bars and materials are set on the copy
 * at hand. The local player's runner is also kept in one slot for the whole process.
 */
#include "hero/VTHeroController.h"

#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/core/IAgentManager.h"
#include "framework/core/IGamePhaseManager.h"
#include "framework/core/VT.h"
#include "hero/IBotController.h"
#include "hero/ICheckPointManager.h"
#include "hero/IDeadZoneController.h"
#include "hero/IInputManager.h"
#include "hero/IVTCrown.h"
#include "hero/RunnerLook.h"
#include "hero/RunnerPrefabs.h"
#include "hero/VTHeroStatsStorage.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/movement/RunnerPassThrough.h"
#include "hero/ui/IEmojiUI.h"
#include "hero/ui/IHpBarUI.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/GamePhase.h"
#include "match/core/modes/IGameModeManager.h"
#include "match/core/modes/IGamePlayDataManager.h"
#include "match/core/modes/MissionRecord.h"
#include "match/core/modes/PlayerPlayData.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/ui/hud/ItemUIEvent.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "match/core/ui/hud/RoundTimerUIEvent.h"
#include "match/core/ui/hud/SpectatorUIEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "match/core/ui/hud/WorldEffectTextUIEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/toolkit/EventBus.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vantrel::Engine
{

namespace
{

// The slot holds a reference, not ownership, and reads null once its runner is destroyed.
Platform::Ref<VTHeroController>& LocalRef()
{
    static Platform::Ref<VTHeroController> local;
    return local;
}

SceneType CurrentScene()
{
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    return scenes != nullptr ? scenes->SceneType() : SceneType::NONE;
}

// Another spawned copy of the runner's player's runner (another peer's in the same process), which holds the
// stats authority when the runner does, made the storage for its own model.
bool HeldByAnotherCopy(const VTHeroController& runner, const StatsStorage& storage)
{
    const VTObject* object = storage.Object();
    const auto* holder =
        object != nullptr ? object->GetComponentInParent<VTNetworkObjectController>(true) : nullptr;
    // The storage is not held elsewhere if its model is gone, belongs to this runner or to another
    // player, or sits on a copy that is not spawned.
    if (holder == nullptr || holder == &runner || holder->PlayerRef() != runner.PlayerRef() ||
        holder->Object() == nullptr || !holder->Object()->IsSpawned())
    {
        return false;
    }
    // Sharing is refused in one case only: this copy has the state authority and the holder does
    // not. Two copies without authority share.
    return holder->HasStateAuthority() || !runner.HasStateAuthority();
}

} // namespace

VTHeroController::VTHeroController() = default;

// Copies tuning values and scene references only. The listener bases are built fresh, so a clone
// is not registered for events, and its look and cancellation sources come from its own Awake.
VTHeroController::VTHeroController(const VTHeroController& other)
    : Cloneable(other), Platform::EventListener<UI::FeverTimeEvent>(),
      Platform::EventListener<UI::HitActionEvent>(), _ownerOutlineColor(other._ownerOutlineColor),
      _otherCharacterOutlineColor(other._otherCharacterOutlineColor),
      _minMaxRunAnimationSpeed(other._minMaxRunAnimationSpeed),
      _minMaxRunAnimationSpeedRate(other._minMaxRunAnimationSpeedRate),
      _damageShakeAmplitude(other._damageShakeAmplitude), _damageShakeFrequency(other._damageShakeFrequency),
      _damageShakeDuration(other._damageShakeDuration), _blinkEffectDuration(other._blinkEffectDuration),
      _characterNameColorPalette(other._characterNameColorPalette)
{
    // The scene references still point into the original; OnCloned points them at the copy's objects.
    _hpBar = other._hpBar;
    _emoji = other._emoji;
    _playerNameText = other._playerNameText;
    _velocityText = other._velocityText;
    _canvas = other._canvas;
    _directionGuide = other._directionGuide;
    _offScreenIndicator = other._offScreenIndicator;
}

VTHeroController::~VTHeroController() = default;

void VTHeroController::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkObjectController::OnCloned(map);
    _hpBar = map.Map(_hpBar);
    _emoji = map.Map(_emoji);
    _playerNameText = map.Map(_playerNameText);
    _velocityText = map.Map(_velocityText);
    _canvas = map.Map(_canvas);
    _directionGuide = map.Map(_directionGuide);
    _offScreenIndicator = map.Map(_offScreenIndicator);
}

VTHeroController* VTHeroController::Local()
{
    return LocalRef().Get();
}

Platform::GameObject& VTHeroController::AgentGameObject() const
{
    return gameObject();
}

Platform::Transform& VTHeroController::AgentTransform() const
{
    return transform();
}

bool VTHeroController::IsOwnRunner() const
{
    return HasInputAuthority();
}

bool VTHeroController::IsBot() const
{
    const IPlayer* player = PlayerManager::Get(PlayerRef());
    return player != nullptr && player->IsBot();
}

void VTHeroController::Awake()
{
    // The controller goes in before the base class wakes, so that the base finds the animator
    // already equipped. One that a prefab set itself is kept.
    if (Platform::Animator* animator = GetComponentInChildren<Platform::Animator>(true);
        animator != nullptr && animator->Controller() == nullptr)
    {
        if (auto controller = RunnerPrefabs::RunnerController())
        {
            animator->SetController(std::move(controller));
        }
    }
    VTNetworkObjectController::Awake();
    _runSpeedMultiplier = Platform::Animator::StringToHash("RunSpeedMultiplier");
    _look = std::make_unique<RunnerLook>();
    // The colours are shared by the engine, so the runner that woke last decides them.
    _look->SetGlobalOutlineColors(_ownerOutlineColor, _otherCharacterOutlineColor);
    if (Platform::Animator* animator = GetComponentInChildren<Platform::Animator>(true))
    {
        // Only renderers that exist below the animator's object at this moment belong to the look;
        // parts attached later are not written by it.
        _look->Collect(animator->gameObject());
    }
    _botController = GetComponent<IBotController>();
    if (Platform::GameObject* bar = _hpBar.Get())
    {
        _hpBarUI = bar->GetComponent<IHpBarUI>();
    }
    if (Platform::GameObject* emoji = _emoji.Get())
    {
        _emojiUI = emoji->GetComponent<IEmojiUI>();
    }
    _hitBlinkEffectCancellationToken = std::make_unique<Platform::CancellationTokenSource>();
    _orbBlinkEffectCancellationToken = std::make_unique<Platform::CancellationTokenSource>();
    _expiredStatusEffects.reserve(StatusEffectCapacity);
}

void VTHeroController::OnEnable()
{
    if (HeroMovementController* cc = NetworkCC())
    {
        // The callback captures this object, so it has to be removed before the runner goes. It
        // passes the stored flag back in, which refreshes the text without changing its
        // visibility.
        cc->VelocityChangedCallback.emplace_back([this](const Platform::Vector3&)
                                                 { SetVelocityTextEnabled(_velocityTextEnabled); });
    }
}

void VTHeroController::OnDisable()
{
    if (HeroMovementController* cc = NetworkCC())
    {
        // This empties the whole list, so callbacks that others added to it are dropped as well.
        cc->VelocityChangedCallback.clear();
    }
    if (_emojiUI != nullptr)
    {
        _emojiUI->Clear();
    }
    OnDisableAction.Invoke();
}

void VTHeroController::SetVelocityTextEnabled(bool value)
{
    // The flag is kept even without a text object, because Spawned and the velocity callback apply
    // it again.
    _velocityTextEnabled = value;
    if (Platform::Text* text = _velocityText.Get())
    {
        text->gameObject().SetActive(value);
        if (value && NetworkCC() != nullptr)
        {
            text->SetText(NetworkCC()->Velocity.Get().ToString());
        }
    }
}

void VTHeroController::UpdateData()
{
    // The registry keeps one storage per player and replacing it frees the old one: while another live copy
    // of the player's runner (another peer's in the same process) still holds the registered storage of the
    // same hero and level, that storage is shared rather than freed under it. The state authority's copy
    // keeps its own: the buffs act on the storage of the copy that holds the stats authority.
    StatsManager& registry = StatsManager::Instance();
    const StatsStorage* registered = registry.Get(PlayerRef());
    // Hero and level both have to match: a registered storage of level 2 is replaced when this
    // runner is at level 3.
    const bool inUse = registered != nullptr && registered->DataId() == DataID.Get() &&
                       registered->Level() == Level.Get() && HeldByAnotherCopy(*this, *registered);
    if (!inUse)
    {
        registry.MakeStats<VTHeroStatsStorage>(PlayerRef(), DataID.Get(), Object3D(), Level.Get());
    }
    // The base update runs after the storage was settled, so it does not see one of a former hero
    // or level.
    VTNetworkObjectController::UpdateData();
    // Reset first, because a hero without a row or without level data skips the block below and
    // would otherwise keep the former hero's values.
    _skillLevelData.clear();
    _useSkillAfterUseItem = false;
    const Data::DataManager& data = Data::DataManager::Instance();
    if (const Data::HeroData* hero = data.GetHero(DataID.Get()))
    {
        if (const nlohmann::json* levelData = data.GetSkillLevelData(hero->SkillId, Level.Get()))
        {
            _skillLevelData = levelData->dump();
            // Only a real JSON boolean counts. A missing key, the number 1 or the string "true"
            // leaves the flag false, and the type test keeps get from throwing.
            const auto flag = levelData->find("use_skill_after_use_item");
            _useSkillAfterUseItem = flag != levelData->end() && flag->is_boolean() && flag->get<bool>();
        }
    }
}

void VTHeroController::Spawned()
{
    VTNetworkObjectController::Spawned();
    // Input authority decides the local presentation below, while state authority decides who
    // writes shared values; a runner can have either one without the other.
    const bool own = IsOwnRunner();
    Platform::EventBus::Register<UI::FeverTimeEvent>(*this);
    _toggleReadyTimer = Platform::Net::TickTimer::None();
    _switchDirectionTimer = Platform::Net::TickTimer::None();
    if (_hpBarUI != nullptr)
    {
        _hpBarUI->Init(own);
    }
    if (CurrentScene() != SceneType::GAME_LOBBY)
    {
        if (Platform::GameObject* guide = _directionGuide.Get())
        {
            guide->SetActive(own);
            // The guide's up vector follows the facing: world up facing right, world down facing left.
            const Platform::Vector3 up = transform().LocalEulerAngles().y < 180.0f
                                             ? Platform::Vector3::Up()
                                             : Platform::Vector3::Down();
            // A local yaw of 90 picks world up and gives no rotation; 270 picks world down and
            // turns the guide by half a turn. It is a world rotation, so the runner's own turn
            // does not add to it.
            guide->Transform().SetRotation(Platform::Quaternion::FromToRotation(Platform::Vector3::Up(), up));
        }
    }
    RefreshName();
    SetVelocityTextEnabled(_velocityTextEnabled);
    if (Core::IAgentManager* agents = Core::VT::AgentManager())
    {
        agents->RegisterAgent(this);
    }
    if (IGameModeManager* modes = IGameModeManager::Instance())
    {
        modes->ProcessHeroSpawn(PlayerRef());
    }
    RunnerPassThrough::IgnoreOtherRunners(*this);
    // A controller that was already assigned is kept.
    if (DeadZoneController == nullptr)
    {
        DeadZoneController = IDeadZoneController::Instance();
    }
    SetUpTrail(own);
    if (HeroMovementController* cc = NetworkCC())
    {
        // This y is a quaternion component, not an angle, and only its sign matters: about 0.71
        // after a 90-degree turn gives 1, about -0.71 gives -1, and 0 gives no run direction.
        const float y = transform().Rotation().y;
        cc->AutoRunDirection = Platform::Vector2(y > 0.0f ? 1.0f : (y < 0.0f ? -1.0f : 0.0f), 0.0f);
    }
    if (own)
    {
        // The latest own runner to spawn takes the slot, even if the former one has not despawned
        // yet.
        LocalRef() = this;
        Platform::EventBus::Register<UI::HitActionEvent>(*this);
        UI::SpectatorUIEvent::Trigger(UI::SpectatorUIEvent::E::Off, Runner());
    }
    if (Platform::GameObject* canvas = _canvas.Get())
    {
        if (auto* sorting = canvas->GetComponent<Platform::Canvas>())
        {
            // The own runner's canvas is drawn above those of the others where they overlap.
            sorting->SetSortingOrder(own ? 100 : 0);
        }
    }
    // The actions are reset on a local copy at the current tick. The networked value is replaced
    // only where this object is simulated, so a mere viewer does not overwrite what it receives.
    GameplayInput inputs = Inputs.Get();
    inputs.ResetActions(Runner()->Tick().Raw);
    if (HasStateAuthority() || Object()->IsSimulatedHere())
    {
        Inputs = inputs;
    }
    if (HasStateAuthority())
    {
        ItemSlots.Clear();
    }
    if (_emojiUI != nullptr)
    {
        _emojiUI->Init(DataID.Get(), NetworkCC() != nullptr ? &NetworkCC()->transform() : &transform());
    }
    if (HasStateAuthority())
    {
        const SceneType scene = CurrentScene();
        // In the lobby and the test room the runner can be steered from the start; in other scenes
        // it spawns without control.
        _controllable = scene == SceneType::GAME_LOBBY || scene == SceneType::TEST_ROOM;
        const ICheckPointManager* checkPoints = ICheckPointManager::Instance();
        // An index of -1 means that there is no checkpoint manager.
        _checkPointIndex =
            checkPoints != nullptr ? checkPoints->GetClosestCheckPointIndex(transform().Position()) : -1;
        _totalCheckPointIndex = 0;
        _rank = 0;
        if (IPlayer* player = PlayerManager::Get(Object()->InputAuthority()))
        {
            player->SetDeathTime(0);
        }
    }
    ShowOffScreenMarker(own);
    CharacterFlip();
    if (HeroMovementController* cc = NetworkCC())
    {
        if (HasStateAuthority() || Object()->IsSimulatedHere())
        {
            cc->Reset();
        }
    }
    if (HasStateAuthority())
    {
        SetMovementState(MovementStates::Idle);
        ActiveAnimator = true;
    }
    if (Platform::Transform* model = NmaTm())
    {
        model->SetLocalRotation(Platform::Quaternion::Identity());
    }
    _look->SetOutlineColor(own);
    _look->SetAlpha(own);
    _look->SetMyCharacterOutline(own);
    // A fever time still running from an earlier spawn of this object is cancelled, so that it
    // does not carry over.
    if (_feverTimeCancellationTokenSource)
    {
        _feverTimeCancellationTokenSource->Cancel();
    }
    _feverTime = false;
    if (HasStateAuthority())
    {
        if (StatsStorage* stats = Stats())
        {
            // Health starts full, which needs the stats storage; without one the value is left
            // alone.
            SetCurrentHp(stats->GetValue(Data::StatType::MaxHp));
        }
    }
    // The timed effects are cancelled before their shader values are zeroed, since one still
    // running could write its value back.
    CancelTimedEffects();
    _look->SetFloat(RunnerLook::HitBlink, 0.0f);
    _look->SetFloat(RunnerLook::GetLifeOrb, 0.0f);
    _look->SetFloat(RunnerLook::GetManaOrb, 0.0f);
    // The current rank becomes the baseline and no start time is set, so the first change after
    // spawning only starts the clock in RecordKeepRank.
    _oldRank = _rank.Get();
    _keepRankSince.reset();
}

void VTHeroController::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Networked values may be read only while the state exists, so they are copied out before the
    // base class tears down. Without state the rank falls back to 0 and the death branch at the
    // end is not taken.
    const NetState state = hasState ? State() : NetState::New;
    const std::int32_t rank = hasState ? Rank() : 0;
    const Platform::Net::PlayerRef player = PlayerRef();
    // A raw value of 0 means no player. Without that test, a runner without a player would pass
    // for the local one on a peer that has no local player.
    const bool local = runner.LocalPlayer() == player && player.RawValue() != 0;
    const bool stateAuthority = runner.IsServer();
    VTNetworkObjectController::Despawned(runner, hasState);
    Platform::EventBus::Unregister<UI::FeverTimeEvent>(*this);
    if (Core::IAgentManager* agents = Core::VT::AgentManager())
    {
        agents->DeregisterAgent(this);
    }
    if (ISkillManager* skills = ISkillManager::Instance())
    {
        skills->Remove(player.ToString());
    }
    UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Die, player, 0.0f, &runner);
    IPlayer* record = PlayerManager::Get(player);
    if (stateAuthority && record != nullptr)
    {
        // The record stores one byte, so the rank is limited first: 300 becomes 255 and -1 becomes
        // 0, where a plain cast would wrap.
        record->SetLastRank(static_cast<std::uint8_t>(std::clamp(rank, 0, 255)));
        record->SetLastPosition(transform().Position());
    }
    const IGameModeManager* modes = IGameModeManager::Instance();
    // Outside the game scene, or without a mode manager, the rules of the Main mode apply.
    const Data::ModeType mode =
        CurrentScene() == SceneType::IN_GAME && modes != nullptr ? modes->Mode() : Data::ModeType::Main;
    if (local)
    {
        UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::HideAll);
        UI::ItemUIEvent::TriggerOff(&runner);
        // A time-attack death leads to a respawn further down, so the controls stay up and no
        // spectator view opens.
        if (mode != Data::ModeType::TimeAttack)
        {
            UI::HitActionEvent::Trigger(UI::HitActionEvent::E::Off, player);
            const Core::IGamePhaseManager* phases = Core::VT::GamePhaseManager();
            IInputManager* input = IInputManager::Instance();
            if (CurrentScene() != SceneType::LEVEL_EDITOR && input != nullptr)
            {
                input->HideInput();
                // During the countdown the controls are shown again right after being hidden, so a
                // runner removed in that phase leaves them visible.
                if (phases != nullptr && phases->CurrentPhase() == GamePhase::Countdown)
                {
                    input->ShowInput();
                }
            }
            if (phases != nullptr && phases->CurrentPhase() != GamePhase::GameResult)
            {
                UI::SpectatorUIEvent::Trigger(UI::SpectatorUIEvent::E::Dead, &runner);
            }
        }
        Platform::EventBus::Unregister<UI::HitActionEvent>(*this);
    }
    // A newer own runner may have taken the slot already; clearing it without this test would make
    // Local lose that one.
    if (LocalRef().Get() == this)
    {
        LocalRef() = nullptr;
    }
    UI::RoundTimerUIEvent::Trigger(UI::RoundTimerUIEvent::E::SetTimer, 0.0f, &runner);
    if (state == NetState::Dead)
    {
        // The count is read after DeregisterAgent above; moved ahead of that call, it would
        // include the leaving runner.
        if (mode == Data::ModeType::Main && AgentManager::AllAgents().size() == 2)
        {
            UI::FeverTimeEvent::Trigger(UI::FeverTimeEvent::E::On);
        }
        else if (mode == Data::ModeType::TimeAttack && record != nullptr)
        {
            // Hero and skin come from the player's record, not from this runner, whose state is
            // already gone.
            Platform::Task<void> respawn =
                DelayRespawned(player, record->HeroID(), record->SkinID(), 1.0f, &runner);
            (void)respawn;
        }
    }
    UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdateByLife, nullptr, &runner);
}

void VTHeroController::OnPlayerInfoChanged()
{
    RefreshName();
    RecordKeepRank();
}

void VTHeroController::RecordKeepRank()
{
    if (!HasStateAuthority())
    {
        return;
    }
    const std::int32_t rank = Rank();
    // A span is recorded when it ends. Spawned at rank 3, a change to 2 at second 40 only starts
    // the clock; a change to 1 at second 55 records 15 seconds under rank 2. The time at the spawn
    // rank, and a last rank that does not change again, are not recorded here.
    if (rank != _oldRank)
    {
        // Cutting to whole seconds before subtracting makes 40.9 to 55.1 count as 15.
        const auto now = static_cast<std::int64_t>(Platform::Time::RealtimeSinceStartup());
        IGamePlayDataManager* records = IGamePlayDataManager::Instance();
        if (_keepRankSince.has_value() && records != nullptr)
        {
            MissionRecord record;
            record.MeasureType = Data::MissionMeasureType::Time;
            record.MeasureValue = static_cast<float>(now - *_keepRankSince);
            record.Properties.emplace_back(Data::MissionPropertyType::Rank, _oldRank);
            records->UpdateGamePlayData(PlayerRef(), Data::MissionType::KeepRank, record);
        }
        _keepRankSince = now;
    }
    _oldRank = rank;
}

void VTHeroController::RefreshName()
{
    const IPlayer* player = PlayerManager::Get(PlayerRef());
    // A player without a record is shown by number, such as "P3".
    _displayedName = player != nullptr ? player->PlayerName() : "P" + std::to_string(PlayerRef().PlayerId());
    if (Platform::Text* text = _playerNameText.Get())
    {
        if (!_characterNameColorPalette.empty())
        {
            const std::size_t index = IsOwnRunner() ? 0 : 1;
            // The own runner takes the first colour and others the second; the modulo lets a
            // palette of one colour serve both.
            text->SetColor(_characterNameColorPalette[index % _characterNameColorPalette.size()]);
        }
        text->SetText(_displayedName);
    }
}

Platform::Color VTHeroController::GetPlayerColor() const
{
    if (_characterNameColorPalette.empty())
    {
        return {};
    }
    const auto count = static_cast<std::int32_t>(_characterNameColorPalette.size());
    // The remainder of a negative number is negative in C++, hence the second modulo. With four
    // colours, player 5 gets index 0 and player id 0 gets index 3 rather than -1.
    const std::int32_t index = ((PlayerRef().PlayerId() - 1) % count + count) % count;
    return _characterNameColorPalette[static_cast<std::size_t>(index)];
}

void VTHeroController::ShowWorldText(const std::string& text, const Platform::Color& colour, float up) const
{
    UI::WorldEffectTextUIEvent::Trigger(UI::WorldEffectTextUIEvent::E::Show,
                                        transform().Position() + Platform::Vector3(0, up, 0), text, colour,
                                        1.0f);
}

void VTHeroController::ApplyDamage(PlayerRefType attackerRef, float damage, bool showText)
{
    // Health stops at 0, but the totals below take the whole damage: a hit of 30 on 10 remaining
    // health adds 30 to both players' play data.
    SetCurrentHp(std::max(0.0f, CurrentHp() - damage));
    RecordAttacker(attackerRef);
    if (const IPlayer* player = PlayerManager::Get(PlayerRef()); player != nullptr && player->PlayData())
    {
        player->PlayData()->TotalDamageTaken += damage;
    }
    // A raw value of 0 means that no player caused the damage, so nobody is credited.
    if (attackerRef.RawValue() != 0)
    {
        if (const IPlayer* attacker = PlayerManager::Get(attackerRef);
            attacker != nullptr && attacker->PlayData())
        {
            attacker->PlayData()->TotalDamageDealt += damage;
        }
    }
    // The number is cut, not rounded: 12.9 shows "-12". Damage of 1 or less changes health and
    // totals without a text.
    if (damage > 1.0f && showText)
    {
        ShowWorldText("-" + std::to_string(static_cast<std::int64_t>(damage)), Platform::Color(1, 0, 0, 1),
                      5.0f);
    }
    UpdateHpUI();
}

void VTHeroController::RecoveryHp(float recoveryGauge)
{
    SetCurrentHp(CurrentHp() + recoveryGauge);
    ShowWorldText(std::to_string(static_cast<std::int64_t>(recoveryGauge)), Platform::Color(0, 1, 0, 1),
                  5.0f);
    UpdateHpUI();
}

void VTHeroController::UpdateHpUI()
{
    const StatsStorage* stats = Stats();
    // Without a storage the maximum is 0, and the test below then sends a fraction of 0 instead of
    // dividing by zero. Otherwise 30 of 120 health is sent as 0.25.
    const float maxHp = stats != nullptr ? stats->GetValue(Data::StatType::MaxHp) : 0.0f;
    if (_hpBarUI != nullptr)
    {
        _hpBarUI->RefreshUI(CurrentHp(), maxHp, !HasNetworkBuff(Data::BuffType::Stealth));
    }
    UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::UpdateHp, PlayerRef(),
                                           maxHp > 0.0f ? CurrentHp() / maxHp : 0.0f, Runner());
}

void VTHeroController::ShowHpUI(bool on)
{
    if (Platform::GameObject* bar = _hpBar.Get())
    {
        bar->SetActive(on);
    }
}

void VTHeroController::ApplyStatusEffect(const ObjectActionData& objectActionData,
                                         std::unique_ptr<StatusEffect::IStatusEffect> effect)
{
    // The effect is moved into the base call and is empty afterwards; the crown check therefore
    // works from the action data alone.
    VTNetworkObjectController::ApplyStatusEffect(objectActionData, std::move(effect));
    const auto* buff = Data::DataManager::Instance().Buffs().Find(objectActionData.BuffId);
    if (buff == nullptr || !*buff || _vtCrown == nullptr)
    {
        return;
    }
    const Data::BuffType type = (*buff)->Type;
    if (type == Data::BuffType::Stun || type == Data::BuffType::Electricity ||
        type == Data::BuffType::Airborne)
    {
        IVTCrown* crown = _vtCrown;
        // The pointer is cleared before the call, so a further effect applied while the crown is
        // dropping cannot drop it a second time.
        _vtCrown = nullptr;
        crown->DropByHit();
    }
}

void VTHeroController::OnTriggerEnter(Platform::Collider& other)
{
    // Contacts matter only to a runner that carries the crown, and only with colliders on the
    // "OnlyPlayer" layer.
    if (_vtCrown == nullptr || other.gameObject().Layer() != Platform::LayerMask::NameToLayer("OnlyPlayer"))
    {
        return;
    }
    // The collider may sit on a child of the runner, so the search goes up through its parents.
    // This runner's own colliders lead back to itself and are ignored.
    VTHeroController* runner = other.GetComponentInParent<VTHeroController>(true);
    if (runner != nullptr && runner != this)
    {
        _vtCrown->OnCollisionWithCharacter(*runner);
    }
}

void VTHeroController::ActiveEmoji(UI::EmojiType emojiType, std::int32_t itemId)
{
    // Without an emoji component the request is dropped.
    if (_emojiUI == nullptr)
    {
        return;
    }
    switch (emojiType)
    {
    case UI::EmojiType::HitAction:
        _emojiUI->SetHitAction(IsOwnRunner());
        break;
    case UI::EmojiType::Item:
        _emojiUI->SetItem(itemId, IsOwnRunner());
        break;
    }
}

} // namespace Vantrel::Engine
