/*
 * Keeps a level's ordered checkpoint chain, ranks the runners along it and shows the local runner
 * where to go. SetCheckPoints has to fill the chain first, since ranking, markers and arrows do
 * nothing while it is empty. In the ticks of a ranked phase the state authority ranks the agents,
 * and the markers move when the local runner's checkpoint index has changed. The arrows are aimed
 * in Render instead, because their direction changes as the runner moves.
 */
#include "hero/world/CheckPointManager.h"

#include "platform/physics/BoxCollider.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/metrics/VTMetricsManager.h"
#include "framework/tools/CommandLineUtils.h"
#include "hero/world/CheckPoint.h"
#include "hero/world/RaceRanking.h"
#include "match/core/hero/IAgent.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/BoxCollider.h"

#include <cstddef>
#include <limits>
#include <string>

namespace Vantrel::Engine
{

namespace
{
constexpr const char* kHoldingFirst = "holding_first";

// Only the countdown and the running race are ranked; without a valid phase manager the answer is
// false.
bool IsRankedPhase()
{
    Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager();
    if (phases == nullptr)
    {
        return false;
    }
    const GamePhase phase = phases->CurrentPhase();
    return phase == GamePhase::Countdown || phase == GamePhase::Running;
}

// The checkpoint at the index, the chain read round; none past the last one.
const CheckPoint* ChainAt(const std::vector<CheckPoint*>& chain, std::int32_t index)
{
    const auto count = static_cast<std::int32_t>(chain.size());
    // An empty chain has to leave here, because count is the divisor below.
    if (count == 0 || index >= count)
    {
        return nullptr;
    }
    // Adding count makes a negative remainder positive: with five checkpoints, index -1 gives (-1
    // + 5) % 5 = 4, the last one.
    return chain[static_cast<std::size_t>(((index % count) + count) % count)];
}
} // namespace

// Copies the marker switch and the templates only. The chain and the maps of placed markers start
// empty in the copy, so it never moves the source's markers.
CheckPointManager::CheckPointManager(const CheckPointManager& other)
    : Cloneable(other), ICheckPointManager(other), UserLevelEditor::ILevelCheckPoints(other),
      ShowCheckpointMarkers(other.ShowCheckpointMarkers),
      _currentMarkerTemplate(other._currentMarkerTemplate), _nextMarkerTemplate(other._nextMarkerTemplate),
      _currentArrowTemplate(other._currentArrowTemplate), _nextArrowTemplate(other._nextArrowTemplate)
{
}

CheckPointManager::~CheckPointManager()
{
    // Each registration is cleared only while it still names this object, so a manager that has
    // since taken its place stays registered.
    if (_instance == this)
    {
        _instance = nullptr;
    }
    if (ICheckPointManager::Instance() == this)
    {
        ICheckPointManager::SetInstance(nullptr);
    }
}

void CheckPointManager::Awake()
{
    _instance = this;
    ICheckPointManager::SetInstance(this);
}

// Drops the same registrations as the destructor, which then finds nothing left to clear.
void CheckPointManager::OnDestroy()
{
    if (_instance == this)
    {
        _instance = nullptr;
    }
    if (ICheckPointManager::Instance() == this)
    {
        ICheckPointManager::SetInstance(nullptr);
    }
}

void CheckPointManager::SetCheckPoints(const std::vector<Platform::Transform*>& transforms)
{
    // The points gather under the chosen root, or under this object when none is set.
    Platform::Transform* root = _checkPointRoot != nullptr ? _checkPointRoot : &transform();
    for (Platform::Transform* point : transforms)
    {
        if (point == nullptr)
        {
            Platform::Debug::LogError("CheckPointManager: a missing checkpoint object is skipped");
            continue;
        }
        // The level's checkpoint asset is a trigger volume; it takes its place in the chain here.
        CheckPoint* checkPoint = point->gameObject().GetComponent<CheckPoint>();
        if (checkPoint == nullptr)
        {
            checkPoint = &point->gameObject().AddComponent<CheckPoint>();
        }
        point->SetParent(root, true);
        // The level builder sizes the point's trigger box from the level's checkpoint size.
        for (const auto* box : point->gameObject().GetComponentsInChildren<Platform::BoxCollider>(true))
        {
            // The first trigger box found decides the size. Without one, a newly added checkpoint
            // keeps (1, 1, 1) and so a reach radius of 0.75.
            if (box->IsTrigger())
            {
                checkPoint->SetColliderSize(box->Size());
                break;
            }
        }
        // The count is read before push_back, so it is the index the point is about to take: 0 for
        // the first. Skipped entries leave no gap, and a further call goes on from the end of the
        // chain.
        checkPoint->Initialization(CheckPointCount());
        checkPoint->SetManager(this);
        _checkPoints.push_back(checkPoint);
    }
}

// Searches the whole chain. The strict comparison keeps the lower index when two are equally near.
// An empty chain also gives 0, so the result is an index into the chain only when there are
// checkpoints.
std::int32_t CheckPointManager::GetClosestCheckPointIndex(const Platform::Vector3& position) const
{
    std::int32_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < _checkPoints.size(); ++i)
    {
        const float distance = _checkPoints[i]->GetDistance(position);
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = static_cast<std::int32_t>(i);
        }
    }
    return best;
}

