/*
 * Enters the element in its RectTransform's lists of layout elements and ignorers for as long as
 * it lives, and asks LayoutRebuilder for a new pass when a value changes.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Platform
{

LayoutElement::LayoutElement()
{
    Register();
}

LayoutElement::LayoutElement(const LayoutElement& other)
    : Cloneable(other), ILayoutElement(other), ILayoutIgnorer(other), _ignoreLayout(other._ignoreLayout),
      _minWidth(other._minWidth), _minHeight(other._minHeight), _preferredWidth(other._preferredWidth),
      _preferredHeight(other._preferredHeight), _flexibleWidth(other._flexibleWidth),
      _flexibleHeight(other._flexibleHeight), _priority(other._priority)
{
    // The lists hold addresses, so a copy has to enter its own.
    Register();
}

LayoutElement::~LayoutElement()
{
    // Both entries must go before the object does, or later passes would call through dangling
    // pointers.
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Remove<ILayoutElement>(rect->Parts().layoutElements, this);
        RectTransformParts::Remove<ILayoutIgnorer>(rect->Parts().layoutIgnorers, this);
    }
}

void LayoutElement::Register()
{
    if (RectTransform* rect = GetRectTransform())
    {
        RectTransformParts::Add<ILayoutElement>(rect->Parts().layoutElements, this, this);
        RectTransformParts::Add<ILayoutIgnorer>(rect->Parts().layoutIgnorers, this, this);
    }
}

void LayoutElement::SetIgnoreLayout(bool value)
{
    _ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value)
{
    _priority = value;
    SetDirty();
}

// The old value is not compared, so setting an equal one also requests a pass.
void LayoutElement::Set(float& field, float value)
{
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty()
{
    // Without a RectTransform there is nothing to lay out, and the request is dropped.
    if (RectTransform* rect = GetRectTransform())
    {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

} // namespace Vantrel::Platform
