#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Effects
{

// Swaps an intact box for its broken version. At start the intact box shows, the broken one is hidden and
// the object's animator is taken and switched off. Setting isShowBox (from outside) shows the broken box,
// hides the intact one, switches the animator on and plays its state "On" from the start of layer 0;
// clearing it does the reverse and switches the animator off.
class ItemBoxParticleController : public Platform::Cloneable<ItemBoxParticleController>
{
public:
    static constexpr const char* kBrokenState = "On";

    ItemBoxParticleController() = default;
    ItemBoxParticleController(const ItemBoxParticleController& other) = default;

    Platform::Ref<Platform::GameObject> FracBoxRoot;
    VANTREL_FIELD(ItemBoxParticleController, FracBoxRoot);
    Platform::Ref<Platform::GameObject> ItemBox;
    VANTREL_FIELD(ItemBoxParticleController, ItemBox);
    bool isShowBox = false;

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Ref<Platform::Animator> _animator;
};

} // namespace Vantrel::Effects
