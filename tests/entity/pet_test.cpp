// Pets on the map: the appear record, the messages, the look, the visibility
// rules and the rule checks of the pet window.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../task/BookKit.h"
#include "Activity/JumpActivity.h"
#include "Activity/PetSitdownActivity.h"
#include "Activity/StateActivity.h"
#include "Activity/Task/RoleTask.h"
#include "Engine/Label.h"
#include "PetFixture.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/Events.h"

namespace pettest {

using Dax::CPet;

namespace {

// Flattens the way into plain pairs so that a whole path compares with one EXPECT_EQ. The first
// pair is the tile the pet starts from, so a path of two runs gives three points.
std::vector<std::pair<int, int>> WayPoints(CPet& pet) {
    std::vector<std::pair<int, int>> points;
    for (const PathSeek::PathwayNode& n : pet.GetPathWay().GetWay()) points.emplace_back(n.x, n.y);
    return points;
}

// A pet with no animation show or no body part gives an empty string, so a missing look fails the
// folder comparison instead of crashing the test.
std::string BodyFolder(CPet& pet) {
    CLWAnimationShow* show = pet.GetAnimationShow();
    CNewAnimation* body = show ? show->GetPart(EDressUp_Body) : nullptr;
    return body ? body->GetFolder() : std::string();
}

// Sets just the two ids and leaves the other fields at the record's defaults. The buff list test
// passes id 0 to get a record that the pet refuses.
fixtures::BuffRecord Buff(uint64_t instance, int32_t id) {
    fixtures::BuffRecord b;
    b.instanceId = instance;
    b.buffId = id;
    return b;
}

// Notes the kind, value and maximum of each event in the order they arrive. The cast in On is
// unchecked, so the listener may be registered for CDeffenderAttrChanged::EventName only.
class AttrListener : public CObjectBase {
public:
    void On(Event& event) {
        auto& e = static_cast<CDeffenderAttrChanged&>(event);
        events.push_back({e.nKind, e.nValue, e.nMax});
    }
    std::vector<std::vector<int>> events;
};

}  // namespace

// ---- appear record ----

TEST_F(PetTest, AppearRecordCutsTheLevelAndTakesTheFightDataOfIt) {
    // A sent level of 90 is cut to 60 and brings that level's attack of 70, the same as a record
    // that sends 60 outright. Level 5 is kept as sent, and the attack stays at 0.
    struct Case {
        int sent, level, attack;
    } cases[] = {{90, 60, 70}, {60, 60, 70}, {5, 5, 0}};
    for (const Case& c : cases) {
        fixtures::PetAppearRecord r = Appear();
        r.level = c.sent;
        r.maxHp = 200;
        r.moveSpeed = 120;
        std::unique_ptr<CPet> pet(Build(r));
        ASSERT_TRUE(pet) << c.sent;
        EXPECT_EQ(pet->GetLevel(), c.level) << c.sent;
        EXPECT_EQ(pet->GetAttack(), c.attack) << c.sent;
        // The record's own values win over the level's maximum HP and speed.
        EXPECT_EQ(pet->GetMaxpHP(), 200) << c.sent;
        EXPECT_EQ(pet->GetMoveSpeed(), 120) << c.sent;
    }
    fixtures::PetAppearRecord r = Appear();
    r.level = 60;
    std::unique_ptr<CPet> pet(Build(r));
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->GetAttackSpeed(), 300);
    EXPECT_EQ(pet->GetCrit(), 12);
    EXPECT_EQ(pet->GetDodge(), 8);
    EXPECT_EQ(pet->GetEntityID(), kPetId);
    EXPECT_EQ(pet->GetOwnerInstID(), herotest::kHeroId);
    EXPECT_EQ(pet->GetOwnerName(), "owner");
    EXPECT_EQ(pet->GetName(), "小白");
    EXPECT_EQ(pet->GetHeadImage(), "head/pet/pethead_3.png.bt");
    EXPECT_EQ(pet->GetTileX(), 10);
    EXPECT_EQ(pet->GetTileY(), 10);
    // A level without fight data changes nothing.
    pet->FlashTPAttribByLv(7);
    // The pet was built at level 60, so 70 is still the attack of that level. Had the call for
    // level 7 cleared or replaced the fight data, this would differ.
    EXPECT_EQ(pet->GetAttack(), 70);
}

