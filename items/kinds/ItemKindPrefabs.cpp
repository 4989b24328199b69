/*
 * Binds the class names that prefab descriptions use to the C++ item effect types, through one
 * call that fills the registry it is given. The calls do not depend on each other's results. A
 * kind's name here has to stay equal to the one in its prefab description, or the description no
 * longer leads to the type.
 */
#include "items/kinds/ItemKindPrefabs.h"

#include "items/kinds/Bola.h"
#include "items/kinds/BombFish.h"
#include "items/kinds/BombFishLaunch.h"
#include "items/kinds/DeathMissile.h"
#include "items/kinds/FireBallCollisionEffect.h"
#include "items/kinds/FireBallThrowingEffect.h"
#include "items/kinds/GhostTrap.h"
#include "items/kinds/Glide.h"
#include "items/kinds/Hammer.h"
#include "items/kinds/HomingMissile.h"
#include "items/kinds/Lightning.h"
#include "items/kinds/MassSilence.h"
#include "items/kinds/MiniBooster.h"
#include "items/kinds/RollingBall.h"
#include "items/kinds/RunningBoots.h"
#include "items/kinds/ShellItemEffect.h"
#include "items/kinds/Shield.h"
#include "items/kinds/SlimeShield.h"
#include "items/kinds/SlimeShieldExplosionEffect.h"
#include "items/kinds/Snipe.h"
#include "items/kinds/SpeedShield.h"
#include "items/kinds/Stealth.h"
#include "items/kinds/SuperArmor.h"
#include "items/kinds/ThrowingBall.h"
#include "platform/engine/ComponentClassRegistry.h"

namespace Vantrel::Engine
{

// The registered names leave out namespaces: both Item::GhostTrap and Stealth go by their bare
// class name, so two kinds in different namespaces must not share one. Renaming a C++ class does
// not change its string, which is the key the descriptions depend on.
void ItemKindPrefabs::RegisterComponentClasses(Platform::ComponentClassRegistry& registry)
{
    // The three shield kinds also pass ShellItemEffect as a second type argument, next to their
    // own class; the other kinds register with their own class alone.
    registry.Register<Shield, ShellItemEffect>("Shield");
    registry.Register<SuperArmor>("SuperArmor");
    registry.Register<Stealth>("Stealth");
    registry.Register<ThrowingBall>("ThrowingBall");
    registry.Register<SpeedShield, ShellItemEffect>("SpeedShield");
    registry.Register<SlimeShield, ShellItemEffect>("SlimeShield");
    registry.Register<SlimeShieldExplosionEffect>("SlimeShieldExplosionEffect");
    registry.Register<Item::GhostTrap>("GhostTrap");
    registry.Register<Item::RunningBoots>("RunningBoots");
    registry.Register<Item::Glide>("Glide");
    registry.Register<MiniBooster>("MiniBooster");
    registry.Register<MassSilence>("MassSilence");
    registry.Register<FireBallThrowingEffect>("FireBallThrowingEffect");
    registry.Register<HomingMissile>("HomingMissile");
    registry.Register<Item::BombFish>("BombFish");
    registry.Register<Item::BombFishLaunch>("BombFishLaunch");
    registry.Register<Item::Lightning>("Lightning");
    registry.Register<FireBallCollisionEffect>("FireBallCollisionEffect");
    registry.Register<Item::Hammer>("Hammer");
    registry.Register<Bola>("Bola");
    registry.Register<Item::RollingBall>("RollingBall");
    registry.Register<Item::Snipe>("Snipe");
    registry.Register<DeathMissile>("DeathMissile");
}

} // namespace Vantrel::Engine
