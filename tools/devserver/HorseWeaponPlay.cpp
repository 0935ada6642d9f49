/*
 * Keeps one mount weapon record in memory, changes it on the client's requests, and writes the
 * layouts and tables that go with it. A frame passes from answer, which filters by id, to Answer,
 * which holds the lock while it reads the fields, checks them, changes the record and builds the
 * reply. A refused or cut-short request gets an empty reply and leaves the record as it was.
 * kTopRank bounds both the stage-ups and the rows of the tables.
 */
#include "devserver/HorseWeaponPlay.h"

#include "devserver/PlayFields.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/HorseWeaponLayouts.h"

namespace devserver {

namespace {

const uint32_t kInfo = 155101;
const uint32_t kWorn = 155102;
const uint32_t kStageUpResult = 155104;
const uint32_t kAskInfo = 155201;
const uint32_t kAskWear = 155202;
const uint32_t kAskStageUp = 155204;
const uint32_t kAskGroupSkill = 155205;
const int kMaterial = 1011;  // the demo's material
// Indexed by rank - 1. If kTopRank grows, add names too: entries without one would be null
// pointers, and WriteContent reads them all.
const char* const kRankNames[HorseWeaponResponder::kTopRank] = {"青锋", "赤焰", "寒霜", "雷霆",
                                                                "破军", "惊鸿", "龙吟", "天罡"};

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

void Say(const std::string& line) { PlaySay(line.c_str()); }

} // namespace

// The record is built from the parameter and not from m_heroId, so it does not depend on the order
// in which the members are declared.
HorseWeaponResponder::HorseWeaponResponder(uint64_t heroId) : m_heroId(heroId), m_record(DemoRecord(heroId)) {}

loopback::HorseWeaponRecord HorseWeaponResponder::DemoRecord(uint64_t heroId)
{
    loopback::HorseWeaponRecord r;
    r.roleId = heroId;
    // Stage 2 with rank 1 worn leaves both ranks open to a wear request from the start, while rank
    // 3 is refused until a stage-up succeeds.
    r.stage = 2;
    r.wornRank = 1;
    r.worn = 1;
    r.secondsLeft = 3 * 86400;
    r.bless = 20;
    r.skills = {{25001, 1}, {25002, 1}};
    return r;
}

HorseWeaponResponder& HorseWeaponResponder::Shared()
{
    static HorseWeaponResponder responder;
    return responder;
}

loopback::HorseWeaponRecord HorseWeaponResponder::record()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_record;
}

// Takes no lock itself: Answer calls it while already holding m_mutex, and a std::mutex must not
// be locked twice by one thread. A new caller has to hold the lock.
std::string HorseWeaponResponder::RecordFrame() const
{
    return Frame(kInfo, loopback::HorseWeaponInfoPayload(m_record));
}

std::string HorseWeaponResponder::answer(const loopback::ReceivedFrame& frame)
{
    // Integer division lets 155200 to 155299 through: 155204 / 100 is 1552, while the reply id
    // 155104 gives 1551.
    if (frame.messageId / 100 != 1552)
        return std::string();
    return Answer(frame.messageId, std::string(frame.payload.begin(), frame.payload.end()));
}

