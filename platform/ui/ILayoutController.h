#pragma once

namespace Vantrel::Platform
{

// Something that sets rectangle sizes and positions during a layout pass: the horizontal axis first, then
// the vertical one, parents before children.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

} // namespace Vantrel::Platform
