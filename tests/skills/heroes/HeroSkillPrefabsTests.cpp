/*
 * Loads and registers every prefab in the prefab folder, then checks the effect table against
 * them. Each listed row must name a registered address, and the instance made from it must satisfy
 * that row's predicate. The addresses gathered during registration answer the path checks, while
 * PrefabRegistry makes the instances, so registration has to come first. No network peers are
 * started here.
 */
#include "app/startup/StartupPrefabs.h"
#include "data/tables/AnimationDataAsset.h"
#include "data/tables/EffectData.h"
#include "framework/tools/UtilsSceneTree.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "skills/heroes/DazodiSlidingEffect.h"
#include "skills/heroes/PullingEffect.h"
#include "skills/heroes/RivudActiveSkillA.h"
#include "skills/heroes/RivudActiveSkillB.h"
#include "skills/heroes/RivudSkillMarker.h"
#include "skills/heroes/RoduraActiveSkill.h"
#include "skills/heroes/RoduraFireEffect.h"
#include "skills/heroes/RuzaviActiveSkillEffect.h"
#include "skills/heroes/RuzaviGhostEffect.h"
#include "skills/heroes/RuzaviSkillRootEffect.h"
#include "skills/heroes/VovoActiveSkillEffect.h"
#include "skills/heroes/VuvaActiveSkillA.h"
#include "skills/heroes/VuvaActiveSkillB.h"
#include "skills/heroes/ZozuActiveSkill.h"
#include "tests/support/content/ShippedContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace Vantrel::Engine::Testing
{
namespace
{

// Ties an effect row id to a predicate run on the instantiated root. The predicate may ask for
// more than the component, as row 201 does with its figure count.
struct PrefabKindCase
{
    int row;
    std::function<bool(Platform::GameObject&)> carriesKind;
};

// Stops at the first shared material, on the object or below it, that has the property. Only its
// presence is asked for, not its value.
bool HasFloat(Platform::GameObject& object, const char* name)
{
    for (Platform::Renderer* renderer : object.GetComponentsInChildren<Platform::Renderer>(true))
    {
        for (const auto& material : renderer->SharedMaterials())
        {
            // A renderer may have an empty material slot, so null is tested before the property.
            if (material != nullptr && material->HasProperty(name))
            {
                return true;
            }
        }
    }
    return false;
}

// Every hero skill row the content set names is a shipped prefab at the row's address carrying its kind,
// its hit visual is one too, and the runner has the hook's hand bone and the sprint's material switch.
TEST(HeroSkillPrefabsTest, EveryHeroSkillRowIsAShippedPrefabWithItsKindAndItsVisuals)
{
    // Declared first and so destroyed last: the content, the library and the rest of the locals go
    // while the engine still exists.
    Platform::Engine engine;
    Platform::PrefabLoadOptions options;
    options.Classes = StartupPrefabs::ComponentClasses();
    // NameToLayer answers a failed lookup with a negative number. Turning that into an empty
    // optional keeps a missing layer apart from layer 0, which is a valid one.
    options.LayerByName = [](std::string_view name) -> std::optional<int>
    {
        const int layer = Platform::LayerMask::NameToLayer(name);
        return layer < 0 ? std::nullopt : std::optional<int>(layer);
    };
    Testing::ShippedContent content(std::filesystem::path(VANTREL_PREFABS_DIR).parent_path());
    options.AddressExists = content.AddressCheck();
    // The library is built from the options, so the classes, the layer lookup and the address
    // check must all be set by now.
    Platform::PrefabLibrary library(options);
    library.AddFolder(VANTREL_PREFABS_DIR);
    // Filled from what LoadAndRegister returns, so the checks below compare with registered
    // prefabs and not with file names on disk.
    std::set<std::string> addresses;
    for (const auto& prefab : library.LoadAndRegister())
    {
        addresses.insert(prefab->Address());
    }
    // A local copy of the table; the test reads its rows from here and does not go through
    // DataManager.
    const Data::AnimationDataAsset animations = *Data::AnimationDataAsset::Load(VANTREL_ANIMATION_DATA_ASSET);
    const std::vector<PrefabKindCase> kinds{
        {101, [](Platform::GameObject& o) { return o.GetComponent<VuvaActiveSkillA>() != nullptr; }},
        {102, [](Platform::GameObject& o) { return o.GetComponent<VuvaActiveSkillB>() != nullptr; }},
        {201,
         [](Platform::GameObject& o)
         {
             // The null test comes first, so a prefab without the component fails the expectation
             // instead of crashing the test.
             auto* ring = o.GetComponent<RuzaviActiveSkillEffect>();
             return ring != nullptr && ring->FigureCount() == 3;
         }},
        {202, [](Platform::GameObject& o) { return o.GetComponent<RuzaviSkillRootEffect>() != nullptr; }},
        {203, [](Platform::GameObject& o) { return o.GetComponent<RuzaviGhostEffect>() != nullptr; }},
        {301, [](Platform::GameObject& o) { return o.GetComponent<RivudActiveSkillA>() != nullptr; }},
        {302, [](Platform::GameObject& o) { return o.GetComponent<RivudActiveSkillB>() != nullptr; }},
        {401, [](Platform::GameObject& o) { return o.GetComponent<ZozuActiveSkill>() != nullptr; }},
        {501, [](Platform::GameObject& o) { return o.GetComponent<VovoActiveSkillEffect>() != nullptr; }},
        {601, [](Platform::GameObject& o) { return o.GetComponent<DazodiSlidingEffect>() != nullptr; }},
        {701, [](Platform::GameObject& o) { return o.GetComponent<RoduraActiveSkill>() != nullptr; }},
        {702,
         [](Platform::GameObject& o) {
             // The component alone is not enough: a material on the prefab must also have the
             // property the effect names, or the row fails.
             return o.GetComponent<RoduraFireEffect>() != nullptr &&
                    HasFloat(o, RoduraFireEffect::DISSOLVE_FLOAT);
         }},
        {801,
         [](Platform::GameObject& o)
         {
             auto* hook = o.GetComponent<PullingEffect>();
             // The hook component must sit on the root itself, while the line renderer may be on a
             // child.
             return hook != nullptr && o.GetComponentInChildren<Platform::LineRenderer>(true) != nullptr;
         }},
    };
    for (const PrefabKindCase& kind : kinds)
    {
        const Data::EffectData& row = *animations.EffectData[kind.row];
        // A fatal check, so the first missing address ends the test and later rows go unchecked. A
        // wrong component further down is only recorded, and the loop goes on.
        ASSERT_TRUE(addresses.contains(row.EffectPath)) << row.EffectPath;
        Platform::GameObject* object = Platform::PrefabRegistry::Instantiate(row.EffectPath);
        ASSERT_NE(object, nullptr) << row.EffectPath;
        EXPECT_TRUE(kind.carriesKind(*object)) << row.EffectPath;
        for (int visual : {row.HitEffectId, row.EndEffectId})
        {
            // Zero means the row has no such visual and is tested first, so the table is never
            // asked for row 0. Paths under "Effect/" are left out of the address check.
            if (visual != 0 && !animations.EffectData[visual]->EffectPath.starts_with("Effect/"))
            {
                EXPECT_TRUE(addresses.contains(animations.EffectData[visual]->EffectPath))
                    << animations.EffectData[visual]->EffectPath;
            }
        }
    }
    EXPECT_TRUE(addresses.contains(RoduraActiveSkill::CASTING_EFFECT_PATH));
    // Row 312 is not in the list of kinds above, so its prefab is instantiated separately.
    Platform::GameObject* marker =
        Platform::PrefabRegistry::Instantiate(animations.EffectData[312]->EffectPath);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->GetComponent<RivudSkillMarker>(), nullptr) << "the marker visual carries the marker";
    Platform::GameObject* runner = Platform::PrefabRegistry::Instantiate("Runner/Runner");
    ASSERT_NE(runner, nullptr);
    // The bone is looked up below the runner by the constant PullingEffect declares, so prefab and
    // constant have to change together.
    EXPECT_NE(Tools::Utils::RecursiveFindChild(&runner->transform(), PullingEffect::HAND_BONE), nullptr);
    // This property is wanted on the runner's own materials, not on the prefab of the skill that
    // names it.
    EXPECT_TRUE(HasFloat(*runner, VovoActiveSkillEffect::SKILL_MATERIAL_FLOAT));
}

} // namespace
} // namespace Vantrel::Engine::Testing
