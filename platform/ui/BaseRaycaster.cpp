/*
 * Keeps one list shared by all raycasters: enabling appends, disabling erases, and the destructor
 * erases too, so no pointer to a destroyed raycaster stays behind.
 */
#include "platform/ui/BaseRaycaster.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<BaseRaycaster*>& Registry()
{
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}
} // namespace

BaseRaycaster::~BaseRaycaster()
{
    std::erase(Registry(), this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::ActiveRaycasters()
{
    return Registry();
}

void BaseRaycaster::OnEnable()
{
    Registry().push_back(this);
}

void BaseRaycaster::OnDisable()
{
    std::erase(Registry(), this);
}

} // namespace Vantrel::Platform