// HP, MP and SP are what the record says, also above the maximum the pet had before it.
TEST_F(PetTest, AppearRecordValuesBecomeThePetsWhateverItsOldMaximum) {
    struct Case {
        const char* name;
        bool live;  // read again by a pet that already holds 100/100, 50/50 and 10/10
        int level, hp, maxHp, mp, maxMp, sp, maxSp;
    } cases[] = {
        {"new pet above the level's maximum HP of 900", false, 60, 1000, 1200, 50, 50, 10, 10},
        {"live pet, every maximum raised", true, 1, 300, 400, 80, 90, 20, 30},
        {"live pet, every maximum lowered", true, 1, 40, 60, 20, 30, 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::PetAppearRecord r = Appear();
        r.level = c.level;
        r.hp = c.hp;
        r.maxHp = c.maxHp;
        r.mp = c.mp;
        r.maxMp = c.maxMp;
        r.sp = c.sp;
        r.maxSp = c.maxSp;
        std::unique_ptr<CPet> pet;
        if (c.live) {
            // The first record gives the pet its old maximums, then the same object reads the
            // second one. The order of the setters matters here: with the old maximum of 100 still
            // in place, an incoming HP of 300 out of 400 would be clipped to 100. The lowered case
            // checks the other direction, from 100/100 down to 40/60.
            pet.reset(Build(Appear()));
            ASSERT_TRUE(pet);
            ASSERT_EQ(pet->GetMaxpHP(), 100);
            const fixtures::Bytes bytes = r.Encode();
            Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
            ASSERT_TRUE(pet->InitInstance(&parse));
        } else {
            pet.reset(Build(r));
            ASSERT_TRUE(pet);
        }
        EXPECT_EQ(pet->GetHP(), c.hp);
        EXPECT_EQ(pet->GetMaxpHP(), c.maxHp);
        EXPECT_EQ(pet->GetMP(), c.mp);
        EXPECT_EQ(pet->GetMaxMP(), c.maxMp);
        EXPECT_EQ(pet->GetSP(), c.sp);
        EXPECT_EQ(pet->GetMaxSP(), c.maxSp);
    }
}

TEST_F(PetTest, PathStepsWalkFromThePetsTile) {
    fixtures::PetAppearRecord r = Appear();
    // The low five bits of a run are its length and the bits above them its direction. 0x45 is
    // direction 2 with length 5, so x goes from 10 to 15; 0x02 is direction 0 with length 2, so y
    // goes from 10 to 8.
    r.runs = {0x45, 0x02};
    std::unique_ptr<CPet> pet(Build(r));
    ASSERT_TRUE(pet);
    const std::vector<std::pair<int, int>> expected = {{10, 10}, {15, 10}, {15, 8}};
    EXPECT_EQ(WayPoints(*pet), expected);
    EXPECT_EQ(HeadType(*pet), Dax::EActivity_Move);
}

TEST_F(PetTest, RunCountBeyondTheRecordKeepsTheRunsThatArrived) {
    fixtures::PetAppearRecord r = Appear();
    r.runs = {0x45};
    // The count claims 40 runs while one is encoded. Reading has to stop at the end of the data
    // and keep the point already reached, (15, 10), rather than refuse the pet.
    r.runCount = 40;
    const fixtures::Bytes whole = r.Encode();
    // The record ends after its one run: no buff count, sit-down or trailing word.
    std::unique_ptr<CPet> pet(Build(fixtures::Bytes(whole.begin(), whole.end() - 7)));
    ASSERT_TRUE(pet) << "the fixed part was whole";
    const std::vector<std::pair<int, int>> expected = {{10, 10}, {15, 10}};
    EXPECT_EQ(WayPoints(*pet), expected);
}

// A step that would leave the map ends the way, but the record's later steps are still
// its steps: the buffs and the sit-down after them are read as they were sent.
TEST_F(PetTest, AStepOffTheMapEndsTheWayAndTheRestOfTheRecordStillReads) {
    fixtures::PetAppearRecord r = Appear();
    // 0x1f has direction 0 and length 31, which would end at row -21. The run after it would fit
    // the map again, from (15, 10) to (15, 8), but it must not be joined to a way that has already
    // ended. Its byte still has to be consumed, or the buff count would be read from the wrong
    // place.
    r.runs = {0x45, 0x1f, 0x02};  // x+5, then y-31 from row 10, then y-2
    r.buffs = {Buff(1, 10)};
    r.sitdown = 1;
    std::unique_ptr<CPet> pet(Build(r));
    ASSERT_TRUE(pet);
    const std::vector<std::pair<int, int>> expected = {{10, 10}, {15, 10}};
    EXPECT_EQ(WayPoints(*pet), expected);
    // The lookup is by instance id 1, not by buff id 10. Finding it together with a list size of 1
    // shows that the reader was still aligned after the dropped steps.
    EXPECT_NE(pet->GetBuff(1ull), nullptr);
    EXPECT_EQ(pet->GetBuffList().size(), 1u);
    // The sit-down cancelled the walk; it goes from the queue at the next update.
    EXPECT_TRUE(pet->HasActivity(Dax::EActivity_PetSitdown));
    EXPECT_EQ(ReportLines("Buff数据失败"), 0);
}

TEST_F(PetTest, NoRunsStandOnlyAnIdlePet) {
    for (bool busy : {false, true}) {
        // The pet is put together by hand because its action has to be Walk before the record is
        // read. Copy must come first: InitInstance refuses a pet that has no template.
        std::unique_ptr<CPet> pet(new CPet());
        pet->Copy(m_templates->GetTempletObj(Dax::ECT_PET, kPet));
        pet->SetActionID(Dax::EActionID_Walk, false);
        // With an activity already queued, the action belongs to that activity, so a record
        // without runs must leave Walk alone. The idle pet has nothing that would end its walk,
        // and the record itself turns it to Stand.
        if (busy) pet->AppendActivity(new Dax::CStateActivity(pet.get(), Dax::EStateType_Stand, Dax::EActionID_Walk));
        const fixtures::Bytes bytes = Appear().Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE(pet->InitInstance(&parse));
        EXPECT_EQ(pet->GetActionID(), busy ? Dax::EActionID_Walk : Dax::EActionID_Stand) << busy;
    }
}

TEST_F(PetTest, BuffListStopsAtTheFirstRefusalOrTheEndWithOneReport) {
    // A buff with id 0 ends the reading of the list. In "refused second" buff 1 is kept, buff 3 is
    // not reached although it is valid, and the sit-down behind the list is not read either. A
    // count of 9 over two buffs keeps both and then reports once, not once for each missing buff.
    struct Case {
        const char* name;
        std::vector<fixtures::BuffRecord> buffs;
        int count;
        size_t kept;
        int reports;
        bool sitRead;
    } cases[] = {
        {"whole", {Buff(1, 10), Buff(2, 11)}, -1, 2, 0, true},
        {"refused second", {Buff(1, 10), Buff(2, 0), Buff(3, 12)}, -1, 1, 1, false},
        {"refused first", {Buff(1, 0), Buff(2, 11), Buff(3, 12)}, -1, 0, 1, false},
        {"count beyond the data", {Buff(1, 10), Buff(2, 11)}, 9, 2, 1, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CPet> pet(Build(Appear()));
        ASSERT_TRUE(pet);
        // A buff from before the record. It shows that a new reading replaces the list: the
        // expected sizes leave it out, so merging the lists would give one too many.
        Dax::SBuffInfo old;
        old.llInstanceId = 77;
        old.nBuffId = 5;
        pet->AddBuff(old);
        fixtures::PetAppearRecord r = Appear();
        r.buffs = c.buffs;
        r.buffCount = c.count;
        // Each case carries a sit-down, so whether a meditation starts tells whether the reader
        // got past the buff list.
        r.sitdown = 2;
        const fixtures::Bytes bytes = r.Encode();
        // Cut so that a lying count finds the end of the data.
        const fixtures::Bytes cut = c.count >= 0 ? fixtures::Bytes(bytes.begin(), bytes.end() - 5) : bytes;
        Dax::CDataParse parse(cut.data(), static_cast<unsigned int>(cut.size()));
        // InitInstance succeeds even when the buff list breaks off. By then the fixed part has
        // been taken, and a damaged tail costs the pet its remaining buffs and the sit-down, not
        // its place on the map.
        EXPECT_TRUE(pet->InitInstance(&parse)) << c.name;
        EXPECT_EQ(pet->GetBuffList().size(), c.kept) << c.name;
        EXPECT_EQ(pet->GetBuff(77ull), nullptr) << c.name << ": the old buffs go";
        EXPECT_EQ(HeadType(*pet) == Dax::EActivity_PetSitdown, c.sitRead) << c.name;
        // Each reading starts the report file anew.
        EXPECT_EQ(ReportLines("解析[5001]的Buff数据失败"), c.reports) << c.name;
    }
}

TEST_F(PetTest, ShortFixedPartIsDroppedAndALivePetKeepsItsState) {
    const fixtures::Bytes whole = Appear().Encode();
    // All four lengths end inside the fixed part, from no data at all up to 60 bytes. None of them
    // may yield a half-filled pet.
    for (size_t cut : {size_t(0), size_t(8), size_t(30), size_t(60)}) {
        const fixtures::Bytes part(whole.begin(), whole.begin() + static_cast<long>(cut));
        std::unique_ptr<CPet> made(Build(part));
        EXPECT_EQ(made, nullptr) << cut;
    }
    std::unique_ptr<CPet> pet(Build(Appear()));
    ASSERT_TRUE(pet);
    // Position and HP differ from those of the live pet, so a reader that stored fields before
    // finding the record too short would show up as another tile or as 5 HP.
    fixtures::PetAppearRecord moved = Appear();
    moved.x = 513;
    moved.hp = 5;
    const fixtures::Bytes bytes = moved.Encode();
    Dax::CDataParse parse(bytes.data(), 60);
    EXPECT_FALSE(pet->InitInstance(&parse));
    EXPECT_EQ(pet->GetTileX(), 10);
    EXPECT_EQ(pet->GetHP(), 100);
}

TEST_F(PetTest, WithoutTemplateTheRecordIsRefused) {
    // No template is stored under id 99. The record itself is whole, so the refusal and its single
    // report come from the missing template alone.
    std::unique_ptr<CPet> made(Build(Appear().Encode(), 99));
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(ReportLines("宠物模板数据指针为空"), 1);
}

TEST_F(PetTest, SitDownFlagStartsAPetMeditation) {
    // Flag 1 gives sit type 3, and the other two flags give type 2. The negative flag shows that
    // the test is for "not zero" and not for "above zero".
    struct Case {
        int8_t flag;
        int sitType;
    } cases[] = {{1, 3}, {2, 2}, {-1, 2}};
    for (const Case& c : cases) {
        fixtures::PetAppearRecord r = Appear();
        r.sitdown = c.flag;
        std::unique_ptr<CPet> pet(Build(r));
        ASSERT_TRUE(pet);
        ASSERT_EQ(HeadType(*pet), Dax::EActivity_PetSitdown) << int(c.flag);
        EXPECT_EQ(static_cast<Dax::CSitdownActivity*>(pet->GetCurActivity())->GetSitType(), c.sitType);
    }
}

TEST_F(PetTest, TemplateKeepsOnlyPositiveFirstFitBonuses) {
    Dax::CPetTemplateAttribute t = Template("fit", "7");
    // One bonus is above zero for attack and one for life; defence is exactly 0 and magic is
    // negative. Only life (attribute 8, value 20) and attack (attribute 11, value 5) may reach the
    // list, in that order although attack is set first.
    t.m_nFirstAttack = 5;
    t.m_nFirstDefence = 0;
    t.m_nFirstLife = 20;
    t.m_nFirstMagic = -3;
    m_data->AddTemplate(9, t);
    CPet templet;
    templet.SetTempleteId(9);
    // An empty parse is enough, because InitTemplate finds its data by the template id set just
    // before and not in the bytes it is handed.
    Dax::CDataParse none(nullptr, 0);
    ASSERT_TRUE(templet.InitTemplate(none));
    const CPet::AttList expected = {{static_cast<Dax::EPlayerAttributes>(8), 20},
                                    {static_cast<Dax::EPlayerAttributes>(11), 5}};
    EXPECT_EQ(templet.GetAttList(), expected);
    CPet copy;
    copy.Copy(&templet);
    // Copy passes on the template's record but not the bonus list, so code that needs the
    // first-fit bonuses has to ask the template object and not a pet made from it.
    EXPECT_TRUE(copy.GetAttList().empty());
    EXPECT_EQ(copy.GetTemplateAttrib(), templet.GetTemplateAttrib());
    // Copying from null is reported and survived.
    copy.Copy(nullptr);
    EXPECT_EQ(ReportLines("拷贝对象非有效的宠物指针"), 1);
}

// The head picture is named by the pet's portrait number, which a negative table value
// leaves at 0.
TEST_F(PetTest, HeadImageNamesThePetsPortraitNumber) {
    struct Case {
        int portrait;
        const char* image;
    } cases[] = {{3, "head/pet/pethead_3.png.bt"}, {0, "head/pet/pethead_0.png.bt"}, {-1, "head/pet/pethead_0.png.bt"}};
    for (const Case& c : cases) {
        Dax::CPetTemplateAttribute t = Template("头像", "7");
        t.m_nPortrait = c.portrait;
        m_data->AddTemplate(9, t);
        CPet templet;
        templet.SetTempleteId(9);
        Dax::CDataParse none(nullptr, 0);
        ASSERT_TRUE(templet.InitTemplate(none));
        CPet copy;
        copy.Copy(&templet);
        // The picture is checked on the template and on its copy, because pets on the map are
        // copies and have to carry the portrait number over.
        EXPECT_EQ(templet.GetHeadImage(), c.image) << c.portrait;
        EXPECT_EQ(copy.GetHeadImage(), c.image) << c.portrait;
    }
}

// A template takes whatever record its id has; only a missing record refuses it.
TEST_F(PetTest, TemplateFailsOnlyWithoutARecord) {
    Dax::CPetTemplateAttribute levelZero = Template("无级", "7");
    // A maximum level of 0 is unusual but no reason to refuse: the record exists, so the template
    // is built and takes its name from it.
    levelZero.m_nMaxLv = 0;
    m_data->AddTemplate(9, levelZero);
    struct Case {
        unsigned int id;
        bool built;
        const char* name;
    } cases[] = {{9, true, "无级"}, {kPet, true, "小白"}, {77, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CPet templet;
        templet.SetTempleteId(c.id);
        Dax::CDataParse none(nullptr, 0);
        EXPECT_EQ(templet.InitTemplate(none), c.built);
        // After a refusal the template holds neither a record nor a name, so a null record is a
        // dependable sign that InitTemplate failed.
        EXPECT_EQ(templet.GetTemplateAttrib() != nullptr, c.built);
        EXPECT_EQ(templet.GetName(), c.name);
    }
    EXPECT_EQ(ReportLines("根据模板ID[77]获得模板数据失败"), 1);
}

// The hero and the fight action judge a pet by its owner through this interface.
TEST_F(PetTest, APetOnTheMapAnswersForItsOwner) {
    fixtures::PetAppearRecord r = Appear();
    r.ownerId = 4242;
    CPet* pet = Place(r);
    ASSERT_TRUE(pet);
    Dax::CEntity* entity = pet;
    // The cast goes sideways, from the entity base to an interface that CPet also implements, so
    // it has to be dynamic_cast. It works only while CPet inherits the interface publicly;
    // otherwise the result is null.
    Dax::IPetOwner* owned = dynamic_cast<Dax::IPetOwner*>(entity);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->GetOwnerInstID(), 4242u);
}

// ---- messages ----

TEST_F(PetTest, JumpStagesStartOrRedirectAJump) {
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    fixtures::PetJumpRecord second;
    second.stage = 2;
    second.toX = 263;
    second.toY = 513;
    // Not jumping: stage 2 starts a jump of its own.
    EXPECT_TRUE(Send(*pet, MsgId::kPetJump, second.Encode()));
    ASSERT_EQ(HeadType(*pet), Dax::EActivity_Jump);
    // The update lets the first jump get going, so the next message meets a pet in mid-jump and
    // has to redirect it.
    pet->Update(0.016f);
    fixtures::PetJumpRecord again = second;
    again.toX = 513;
    again.toY = 263;
    EXPECT_TRUE(Send(*pet, MsgId::kPetJump, again.Encode()));
    ASSERT_EQ(HeadType(*pet), Dax::EActivity_Jump);
    // A tile is 25 pixels wide, so the new target of pixel (513, 263) is tile (20, 10). The first
    // target, pixel (263, 513), was tile (10, 20), which proves that the redirect replaced it.
    EXPECT_EQ(static_cast<Dax::CJumpActivity*>(pet->GetCurActivity())->GetTargetTile(), PathSeek::Position(20, 10));

    // The first pet is still jumping, so an idle one is needed. It gets an id of its own, since
    // both are on the map at once.
    CPet* other = Place([] {
        fixtures::PetAppearRecord r = Appear();
        r.petId = kPetId + 1;
        return r;
    }());
    ASSERT_TRUE(other);
    fixtures::PetJumpRecord odd;
    odd.stage = 3;
    // An unknown stage and a short record both count as handled, and yet nothing is queued. The
    // return value of Send therefore says nothing about whether the pet acted; the queue has to be
    // checked, where -1 means that it is empty.
    EXPECT_TRUE(Send(*other, MsgId::kPetJump, odd.Encode()));
    EXPECT_EQ(HeadType(*other), -1);
    const fixtures::Bytes whole = fixtures::PetJumpRecord().Encode();
    EXPECT_TRUE(Send(*other, MsgId::kPetJump, fixtures::Bytes(whole.begin(), whole.end() - 1)));
    EXPECT_EQ(HeadType(*other), -1) << "a short jump does nothing";
    // The same record with its last byte back starts a jump, so the missing byte was the sole
    // reason the one before had no effect.
    EXPECT_TRUE(Send(*other, MsgId::kPetJump, whole));
    EXPECT_EQ(HeadType(*other), Dax::EActivity_Jump);
}

TEST_F(PetTest, PetInMidJumpIgnoresAStartMove) {
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    ASSERT_TRUE(Send(*pet, MsgId::kPetJump, fixtures::PetJumpRecord().Encode()));
    pet->Update(0.016f);
    ASSERT_EQ(HeadType(*pet), Dax::EActivity_Jump);
    fixtures::ByteWriter w;
    // A valid start move with one run: 0x44 is direction 2 with length 4, so an idle pet would
    // walk four tiles along x. Here neither a move activity nor a way may result, since a walk
    // would compete with the jump for the pet's position.
    w.U64(kPetId).I16(263).I16(263).U16(1).U8(0x44);
    EXPECT_TRUE(Send(*pet, 101110, w.bytes()));
    EXPECT_FALSE(pet->HasActivity(Dax::EActivity_Move));
    EXPECT_TRUE(pet->GetPathWay().GetWay().empty());
}

TEST_F(PetTest, MoveToIsTheMoversSlide) {
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    fixtures::ByteWriter w;
    w.U64(kPetId).I16(300).I16(280);
    EXPECT_TRUE(Send(*pet, MsgId::kPetMoveTo, w.bytes()));
    // This is a slide straight to a pixel position and a different activity from EActivity_Move,
    // which follows the runs of a path.
    EXPECT_EQ(HeadType(*pet), Dax::EActivity_MoveTo);
}

TEST_F(PetTest, AttributeChangesByKind) {
    // The kind in the message and the kind in the event are numbered differently: message kind 1
    // sets the level and raises event kind 4, while kinds 5 and 8, HP and maximum HP, both raise
    // event kind 1 with the current HP and its maximum. Raising the maximum to 300 leaves the HP
    // at 100. The speed changes without an event, and kind 3 changes none of the checked values.
    struct Case {
        int kind, value;
        std::vector<std::vector<int>> events;
        int level, hp, maxHp, speed;
    } cases[] = {
        {1, 33, {{4, 33, 0}}, 33, 100, 100, 100},
        {5, 40, {{1, 40, 100}}, 1, 40, 100, 100},
        {8, 300, {{1, 100, 300}}, 1, 100, 300, 100},
        {16, 250, {}, 1, 100, 100, 250},
        {3, 999, {}, 1, 100, 100, 100},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CPet> pet(Build(Appear()));
        ASSERT_TRUE(pet);
        AttrListener listener;
        pet->AddEventListener(CDeffenderAttrChanged::EventName, &listener, &AttrListener::On);
        EXPECT_TRUE(Send(*pet, MsgId::kPetAttr, fixtures::PetAttrRecord(kPetId, c.kind, c.value))) << c.kind;
        EXPECT_EQ(listener.events, c.events) << c.kind;
        EXPECT_EQ(pet->GetLevel(), c.level) << c.kind;
        EXPECT_EQ(pet->GetHP(), c.hp) << c.kind;
        EXPECT_EQ(pet->GetMaxpHP(), c.maxHp) << c.kind;
        EXPECT_EQ(pet->GetMoveSpeed(), c.speed) << c.kind;
        // The cut record would set level 50, a level that no case expects, so applying it by
        // mistake could not go unnoticed.
        const fixtures::Bytes whole = fixtures::PetAttrRecord(kPetId, 1, 50);
        Send(*pet, MsgId::kPetAttr, fixtures::Bytes(whole.begin(), whole.end() - 1));
        EXPECT_EQ(pet->GetLevel(), c.level) << "a short change does nothing";
        // The listener is declared after the pet and is destroyed first, so it is taken off before
        // the scope ends.
        pet->RemoveEventListener(CDeffenderAttrChanged::EventName, &listener);
    }
}

TEST_F(PetTest, SitDownMessageStartsResetsAndEndsTheMeditation) {
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    fixtures::SitdownRecord sit;
    sit.kind = 2;
    sit.firstId = herotest::kHeroId;
    EXPECT_TRUE(Send(*pet, MsgId::kPlayerDazuo, sit.Encode()));
    ASSERT_EQ(HeadType(*pet), Dax::EActivity_PetSitdown);
    // The meditation has to be running before the next record comes, because the test is about
    // changing it in place and not about queueing a second one.
    pet->Update(0.016f);
    Dax::CSitdownActivity* running = static_cast<Dax::CSitdownActivity*>(pet->GetCurActivity());
    sit.kind = 3;
    EXPECT_TRUE(Send(*pet, MsgId::kPlayerDazuo, sit.Encode()));
    // The same pointer means that the activity was kept and only its type went from 2 to 3. A
    // replacement would start the meditation over.
    EXPECT_EQ(pet->GetCurActivity(), running) << "the running meditation takes the record";
    EXPECT_EQ(running->GetSitType(), 3);
    sit.kind = 0;
    EXPECT_TRUE(Send(*pet, MsgId::kPlayerDazuo, sit.Encode()));
    // Ending the meditation does not remove it at once; the queue drops finished activities during
    // updates, so a few frames have to pass before the check.
    for (int i = 0; i < 4; ++i) pet->Update(0.016f);
    EXPECT_FALSE(pet->HasActivity(Dax::EActivity_PetSitdown));

    // Standing up without a meditation: a dead pet stays dead.
    pet->SetState(Dax::EStateType_Dead);
    EXPECT_TRUE(Send(*pet, MsgId::kPlayerDazuo, sit.Encode()));
    for (int i = 0; i < 4; ++i) pet->Update(0.016f);
    EXPECT_EQ(pet->GetState(), Dax::EStateType_Dead);
    EXPECT_EQ(static_cast<int>(pet->GetActionID()), 15);

    const fixtures::Bytes whole = [] {
        fixtures::SitdownRecord s;
        s.kind = 2;
        return s.Encode();
    }();
    EXPECT_TRUE(Send(*pet, MsgId::kPlayerDazuo, fixtures::Bytes(whole.begin(), whole.begin() + 5)));
    EXPECT_FALSE(pet->HasActivity(Dax::EActivity_PetSitdown)) << "a short record does nothing";
}

TEST_F(PetTest, OwnerRenameRebuildsTheLabel) {
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    ASSERT_TRUE(pet->GetNameShow());
    // Looks the label up anew at each call. A rename rebuilds it, so a pointer kept from before
    // could be stale.
    auto text = [pet] {
        COtherShow* show = pet->GetNameShow();
        engine::Label* label = show ? dynamic_cast<engine::Label*>(show->GetNode()) : nullptr;
        return label ? label->getString() : std::string();
    };
    EXPECT_EQ(text(), "owner的小白");
    // The record names another player, so this pet keeps its owner's name.
    EXPECT_TRUE(Send(*pet, MsgId::kPetOwnerRename, fixtures::OwnerRenameRecord(kOtherPlayer, "x")));
    EXPECT_EQ(pet->GetOwnerName(), "owner");
    EXPECT_TRUE(Send(*pet, MsgId::kPetOwnerRename, fixtures::OwnerRenameRecord(herotest::kHeroId, "新名")));
    EXPECT_EQ(pet->GetOwnerName(), "新名");
    EXPECT_EQ(text(), "新名的小白");
    // The old label has to be taken off before the new one goes on; otherwise two names would be
    // drawn on top of each other.
    EXPECT_EQ(pet->GetShowObject()->CountOtherShow(CPet::kNameKey), 1);
    const fixtures::Bytes whole = fixtures::OwnerRenameRecord(herotest::kHeroId, "abc");
    Send(*pet, MsgId::kPetOwnerRename, fixtures::Bytes(whole.begin(), whole.end() - 1));
    EXPECT_EQ(pet->GetOwnerName(), "新名");
}

// ---- look ----

TEST_F(PetTest, AnimationByActionAndFacing) {
    // Eight facings are served by fewer pictures with the help of mirroring. For action 57,
    // facings 0 and 1 share animation 58 and facings 5 and 7 share 59, each pair differing only in
    // the mirror flag. Action 99 shows the fallback: it plays under its own number, unmirrored.
    struct Case {
        int action, direction, played;
        bool mirror;
        int loops;
    } cases[] = {
        {57, 0, 58, true, -1},  {57, 1, 58, false, -1}, {57, 2, 60, true, -1}, {57, 3, 60, false, -1},
        {57, 4, 57, false, -1}, {57, 5, 59, false, -1}, {57, 6, 61, false, -1}, {57, 7, 59, true, -1},
        {0, 4, 0, false, 1},    {22, 6, 26, false, 1},  {37, 3, 45, false, -1}, {42, 0, 45, false, -1},
        {47, 5, 48, true, -1},  {47, 7, 47, true, -1},  {47, 2, 47, false, -1}, {52, 0, 56, false, -1},
        {52, 3, 54, false, -1}, {52, 5, 53, false, -1}, {52, 7, 55, false, -1}, {52, 4, 52, false, -1},
        {16, 0, 16, false, 1},  {15, 0, 15, false, -1}, {99, 0, 99, false, -1},
    };
    for (const Case& c : cases) {
        const Dax::SPetAnimation a = CPet::AnimationFor(c.action, c.direction, 0, 100);
        EXPECT_EQ(a.nAnimation, c.played) << c.action << "/" << c.direction;
        EXPECT_EQ(a.bMirror, c.mirror) << c.action << "/" << c.direction;
        EXPECT_EQ(a.nLoops, c.loops) << c.action << "/" << c.direction;
    }
}

TEST_F(PetTest, FrameTimes) {
    // A higher speed gives shorter frames: for action 77 a move speed of 100 takes 0.2625 s a
    // frame, and 1500 takes 0.06 s. The last four rows pass 0 for both speeds and still expect a
    // usable time.
    struct Case {
        int action, attackSpeed, moveSpeed;
        float seconds;
    } cases[] = {
        {77, 0, 100, 0.2625f}, {77, 0, 300, 0.135f},   {77, 0, 159, 0.151875f}, {77, 0, 1500, 0.06f},
        {0, 0, 0, 0.1392111f}, {5, 100000, 0, 0.069f}, {15, 0, 0, 0.25f},       {57, 0, 0, 0.6f},
        {72, 0, 0, 0.6f},      {22, 0, 0, 0.12f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CPet::AnimationFor(c.action, 4, c.attackSpeed, c.moveSpeed).fFrameSeconds, c.seconds, 1e-5f)
            << c.action << " " << c.moveSpeed;
}

TEST_F(PetTest, ShowDressesTheLandLookOrTheDefaultWithAPrompt) {
    // Clears what setting up the fixture may have queued, so that the later checks see just the
    // messages caused by placing a pet.
    Drain();
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    EXPECT_EQ(BodyFolder(*pet), "animation/pet/land/7_pet/");
    EXPECT_TRUE(Drain().empty());

    // The pet without a look wears the default in both rounds; the setting decides only which
    // prompt goes out. Each round uses a new pet id because the earlier pets remain on the map.
    for (bool offer : {false, true}) {
        m_settings->SetFirstShowDownloadUI(offer);
        fixtures::PetAppearRecord r = Appear();
        r.petId = kPetId + (offer ? 2 : 1);
        r.templateId = static_cast<int32_t>(kLooklessPet);
        CPet* lookless = Place(r);
        ASSERT_TRUE(lookless);
        EXPECT_EQ(BodyFolder(*lookless), CPet::kDefaultLook);
        EXPECT_EQ(Ids(Drain()), std::vector<unsigned int>{offer ? MsgId::kDownloadReward : 109101u}) << offer;
    }
}

TEST_F(PetTest, ResumeShowActsOnlyForPetLooks) {
    fixtures::PetAppearRecord r = Appear();
    r.x = 288;  // tile (11, 5): water
    r.y = 138;
    CPet* pet = Place(r);
    ASSERT_TRUE(pet);
    ASSERT_TRUE(m_map->bIsWater(pet->GetTileX(), pet->GetTileY()));
    // A folder that no pet rule would choose, so that any change made by ResumeShow is visible.
    pet->GetAnimationShow()->DressUpAnimation("animation/playerwalk/1/", EDressUp_Body, false);
    for (Dax::EReplaceType kind : {Dax::ERT_MOUNT, Dax::ERT_BODY, Dax::ERT_WEAPON, Dax::ERT_LAYER5, Dax::ERT_EFFECT}) {
        pet->ResumeShow(kind);
        EXPECT_EQ(BodyFolder(*pet), "animation/playerwalk/1/") << kind;
    }
    pet->ResumeShow(Dax::ERT_PET);
    EXPECT_EQ(BodyFolder(*pet), CPet::kWaterLook);
    // The same call on a land tile brings the pet's own look back: ResumeShow chooses by the tile
    // the pet stands on at that moment.
    pet->SetTile(11, 10, false);
    pet->ResumeShow(Dax::ERT_PET);
    EXPECT_EQ(BodyFolder(*pet), "animation/pet/land/7_pet/");
}

TEST_F(PetTest, WaterTilesSwitchTheLookAndMoveTheName) {
    CPet* pet = Place(Appear());
    ASSERT_TRUE(pet);
    ASSERT_FALSE(pet->GetAnimationShow()->IsInWater());
    // Here the tile change itself switches the look, with no call to ResumeShow. The name moves
    // with it, to a height of 40 in the water.
    pet->SetTile(11, playertest::kWaterY, true);
    EXPECT_TRUE(pet->GetAnimationShow()->IsInWater());
    EXPECT_FLOAT_EQ(pet->GetNameShow()->GetNode()->getPositionY(), 40.f);
    pet->SetTile(11, 10, true);
    EXPECT_FALSE(pet->GetAnimationShow()->IsInWater());
}

TEST_F(PetTest, NameHidesOnlyForOtherPlayersPets) {
    CPet* own = Place(Appear());
    AddPlayer(kOtherPlayer, 12, 12);
    fixtures::PetAppearRecord r = Appear(kOtherPlayer);
    r.petId = kPetId + 1;
    CPet* other = Place(r);
    ASSERT_TRUE(own && other);
    own->HideName(true);
    other->HideName(true);
    // The hero's own pet ignores the wish to hide its name, while the other player's pet follows
    // it both ways.
    EXPECT_TRUE(own->GetNameShow()->GetNode()->isVisible());
    EXPECT_FALSE(other->GetNameShow()->GetNode()->isVisible());
    other->HideName(false);
    EXPECT_TRUE(other->GetNameShow()->GetNode()->isVisible());
}

// ---- visibility ----

TEST_F(PetTest, VisibilityByOwnerAndSwitches) {
    // Switch 1 hides the pets of other players, 512 those of the hero's guild and 0x4000 those of
    // a guild with relation 1. Two guildless players both have guild 0, but equal zeros do not
    // make them guild mates, so the pet stays visible under 512. The hero's own pet passes with
    // all three switches on.
    struct Case {
        const char* name;
        bool heroOwned;
        bool ownerPresent;
        unsigned int switches;
        unsigned long long ownerGuild, heroGuild;
        int relation;
        bool visible;
    } cases[] = {
        {"hero's pet under every switch", true, true, 1 | 512 | 0x4000, 8, 8, 1, true},
        {"owner gone", false, false, 0, 0, 0, 4, false},
        {"other players hidden", false, true, 1, 0, 0, 4, false},
        {"no switch", false, true, 0, 8, 8, 1, true},
        {"own guild hidden", false, true, 512, 8, 8, 0, false},
        {"guildless beside a guildless hero", false, true, 512, 0, 0, 4, true},
        {"other guild, own guild hidden", false, true, 512, 9, 8, 2, true},
        {"allied hidden", false, true, 0x4000, 9, 8, 1, false},
        {"allied, switch off", false, true, 512, 9, 8, 1, true},
    };
    for (const Case& c : cases) {
        Dax::SPlayerLinks links;
        // By value: the links outlive the case.
        links.guildRelation = [relation = c.relation](unsigned long long) { return relation; };
        Dax::CPlayer::SetLinks(links);
        // Each switch is written in every case, on or off, because the settings object lives on
        // through the loop and would carry the last case's switches over.
        for (unsigned int bit : {1u, 512u, 0x4000u})
            m_settings->setClientValue(static_cast<Dax::CLIENT_VALUE>(bit), (c.switches & bit) != 0);
        m_hero->_SetBanghuiID(c.heroGuild);
        playertest::TestPlayer* owner = nullptr;
        if (!c.heroOwned && c.ownerPresent) {
            owner = AddPlayer(kOtherPlayer, 12, 12);
            owner->_SetBanghuiID(c.ownerGuild);
        }
        fixtures::PetAppearRecord r = Appear(c.heroOwned ? herotest::kHeroId : kOtherPlayer);
        CPet* pet = Place(r);
        ASSERT_TRUE(pet) << c.name;
        // A pet out of view is hidden whatever the rules say, so without this check a case that
        // expects "hidden" could pass for the wrong reason.
        ASSERT_TRUE(pet->IsInView()) << c.name;
        pet->Update(0.016f);
        ASSERT_NE(pet->GetShowObject(), nullptr) << c.name;
        EXPECT_EQ(pet->GetShowObject()->isVisible(), c.visible) << c.name;
        // The next case places a pet with the same id, so this one and its owner have to leave the
        // map first.
        m_registry->DeleteEntity(kPetId);
        if (owner) m_registry->DeleteEntity(kOtherPlayer);
    }
    // The links belong to the class and not to one player, so they are reset here for the tests
    // that run later.
    Dax::CPlayer::SetLinks(Dax::SPlayerLinks());
}

TEST_F(PetTest, APetOutOfViewStaysHiddenWhateverItsRulesWish) {
    AddPlayer(kOtherPlayer, 12, 12);
    CPet* pet = Place(Appear(kOtherPlayer));
    ASSERT_TRUE(pet);
    pet->Update(0.016f);
    ASSERT_TRUE(pet->GetShowObject()->isVisible());
    const unsigned short homeX = pet->GetTileX(), homeY = pet->GetTileY();
    const float homePixelX = pet->GetPixelX(), homePixelY = pet->GetPixelY();
    // Far from the view: the owner is on the map and no switch hides it, yet it stays hidden.
    pet->SetPixel(1900.f, 1900.f);
    // Pixel and tile are moved together and agree: 1900 / 25 = 76.
    pet->SetTile(76, 76, true);
    pet->Update(0.016f);
    ASSERT_FALSE(pet->IsInView());
    // In these frames the owner and switch rules would show the pet. The view test has hidden it,
    // and the pet's own update must not undo that.
    for (int i = 0; i < 3; ++i) pet->Update(0.016f);
    EXPECT_FALSE(pet->GetShowObject()->isVisible()) << "shown again by its own update";
    pet->HideEntity(false);
    EXPECT_FALSE(pet->GetShowObject()->isVisible()) << "shown by a wish while out of view";
    // Back in view the view test shows it, and its rules apply again.
    pet->SetPixel(homePixelX, homePixelY);
    pet->SetTile(homeX, homeY, true);
    pet->Update(0.016f);
    ASSERT_TRUE(pet->IsInView());
    EXPECT_TRUE(pet->GetShowObject()->isVisible());
    pet->HideEntity(true);
    EXPECT_FALSE(pet->GetShowObject()->isVisible());
}

// ---- rule checks ----

class PetRuleTest : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        m_tasks = Dax::CRoleTask::GetInstance();
        ASSERT_TRUE(m_tasks);
        MainTask(50);
    }
    // 0: no main task.
    void MainTask(int id) {
        // A fatal check inside a called function leaves only that function. The macro passes the
        // failure on, so that SetUp does not carry on with a wrong main task unnoticed.
        ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*m_tasks, id));
    }
    // A template the hero passes every rule of: level 10, rank 2, pet 5 owned,
    // 3 of item 601 and 1000 money.
    static Dax::CPetTemplateAttribute Open() {
        // The limits sit exactly at what the tests give the hero, so changing one of them by 1 is
        // enough to break its rule. The needed task is 49 because it has to lie below the main
        // task of 50.
        Dax::CPetTemplateAttribute t = Template("rule", "7");
        t.m_nMilitaryLv = 2;
        t.m_nNeedPet = 5;
        t.m_nRoleLv = 10;
        t.m_needItems = {{601, 3}};
        t.m_nConsumeMoney = 1000;
        t.m_nNeedTask = 49;
        t.m_nShowRoleLv = 10;
        t.m_nFitTimes = 4;
        t.m_nFitPerDay = 2;
        t.m_nFitMoney = 500;
        t.m_nMLMax = 6;
        t.m_nMLDay = 3;
        t.m_nMLZhenQi = 40;
        t.m_nMLMoney = 300;
        return t;
    }
    void Hero(int level, int money, int zhenqi, int items) {
        // Level and zhenqi can only be added to, so the difference to the wanted value is passed,
        // which may be negative. The cast keeps that subtraction signed.
        m_hero->_AddLevel(level - static_cast<int>(m_hero->GetLevel()));
        ASSERT_EQ(m_hero->GetLevel(), level);
        m_bag->m_nMoney = money;
        m_hero->_AddZhenQi(zhenqi - m_hero->GetZhenQi());
        // The fixture dropped the item templates: a bare item of template 601 in cell 1
        // (none for 0).
        Dax::SBagItem item;
        item.llInstanceId = 1;
        item.nTemplateId = 601;
        item.nCount = items;
        item.nCell = 1;
        m_bag->SetCellItem(item);
        ASSERT_EQ(m_bag->GetItemNum(601), items);
    }
    // Stores the record under id 20, builds a template from it and calls the given rule on that.
    // Calling it again replaces the record, so cases do not affect one another. Pet data meant for
    // this template has to be stored under id 20 too.
    int Check(const Dax::CPetTemplateAttribute& t, int (CPet::*rule)()) {
        m_data->AddTemplate(20, t);
        CPet templet;
        templet.SetTempleteId(20);
        Dax::CDataParse none(nullptr, 0);
        EXPECT_TRUE(templet.InitTemplate(none));
        return (templet.*rule)();
    }
    void Own(unsigned long templateId, unsigned short fitsTotal, unsigned short fitsToday, int mlTotal, int mlToday) {
        Dax::CRolePetInstAttrib pet;
        // Any instance id will do as long as it differs between templates; the rules find the pet
        // by its template id.
        pet._SetInstID(templateId * 100);
        pet._SetFitTimesTotal(fitsTotal);
        pet._SetFitTimesToday(fitsToday);
        pet._SetMLTimesTotal(mlTotal);
        pet._SetMLTimesToday(mlToday);
        m_data->AddPetInstData(templateId, pet);
    }

    Dax::CRoleTask* m_tasks = nullptr;
};

