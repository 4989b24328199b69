#pragma once

#include "levelobjects/managers/IndexRegistry.h"
#include "levelobjects/managers/LevelObjectManager.h"
#include "levelobjects/shooter/ProjectileShooter.h"
#include "levelobjects/shooter/ProjectileShooterEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/Networked.h"

namespace Vantrel::Engine::LevelObjects
{

// Keeps the projectile shooters by registration index. It sends no remote procedures: the server writes
// the last command (with the tick it was written at, so that a repeated command still changes the value)
// into a networked property, and wherever that property changes the shooters start or stop. Shooters start
// when the race runs, stop at a round's or the match's result, and start over when the only runner of a
// time-attack or goal match died. Only the server's shooters fire.
class ProjectileShooterManager final
    : public Platform::Cloneable<ProjectileShooterManager, LevelObjectManager>,
      public Platform::EventListener<ProjectileShooterEvent>
{
public:
    Platform::Net::Networked<ProjectileShooterEvent> ShooterCommand{
        this, "ProjectileShooterEvent", &ProjectileShooterManager::OnProjectileShooterEventChanged};

    ProjectileShooterManager() = default;
    ProjectileShooterManager(const ProjectileShooterManager& other);
    ~ProjectileShooterManager() override;

    // Numbers the shooter with the list's length and appends it.
    void AddProjectileShooter(ProjectileShooter& spawner);
    void Clear() { _projectileShooters.Clear(); }
    int Count() const { return _projectileShooters.Count(); }
    ProjectileShooter* Find(int index) const { return _projectileShooters.Find(index); }

    // The change callback: acts on the property's command.
    void OnProjectileShooterEventChanged();

    using LevelObjectManager::OnEvent;
    void OnEvent(const ProjectileShooterEvent& event) override;

protected:
    void StartListening() override;
    void StopListening() override;
    void OnPhaseEntered(GamePhase phase) override;
    void OnAllDead() override;
    void TickStep() override;

private:
    IndexRegistry<ProjectileShooter> _projectileShooters{"ProjectileShooterManager"};
};

} // namespace Vantrel::Engine::LevelObjects
