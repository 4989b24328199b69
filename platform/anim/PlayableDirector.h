#pragma once

#include "platform/anim/DirectorUpdateMode.h"
#include "platform/anim/DirectorWrapMode.h"
#include "platform/anim/PlayState.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Event.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// Plays a TimelineAsset on the objects its tracks are bound to.
// - Play starts from the initial time (or goes on from where Pause left it); Stop ends the playback, goes
//   back to the initial time and raises `stopped`. Each frame's Update advances a playing director by the
//   frame time of its update mode; in Manual mode only Advance moves it.
// - Advancing applies the tracks at the new time (activation, animation) and sends the signals it passed:
//   those in (old time, new time], and also one exactly at the start when the playback has just started or
//   the time was just set.
// - At the end of the timeline, Hold stays on its last moment and keeps playing; None stops.
// - Tracks find their object by their binding path below the director's object when the playback starts;
//   SetGenericBinding binds a track to another object by the track's name.
// - A play with no timeline is refused with a warning.
class PlayableDirector : public Cloneable<PlayableDirector>
{
public:
    PlayableDirector() = default;
    PlayableDirector(const PlayableDirector& other);

    const std::shared_ptr<const TimelineAsset>& PlayableAsset() const { return _asset; }
    // Stops a running or paused playback first.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    DirectorWrapMode ExtrapolationMode() const { return _wrapMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) { _wrapMode = mode; }
    DirectorUpdateMode TimeUpdateMode() const { return _updateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { _updateMode = mode; }
    double InitialTime() const { return _initialTime; }
    // A stopped director also moves its time there.
    void SetInitialTime(double seconds);

    PlayState State() const { return _state; }
    double Time() const { return _time; }
    // Moves the playback to `seconds` (held within the timeline) without sending the signals between.
    void SetTime(double seconds);
    // The timeline's length (0 without one).
    double Duration() const;

    void Play();
    void Pause();
    void Stop();
    // Moves a playing director on by `seconds`.
    void Advance(double seconds);
    // Applies the tracks at the current time, sending no signals.
    void Evaluate();

    void SetGenericBinding(std::string_view trackName, GameObject* target);

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    Event<PlayableDirector&> stopped;

protected:
    void Start() override;
    void Update() override;

private:
    struct Binding
    {
        std::string trackName;
        Ref<GameObject> target;
    };

    GameObject* BoundObject(const TimelineTrack& track) const;
    void ResolveBindings();
    void Apply(bool sendSignals, double from, bool includeFrom);
    void ApplyActivation(const TimelineTrack& track, GameObject& target) const;
    void ApplyAnimation(std::size_t trackIndex, const TimelineTrack& track, GameObject& target);
    void SendSignals(const TimelineTrack& track, GameObject& target, double from, double to,
                     bool includeFrom);

    std::shared_ptr<const TimelineAsset> _asset;
    bool _playOnAwake = false;
    VANTREL_FIELD(PlayableDirector, _playOnAwake);
    DirectorWrapMode _wrapMode = DirectorWrapMode::Hold;
    VANTREL_FIELD_NAMED(PlayableDirector, _wrapMode, "extrapolationMode");
    DirectorUpdateMode _updateMode = DirectorUpdateMode::GameTime;
    VANTREL_FIELD_NAMED(PlayableDirector, _updateMode, "timeUpdateMode");
    double _initialTime = 0.0;
    VANTREL_SETTER_FIELD(PlayableDirector, "initialTime", SetInitialTime);

    PlayState _state = PlayState::Paused;
    bool _started = false;
    bool _fresh = true;
    double _time = 0.0;
    std::vector<Binding> _overrides;
    std::vector<Ref<GameObject>> _bound;
    // Per track, the clip an animation track last played (-1: none).
    std::vector<int> _currentClip;
};

} // namespace Vantrel::Platform