TEST_F(PetRuleTest, AppointRules) {
    // Level, money and item count meet the limits of Open() exactly, which also proves that
    // reaching a limit is enough.
    Hero(10, 1000, 0, 3);
    ASSERT_NO_FATAL_FAILURE(booktest::SetRank(*m_tasks, 2));
    Own(5, 0, 0, 0, 0);
    // Each change breaks one rule of an otherwise open template, and the code names that rule.
    // "rank first" breaks rank and money together and expects 1, so the rules are tried in order
    // and the first failure wins. "task equal" is refused with 50 against 50: the main task has to
    // be past the needed one.
    struct Case {
        const char* name;
        void (*change)(Dax::CPetTemplateAttribute&);
        int code;
    } cases[] = {
        {"allowed", [](Dax::CPetTemplateAttribute&) {}, 0},
        {"rank", [](Dax::CPetTemplateAttribute& t) { t.m_nMilitaryLv = 3; }, 1},
        {"needed pet", [](Dax::CPetTemplateAttribute& t) { t.m_nNeedPet = 6; }, 2},
        {"level", [](Dax::CPetTemplateAttribute& t) { t.m_nRoleLv = 11; }, 3},
        {"items", [](Dax::CPetTemplateAttribute& t) { t.m_needItems = {{601, 3}, {602, 1}}; }, 4},
        {"money", [](Dax::CPetTemplateAttribute& t) { t.m_nConsumeMoney = 1001; }, 5},
        {"task equal", [](Dax::CPetTemplateAttribute& t) { t.m_nNeedTask = 50; }, 6},
        {"offer level", [](Dax::CPetTemplateAttribute& t) { t.m_nShowRoleLv = 11; }, 7},
        {"rank first", [](Dax::CPetTemplateAttribute& t) { t.m_nMilitaryLv = 3; t.m_nConsumeMoney = 5000; }, 1},
        {"no guards at 0", [](Dax::CPetTemplateAttribute& t) {
             t.m_nMilitaryLv = 0; t.m_nNeedPet = 0; t.m_nRoleLv = 0; t.m_needItems.clear(); t.m_nConsumeMoney = 0;
         }, 0},
    };
    for (const Case& c : cases) {
        Dax::CPetTemplateAttribute t = Open();
        c.change(t);
        EXPECT_EQ(Check(t, &CPet::CanBeAppointByRole), c.code) << c.name;
    }
    // No template was loaded, so there are no rules to try and the answer is a code of its own.
    CPet bare;
    EXPECT_EQ(bare.CanBeAppointByRole(), 8);
    // Rule 6 has no "above 0" guard: without a main task even task 0 refuses.
    MainTask(0);
    // The comparison is 0 against 0, which is not past the needed task, hence 6. With main task 1
    // the same template is allowed.
    Dax::CPetTemplateAttribute t = Open();
    t.m_nNeedTask = 0;
    EXPECT_EQ(Check(t, &CPet::CanBeAppointByRole), 6);
    MainTask(1);
    EXPECT_EQ(Check(t, &CPet::CanBeAppointByRole), 0);
}

