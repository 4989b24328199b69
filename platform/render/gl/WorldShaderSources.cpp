/*
 * Holds two pairs of GLSL 3.30 core stages, and the out variables of each vertex stage must match
 * the in variables of its fragment stage. The mesh pair reads its model matrix, colour, uv
 * rectangle and tint from attributes, so these can differ per instance within one draw.
 */
#include "platform/render/gl/WorldShaderSources.h"

namespace Vantrel::Platform
{

// aExtrude is a world-space distance: the outward direction is normalised after the model matrix,
// so scale does not change a shell's width. A vertex at the mesh's origin has no direction and
// stays put.
const char* const WorldShaderSources::MeshVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aModel0;
in vec4 aModel1;
in vec4 aModel2;
in vec4 aModel3;
in vec4 aColor;
in vec4 aUvRect;
in float aLit;
in vec4 aTint;
in float aExtrude;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vTint;
out float vLit;
void main()
{
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    if (aExtrude > 0.0)
    {
        // Outward from the mesh's centre, so the shell of a cube stays closed at its edges.
        float along = length(aPosition);
        vec3 outward = along > 1e-5 ? mat3(model) * (aPosition / along) : vec3(0.0);
        float size = length(outward);
        if (size > 1e-6)
            world.xyz += outward / size * aExtrude;
    }
    gl_Position = uViewProjection * world;
    vNormal = mat3(model) * aNormal;
    vUv = aUvRect.xy + aUv * aUvRect.zw;
    vColor = aColor;
    vTint = aTint;
    vLit = aLit;
}
)";

// Light runs from 0.4 facing away to 1.0 facing the sun; at 60 degrees it is 0.4 + 0.6 * 0.5 =
// 0.7. The tint is mixed in after lighting, so a tint alpha of 1 hides the shading but keeps the
// fragment's alpha.
const char* const WorldShaderSources::MeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vTint;
in float vLit;
uniform sampler2D uTexture;
uniform vec3 uSun;
uniform vec2 uScreenOrigin;
uniform vec2 uScreenSize;
out vec4 fragColor;
void main()
{
    // A lit value above 1.5: the texture is a published picture, sampled where the fragment lies on the
    // camera's rectangle, unlit.
    vec2 uv = vLit > 1.5 ? (gl_FragCoord.xy - uScreenOrigin) / uScreenSize : vUv;
    vec4 color = texture(uTexture, uv) * vColor;
    if (color.a < 0.004)
        discard;
    if (vLit > 0.5 && vLit < 1.5)
    {
        float light = max(dot(normalize(vNormal), -uSun), 0.0);
        color.rgb *= 0.4 + 0.6 * light;
    }
    color.rgb = mix(color.rgb, vTint.rgb, vTint.a);
    fragColor = color;
}
)";

// There is no model matrix, so positions must already be in the space uViewProjection expects.
const char* const WorldShaderSources::LineVertex = R"(#version 330 core
in vec3 aPosition;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const WorldShaderSources::LineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vColor;
}
)";

} // namespace Vantrel::Platform