std::string HorseWeaponResponder::Answer(uint32_t id, const std::string& payload)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    PlayFields in(payload);
    switch (id) {
        case kAskInfo:
            Say("mount weapon record 155201: stage " + std::to_string(m_record.stage) + " (155101)");
            return RecordFrame();
        case kAskWear: {
            int32_t high = 0, low = 0, action = 0;
            if (!in.U8(high) || !in.U8(low) || !in.U8(action)) {
                Say("mount weapon wear 155202 cut short: not answered");
                return std::string();
            }
            // The rank arrives high byte first: 0 and 2 make 2, 1 and 0 make 256. The cast
            // restores the sign, so 255 and 255 make -1, which the check below refuses.
            const int rank = static_cast<int16_t>(high << 8 | low);
            if (rank < 1 || rank > m_record.stage || action > 1) {
                Say("mount weapon wear 155202: rank " + std::to_string(rank) + " not reached, not answered");
                return std::string();
            }
            // Taking the weapon off stores the rank as well and only sets worn to 0, so the record
            // still tells which rank was asked for.
            m_record.wornRank = static_cast<int16_t>(rank);
            m_record.worn = static_cast<uint8_t>(action);
            Say("mount weapon wear 155202: rank " + std::to_string(rank) + (action ? " worn" : " taken off") +
                " (155102)");
            return Frame(kWorn, loopback::HorseWeaponWornPayload(m_heroId, m_record.wornRank, m_record.worn));
        }
        case kAskStageUp: {
            int32_t flag = 0;
            if (!in.U8(flag)) {
                Say("mount weapon stage-up 155204 cut short: not answered");
                return std::string();
            }
            // Checked before the attempt is counted, so requests at the top rank do not move the
            // cycle of three below.
            if (m_record.stage >= kTopRank) {
                Say("mount weapon stage-up 155204: at the top rank, not answered");
                return std::string();
            }
            loopback::HorseWeaponStageUpResult result;
            result.gained = kBlessStep;
            result.secondGain = 5;
            result.kind = 1;
            // Every third attempt succeeds, whatever the bless value. From the demo record the
            // first two attempts add kBlessStep each to 20, and the third sets bless to 0 and the
            // stage to 3. The counter runs on, so attempt six is the next success.
            if (++m_attempts % 3 == 0) {
                ++m_record.stage;
                m_record.bless = 0;
                result.done = 1;
                Say("mount weapon stage-up 155204: rank " + std::to_string(m_record.stage) + " reached (155104, 155101)");
                // Two frames in one string, the result first. The record is encoded after the
                // change, so it carries the new stage and the cleared bless.
                return Frame(kStageUpResult, loopback::HorseWeaponStageUpResultPayload(result)) + RecordFrame();
            }
            m_record.bless += kBlessStep;
            result.bless = m_record.bless;
            Say("mount weapon stage-up 155204: bless " + std::to_string(m_record.bless) + " (155104)");
            return Frame(kStageUpResult, loopback::HorseWeaponStageUpResultPayload(result));
        }
        case kAskGroupSkill: {
            int32_t slot = 0, skill = 0;
            if (!in.I32(slot) || !in.I32(skill)) {
                Say("mount weapon group skill 155205 cut short: not answered");
                return std::string();
            }
            // Both bounds count, which leaves seven skill ids. Limiting the slot here also limits
            // how far the list below can grow.
            if ((slot != 2 && slot != 3) || skill < 10010 || skill > 10016) {
                Say("mount weapon group skill 155205: slot " + std::to_string(slot) + ", skill " +
                    std::to_string(skill) + " refused, not answered");
                return std::string();
            }
            // The slot is a zero-based index, so the list must be longer than it before the
            // assignment. With the demo's two skills, slot 3 first adds two {0, 0} entries and
            // then fills the second; index 2 stays {0, 0} until it is chosen.
            while (m_record.skills.size() <= static_cast<size_t>(slot))
                m_record.skills.push_back({0, 0});
            m_record.skills[static_cast<size_t>(slot)] = {skill, 1};
            Say("mount weapon group skill 155205: slot " + std::to_string(slot) + " takes " + std::to_string(skill) +
                " (155101)");
            return RecordFrame();
        }
        default:
            return std::string();
    }
}

bool HorseWeaponResponder::WriteContent(const std::string& root)
{
    if (!uiw::SaveHorseWeaponAssets(root))
        return false;
    const std::vector<fixtures::Column> weaponColumns = fixtures::HorseWeaponTableColumns();
    fixtures::TableWriter weapons(weaponColumns);
    // Cells are pairs of column number and value. Column 25 equals the number of attribute rows
    // written for the rank further down: rank 2 gives 40 in both places, so keep the two formulas
    // alike.
    for (int rank = 1; rank <= kTopRank; ++rank)
        weapons.AddRow(fixtures::LayoutRow(weaponColumns, {{1, rank}, {2, kRankNames[rank - 1]}, {8, 10 * rank},
                                                           {10, 100 * rank}, {11, kMaterial}, {12, rank + 1},
                                                           {19, 50 * rank}, {25, 20 + 10 * rank}}));
    const std::vector<fixtures::Column> skillColumns = fixtures::HorseWeaponSkillTableColumns();
    fixtures::TableWriter skills(skillColumns);
    // Slots count from 1 here. The first two rows carry the skills 25001 and 25002 that DemoRecord
    // starts with.
    const struct {
        int slot, kind;
        const char* skill;
        int unlock, active;
    } kSlots[] = {{1, 2, "25001", 1, 1}, {2, 2, "25002", 1, 2}, {3, 1, "25003", 2, 2},
                  {4, 1, "25005", 3, 4}, {5, 2, "25007", 4, 5}};  // the sixth slot is built in
    for (const auto& s : kSlots)
        skills.AddRow(fixtures::LayoutRow(
            skillColumns, {{1, s.slot}, {2, s.kind}, {3, s.skill}, {4, s.unlock}, {5, s.active}}));
    const std::vector<fixtures::Column> attrColumns = fixtures::HorseWeaponAttrTableColumns();
    fixtures::TableWriter attrs(attrColumns);
    for (int rank = 1; rank <= kTopRank; ++rank)
        for (int level = 1; level <= 20 + 10 * rank; ++level) {
            // The first column joins rank and level into a key that is unique per row, such as
            // "2_5". The ranks have 30 to 100 levels, 520 rows in all.
            std::vector<std::pair<int, fixtures::Cell>> cells = {
                {1, std::to_string(rank) + "_" + std::to_string(level)}, {2, rank}, {3, level}};
            // Fills columns 4 to 12. For rank 2, level 5 and i = 3, column 6 gets 2 * 50 + 5 * 3 =
            // 115.
            for (int i = 1; i <= 9; ++i)
                cells.push_back({3 + i, rank * 50 + level * i});
            attrs.AddRow(fixtures::LayoutRow(attrColumns, cells));
        }
    // The tables are complete in memory before the first is written. A failed write skips the rest
    // and returns false, with the earlier files left in place.
    return weapons.WriteFile(root + "/res/d_horseweapon.res") &&
           skills.WriteFile(root + "/res/d_horseweapon_skill.res") &&
           attrs.WriteFile(root + "/res/d_horseweapon_attr.res");
}

}  // namespace devserver
