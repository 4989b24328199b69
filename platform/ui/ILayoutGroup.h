#pragma once

#include "platform/ui/ILayoutController.h"

namespace Vantrel::Platform
{

// A controller that places its children.
class ILayoutGroup : public ILayoutController
{
};

} // namespace Vantrel::Platform
