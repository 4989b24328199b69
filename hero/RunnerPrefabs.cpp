/*
 * Holds the two shared animator controllers and registers the component classes that runner
 * descriptions name. The content loading fills the slots through LoadRunnerController, and models
 * read them when they wake, so loading has to come before the first runner or lobby model is
 * created. Either getter returns null until its slot is set.
 */
#include "hero/RunnerPrefabs.h"

#include "hero/HeroModelComponentClasses.h"
#include "hero/LobbyRunnerModel.h"
#include "hero/VTHero.h"
#include "hero/VTHeroController.h"
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "hero/bots/BotController.h"
#include "hero/input/InputController.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/movement/NetworkCharacterTransform.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkTransform.h"

namespace Vantrel::Engine
{

namespace
{

// The race runners' controller and the lobby models'.
struct RunnerControllers
{
    std::shared_ptr<const Platform::AnimatorController> Runner;
    std::shared_ptr<const Platform::AnimatorController> Lobby;
};

RunnerControllers& ControllerSlots()
{
    // Created on first use and shared by the whole process, which spares the setters any
    // dependence on static initialisation order.
    static RunnerControllers controllers;
    return controllers;
}

} // namespace

void RunnerPrefabs::SetRunnerController(std::shared_ptr<const Platform::AnimatorController> controller)
{
    ControllerSlots().Runner = std::move(controller);
}

std::shared_ptr<const Platform::AnimatorController> RunnerPrefabs::RunnerController()
{
    return ControllerSlots().Runner;
}

void RunnerPrefabs::SetLobbyController(std::shared_ptr<const Platform::AnimatorController> controller)
{
    ControllerSlots().Lobby = std::move(controller);
}

std::shared_ptr<const Platform::AnimatorController> RunnerPrefabs::LobbyController()
{
    return ControllerSlots().Lobby;
}

void RunnerPrefabs::LoadRunnerController(const std::filesystem::path& contentRoot)
{
    // The runners' controller is loaded without an existence test, unlike the lobby one below.
    SetRunnerController(
        HeroAnimatorControllerLoader::Load(contentRoot / HeroAnimatorControllerLoader::kRunnerController));
    const std::filesystem::path lobby = contentRoot / HeroAnimatorControllerLoader::kLobbyRunnerController;
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a path that cannot be
    // examined counts as absent. The lobby slot then keeps what it held before.
    if (std::filesystem::is_regular_file(lobby, error))
    {
        SetLobbyController(HeroAnimatorControllerLoader::Load(lobby));
    }
}

void RunnerPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // The strings are the keys by which descriptions find a class; renaming one here breaks the
    // descriptions that use it.
    registry.Register<Platform::Net::NetworkAnimator>("NetworkAnimator");
    registry.Register<HeroMovementController, NetworkCharacterTransform, Platform::Net::NetworkTransform>(
        "HeroMovementController");
    HeroModelComponentClasses::Register(registry);
    registry.Register<VTHeroController, VTNetworkObjectController>("VTHeroController");
    registry.Register<LobbyRunnerModel>("LobbyRunnerModel");
    registry.Register<BotController>("BotController");
    registry.Register<InputController>("InputController");
}

} // namespace Vantrel::Engine
