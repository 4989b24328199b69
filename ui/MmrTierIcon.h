#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace Vantrel::UI
{

// The competitive-tier badge: the tier icon, the sub-tier icon, the tier's name and the trophy count, from
// the MMR tier table. A click opens the tier overview. Any of the icons and the name may be absent.
class MmrTierIcon final : public Platform::Cloneable<MmrTierIcon>
{
public:
    static constexpr const char* UNRANK_ICON_PATH = "IMG_ui_medal_00";
    static constexpr const char* UNRANK_NAME_KEY = "ui_mmr_unranked";

    MmrTierIcon() = default;
    MmrTierIcon(const MmrTierIcon& other);

    void RefreshTierIcon(double mmrOrdinal, bool ranked);
    void RefreshMmrName(double mmrOrdinal, bool ranked);
    void SetUnRanked();
    void RefreshTrophies(std::int32_t trophies);
    void OnClickMmrIcon();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Image> _tierIcon;
    VANTREL_FIELD(MmrTierIcon, _tierIcon);
    Platform::Ref<Platform::Image> _tierSubIcon;
    VANTREL_FIELD(MmrTierIcon, _tierSubIcon);
    Platform::Ref<Platform::Text> _mmrText;
    VANTREL_FIELD(MmrTierIcon, _mmrText);
    Platform::Ref<Platform::Text> _mmrTrophiesText;
    VANTREL_FIELD(MmrTierIcon, _mmrTrophiesText);
    Platform::Ref<Platform::Button> _btnOpenTierUI;
    VANTREL_FIELD(MmrTierIcon, _btnOpenTierUI);

    Platform::UIEvent<>::ListenerId _clickListener = 0;
};

} // namespace Vantrel::UI
