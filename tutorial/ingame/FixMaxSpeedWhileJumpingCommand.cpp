/*
 * Overwrites the runner's horizontal velocity frame by frame until it lands, in a coroutine that
 * Execute starts and does not await. The token comes from _run, so stopping that wait ends the
 * hold. Completion is set in one place per run: in Execute, or at the end of HoldSpeed.
 */
#include "tutorial/ingame/FixMaxSpeedWhileJumpingCommand.h"

#include "data/tables/StatType.h"
#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

namespace Vantrel::Engine::Tutorial::InGame
{

void FixMaxSpeedWhileJumpingCommand::Execute()
{
    TutorialCommand::Execute();
    if (_finishImmediately)
    {
        // Completed before HoldSpeed starts; the check at its end then skips completing a second
        // time.
        SetCompleted(true);
    }
    Platform::Task<void> run = HoldSpeed(_run.Restart());
    run.Forget();
}

Platform::Task<void> FixMaxSpeedWhileJumpingCommand::HoldSpeed(Platform::CancellationToken token)
{
    const Platform::Ref<VTHeroController> hero(InGameLocalPlayer::Hero());
    // A runner that is gone or has no movement controller counts as grounded, so the hold loop
    // ends before it would dereference either.
    const auto grounded = [hero]
    {
        const VTHeroController* runner = hero.Get();
        return runner == nullptr || runner->NetworkCC() == nullptr || runner->NetworkCC()->IsGrounded.Get();
    };
    if (hero.Get() != nullptr)
    {
        const StatsStorage* stats = hero.Get()->Stats();
        const float airMaxSpeed =
            stats != nullptr ? stats->GetValue(Data::StatType::AirMaxSpeed, 0.0f) : 0.0f;
        try
        {
            if (_awaitJumping)
            {
                Platform::Task<void> leftGround = Platform::WaitWhile(grounded, token);
                co_await leftGround;
            }
            while (!grounded())
            {
                HeroMovementController& movement = *hero.Get()->NetworkCC();
                const Platform::Vector3 velocity = movement.Velocity.Get();
                const float facing = hero.Get()->transform().Forward().x;
                // Only x is replaced, so the vertical motion goes on: a max speed of 8 with a
                // facing x of -1 gives -8.
                movement.Velocity = Platform::Vector3(airMaxSpeed * facing, velocity.y, velocity.z);
                Platform::Task<void> frame = Platform::NextFrame(token);
                co_await frame;
            }
        }
        catch (const Platform::OperationCanceledException&)
        {
            // A cancelled run neither stops the runner nor completes the command.
            co_return;
        }
        if (_stopAgentOnGround && hero.Get() != nullptr && hero.Get()->NetworkCC() != nullptr)
        {
            hero.Get()->NetworkCC()->Velocity = Platform::Vector3();
        }
    }
    if (!_finishImmediately)
    {
        SetCompleted(true);
    }
}

} // namespace Vantrel::Engine::Tutorial::InGame
