/*
 * Builds the message of a refused prefab by appending only the location parts that are filled in,
 * from file down to field, and then the reason.
 */
#include "platform/engine/PrefabError.h"

namespace Vantrel::Platform
{

// The base class is initialised first, so Format reads location before it is moved into _location.
PrefabError::PrefabError(Location location, const std::string& reason)
    : std::runtime_error(Format(location, reason)), _location(std::move(location)), _reason(reason)
{
}

std::string PrefabError::Format(const Location& location, const std::string& reason)
{
    std::string text = location.File.empty() ? std::string("(prefab)") : location.File;
    if (!location.ObjectPath.empty())
    {
        text += ": object \"" + location.ObjectPath + "\"";
    }
    if (!location.Component.empty())
    {
        text += ": component \"" + location.Component + "\"";
    }
    if (!location.Field.empty())
    {
        text += ": field \"" + location.Field + "\"";
    }
    return text + ": " + reason;
}

} // namespace Vantrel::Platform
