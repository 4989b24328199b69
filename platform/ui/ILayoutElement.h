#pragma once

namespace Vantrel::Platform
{

// Something that reports the size it wants to the layout system. Sizes below 0 mean "no opinion". Among the
// active elements of one object the one with the highest priority that has an opinion wins; at equal
// priority the larger value.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;

    // Compute the horizontal sizes (children's are already known); then the vertical ones.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

} // namespace Vantrel::Platform
