#include "platform/render/Light.h"

#include <algorithm>

namespace Vantrel::Platform
{

namespace
{
std::vector<Light*>& EnabledLights()
{
    static std::vector<Light*> lights;
    return lights;
}
} // namespace

std::vector<Light*> Light::ActiveLights()
{
    return EnabledLights();
}

void Light::OnEnable()
{
    EnabledLights().push_back(this);
}

void Light::OnDisable()
{
    std::erase(EnabledLights(), this);
}

} // namespace Vantrel::Platform
