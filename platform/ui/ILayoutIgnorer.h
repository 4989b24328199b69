#pragma once

namespace Vantrel::Platform
{

// Lets an object ask its parent's layout group to leave it out.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

} // namespace Vantrel::Platform
