#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <vector>

namespace Vantrel::Platform
{

class GameObject;

// Copies of one template under this component's object, handed out by whether they are active: a free copy is
// the first inactive one, and when every copy is in use one more is made. The caller places and activates
// what it takes, and deactivates it to give it back.
class SimpleObjectPool : public Behaviour
{
public:
    // The template (kept, not moved) and how many copies Fill makes.
    void Initialize(GameObject& original, std::size_t size);
    // Makes copies until the pool holds its size (nothing when it already does).
    void Fill();
    // The first inactive copy, or a new (inactive) one when none is free; null without a template.
    GameObject* GetFreeObject();
    // The copies that are active.
    std::vector<GameObject*> ActiveObjects() const;
    // Every copy still alive.
    std::vector<GameObject*> Objects() const;
    GameObject* Original() const { return _original.Get(); }
    // Destroys every copy.
    void DestroyObjects();

private:
    GameObject* MakeCopy();

    Ref<GameObject> _original;
    std::size_t _size = 0;
    std::vector<Ref<GameObject>> _objects;
};

} // namespace Vantrel::Platform
