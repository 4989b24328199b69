/*
 * Starts and stops a group of feedbacks together and keeps a clock that decides how long the group
 * counts as playing. Play restarts the clock, Update runs it against _duration, and disabling goes
 * through Stop.
 */
#include "platform/toolkit/FeedbackPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/Feedback.h"

namespace Vantrel::Platform
{

void FeedbackPlayer::Play()
{
    Play(transform().Position(), 1.0f);
}

void FeedbackPlayer::Play(const Vector3& position, float intensity)
{
    if (!IsActiveAndEnabled())
    {
        return;
    }
    for (Feedback* feedback : GetComponentsInChildren<Feedback>(false))
    {
        if (feedback->Enabled())
        {
            feedback->PlayFeedback(position, intensity);
        }
    }
    _playing = true;
    _elapsed = 0.0f;
    ++_playCount;
    _lastPosition = position;
    _lastIntensity = intensity;
}

void FeedbackPlayer::Stop()
{
    if (!_playing)
    {
        return;
    }
    _playing = false;
    // Enabled is not checked here, so a feedback disabled since Play is stopped too.
    for (Feedback* feedback : GetComponentsInChildren<Feedback>(true))
    {
        feedback->StopFeedback();
    }
}

void FeedbackPlayer::Update()
{
    if (!_playing)
    {
        return;
    }
    _elapsed += Time::DeltaTime();
    // Only the flag falls; the feedbacks run on. With a _duration of 0 this happens at the first
    // Update.
    if (_elapsed >= _duration)
    {
        _playing = false;
    }
}

void FeedbackPlayer::OnDisable()
{
    Stop();
}

} // namespace Vantrel::Platform
