#pragma once

#include "editor/DecorationSlotData.h"
#include "editor/ObjectSlotData.h"
#include "editor/grid/UserEditorCameraMode.h"
#include "editor/grid/UserEditorGameMode.h"
#include "editor/grid/UserEditorPlayMode.h"
#include "editor/grid/UserLevelEditorMode.h"
#include "platform/engine/math/Vector3.h"

#include <cstdint>
#include <span>

namespace Vantrel::Engine::UserLevelEditor
{

// The editor's HUD as its controller reports to it: counters, popups, modes, the theme and its palettes.
class IUserLevelEditorUI
{
public:
    virtual ~IUserLevelEditorUI() = default;

    virtual void SetBlockCount(std::int32_t current, std::int32_t max) = 0;
    virtual void SetInteractionCount(std::int32_t current, std::int32_t max) = 0;
    // The out-of-range refusal.
    virtual void ShowPopupRangeLimit() = 0;
    // The limit-reached refusal.
    virtual void ShowPopupWarningLimit() = 0;
    virtual void SetWaitingPopupVisible(bool visible) = 0;
    virtual void OnSetThemeID(std::int32_t themeId) = 0;
    // The palettes of the theme taken, one slot per kind and per decoration in the theme's order.
    virtual void SetObjectSlotData(std::span<const ObjectSlotData> slots) = 0;
    virtual void SetDecorationSlotData(std::span<const DecorationSlotData> slots) = 0;
    virtual void OnSetEditorMode(UserLevelEditorMode mode) = 0;
    virtual void OnSetPlayMode(UserEditorPlayMode mode) = 0;
    virtual void OnSetGameMode(UserEditorGameMode mode) = 0;
    virtual void OnSetCameraMode(UserEditorCameraMode mode) = 0;
    // Whether a screen point (pixels, origin bottom-left) lies on one of the HUD's elements.
    virtual bool IsPointerOverHud(Platform::Vector3 screenPosition) const = 0;
};

} // namespace Vantrel::Engine::UserLevelEditor
