#pragma once

#include "platform/ui/ILayoutController.h"

namespace Vantrel::Platform
{

// A controller that sizes its own rectangle; it runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController
{
};

} // namespace Vantrel::Platform
