/*
 * Hides a shell model until spawn, then shows it on every peer while a networked timer, started by
 * the state authority, holds back IsActivated.
 */
#include "items/kinds/ShellItemEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"

namespace Vantrel::Engine
{

// The copied reference still points at the source's model; OnCloned maps it to the clone's own,
// without which the clone would show and hide the wrong shell.
ShellItemEffect::ShellItemEffect(const ShellItemEffect& other) : ItemEffect(other), _model(other._model) {}

void ShellItemEffect::OnCloned(const Platform::CloneMap& map)
{
    VTNetworkEffect::OnCloned(map);
    _model = map.Map(_model);
}

void ShellItemEffect::Awake()
{
    VTNetworkEffect::Awake();
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(false);
    }
}

bool ShellItemEffect::IsActivated() const
{
    const Platform::Net::NetworkRunner* runner = Runner();
    // With no runner, or a timer that isn't running, the shell counts as activated.
    return runner == nullptr || ActivationDelayTimer.Get().ExpiredOrNotRunning(*runner);
}

void ShellItemEffect::Spawned()
{
    VTNetworkEffect::Spawned();
    if (HasStateAuthority() && Runner() != nullptr)
    {
        ActivationDelayTimer =
            Platform::Net::TickTimer::CreateFromSeconds(*Runner(), ActivationDelaySeconds());
    }
    if (Platform::Transform* model = _model.Get())
    {
        model->gameObject().SetActive(true);
    }
}

bool ShellItemEffect::ModelShown() const
{
    const Platform::Transform* model = _model.Get();
    return model != nullptr && model->gameObject().ActiveSelf();
}

} // namespace Vantrel::Engine
