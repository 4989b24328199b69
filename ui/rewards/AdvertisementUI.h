#pragma once

#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/rewards/AdvertisementListUI.h"
#include "ui/rewards/TaskPageUI.h"

namespace Vantrel::UI::Lobby
{

// The ads page of the tasks window: the rewarded-ad rows and the page's red dot, shown while an ad reward
// waits and rewarded videos are switched on.
class AdvertisementUI final : public TaskPageUI
{
public:
    void SetAlarmLayer() override;
    void UpdateData() override;

    AdvertisementListUI* List() const { return _advertisementListUI.Get(); }

private:
    Platform::Ref<Platform::GameObject> _layerAlarm;
    VANTREL_FIELD(AdvertisementUI, _layerAlarm);
    Platform::Ref<AdvertisementListUI> _advertisementListUI;
    VANTREL_FIELD(AdvertisementUI, _advertisementListUI);
};

} // namespace Vantrel::UI::Lobby