TEST_F(PetRuleTest, FitRules) {
    Hero(10, 500, 0, 0);
    // The allowed case is the last one that fits: 3 of 4 fits in all and 1 of 2 today. One more on
    // either count gives code 2 or 3.
    struct Case {
        const char* name;
        bool owned;
        unsigned short total, today;
        int code;
    } cases[] = {
        {"not owned", false, 0, 0, 1}, {"allowed", true, 3, 1, 0}, {"all fits done", true, 4, 0, 2},
        {"today's fits done", true, 1, 2, 3},
    };
    for (const Case& c : cases) {
        m_data->ClearPetInstData();
        if (c.owned) Own(20, c.total, c.today, 0, 0);
        EXPECT_EQ(Check(Open(), &CPet::CanBeFitByRole), c.code) << c.name;
    }
    // The last case left the pet with today's fits used up, which would answer 3 before the money
    // is looked at. Storing it afresh leaves money as the one rule that fails, 500 against 501.
    Own(20, 1, 0, 0, 0);
    Dax::CPetTemplateAttribute poor = Open();
    poor.m_nFitMoney = 501;
    EXPECT_EQ(Check(poor, &CPet::CanBeFitByRole), 4);
    CPet bare;
    // The pet with template id 20 is owned, but the record was not loaded with InitTemplate, so
    // the rule stops at the missing template.
    bare.SetTempleteId(20);
    EXPECT_EQ(bare.CanBeFitByRole(), 5);
}

