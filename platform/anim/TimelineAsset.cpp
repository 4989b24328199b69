/*
 * Turns timeline JSON into a TimelineAsset and works out how long it lasts. Parse goes through the
 * document from the outside in and hands its helpers a `where` text that grows with the depth, so
 * a thrown message tells the place at fault. Tracks go in through AddTrack, which puts their clips
 * in start order. The document's own length is read last, because it is compared with the clips
 * already stored. FromJson wraps Parse for callers that want an error text instead of an
 * exception.
 */
#include "platform/anim/TimelineAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vantrel::Platform
{

namespace
{

using Json = nlohmann::json;

std::invalid_argument Invalid(const std::string& where, const std::string& what)
{
    return std::invalid_argument("timeline " + where + ": " + what);
}

// Refuses anything that is not an object, JSON null included, and any member outside `allowed`, so
// a misspelt optional member is an error instead of a default used in silence. Listed members may
// still be absent. It runs before the members are read: the lookups that follow count on having an
// object.
void CheckMembers(const Json& object, std::initializer_list<const char*> allowed, const std::string& where)
{
    if (!object.is_object())
    {
        throw Invalid(where, "must be an object");
    }
    for (const auto& item : object.items())
    {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&key](const char* name) { return key == name; }))
        {
            throw Invalid(where, "unknown member '" + key + "'");
        }
    }
}

// An absent member and an empty text both come back empty, so a caller that requires the member
// tests the result for emptiness. A member present with another type, null included, throws.
std::string OptionalString(const Json& object, const char* member, const std::string& where)
{
    const auto it = object.find(member);
    if (it == object.end())
    {
        return {};
    }
    if (!it->is_string())
    {
        throw Invalid(where, std::string("'") + member + "' must be a text");
    }
    return it->get<std::string>();
}

double OptionalTime(const Json& object, const char* member, double fallback, const std::string& where)
{
    const auto it = object.find(member);
    if (it == object.end())
    {
        return fallback;
    }
    if (!it->is_number())
    {
        throw Invalid(where, std::string("'") + member + "' must be a number");
    }
    const double value = it->get<double>();
    // Comparisons with NaN are false, so the test against 0 alone would let it through.
    if (!std::isfinite(value) || value < 0.0)
    {
        throw Invalid(where, std::string("'") + member + "' must be a finite number of at least 0");
    }
    return value;
}

// Matches exactly, case included. A track without a 'type' arrives here with an empty name and is
// refused like an unknown one, which makes the member required.
TimelineTrackType TrackType(const std::string& name, const std::string& where)
{
    if (name == "Activation")
        return TimelineTrackType::Activation;
    if (name == "Animation")
        return TimelineTrackType::Animation;
    if (name == "Signal")
        return TimelineTrackType::Signal;
    throw Invalid(where, "unknown track type '" + name + "'");
}

// The track's type decides which members are read, so it must be known before any clip is parsed.
// The state of an animation clip and the signal of a signal clip both end up in `name`.
TimelineClip ParseClip(const Json& c, TimelineTrackType type, const std::string& where)
{
    CheckMembers(c, {"start", "duration", "state", "signal", "value"}, where);
    TimelineClip clip;
    clip.start = OptionalTime(c, "start", 0.0, where);
    switch (type)
    {
    case TimelineTrackType::Activation:
        clip.duration = OptionalTime(c, "duration", 0.0, where);
        break;
    case TimelineTrackType::Animation:
        clip.duration = OptionalTime(c, "duration", 0.0, where);
        clip.name = OptionalString(c, "state", where);
        if (clip.name.empty())
        {
            throw Invalid(where, "an animation clip needs a 'state'");
        }
        break;
    case TimelineTrackType::Signal:
        clip.name = OptionalString(c, "signal", where);
        if (clip.name.empty())
        {
            throw Invalid(where, "a signal needs a 'signal' name");
        }
        // Tests for presence, so even a 'duration' of 0 is refused. The clip keeps its default
        // length of 0 and End() equals its start.
        if (c.contains("duration"))
        {
            throw Invalid(where, "a signal has no duration");
        }
        if (const auto it = c.find("value"); it != c.end())
        {
            if (!it->is_number())
            {
                throw Invalid(where, "'value' must be a number");
            }
            clip.value = it->get<float>();
        }
        break;
    }
    return clip;
}

} // namespace

double TimelineAsset::Duration() const
{
    // Zero counts as an explicit length; only a negative value means that none is set. Clips
    // ending at 1.5 and 2 with a signal at 2.5 then give 2.5, and a timeline without clips gives
    // 0.
    if (_duration >= 0.0)
    {
        return _duration;
    }
    double end = 0.0;
    for (const TimelineTrack& track : _tracks)
    {
        for (const TimelineClip& clip : track.clips)
        {
            end = std::max(end, clip.End());
        }
    }
    return end;
}

TimelineTrack& TimelineAsset::AddTrack(TimelineTrack track)
{
    // Stable, so clips with equal starts keep the order they were given in.
    std::stable_sort(track.clips.begin(), track.clips.end(),
                     [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
    // The reference points into the vector and holds only until the next AddTrack, which may move
    // the tracks. Starts changed through it are not sorted again.
    return _tracks.emplace_back(std::move(track));
}

std::shared_ptr<TimelineAsset> TimelineAsset::Parse(std::string_view json)
{
    Json document;
    try
    {
        document = Json::parse(json);
    }
    catch (const Json::parse_error& e)
    {
        throw std::invalid_argument("timeline: not JSON (at byte " + std::to_string(e.byte) + ")");
    }
    CheckMembers(document, {"name", "duration", "tracks"}, "document");
    auto timeline = std::make_shared<TimelineAsset>(OptionalString(document, "name", "document"));
    if (timeline->_name.empty())
    {
        throw Invalid("document", "needs a 'name'");
    }
    const std::string where = "'" + timeline->_name + "'";
    if (const auto tracks = document.find("tracks"); tracks != document.end())
    {
        if (!tracks->is_array())
        {
            throw Invalid(where, "'tracks' must be a list");
        }
        for (const Json& t : *tracks)
        {
            CheckMembers(t, {"name", "type", "binding", "clips"}, where + " track");
            TimelineTrack track;
            track.name = OptionalString(t, "name", where + " track");
            const std::string trackWhere = where + " track '" + track.name + "'";
            if (track.name.empty())
            {
                throw Invalid(where, "a track needs a 'name'");
            }
            track.type = TrackType(OptionalString(t, "type", trackWhere), trackWhere);
            track.binding = OptionalString(t, "binding", trackWhere);
            if (const auto clips = t.find("clips"); clips != t.end())
            {
                if (!clips->is_array())
                {
                    throw Invalid(trackWhere, "'clips' must be a list");
                }
                for (const Json& c : *clips)
                {
                    track.clips.push_back(ParseClip(c, track.type, trackWhere + " clip"));
                }
            }
            timeline->AddTrack(std::move(track));
        }
    }
    if (document.contains("duration"))
    {
        const double duration = OptionalTime(document, "duration", 0.0, where);
        // With a negative length Duration() answers the end of the last clip. If that is 2.5, a
        // 'duration' of 2 throws, while 2.5 itself is accepted.
        timeline->_duration = -1.0;
        if (duration < timeline->Duration())
        {
            throw Invalid(where, "'duration' ends before its last clip");
        }
        timeline->_duration = duration;
    }
    return timeline;
}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(std::string_view json, std::string& error)
{
    try
    {
        error.clear();
        return Parse(json);
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return nullptr;
    }
}

} // namespace Vantrel::Platform
