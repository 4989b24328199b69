#pragma once

#include "data/tables/CurrencyType.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace Vantrel::UI
{

// One currency counter of the lobby's top frame: the balance of its currency as a plain integer ("---"
// before the account is held), and a button that offers the shop's currency section. The runner-material
// counter shows only while the runners screen is open. Buying is refused during a lobby session.
class MoneyUI final : public Platform::Cloneable<MoneyUI>
{
public:
    static constexpr const char* kLogTag = "MoneyUI";
    static constexpr const char* kNoAccountText = "---";
    static constexpr const char* kLobbySessionRefusalKey = "error_msg_block_shop_game_ready";
    // The screen whose being open shows the runner-material counter (the layout may name another).
    static constexpr const char* kRunnersScreen = "Vantrel::UI::RunnersUI, Vantrel";

    MoneyUI() = default;
    MoneyUI(const MoneyUI& other);

    // Writes the balance and, for the runner material, shows the counter only while the runners screen is
    // open (as the scene's screen manager reports; left as it is without one).
    void Refresh();
    // The button: refused with a message during a lobby session; gems and gold ask whether to go to the
    // shop's currency section, other currencies do nothing.
    void OnClick();

    Engine::Data::CurrencyType Currency() const { return _currencyType; }
    // The screen whose being open shows the runner-material counter.
    void SetRunnersScreen(const std::string& assemblyQualifiedClassName)
    {
        _runnersScreen = assemblyQualifiedClassName;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Opens the scene's shop screen unless it is open already, then jumps to its currency section.
    static void MoveToCurrencyShop();

    Engine::Data::CurrencyType _currencyType = Engine::Data::CurrencyType::Gold;
    VANTREL_FIELD(MoneyUI, _currencyType);
    Platform::Ref<Platform::Text> _value;
    VANTREL_FIELD(MoneyUI, _value);
    Platform::Ref<Platform::Button> _btn;
    VANTREL_FIELD(MoneyUI, _btn);
    std::string _runnersScreen = kRunnersScreen;
    VANTREL_FIELD(MoneyUI, _runnersScreen);

    bool _wired = false;
    Platform::UIEvent<>::ListenerId _clickListener{};
};

} // namespace Vantrel::UI
