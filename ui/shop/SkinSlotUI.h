#pragma once

#include "framework/ui/VTScrollSlotUIBase.h"
#include "platform/async/Task.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/EventListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "ui/shop/CharacterSkinSlotData.h"
#include "ui/shop/RunnerUIEvent.h"

#include <cstdint>
#include <memory>

namespace Vantrel::UI
{

// A row of the skins list: the skin's picture, tinted when the player cannot wear it, and the equipped mark.
// Every change of its toggle acts: an owned skin of an owned runner is equipped, a missing skin is offered in
// the skin preview popup, and for a runner the account lacks the player is first asked to buy it. Shopping is
// refused inside a lobby session; equipping is not.
class SkinSlotUI final : public Core::UI::VTScrollSlotUIBase<CharacterSkinSlotData>,
                         public Platform::EventListener<RunnerUIEvent>
{
public:
    static constexpr const char* kSlotTemplateName = "ui/shop/SkinSlotUI";
    static constexpr const char* kAskBuyingRunnerKey = "ask_buying_runner";

    // What the row shows for the account.
    struct Look
    {
        bool RunnerOwned = false;
        // Listed among the runner's owned skins, or the hero's default skin.
        bool SkinOwned = false;
        bool Equipped = false;
        bool Tinted() const { return !(RunnerOwned && SkinOwned); }
        bool Marked() const { return RunnerOwned && Equipped; }
    };
    // What a touch does.
    enum class Action
    {
        Equip,
        RefuseInLobbySession,
        PreviewSkin,
        AskBuyRunner,
    };

    static Look LookOf(std::int32_t heroId, std::int32_t skinId);
    static Action ActionOf(std::int32_t heroId, std::int32_t skinId, bool inLobbySession);

    void ApplyData(const std::shared_ptr<Core::UI::ISlotUIData>& data) override;
    void UpdateData();
    void ChangeData(bool isToggle);
    // Equips the skin through the backend (skin only) and tells the screens.
    Platform::Task<void> SelectSkin();
    void OnEvent(const RunnerUIEvent& e) override;

    void SetRowSize(const Platform::Vector2& size) { SetPreferredSize(size); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Task<void> RunSelectSkin(std::int32_t heroId, std::int32_t skinId);
    void AskBuyRunner(std::int32_t heroId);

    VANTREL_SETTER_FIELD(SkinSlotUI, "preferredSize", SetRowSize);
    Platform::Ref<Platform::Toggle> _skinToggle;
    VANTREL_FIELD_NAMED(SkinSlotUI, _skinToggle, "skinToggle");
    Platform::Ref<Platform::Image> _skinImage;
    VANTREL_FIELD_NAMED(SkinSlotUI, _skinImage, "skinImage");
    Platform::Color _skinColor{0.35f, 0.35f, 0.35f, 1.0f};
    VANTREL_FIELD_NAMED(SkinSlotUI, _skinColor, "skinColor");
    Platform::Ref<Platform::GameObject> _skinSelect;
    VANTREL_FIELD_NAMED(SkinSlotUI, _skinSelect, "skinSelect");
    Platform::Ref<Platform::GameObject> _skinName;
    VANTREL_FIELD_NAMED(SkinSlotUI, _skinName, "skinName");

    Platform::UIEvent<bool>::ListenerId _toggleListener{};
};

} // namespace Vantrel::UI
