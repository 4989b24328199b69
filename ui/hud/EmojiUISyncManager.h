#pragma once

#include "match/core/ui/hud/EmojiUISyncEvent.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/Networked.h"
#include "platform/toolkit/EventListener.h"
#include "ui/hud/EmojiData.h"

namespace Vantrel::UI
{

// Carries item emojis to every peer of the match: while enabled it writes each EmojiUISyncEvent into its
// networked record (only the state authority's write counts), and on every peer a change of the record
// shows the emoji over the named player's runner. The same emoji written twice in a row is no change, so a
// repeat is not shown again until the record has held something else.
class EmojiUISyncManager final
    : public Platform::Cloneable<EmojiUISyncManager, Platform::Net::NetworkBehaviour>,
      public Platform::EventListener<EmojiUISyncEvent>
{
public:
    Platform::Net::Networked<UI::EmojiData> EmojiData{this, "EmojiData",
                                                      &EmojiUISyncManager::OnEmojiDataChanged};

    EmojiUISyncManager() = default;
    EmojiUISyncManager(const EmojiUISyncManager& other);

    void OnEvent(const EmojiUISyncEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEmojiDataChanged();
};

} // namespace Vantrel::UI
