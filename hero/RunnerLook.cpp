/*
 * Gathers the renderers below a model with their materials, then writes shader properties,
 * keywords and render queues to them as the runner's state changes. Collect has to run before the
 * setters, which work on the list it fills and do nothing while that list is empty. Each entry
 * pairs a reference with raw material pointers, and every walk tests the reference first, because
 * the pointers are good only as long as their renderer lives.
 */
#include "hero/RunnerLook.h"

#include "data/tables/BuffType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderGlobals.h"

namespace Vantrel::Engine
{

void RunnerLook::SetGlobalOutlineColors(const Platform::Color& own, const Platform::Color& other)
{
    // These colours belong to the engine, not to one runner; without a current engine the call
    // does nothing.
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        Platform::ShaderGlobals& globals = Platform::ShaderGlobals::Of(*engine);
        globals.SetColor("MyCharacterOutlineColor", own);
        globals.SetColor("EnemyCharacterOutlineColor", other);
    }
}

template <class F> void RunnerLook::ForEachMaterial(F&& write)
{
    // A renderer destroyed since the collection took its materials with it: skipped.
    for (const Entry& entry : _renderers)
    {
        if (entry.renderer.Get() != nullptr)
        {
            for (Platform::Material* material : entry.materials)
            {
                write(*material);
            }
        }
    }
}

void RunnerLook::Collect(Platform::GameObject& model)
{
    // Collecting again replaces the old list, so materials of a former model are no longer
    // written.
    _renderers.clear();
    for (Platform::Renderer* renderer : model.GetComponentsInChildren<Platform::Renderer>(true))
    {
        _renderers.push_back(Entry{Platform::Ref<Platform::Renderer>(renderer), renderer->GetMaterials()});
    }
}

std::vector<Platform::Material*> RunnerLook::Materials() const
{
    // The pointers are borrowed from the renderers, so a caller should ask again rather than keep
    // them.
    std::vector<Platform::Material*> live;
    for (const Entry& entry : _renderers)
    {
        if (entry.renderer.Get() != nullptr)
        {
            live.insert(live.end(), entry.materials.begin(), entry.materials.end());
        }
    }
    return live;
}

void RunnerLook::SetOutlineColor(bool own)
{
    ForEachMaterial(
        [own](Platform::Material& material)
        {
            // Both branches write the same set of properties, so a material switched from one role
            // to the other keeps no stencil value of the former. Queue 2501 draws the own runner
            // before the others at 2502.
            material.SetFloat(UseMyCharacterOutlineColor, own ? 1.0f : 0.0f);
            material.SetFloat(Stencil, 1.0f);
            material.SetFloat(StencilComp, own ? 8.0f : 6.0f);
            material.SetFloat(StencilPass, own ? 2.0f : 0.0f);
            material.SetFloat(StencilFail, 0.0f);
            material.SetFloat(StencilZFail, own ? 2.0f : 0.0f);
            material.SetRenderQueue(own ? OwnRenderQueue : OtherRenderQueue);
        });
}

void RunnerLook::SetAlpha(bool on)
{
    ForEachMaterial(
        [on](Platform::Material& material)
        {
            material.SetFloat(IsOtherPlayer, on ? 0.0f : 1.0f);
            if (on)
            {
                material.DisableKeyword(UseDotTexKeyword);
            }
            else
            {
                material.EnableKeyword(UseDotTexKeyword);
            }
        });
}

void RunnerLook::SetMyCharacterOutline(bool isMyCharacter)
{
    SetFloat(IsMyCharacter, isMyCharacter ? 1.0f : 0.0f);
}

void RunnerLook::SetFloat(std::string_view property, float value)
{
    // The lambda runs before this call returns, so capturing the view without copying the string
    // is enough.
    ForEachMaterial([property, value](Platform::Material& material) { material.SetFloat(property, value); });
}

void RunnerLook::SetBuffMaterial(Data::BuffType buffType, bool on)
{
    switch (buffType)
    {
    case Data::BuffType::Stealth:
        SetFloat(Stealth, on ? 1.0f : 0.0f);
        break;
    case Data::BuffType::SuperArmor:
        SetFloat(Candy, on ? 1.0f : 0.0f);
        break;
    default:
        break;
    }
}

void RunnerLook::Hide(bool on)
{
    for (const Entry& entry : _renderers)
    {
        if (Platform::Renderer* live = entry.renderer.Get())
        {
            live->SetEnabled(!on);
        }
    }
}

} // namespace Vantrel::Engine
