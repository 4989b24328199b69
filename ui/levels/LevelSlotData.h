#pragma once

#include "data/tables/ModeType.h"
#include "framework/tools/LevelPublishStatus.h"
#include "framework/ui/ISlotUIData.h"
#include "match/core/backend/DateTime.h"

#include <memory>
#include <string>

namespace Vantrel::Platform
{
class Sprite;
} // namespace Vantrel::Platform

namespace Vantrel::UI
{

// One user level as the level browser knows it, and the data of one browser row. Records are shared between
// the store's lists and the screens (which set the thumbnail once they have loaded it).
class LevelSlotData final : public Core::UI::ISlotUIData
{
public:
    // The creator id of the levels that ship with the game.
    static constexpr const char* kOfficialCreatorId = "Vantrel";

    std::string MapName;
    std::string CreatorId;
    std::string CreatorTag;
    Engine::Data::ModeType Mode = Engine::Data::ModeType::Main;
    std::shared_ptr<Platform::Sprite> Thumbnail;
    bool IsMyMap = false;
    std::string PublishMessage;
    Engine::DateTime CreatedDate = Engine::MinDateTime();
    Engine::DateTime SubmittedDate = Engine::MinDateTime();
    Engine::DateTime ApprovedDate = Engine::MinDateTime();
    Engine::DateTime RejectedDate = Engine::MinDateTime();
    Engine::DateTime PublishedDate = Engine::MinDateTime();
    Engine::DateTime FeaturedDate = Engine::MinDateTime();

    // A step is taken when its date lies at least one whole second after the Unix epoch.
    bool IsSubmitted() const { return IsTaken(SubmittedDate); }
    bool IsApproved() const { return IsTaken(ApprovedDate); }
    bool IsRejected() const { return IsTaken(RejectedDate); }
    bool IsPublished() const { return IsTaken(PublishedDate); }
    bool IsFeatured() const { return IsTaken(FeaturedDate); }
    // The furthest step in the order Featured, Published, Rejected, Approved, Submitted; else Created.
    Engine::LevelPublishStatus PublishStatus() const;
    // The creator id is exactly the official one.
    bool IsOfficial() const { return CreatorId == kOfficialCreatorId; }
    bool IsSupportHostMode() const { return true; }

    static bool IsTaken(Engine::DateTime date);
};

} // namespace Vantrel::UI
