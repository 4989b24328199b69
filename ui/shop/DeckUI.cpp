#include "ui/shop/DeckUI.h"

#include "framework/tools/UtilsPopupGuards.h"
#include "framework/ui/UIManager.h"
#include "match/core/ui/ITopFrameUI.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EventBus.h"
#include "ui/shop/GalleryController.h"

#include <algorithm>

namespace Vantrel::UI
{

namespace
{
constexpr const char* kCloseFailedText = "Failed to refresh lobby";
} // namespace

DeckUI::Fade DeckUI::FadeOf(DeckUIEvent::E command)
{
    switch (command)
    {
    case DeckUIEvent::E::WaitingEquipDeckItem:
        return {0.0f, 0.6f, 0.2f};
    case DeckUIEvent::E::EquipDeckItem:
        return {0.6f, 0.0f, 0.2f};
    case DeckUIEvent::E::CancelEquipDeckItem:
        break;
    }
    return {0.0f, 0.0f, 0.0f};
}

float DeckUI::AlphaAt(const Fade& fade, float elapsed)
{
    if (!(fade.Duration > 0.0f))
    {
        return fade.EndAlpha;
    }
    return fade.StartAlpha +
           (fade.EndAlpha - fade.StartAlpha) * std::clamp(elapsed / fade.Duration, 0.0f, 1.0f);
}

void DeckUI::Awake()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        _closeListener = close->OnClick().AddListener([this] { OnClickClose(); });
    }
    gameObject().SetActive(false);
}

void DeckUI::OnEnable()
{
    if (!Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Register<DeckUIEvent>(*this);
    }
    ApplyGalleryView();
}

void DeckUI::OnDisable()
{
    if (Platform::EventBus::IsRegistered<DeckUIEvent>(*this))
    {
        Platform::EventBus::Unregister<DeckUIEvent>(*this);
    }
    StopFade();
    RestoreGalleryView();
}

void DeckUI::ApplyGalleryView()
{
    GalleryController* gallery = GalleryController::Current();
    if (gallery == nullptr || _galleryViewApplied)
    {
        return;
    }
    gallery->SetGalleryControlData(_deckGalleryData);
    gallery->SetPlatformVisibility(false);
    gallery->SetLockRotation(true);
    _galleryViewApplied = true;
}

void DeckUI::RestoreGalleryView()
{
    if (!_galleryViewApplied)
    {
        return;
    }
    _galleryViewApplied = false;
    if (GalleryController* gallery = GalleryController::Current())
    {
        gallery->ResetGalleryControlData();
        gallery->SetPlatformVisibility(true);
        gallery->SetLockRotation(false);
    }
}

void DeckUI::OnDestroy()
{
    if (Platform::Button* close = _btnClose.Get())
    {
        close->OnClick().RemoveListener(_closeListener);
    }
}

Platform::Task<void> DeckUI::OnOpen()
{
    return RunOpen(Platform::Ref<DeckUI>(this));
}

Platform::Task<void> DeckUI::RunOpen(Platform::Ref<DeckUI> self)
{
    if (DeckUI* screen = self.Get())
    {
        screen->gameObject().SetActive(true);
        SetAlpha(screen->_imageBlurBg.Get(), 0.0f);
    }
    // The list builds its rows on its first frame.
    while (DeckUI* screen = self.Get())
    {
        DeckListUI* list = screen->_deckList.Get();
        if (list == nullptr || list->IsScrollListReady())
        {
            break;
        }
        Platform::Task<void> frame = Platform::NextFrame();
        co_await frame;
    }
    if (DeckUI* screen = self.Get())
    {
        screen->UpdateData();
    }
    Platform::Task<void> frameEnd = Platform::Yield(Platform::FrameStage::EndOfFrame);
    co_await frameEnd;
}

void DeckUI::OnClose()
{
    StopFade();
    gameObject().SetActive(false);
}

void DeckUI::UpdateData()
{
    if (DeckEquippedListUI* equipped = _equippedList.Get())
    {
        equipped->UpdateData();
    }
    if (DeckListUI* list = _deckList.Get())
    {
        list->UpdateData();
    }
}

void DeckUI::SetAlpha(Platform::Image* image, float alpha)
{
    if (image != nullptr)
    {
        Platform::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void DeckUI::StopFade()
{
    if (_blurTokenSource.has_value())
    {
        _blurTokenSource->Cancel();
        _blurTokenSource->Dispose();
        _blurTokenSource.reset();
    }
}

void DeckUI::OnEvent(const DeckUIEvent& e)
{
    StopFade();
    _blurTokenSource.emplace();
    RunFade(_imageBlurBg, FadeOf(e.EventType), _blurTokenSource->Token()).Forget();
}

Platform::Task<void> DeckUI::RunFade(Platform::Ref<Platform::Image> image, Fade fade,
                                     Platform::CancellationToken token)
{
    SetAlpha(image.Get(), fade.StartAlpha);
    float elapsed = 0.0f;
    while (elapsed < fade.Duration)
    {
        SetAlpha(image.Get(), AlphaAt(fade, elapsed));
        Platform::Task<void> frame = Platform::NextFrame(token);
        co_await frame;
        elapsed += Platform::Time::DeltaTime();
    }
    SetAlpha(image.Get(), fade.EndAlpha);
}

void DeckUI::OnClickClose()
{
    DeckUIEvent::Trigger(DeckUIEvent::E::CancelEquipDeckItem, 0);
    CloseWithTransition();
}

void DeckUI::CloseWithTransition()
{
    ITopFrameUI::Active(false);
    auto close = Tools::Utils::PopupOnError(
        []
        {
            if (Core::UIManager::HasInstance())
            {
                Core::UIManager::Instance().CloseUI<DeckUI>();
            }
            ITopFrameUI::Active(true);
        },
        kCloseFailedText);
    if (!Core::UIManager::HasInstance())
    {
        return;
    }
    Core::UIManager& screens = Core::UIManager::Instance();
    if (screens.HasScreenTransitionUI())
    {
        screens.StartTransition(std::move(close));
    }
    else
    {
        close();
    }
}

} // namespace Vantrel::UI
