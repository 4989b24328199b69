/*
 * Ties the boost service's installation to this behaviour's lifetime, from Awake to OnDestroy.
 */
#include "items/boost/BoostStartup.h"

#include "items/boost/BoostTrigger.h"

namespace Vantrel::Engine::Item
{

void BoostStartup::Awake()
{
    BoostTrigger::Install();
}

void BoostStartup::OnDestroy()
{
    BoostTrigger::Uninstall();
}

} // namespace Vantrel::Engine::Item
