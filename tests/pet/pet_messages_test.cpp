// The hero's pets kept in step with the server's pet messages.

#include <cstring>
#include <functional>
#include <limits>

#include "PetDataKit.h"

namespace {

using fixtures::Bytes;
using fixtures::PetInstRecord;
using pettest::Snapshot;

// Feeds encoded server messages to the pet manager through Proc and checks what they leave behind:
// the pets, the client messages posted, the requests sent and the lines reported. Most tests first
// call Own to start from two known pets. Where a message must be refused, a Snapshot taken before
// it is compared with one taken after, so a partial change shows up as well.
class PetMessagesTest : public pettest::PetDataTest {
protected:
    // Two pets, 1 resting and 3 fighting, with a skill and an added attribute each.
    void Own() {
        PetInstRecord a = Pet(1, 7001), b = Pet(3, 7003);
        a.skills = {fixtures::SkillRecord{71, 301, 2, {{1, 2}}, -1}};
        a.added = {{11, 40}};
        b.fighting = 1;
        b.added = {{12, 9}};
        ASSERT_TRUE(Proc(110101, fixtures::PetListMessage({a, b})));
        // Empties the posted list, since Posted hands over what came in since the last call; later
        // checks then see only what the test's own messages post.
        Posted();
    }
    // Copies the float in the machine's own byte order, unlike the ids in the expected payloads,
    // which are spelled high byte first.
    static std::string FloatBytes(float f) {
        std::string s(4, '\0');
        std::memcpy(&s[0], &f, 4);
        return s;
    }
};

TEST_F(PetMessagesTest, TheListReplacesEveryPet) {
    Own();
    ASSERT_NE(m_pets->GetPetInstData(1ul), nullptr);
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetSkills().size(), 1u);
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetAddAttribs(), (Dax::CRolePetInstAttrib::AttribList{{11, 40}}));
    EXPECT_EQ(m_pets->GetOpenPetID(), "1,3,");
    EXPECT_EQ(m_pets->GetInScenePetTPID(), 3ul);

    // Pet 4 comes first in the message but the ids read back as "2,4,", in template order. Neither
    // new pet is fighting, so the pet in the scene falls from 3 to 0.
    ASSERT_TRUE(Proc(110101, fixtures::PetListMessage({Pet(4, 7004), Pet(2, 7002)})));
    EXPECT_EQ(m_pets->GetOpenPetID(), "2,4,");
    EXPECT_EQ(m_pets->GetInScenePetTPID(), 0ul);
    // Owning the companion removes the first-recharge button.
    EXPECT_EQ(Posted(), std::vector<unsigned>{264});

    // A list of no records is valid and removes every pet; it is not treated as a cut message.
    ASSERT_TRUE(Proc(110101, fixtures::PetListMessage({})));
    EXPECT_EQ(m_pets->GetOpenPetID(), "");
    EXPECT_TRUE(Posted().empty());
}

// Both records are well formed, so only the cut can cause a refusal. When the cut falls inside the
// second record, the first has already been read in full, and it still must not reach the manager:
// the list has to be parsed to its end before the old pets are replaced.
TEST_F(PetMessagesTest, AListCutAtAnyOffsetChangesNothing) {
    Own();
    const std::string before = Snapshot(*m_pets);
    PetInstRecord a = Pet(2, 9002), b = Pet(5, 9005);
    a.skills = {fixtures::SkillRecord{81, 401, 1, {{3, 4}, {5, 6}}, -1}};
    a.added = {{11, 1}};
    b.training = {{13, 2}};
    b.relive = 30;
    b.fighting = 1;
    const Bytes list = fixtures::PetListMessage({a, b});
    // Stops one byte short of the full list; the full list is sent after the loop to prove that
    // the same bytes are accepted when nothing is missing.
    for (size_t cut = 0; cut < list.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Bytes part(list.begin(), list.begin() + static_cast<long>(cut));
        EXPECT_FALSE(Proc(110101, part));
        EXPECT_EQ(Snapshot(*m_pets), before);
        EXPECT_TRUE(Posted().empty());
    }
    ASSERT_TRUE(Proc(110101, list));
    EXPECT_EQ(m_pets->GetOpenPetID(), "2,5,");
}

