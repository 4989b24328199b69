#pragma once

#include "data/tables/ModeType.h"
#include "match/core/ui/hud/IInGameCountDownUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{

// The countdown screen before each round. The first countdown of a match shows the level's name, its
// creator and what the mode asks of the runners, then counts down; later ones only count down. Its animator
// plays the look, and the lengths of the controller's clips are the countdown's length: every clip but the
// never-played ones for the first countdown, and without the start-only ones after it, less the authored
// delay. The clips' events write the digits (each written digit is logged once, `screen "3"`) and play the
// countdown sound. While the screen runs no runner of its peer is controllable.
class InGameCountDownUI final : public Platform::Cloneable<InGameCountDownUI>,
                                public IInGameCountDownUI,
                                public Platform::IAnimationEventHandler
{
public:
    static constexpr const char* LogTag = "InGameCountDownUI";
    static constexpr int CountDownSoundId = 20009;
    static inline const int ShowPlayerInfo = Platform::Animator::StringToHash("ShowPlayerInfo");
    static inline const int StartCountDown = Platform::Animator::StringToHash("StartCountDown");

    InGameCountDownUI();
    InGameCountDownUI(const InGameCountDownUI& other);

    // IInGameCountDownUI
    float CountdownFrom() const override { return _countdownFrom; }
    Platform::Task<void> Countdown(Platform::Net::NetworkRunner& runner, Platform::Net::TickTimer timer,
                                   std::function<void()> onDone) override;
    bool Serves(const Platform::Net::NetworkRunner* peer) const override;

    // Fills the level and mode texts and shortens the later countdowns by the start-only clips.
    void Set();
    // Called by the countdown's clips.
    void PlayCountDownSound();
    bool OnAnimationEvent(const Platform::AnimationEvent& animationEvent) override;

    bool IsPlayerInfoSeen() const { return _isPlayerInfoSeen; }
    // The digit the clips wrote last (empty before the first one of a countdown).
    const std::string& Digit() const { return _digit; }
    // How many digits the clips have written since the screen was made.
    int DigitsWritten() const { return _digitsWritten; }
    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // The lengths of the controller's clips, less those named in `skipped` and in `alsoSkipped`.
    float ClipSeconds(const std::vector<std::string>& skipped,
                      const std::vector<std::string>* alsoSkipped) const;
    void RecordChildren(Platform::Transform& parent);
    void WriteDigit(const std::string& digit);

    const std::map<Engine::Data::ModeType, std::string> _modeDescKeyMap;
    float _countdownFrom = 0.0f;

    float _delayTime = 0.0f;
    VANTREL_FIELD(InGameCountDownUI, _delayTime);
    std::vector<std::string> _onlyStartAnims;
    VANTREL_FIELD(InGameCountDownUI, _onlyStartAnims);
    std::vector<std::string> _notPlayAnims;
    VANTREL_FIELD(InGameCountDownUI, _notPlayAnims);
    Platform::Ref<Platform::Text> _textMapName;
    VANTREL_FIELD(InGameCountDownUI, _textMapName);
    Platform::Ref<Platform::Text> _textMapCreator;
    VANTREL_FIELD(InGameCountDownUI, _textMapCreator);
    Platform::Ref<Platform::Text> _textMapModeDescription;
    VANTREL_FIELD(InGameCountDownUI, _textMapModeDescription);
    Platform::Ref<Platform::Text> _textCountDown;
    VANTREL_FIELD(InGameCountDownUI, _textCountDown);
    Platform::Ref<Platform::GameObject> _go;
    VANTREL_FIELD(InGameCountDownUI, _go);

    Platform::Ref<Platform::Animator> _animator;
    bool _isPlayerInfoSeen = false;
    std::vector<std::pair<Platform::Ref<Platform::Transform>, bool>> _resetObjInfo;
    std::string _digit;
    int _digitsWritten = 0;
    HudPeer _peer;
};

} // namespace Vantrel::UI
