/*
 * Moves a playback time along a timeline and turns it into object activation, animator plays and
 * signals. Play resolves the track targets into _bound; after that Update, outside Manual mode,
 * feeds frame time to Advance, which steps the time and runs one Apply pass over the tracks.
 * _started stays set through a pause, while _fresh marks a time whose own signals are still
 * unsent. Signal receivers can call back into the director during a pass, so Apply and SendSignals
 * check the playback again after them.
 */
#include "platform/anim/PlayableDirector.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ITimelineSignalReceiver.h"
#include "platform/anim/TimelineSignal.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <exception>

namespace Vantrel::Platform
{

// The copy takes the settings but not the running playback, event subscribers or overrides: it
// begins stopped at the initial time and resolves its tracks from its own object.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Cloneable(other), _asset(other._asset), _playOnAwake(other._playOnAwake), _wrapMode(other._wrapMode),
      _updateMode(other._updateMode), _initialTime(other._initialTime), _time(other._initialTime)
{
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset)
{
    // Stopping comes before the swap, so handlers of `stopped` still see the old timeline.
    if (_started)
    {
        Stop();
    }
    _asset = std::move(asset);
    _bound.clear();
    _currentClip.clear();
}

void PlayableDirector::SetInitialTime(double seconds)
{
    _initialTime = seconds < 0.0 ? 0.0 : seconds;
    // A paused playback still counts as started and keeps its place.
    if (!_started)
    {
        _time = _initialTime;
        _fresh = true;
    }
}

double PlayableDirector::Duration() const
{
    return _asset ? _asset->Duration() : 0.0;
}

void PlayableDirector::SetTime(double seconds)
{
    _time = std::clamp(seconds, 0.0, std::max(0.0, Duration()));
    // Lets the next Advance send a signal lying exactly at the new time, which its open lower
    // bound would otherwise skip.
    _fresh = true;
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, GameObject* target)
{
    for (Binding& binding : _overrides)
    {
        if (binding.trackName == trackName)
        {
            binding.target = target;
            // The cached targets are out of date now; Evaluate resolves them again when the count
            // differs from the tracks.
            _bound.clear();
            return;
        }
    }
    _overrides.push_back({std::string(trackName), target});
    _bound.clear();
}

void PlayableDirector::Play()
{
    if (!_asset)
    {
        Debug::LogWarning("PlayableDirector on '" + gameObject().Name() + "': nothing to play (no timeline)");
        return;
    }
    if (_state == PlayState::Playing)
    {
        return;
    }
    // Resuming after a pause skips this and keeps the time where it was.
    if (!_started)
    {
        _time = std::clamp(_time, 0.0, Duration());
    }
    _started = true;
    _state = PlayState::Playing;
    ResolveBindings();
    // Signals at the start time are not sent here but by the first Advance, through _fresh.
    Apply(false, _time, false);
    played.Invoke(*this);
}

void PlayableDirector::Pause()
{
    if (_state != PlayState::Playing)
    {
        return;
    }
    _state = PlayState::Paused;
    paused.Invoke(*this);
}

void PlayableDirector::Stop()
{
    // Remembered before the flags change, so a second Stop, even one made by a `stopped` handler,
    // raises no further event.
    const bool wasRunning = _started;
    _state = PlayState::Paused;
    _started = false;
    _fresh = true;
    _time = std::clamp(_initialTime, 0.0, std::max(0.0, Duration()));
    std::fill(_currentClip.begin(), _currentClip.end(), -1);
    if (wasRunning)
    {
        stopped.Invoke(*this);
    }
}

void PlayableDirector::Advance(double seconds)
{
    if (_state != PlayState::Playing || !_asset)
    {
        return;
    }
    const double duration = Duration();
    const double from = _time;
    const bool includeFrom = _fresh;
    // Cleared before the pass, so that a receiver calling SetTime or Stop can set it again for the
    // next Advance.
    _fresh = false;
    // At 0.9 of a 1.0 second timeline, a step of 0.3 lands on 1.0. Under Hold, later steps run
    // from 1.0 to 1.0 and pass no signal again.
    _time = std::min(duration, from + std::max(0.0, seconds));
    Apply(true, from, includeFrom);
    // The state is read again because a receiver may have paused or stopped the playback during
    // the pass.
    if (_state == PlayState::Playing && _time >= duration && _wrapMode == DirectorWrapMode::None)
    {
        Stop();
    }
}

void PlayableDirector::Evaluate()
{
    if (!_asset)
    {
        return;
    }
    if (_bound.size() != _asset->Tracks().size())
    {
        ResolveBindings();
    }
    Apply(false, _time, false);
}

void PlayableDirector::Start()
{
    if (_playOnAwake && _asset)
    {
        Play();
    }
}

void PlayableDirector::Update()
{
    if (_state != PlayState::Playing || _updateMode == DirectorUpdateMode::Manual)
    {
        return;
    }
    Advance(_updateMode == DirectorUpdateMode::UnscaledGameTime ? Time::UnscaledDeltaTime()
                                                                : Time::DeltaTime());
}

GameObject* PlayableDirector::BoundObject(const TimelineTrack& track) const
{
    for (const Binding& binding : _overrides)
    {
        if (binding.trackName == track.name)
        {
            // An override wins even when it yields null; the binding path is not tried then.
            return binding.target.Get();
        }
    }
    if (track.binding.empty())
    {
        return &gameObject();
    }
    Transform* found = transform().Find(track.binding);
    return found != nullptr ? &found->gameObject() : nullptr;
}

void PlayableDirector::ResolveBindings()
{
    _bound.clear();
    if (!_asset)
    {
        return;
    }
    for (const TimelineTrack& track : _asset->Tracks())
    {
        GameObject* target = BoundObject(track);
        if (target == nullptr)
        {
            Debug::LogWarning("PlayableDirector on '" + gameObject().Name() + "': track '" + track.name +
                              "' finds no object '" + track.binding + "'");
        }
        // Null targets are stored too, keeping _bound in step with the track indices that Apply
        // uses.
        _bound.emplace_back(target);
    }
    _currentClip.assign(_asset->Tracks().size(), -1);
}

void PlayableDirector::Apply(bool sendSignals, double from, bool includeFrom)
{
    // Keep the timeline alive while receivers run: one of them may set another.
    const std::shared_ptr<const TimelineAsset> asset = _asset;
    const PlayState state = _state;
    const auto& tracks = asset->Tracks();
    // _bound is measured on each step because a receiver calling SetGenericBinding empties it
    // during the pass.
    for (std::size_t i = 0; i < tracks.size() && i < _bound.size(); ++i)
    {
        GameObject* target = _bound[i].Get();
        if (target == nullptr)
        {
            continue;
        }
        switch (tracks[i].type)
        {
        case TimelineTrackType::Activation:
            ApplyActivation(tracks[i], *target);
            break;
        case TimelineTrackType::Animation:
            ApplyAnimation(i, tracks[i], *target);
            break;
        case TimelineTrackType::Signal:
            if (sendSignals)
            {
                SendSignals(tracks[i], *target, from, _time, includeFrom);
            }
            break;
        }
        if (_asset != asset || _state != state)
        {
            return; // a receiver changed the playback: the rest of this pass belongs to the old one
        }
    }
}

void PlayableDirector::ApplyActivation(const TimelineTrack& track, GameObject& target) const
{
    const double duration = Duration();
    // Outside its clips the target is switched off. In a 5 second timeline, a clip ending at 3 is
    // off at 3, but one ending at 5 is still on at 5.
    bool active = false;
    for (const TimelineClip& clip : track.clips)
    {
        // A clip that reaches the end of the timeline also covers its last moment (a held end).
        if (_time >= clip.start && (_time < clip.End() || (_time >= duration && clip.End() >= duration)))
        {
            active = true;
            break;
        }
    }
    if (target.ActiveSelf() != active)
    {
        target.SetActive(active);
    }
}

void PlayableDirector::ApplyAnimation(std::size_t trackIndex, const TimelineTrack& track, GameObject& target)
{
    int current = -1;
    for (std::size_t c = 0; c < track.clips.size(); ++c)
    {
        if (_time >= track.clips[c].start && _time < track.clips[c].End())
        {
            // No break: where clips overlap, the one later in the list wins.
            current = static_cast<int>(c);
        }
    }
    if (current == _currentClip[trackIndex])
    {
        return;
    }
    // Recorded before playing, so a clip starts once on entry and a missing Animator warns once,
    // not every frame. Storing -1 in a gap lets the same clip start again later.
    _currentClip[trackIndex] = current;
    if (current < 0)
    {
        return;
    }
    if (auto* animator = target.GetComponent<Animator>())
    {
        animator->Play(track.clips[static_cast<std::size_t>(current)].name, -1, 0.0f);
    }
    else
    {
        Debug::LogWarning("PlayableDirector on '" + gameObject().Name() + "': track '" + track.name +
                          "' is bound to '" + target.Name() + "', which has no Animator");
    }
}

void PlayableDirector::SendSignals(const TimelineTrack& track, GameObject& target, double from, double to,
                                   bool includeFrom)
{
    for (const TimelineClip& clip : track.clips)
    {
        // Going from 1.0 to 1.5 sends a signal at 1.5, but one at 1.0 only with includeFrom, so
        // adjoining steps do not send it twice.
        const bool passed = (clip.start > from || (includeFrom && clip.start == from)) && clip.start <= to;
        if (!passed)
        {
            continue;
        }
        const TimelineSignal signal{clip.name, clip.value, clip.start, this};
        bool handled = false;
        for (std::size_t i = 0; i < target.ComponentCount(); ++i)
        {
            auto* receiver = dynamic_cast<ITimelineSignalReceiver*>(&target.ComponentAt(i));
            if (receiver == nullptr)
            {
                continue;
            }
            try
            {
                // The call stands left of `||` so that every receiver on the target gets the
                // signal, even after one has handled it.
                handled = receiver->OnTimelineSignal(signal) || handled;
            }
            catch (const std::exception& e)
            {
                // A receiver that throws did exist, so the missing receiver error is not logged as
                // well.
                handled = true;
                Debug::LogException(e);
            }
        }
        if (!handled)
        {
            Debug::LogError("Timeline signal '" + clip.name + "' on '" + target.Name() + "' has no receiver");
        }
        if (_state != PlayState::Playing || _time != to)
        {
            return; // a receiver restarted or stopped the playback
        }
    }
}

} // namespace Vantrel::Platform
