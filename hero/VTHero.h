#pragma once

#include "data/tables/DataTypes.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/async/Task.h"

#include <map>
#include <vector>

namespace Vantrel::Engine::Data
{
struct SkillData;
}

namespace Vantrel::Engine
{

class ISkillManager;

// A runner's object model: it binds the hero's active skill to the use-skill action, registers the skill and
// its combo chain with the skill manager, preloads the skill's effects and sounds, and runs the combo when
// the skill is used.
//
// Combo: the first skill is bound at InitData; using a combo step binds the chain's next step, which stays
// bound while each step is used within the previous step's cool-down; once the bound step's cool-down is
// over (EveryFrame) the first skill is bound again.
class VTHero : public Platform::Cloneable<VTHero, VTObject>
{
public:
    // How long the registration of a skill chain may take, in seconds of game time.
    static constexpr float kCreateSkillsTimeLimit = 5.0f;
    // How many steps one use may advance a combo chain: a chain whose steps all refuse to start and that
    // leads back to itself stops there.
    static constexpr int kMaxComboAdvance = 16;

    VTHero() = default;
    VTHero(const VTHero& other);

    void PreInitialization() override;
    // Binds and registers the hero's skill; nothing more for an id without a hero row.
    void InitData(int heroID) override;
    bool SkillAction(GameplayAction action) override;
    void SkillComboAction() override;
    void EveryFrame() override;

    // Stores the skill row for the action unless the action already has one; the row (null for an unknown
    // id) always becomes the first skill.
    void AddSkillSlot(int skillID, GameplayAction slotType);
    // Registers the skill chain from skillId on, one skill per frame, then preloads the first skill's sounds.
    Platform::Task<void> CreateSkills(int skillId);
    // Loads the effects of the hero's parry row; nothing without one.
    Platform::Task<void> CreateParryEffect(int heroId);
    bool UseComboSkill(GameplayAction action, const Data::SkillData& skillData);
    bool UpdateNextSkillData(GameplayAction action, int nextSkillId);
    // Whether the cool-down of the skill bound to UseSkill has expired or is not running; false without a
    // first skill.
    bool ExpiredSkillData() const;
    void UpdateSkillData();

    // The skill bound to the action, or null.
    const Data::SkillData* BoundSkill(GameplayAction action) const;
    const Data::SkillData* OriginalSkillData() const { return _originalSkillData.get(); }
    bool IsSkillAction() const { return _isSkillAction; }

protected:
    // The skill manager the hero registers with (the registered instance unless a kind says otherwise).
    virtual ISkillManager* SkillManager() const;
    // Starts loading a skill's effects without waiting (through the live asset manager, when there is one).
    virtual void LoadSkillEffects(const std::vector<int>& effectIds);
    // Loads the sounds of one effect together and waits for all of them (through the live sound manager).
    virtual Platform::Task<void> LoadEffectSounds(std::vector<int> soundIds);
    // Loads the effect rows together and waits for all of them.
    virtual Platform::Task<void> LoadParryEffects(std::vector<int> effectIds);

private:
    bool CreateSkillStep(int& currentId);

    std::map<GameplayAction, Data::RecordPtr<Data::SkillData>> _inputSkillMap;
    Data::RecordPtr<Data::SkillData> _originalSkillData;
    bool _isSkillAction = false;
    // Steps advanced by the use in progress.
    int _comboAdvance = 0;
};

} // namespace Vantrel::Engine
