/*
 * Holds the locator's single set of entries and the team manager setters, which warn when a live
 * manager is still assigned and then replace it anyway.
 */
#include "framework/core/VT.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"

#include <string>

namespace Vantrel::Core
{
namespace
{

std::string DescribeTeamManager(ITeamManager* manager)
{
    if (const auto* object = dynamic_cast<const Platform::Object*>(manager))
    {
        return object->Name();
    }
    return manager != nullptr ? "ITeamManager" : "null";
}

} // namespace

VT::Entries& VT::Slots()
{
    // Built on the first call, so entries can be used even during static initialisation.
    static Entries entries;
    return entries;
}

void VT::SetTeamManager(ITeamManager* manager)
{
    if (Slots().team.Get() != nullptr)
    {
        Platform::Debug::LogWarning("Existing team manager " + DescribeTeamManager(manager));
    }
    Slots().team.Set(manager);
}

void VT::SetTeamManager(const std::shared_ptr<ITeamManager>& manager)
{
    if (Slots().team.Get() != nullptr)
    {
        Platform::Debug::LogWarning("Existing team manager " + DescribeTeamManager(manager.get()));
    }
    Slots().team.Set(manager);
}

} // namespace Vantrel::Core
