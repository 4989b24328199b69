// Working out the look of 2,000 runner materials (10 values each, the outline from the engine's globals), as
// the renderer does for every mesh every frame. Headless: no display needed.

#include "platform/render/Material.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShaderPropertyNames.h"
#include "platform/render/SurfaceLook.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace Vantrel::Platform;

namespace
{

// Builds the materials once, outside the timed loop, so an iteration measures 2,000 calls of
// SurfaceLook::Of against the same globals.
void BM_SurfaceLookOfRunnerMaterials(benchmark::State& state)
{
    using Names = ShaderPropertyNames;
    ShaderGlobals globals;
    globals.SetColor(Names::MyCharacterOutlineColor, Color::Red());
    globals.SetColor(Names::EnemyCharacterOutlineColor, Color::Black());
    std::vector<Material> materials;
    for (int i = 0; i < 2000; ++i)
    {
        Material& material = materials.emplace_back(SurfaceLook::kCharacterShader);
        // One material stands for the player's own runner and the other 1,999 for other players;
        // the flag sets the outline choice, render queue and keyword that differ between them.
        const bool own = i == 0;
        material.SetColor(Names::Color, Color(0.5f, 0.5f, 0.5f, 1.0f));
        material.SetFloat(Names::UseMyCharacterOutlineColor, own ? 1.0f : 0.0f);
        for (const char* stencil :
             {"_Stencil", "_StencilComp", "_StencilPass", "_StencilFail", "_StencilZFail"})
        {
            material.SetFloat(stencil, 1.0f);
        }
        material.SetFloat(Names::IsOtherPlayer, own ? 0.0f : 1.0f);
        // Every seventh material blinks, 286 of the 2,000, so the lookup meets both values.
        material.SetFloat(Names::HitBlink, i % 7 == 0 ? 1.0f : 0.0f);
        material.SetFloat(Names::Stealth, 0.0f);
        material.SetRenderQueue(own ? 2501 : 2502);
        if (!own)
        {
            material.EnableKeyword(Names::UseDotTexKeyword);
        }
    }
    for (auto _ : state)
    {
        float sum = 0.0f;
        for (const Material& material : materials)
        {
            // Adding up one field of each result and handing the sum to DoNotOptimize keeps the
            // compiler from dropping the calls.
            sum += SurfaceLook::Of(&material, &globals).base.a;
        }
        benchmark::DoNotOptimize(sum);
    }
    // Counts materials, not passes, so the reported rate is looks per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(materials.size()));
}
BENCHMARK(BM_SurfaceLookOfRunnerMaterials)->Unit(benchmark::kMicrosecond);

} // namespace
