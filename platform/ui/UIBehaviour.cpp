/*
 * Looks up the object's RectTransform once, at construction; a plain Transform gives null.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Platform
{

UIBehaviour::UIBehaviour() : _rectTransform(dynamic_cast<RectTransform*>(&gameObject().Transform())) {}

// Looks at the copy's own object instead of taking the source's pointer.
UIBehaviour::UIBehaviour(const UIBehaviour& other)
    : Behaviour(other), _rectTransform(dynamic_cast<RectTransform*>(&gameObject().Transform()))
{
}

} // namespace Vantrel::Platform
