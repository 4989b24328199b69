#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// On a level theme's background asset: shows or hides the theme's background object.
class UserThemController final : public Platform::Cloneable<UserThemController>
{
public:
    void SetBackgroundEnable(bool enable)
    {
        if (Platform::GameObject* background = themBackground.Get())
        {
            background->SetActive(enable);
        }
    }

    Platform::Ref<Platform::GameObject> themBackground;
    VANTREL_FIELD(UserThemController, themBackground);
};

} // namespace Vantrel::Engine
