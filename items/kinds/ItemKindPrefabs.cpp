#include "items/kinds/ItemKindPrefabs.h"

#include "items/kinds/BombFish.h"
#include "items/kinds/BombFishLaunch.h"
#include "items/kinds/FireBallThrowingEffect.h"
#include "items/kinds/HomingMissile.h"
#include "items/kinds/Lightning.h"
#include "items/kinds/Shield.h"
#include "items/kinds/Stealth.h"
#include "items/kinds/SuperArmor.h"
#include "items/kinds/ThrowingBall.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

void ItemKindPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    registry.Register<Shield>("Shield");
    registry.Register<SuperArmor>("SuperArmor");
    registry.Register<Stealth>("Stealth");
    registry.Register<ThrowingBall>("ThrowingBall");
    registry.Register<FireBallThrowingEffect>("FireBallThrowingEffect");
    registry.Register<HomingMissile>("HomingMissile");
    registry.Register<Item::BombFish>("BombFish");
    registry.Register<Item::BombFishLaunch>("BombFishLaunch");
    registry.Register<Item::Lightning>("Lightning");
}

} // namespace Vantrel::Engine
