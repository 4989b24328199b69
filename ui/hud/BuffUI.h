#pragma once

#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/skills/BuffEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"

#include <cstdint>
#include <map>

namespace Vantrel::UI
{

// The buff holder over a runner: it keeps itself turned against the yaw of its object's parent, so it faces
// the camera whichever way the runner looks. The buff images it holds are dropped when it is disabled.
class BuffUI final : public Platform::Cloneable<BuffUI>, public Platform::EventListener<Engine::BuffEvent>
{
public:
    BuffUI() = default;
    BuffUI(const BuffUI& other);

    // The object whose parent's yaw the holder turns against.
    void SetOwner(Engine::VTObject* owner) { _vtObject = Platform::Ref<Engine::VTObject>(owner); }
    void OnEvent(const Engine::BuffEvent&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Platform::Ref<Engine::VTObject> _vtObject;
    VANTREL_FIELD(BuffUI, _vtObject);
    std::map<std::int32_t, Platform::Ref<Platform::GameObject>> _buffImages;
};

} // namespace Vantrel::UI
