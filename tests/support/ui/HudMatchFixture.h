#pragma once

// The race HUD of one peer on the match fixture: the level scene's HUD prefabs made and placed inside the
// watched peer's scope as its scene makes and places them, under one root the widget driver reads. A
// parameterised test watches a client or the host:
//
//   class MyHud : public HudMatchFixture, public ::testing::WithParamInterface<Watched> { ... };
//   StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
//   LoadHud();
//   EXPECT_TRUE(_hud->Shown("TopBarUI/RacePositionUI/Player1"));

#include "tests/support/match/MatchFixture.h"
#include "tests/support/ui/WidgetDriver.h"

#include "framework/core/IEffectPoolManager.h"
#include "platform/net/RunnerScope.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"

#include <memory>
#include <string>

namespace Vantrel::Engine::Testing
{

enum class Watched
{
    Client,
    Host,
};

inline std::string HudPeerName(Watched watched)
{
    return watched == Watched::Client ? "Client" : "Host";
}

class HudMatchFixture : public MatchFixture
{
protected:
    virtual Watched Which() const = 0;

    void SetUp() override
    {
        MatchFixture::SetUp();
        StatusEffect::IStatusEffectRegistry::SetInstance(&_kinds);
        Core::VT::SetEffectPoolManager(
            static_cast<Core::IEffectPoolManager*>(&EffectPoolManager::Instance()));
    }
    void TearDown() override
    {
        _hud.reset();
        StatusEffect::IStatusEffectRegistry::SetInstance(nullptr);
        MatchFixture::TearDown();
    }

    NetworkRunner& WatchedPeer() { return Which() == Watched::Client ? *_clients.front() : *_server; }
    PlayerRef WatchedPlayer() { return WatchedPeer().LocalPlayer(); }

    // One HUD prefab made and placed inside the peer's scope as the level scene does, under `root`.
    Platform::GameObject* PlaceHudObject(NetworkRunner& peer, const UIObjectAssetData& record,
                                         Platform::Transform& root)
    {
        const Platform::Net::RunnerScope scope(peer);
        auto handle = _content->System().InstantiateAsync(record.Reference);
        Platform::GameObject* made = handle.WaitForCompletion().Get();
        if (made != nullptr)
        {
            LevelSpawnableSceneBase::PlaceUIObject(record, *made);
            made->transform().SetParent(&root, false);
        }
        return made;
    }

    // The level scene's HUD objects for the watched peer, under one root the driver reads.
    void LoadHud()
    {
        Platform::GameObject& root = Platform::GameObject::Create("HUD");
        const SceneHandlerContents contents = EngineScenes::LoadContents(VANTREL_CONTENT_DIR, "Level");
        ASSERT_FALSE(contents.UIObjects.empty());
        for (const UIObjectAssetData& record : contents.UIObjects)
        {
            ASSERT_NE(PlaceHudObject(WatchedPeer(), record, root.transform()), nullptr)
                << record.Reference.RuntimeKey();
        }
        _hud =
            std::make_unique<Vantrel::Testing::WidgetDriver>(*_engine, root.transform(), [this] { Step(); });
    }

    StatusEffect::StatusEffectRegistry _kinds;
    std::unique_ptr<Vantrel::Testing::WidgetDriver> _hud;
};

} // namespace Vantrel::Engine::Testing
