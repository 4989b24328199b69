/*
 * Binds one answer handler to two buttons and remembers the listener ids, so that Stop can remove
 * exactly what Listen added.
 */
#include "ui/lobby/GroupRunnerAnswerButtons.h"

namespace Vantrel::UI::Lobby
{

void GroupRunnerAnswerButtons::Listen(const Platform::Ref<Platform::Button>& accept,
                                      const Platform::Ref<Platform::Button>& decline,
                                      std::function<void(bool accept)> answer)
{
    // Must come before the new buttons are stored: Stop needs the old references and ids to detach
    // the earlier listeners.
    Stop();
    _accept = accept;
    _decline = decline;
    if (Platform::Button* button = _accept.Get())
    {
        // Each lambda holds its own copy of the handler, which therefore outlives this call.
        _acceptListener = button->OnClick().AddListener([answer] { answer(true); });
    }
    if (Platform::Button* button = _decline.Get())
    {
        _declineListener = button->OnClick().AddListener([answer] { answer(false); });
    }
    _listening = true;
}

void GroupRunnerAnswerButtons::Stop()
{
    if (!_listening)
    {
        return;
    }
    if (Platform::Button* button = _accept.Get())
    {
        button->OnClick().RemoveListener(_acceptListener);
    }
    if (Platform::Button* button = _decline.Get())
    {
        button->OnClick().RemoveListener(_declineListener);
    }
    _listening = false;
}

} // namespace Vantrel::UI::Lobby
