#include "platform/engine/ComponentClass.h"

namespace Vantrel::Platform
{

const ComponentField* ComponentClass::FindField(std::string_view name) const
{
    // Newest first: a class's own field hides a base's field of the same name.
    for (auto it = _fields.rbegin(); it != _fields.rend(); ++it)
    {
        if ((*it)->Name() == name)
        {
            return *it;
        }
    }
    return nullptr;
}

} // namespace Vantrel::Platform
