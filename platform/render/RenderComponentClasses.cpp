/*
 * Registers eight component classes with the registry it is given, each under a string equal to
 * its class name; prefab descriptions refer to these strings, so changing one breaks the prefabs
 * that use it.
 */
#include "platform/render/RenderComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/VideoPlayer.h"
#include "platform/render/Volume.h"

namespace Vantrel::Platform
{

void RenderComponentClasses::Register(ComponentClassRegistry& registry)
{
    // The mesh, line and trail renderers also pass Renderer as a second type argument; the others
    // pass only themselves.
    registry.Register<MeshRenderer, Renderer>("MeshRenderer");
    registry.Register<LineRenderer, Renderer>("LineRenderer");
    registry.Register<VideoPlayer>("VideoPlayer");
    registry.Register<TrailRenderer, Renderer>("TrailRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<MeshFilter>("MeshFilter");
    registry.Register<Camera>("Camera");
    registry.Register<Volume>("Volume");
}

} // namespace Vantrel::Platform
