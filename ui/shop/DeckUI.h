#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/shop/DeckEquippedListUI.h"
#include "ui/shop/DeckListUI.h"
#include "ui/shop/DeckUIEvent.h"
#include "ui/shop/GalleryControlData.h"

#include <optional>

namespace Vantrel::UI
{

// The power-up deck screen: the equipped row above the list of every other item. Equipping is a tap on Equip
// (on a card or in the card information) and then on the equipped slot to replace; while the screen waits for
// that slot its backdrop dims. While shown, the lobby's gallery takes the screen's camera preset, hides its
// platform and does not turn the runner.
class DeckUI final : public Platform::Behaviour,
                     public Core::IBaseUI,
                     public Platform::EventListener<DeckUIEvent>
{
public:
    // The dimming of one command: the backdrop's alpha from start to end over the duration (seconds).
    struct Fade
    {
        float StartAlpha = 0.0f;
        float EndAlpha = 0.0f;
        float Duration = 0.0f;
    };
    static Fade FadeOf(DeckUIEvent::E command);
    // The backdrop's alpha at elapsed seconds into the fade.
    static float AlphaAt(const Fade& fade, float elapsed);

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;
    void OnClose() override;
    void Refresh() override { UpdateData(); }
    void OnEvent(const DeckUIEvent& e) override;

    // The equipped row, then the list.
    void UpdateData();
    void OnClickClose();

    DeckListUI* DeckList() const { return _deckList.Get(); }
    DeckEquippedListUI* EquippedList() const { return _equippedList.Get(); }
    const GalleryControlData& DeckGalleryData() const { return _deckGalleryData; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunOpen(Platform::Ref<DeckUI> self);
    static Platform::Task<void> RunFade(Platform::Ref<Platform::Image> image, Fade fade,
                                        Platform::CancellationToken token);
    static void SetAlpha(Platform::Image* image, float alpha);
    void StopFade();
    void CloseWithTransition();
    void ApplyGalleryView();
    void RestoreGalleryView();

    Core::UILayerType _layerType = Core::UILayerType::Center;
    VANTREL_FIELD_NAMED(DeckUI, _layerType, "layerType");
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(DeckUI, _btnClose);
    Platform::Ref<Platform::Image> _imageBlurBg;
    VANTREL_FIELD(DeckUI, _imageBlurBg);
    Platform::Ref<DeckEquippedListUI> _equippedList;
    VANTREL_FIELD(DeckUI, _equippedList);
    Platform::Ref<DeckListUI> _deckList;
    VANTREL_FIELD(DeckUI, _deckList);
    GalleryControlData _deckGalleryData;
    VANTREL_FIELD(DeckUI, _deckGalleryData);

    std::optional<Platform::CancellationTokenSource> _blurTokenSource;
    Platform::UIEvent<>::ListenerId _closeListener{};
    // Whether this screen's view is on the gallery, so that only a shown screen gives it back.
    bool _galleryViewApplied = false;
};

} // namespace Vantrel::UI
