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
    AnimatorController,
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
    case AssetKind::AnimatorController:
        return "animator controller";
    }
    return "asset";
}

// Whether an instance's components take the asset itself (a sprite, a clip, an animator controller) as they
// are built, so the asset must be loaded before the prefab is instantiated. Prefab and data-row addresses
// are only names that the owner follows later.
constexpr bool IsLoadedAssetKind(AssetKind kind)
{
    return kind == AssetKind::Sprite || kind == AssetKind::Clip || kind == AssetKind::AnimatorController;
}

} // namespace Vantrel::Platform
