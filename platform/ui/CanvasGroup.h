#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/ui/UIBehaviour.h"

namespace Vantrel::Platform
{

// Applies to everything below its object: an alpha that multiplies the graphics' alpha, whether the controls
// there can be used (interactable) and whether pointer hits land there (blocksRaycasts). With
// ignoreParentGroups the groups above it have no say.
class CanvasGroup : public Cloneable<CanvasGroup, UIBehaviour>
{
public:
    CanvasGroup();
    CanvasGroup(const CanvasGroup& other);
    ~CanvasGroup() override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    VANTREL_SETTER_FIELD(CanvasGroup, "alpha", SetAlpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    VANTREL_SETTER_FIELD(CanvasGroup, "interactable", SetInteractable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    VANTREL_SETTER_FIELD(CanvasGroup, "blocksRaycasts", SetBlocksRaycasts);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);
    VANTREL_SETTER_FIELD(CanvasGroup, "ignoreParentGroups", SetIgnoreParentGroups);

    // Whether the groups on `object`'s rectangle and above let its controls be used.
    static bool AllowsInteraction(const RectTransform* rect);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Vantrel::Platform
