#pragma once

namespace Vantrel::Platform
{
class GameObject;
class Transform;
} // namespace Vantrel::Platform

namespace Vantrel::Engine
{

// A UI object of a level scene that needs its UI layer when it is instantiated (the floating texts and
// pick-up effects of the match): the level scene hands it the layer's object and the instance itself.
class IUIObject
{
public:
    virtual ~IUIObject() = default;

    virtual void Initialization(Platform::Transform& uiLayer, Platform::GameObject& instance) = 0;
};

} // namespace Vantrel::Engine
