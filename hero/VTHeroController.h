#pragma once

#include "hero/VTNetworkObjectController.h"
#include "hero/movement/GameplayInput.h"
#include "match/core/ui/hud/EmojiType.h"
#include "match/core/ui/hud/FeverTimeEvent.h"
#include "match/core/ui/hud/HitActionEvent.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"
#include "platform/physics/ITriggerHandler.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

class IBotController;
class IEmojiUI;
class IHpBarUI;
class IPlayer;
class IVTCrown;
class RunnerLook;

// The runner of a race: the networked agent plus its race standing, control, per-tick input, look,
// overhead display, fever time, crown and the time-attack respawn. Every runner's networked object carries
// one; the hero spawner spawns it for players and bots.
class VTHeroController final : public Platform::Cloneable<VTHeroController, VTNetworkObjectController>,
                               public Platform::EventListener<UI::FeverTimeEvent>,
                               public Platform::EventListener<UI::HitActionEvent>,
                               public Platform::ITriggerHandler
{
public:
    // ---- networked state, after the agent's
    Platform::Net::Networked<std::int32_t> _checkPointIndex{this, "CheckPointIndex",
                                                            &VTHeroController::OnPlayerInfoChanged};
    Platform::Net::Networked<std::int32_t> _rank{this, "Rank", &VTHeroController::OnPlayerInfoChanged};
    Platform::Net::Networked<std::int32_t> _totalCheckPointIndex{this, "TotalCheckPointIndex",
                                                                 &VTHeroController::OnPlayerInfoChanged};
    Platform::Net::Networked<bool> _controllable{this, "Controllable"};
    Platform::Net::Networked<GameplayInput> Inputs{this, "Inputs", &VTHeroController::OnInputDataChanged};
    // The ticks in a row that a player's runner had no input of its own and held its last one over.
    Platform::Net::Networked<std::int32_t> HeldOverTicks{this, "HeldOverTicks"};

    // Ticks a switch-direction or ready press blocks the next one.
    static constexpr int PressRepeatTicks = 2;
    // The ticks in a row a player's last input stands in for missing ones (a held wire stays held over a
    // record the state authority did not get); after them the runner takes its buttons as released.
    static constexpr int HeldOverTicksMax = 6;

    VTHeroController();
    VTHeroController(const VTHeroController& other);
    ~VTHeroController() override;

    // The runner over which this peer has input authority, or null.
    static VTHeroController* Local();

    // ---- IAgent, the runner's members
    Platform::GameObject& AgentGameObject() const override;
    Platform::Transform& AgentTransform() const override;
    std::int32_t CheckPointIndex() const override { return _checkPointIndex.Get(); }
    void SetCheckPointIndex(std::int32_t value) override { _checkPointIndex = value; }
    std::int32_t TotalCheckPointIndex() const override { return _totalCheckPointIndex.Get(); }
    void SetTotalCheckPointIndex(std::int32_t value) override { _totalCheckPointIndex = value; }
    bool Controllable() const override { return _controllable.Get(); }
    void SetControllable(bool value) override { _controllable = value; }
    std::int32_t Rank() const override { return _rank.Get(); }
    void SetRank(std::int32_t value) override { _rank = value; }
    void RecoveryHp(float recoveryGauge) override;

    // ---- agent overrides
    void Awake() override;
    void UpdateData() override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void FixedUpdateNetwork() override;
    void Render() override;
    void ApplyStatusEffect(const ObjectActionData& objectActionData,
                           std::unique_ptr<StatusEffect::IStatusEffect> effect) override;
    void ApplyDamage(PlayerRefType attackerRef, float damage, bool showText) override;
    void UpdateHpUI() override;
    Platform::Task<void> HitEffect() override;
    void LifeOrbAcquisitionEffect() override;
    void ManaOrbAcquisitionEffect() override;

    // ---- input inside the tick
    void PreprocessInput(GameplayInput newInput, const GameplayInput& prevInput);
    void Turn(const Platform::Vector2& direction);
    void CharacterFlip();
    void UseSkill(GameplayAction action);
    void ToggleReady();

    // ---- visual commands
    void Hide(bool on);
    void SetBuffMaterial(Data::BuffType buffType, bool on);
    void SetBuffsMaterial(bool on, const std::vector<Data::BuffType>& buffTypes);
    void ShowHpUI(bool on);
    void ActiveEmoji(UI::EmojiType emojiType, std::int32_t itemId);
    // The name colour of the player's order: palette entry player id - 1.
    Platform::Color GetPlayerColor() const;

    // ---- crown
    void SetCrown(IVTCrown* crown) { _vtCrown = crown; }
    IVTCrown* VtCrown() const { return _vtCrown; }

    bool VelocityTextEnabled() const { return _velocityTextEnabled; }
    void SetVelocityTextEnabled(bool value);

    // Time attack: `time` seconds after a death a new runner is asked for the player, and 0.1 s later it is
    // made controllable and the race timer counts up. Does not use the despawned runner.
    static Platform::Task<void> DelayRespawned(Platform::Net::PlayerRef player, std::int32_t heroId,
                                               std::int32_t skinId, float time,
                                               const Platform::Net::NetworkRunner* source = nullptr);

    // Fever time has begun for this runner (FeverTimeDelay after the event); the movement's fever caps
    // apply while it holds. Cleared by the spawn.
    bool FeverTime() const { return _feverTime; }

    // The name text shown over the runner.
    const std::string& DisplayedName() const { return _displayedName; }
    // The look of the character (materials of every renderer below the model).
    RunnerLook* Look() const { return _look.get(); }
    IHpBarUI* HpBar() const { return _hpBarUI; }

    // A crown carrier touching another runner's "OnlyPlayer" volume hands the contact to the crown.
    void OnTriggerEnter(Platform::Collider& other) override;

    // The own runner's peer catches up when the application regains focus.
    void OnApplicationFocus(bool hasFocus) override;

    // The own runner's trail, taken from the effect pool at its first spawn; null on other runners.
    Platform::GameObject* TrailEffect() const { return _trailEffect.Get(); }
    static constexpr const char* TrailEffectName = "VP_vfx_ch_trail";

    void OnEvent(const UI::FeverTimeEvent& event) override;
    void OnEvent(const UI::HitActionEvent& event) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsSkillUpdatablePhase() const;
    bool IsBot() const;
    bool IsOwnRunner() const;
    void UpdateGauges(float deltaTime);
    void UpdateItemReady();
    bool UpdateStatusEffects();
    void UpdateRunAnimation();
    void ApplyInput();
    void OnPlayerInfoChanged();
    void OnInputDataChanged() {}
    void RefreshName();
    void SetUpTrail(bool own);
    void ShowOffScreenMarker(bool own);
    void RecordKeepRank();
    void ShowWorldText(const std::string& text, const Platform::Color& colour, float up) const;
    void CancelTimedEffects();
    Platform::Task<void> FeverTimeOn(Platform::CancellationToken token);
    Platform::Task<void> Blink(std::string property, float seconds, Platform::CancellationToken token,
                               bool afterOneFrame);
    void OrbAcquisition(const char* property);
    void ShowHitAction();
    float DeltaTime() const;

    // ---- settings of the object template
    Platform::Color _ownerOutlineColor{1, 0, 0, 1};
    VANTREL_FIELD_NAMED(VTHeroController, _ownerOutlineColor, "ownerOutlineColor");
    Platform::Color _otherCharacterOutlineColor{0, 0, 0, 1};
    VANTREL_FIELD_NAMED(VTHeroController, _otherCharacterOutlineColor, "otherCharacterOutlineColor");
    Platform::Vector2 _minMaxRunAnimationSpeed{10, 30};
    VANTREL_FIELD_NAMED(VTHeroController, _minMaxRunAnimationSpeed, "minMaxRunAnimationSpeed");
    Platform::Vector2 _minMaxRunAnimationSpeedRate{0.5f, 1.25f};
    VANTREL_FIELD_NAMED(VTHeroController, _minMaxRunAnimationSpeedRate, "minMaxRunAnimationSpeedRate");
    float _damageShakeAmplitude = 2.0f;
    VANTREL_FIELD_NAMED(VTHeroController, _damageShakeAmplitude, "damageShakeAmplitude");
    float _damageShakeFrequency = 20.0f;
    VANTREL_FIELD_NAMED(VTHeroController, _damageShakeFrequency, "damageShakeFrequency");
    float _damageShakeDuration = 0.3f;
    VANTREL_FIELD_NAMED(VTHeroController, _damageShakeDuration, "damageShakeDuration");
    float _blinkEffectDuration = 0.25f;
    VANTREL_FIELD_NAMED(VTHeroController, _blinkEffectDuration, "blinkEffectDuration");
    std::vector<Platform::Color> _characterNameColorPalette{{1, 0.85f, 0.2f, 1}, {1, 1, 1, 1}};
    VANTREL_FIELD_NAMED(VTHeroController, _characterNameColorPalette, "characterNameColorPalette");
    Platform::Ref<Platform::GameObject> _hpBar;
    VANTREL_FIELD_NAMED(VTHeroController, _hpBar, "hpBar");
    Platform::Ref<Platform::GameObject> _emoji;
    VANTREL_FIELD_NAMED(VTHeroController, _emoji, "emoji");
    Platform::Ref<Platform::Text> _playerNameText;
    VANTREL_FIELD_NAMED(VTHeroController, _playerNameText, "playerNameText");
    Platform::Ref<Platform::Text> _velocityText;
    VANTREL_FIELD_NAMED(VTHeroController, _velocityText, "velocityText");
    Platform::Ref<Platform::GameObject> _canvas;
    VANTREL_FIELD_NAMED(VTHeroController, _canvas, "canvas");
    Platform::Ref<Platform::GameObject> _directionGuide;
    VANTREL_FIELD_NAMED(VTHeroController, _directionGuide, "directionGuide");
    Platform::Ref<Platform::GameObject> _offScreenIndicator;
    VANTREL_FIELD_NAMED(VTHeroController, _offScreenIndicator, "offScreenIndicator");

    // ---- per peer
    Platform::Net::TickTimer _toggleReadyTimer;
    Platform::Net::TickTimer _switchDirectionTimer;
    std::vector<std::int32_t> _expiredStatusEffects;
    Platform::Ref<Platform::GameObject> _trailEffect;
    std::unique_ptr<RunnerLook> _look;
    std::unique_ptr<Platform::CancellationTokenSource> _feverTimeCancellationTokenSource;
    std::unique_ptr<Platform::CancellationTokenSource> _hitBlinkEffectCancellationToken;
    std::unique_ptr<Platform::CancellationTokenSource> _orbBlinkEffectCancellationToken;
    // Weak: the controller may leave the runner before it does.
    Platform::Ref<IBotController> _botController;
    IHpBarUI* _hpBarUI = nullptr;
    IEmojiUI* _emojiUI = nullptr;
    GameplayInput _input;
    std::string _skillLevelData;
    std::int32_t _oldRank = 0;
    // Whole seconds of real time since start-up when the runner took its current rank.
    std::optional<std::int64_t> _keepRankSince;
    IVTCrown* _vtCrown = nullptr;
    std::string _displayedName;
    bool _velocityTextEnabled = false;
    bool _feverTime = false;
    int _runSpeedMultiplier = 0;
};

} // namespace Vantrel::Engine
