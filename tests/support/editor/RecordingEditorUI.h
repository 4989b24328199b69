/*
 * Stores what the editor reports to its HUD in public fields that a test reads directly. Counters,
 * theme id and waiting flag keep the latest value, while popups accumulate until the test clears
 * them. Information runs the other way in one place: the test fills HudRects, and the pointer
 * query answers from them.
 */
#pragma once

#include "editor/IUserLevelEditorUI.h"
#include "platform/engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Tests::Editor
{

// The editor's HUD as a test sees it: the last counters and modes, and every popup shown, in order.
class RecordingEditorUI : public Engine::UserLevelEditor::IUserLevelEditorUI
{
public:
    // The counters and the theme id start at -1, so a test can tell a value that was never
    // reported from a reported 0.
    std::int32_t BlockCount = -1;
    std::int32_t BlockLimit = -1;
    std::int32_t InteractionCount = -1;
    std::int32_t ThemeId = -1;
    bool WaitingVisible = false;
    std::vector<std::string> Popups;
    // The palettes last handed over, and how many times they were.
    std::vector<Engine::UserLevelEditor::ObjectSlotData> ObjectSlots;
    std::vector<Engine::UserLevelEditor::DecorationSlotData> DecorationSlots;
    int PaletteHandovers = 0;
    // The HUD's elements on the screen.
    std::vector<Platform::Rect> HudRects;

    void SetBlockCount(std::int32_t current, std::int32_t max) override
    {
        BlockCount = current;
        BlockLimit = max;
    }
    void SetInteractionCount(std::int32_t current, std::int32_t) override { InteractionCount = current; }
    void ShowPopupRangeLimit() override { Popups.push_back("range"); }
    void ShowPopupWarningLimit() override { Popups.push_back("limit"); }
    void SetWaitingPopupVisible(bool visible) override { WaitingVisible = visible; }
    void OnSetThemeID(std::int32_t themeId) override { ThemeId = themeId; }
    // A span does not own its elements, so they are copied to stay readable after the call. Only
    // this palette raises the count: handing over objects and then decorations adds 1, not 2.
    void SetObjectSlotData(std::span<const Engine::UserLevelEditor::ObjectSlotData> slots) override
    {
        ObjectSlots.assign(slots.begin(), slots.end());
        ++PaletteHandovers;
    }
    void SetDecorationSlotData(std::span<const Engine::UserLevelEditor::DecorationSlotData> slots) override
    {
        DecorationSlots.assign(slots.begin(), slots.end());
    }
    void OnSetEditorMode(Engine::UserLevelEditor::UserLevelEditorMode) override {}
    void OnSetPlayMode(Engine::UserLevelEditor::UserEditorPlayMode) override {}
    void OnSetGameMode(Engine::UserLevelEditor::UserEditorGameMode) override {}
    void OnSetCameraMode(Engine::UserLevelEditor::UserEditorCameraMode) override {}
    bool IsPointerOverHud(Platform::Vector3 position) const override
    {
        // Only x and y matter here, and while the list is empty no position is over the HUD.
        for (const Platform::Rect& rect : HudRects)
        {
            if (rect.Contains(Platform::Vector2(position.x, position.y)))
            {
                return true;
            }
        }
        return false;
    }
};

} // namespace Vantrel::Tests::Editor