TEST_F(PetRuleTest, SpiritTrainingRules) {
    Hero(10, 300, 40, 0);
    // Training is open only once all fits are done: 3 of 4 gives code 6. The allowed case again
    // stands right at the edge, with 5 of 6 trainings in all, 2 of 3 today, and exactly 40 zhenqi
    // and 300 money. The codes are not numbered in the order of the columns, so zhenqi is 5 and
    // money is 4.
    struct Case {
        const char* name;
        bool owned;
        unsigned short fits;
        int total, today;
        int zhenqi, money;
        int code;
    } cases[] = {
        {"not owned", false, 4, 0, 0, 40, 300, 1}, {"allowed", true, 4, 5, 2, 40, 300, 0},
        {"fitting not complete", true, 3, 0, 0, 40, 300, 6}, {"all trainings done", true, 4, 6, 0, 40, 300, 2},
        {"today's done", true, 4, 1, 3, 40, 300, 3},        {"zhenqi", true, 4, 0, 0, 41, 300, 5},
        {"money", true, 4, 0, 0, 40, 301, 4},
    };
    for (const Case& c : cases) {
        m_data->ClearPetInstData();
        if (c.owned) Own(20, c.fits, 0, c.total, c.today);
        Dax::CPetTemplateAttribute t = Open();
        // The price is raised instead of making the hero poorer, so the hero's 40 zhenqi and 300
        // money hold for the whole table.
        t.m_nMLZhenQi = c.zhenqi;
        t.m_nMLMoney = c.money;
        EXPECT_EQ(Check(t, &CPet::CanBeMLByRole), c.code) << c.name;
    }
    CPet bare;
    bare.SetTempleteId(20);
    EXPECT_EQ(bare.CanBeMLByRole(), 7);
}

// Check returns the problems it finds in the message routes, so an empty result is a pass.
TEST_F(PetTest, RouteTableIsSound) { EXPECT_TRUE(CPet::Routes().Check().empty()); }

}  // namespace pettest
