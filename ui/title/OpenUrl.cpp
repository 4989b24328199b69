/*
 * Forwards the bound address to the platform and returns its answer.
 */
#include "ui/title/OpenUrl.h"

#include "platform/engine/Application.h"

namespace Vantrel::UI
{

bool OpenUrl::OpenURL(const std::string& destinationUrl)
{
    return Platform::Application::OpenURL(destinationUrl);
}

} // namespace Vantrel::UI
