#pragma once

#include "platform/engine/Ref.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Font;
class Text;
} // namespace Vantrel::Platform

namespace Vantrel::App
{

class RaceMonitor;

// Until the result screens come, the window shows the race's result table as a plain text over the world, in
// the middle, in `tableFont` (a fixed-width one keeps its columns); the HUD shows the rest. The canvas lasts
// across scene switches.
class RaceTexts
{
public:
    explicit RaceTexts(const std::shared_ptr<const Platform::Font>& tableFont);
    ~RaceTexts();
    RaceTexts(const RaceTexts&) = delete;
    RaceTexts& operator=(const RaceTexts&) = delete;

    // Once a frame.
    void Update(const RaceMonitor& monitor);

    // What the canvas holds now (drawn in the next frame).
    std::string Result() const;

private:
    Platform::Ref<Platform::Text> _result;
};

} // namespace Vantrel::App
