/*
 * Keeps the demo hero's mount state in one responder and turns 1262xx requests into 1261xx frames,
 * while a separate static writer lays down tables built from the same demo values. A request
 * enters through answer, which filters by id and passes the bytes to Answer; that takes m_mutex,
 * reads or changes the record, the ridden mount and the draw count, and builds the reply. The
 * private helpers run under the lock their public callers already hold. An empty string means no
 * reply.
 */
#include "devserver/MountPlay.h"

#include <algorithm>

#include "devserver/PlayFields.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/MountLayouts.h"

namespace devserver {

namespace {

// Ids from 126101 go to the client, those from 126201 come from it. answer() admits a frame by the
// 1262 prefix alone, so a request constant outside 126200 to 126299 would not reach the switch
// that way.
const uint32_t kInfo = 126101;
const uint32_t kRideState = 126103;
const uint32_t kLayerUpOpen = 126104;
const uint32_t kAdvanceResult = 126105;
const uint32_t kSkillList = 126106;
const uint32_t kSkillOne = 126107;
const uint32_t kSkillPanel = 126113;
const uint32_t kAskInfo = 126201;
const uint32_t kAskRide = 126202;
const uint32_t kAskLayerUp = 126203;
const uint32_t kAskAdvance = 126204;
const uint32_t kAskRod = 126205;
const uint32_t kAskPente = 126206;
const uint32_t kAskClearCd = 126208;
const uint32_t kAskSkillPanel = 126209;

const int kMaterial = 1011;  // the advancement material the demo's stages ask for
// The demo's mount skills (rows of the skill table): id, name, the two grade bytes.
const struct {
    int id;
    const char* name;
    int show, open;
} kSkills[] = {{101, "疾驰", 1, 1}, {102, "铁蹄", 1, 2}, {103, "踏云", 2, 3}};

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

void Say(const std::string& line) { PlaySay(line.c_str()); }

std::string Text(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

} // namespace

// A row's position must equal its grade: Advance indexes this list with the record's stage, while
// WriteContent writes the grade into the basic table. A row out of order would make an attempt
// report one stage's cost and the table show another's.
std::vector<MountResponder::Stage> MountResponder::DemoStages()
{
    return {{0, "凡马", 10, 500, kMaterial, 3, 100},
            {1, "良驹", 20, 800, kMaterial, 5, 200},
            {2, "宝驹", 30, 1000, kMaterial, 8, 400},
            {3, "神驹", 40, 1500, kMaterial, 10, 800}};
}

// Grade 5 is the grade DemoRecord gives the hero and lies outside the stage grades 0 to 3, so its
// basic row doesn't collide with theirs. Change it here and in DemoRecord together.
MountResponder::DemoMountGrade MountResponder::DemoPageGrade()
{
    return {5, 10, 5, 360};
}

loopback::HorseRecord MountResponder::DemoRecord(uint64_t heroId)
{
    loopback::HorseRecord r;
    r.roleId = heroId;
    r.stage = 1;
    r.grade = 5;
    // Bless left over from yesterday: the to-do list reminds of it.
    r.bless = 3 * kBlessStep;
    r.trainsToday = 3;
    r.cdSeconds = 0;
    r.cdPrice = 20;
    r.skills = {{1, kSkills[0].id, 0}, {1, kSkills[1].id, 0}};
    return r;
}

MountResponder::MountResponder(uint64_t heroId) : m_heroId(heroId), m_record(DemoRecord(heroId)) {}

MountResponder& MountResponder::Shared()
{
    static MountResponder responder;
    return responder;
}

loopback::HorseRecord MountResponder::record()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_record;
}

int MountResponder::riding()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_riding;
}

int MountResponder::draws()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_draws;
}

// Takes no lock itself: the public callers hold m_mutex, and locking a std::mutex twice on one
// thread is undefined behaviour. RideFrame, Advance and Gain follow the same rule.
std::string MountResponder::RecordFrame() const { return Frame(kInfo, loopback::HorseInfoPayload(m_record)); }

std::string MountResponder::RideFrame() const
{
    fixtures::ByteWriter w;
    w.U64(m_heroId).I16(static_cast<int16_t>(m_riding)).U8(m_riding != 0 ? 1 : 0);
    return Frame(kRideState, Text(w.bytes()));
}

std::string MountResponder::EntryFrames()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return RecordFrame() + RideFrame();
}

std::string MountResponder::RecordFrames()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return RecordFrame();
}