TEST_F(PetMessagesTest, GarbledListsAreRefusedWhole) {
    Own();
    const std::string before = Snapshot(*m_pets);
    PetInstRecord zeroInstance = Pet(6, 0);
    PetInstRecord zeroTemplate = Pet(0, 9100);
    PetInstRecord badSkill = Pet(6, 9006);
    badSkill.skills = {fixtures::SkillRecord{0, 301, 1, {}, -1}};
    PetInstRecord negativePairs = Pet(6, 9006);
    // As a signed 16-bit count 0xFFFF is -1, which must be refused and not taken as 65535 pairs.
    negativePairs.addedCount = 0xFFFF;
    // The first two cases and the last put a good record for pet 2 in the message, so a handler
    // that stored records as it read them would fail the snapshot check.
    const struct {
        const char* what;
        Bytes payload;
    } cases[] = {
        {"an instance id of 0", fixtures::PetListMessage({Pet(2, 9002), zeroInstance})},
        {"a template id of 0", fixtures::PetListMessage({Pet(2, 9002), zeroTemplate})},
        {"a skill entry without ids", fixtures::PetListMessage({badSkill})},
        {"a negative pair count", fixtures::PetListMessage({negativePairs})},
        {"a negative record count", fixtures::PetListMessage({}, 0xFFFF)},
        {"more records than carried", fixtures::PetListMessage({Pet(2, 9002)}, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Proc(110101, c.payload));
        EXPECT_EQ(Snapshot(*m_pets), before);
        EXPECT_TRUE(Posted().empty());
    }
    // Read once after the loop, so it holds the lines of all the cases together.
    const std::string report = Report();
    EXPECT_NE(report.find("从数据包中读取的宠物实例ID为0"), std::string::npos);
    EXPECT_NE(report.find("从数据包中读取的宠物模板ID为0"), std::string::npos);
    EXPECT_NE(report.find("解析技能数据失败"), std::string::npos);
}

TEST_F(PetMessagesTest, OneRecordMessagesCutOrGarbledChangeNothing) {
    Own();
    const std::string before = Snapshot(*m_pets);
    PetInstRecord changed = Pet(1, 7001);
    changed.level = 9;
    changed.relive = 12;
    changed.fighting = 1;
    changed.skills = {fixtures::SkillRecord{71, 301, 2, {{1, 2}}, -1}};
    changed.added = {{11, 5}};
    changed.training = {{11, 2}};
    const Bytes record = changed.Encode();
    // The first seven ids carry the same full pet record; the other four have layouts of their
    // own, all naming instance 7001, which Own has set up.
    const struct {
        unsigned id;
        Bytes whole;
    } messages[] = {
        {110102, record},
        {110103, record},
        {110106, record},
        {110107, record},
        {110108, record},
        {110109, record},
        {110112, record},
        {110104, fixtures::PetFitResultMessage(7001, 3, 1, {{11, 6}, {12, 0}})},
        {110105, fixtures::PetAttrRecord(7001, 16, 20)},
        {110110, fixtures::PetSkillShiftMessage(7001, {fixtures::SkillRecord{72, 302, 1, {}, -1}})},
        {110115, fixtures::PetMLResultMessage(7001, 2, 1, {{11, 5}})},
    };
    for (const auto& m : messages) {
        // Tries each length from 0 bytes to one short of the whole. Nothing may change or be sent
        // at any of them, so a handler has to read its message to the end before it touches the
        // pet.
        for (size_t cut = 0; cut < m.whole.size(); ++cut) {
            SCOPED_TRACE(std::to_string(m.id) + " cut at " + std::to_string(cut));
            EXPECT_FALSE(Proc(m.id, Bytes(m.whole.begin(), m.whole.begin() + static_cast<long>(cut))));
            EXPECT_EQ(Snapshot(*m_pets), before);
            // A revival closes the countdown even when its record is refused.
            EXPECT_EQ(Posted(), m.id == 110107 ? std::vector<unsigned>{247} : std::vector<unsigned>{});
            EXPECT_TRUE(m_sent.empty());
        }
    }
    // An instance id of 0 refuses the record whole; the old record of the template stays.
    EXPECT_FALSE(Proc(110103, Pet(1, 0).Encode()));
    EXPECT_EQ(Snapshot(*m_pets), before);
    EXPECT_TRUE(Posted().empty());
    // One zero id is enough to refuse a revival, whichever of the two it is. The countdown still
    // gets its 247, because closing it does not depend on the record being good.
    for (const PetInstRecord& refused : {Pet(1, 0), Pet(0, 7001)}) {
        SCOPED_TRACE(refused.templateId);
        EXPECT_FALSE(Proc(110107, refused.Encode()));
        EXPECT_EQ(Snapshot(*m_pets), before);
        EXPECT_EQ(Posted(), std::vector<unsigned>{247});
    }
    // Each whole message is taken.
    for (const auto& m : messages) {
        SCOPED_TRACE(m.id);
        EXPECT_TRUE(Proc(m.id, m.whole));
    }
}

// Sends each id twice. A record for template 1, which is owned, replaces the old one without a
// report. A record for template 8, which is not, is stored all the same but leaves a line in the
// report. The posted messages are the same both times.
TEST_F(PetMessagesTest, OneRecordHandlersReplaceAndReport) {
    Own();
    struct Case {
        unsigned id;
        std::vector<unsigned> posted;
        const char* newLine;
    } cases[] = {
        {110103, {}, "改变宠物信息时,宠物并不在列表中。模板ID[8]"},
        {110106, {}, "宠物死亡时,宠物并不在列表中。模板ID[8]"},
        {110107, {247}, "宠物复活时,宠物并不在列表中。模板ID[8]"},
        {110108, {}, "宠物出战时,宠物并不在列表中。模板ID[8]"},
        {110109, {}, "宠物休息时,宠物并不在列表中。模板ID[8]"},
        {110112, {}, "清空模板ID为[8]的宠物,该宠物不在宠物实例表中"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PetInstRecord known = Pet(1, 7001);
        // Gives each case its own level, such as 3 for 110103 and 12 for 110112, so a record left
        // over from an earlier case cannot pass for the new one.
        known.level = static_cast<int32_t>(c.id % 100);
        ASSERT_TRUE(Proc(c.id, known.Encode()));
        ASSERT_NE(m_pets->GetPetInstData(1ul), nullptr);
        EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetCurLv(), known.level);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_EQ(Report().find(c.newLine), std::string::npos);
        ASSERT_TRUE(Proc(c.id, Pet(8, 7008).Encode()));
        EXPECT_NE(m_pets->GetPetInstData(8ul), nullptr);
        EXPECT_EQ(Posted(), c.posted);
        EXPECT_NE(Report().find(c.newLine), std::string::npos);
        // Goes back to pet 1 alone, so that template 8 is unknown again when the next case starts.
        ASSERT_TRUE(Proc(110101, fixtures::PetListMessage({Pet(1, 7001)})));
    }
}

// The countdown opens only when the pet is fighting and its revive time is above zero; a resting
// pet with 30 seconds left, or a fighting one with 0 or -5, posts nothing.
TEST_F(PetMessagesTest, AFightingDeadPetOpensTheReviveCountdown) {
    struct Case {
        uint8_t fighting;
        int32_t relive;
        bool opens;
    } cases[] = {{1, 30, true}, {0, 30, false}, {1, 0, false}, {1, -5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fighting) * 1000 + c.relive);
        PetInstRecord pet = Pet(4, 7004);
        pet.fighting = c.fighting;
        pet.relive = c.relive;
        ASSERT_TRUE(Proc(110106, pet.Encode()));
        std::vector<hubtest::SPosted> expected;
        // The explicit length of 4 is needed because the literal starts with zero bytes, at which
        // a plain conversion would stop. The template id comes first, then the seconds as a float.
        if (c.opens) expected.push_back({246, std::string("\0\0\0\4", 4) + FloatBytes(30.0f)});
        EXPECT_EQ(PostedWith(), expected);
    }
}

