/*
 * One object stands in for three display interfaces and turns their calls into lines of one shared
 * list, so the order across loading screen, loot box and reward popup can be compared as a whole.
 */
#pragma once

#include "data/tables/EnumTraits.h"
#include "match/core/ui/ICommonRewardPopupUI.h"
#include "match/core/ui/ILootBoxRewardUI.h"
#include "session/launcher/ICommonLoadingUI.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{

// What the shop's screens and popups were asked to show, one line each, in order.
class RecordingShopScreens final : public UI::ICommonLoadingUI,
                                   public UI::ILootBoxRewardUI,
                                   public UI::ICommonRewardPopupUI
{
public:
    void Open() override { shown.push_back("Loading.Open"); }
    void Close() override { shown.push_back("Loading.Close"); }
    void Open(std::vector<ILootBoxRewardUI::Box> boxes, std::function<void()>) override
    {
        // One line per box, so an empty list writes nothing; the callback handed in is not called.
        for (const auto& box : boxes)
        {
            shown.push_back("LootBox " + std::string(Data::EnumName(box.Tier)) + ": " + Slots(box.Entries));
        }
    }
    void Open(std::vector<frontend::RewardClaimEntry> slots) override
    {
        shown.push_back("RewardPopup: " + Slots(slots));
    }

    static std::string Slots(const std::vector<frontend::RewardClaimEntry>& entries)
    {
        std::string text;
        for (const auto& entry : entries)
        {
            // The comma goes before each entry but the first: (5001, 1) and (1, 300) give
            // "5001x1,1x300".
            text += (text.empty() ? "" : ",") + entry.contentid() + "x" + std::to_string(entry.amount());
        }
        return text;
    }

    std::vector<std::string> shown;
};

} // namespace Vantrel::Engine::Testing
