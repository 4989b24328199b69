#pragma once

#include "modes/bots/BotGenerateData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/toolkit/TweenCurve.h"
#include "tutorial/TutorialCommand.h"
#include "tutorial/commands/PendingWait.h"

#include <vector>

namespace Vantrel::Engine::Tutorial::InGame
{

// Fills the course with its bots and restarts the round against them: the local runner is spawned anew at
// the start line, the bots' sounds load, the bots take the player ids after the local player's (with their
// names, the best bot skin of their runner and their stat overrides), the screen fades out while the round
// ends and the runners go back to the start, and fades back in as the new countdown begins; then the command
// completes. Waits for the runners and for the countdown end after a minute (logged), uncovering the
// screen, so the course never hangs behind the fade; Cancel stops the run where it is without completing.
// The screen fader of id kFaderId (the match scene's) shows the cover.
class SpawnBotCommand final : public TutorialCommand
{
public:
    static constexpr const char* kLogTag = "SpawnBotCommand";
    static constexpr const char* SPAWN_POINT_PATH = "SpawnPointPool/SpawnPoint";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kFaderId = 0;
    // How long the runners and the new countdown may take.
    static constexpr float kWaitLimitSeconds = 60.0f;

    const std::vector<BotGenerateData>& BotGenerateDataList() const { return _botGenerateData; }
    void SetBotGenerateData(std::vector<BotGenerateData> data) { _botGenerateData = std::move(data); }
    Platform::TweenCurve FadeTween() const { return _fadeTween; }

    void OnLoaded() override;
    void Execute() override;
    // Stops the run; a screen it covered is uncovered at once.
    void Cancel() override;
    bool IsRunning() const { return _cts.IsWaiting(); }

private:
    Platform::Task<void> Run(Platform::CancellationToken token);
    static void RespawnLocalAgentToSpawnPoint();
    Platform::Task<void> LoadBotSounds(Platform::CancellationToken token) const;
    Platform::Task<void> Fade(bool cover, Platform::CancellationToken token);

    std::vector<BotGenerateData> _botGenerateData;
    Platform::TweenCurve _fadeTween = Platform::TweenCurve::Linear;
    PendingWait _cts;
    bool _covered = false;
};

} // namespace Vantrel::Engine::Tutorial::InGame
