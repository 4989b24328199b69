#pragma once

#include "platform/engine/Ref.h"

#include <memory>

namespace Vantrel::Platform
{
class Font;
class Text;
} // namespace Vantrel::Platform

namespace Vantrel::App
{

class RaceMonitor;

// Until the match screens come, the window shows the race as plain texts over the world: the countdown
// and the phase at the top, each runner's rank on the left, the result table in the middle. The canvas
// lasts across scene switches.
class RaceTexts
{
public:
    explicit RaceTexts(const std::shared_ptr<const Platform::Font>& font);

    // Once a frame.
    void Update(const RaceMonitor& monitor);

private:
    Platform::Ref<Platform::Text> _status;
    Platform::Ref<Platform::Text> _ranks;
    Platform::Ref<Platform::Text> _result;
};

} // namespace Vantrel::App
