/*
 * Turns match phases and bus commands into starts and stops of the registered shooters. The phase
 * hooks raise an event on the bus, OnEvent writes it to the networked property on the state
 * authority, and the property's change callback applies it to the shooters. TickStep then drives
 * each shooter's own timer. Shooters have to be added first, since OnEvent drops commands while
 * the list is empty.
 */
#include "levelobjects/shooter/ProjectileShooterManager.h"

#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::Engine::LevelObjects
{

// Neither the shooter list nor the command property is copied: the property is bound to its own
// manager through `this`, and a copy has to be given its own shooters.
ProjectileShooterManager::ProjectileShooterManager(const ProjectileShooterManager& other)
    : Cloneable(other), Platform::EventListener<ProjectileShooterEvent>()
{
}

ProjectileShooterManager::~ProjectileShooterManager()
{
    // Covers a manager destroyed without StopListening having run, so that the bus does not keep a
    // listener that is gone.
    Platform::EventBus::Unregister<ProjectileShooterEvent>(*this);
}

void ProjectileShooterManager::AddProjectileShooter(ProjectileShooter& spawner)
{
    // The index stored in the shooter is the one a StartSpawn or StopSpawn command names in
    // SpawnerIndex.
    spawner.SetIndex(_projectileShooters.Register(spawner));
    spawner.SetProjectileShooterManager(this);
}

void ProjectileShooterManager::StartListening()
{
    Platform::EventBus::Register<ProjectileShooterEvent>(*this);
}

void ProjectileShooterManager::StopListening()
{
    Platform::EventBus::Unregister<ProjectileShooterEvent>(*this);
}

void ProjectileShooterManager::OnPhaseEntered(GamePhase phase)
{
    // Phases other than Running and the two results raise nothing, so the shooters go on as they
    // were.
    if (phase == GamePhase::Running)
    {
        ProjectileShooterEvent::Trigger(ProjectileShooterEvent::E::StartAll, -1);
    }
    else if (phase == GamePhase::RoundResult || phase == GamePhase::GameResult)
    {
        ProjectileShooterEvent::Trigger(ProjectileShooterEvent::E::StopAll, -1);
    }
}

void ProjectileShooterManager::OnAllDead()
{
    // Shooters that are already firing get their timers set anew, so the next shot comes a full
    // interval after this.
    ProjectileShooterEvent::Trigger(ProjectileShooterEvent::E::StartAll, -1);
}

void ProjectileShooterManager::OnEvent(const ProjectileShooterEvent& event)
{
    // Only the state authority's value reaches the other peers; a level without shooters has nothing to tell
    // them.
    if (!LevelObjectManager::IsListening() || !HasStateAuthority() || _projectileShooters.Count() == 0)
    {
        return;
    }
    const Platform::Net::NetworkRunner* runner = Runner();
    ProjectileShooterEvent command;
    command.EventType = event.EventType;
    command.SpawnerIndex = event.SpawnerIndex;
    // Trigger does not fill in Tick, so it is stamped here, with 0 when there is no runner.
    // StartAll at tick 100 and again at tick 250 are thus two different values. The property holds
    // one command, so a later one replaces the earlier.
    command.Tick = runner != nullptr ? runner->Tick().Raw : 0;
    ShooterCommand.Set(command);
}

void ProjectileShooterManager::OnProjectileShooterEventChanged()
{
    const ProjectileShooterEvent command = ShooterCommand.Get();
    Platform::Net::NetworkRunner* runner = Runner();
    switch (command.EventType)
    {
    case ProjectileShooterEvent::E::StartAll:
        _projectileShooters.ForEach(
            [&](ProjectileShooter& shooter, int)
            {
                // The runner must be handed over before StartSpawn, which returns without enabling
                // anything when it finds none.
                shooter.SetRunner(runner);
                shooter.StartSpawn();
            });
        break;
    case ProjectileShooterEvent::E::StopAll:
        _projectileShooters.ForEach(
            [&](ProjectileShooter& shooter, int)
            {
                shooter.SetRunner(runner);
                shooter.StopSpawn();
            });
        break;
    case ProjectileShooterEvent::E::StartSpawn:
        // A command whose index finds no shooter is ignored.
        if (ProjectileShooter* shooter = _projectileShooters.Find(command.SpawnerIndex))
        {
            shooter->StartSpawn();
        }
        break;
    case ProjectileShooterEvent::E::StopSpawn:
        if (ProjectileShooter* shooter = _projectileShooters.Find(command.SpawnerIndex))
        {
            shooter->StopSpawn();
        }
        break;
    }
}

void ProjectileShooterManager::TickStep()
{
    // Needs no server check here: where StartSpawn did not enable a shooter, UpdateSpawner returns
    // at once.
    _projectileShooters.ForEach([](ProjectileShooter& shooter, int) { shooter.UpdateSpawner(); });
}

} // namespace Vantrel::Engine::LevelObjects
