#pragma once

#include <initializer_list>
#include <string_view>

namespace Vantrel::Platform
{

// A set of the 32 object layers as bits (bit n = layer n), and the project's layer names.
// Built-in layers: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game's:
// 6 "Player", 7 "Ground", 8 "CheckPoint", 9 "OnlyPlayer", 10 "Effect", 11 "TriggerBlock".
struct LayerMask
{
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    constexpr bool Contains(int layer) const
    {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // The layer with this name, -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for unnamed or out-of-range layers.
    static std::string_view LayerToName(int layer);
    // The mask of the named layers; unknown names are left out.
    static int GetMask(std::initializer_list<std::string_view> names);
};

} // namespace Vantrel::Platform
