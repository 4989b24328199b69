#pragma once

#include <string>

namespace Vantrel::Platform
{

class PlayableDirector;

// A signal sent by a timeline's signal track as its playback passes the signal's time.
struct TimelineSignal
{
    std::string name;
    float value = 0.0f;
    double time = 0.0;
    PlayableDirector* director = nullptr;
};

} // namespace Vantrel::Platform
