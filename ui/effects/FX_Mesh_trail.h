#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Effects
{

// A key-triggered afterimage trail for trying effects: when the space key goes down and no trail runs, for
// activeTime seconds it leaves, every meshRefreshRate seconds, a copy of each mesh renderer below it (found
// at the first use) at the pose of positionToSpawn, baked into a new mesh and drawn with `mat` in every
// material slot. Each copy's float shaderVarRef falls from its value by shaderVarRate every
// shaderVarRefreshRate seconds while above 0, and the copy is destroyed after meshDestroyDelay seconds.
class FX_Mesh_trail : public Platform::Cloneable<FX_Mesh_trail>
{
public:
    FX_Mesh_trail() = default;
    FX_Mesh_trail(const FX_Mesh_trail& other);

    float activeTime = 2.0f;
    VANTREL_FIELD(FX_Mesh_trail, activeTime);
    float meshRefreshRate = 0.1f;
    VANTREL_FIELD(FX_Mesh_trail, meshRefreshRate);
    float meshDestroyDelay = 3.0f;
    VANTREL_FIELD(FX_Mesh_trail, meshDestroyDelay);
    Platform::Ref<Platform::Transform> positionToSpawn;
    VANTREL_FIELD(FX_Mesh_trail, positionToSpawn);
    std::shared_ptr<Platform::Material> mat;
    VANTREL_FIELD(FX_Mesh_trail, mat);
    std::string shaderVarRef;
    VANTREL_FIELD(FX_Mesh_trail, shaderVarRef);
    float shaderVarRate = 0.01f;
    VANTREL_FIELD(FX_Mesh_trail, shaderVarRate);
    float shaderVarRefreshRate = 0.05f;
    VANTREL_FIELD(FX_Mesh_trail, shaderVarRefreshRate);
    bool isTrailActive = false;

    // The copies still fading.
    std::size_t FadingCopies() const { return _copies.size(); }

protected:
    void Update() override;

private:
    struct Copy
    {
        Platform::Ref<Platform::GameObject> object;
        std::shared_ptr<Platform::Material> material;
        float untilStep = 0.0f;
    };

    void LeaveCopies();
    void FadeCopies(float delta);

    std::vector<Platform::Ref<Platform::MeshRenderer>> skinnedMeshRenderers;
    bool _searched = false;
    float _timeLeft = 0.0f;
    float _untilNext = 0.0f;
    std::vector<Copy> _copies;
};

} // namespace Vantrel::Effects
