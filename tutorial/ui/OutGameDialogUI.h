#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/ui/IOutGameDialogData.h"
#include "tutorial/ui/ITutorialUIOf.h"

#include <cstddef>
#include <vector>

namespace Vantrel::UI::Tutorial
{

// The lobby tutorials' speech dialog: lines shown one per tap in a box beside a screen element, with a cursor
// pointing at it and an optional blocker over everything else. Reports to its command once the lines are
// done.
class OutGameDialogUI final : public Platform::Cloneable<OutGameDialogUI>,
                              public Core::IBaseUI,
                              public ITutorialUIOf<IOutGameDialogData>,
                              public Platform::IPointerClickHandler
{
public:
    static constexpr const char* kLogTag = "OutGameDialogUI";

    // The placement of the box and cursor for one direction.
    struct DirectionData
    {
        Platform::Vector3 CursorEulerAngle{};
        float DialogAngle = 0.0f;
        float DialogDistance = 0.0f;
    };

    OutGameDialogUI() = default;
    OutGameDialogUI(const OutGameDialogUI& other);

    void Initialize(Engine::Tutorial::UIControlCommand<IOutGameDialogData>& command) override;
    void ExecuteUI() override;
    bool IsOverlay() const override { return true; }
    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

    // One tap: the next line, or the end after the last.
    void OnClickDialog();
    // The placement of a direction, when the screen has one.
    const DirectionData* FindDirection(DialogDirection direction) const;
    std::size_t DialogIndex() const { return _dialogIndex; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void PlaceOn(Platform::GameObject& element, Platform::Transform& layerRoot);
    void ShowLine();
    void OnFinish();

    Platform::Ref<Platform::RectTransform> _rectTransform;
    VANTREL_FIELD(OutGameDialogUI, _rectTransform);
    Platform::Ref<Platform::RectTransform> _root;
    VANTREL_FIELD(OutGameDialogUI, _root);
    Platform::Ref<Platform::RectTransform> _cursor;
    VANTREL_FIELD(OutGameDialogUI, _cursor);
    Platform::Ref<Platform::RectTransform> _dialogBox;
    VANTREL_FIELD(OutGameDialogUI, _dialogBox);
    Platform::Ref<Platform::Text> _txtMessage;
    VANTREL_FIELD(OutGameDialogUI, _txtMessage);
    Platform::Ref<Platform::Canvas> _blockRaycastCanvas;
    VANTREL_FIELD(OutGameDialogUI, _blockRaycastCanvas);
    // The direction map, one entry a direction by its value: a direction past the end has none.
    std::vector<Platform::Vector3> _cursorEulerAngles;
    VANTREL_FIELD(OutGameDialogUI, _cursorEulerAngles);
    std::vector<float> _dialogAngles;
    VANTREL_FIELD(OutGameDialogUI, _dialogAngles);
    std::vector<float> _dialogDistances;
    VANTREL_FIELD(OutGameDialogUI, _dialogDistances);
    Core::UILayerType _layerType = Core::UILayerType::Top;
    VANTREL_FIELD(OutGameDialogUI, _layerType);

    std::vector<DirectionData> _directionDataMap;
    Engine::Tutorial::UIControlCommand<IOutGameDialogData>* _command = nullptr;
    const IOutGameDialogData* _dialogData = nullptr;
    std::size_t _dialogIndex = 0;
};

} // namespace Vantrel::UI::Tutorial
