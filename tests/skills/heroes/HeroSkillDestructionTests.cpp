// Destruction by the hero skills' effects against destructible doubles of each kind: an effect whose skill
// level names a "destruction_type" breaks the kinds that row destroys and no others, and ends in Destroy on
// meeting one; an effect whose level names none breaks nothing. (Vovo's sprint, which breaks only in its last
// quarter second, has its own table.)

#include "tests/skills/heroes/DestructibleDouble.h"
#include "tests/skills/heroes/HeroSkillPeers.h"

#include "data/tables/EnumTraits.h"
#include "platform/engine/Object.h"
#include "skills/heroes/DazodiSlidingEffect.h"
#include "skills/heroes/PullingEffect.h"
#include "skills/heroes/RivudActiveSkillA.h"
#include "skills/heroes/RivudActiveSkillB.h"
#include "skills/heroes/RoduraActiveSkill.h"
#include "skills/heroes/RoduraFireEffect.h"
#include "skills/heroes/RuzaviActiveSkillEffect.h"
#include "skills/heroes/RuzaviGhostEffect.h"
#include "skills/heroes/VuvaActiveSkillA.h"
#include "skills/heroes/VuvaActiveSkillB.h"
#include "skills/heroes/ZozuActiveSkill.h"

#include <set>
#include <string>

namespace Vantrel::Engine::Testing
{
namespace
{

// Declared early to break a circle: KindCase holds a function taking the fixture, and the
// fixture's parameter type contains a KindCase.
class DestructionPeers;

// One hero kind: its template's address, effect row and skill.
struct KindCase
{
    const char* name;
    // The effect's type is a template argument and has to be fixed at compile time, so each kind
    // brings its own function. A lambda without captures converts to this pointer.
    VTNetworkEffect& (*cast)(DestructionPeers&);
    int skill;
};

struct DestructionCase
{
    KindCase kind;
    Data::DestructionType target;
};

void PrintTo(const DestructionCase& c, std::ostream* out)
{
    *out << c.kind.name << " against " << Data::EnumName(c.target);
}

class DestructionPeers : public HeroSkillPeers, public ::testing::WithParamInterface<DestructionCase>
{
public:
    // Public because the lambdas in kKinds, which stand outside the class, call it. It makes the
    // kind's template and casts it at once, returning the effect as its base type.
    template <class T> VTNetworkEffect& CastKind(const std::string& address, int row, int skill)
    {
        NetworkObject& kind = KindTemplate<T>(address);
        return Cast<T>(kind, row, skill);
    }

protected:
    void SetUp() override
    {
        HeroSkillPeers::SetUp();
        SpawnRunners();
    }

    // The kinds the skill's first level destroys, from the content set: none without a "destruction_type".
    static std::set<Data::DestructionType> DestroyedBy(int skill)
    {
        const nlohmann::json* level = LevelOf(skill, 1);
        // A missing level and a level without the key both give the empty set, which means that
        // the kind must break nothing.
        if (level == nullptr || !level->contains("destruction_type"))
        {
            return {};
        }
        const auto own =
            Data::EnumFromName<Data::DestructionType>(level->at("destruction_type").get<std::string>());
        const auto* row = Data::DataManager::Instance().SkillDestructionData().Find(*own);
        if (row == nullptr || !*row)
        {
            return {};
        }
        std::set<Data::DestructionType> destroyed;
        // The row is asked about each kind in turn. For skill 701 the level names C, and C's row
        // destroys A and B, so the result is {A, B}.
        for (const Data::DestructionType kind : {Data::DestructionType::A, Data::DestructionType::B,
                                                 Data::DestructionType::C, Data::DestructionType::D})
        {
            if ((*row)->GetDestructionResult(kind))
            {
                destroyed.insert(kind);
            }
        }
        return destroyed;
    }
};

// The row and the skill can differ: VuvaB casts row 102 under skill 101. The last number repeats
// the skill given to CastKind and must stay equal to it, because the expected result is looked up
// by that number.
const KindCase kKinds[] = {
    {"VuvaA",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<VuvaActiveSkillA>("Effect/VuvaActiveSkillA", 101, 101); },
     101},
    {"VuvaB",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<VuvaActiveSkillB>("Effect/VuvaActiveSkillB", 102, 101); },
     101},
    {"RuzaviRing",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<RuzaviActiveSkillEffect>("Effect/RuzaviActiveSkillEffect", 201, 201); },
     201},
    {"RuzaviGhost",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<RuzaviGhostEffect>("Effect/RuzaviGhostEffect", 203, 201); },
     201},
    {"RivudA",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<RivudActiveSkillA>("Effect/RivudActiveSkillA", 301, 301); },
     301},
    {"RivudB",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<RivudActiveSkillB>("Effect/RivudActiveSkillB", 302, 302); },
     302},
    {"Zozu",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<ZozuActiveSkill>("Effect/ZozuActiveSkill", 401, 401); },
     401},
    {"Dazodi",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<DazodiSlidingEffect>("Effect/DazodiSlidingEffect", 601, 601); },
     601},
    {"RoduraFire",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<RoduraFireEffect>("Effect/RoduraFireEffect", 702, 701); },
     701},
    {"PullingHook",
     [](DestructionPeers& f) -> VTNetworkEffect&
     { return f.CastKind<PullingEffect>("Effect/PullingEffect", 801, 801); },
     801},
};

