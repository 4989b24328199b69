#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/IDragHandler.h"

namespace Vantrel::UI
{

// Turns a preview model about its vertical axis as the player drags over the rotator's area: each pixel of
// horizontal drag turns it by the configured number of degrees (a drag to the right turns it the negative
// way). Pitch and roll stay at zero. Drags without a model are ignored.
class SkinPreviewRotator final : public Platform::Behaviour, public Platform::IDragHandler
{
public:
    static constexpr const char* kRotationModifierKey = "gallery_rotation_modifier";

    // Remembers the model's transform and turns it back to no rotation.
    void ApplyModel(Platform::GameObject* model);
    void OnDrag(Platform::PointerEventData& eventData) override;

    // Degrees of yaw per pixel of horizontal drag.
    float RotationModifier() const { return _rotationModifier; }
    Platform::Transform* PreviewModelTransform() const { return _previewModelTransform.Get(); }

protected:
    // Reads the modifier from the game configuration; a missing or unreadable value is logged and the
    // model does not turn.
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Transform> _previewModelTransform;
    float _rotationModifier = 0.0f;
};

} // namespace Vantrel::UI
