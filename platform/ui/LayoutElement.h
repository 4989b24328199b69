/*
 * Holds fixed layout numbers that the layout pass reads through the ILayoutElement and
 * ILayoutIgnorer getters. Every setter stores its value and then calls SetDirty, and enabling or
 * disabling does the same, so the surrounding layout is recomputed with or without this element.
 */
#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

// Overrides the sizes its object asks of a layout group (values below 0 leave them to the other elements;
// its priority, 1 by default, beats the graphics' 0), or takes the object out of the layout.
class LayoutElement : public Cloneable<LayoutElement, UIBehaviour>,
                      public ILayoutElement,
                      public ILayoutIgnorer
{
public:
    LayoutElement();
    // Registers the new object as the default constructor does; the destructor undoes it for both.
    LayoutElement(const LayoutElement& other);
    ~LayoutElement() override;

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);
    VANTREL_SETTER_FIELD(LayoutElement, "ignoreLayout", SetIgnoreLayout);

    // Nothing to compute in either pass: the getters return stored values, which do not depend on
    // the children.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    VANTREL_SETTER_FIELD(LayoutElement, "minWidth", SetMinWidth);
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    VANTREL_SETTER_FIELD(LayoutElement, "preferredWidth", SetPreferredWidth);
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    VANTREL_SETTER_FIELD(LayoutElement, "flexibleWidth", SetFlexibleWidth);
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    VANTREL_SETTER_FIELD(LayoutElement, "minHeight", SetMinHeight);
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    VANTREL_SETTER_FIELD(LayoutElement, "preferredHeight", SetPreferredHeight);
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    VANTREL_SETTER_FIELD(LayoutElement, "flexibleHeight", SetFlexibleHeight);
    int LayoutPriority() const override { return _priority; }
    void SetLayoutPriority(int value);
    VANTREL_SETTER_FIELD(LayoutElement, "layoutPriority", SetLayoutPriority);

protected:
    // Both directions need a pass, because LayoutRebuilder calls only elements whose owner is
    // active and enabled.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Register();
    // The size setters pass their field by reference, which keeps the store and the rebuild
    // request together. A new size property should go through it too.
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    // Negative defaults mean that a newly added element changes no size until a setter is called.
    // 0 is a real value and would ask for no space.
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _priority = 1;
};

} // namespace Vantrel::Platform
