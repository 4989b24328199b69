/*
 * Forwards each lookup to whichever content system is current at that moment, and answers with an
 * empty Found when there is none.
 */
#include "platform/content/ContentAssetResolver.h"

#include "platform/content/ContentSystem.h"

namespace Vantrel::Platform::Content
{

IAssetResolver::Found ContentAssetResolver::Find(AssetKind kind, std::string_view address) const
{
    ContentSystem* system = ContentSystem::Current();
    return system != nullptr ? system->FindLoaded(kind, address) : Found{};
}

} // namespace Vantrel::Platform::Content
