#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/input/OnScreenButton.h"
#include "platform/net/PlayerRef.h"
#include "platform/net/TickTimer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
class VTNetworkObjectController;
}
namespace Vantrel::Engine::Data
{
struct SkillData;
}

namespace Vantrel::UI
{

// A skill button of the race HUD: the owner's combo chain of skills, its icon, frame and glow, the charge
// ring and percentage while the current skill recharges (the combo window in its own colour, running the
// other way), the ready look with one "SkillCooldownEnd" trigger and the ready sound once a recharge that ran
// has ended, and the silence overlay. A recharge whose total time is not positive shows an empty ring at 0.
// The on-screen button on the same object, through which a touch presses the skill's key, is on when the
// button is made and while the skill is ready, and off during the countdown, while a normal skill recharges
// and during the window of a combo skill that has no next skill.
class ActiveSkillUI final : public Platform::Cloneable<ActiveSkillUI>
{
public:
    static constexpr int ReadySoundId = 20007;
    static constexpr const char* CooldownEndTrigger = "SkillCooldownEnd";

    ActiveSkillUI() = default;
    ActiveSkillUI(const ActiveSkillUI& other);

    // The gameplay action this button stands for (GameplayAction's value).
    std::int32_t Action() const { return _action; }

    void Init(Platform::Net::PlayerRef playerRef, const std::string& guid,
              const Engine::Data::SkillData* skillData);
    void ClearSkillData(Platform::Net::PlayerRef playerRef, const std::string& guid);
    void RefreshBindingKey(std::int32_t action);

    const std::vector<const Engine::Data::SkillData*>& Chain() const { return _skillData; }
    Platform::Net::PlayerRef Owner() const { return _playerRef; }
    // Ready looks shown so far after a recharge, and the times the ready sound played.
    int CooldownEnds() const { return _cooldownEnds; }
    HudPeer& Peer() { return _peer; }
    // The ring's colours: while a normal skill recharges, and during a combo skill's window.
    const Platform::Color& NormalRingColor() const { return _loadingRingNormalColor; }
    const Platform::Color& ComboRingColor() const { return _loadingRingComboColor; }

protected:
    void Awake() override;
    void Update() override;

private:
    const Engine::Data::SkillData* CurrentSkill(std::optional<Platform::Net::TickTimer>& timer) const;
    bool IsLastSkillCooldown() const;
    void SkillLoadingUI(const Platform::Net::TickTimer& timer, const Engine::Data::SkillData& skill);
    void ActiveLoadingUI();
    void SkillFullUI();
    void SetRing(float fill, bool combo);
    void SetPercent(int percent);
    static void Show(const Platform::Ref<Platform::GameObject>& part, bool shown);
    bool Silenced() const;
    void EnableScreenButton(bool enabled);

    std::int32_t _action = 0;
    VANTREL_FIELD(ActiveSkillUI, _action);
    Platform::Ref<Platform::GameObject> _uibox;
    VANTREL_FIELD(ActiveSkillUI, _uibox);
    Platform::Ref<Platform::GameObject> _loadingRingBG;
    VANTREL_FIELD(ActiveSkillUI, _loadingRingBG);
    Platform::Ref<Platform::GameObject> _chargedGlow;
    VANTREL_FIELD(ActiveSkillUI, _chargedGlow);
    Platform::Ref<Platform::GameObject> _uiboxFull;
    VANTREL_FIELD(ActiveSkillUI, _uiboxFull);
    Platform::Ref<Platform::GameObject> _iconBG;
    VANTREL_FIELD(ActiveSkillUI, _iconBG);
    Platform::Ref<Platform::Image> _loadingRing;
    VANTREL_FIELD(ActiveSkillUI, _loadingRing);
    Platform::Ref<Platform::Image> _skillIcon;
    VANTREL_FIELD(ActiveSkillUI, _skillIcon);
    Platform::Ref<Platform::Image> _skillFrameIcon;
    VANTREL_FIELD(ActiveSkillUI, _skillFrameIcon);
    Platform::Ref<Platform::Image> _skillGlowIcon;
    VANTREL_FIELD(ActiveSkillUI, _skillGlowIcon);
    Platform::Ref<Platform::GameObject> _disabledIcon;
    VANTREL_FIELD(ActiveSkillUI, _disabledIcon);
    Platform::Ref<Platform::Text> _cooldownText;
    VANTREL_FIELD(ActiveSkillUI, _cooldownText);
    Platform::Ref<Platform::Text> _bindingKey;
    VANTREL_FIELD(ActiveSkillUI, _bindingKey);
    Platform::Color _loadingRingNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    VANTREL_FIELD(ActiveSkillUI, _loadingRingNormalColor);
    Platform::Color _loadingRingComboColor{1.0f, 0.6f, 0.1f, 1.0f};
    VANTREL_FIELD(ActiveSkillUI, _loadingRingComboColor);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Platform::OnScreenButton> _screenButton;
    std::vector<const Engine::Data::SkillData*> _skillData;
    std::int32_t _lastSkillId = 0;
    std::string _guid;
    Platform::Net::PlayerRef _playerRef;
    Platform::Ref<Engine::VTNetworkObjectController> _heroController;
    bool _isOnCooldown = false;
    int _cooldownEnds = 0;
    int _shownPercent = -1;
    HudPeer _peer;
};

} // namespace Vantrel::UI
