#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/HudPeer.h"

#include <cstdint>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::UI
{

// The parry button of the control sets: hidden when made (the control layout shows it); each frame while it
// shows and its peer has a local runner it shows that runner's parry state: the usable charges (shown above
// 0), the recovery ring of the next charge (shown strictly between 0 and 1), the recovery percent while no
// charge is usable, the cooldown cover (shown when not 0) and the silenced icon under a Silence buff.
class ParryButtonUI final : public Platform::Cloneable<ParryButtonUI>
{
public:
    ParryButtonUI() = default;
    ParryButtonUI(const ParryButtonUI& other);

    void SetRemainCount(std::int32_t count);
    void SetRecoveryRing(float ratio);
    void SetRecoveryText(std::int32_t count, float ratio);
    void SetCoolDownCover(float ratio);

    HudPeer& Peer() { return _peer; }

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const Platform::CloneMap& map) override;

private:
    static void Show(Platform::GameObject* object, bool shown);

    Platform::Ref<Platform::Image> _imgRecoveryGauge;
    VANTREL_FIELD(ParryButtonUI, _imgRecoveryGauge);
    Platform::Ref<Platform::Image> _imgCoolDownGauge;
    VANTREL_FIELD(ParryButtonUI, _imgCoolDownGauge);
    Platform::Ref<Platform::Image> _disabledIcon;
    VANTREL_FIELD(ParryButtonUI, _disabledIcon);
    Platform::Ref<Platform::Text> _txtRemainCount;
    VANTREL_FIELD(ParryButtonUI, _txtRemainCount);
    Platform::Ref<Platform::Text> _txtRecoveryRatio;
    VANTREL_FIELD(ParryButtonUI, _txtRecoveryRatio);
    Platform::Ref<Platform::GameObject> _objIcon;
    VANTREL_FIELD(ParryButtonUI, _objIcon);
    Platform::Ref<Platform::GameObject> _objRecoveryRing;
    VANTREL_FIELD(ParryButtonUI, _objRecoveryRing);

    HudPeer _peer;
};

} // namespace Vantrel::UI
