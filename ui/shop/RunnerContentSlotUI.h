#pragma once

#include "platform/engine/GameObject.h"
#include "ui/shop/ContentSlotUI.h"

namespace Vantrel::UI
{

// A runner card reward: the picture of the runner's default skin. A converted card shows nothing of what
// it became.
class RunnerContentSlotUI : public ContentSlotUI
{
public:
    static constexpr const char* kLogTag = "RunnerContentSlotUI";

    // The content id of a runner card is the runner's hero id; the amount is not written.
    void ShowContent(std::int32_t contentId, std::int32_t amount) override;
    void OnConverted(std::int32_t contentId, std::int32_t amount) override;

private:
    Platform::Ref<Platform::Image> _imgCurrency;
    VANTREL_FIELD(RunnerContentSlotUI, _imgCurrency);
    Platform::Ref<Platform::GameObject> _layerConvert;
    VANTREL_FIELD(RunnerContentSlotUI, _layerConvert);
};

} // namespace Vantrel::UI
