#pragma once

#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine
{

// The auto-run toggle button of the layouts: switches between the stick with and without auto-run and puts
// the layout's buttons back to their default places.
class VTAutorunToggle final : public Platform::Cloneable<VTAutorunToggle>
{
public:
    void OnClicked();
};

} // namespace Vantrel::Engine
