/*
 * Manages a renderer's material slots, cloning a shared material the first time someone asks to
 * change it. _materials holds the pointers and _own tells, index for index, which slots are
 * private copies, so both must always have the same length. The setters store shared materials and
 * clear the flags; the mutable getters go through Own, which clones and flags a slot once.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/GameObject.h"

namespace Vantrel::Platform
{

// The initialisers share every material with the source; the loop then clones the owned ones, so
// writes through one renderer do not reach the other.
Renderer::Renderer(const Renderer& other) : Behaviour(other), _materials(other._materials), _own(other._own)
{
    for (std::size_t i = 0; i < _materials.size(); ++i)
    {
        if (_own[i] && _materials[i])
        {
            _materials[i] = std::make_shared<Material>(*_materials[i]);
        }
    }
}

int Renderer::Layer() const
{
    return gameObject().Layer();
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const std::shared_ptr<Material> kNone;
    return _materials.empty() ? kNone : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    if (_materials.empty())
    {
        _materials.push_back(std::move(material));
        _own.push_back(false);
        return;
    }
    _materials.front() = std::move(material);
    _own.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials)
{
    _materials = std::move(materials);
    _own.assign(_materials.size(), false);
}

// `index` must be below _materials.size(); the callers see to that. An empty slot gets a
// default-constructed material instead of a clone.
Material& Renderer::Own(std::size_t index)
{
    if (!_own[index])
    {
        _materials[index] =
            _materials[index] ? std::make_shared<Material>(*_materials[index]) : std::make_shared<Material>();
        _own[index] = true;
    }
    return *_materials[index];
}

Material& Renderer::GetMaterial()
{
    if (_materials.empty())
    {
        // Adds an empty slot first, so that Own(0) has an element to fill.
        _materials.push_back(nullptr);
        _own.push_back(false);
    }
    return Own(0);
}

// The pointers do not own the materials: replacing a slot through a setter can destroy what they
// point to.
std::vector<Material*> Renderer::GetMaterials()
{
    std::vector<Material*> result;
    result.reserve(_materials.size());
    for (std::size_t i = 0; i < _materials.size(); ++i)
    {
        result.push_back(&Own(i));
    }
    return result;
}

const Material* Renderer::MaterialForDrawing(std::size_t index) const
{
    return index < _materials.size() ? _materials[index].get() : nullptr;
}

} // namespace Vantrel::Platform
