#pragma once

#include "platform/engine/Cloneable.h"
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
    LayoutElement(const LayoutElement& other);
    ~LayoutElement() override;

    bool IgnoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { Set(_minWidth, value); }
    float PreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { Set(_preferredWidth, value); }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { Set(_flexibleWidth, value); }
    float MinHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { Set(_minHeight, value); }
    float PreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { Set(_preferredHeight, value); }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { Set(_flexibleHeight, value); }
    int LayoutPriority() const override { return _priority; }
    void SetLayoutPriority(int value);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Register();
    void Set(float& field, float value);
    void SetDirty();

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _priority = 1;
};

} // namespace Vantrel::Platform
