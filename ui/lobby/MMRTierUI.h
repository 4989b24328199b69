#pragma once

#include "framework/ui/IBaseUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/Text.h"
#include "ui/lobby/IMMRTierUI.h"
#include "ui/lobby/MMRTierInfoPageUI.h"

#include <cstdint>

namespace Vantrel::UI::Lobby
{

// The tier overview: one main tier per page, opened on the player's own, paged by the buttons or by a swipe
// (one drag turns at most one page, and only a single drag event moving at least the threshold turns it).
class MMRTierUI final : public Platform::Cloneable<MMRTierUI>,
                        public Core::IBaseUI,
                        public IMMRTierUI,
                        public Platform::IDragHandler,
                        public Platform::IEndDragHandler
{
public:
    MMRTierUI() = default;
    MMRTierUI(const MMRTierUI& other);
    ~MMRTierUI() override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    Platform::Task<void> OnOpen() override;

    // IMMRTierUI: through the current screen manager.
    void Open() override;

    void ShowMmrTierWithGrade(std::int16_t grade);
    void OnMovePrevious();
    void OnMoveNext();
    void OnClickClose();

    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

    std::int16_t FocusGrade() const { return _focusGrade; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Text> _txtCurrentTrophies;
    VANTREL_FIELD(MMRTierUI, _txtCurrentTrophies);
    Platform::Ref<MMRTierInfoPageUI> _tierInfoPageUI;
    VANTREL_FIELD(MMRTierUI, _tierInfoPageUI);
    Platform::Ref<Platform::Button> _btnPrev;
    VANTREL_FIELD(MMRTierUI, _btnPrev);
    Platform::Ref<Platform::Button> _btnNext;
    VANTREL_FIELD(MMRTierUI, _btnNext);
    Platform::Ref<Platform::Button> _btnClose;
    VANTREL_FIELD(MMRTierUI, _btnClose);
    float _dragThreshold = 100.0f;
    VANTREL_FIELD(MMRTierUI, _dragThreshold);

    std::int16_t _maxGrade = 0;
    std::int16_t _minGrade = 0;
    std::int16_t _focusGrade = 0;
    bool _dragged = false;
    bool _wired = false;
    Platform::UIEvent<>::ListenerId _prevListener{};
    Platform::UIEvent<>::ListenerId _nextListener{};
    Platform::UIEvent<>::ListenerId _closeListener{};
};

} // namespace Vantrel::UI::Lobby
