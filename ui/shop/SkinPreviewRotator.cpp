/*
 * Turns a preview model by horizontal drags. Awake reads the degrees per pixel once from the game
 * configuration, ApplyModel sets or clears the model to turn, and OnDrag applies each movement to
 * it. The model belongs to the caller: this code only refers to its transform, so the caller
 * passes null before releasing it.
 */
#include "ui/shop/SkinPreviewRotator.h"

#include "data/tables/DataManager.h"
#include "framework/debug/DebugPrint.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/PointerEventData.h"

#include <charconv>
#include <string>
#include <system_error>

namespace Vantrel::UI
{

void SkinPreviewRotator::Awake()
{
    const std::string* text =
        Engine::Data::DataManager::HasInstance()
            ? Engine::Data::DataManager::Instance().GameConfigData().Find(kRotationModifierKey)
            : nullptr;
    if (text != nullptr)
    {
        float value = 0.0f;
        const char* end = text->data() + text->size();
        // from_chars reads the invariant form: a point for the decimals, no group separators.
        const auto [at, error] = std::from_chars(text->data(), end, value);
        // Requiring the parse to reach the end rejects text such as "0.5x", and empty text fails
        // with an error. The member is written only on success and otherwise keeps its 0, which
        // cancels out drags.
        if (error == std::errc() && at == end)
        {
            _rotationModifier = value;
            return;
        }
    }
    Core::DebugPrint::LogWarning("SkinPreviewRotator",
                                 std::string("The configuration \"") + kRotationModifierKey +
                                     "\" is missing or not a number; the preview does not turn");
}

void SkinPreviewRotator::OnDestroy()
{
    _previewModelTransform = {};
}

void SkinPreviewRotator::ApplyModel(Platform::GameObject* model)
{
    _previewModelTransform = model != nullptr ? Platform::Ref<Platform::Transform>(&model->transform())
                                              : Platform::Ref<Platform::Transform>();
    if (Platform::Transform* turned = _previewModelTransform.Get())
    {
        turned->SetLocalRotation(Platform::Quaternion::Identity());
    }
}

void SkinPreviewRotator::OnDrag(Platform::PointerEventData& eventData)
{
    Platform::Transform* turned = _previewModelTransform.Get();
    if (turned == nullptr)
    {
        return;
    }
    // With a modifier of 0.5 and a yaw of 30, a drag of 20 pixels to the right gives 30 - 20 * 0.5
    // = 20 degrees.
    const float yaw = turned->LocalEulerAngles().y - eventData.Delta().x * _rotationModifier;
    turned->SetLocalEulerAngles(Platform::Vector3(0.0f, yaw, 0.0f));
}

} // namespace Vantrel::UI
