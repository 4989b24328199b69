/*
 * Makes a model from its content address and later gives it back. Instantiate blocks on the
 * asynchronous load, so the caller gets a finished object or null, and then sets the layer of its
 * renderers. The caller keeps the pointer and passes it to Release when done. Each call looks up
 * the current content system afresh and copes with there being none.
 */
#include "ui/UIModelInstance.h"

#include "framework/debug/DebugPrint.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Renderer.h"

namespace Vantrel::UI
{

Platform::GameObject* UIModelInstance::Instantiate(const std::string& address, Platform::Transform* parent,
                                                   const char* logTag)
{
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    Platform::GameObject* model = nullptr;
    if (content != nullptr)
    {
        auto handle = content->InstantiateAsync(Platform::Content::ContentKey(address), parent);
        handle.WaitForCompletion();
        model = handle.Succeeded() ? handle.Result().Get() : nullptr;
    }
    if (model == nullptr)
    {
        Core::DebugPrint::LogError(logTag, "the lobby model " + address + " did not load");
        return nullptr;
    }
    const int layer = Platform::LayerMask::NameToLayer(kModelLayer);
    // A negative index means the layer name is unknown; the model then keeps its own layers.
    if (layer >= 0)
    {
        for (Platform::Renderer* renderer : model->GetComponentsInChildren<Platform::Renderer>(true))
        {
            renderer->gameObject().SetLayer(layer);
        }
    }
    return model;
}

void UIModelInstance::Release(Platform::GameObject* model)
{
    if (model == nullptr)
    {
        return;
    }
    Platform::Content::ContentSystem* content = Platform::Content::ContentSystem::Current();
    // A false result means the content system did not take the instance back, so it is destroyed
    // here instead.
    if (content == nullptr || !content->ReleaseInstance(model))
    {
        Platform::Object::Destroy(model);
    }
}

} // namespace Vantrel::UI
