#pragma once

#include <string_view>

namespace Vantrel::Platform
{

// What a content address in a prefab field points at. The prefab loader checks every address of a field
// against the content of its kind before the prefab is handed out.
enum class AssetKind
{
    Prefab,
    Sprite,
    Clip,
    DataRow,
};

constexpr std::string_view AssetKindName(AssetKind kind)
{
    switch (kind)
    {
    case AssetKind::Prefab:
        return "prefab";
    case AssetKind::Sprite:
        return "sprite";
    case AssetKind::Clip:
        return "clip";
    case AssetKind::DataRow:
        return "data row";
    }
    return "asset";
}

} // namespace Vantrel::Platform
