#pragma once

#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/net/PlayerRef.h"
#include "platform/render/Sprite.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine
{
class IPlayer;
}

namespace Vantrel::UI
{

// One marker of the race-position bar: a runner's portrait, name, hearts (its lives), hit-point bar, failed
// overlay, and in the crown-chaser mode its score in place of the hearts. The local runner's marker takes the
// local colours. The name comes from another player and is shown as plain text (rich text off), so a crafted
// name cannot restyle the bar.
class RacePositionPlayerUI final : public Platform::Cloneable<RacePositionPlayerUI>,
                                   public Platform::EventListener<RacePositionPlayerUIEvent>
{
public:
    RacePositionPlayerUI() = default;
    RacePositionPlayerUI(const RacePositionPlayerUI& other);

    // Shows the player's runner (nothing changes for a player the registry does not know).
    void SetTargetPlayer(Platform::Net::PlayerRef playerRef, std::shared_ptr<Platform::Sprite> portrait);
    // The failed overlay by the runner's agent; no hearts in time attack.
    void InitPlayerRoundUI();
    // The hearts by the player's lives (none for a player no longer connected).
    void UpdatePlayerRoundUI();
    // The player's lives are no longer the ones the hearts show (a client can learn of a runner's death
    // before the record's new lives reach it).
    bool LivesChanged() const;

    Platform::Net::PlayerRef PlayerRef() const { return _playerRef; }
    Engine::IPlayer* TargetPlayer() const;
    Platform::RectTransform* RectTransform() const { return _rectTransform; }
    HudPeer& Peer() { return _peer; }

    void OnEvent(const RacePositionPlayerUIEvent& e) override;

    // The colour ramps as their keys, spread evenly over 0..1 (one key: a plain colour).
    void SetMyColorKeys(std::vector<Platform::Color> keys);
    void SetOtherColorKeys(std::vector<Platform::Color> keys);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsLocalRunner() const;
    int Lives() const;
    void ShowFail(bool shown);
    static Platform::Gradient RampOf(const std::vector<Platform::Color>& keys);

    Platform::Gradient _myColor;
    Platform::Gradient _otherColor;
    VANTREL_SETTER_FIELD(RacePositionPlayerUI, "myColor", SetMyColorKeys);
    VANTREL_SETTER_FIELD(RacePositionPlayerUI, "otherColor", SetOtherColorKeys);
    Platform::Color _myFailColor = Platform::Color::White();
    VANTREL_FIELD(RacePositionPlayerUI, _myFailColor);
    Platform::Color _otherFailColor = Platform::Color::White();
    VANTREL_FIELD(RacePositionPlayerUI, _otherFailColor);
    Platform::Ref<Platform::Image> _hpBarImg;
    VANTREL_FIELD(RacePositionPlayerUI, _hpBarImg);
    Platform::Ref<Platform::ProgressBar> _hpProgressBar;
    VANTREL_FIELD(RacePositionPlayerUI, _hpProgressBar);
    Platform::Ref<Platform::GameObject> _playerFail;
    VANTREL_FIELD(RacePositionPlayerUI, _playerFail);
    Platform::Ref<Platform::Image> _failImage;
    VANTREL_FIELD(RacePositionPlayerUI, _failImage);
    Platform::Ref<Platform::Text> _textPlayerName;
    VANTREL_FIELD(RacePositionPlayerUI, _textPlayerName);
    Platform::Ref<Platform::Image> _imageHeroIcon;
    VANTREL_FIELD(RacePositionPlayerUI, _imageHeroIcon);
    // The name's look for the local runner and for the others.
    Platform::Color _matLocalPlayerName = Platform::Color::White();
    VANTREL_FIELD(RacePositionPlayerUI, _matLocalPlayerName);
    Platform::Color _matTargetPlayerName = Platform::Color::White();
    VANTREL_FIELD(RacePositionPlayerUI, _matTargetPlayerName);
    // One entry per heart, the same index in each list.
    std::vector<Platform::Ref<Platform::Canvas>> _roundFullCanvases;
    VANTREL_FIELD(RacePositionPlayerUI, _roundFullCanvases);
    std::vector<Platform::Ref<Platform::Animator>> _roundFullAnimators;
    VANTREL_FIELD(RacePositionPlayerUI, _roundFullAnimators);
    std::vector<Platform::Ref<Platform::Image>> _heartImages;
    VANTREL_FIELD(RacePositionPlayerUI, _heartImages);
    Platform::Ref<Platform::GameObject> _round;
    VANTREL_FIELD(RacePositionPlayerUI, _round);
    Platform::Ref<Platform::GameObject> _point;
    VANTREL_FIELD(RacePositionPlayerUI, _point);
    Platform::Ref<Platform::Text> _pointText;
    VANTREL_FIELD(RacePositionPlayerUI, _pointText);

    bool _hasPlayer = false;
    int _shownLives = -1;
    Platform::Net::PlayerRef _playerRef;
    Platform::RectTransform* _rectTransform = nullptr;
    HudPeer _peer;
};

} // namespace Vantrel::UI
