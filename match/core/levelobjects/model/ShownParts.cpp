/*
 * Switches a breakable object between its standing and broken look, and reads back which one is
 * showing from the parts themselves, with no flag stored.
 */
#include "match/core/levelobjects/model/ShownParts.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::Engine::LevelObjects
{

bool ShownParts::IsShown(const Platform::Ref<Platform::Transform>& model,
                         const Platform::Ref<Platform::BoxCollider>& collider)
{
    const Platform::Transform* shownModel = model.Get();
    const Platform::BoxCollider* shownCollider = collider.Get();
    // Both parts must be present and on. If either is missing the result is false, even right
    // after Display with `shown` true, which simply skips missing parts.
    return shownModel != nullptr && shownModel->gameObject().ActiveSelf() && shownCollider != nullptr &&
           shownCollider->Enabled();
}

void ShownParts::Display(const Platform::Ref<Platform::Transform>& model,
                         const Platform::Ref<Platform::Transform>& effect,
                         const Platform::Ref<Platform::BoxCollider>& collider, bool shown)
{
    if (Platform::Transform* shownModel = model.Get())
    {
        shownModel->gameObject().SetActive(shown);
    }
    if (Platform::Transform* shownEffect = effect.Get())
    {
        shownEffect->gameObject().SetActive(!shown);
    }
    if (Platform::BoxCollider* shownCollider = collider.Get())
    {
        shownCollider->SetEnabled(shown);
    }
}

} // namespace Vantrel::Engine::LevelObjects
