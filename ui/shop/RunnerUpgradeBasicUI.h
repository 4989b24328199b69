/*
 * Declares a panel that is refreshed from outside with a runner id and keeps that id between
 * refreshes. The owner calls RefreshUI again whenever the runner or its account data changes, as
 * the upgrade popup does after each upgrade call; the panel does not watch for changes itself.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::UI
{

// The runner's basic panel, on the runners screen and in the upgrade popup: skill icon, rank, hit points,
// speed and the runner cards against the next level's cost.
class RunnerUpgradeBasicUI final : public Platform::Behaviour
{
public:
    // The two flags are accepted and change nothing.
    void RefreshUI(std::int32_t heroId, bool showNextStar, bool showRankUp);
    // Passes the id of the last RefreshUI to the popup, or 0 if there was none.
    void OnSkillInfoButtonPressed();
    std::int32_t HeroId() const { return _heroId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Works on _heroId alone, so RefreshUI calls it after storing the id.
    void RefreshCardCount();

    Platform::Ref<Platform::Image> _skillIconImage;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _skillIconImage);
    Platform::Ref<Platform::Button> _btnSkillInfo;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _btnSkillInfo);
    Platform::Ref<Platform::Text> _rankText;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _rankText);
    Platform::Ref<Platform::Text> _hpText;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _hpText);
    Platform::Ref<Platform::Text> _speedText;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _speedText);
    Platform::Ref<Platform::Text> _runnerCardCountText;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _runnerCardCountText);
    Platform::Ref<Platform::ProgressBar> _runnerCardProgressBar;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _runnerCardProgressBar);
    // Bar colour while the card progress reports the upgrade as available; the other colour covers
    // every other case.
    Platform::Color _availableUpgradeColor{0.52156866f, 0.9607843f, 0.101960786f, 1.0f};
    VANTREL_FIELD(RunnerUpgradeBasicUI, _availableUpgradeColor);
    Platform::Color _notAvailableUpgradeColor{1.0f, 0.8f, 0.2f, 1.0f};
    VANTREL_FIELD(RunnerUpgradeBasicUI, _notAvailableUpgradeColor);
    Platform::Ref<Platform::Image> _progressBarImage;
    VANTREL_FIELD(RunnerUpgradeBasicUI, _progressBarImage);

    std::int32_t _heroId = 0;
    // Ties Awake to OnDestroy: the id returned by AddListener is needed to remove that same
    // listener.
    Platform::UIEvent<>::ListenerId _skillInfoListener{};
};

} // namespace Vantrel::UI