std::string MountResponder::answer(const loopback::ReceivedFrame& frame)
{
    // Integer division keeps 126200 to 126299: 126204 / 100 is 1262, while 126105 / 100 is 1261
    // and is dropped.
    if (frame.messageId / 100 != 1262)
        return std::string();
    return Answer(frame.messageId, std::string(frame.payload.begin(), frame.payload.end()));
}

void MountResponder::Gain(const loopback::HorseSkillEntry& e)
{
    // Skill ids stay unique in the record: a skill already there only grows in exp, an unknown one
    // is appended. Skill 101 starts at 0, so one rod draw brings it to 20 and a second to 40.
    for (loopback::HorseSkillEntry& s : m_record.skills) {
        if (s.skillId == e.skillId) {
            s.exp += e.exp;
            return;
        }
    }
    m_record.skills.push_back(e);
}

std::string MountResponder::Advance()
{
    const std::vector<Stage> stages = DemoStages();
    // With four stages the last index is 3, and 3 + 1 >= 4 stops here. The check comes before
    // m_attempts moves, so a refused request doesn't count as an attempt.
    if (m_record.stage + 1 >= static_cast<int>(stages.size())) {
        Say("mount advancement 126204 at the last stage: not answered");
        return std::string();
    }
    // Refers to the stage being left, so after a success the result still names that stage's item,
    // count and money.
    const Stage& stage = stages[static_cast<size_t>(m_record.stage)];
    loopback::HorseAdvanceResult result;
    result.itemId = stage.item;
    result.count = stage.count;
    result.money = stage.money;
    // Attempts 1 and 2 fail and the third succeeds. From the starting record bless goes 30, 40,
    // 50, then 0 with stage 2; the sixth attempt reaches stage 3. The counter runs on across
    // stages rather than starting over.
    if (++m_attempts % 3 == 0) {
        m_record.stage = static_cast<int16_t>(m_record.stage + 1);
        m_record.bless = 0;
        result.success = 1;
        Say("mount advancement 126204: success, stage " + std::to_string(m_record.stage) + " (126105, 126101)");
        return Frame(kAdvanceResult, loopback::HorseAdvanceResultPayload(result)) + RecordFrame();
    }
    m_record.bless = std::min(m_record.bless + kBlessStep, stage.blessMax);
    result.bless = kBlessStep;
    result.kind = 1;
    result.exp = 2 * kBlessStep;
    Say("mount advancement 126204: failed, bless " + std::to_string(m_record.bless) + " (126105)");
    return Frame(kAdvanceResult, loopback::HorseAdvanceResultPayload(result));
}

std::string MountResponder::Answer(uint32_t id, const std::string& payload)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    switch (id) {
        case kAskInfo:
            Say("mount record 126201: stage " + std::to_string(m_record.stage) + ", bless " +
                std::to_string(m_record.bless) + " (126101)");
            return RecordFrame();
        case kAskLayerUp:
            Say("mount advancement panel 126203: opened (126104)");
            return Frame(kLayerUpOpen, loopback::HorseLayerUpOpenPayload());
        case kAskRide: {
            PlayFields in(payload);
            int32_t high = 0, low = 0, up = 0;
            // The reads run in order and stop at the first missing byte, so a cut request leaves
            // the riding state as it was.
            if (!in.U8(high) || !in.U8(low) || !in.U8(up)) {
                Say("mount ride 126202 cut short: not answered");
                return std::string();
            }
            // The mount id arrives as two bytes, high first: 4 and 1 give 4 * 256 + 1 = 1025. With
            // up at 0 the id is ignored and the hero is on foot.
            m_riding = up != 0 ? (high << 8 | low) : 0;
            Say(m_riding != 0 ? "mount ride 126202: the hero mounts " + std::to_string(m_riding) + " (126103)"
                              : std::string("mount ride 126202: the hero dismounts (126103)"));
            return RideFrame();
        }
        case kAskAdvance: {
            PlayFields in(payload);
            int32_t flag = 0;
            if (!in.U8(flag)) {
                Say("mount advancement 126204 cut short: not answered");
                return std::string();
            }
            return Advance();
        }
        case kAskRod: {
            // Rod and pente share one count of ten, and a rod uses up one draw although it yields
            // three skills.
            if (m_draws >= kDrawsPerDay) {
                Say("mount lucky rod 126205: no draw left today, not answered");
                return std::string();
            }
            ++m_draws;
            std::vector<loopback::HorseSkillEntry> drawn;
            for (const auto& s : kSkills)
                drawn.push_back({1, s.id, 20});
            for (const loopback::HorseSkillEntry& e : drawn)
                Gain(e);
            Say("mount lucky rod 126205: three skills drawn (126106)");
            return Frame(kSkillList, loopback::HorseSkillListPayload(drawn));
        }
        case kAskPente: {
            if (m_draws >= kDrawsPerDay) {
                Say("mount lucky pente 126206: no draw left today, not answered");
                return std::string();
            }
            ++m_draws;
            // m_draws was raised just above, so the index starts at 1: as draws 1, 2 and 3 the
            // pente yields 102, 103 and 101. Rod draws shift the sequence too.
            const loopback::HorseSkillEntry e = {1, kSkills[m_draws % 3].id, 60};
            Gain(e);
            Say("mount lucky pente 126206: skill " + std::to_string(e.skillId) + " drawn (126107)");
            return Frame(kSkillOne, loopback::HorseSkillOnePayload(e));
        }
        case kAskClearCd:
            m_record.cdSeconds = 0;
            Say("mount cool-down clear 126208: cleared (126101)");
            return RecordFrame();
        case kAskSkillPanel:
            Say("mount skill panel 126209: " + std::to_string(m_draws) + " draws (126113)");
            return Frame(kSkillPanel,
                         loopback::HorseSkillPanelPayload(static_cast<int8_t>(m_draws), kRodPrice, kPentePrice));
        default:
            return std::string();
    }
}