// Names this manager on the checkpoints again, since they read the chain's length through it when
// they test the wrap from last to first.
void CheckPointManager::Spawned()
{
    for (CheckPoint* checkPoint : _checkPoints)
    {
        checkPoint->SetManager(this);
    }
}

// Outside the ranked phases this returns before the marker update, so markers already placed stay
// where they are. An agent without a player counts as last rank 0 there.
void CheckPointManager::FixedUpdateNetwork()
{
    if (!IsRankedPhase())
    {
        // Runners spawned for the next round show the last round's order until the countdown ranks them.
        if (HasStateAuthority() && !_checkPoints.empty())
        {
            RaceRanking::RankByLastRound(
                AgentManager::AllAgents(),
                [](const IAgent& agent)
                {
                    const IPlayer* player = PlayerManager::Get(agent.PlayerRef());
                    return player != nullptr ? static_cast<std::int32_t>(player->LastRank()) : 0;
                },
                Runner());
        }
        return;
    }
    // Ranking is left to the state authority, while the markers depend only on this peer's local
    // agent and are updated without authority too.
    if (HasStateAuthority())
    {
        UpdateRank();
    }
    UpdateCheckpointMarker();
}

void CheckPointManager::Render()
{
    UpdateCheckpointDir();
}

// Ranks the agents, stores the rank of each own agent on its player and notes the first and last.
// The stored rank is what FixedUpdateNetwork orders runners by outside the ranked phases.
void CheckPointManager::UpdateRank()
{
    // A reference to the shared list, not a copy: the order that Rank leaves in it is read below
    // through front() and own - 1.
    std::vector<IAgent*>& agents = AgentManager::AllAgents();
    if (agents.empty() || _checkPoints.empty())
    {
        return;
    }
    RaceRanking::Rank(agents, _checkPoints, Runner());
    std::size_t own = 0;
    for (IAgent* agent : agents)
    {
        if (!RaceRanking::IsOwn(*agent, Runner()))
        {
            continue;
        }
        ++own;
        if (IPlayer* player = PlayerManager::Get(agent->PlayerRef()))
        {
            player->SetLastRank(static_cast<std::uint8_t>(agent->Rank()));
        }
    }
    // With no own agent the noted first and last stay as they were; leaving here also keeps own -
    // 1 from wrapping round below zero.
    if (own == 0)
    {
        return;
    }
    const PlayerRef leader = agents.front()->PlayerRef();
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Core::VTMetricsManager& metrics = Core::VTMetricsManager::Instance();
        // With no leader noted yet there is no holding time to record, so the stopwatch is only
        // started.
        if (FirstAgent.Get() == PlayerRef::None())
        {
            metrics.StartMetricStopwatch(kHoldingFirst);
        }
        else if (leader != FirstAgent.Get())
        {
            std::string mapName;
            if (IGameManager* game = IGameManager::Instance())
            {
                mapName = game->Room().MapName.ToString();
            }
            const IPlayer* player = PlayerManager::Get(leader);
            metrics.RecordMetricStopwatch(
                kHoldingFirst, {Core::VTMetricDimension::New("map_id", mapName),
                                Core::VTMetricDimension::New(
                                    "hero_id", std::to_string(player != nullptr ? player->HeroID() : 0))});
            // Started again after the record, so that the next measurement begins with this change
            // of leader.
            metrics.StartMetricStopwatch(kHoldingFirst);
        }
    }
    // Written only after the comparison above, which needs the previous leader.
    FirstAgent = leader;
    // This relies on own agents standing ahead of the others in the list: with three own agents
    // among five, entry 2 is the last of them.
    _lastAgent = agents[own - 1]->PlayerRef();
}

void CheckPointManager::OnFirstAgentChanged()
{
    if (Core::CommandLineUtils::IsHeadlessMode())
    {
        Core::VTMetricsManager::Instance().StartMetricStopwatch(kHoldingFirst);
    }
}

// Gives null without a network runner; the marker and arrow updates then leave everything as it
// is.
IAgent* CheckPointManager::LocalAgent() const
{
    Platform::Net::NetworkRunner* runner = Runner();
    return runner != nullptr ? AgentManager::Get(runner->LocalPlayer()) : nullptr;
}

// A template is used only when a marker is first made, so setting another one later does not
// replace markers already placed.
void CheckPointManager::SetMarkerTemplates(Platform::GameObject* current, Platform::GameObject* next)
{
    _currentMarkerTemplate = current;
    _nextMarkerTemplate = next;
}

void CheckPointManager::SetArrowTemplates(Platform::GameObject* current, Platform::GameObject* next)
{
    _currentArrowTemplate = current;
    _nextArrowTemplate = next;
}

