#pragma once

#include "match/core/ui/hud/IInGameRoundResultUI.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "ui/hud/HudPeer.h"

#include <memory>
#include <vector>

namespace Vantrel::Engine
{
class IPlayer;
}

namespace Vantrel::UI
{

// The round winner's picture between two rounds: shown for the result's exit time, then hidden, and the
// round-result record told to clear. It is the process's round-result view while it is enabled, and takes
// the results of its own peer. Destroyed while it waits, it hides nothing and tells nobody.
class InGameRoundResultUI final : public Platform::Cloneable<InGameRoundResultUI>, public IInGameRoundResultUI
{
public:
    InGameRoundResultUI() = default;
    InGameRoundResultUI(const InGameRoundResultUI& other);

    void Set(Platform::Net::PlayerRef winner, float exitTime,
             const Platform::Net::NetworkRunner* source) override;
    void SetPicture(const Engine::IPlayer* player);
    // Shows the first winCount point markers and hides the rest.
    void ActivePoint(int winCount);

    HudPeer& Peer() { return _peer; }
    // Results shown so far, and whether one is waiting to hide.
    int ShownCount() const { return _shown; }
    bool IsWaiting() const { return _cancellation != nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Task<void> ShowFor(float exitTime,
                                 std::shared_ptr<Platform::CancellationTokenSource> cancellation);
    void SetPanelShown(bool shown);

    Platform::Ref<Platform::GameObject> _panel;
    VANTREL_FIELD(InGameRoundResultUI, _panel);
    Platform::Ref<Platform::Image> _winnerPictureImg;
    VANTREL_FIELD(InGameRoundResultUI, _winnerPictureImg);
    std::vector<Platform::Ref<Platform::GameObject>> _pointTm;
    VANTREL_FIELD(InGameRoundResultUI, _pointTm);

    std::shared_ptr<Platform::CancellationTokenSource> _cancellation;
    int _shown = 0;
    HudPeer _peer;
};

} // namespace Vantrel::UI