bool MountResponder::WriteContent(const std::string& root)
{
    if (!uiw::SaveMountAssets(root))
        return false;
    const std::vector<fixtures::Column> skillColumns = fixtures::HorseSkillsTableColumns();
    fixtures::TableWriter skills(skillColumns);
    for (const auto& s : kSkills)
        skills.AddRow(fixtures::LayoutRow(skillColumns, {{1, s.id}, {2, s.name}, {3, s.show}, {4, s.open}}));
    const std::vector<fixtures::Column> basicColumns = fixtures::HorseBasicTableColumns();
    fixtures::TableWriter basic(basicColumns);
    for (const Stage& s : DemoStages())
        basic.AddRow(fixtures::LayoutRow(basicColumns, {{1, s.grade}, {2, s.name}, {12, s.level}, {13, s.money},
                                                        {14, s.item}, {15, s.count}, {22, s.blessMax}}));
    // The hero's panel: its mount page keys the basic record by the record's grade, and
    // the additions by the stage and the rider's level held to that grade's level cap.
    const DemoMountGrade page = DemoPageGrade();
    basic.AddRow(fixtures::LayoutRow(basicColumns, {{1, page.grade}, {2, "坐骑"}, {9, page.levelCap},
                                                    {10, page.skillCap}, {11, page.potential}}));
    const std::vector<fixtures::Column> addColumns = fixtures::HorseAdditionTableColumns();
    fixtures::TableWriter additions(addColumns);
    // This row carries only its key, and the loop below skips the same key so that it stands in
    // the table once. Stages 0 to 4 and levels 0 to 10 make 55 rows with it.
    additions.AddRow(fixtures::LayoutRow(addColumns, {{1, "1_1"}}));
    for (size_t stage = 0; stage <= DemoStages().size(); ++stage)
        for (int level = 0; level <= page.levelCap; ++level) {
            const std::string key = std::to_string(stage) + "_" + std::to_string(level);
            if (key != "1_1")
                additions.AddRow(fixtures::LayoutRow(addColumns, {{1, key}, {4, 10 * level}, {5, 8 * level},
                                                                  {6, level}, {7, level}, {8, 50 * level},
                                                                  {9, 20 * level}, {10, 20 * level}, {12, 5}}));
        }
    const std::vector<fixtures::Column> expColumns = fixtures::HorseSkillExpTableColumns();
    fixtures::TableWriter exp(expColumns);
    for (const auto& s : kSkills)
        exp.AddRow(fixtures::LayoutRow(expColumns, {{1, std::to_string(s.id) + "_1"}, {2, 100}}));
    // The chain stops at the first failed write: tables before it stay on disk and the ones after
    // it aren't written.
    return skills.WriteFile(root + "/res/d_horse_skills.res") && basic.WriteFile(root + "/res/d_horse_basic.res") &&
           additions.WriteFile(root + "/res/d_horse_addition.res") &&
           exp.WriteFile(root + "/res/d_horse_skill_exp.res");
}

} // namespace devserver
