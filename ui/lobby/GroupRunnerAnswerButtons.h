#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

#include <functional>

namespace Vantrel::UI::Lobby
{

// The accept and decline buttons of an invite or request row: one answer handler for both, listening from
// the row's wake until its destruction.
class GroupRunnerAnswerButtons
{
public:
    // `answer` is called with true for the accept button and false for the decline one; a missing button is
    // left out.
    void Listen(const Platform::Ref<Platform::Button>& accept, const Platform::Ref<Platform::Button>& decline,
                std::function<void(bool accept)> answer);
    // Stops listening to the buttons still there; nothing when not listening.
    void Stop();

private:
    Platform::Ref<Platform::Button> _accept;
    Platform::Ref<Platform::Button> _decline;
    Platform::UIEvent<>::ListenerId _acceptListener{};
    Platform::UIEvent<>::ListenerId _declineListener{};
    bool _listening = false;
};

} // namespace Vantrel::UI::Lobby
