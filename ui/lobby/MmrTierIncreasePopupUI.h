#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/IMmrTierIncreasePopup.h"
#include "platform/anim/Animator.h"
#include "platform/anim/IAnimationEventHandler.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace Vantrel::UI::Lobby
{

// The popup that greets a rise into a higher tier row. Its animator drives it: the appearing clip allows the
// dismissing tap through the "SetTouchEnabled" event, a tap then plays "Disappear", and the end of that clip
// closes the popup through "OnAnimFinished".
class MmrTierIncreasePopupUI final : public Platform::Cloneable<MmrTierIncreasePopupUI>,
                                     public Core::IBaseUI,
                                     public IMmrTierIncreasePopup,
                                     public Platform::IPointerClickHandler,
                                     public Platform::IAnimationEventHandler
{
public:
    static constexpr const char* kClosingState = "Disappear";

    MmrTierIncreasePopupUI();
    MmrTierIncreasePopupUI(const MmrTierIncreasePopupUI& other);
    ~MmrTierIncreasePopupUI() override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }

    // Opens the scene's popup when the new account's MMR rose into another tier row than the held account's.
    void CheckMmrDiff(const Engine::UserData& userData) override;
    // Fills the popup for the tier row of the MMR.
    void SetMmr(double mmrOrdinal);
    void OnAnimFinished();

    void OnPointerClick(Platform::PointerEventData& eventData) override;
    bool OnAnimationEvent(const Platform::AnimationEvent& animationEvent) override;

    // Whether a tap dismisses the popup; set by the animation.
    bool isTouchEnabled = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Image> _imgTierIcon;
    VANTREL_FIELD(MmrTierIncreasePopupUI, _imgTierIcon);
    Platform::Ref<Platform::Image> _imgSubTierIcon;
    VANTREL_FIELD(MmrTierIncreasePopupUI, _imgSubTierIcon);
    Platform::Ref<Platform::Image> _imgTierFrame;
    VANTREL_FIELD(MmrTierIncreasePopupUI, _imgTierFrame);
    Platform::Ref<Platform::Text> _txtTierName;
    VANTREL_FIELD(MmrTierIncreasePopupUI, _txtTierName);
    std::vector<Platform::Color> _tierGradeColors;
    VANTREL_FIELD(MmrTierIncreasePopupUI, _tierGradeColors);
    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(MmrTierIncreasePopupUI, _animator);

    int _closingAnimHash;
};

} // namespace Vantrel::UI::Lobby
