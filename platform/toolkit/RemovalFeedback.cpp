/*
 * Removes the shown object some time after the feedback plays: PlayFeedback arms a countdown,
 * Update runs it, and Remove deactivates or destroys the object.
 */
#include "platform/toolkit/RemovalFeedback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/FeedbackPlayer.h"

namespace Vantrel::Platform
{

void RemovalFeedback::PlayFeedback(const Vector3& position, float intensity)
{
    (void)position;
    (void)intensity;
    _pending = true;
    _elapsed = 0.0f;
    // Without a delay the removal happens inside this call, not at the next Update.
    if (Delay <= 0.0f)
    {
        Remove();
    }
}

void RemovalFeedback::Update()
{
    if (!_pending)
    {
        return;
    }
    _elapsed += Time::DeltaTime();
    if (_elapsed >= Delay)
    {
        Remove();
    }
}

void RemovalFeedback::Remove()
{
    _pending = false;
    // The object the showing belongs to: the feedback player's, which may stand above this feedback.
    FeedbackPlayer* player = GetComponentInParent<FeedbackPlayer>(true);
    // With no player on this object or above it, the feedback's own object is removed.
    GameObject& shown = player != nullptr ? player->gameObject() : gameObject();
    if (Mode == Removal::Destroy)
    {
        Object::Destroy(&shown);
    }
    else
    {
        shown.SetActive(false);
    }
}

} // namespace Vantrel::Platform
