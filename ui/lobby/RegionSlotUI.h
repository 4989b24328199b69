#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/anim/Animator.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/lobby/RegionData.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI::Lobby
{

// A row of the region choice: the region's localised name ("region_" and the key as written) and a toggle
// in the choice's group. Turning it on remembers the row as the one chosen last and raises RegionSelectEvent
// SelectRegion with its key; the animator's "IsToggle" follows the toggle both ways.
class RegionSlotUI final : public Core::UI::VTScrollSlotUIBase<RegionData>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/lobby/RegionSlotUI";
    static constexpr const char* kIsToggle = "IsToggle";

    // A row filled again (recycled) shows itself on exactly when it is the row chosen last.
    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void OnClickRegion(bool isOn);

    // The Idx of the row chosen last (-1: none); the choice clears it at every opening.
    static std::int32_t SelectedRegionIdx() { return SelectedIdx(); }
    static void ClearSelection() { SelectedIdx() = -1; }

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static std::int32_t& SelectedIdx()
    {
        static std::int32_t idx = -1;
        return idx;
    }
    void ShowToggle(bool isOn);

    VANTREL_SETTER_FIELD(RegionSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Text> _txtRegionName;
    VANTREL_FIELD(RegionSlotUI, _txtRegionName);
    Platform::Ref<Platform::Toggle> _toggleSlot;
    VANTREL_FIELD(RegionSlotUI, _toggleSlot);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(RegionSlotUI, _animator);

    int _hashIsToggle = 0;
    bool _filled = false;
    Platform::UIEvent<bool>::ListenerId _toggleListener{};
};

} // namespace Vantrel::UI::Lobby
