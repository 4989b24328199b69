#pragma once

#include "match/core/modes/GamePhase.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Vantrel::Platform
{
class Font;
class Text;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{
class CountdownSyncManager;
}

namespace Vantrel::App
{

class RaceMonitor;

// Until the match screens come, the window shows the race as plain texts over the world: the countdown's
// seconds and the phase at the top, every runner's rank on the left (in rank order, the own runner marked),
// the result table in the middle, in `tableFont` (a fixed-width one keeps its columns). The canvas lasts
// across scene switches.
class RaceTexts
{
public:
    RaceTexts(const std::shared_ptr<const Platform::Font>& font,
              const std::shared_ptr<const Platform::Font>& tableFont);
    ~RaceTexts();
    RaceTexts(const RaceTexts&) = delete;
    RaceTexts& operator=(const RaceTexts&) = delete;

    // Once a frame.
    void Update(const RaceMonitor& monitor);

    // What the canvas holds now (drawn in the next frame).
    std::string Status() const;
    std::string Ranks() const;
    std::string Result() const;

private:
    std::string StatusOf(const RaceMonitor& monitor);
    // Whole seconds left of the round's shared countdown (0 once it has run out), none before this round's
    // countdown is set.
    std::optional<int> CountdownSeconds();
    void FindCountdown();

    Platform::Ref<Platform::Text> _status;
    Platform::Ref<Platform::Text> _ranks;
    Platform::Ref<Platform::Text> _result;
    Platform::Ref<Engine::CountdownSyncManager> _countdown;
    Engine::GamePhase _phase = Engine::GamePhase::None;
    // The simulation tick at which the current countdown phase was seen to begin.
    std::optional<std::int32_t> _countdownBegan;
};

} // namespace Vantrel::App
