#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <string_view>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
class Material;
class Renderer;
} // namespace Vantrel::Platform
namespace Vantrel::Engine::Data
{
enum class BuffType : std::int32_t;
}

namespace Vantrel::Engine
{

// The look of one runner's character: every material of every renderer below its model, collected once.
// Each runner writes its own material copies, so one runner's look never changes another's.
class RunnerLook
{
public:
    static constexpr std::string_view UseMyCharacterOutlineColor = "_UseMyCharacterOutlineColor";
    static constexpr std::string_view Stencil = "_Stencil";
    static constexpr std::string_view StencilComp = "_StencilComp";
    static constexpr std::string_view StencilPass = "_StencilPass";
    static constexpr std::string_view StencilFail = "_StencilFail";
    static constexpr std::string_view StencilZFail = "_StencilZFail";
    static constexpr std::string_view IsOtherPlayer = "_IsOtherPlayer";
    static constexpr std::string_view IsMyCharacter = "_IsMyCharacter";
    static constexpr std::string_view UseDotTexKeyword = "_USEDOTTEX_ON";
    static constexpr std::string_view HitBlink = "_HitBlink";
    static constexpr std::string_view GetLifeOrb = "_GetLifeOrb";
    static constexpr std::string_view GetManaOrb = "_GetManaOrb";
    static constexpr std::string_view Stealth = "_Stealth";
    static constexpr std::string_view Candy = "_Candy";
    static constexpr int OwnRenderQueue = 2501;
    static constexpr int OtherRenderQueue = 2502;

    // The engine's global outline colours of the own runner and of the others.
    static void SetGlobalOutlineColors(const Platform::Color& own, const Platform::Color& other);

    // Takes every renderer below the model (inactive ones included) and gives each its own materials.
    void Collect(Platform::GameObject& model);
    std::size_t RendererCount() const { return _renderers.size(); }
    // The materials of the renderers still alive.
    std::vector<Platform::Material*> Materials() const;

    void SetOutlineColor(bool own);
    // on (the own runner): drawn solid; otherwise see-through.
    void SetAlpha(bool on);
    void SetMyCharacterOutline(bool isMyCharacter);
    void SetFloat(std::string_view property, float value);
    // Stealth and super armour have a look; other buff types none.
    void SetBuffMaterial(Data::BuffType buffType, bool on);
    // Every renderer drawn (false) or none (true).
    void Hide(bool on);

private:
    struct Entry
    {
        Platform::Ref<Platform::Renderer> renderer;
        std::vector<Platform::Material*> materials;
    };

    template <class F> void ForEachMaterial(F&& write);

    std::vector<Entry> _renderers;
};

} // namespace Vantrel::Engine
