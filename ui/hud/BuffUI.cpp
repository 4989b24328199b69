/*
 * Cancels the parent's yaw on every update and, while enabled, stays registered for buff events.
 * Disabling ends the registration and destroys the held images.
 */
#include "ui/hud/BuffUI.h"

#include "match/core/levelobjects/model/VTObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/toolkit/EventBus.h"

namespace Vantrel::UI
{

BuffUI::BuffUI(const BuffUI& other)
    : Cloneable(other), EventListener<Engine::BuffEvent>(other), _vtObject(other._vtObject)
{
}

void BuffUI::OnEnable()
{
    Platform::EventBus::Register<Engine::BuffEvent>(*this);
}

void BuffUI::OnDisable()
{
    Platform::EventBus::Unregister<Engine::BuffEvent>(*this);
    for (auto& [id, image] : _buffImages)
    {
        // An image already destroyed elsewhere reads as null and is skipped.
        if (Platform::GameObject* object = image.Get())
        {
            Platform::Object::Destroy(*object);
        }
    }
    // Emptied so that a later disable does not go through references to destroyed objects.
    _buffImages.clear();
}

void BuffUI::Update()
{
    const Engine::VTObject* owner = _vtObject.Get();
    const Platform::Transform* parent = owner != nullptr ? owner->transform().Parent() : nullptr;
    if (parent == nullptr)
    {
        return;
    }
    const float yaw = parent->Rotation().EulerAngles().y;
    // A parent at yaw 90 gives the holder a local yaw of -90.
    transform().SetLocalRotation(Platform::Quaternion::Euler(0.0f, -yaw, 0.0f));
}

} // namespace Vantrel::UI
