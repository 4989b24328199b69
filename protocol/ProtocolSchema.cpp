/*
 * Gives access to the protocol's descriptors at run time, for finding remote procedures by path.
 * Files holds the fixed list of schema files, Services flattens it into their services, and
 * FindMethod searches those for the method that a path names. MethodPath does the reverse, and
 * Kind classifies a method by its streaming flags.
 */
#include "protocol/ProtocolSchema.h"

#include "definition/admin.pb.h"
#include "definition/admob_handler.pb.h"
#include "definition/common.pb.h"
#include "definition/deck.pb.h"
#include "definition/emoji.pb.h"
#include "definition/friend.pb.h"
#include "definition/group.pb.h"
#include "definition/hero.pb.h"
#include "definition/internal_account.pb.h"
#include "definition/leaderboard.pb.h"
#include "definition/lootbox.pb.h"
#include "definition/map.pb.h"
#include "definition/matchmake.pb.h"
#include "definition/mission.pb.h"
#include "definition/orchestrator.pb.h"
#include "definition/reward.pb.h"
#include "definition/session.pb.h"
#include "definition/shop.pb.h"
#include "definition/sync.pb.h"
#include "definition/user_data.pb.h"

#include <google/protobuf/descriptor.h>

namespace Vantrel::Commons
{

// A schema file missing from this list is invisible to Services and FindMethod, so a new file with
// services needs an entry here.
const std::vector<const google::protobuf::FileDescriptor*>& ProtocolSchema::Files()
{
    // Each file is reached through its first message, which also links its generated code in.
    static const std::vector<const google::protobuf::FileDescriptor*> files{
        ::commons::BaseRequest::descriptor()->file(),
        ::frontend::SyncRequest::descriptor()->file(),
        ::frontend::UpdateNicknameRequest::descriptor()->file(),
        ::frontend::PurchaseRequest::descriptor()->file(),
        ::frontend::SelectHeroRequest::descriptor()->file(),
        ::frontend::UpdateEquippedDeckItemsRequest::descriptor()->file(),
        ::frontend::SelectEmojisRequest::descriptor()->file(),
        ::frontend::SetUserResourcesRequest::descriptor()->file(),
        ::frontend::MatchmakeRequest::descriptor()->file(),
        ::frontend::SessionRequest::descriptor()->file(),
        ::orchestrator::Response::descriptor()->file(),
        ::frontend::PostSingleModeRecordRequest::descriptor()->file(),
        ::frontend::FriendInviteRequest::descriptor()->file(),
        ::frontend::CreateGroupRequest::descriptor()->file(),
        ::frontend::ClaimRewardsRequest::descriptor()->file(),
        ::frontend::RerollMissionRequest::descriptor()->file(),
        ::frontend::ClaimMatchLootboxRequest::descriptor()->file(),
        ::frontend::GetMmrLeaderboardRequest::descriptor()->file(),
        ::frontend::AccountRefreshRequest::descriptor()->file(),
        ::frontend::AdRewardPayoutRequest::descriptor()->file(),
    };
    // The list is built on the first call and shared by later ones, so the reference stays valid
    // until the program's static objects are destroyed.
    return files;
}

// Builds a new vector on each call, in file order and then declaration order. The pointers belong
// to the generated descriptors, so the caller must not delete them.
std::vector<const google::protobuf::ServiceDescriptor*> ProtocolSchema::Services()
{
    std::vector<const google::protobuf::ServiceDescriptor*> services;
    for (const auto* file : Files())
    {
        for (int i = 0; i < file->service_count(); ++i)
        {
            services.push_back(file->service(i));
        }
    }
    return services;
}

// FindMethod splits this same form, so a path made here for a listed service's method leads back
// to that method.
std::string ProtocolSchema::MethodPath(const google::protobuf::MethodDescriptor& method)
{
    return "/" + method.service()->full_name() + "/" + method.name();
}

// Client streaming is tested first; the server flag then decides between the two kinds left on
// either side.
MethodKind ProtocolSchema::Kind(const google::protobuf::MethodDescriptor& method)
{
    if (method.client_streaming())
    {
        return method.server_streaming() ? MethodKind::DuplexStreaming : MethodKind::ClientStreaming;
    }
    return method.server_streaming() ? MethodKind::ServerStreaming : MethodKind::Unary;
}

const google::protobuf::MethodDescriptor* ProtocolSchema::FindMethod(std::string_view path)
{
    // "/frontend.Sync/Sync" names the method "frontend.Sync.Sync" of the descriptor pool.
    if (path.size() < 4 || path.front() != '/')
    {
        // The shortest path that can name something has four characters, such as "/S/M".
        return nullptr;
    }
    const auto slash = path.find('/', 1);
    if (slash == std::string_view::npos || slash + 1 >= path.size())
    {
        // There is no second slash, or nothing follows it, as in "/ab/", where the slash is at 3
        // and the size is 4.
        return nullptr;
    }
    for (const auto* service : Services())
    {
        // For "/frontend.Sync/Sync" the second slash is at 14, so the 13 characters from 1 are the
        // service and those from 15 the method. The match is exact and case-sensitive.
        if (path.substr(1, slash - 1) == service->full_name())
        {
            // Gives null when the service has no such method. A further slash stays in the method
            // name, so such a path finds nothing.
            return service->FindMethodByName(std::string(path.substr(slash + 1)));
        }
    }
    return nullptr;
}

} // namespace Vantrel::Commons