TEST_F(PetMessagesTest, AddingAPet) {
    Own();
    // Skills are chosen from the template and not from the pet's record, so the template has to be
    // added before the pet arrives.
    Dax::CPetTemplateAttribute companion;
    companion.m_shiftSkills = {501, 502};
    m_pets->AddTemplate(2, companion);
    ASSERT_TRUE(Proc(110102, Pet(2, 9002).Encode()));
    // The first changeable skill goes into slot 1, then the window and the first-recharge panel hear.
    ASSERT_EQ(m_sent.size(), 1u);
    Dax::CDataParse request(m_sent[0].data(), static_cast<unsigned>(m_sent[0].size()));
    EXPECT_EQ(request.ReadINT(), 110205);
    EXPECT_EQ(request.ReadINT_64(), 9002ull);
    EXPECT_EQ(request.ReadINT(), 1);
    EXPECT_EQ(request.ReadINT(), 501);
    EXPECT_TRUE(request.End());
    // 218 carries the new pet's template id as four bytes, while 263 and 264 have no payload.
    // Their order is checked too.
    const std::vector<hubtest::SPosted> expected = {{218, std::string("\0\0\0\2", 4)}, {263, ""}, {264, ""}};
    EXPECT_EQ(PostedWith(), expected);
    EXPECT_EQ(Report().find("重复添加宠物"), std::string::npos);

    // Sent requests pile up until cleared, and the first request would otherwise hide whether the
    // second pet sends one.
    m_sent.clear();
    // Template 3 is already owned as instance 7003. The repeat is reported, yet the new record
    // wins and the instance becomes 9003.
    ASSERT_TRUE(Proc(110102, Pet(3, 9003).Encode()));
    EXPECT_TRUE(m_sent.empty());  // no template, no skill choice
    EXPECT_EQ(Posted(), std::vector<unsigned>{218});
    EXPECT_NE(Report().find("重复添加宠物，模板ID[3]"), std::string::npos);
    ASSERT_NE(m_pets->GetPetInstData(3ul), nullptr);
    EXPECT_EQ(m_pets->GetPetInstData(3ul)->GetInstID(), 9003ull);
}

