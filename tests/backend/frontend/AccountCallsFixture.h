#pragma once

#include "FrontendFixture.h"
#include "RecordingAccountHolder.h"
#include "RecordingLobby.h"
#include "RecordingTierPopup.h"
#include "RecordingTopFrame.h"
#include "backend/account/UserStateExtensions.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/UserDataSyncEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/EventSubscription.h"
#include "tests/support/backend/UserStateSamples.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// The frontend fixture with everything the publishing of an account reaches, each writing to one journal:
// the account holder (registered as the account manager), the tier-up popup, a screen manager with a top
// frame and a lobby screen (registered as the seams' instances), and a listener of UserDataSyncEvent.
class AccountCallsFixture : public FrontendFixture
{
protected:
    AccountCallsFixture()
    {
        IUserDataManager::SetInstance(&holder);
        UI::IMmrTierIncreasePopup::SetInstance(&popup);
        Platform::GameObject& root = Platform::GameObject::Create("UIRoot");
        root.SetActive(false);
        screens = &root.AddComponent<Core::UIManager>();
        for (const auto layer :
             {Core::UILayerType::Top, Core::UILayerType::Center, Core::UILayerType::Bottom})
        {
            screens->SetUILayer(layer, Platform::GameObject::Create("Layer", &root.Transform()).Transform());
        }
        root.SetActive(true);
        topFrame = &AddScreen<RecordingTopFrame>("TopFrameUI", Core::UILayerType::Top);
        lobby = &AddScreen<RecordingLobby>("LobbyUI", Core::UILayerType::Center);
        UI::ITopFrameUI::SetInstance(topFrame);
        UI::ILobbyUI::SetInstance(lobby);
        _synced = Platform::EventSubscription<UserDataSyncEvent>::To(
            [this](const UserDataSyncEvent& event)
            { journal.push_back("UserDataSyncEvent " + event.NewSyncedOne->RunnerTag()); });
    }

    ~AccountCallsFixture() override
    {
        _synced.Reset();
        UI::ITopFrameUI::SetInstance(nullptr);
        UI::ILobbyUI::SetInstance(nullptr);
        UI::IMmrTierIncreasePopup::SetInstance(nullptr);
        IUserDataManager::SetInstance(nullptr);
    }

    template <class T> T& AddScreen(const std::string& name, Core::UILayerType layer)
    {
        Platform::GameObject& object = Platform::GameObject::Create(name, &screens->GetUILayer(layer));
        T& screen = object.AddComponent<T>();
        screen.journal = &journal;
        screen.SetLayerType(layer);
        screens->AddUI(object);
        screen.OnLoad(layer, object);
        object.SetActive(false);
        return screen;
    }

    // A converted account of the sample state with this runner tag and MMR.
    static std::shared_ptr<Engine::UserData> Account(const std::string& runnerTag, float mmr)
    {
        Vantrel::Testing::UserStateSamples::Shape shape;
        shape.runnerTag = runnerTag;
        shape.mmr = mmr;
        return UserStateExtensions::GetUserData(Vantrel::Testing::UserStateSamples::Accepted(shape));
    }

    // The account the holder has now: its runner tag, or "none".
    std::string HeldTag() const
    {
        const auto held = holder.UserDataPtr();
        return held ? held->RunnerTag() : std::string("none");
    }

    // Whether anything of the publishing reached the holder, the popup, the lobby or the listeners (the top
    // frame is left out: the conversion's gold setter redraws it too).
    bool AnythingPublished() const
    {
        for (const auto& entry : journal)
        {
            if (entry != "TopFrame.Refresh")
            {
                return true;
            }
        }
        return false;
    }

    std::string AccountLevelProperty() const
    {
        std::string value = "unset";
        for (const auto& entry : analytics.Entries())
        {
            if (entry.name == "account_level")
            {
                value = entry.value;
            }
        }
        return value;
    }

    std::vector<std::string> journal;
    RecordingAccountHolder holder{journal};
    RecordingTierPopup popup{journal};
    Core::UIManager* screens = nullptr;
    RecordingTopFrame* topFrame = nullptr;
    RecordingLobby* lobby = nullptr;

private:
    Platform::EventSubscription<UserDataSyncEvent> _synced;
};

} // namespace Vantrel::Engine::Testing
