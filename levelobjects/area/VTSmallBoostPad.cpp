/*
 * Turns a level record into a launch velocity and a look, then applies that velocity and the
 * level's buffs to runners touching the pad. The asset's lists become a table per kind, which
 * SetUserData reads for the skill level and ApplyMaterials for the look. Phase events open and
 * close the pad. While it is open, the server's OnTriggerStay checks the runner's timer and passes
 * to Boost, which uses the velocity stored earlier and buffs collected afresh each time.
 */
#include "levelobjects/area/VTSmallBoostPad.h"

#include "data/tables/DataManager.h"
#include "levelobjects/area/AreaTouch.h"
#include "match/core/hero/IAgent.h"
#include "match/core/hero/IRunnerMotion.h"
#include "match/core/items/boost/IBoostStarter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/toolkit/EventBus.h"

#include <cmath>
#include <numbers>

namespace Vantrel::Engine::LevelObjects
{

namespace
{

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

void TurnAboutZ(Platform::Transform* pivot, float degrees)
{
    if (pivot != nullptr)
    {
        pivot->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}

void Show(Platform::Transform* pivot, bool shown)
{
    if (pivot != nullptr)
    {
        pivot->gameObject().SetActive(shown);
    }
}

} // namespace

// Copies the asset's fields only. Session, angle, kind, velocity, kind table and timers start at
// their defaults, so a clone needs its own SetRunner and SetUserData. The pivots and renderers
// copied here are still the source's until OnCloned maps them.
VTSmallBoostPad::VTSmallBoostPad(const VTSmallBoostPad& other)
    : Cloneable(other), IGridObject(),
      IInteractionObject(), IFromInteractionSave<UserLevelEditor::UserSmallBoostPadSave>(),
      Platform::ITriggerHandler(), Platform::EventListener<GamePhaseChangedEvent>(), _grid(other._grid),
      _skillID(other._skillID), _padPivot(other._padPivot), _arrowPivot45(other._arrowPivot45),
      _arrowPivot90(other._arrowPivot90), _padRenderer(other._padRenderer),
      _arrowRenderer45(other._arrowRenderer45), _arrowRenderer90(other._arrowRenderer90),
      _skillLevels(other._skillLevels), _arrowMaterials(other._arrowMaterials),
      _plateMaterials(other._plateMaterials)
{
}

// Unregisters here as well as in OnDisable, so the bus keeps no listener whose pad is gone.
VTSmallBoostPad::~VTSmallBoostPad()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

// Without this mapping the clone would turn and paint the pad it was copied from.
void VTSmallBoostPad::OnCloned(const Platform::CloneMap& map)
{
    _padPivot = map.Map(_padPivot);
    _arrowPivot45 = map.Map(_arrowPivot45);
    _arrowPivot90 = map.Map(_arrowPivot90);
    _padRenderer = map.Map(_padRenderer);
    _arrowRenderer45 = map.Map(_arrowRenderer45);
    _arrowRenderer90 = map.Map(_arrowRenderer90);
}

void VTSmallBoostPad::Awake()
{
    BuildBoostDatas();
}

// Joins the three asset lists by index. A list that is too short falls back to level 1 or to no
// material: with skill levels {3, 5}, Normal gets 3, Slow 5 and Fast 1.
void VTSmallBoostPad::BuildBoostDatas()
{
    _boostDatas.Clear();
    constexpr SmallBoostType kTypes[] = {SmallBoostType::Normal, SmallBoostType::Slow, SmallBoostType::Fast};
    for (std::size_t i = 0; i < std::size(kTypes); ++i)
    {
        SmallBoostData data;
        data.SkillLevel = i < _skillLevels.size() ? _skillLevels[i] : 1;
        data.ArrowMaterial = i < _arrowMaterials.size() ? _arrowMaterials[i] : nullptr;
        data.PlateMaterial = i < _plateMaterials.size() ? _plateMaterials[i] : nullptr;
        _boostDatas.Set(kTypes[i], std::move(data));
    }
}

void VTSmallBoostPad::OnEnable()
{
    Platform::EventBus::Register<GamePhaseChangedEvent>(*this);
}

void VTSmallBoostPad::OnDisable()
{
    Platform::EventBus::Unregister<GamePhaseChangedEvent>(*this);
}

int VTSmallBoostPad::SkillLevelOfType() const
{
    const SmallBoostData* data = _boostDatas.Find(_boostType);
    return data != nullptr ? data->SkillLevel : 1;
}

void VTSmallBoostPad::SetUserData(const UserLevelEditor::UserSmallBoostPadSave& save)
{
    // The record can arrive before Awake has run, and both the level lookup and the materials need
    // the table.
    if (_boostDatas.Count() == 0)
    {
        BuildBoostDatas();
    }
    SetAngle(save.Angle);
    // Must precede the lookup below, because SkillLevelOfType reads the kind set here.
    SetBoostType(save.BoostType);
    // Stays 0 when the level has no row or no numeric "boost_speed"; the velocity is then the zero
    // vector.
    float speed = 0.0f;
    if (const nlohmann::json* level =
            Data::DataManager::Instance().GetSkillLevelData(_skillID, SkillLevelOfType()))
    {
        const auto found = level->find("boost_speed");
        if (found != level->end() && found->is_number())
        {
            speed = found->get<float>();
        }
    }
    // The half turn sends the runner against the record's angle: with speed 10, angle 0 gives
    // (-10, 0, 0) and angle 90 gives about (0, -10, 0).
    const float radians = (save.Angle + AddAngleBoostEffect) * kDegToRad;
    _velocity = Platform::Vector3(speed * std::cos(radians), speed * std::sin(radians), 0.0f);
    ApplyMaterials();
}

// Changes the look only; the velocity is worked out in SetUserData.
void VTSmallBoostPad::SetAngle(float angle)
{
    _angle = angle;
    // For angles from 0 up, t is 0 on a diagonal and 1 on an axis: 45 and 135 give 0, 90 gives |0
    // - 1| = 1. The limit of 0.1 allows just under 4.5° either side, so 49 still counts as
    // diagonal and 50 does not.
    const float t = std::fabs(std::fmod(angle / 45.0f, 2.0f) - 1.0f);
    const bool diagonal = t < 0.1f;
    Show(_arrowPivot45.Get(), diagonal);
    Show(_arrowPivot90.Get(), !diagonal);
    // A diagonal pad lands on a right angle, 45 becoming 90 and 135 becoming 180, and the 45 arrow
    // takes the place of the straight one.
    TurnAboutZ(_padPivot.Get(), diagonal ? angle + 45.0f : angle);
}

bool VTSmallBoostPad::ShowsDiagonalArrow() const
{
    const Platform::Transform* pivot = _arrowPivot45.Get();
    return pivot != nullptr && pivot->gameObject().ActiveSelf();
}

bool VTSmallBoostPad::ShowsStraightArrow() const
{
    const Platform::Transform* pivot = _arrowPivot90.Get();
    return pivot != nullptr && pivot->gameObject().ActiveSelf();
}

// Leaves the velocity as it is, since the speed of a kind is read only in SetUserData.
void VTSmallBoostPad::SetBoostType(SmallBoostType type)
{
    _boostType = type;
    ApplyMaterials();
}

void VTSmallBoostPad::ApplyMaterials()
{
    const SmallBoostData* data = _boostDatas.Find(_boostType);
    if (data == nullptr)
    {
        return;
    }
    // A kind without a material leaves the renderer with the one it already has.
    if (Platform::MeshRenderer* pad = _padRenderer.Get(); pad != nullptr && data->PlateMaterial != nullptr)
    {
        pad->SetSharedMaterial(data->PlateMaterial);
    }
    // Both arrows are painted, the hidden one too, so a later SetAngle can swap them without
    // painting again.
    for (Platform::MeshRenderer* arrow : {_arrowRenderer45.Get(), _arrowRenderer90.Get()})
    {
        if (arrow != nullptr && data->ArrowMaterial != nullptr)
        {
            arrow->SetSharedMaterial(data->ArrowMaterial);
        }
    }
}

void VTSmallBoostPad::OnEvent(const GamePhaseChangedEvent& event)
{
    if (!AreaTouch::Concerns(event, _runner.Get()))
    {
        return;
    }
    // Phases other than these two leave the pad as it was.
    if (event.Phase == GamePhase::Running)
    {
        _isBoostAreaEnabled = true;
    }
    else if (event.Phase == GamePhase::RoundResult)
    {
        _isBoostAreaEnabled = false;
    }
}

void VTSmallBoostPad::OnTriggerStay(Platform::Collider& other)
{
    Platform::Net::NetworkRunner* session = _runner.Get();
    if (!_isBoostAreaEnabled || !AreaTouch::IsServer(session) || !AreaTouch::IsOnLayer(other, "Player"))
    {
        return;
    }
    IAgent* runner = AreaTouch::AgentOf(other, session);
    if (runner == nullptr || runner->State() == NetState::Dead)
    {
        return;
    }
    // No entry means a first touch, which boosts at once. The key is the player, not the collider,
    // so several colliders of one runner share a timer.
    const auto timer = _playerBoostTimers.find(runner->PlayerRef());
    if (timer != _playerBoostTimers.end() && timer->second.IsRunning() && !timer->second.Expired(*session))
    {
        return;
    }
    // Restarted with each boost, which allows at most eight a second at 0.125 s. Leaving the pad
    // does not reset it, so stepping off and on again gains nothing.
    _playerBoostTimers[runner->PlayerRef()] =
        Platform::Net::TickTimer::CreateFromSeconds(*session, BoostDelay);
    Boost(*runner);
}

void VTSmallBoostPad::Boost(IAgent& runner)
{
    if (Item::IBoostStarter* boosts = Item::IBoostStarter::Instance())
    {
        boosts->StartBoost(runner, Item::BoostKindType::SmallBoost, _velocity, 0.0f);
    }
    // Runs even when there is no boost starter, so the buffs do not depend on the push.
    FillBuffs(runner);
    if (!_buffData.empty())
    {
        runner.ApplyEffects(_buffData);
    }
}

void VTSmallBoostPad::FillBuffs(IAgent& runner)
{
    // The list is a member reused for every runner. Clearing it before the early returns keeps one
    // runner's buffs from reaching the next.
    _buffData.clear();
    const Data::DataManager& data = Data::DataManager::Instance();
    const nlohmann::json* level = data.GetSkillLevelData(_skillID, SkillLevelOfType());
    if (level == nullptr)
    {
        return;
    }
    const auto buffs = level->find("buffs");
    if (buffs == level->end() || !buffs->is_array())
    {
        return;
    }
    // Dereferenced without a check: this is reached through Boost, after OnTriggerStay's server
    // test on the same session.
    const Platform::Net::NetworkRunner& session = *_runner.Get();
    for (const nlohmann::json& element : *buffs)
    {
        const auto id = element.find("buff_id");
        // A faulty entry is skipped alone; the rest of the array is still given.
        if (id == element.end() || !id->is_number_integer())
        {
            continue;
        }
        const std::int32_t buffId = id->get<std::int32_t>();
        const auto* buff = data.Buffs().Find(buffId);
        if (buff == nullptr || !*buff)
        {
            continue;
        }
        ObjectActionData action;
        action.TargetId = runner.NetworkId();
        action.SkillId = _skillID;
        action.SkillLevel = 0;
        action.BuffId = buffId;
        action.StartTick = session.Tick();
        // The buff lasts as long as the runner's boost timer, so standing on the pad renews it
        // with each boost. At 64 ticks a second 0.125 s is 8 ticks: a start at 100 ends at about
        // 108.
        action.EndTick = Platform::Net::TickTimer::CreateFromSeconds(session, BoostDelay).TargetTick();
        _buffData.emplace_back(buff->get(), action);
    }
}

void VTSmallBoostPad::OnTriggerExit(Platform::Collider& other)
{
    Platform::Net::NetworkRunner* session = _runner.Get();
    if (!_isBoostAreaEnabled || !AreaTouch::IsServer(session) || !AreaTouch::IsOnLayer(other, "Player"))
    {
        return;
    }
    IAgent* runner = AreaTouch::AgentOf(other, session);
    // The boost direction is cleared only together with a wind boost that is present, so a runner
    // without one keeps its motion untouched.
    if (runner == nullptr || runner->State() == NetState::Dead ||
        runner->GetStatusEffect(Data::BuffType::WindBoost) == nullptr)
    {
        return;
    }
    runner->RemoveStatusEffect(Data::BuffType::WindBoost);
    if (IRunnerMotion* motion = runner->Motion())
    {
        motion->ClearBoostDirection();
    }
}

} // namespace Vantrel::Engine::LevelObjects
