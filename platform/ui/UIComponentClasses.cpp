/*
 * Fills a component registry with the UI classes, tying each name to a C++ type in one pass.
 * Nothing is kept here: the entries go into the registry passed in, so each registry that is to
 * know these components needs its own call.
 */
#include "platform/ui/UIComponentClasses.h"

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/input/OnScreenButton.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/OnScreenButtonPointer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UIParticle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace Vantrel::Platform
{

// The strings are the names that prefab descriptions use, so a string must stay as it is even when
// its class is renamed, or descriptions using it no longer match.
void UIComponentClasses::Register(ComponentClassRegistry& registry)
{
    // Belongs first on an object because UIBehaviour looks up the rect transform in its
    // constructor; a component built on a plain Transform keeps null.
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<GraphicRaycaster>("GraphicRaycaster");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<GraphicRaycaster, BaseRaycaster>("GraphicRaycaster");
    registry.Register<OnScreenButton>("OnScreenButton");
    registry.Register<OnScreenButtonPointer>("OnScreenButtonPointer");
    // The type after the component names a more general one it also stands for, here Graphic,
    // which Image shares with RawImage, Text and UIParticle.
    registry.Register<Image, Graphic>("Image");
    registry.Register<RawImage, Graphic>("RawImage");
    registry.Register<Text, Graphic>("Text");
    registry.Register<Mask>("Mask");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<Button, Selectable>("Button");
    registry.Register<Toggle, Selectable>("Toggle");
    // Has no Selectable beside it, unlike Toggle: a group is a plain UIBehaviour that only manages
    // toggles.
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider, Selectable>("Slider");
    registry.Register<InputField, Selectable>("InputField");
    registry.Register<Dropdown, Selectable>("Dropdown");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<AspectRatioFitter>("AspectRatioFitter");
    registry.Register<UIGradient>("UIGradient");
    registry.Register<ShineEffect>("ShineEffect");
    registry.Register<UIParticle, Graphic>("UIParticle");
    // Two general types are given, as the horizontal and vertical groups share one more than the
    // grid, which is listed with LayoutGroup alone.
    registry.Register<HorizontalLayoutGroup, LayoutGroup, HorizontalOrVerticalLayoutGroup>(
        "HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup, LayoutGroup, HorizontalOrVerticalLayoutGroup>(
        "VerticalLayoutGroup");
    registry.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
}

} // namespace Vantrel::Platform