// Null until PlaceMarker has made a current marker for this player.
Platform::GameObject* CheckPointManager::CurrentMarker(PlayerRef player) const
{
    const auto found = _currentMarkers.find(player);
    return found != _currentMarkers.end() ? found->second : nullptr;
}

Platform::GameObject* CheckPointManager::NextMarker(PlayerRef player) const
{
    const auto found = _nextMarkers.find(player);
    return found != _nextMarkers.end() ? found->second : nullptr;
}

// Moves the player's one marker in the given map to the checkpoint and makes it on first use.
// While there is neither a marker nor a template, nothing happens.
void CheckPointManager::PlaceMarker(std::map<PlayerRef, Platform::GameObject*>& markers,
                                    Platform::GameObject* markerTemplate, PlayerRef player,
                                    const CheckPoint& at)
{
    auto found = markers.find(player);
    if (found == markers.end())
    {
        if (markerTemplate == nullptr)
        {
            return;
        }
        found = markers
                    .emplace(player, &Platform::Object::Instantiate(*markerTemplate, at.Center(),
                                                                    Platform::Quaternion::Identity()))
                    .first;
    }
    Platform::Transform& marker = found->second->Transform();
    marker.SetPosition(at.Center());
    // The scale is the reach circle's diameter, so a template one unit wide covers just that
    // circle: a checkpoint size of 4 gives radius 3 and scale 6.
    const float diameter = 2.0f * at.ReachRadius();
    marker.SetLocalScale({diameter, diameter, diameter});
}

void CheckPointManager::UpdateCheckpointMarker()
{
    if (AgentManager::AllAgents().empty() || _checkPoints.empty())
    {
        return;
    }
    IAgent* local = LocalAgent();
    // An unchanged index means the markers already had their update, so most of the work is
    // skipped until the local runner's target changes.
    if (local == nullptr || local->CheckPointIndex() == _lastLocalCheckpointIndex)
    {
        return;
    }
    _lastLocalCheckpointIndex = local->CheckPointIndex();
    if (!ShowCheckpointMarkers)
    {
        return;
    }
    // Heading for the last checkpoint, the next marker stays on it.
    const CheckPoint* current = ChainAt(_checkPoints, local->CheckPointIndex());
    // With five checkpoints, index 4 makes this null and both markers go to checkpoint 4; index -1
    // reads checkpoint 4 as current and 0 as next.
    const CheckPoint* after = ChainAt(_checkPoints, local->CheckPointIndex() + 1);
    const CheckPoint* next = after != nullptr ? after : current;
    if (current == nullptr || next == nullptr)
    {
        return;
    }
    PlaceMarker(_currentMarkers, _currentMarkerTemplate, local->PlayerRef(), *current);
    PlaceMarker(_nextMarkers, _nextMarkerTemplate, local->PlayerRef(), *next);
}

// Returns the arrow for the caller to keep and hand in again next time, so one arrow is reused
// rather than one made per frame. Without an arrow and a template it returns null, and the next
// call tries again.
Platform::GameObject* CheckPointManager::PlaceArrow(Platform::GameObject* arrow,
                                                    Platform::GameObject* arrowTemplate, IAgent& local,
                                                    const CheckPoint& at)
{
    Platform::Transform& runner = local.AgentTransform();
    Platform::Transform* root = runner.Find("InterpolationRoot");
    // The arrow hangs under the runner's InterpolationRoot, or under the runner itself when it has
    // no such child.
    Platform::Transform* parent = root != nullptr ? root : &runner;
    if (arrow == nullptr)
    {
        if (arrowTemplate == nullptr)
        {
            return nullptr;
        }
        arrow = &Platform::Object::Instantiate(*arrowTemplate, parent);
    }
    else if (arrow->Transform().Parent() != parent)
    {
        arrow->Transform().SetParent(parent, false);
    }
    // Aimed after the parent is settled, because a change of parent can turn the arrow.
    arrow->Transform().LookAt(at.Center());
    return arrow;
}

// Has no check for a changed index, unlike the markers: the runner moves between checkpoints, so
// the arrows need aiming every frame. It does not ask for the phase either.
void CheckPointManager::UpdateCheckpointDir()
{
    if (!ShowCheckpointMarkers || AgentManager::AllAgents().empty() || _checkPoints.empty())
    {
        return;
    }
    IAgent* local = LocalAgent();
    if (local == nullptr)
    {
        return;
    }
    // Heading for the last checkpoint, the next marker stays on it.
    const CheckPoint* current = ChainAt(_checkPoints, local->CheckPointIndex());
    const CheckPoint* after = ChainAt(_checkPoints, local->CheckPointIndex() + 1);
    const CheckPoint* next = after != nullptr ? after : current;
    if (current == nullptr || next == nullptr)
    {
        return;
    }
    // The results are stored back because the first call may have made the arrow.
    _currentArrow = PlaceArrow(_currentArrow, _currentArrowTemplate, *local, *current);
    _nextArrow = PlaceArrow(_nextArrow, _nextArrowTemplate, *local, *next);
}

} // namespace Vantrel::Engine
