#include "tutorial/ingame/InGameLocalPlayer.h"

#include "hero/VTHeroController.h"
#include "match/core/session/SessionRunnerLookup.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

namespace Vantrel::Engine::Tutorial::InGame
{

Platform::Net::PlayerRef InGameLocalPlayer::Ref()
{
    Platform::Net::NetworkRunner* runner = Platform::Net::RunnerScope::Current();
    if (runner == nullptr)
    {
        runner = SessionRunnerLookup::Find();
    }
    return runner != nullptr ? runner->LocalPlayer() : Platform::Net::PlayerRef::None();
}

VTHeroController* InGameLocalPlayer::Hero()
{
    return VTHeroController::Local();
}

} // namespace Vantrel::Engine::Tutorial::InGame
