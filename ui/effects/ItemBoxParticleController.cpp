/*
 * Compares isShowBox with what is on show at every Update and swaps the two objects, and the
 * animator's state, only when they disagree.
 */
#include "ui/effects/ItemBoxParticleController.h"

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::Effects
{
namespace
{
void Show(const Platform::Ref<Platform::GameObject>& object, bool shown)
{
    // A reference that is unset or whose object is gone is skipped here and counts as not shown in
    // IsShown.
    if (Platform::GameObject* target = object.Get(); target != nullptr)
    {
        target->SetActive(shown);
    }
}

bool IsShown(const Platform::Ref<Platform::GameObject>& object)
{
    const Platform::GameObject* target = object.Get();
    return target != nullptr && target->ActiveSelf();
}
} // namespace

void ItemBoxParticleController::Start()
{
    isShowBox = false;
    Show(FracBoxRoot, false);
    Show(ItemBox, true);
    _animator = GetComponent<Platform::Animator>();
    if (Platform::Animator* animator = _animator.Get(); animator != nullptr)
    {
        animator->SetEnabled(false);
    }
}

void ItemBoxParticleController::Update()
{
    Platform::Animator* animator = _animator.Get();
    // The visible object serves as the record of the last swap: once ItemBox is hidden this test
    // fails, so Play is called once per change and not every frame. The other branch relies on
    // FracBoxRoot in the same way.
    if (isShowBox && IsShown(ItemBox))
    {
        Show(FracBoxRoot, true);
        Show(ItemBox, false);
        if (animator != nullptr)
        {
            animator->SetEnabled(true);
            animator->Play(kBrokenState, 0, 0.0f);
        }
    }
    else if (!isShowBox && IsShown(FracBoxRoot))
    {
        Show(FracBoxRoot, false);
        Show(ItemBox, true);
        if (animator != nullptr)
        {
            animator->SetEnabled(false);
        }
    }
}

} // namespace Vantrel::Effects
