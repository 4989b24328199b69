/*
 * Resolves the local peer afresh on each call, keeping nothing: Ref goes through Runner, while
 * Hero asks VTHeroController directly.
 */
#include "tutorial/ingame/InGameLocalPlayer.h"

#include "hero/VTHeroController.h"
#include "match/core/session/SessionRunnerLookup.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

namespace Vantrel::Engine::Tutorial::InGame
{

Platform::Net::NetworkRunner* InGameLocalPlayer::Runner()
{
    Platform::Net::NetworkRunner* runner = Platform::Net::RunnerScope::Current();
    // The runner in scope wins; the session lookup runs only when there is none.
    return runner != nullptr ? runner : SessionRunnerLookup::Find();
}

Platform::Net::PlayerRef InGameLocalPlayer::Ref()
{
    Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? runner->LocalPlayer() : Platform::Net::PlayerRef::None();
}

VTHeroController* InGameLocalPlayer::Hero()
{
    return VTHeroController::Local();
}

} // namespace Vantrel::Engine::Tutorial::InGame
