#pragma once

#include "framework/ui/IBaseUI.h"
#include "match/core/ui/IPatchUI.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::UI
{

// The content-catalog screen of the start-up. Its object stays inactive until Set has stored the
// continuation: its creation then chooses the installed build's catalog (and hides the screen again), and
// the loading, once every catalog is registered for the start-up download or one has failed (the network
// notice shown, the rest skipped), hides the screen and runs the continuation. The two buttons choose the
// installed build's catalog or the stage's remote catalogs; the choice is kept in the preference "PatchUI".
// It is the process's catalog screen from its loading on.
class PatchUI final : public Platform::Cloneable<PatchUI>, public Core::IBaseUI, public IPatchUI
{
public:
    static constexpr const char* PreferenceKey = "PatchUI";
    static constexpr int PullBuild = 1;
    static constexpr int RemoteBuild = 2;
    static constexpr const char* NetworkErrorKey = "error_network_connection";

    PatchUI() = default;
    PatchUI(const PatchUI& other);
    ~PatchUI() override;

    void Set(std::function<void()> callback) override;

    Core::UILayerType LayerType() const override { return _layerType; }
    void SetLayerType(Core::UILayerType layerType) override { _layerType = layerType; }
    // The default placement, at the layer's origin; from here on the screen is the process's catalog screen.
    void OnLoad(Core::UILayerType layerType, Platform::GameObject& screenObject) override;

    void OnPullBuild();
    void OnRemoteBuild();
    static std::string GetBuildTarget();
    // The catalogs of each choice.
    static std::vector<std::string> PullBuildCatalogs();
    static std::vector<std::string> RemoteBuildCatalogs();

    const Platform::Task<void>& LoadTask() const { return _loading; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task<void> Load(std::vector<std::string> catalogUrls);

    Core::UILayerType _layerType{};
    Platform::Ref<Platform::Button> _btnPullBuild;
    VANTREL_FIELD(PatchUI, _btnPullBuild);
    Platform::Ref<Platform::Button> _btnRemoteBuild;
    VANTREL_FIELD(PatchUI, _btnRemoteBuild);
    std::function<void()> _onDownloadFinished;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::UIEvent<>::ListenerId _pullListener{};
    Platform::UIEvent<>::ListenerId _remoteListener{};
    bool _listening = false;
    Platform::Task<void> _loading;
};

} // namespace Vantrel::UI
