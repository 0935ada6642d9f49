// The fight messages of a fighter (attack start, fight result, failed attack) with a
// skill table, a defender to attack and a hero: whatever the bytes, a message cut
// short changes nothing, a fight action only ever aims at a registered defender, and
// nothing reads past the message. First byte picks the message.

#include <memory>

#include "EntityState.h"
#include "FuzzSupport.h"
#include "Activity/FightActivity.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Attacher.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "SDK/core/CDataParse.h"
#include "FuzzMap.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

// Counts the two display hooks instead of drawing anything, so the target can tell whether a
// message led to a shown result.
class FuzzAttacher : public Dax::CAttacher {
public:
    FuzzAttacher() { _SetEntityID(7); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    // Activities are cleared while virtual calls still reach this class; once the base destructor
    // runs, the overrides above are gone.
    ~FuzzAttacher() override { m_activityMgr.ClearAllActivity(); }
    int effects = 0;
    int words = 0;

protected:
    void _PlayFightEffect(std::string&, Dax::SEffectInfo&) override { ++effects; }
    void _ShowHitWords(Dax::EFightResultType, int) override { ++words; }
};

// A registry entry with a fixed id and type. Isa asks ClassTypeIsa rather than comparing types, so
// the class hierarchy's own rule decides what counts as a defender.
class Standing : public Dax::CEntity {
public:
    Standing(unsigned long long id, Dax::EClassType type) : m_type(type) { _SetEntityID(id); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }

private:
    Dax::EClassType m_type;
};

// Both ids must match entities that SetUp registers: 900 is the role, 50 the defender.
class Hero : public Dax::IHeroLink {
public:
    unsigned long long GetHeroID() override { return 900; }
    unsigned long long GetHeroTargetID() override { return 50; }
};

void SetUp() {
    // The static's initializer runs once per process, so the skill table and the registry are
    // shared by all inputs and must not be changed by one of them.
    static bool s_done = [] {
        fuzz::WalkableMap();
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        fixtures::TableWriter table(columns);
        // Each id gets one row: for 101, column 1 holds the text "101_1" and column 2 the number
        // 101.
        for (int id : {101, 23001, 25100, 25101})
            table.AddRow(fixtures::LayoutRow(columns, {{1, std::to_string(id) + "_1"}, {2, id}, {62, "slash"}, {66, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_skill_model.res")) fuzz::Fail("skill table not written");
        // The table file has to be on disk before this point, since the lookup of skill 101 just
        // below ends the run if the table was not loaded.
        new Dax::CSkillDataMgr();
        if (!Dax::CSkillDataMgr::GetInstance()->GetSkillData(101)) fuzz::Fail("skill table not loaded");
        Dax::CEntityManager* registry = new Dax::CEntityManager();
        // Entity 50 is the target a fight may have. 60 and 900 exist under other types, so a
        // message can also name an entity that is registered but was not set up as a defender.
        registry->AddEntity(new Standing(50, Dax::ECT_DEFFENDER));
        registry->AddEntity(new Standing(60, Dax::ECT_NPC));
        registry->AddEntity(new Standing(900, Dax::ECT_ROLE));
        // Static because SetHeroLink is given its address, which has to outlive this lambda.
        static Hero s_hero;
        Dax::CAttacher::SetHeroLink(&s_hero);
        return true;
    }();
    (void)s_done;
}

// Shares its index with kLengths: pick 1 is message 102102, which needs 48 bytes.
const unsigned kIds[] = {102101, 102102, 102105};
// The fixed length of each message.
const size_t kLengths[] = {32, 48, 32};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned pick = in.Byte() % 3;
    const unsigned id = kIds[pick];
    const size_t length = in.RestSize();

    // A new fighter for each input starts with no activity and zero counters, so whatever is seen
    // below comes from this one message.
    std::unique_ptr<FuzzAttacher> attacher(new FuzzAttacher());
    // A known direction to compare with after a short message.
    attacher->SetDirection(PathSeek::EDirection_Up);
    // The id must be accepted even when the payload is too short; only the effects of the message
    // are dropped then.
    fuzz::Check(attacher->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a fight message not taken");
    Dax::CActivity* head = attacher->GetCurActivity();
    if (length < kLengths[pick]) {
        fuzz::Check(head == nullptr, "a short message started a fight");
        fuzz::Check(attacher->GetDirection() == PathSeek::EDirection_Up, "a short message turned the fighter");
        fuzz::Check(attacher->effects == 0 && attacher->words == 0, "a short message showed a result");
    }
    if (head || attacher->effects > 0 || attacher->words > 0) fuzz::Reached();
    if (head) {
        fuzz::Check(id == 102101, "a fight from another message");
        fuzz::Check(head->GetActivityType() == Dax::EActivity_Fight, "not a fight action");
        Dax::CFightActivity* fight = static_cast<Dax::CFightActivity*>(head);
        Dax::CEntity* target = Dax::CEntityManager::GetInstance()->GetEntity(fight->GetTargetID());
        // The target is looked up again by id, so an id that is not in the registry fails here as
        // well as one of the wrong type.
        fuzz::Check(target && target->Isa(Dax::ECT_DEFFENDER), "a fight aimed at no defender");
    }
    fuzz::Check(attacher->effects <= 2 && attacher->words <= 2, "more shows than one result holds");
    // Three steps of 0.05, 0.15 in all, let a started fight run on before the fighter is
    // destroyed.
    for (int i = 0; i < 3; ++i) attacher->Update(0.05f);
    // Destroyed explicitly so that the fighter and its activities are gone before AfterInput runs.
    attacher.reset();
    fuzz::AfterInput();
    return 0;
}
