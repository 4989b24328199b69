#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "ui/shop/DeckScrollListUI.h"
#include "ui/shop/DeckUIEvent.h"

namespace Vantrel::UI
{

// The deck screen's list of the items not equipped, rebuilt from the account when the screen draws and after
// every equip.
class DeckListUI final : public Platform::Behaviour, public Platform::EventListener<DeckUIEvent>
{
public:
    // A new unequipped list from the account, in place of the old one.
    void UpdateData();
    void OnEvent(const DeckUIEvent& e) override;

    bool IsScrollListReady() const;
    DeckScrollListUI* Scroll() const { return _scroll.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<DeckScrollListUI> _scroll;
    VANTREL_FIELD(DeckListUI, _scroll);
};

} // namespace Vantrel::UI