TEST_F(PetMessagesTest, FitAndSpiritTrainingResults) {
    Own();
    Dax::CRolePetInstAttrib* pet = m_pets->GetPetInstData(1ul);
    // The result replaces the added attributes instead of adding to them: the old {11, 40} is
    // gone, {13, 0} is dropped for its zero value, and the rest keep the order of the message.
    ASSERT_TRUE(Proc(110104, fixtures::PetFitResultMessage(7001, 4, 2, {{12, 3}, {13, 0}, {11, 8}})));
    // Looked up again after the message, so the checks do not rest on a pointer taken before it.
    pet = m_pets->GetPetInstData(1ul);
    EXPECT_EQ(pet->GetFitTimesTotal(), 4);
    EXPECT_EQ(pet->GetFitTimesToday(), 2);
    EXPECT_EQ(pet->GetAddAttribs(), (Dax::CRolePetInstAttrib::AttribList{{12, 3}, {11, 8}}));

    // +5 then +7 attack: the +5 is taken back.
    ASSERT_TRUE(Proc(110115, fixtures::PetMLResultMessage(7001, 1, 1, {{11, 5}})));
    EXPECT_EQ(pet->GetAddAttribs(), (Dax::CRolePetInstAttrib::AttribList{{12, 3}, {11, 13}}));
    // Attribute 11 stood at 8 after the fit result and at 13 after the first training. The second
    // takes the 5 back and adds 7, giving 15. {14, 0} leaves no entry in either list.
    ASSERT_TRUE(Proc(110115, fixtures::PetMLResultMessage(7001, 2, 2, {{11, 7}, {14, 0}})));
    EXPECT_EQ(pet->GetAddAttribs(), (Dax::CRolePetInstAttrib::AttribList{{12, 3}, {11, 15}}));
    EXPECT_EQ(pet->GetLatestMLAttribs(), (Dax::CRolePetInstAttrib::AttribList{{11, 7}}));
    EXPECT_EQ(pet->GetMLTimesTotal(), 2);
    EXPECT_EQ(pet->GetMLTimesToday(), 2);

    const std::string before = Snapshot(*m_pets);
    EXPECT_FALSE(Proc(110104, fixtures::PetFitResultMessage(123, 1, 1, {})));
    EXPECT_FALSE(Proc(110115, fixtures::PetMLResultMessage(123, 1, 1, {})));
    EXPECT_FALSE(Proc(110115, fixtures::PetMLResultMessage(0, 1, 1, {})));
    EXPECT_FALSE(Proc(110104, fixtures::PetFitResultMessage(0, 1, 1, {})));
    EXPECT_EQ(Snapshot(*m_pets), before);
    const std::string report = Report();
    EXPECT_NE(report.find("根据宠物实例ID[123]获得宠物实例数据失败"), std::string::npos);
    // An instance id of 0 names no pet: both messages report the failed lookup.
    const std::string zero = "根据宠物实例ID[0]获得宠物实例数据失败";
    size_t lines = 0;
    // Moves on by one byte after each hit, so the count covers every place the line occurs; two
    // are expected, one from each message type.
    for (size_t at = report.find(zero); at != std::string::npos; at = report.find(zero, at + 1)) ++lines;
    EXPECT_EQ(lines, 2u) << report;
}

