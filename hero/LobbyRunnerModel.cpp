/*
 * Looks for the animator once, on waking and among inactive children too, so a lobby controller
 * registered afterwards does not reach a model already awake.
 */
#include "hero/LobbyRunnerModel.h"

#include "hero/RunnerPrefabs.h"
#include "platform/anim/Animator.h"

namespace Vantrel::Engine
{

void LobbyRunnerModel::Awake()
{
    Platform::Animator* animator = GetComponentInChildren<Platform::Animator>(true);
    if (animator == nullptr || animator->Controller() != nullptr)
    {
        return;
    }
    if (auto controller = RunnerPrefabs::LobbyController())
    {
        animator->SetController(std::move(controller));
    }
}

} // namespace Vantrel::Engine
