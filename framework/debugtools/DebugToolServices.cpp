/*
 * Holds the one installed services object; Set replaces it, and Get lends a pointer without
 * sharing ownership, null until something is installed.
 */
#include "framework/debugtools/IDebugToolServices.h"

namespace Vantrel::Tools
{

namespace
{
std::shared_ptr<IDebugToolServices>& Slot()
{
    static std::shared_ptr<IDebugToolServices> services;
    return services;
}
} // namespace

void DebugToolServices::Set(std::shared_ptr<IDebugToolServices> services)
{
    Slot() = std::move(services);
}

IDebugToolServices* DebugToolServices::Get()
{
    return Slot().get();
}

} // namespace Vantrel::Tools