// Sums that would overflow an int stop at its limits. The training pairs are added onto the added
// attributes when the list is read: 11 would be twice the maximum and stays at the maximum, and 12
// would be twice the minimum and stays at the minimum.
TEST_F(PetMessagesTest, SumsOfServerValuesStayInRange) {
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    PetInstRecord pet = Pet(1, 7001);
    pet.added = {{11, most}};
    pet.training = {{11, most}, {12, least}, {12, least}};
    ASSERT_TRUE(Proc(110101, fixtures::PetListMessage({pet})));
    ASSERT_NE(m_pets->GetPetInstData(1ul), nullptr);
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetAddAttribs(),
              (Dax::CRolePetInstAttrib::AttribList{{11, most}, {12, least}}));
    ASSERT_TRUE(Proc(110105, fixtures::PetAttrRecord(7001, 16, most)));
    ASSERT_TRUE(Proc(110105, fixtures::PetAttrRecord(7001, 16, most)));
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetMoveSpeed(), most);
    // Life starts at 100, so the first message still fits, at the minimum plus 100; it is the
    // second that would fall below the range.
    ASSERT_TRUE(Proc(110105, fixtures::PetAttrRecord(7001, 5, least)));
    ASSERT_TRUE(Proc(110105, fixtures::PetAttrRecord(7001, 5, least)));
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetCurLife(), least);
    // Taking back the latest increments is held the same way.
    ASSERT_TRUE(Proc(110115, fixtures::PetMLResultMessage(7001, 1, 1, {})));
    // For 11, the maximum less the maximum is 0, and that entry stays in the list. For 12, taking
    // the minimum back twice gives 0 and then 2147483648, one more than an int holds, so it ends
    // at 2147483647.
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetAddAttribs(), (Dax::CRolePetInstAttrib::AttribList{{11, 0}, {12, most}}));
}

