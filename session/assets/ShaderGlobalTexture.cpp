/*
 * On waking, passes each listed property to ShaderGlobals; if a name is repeated, the later entry
 * wins.
 */
#include "session/assets/ShaderGlobalTexture.h"

#include "session/assets/ShaderGlobals.h"

namespace Vantrel::Engine
{

void ShaderGlobalTexture::Awake()
{
    for (const ShaderProperty& property : _shaderProperties)
    {
        ShaderGlobals::SetGlobalTexture(property.PropertyName, property.Texture);
    }
}

} // namespace Vantrel::Engine
