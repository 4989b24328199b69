#pragma once

#include "platform/anim/TimelineTrack.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// A timeline: tracks of clips at times, played by a PlayableDirector. Shared between the directors that
// play it. Its JSON form (content served by address reads it through Parse):
//   {"name": "Intro", "duration": 3.0,
//    "tracks": [{"name": "Door", "type": "Activation", "binding": "Door", "clips": [{"start": 0.5,
//    "duration": 1}]},
//               {"name": "Hero", "type": "Animation", "binding": "Model",
//                "clips": [{"start": 0, "duration": 2, "state": "Wave"}]},
//               {"name": "Cues", "type": "Signal", "clips": [{"start": 2.5, "signal": "Restart", "value":
//               0}]}]}
// "duration" is optional: without it the timeline lasts until the end of its last clip.
class TimelineAsset
{
public:
    explicit TimelineAsset(std::string name = "Timeline") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    // The length in seconds: the explicit one when set, else the end of the last clip.
    double Duration() const;
    void SetDuration(double seconds) { _duration = seconds; }

    // Adds a track; its clips are kept in start order.
    TimelineTrack& AddTrack(TimelineTrack track);
    const std::vector<TimelineTrack>& Tracks() const { return _tracks; }

    // The timeline from its JSON form; throws std::invalid_argument naming the fault for text that does not
    // describe one (unknown track types or members, negative times or lengths, a signal without a name, an
    // animation clip without a state, a duration shorter than a clip).
    static std::shared_ptr<TimelineAsset> Parse(std::string_view json);
    // The same, answering null with `error` set instead of throwing.
    static std::shared_ptr<TimelineAsset> FromJson(std::string_view json, std::string& error);

private:
    std::string _name;
    double _duration = -1.0;
    std::vector<TimelineTrack> _tracks;
};

} // namespace Vantrel::Platform