TEST_F(PetMessagesTest, SingleAttributesAndSkills) {
    Own();
    struct Case {
        int kind, value;
        std::function<int(const Dax::CRolePetInstAttrib&)> field;
        int expected;
    } cases[] = {
        {16, 20, [](const Dax::CRolePetInstAttrib& p) { return p.GetMoveSpeed(); }, 120},
        {8, 500, [](const Dax::CRolePetInstAttrib& p) { return p.GetMaxLife(); }, 500},
        {5, -30, [](const Dax::CRolePetInstAttrib& p) { return p.GetCurLife(); }, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Proc(110105, fixtures::PetAttrRecord(7001, c.kind, c.value));
        ASSERT_NE(m_pets->GetPetInstData(1ul), nullptr);
        EXPECT_EQ(c.field(*m_pets->GetPetInstData(1ul)), c.expected);
    }
    const std::string before = Snapshot(*m_pets);
    // Neither a kind of 3 nor an instance nobody owns may alter a pet.
    Proc(110105, fixtures::PetAttrRecord(7001, 3, 99));
    Proc(110105, fixtures::PetAttrRecord(555, 16, 99));
    EXPECT_EQ(Snapshot(*m_pets), before);

    // A bad entry is skipped and the one after it is read.
    Bytes shift = fixtures::PetSkillShiftMessage(7001, {}, 2);
    fixtures::ByteWriter w;
    w.U64(0).I32(301);
    fixtures::SkillRecord{73, 303, 4, {}, -1}.Write(w);
    shift.insert(shift.end(), w.bytes().begin(), w.bytes().end());
    ASSERT_TRUE(Proc(110110, shift));
    ASSERT_NE(m_pets->GetPetInstData(1ul), nullptr);
    // The new entries replace the old skills, so 301 from Own is gone and only 303 remains.
    ASSERT_EQ(m_pets->GetPetInstData(1ul)->GetSkills().size(), 1u);
    EXPECT_EQ(m_pets->GetPetInstData(1ul)->GetSkills()[0].nSkillId, 303);
    EXPECT_FALSE(Proc(110110, fixtures::PetSkillShiftMessage(0, {})));
    EXPECT_FALSE(Proc(110110, fixtures::PetSkillShiftMessage(556, {})));
    EXPECT_NE(Report().find("根据实例ID[556]获得宠物实例数据失败"), std::string::npos);
}

TEST_F(PetMessagesTest, TheFightingPetIsTheFirstInTemplateOrder) {
    PetInstRecord four = Pet(4, 7004), two = Pet(2, 7002), six = Pet(6, 7006);
    four.fighting = 1;
    six.fighting = 1;
    ASSERT_TRUE(Proc(110101, fixtures::PetListMessage({four, two, six})));
    EXPECT_EQ(m_pets->GetInScenePetTPID(), 4ul);
    // Both fighting pets have to be rested. With only 4 resting, 6 would still be fighting and
    // would be the answer.
    ASSERT_TRUE(Proc(110109, Pet(4, 7004).Encode()));
    ASSERT_TRUE(Proc(110109, Pet(6, 7006).Encode()));
    EXPECT_EQ(m_pets->GetInScenePetTPID(), 0ul);
    unsigned long templateId = 0;
    // The suffix picks the overload: 7006ull is looked up as an instance id and also gives back
    // the template id, while 6ul is looked up as a template id. Both must lead to the same object.
    EXPECT_EQ(m_pets->GetPetInstData(7006ull, &templateId), m_pets->GetPetInstData(6ul));
    EXPECT_EQ(templateId, 6ul);
}

TEST_F(PetMessagesTest, OtherIdsAreNotTheManagers) {
    // The payload is a complete, valid record, so only the id can be the reason for the refusal.
    for (unsigned id : {110111u, 110113u, 110114u, 110199u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Proc(id, Pet(1, 7001).Encode()));
        EXPECT_NE(Report().find("未处理的消息[" + std::to_string(id) + "]"), std::string::npos);
    }
    EXPECT_TRUE(m_pets->GetInstDataContainer()->empty());
}

}  // namespace
