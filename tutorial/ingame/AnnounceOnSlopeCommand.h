#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/engine/math/Vector3.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

#include <string>

namespace Vantrel::Engine::Tutorial::InGame
{

// Watches the local runner from the frame of Execute on and, on the first frame it slides down a slope (on
// the slope, grounded, falling), shows a localised floating text above it; then completes.
class AnnounceOnSlopeCommand final : public TutorialCommand
{
public:
    static constexpr float kTextDuration = 1.0f;

    const std::string& LocalizeKeyOnSuccess() const { return _localizeKeyOnSuccess; }
    void SetLocalizeKeyOnSuccess(std::string key) { _localizeKeyOnSuccess = std::move(key); }
    const Platform::Vector3& TextPositionOffset() const { return _textPositionOffset; }
    void SetTextPositionOffset(const Platform::Vector3& offset) { _textPositionOffset = offset; }
    float CheckDuration() const { return _checkDuration; }
    void SetCheckDuration(float seconds) { _checkDuration = seconds; }

    void Execute() override;

private:
    Platform::Task<void> Watch(Platform::CancellationToken token);

    std::string _localizeKeyOnSuccess;
    Platform::Vector3 _textPositionOffset{};
    // Kept with the asset; a slide of any length counts.
    float _checkDuration = 0.0f;
    // Ends a watch still running when the command goes.
    PendingWait _wait;
};

} // namespace Vantrel::Engine::Tutorial::InGame
