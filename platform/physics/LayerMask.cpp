/*
 * Translates between layer names and numbers through one table, where an entry's index is its
 * layer number, and combines named layers into a bit mask.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace Vantrel::Platform
{

namespace
{
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "",           "Water",  "UI",
    "Player",  "Ground",        "CheckPoint",     "OnlyPlayer", "Effect", "TriggerBlock",
};
} // namespace

int LayerMask::NameToLayer(std::string_view name)
{
    // The unnamed entries are empty strings, so without this check an empty name would match layer
    // 3.
    if (name.empty())
    {
        return -1;
    }
    for (int i = 0; i < kLayerCount; ++i)
    {
        if (kLayerNames[static_cast<std::size_t>(i)] == name)
        {
            return i;
        }
    }
    return -1;
}

std::string_view LayerMask::LayerToName(int layer)
{
    if (layer < 0 || layer >= kLayerCount)
    {
        return {};
    }
    return kLayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    for (std::string_view name : names)
    {
        const int layer = NameToLayer(name);
        // Shifting by -1 would be undefined. "Player" and "Ground" give 64 | 128 = 192.
        if (layer >= 0)
        {
            mask |= 1 << layer;
        }
    }
    return mask;
}

} // namespace Vantrel::Platform
