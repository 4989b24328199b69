#include "hero/RunnerPrefabs.h"

#include "hero/HeroModelComponentClasses.h"
#include "hero/VTHero.h"
#include "hero/VTHeroController.h"
#include "hero/anim/HeroAnimatorControllerLoader.h"
#include "hero/bots/BotController.h"
#include "hero/input/InputController.h"
#include "hero/movement/HeroMovementController.h"
#include "hero/movement/NetworkCharacterTransform.h"
#include "hero/ui/HpBarUI.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkTransform.h"

namespace Vantrel::Engine
{

namespace
{

std::shared_ptr<const Platform::AnimatorController>& ControllerSlot()
{
    static std::shared_ptr<const Platform::AnimatorController> controller;
    return controller;
}

} // namespace

void RunnerPrefabs::SetRunnerController(std::shared_ptr<const Platform::AnimatorController> controller)
{
    ControllerSlot() = std::move(controller);
}

std::shared_ptr<const Platform::AnimatorController> RunnerPrefabs::RunnerController()
{
    return ControllerSlot();
}

void RunnerPrefabs::LoadRunnerController(const std::filesystem::path& contentRoot)
{
    SetRunnerController(
        HeroAnimatorControllerLoader::Load(contentRoot / HeroAnimatorControllerLoader::kRunnerController));
}

void RunnerPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<Platform::Net::NetworkAnimator>("NetworkAnimator");
    registry.Register<HeroMovementController, NetworkCharacterTransform, Platform::Net::NetworkTransform>(
        "HeroMovementController");
    HeroModelComponentClasses::Register(registry);
    registry.Register<VTHeroController, VTNetworkObjectController>("VTHeroController");
    registry.Register<HpBarUI>("HpBarUI");
    registry.Register<BotController>("BotController");
    registry.Register<InputController>("InputController");
}

} // namespace Vantrel::Engine