TEST_P(DestructionPeers, AKindBreaksWhatItsLevelsDestructionRowDestroysAndNothingElse)
{
    const DestructionCase& c = GetParam();
    // Worked out from the tables alone, before the effect exists.
    const bool breaks = DestroyedBy(c.kind.skill).contains(c.target);
    Platform::GameObject& object = Platform::GameObject::Create("Destructible");
    auto& destructible = object.AddComponent<DestructibleDouble>();
    destructible.UseRowOf(c.target);
    // Without a row the double would have no kind, and the cases that expect no break would then
    // prove nothing.
    ASSERT_NE(destructible.row, nullptr);
    // The collider sits on the same object as the double, so the effect can get from the touched
    // volume to what it may break.
    auto& volume = object.AddComponent<Platform::BoxCollider>();

    VTNetworkEffect& effect = c.kind.cast(*this);
    Step();
    // The checks below read networked state, so the effect must have it after its first step.
    ASSERT_TRUE(effect.HasState());
    // The same answer is checked twice: first by asking the effect directly, then by reporting a
    // contact and looking at the state it leaves.
    EXPECT_EQ(effect.GetDestructionResult(destructible), breaks);
    // Met on the state authority: the effect ends in Destroy exactly when it breaks the object.
    effect.OnTriggerStay(volume);
    // HasState is tested first, so the networked value is not read from an effect that has lost
    // its state. RoduraFire expects true against A and B and false against C and D, while the
    // other kinds expect false against all four.
    EXPECT_EQ(effect.HasState() && effect.EffectState.Get() == VTEffectState::Destroy, breaks);
    Platform::Object::Destroy(&object);
}

// Pairs each hero kind with each destruction kind, so 10 times 4 gives 40 cases. A kind added to
// kKinds is covered without further changes.
std::vector<DestructionCase> AllCases()
{
    std::vector<DestructionCase> cases;
    for (const KindCase& kind : kKinds)
    {
        for (const Data::DestructionType target : {Data::DestructionType::A, Data::DestructionType::B,
                                                   Data::DestructionType::C, Data::DestructionType::D})
        {
            cases.push_back({kind, target});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, DestructionPeers, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<DestructionCase>& info) {
                             // Gives names such as RoduraFireAgainstA. GoogleTest needs them to be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.kind.name) + "Against" +
                                    std::string(Data::EnumName(info.param.target));
                         });

// A fixture of its own, as TEST_F cannot use the parameterised one. It spawns no runners, since
// its test only reads tables.
class HeroSkillDestructionRows : public HeroSkillPeers
{
};

TEST_F(HeroSkillDestructionRows, AmongTheseKindsOnlyRodurasLevelsNameADestructionKind)
{
    // The table above is only as strong as the rows behind it: Rodura's level 1 names "C" (breaking A and B).
    const nlohmann::json* rodura = Data::DataManager::Instance().GetSkillLevelData(701, 1);
    ASSERT_NE(rodura, nullptr);
    // A missing key gives an empty string here, so it fails as a plain mismatch with "C" instead
    // of throwing.
    EXPECT_EQ(rodura->value("destruction_type", std::string()), "C");
    // The remaining skills of kKinds. If one of them gained the key, DestroyedBy would quietly
    // change the expected results, and this check makes that visible. A new skill in kKinds
    // belongs here too, unless its level names a kind.
    for (const int skill : {101, 201, 301, 302, 401, 601, 801})
    {
        const nlohmann::json* level = Data::DataManager::Instance().GetSkillLevelData(skill, 1);
        ASSERT_NE(level, nullptr) << skill;
        EXPECT_FALSE(level->contains("destruction_type")) << skill;
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
