#pragma once

#include <string>

namespace Vantrel::Platform
{

// A post-processing profile: a named set of screen effect strengths, shared by the volumes that use it.
struct VolumeProfile
{
    std::string Name;
    float Bloom = 0.0f;
    float Vignette = 0.0f;
};

} // namespace Vantrel::Platform
