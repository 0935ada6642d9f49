/*
 * Answers the client's VIP, treasure-hunt and promoter requests from state held in memory, writes
 * the tables and layouts that go with them, and builds the promoter and lottery HTTP texts. A
 * request goes from answer to Answer, which drops foreign ids, takes the responder's mutex and
 * returns encoded frames, or an empty string for no reply. Requests build on each other in the
 * hunt: a throw moves the figure, kills fill a task, and an ended task makes the next throw hand
 * out a new one. Tables and replies share their constants, so both name the same cells, kills and
 * price.
 */
#include "devserver/VipHuntPlay.h"

#include <cstdio>

#include "devserver/BagPlay.h"
#include "devserver/PlayFields.h"
#include "devserver/ShopPlay.h"
#include "fixtures/PromoterMessages.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TaskMessages.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/VipTables.h"
#include "loopback/HuntMessages.h"
#include "loopback/ProtocolServer.h"
#include "ui/VipLayouts.h"

namespace devserver {

namespace {

const int kGoldMall = 2;  // the gold mall's shop type

const uint32_t kState = 147101;
const uint32_t kDailyClaim = 147201;
const uint32_t kAsk = 147202;
const uint32_t kTopClaim = 147203;

const uint32_t kHuntStep = 143101;
const uint32_t kHuntThrown = 143102;
const uint32_t kHuntBoard = 143103;
const uint32_t kHuntFork = 143105;
const uint32_t kHuntReward = 143106;
const uint32_t kHuntThrow = 143201;
const uint32_t kHuntAsk = 143202;
const uint32_t kHuntTaskEnd = 143203;
const uint32_t kHuntTaskRecord = 120111;
const uint32_t kTaskReport = 120102;
const uint8_t kHuntTaskKind = 3;  // 120102's kind of a palace-hunt task

const uint32_t kPromoterData = 198101;
const uint32_t kPromoterList = 198102;
const uint32_t kPromoterSms = 198103;
const uint32_t kPromoterBound = 198104;
const uint32_t kPromoterAsk = 198201;
const uint32_t kPromoterSmsAsk = 198202;
const uint32_t kPromoterBind = 198203;
const uint32_t kPromoterClaim = 198204;
const uint32_t kPromoterClaimInvited = 198205;

// Cells are numbered from 1 to 36, and the step after 36 leads back to 1.
const int kCells = 36;
// Applied where a free-throws cell adds throws; SetState stores whatever count it is given.
const uint8_t kMostThrows = 12;

void Say(const std::string& line) { PlaySay(line.c_str()); }

std::string Frame(uint32_t id, const fixtures::Bytes& body)
{
    return loopback::EncodeServerFrame(id, std::string(body.begin(), body.end()));
}

// The fields of a request after its id, strings with a 32-bit length; each read is false
// once the payload is used up.
class Fields {
public:
    explicit Fields(const std::string& payload) : m_payload(payload) {}
    bool I32(int32_t& v)
    {
        // m_at never passes the payload's size, so this unsigned subtraction cannot wrap. A failed
        // read of a number leaves the position where it was.
        if (m_payload.size() - m_at < 4)
            return false;
        uint32_t u = 0;
        // Most significant byte first: 00 00 01 02 reads as 258. The value is gathered unsigned,
        // so the shifts never touch a sign bit.
        for (int i = 0; i < 4; ++i)
            u = (u << 8) | static_cast<unsigned char>(m_payload[m_at++]);
        v = static_cast<int32_t>(u);
        return true;
    }
    bool U8(uint8_t& v)
    {
        if (m_payload.size() - m_at < 1)
            return false;
        v = static_cast<uint8_t>(m_payload[m_at++]);
        return true;
    }
    bool Text(std::string& v)
    {
        int32_t length = 0;
        // The sign is tested before the cast, as a negative length would become a huge size_t.
        // When the text is cut the four length bytes are already consumed, so a caller has to give
        // up after a false.
        if (!I32(length) || length < 0 || static_cast<size_t>(length) > m_payload.size() - m_at)
            return false;
        v = m_payload.substr(m_at, static_cast<size_t>(length));
        m_at += static_cast<size_t>(length);
        return true;
    }

private:
    // Held by reference: the payload must outlive the reader, so no temporary string may be passed
    // in.
    const std::string& m_payload;
    size_t m_at = 0;
};

// The demo item of the base package's item table.
const int kDemoItem = 20001;

}  // namespace

void AddGoldMallTexts(std::vector<std::pair<int, std::string> >& texts)
{
    const std::pair<int, const char*> mall[] = {
        {103110026, "元宝商城"}, {103110027, "热销道具"}, {103110028, "成长必备"}, {103110029, "礼金专区"},
        {103110032, "特惠"},     {103110018, "售价"},     {103110020, "原价"},     {103110019, "购买"},
    };
    for (const auto& t : mall)
        texts.emplace_back(t.first, t.second);
}

bool WriteVipHuntContent(const std::string& dir, int goalMapId)
{
    std::vector<fixtures::VipRowSpec> grades;
    for (unsigned type = 1; type <= 3; ++type) {
        fixtures::VipRowSpec row;
        row.type = type;
        row.name = type == 3 ? "至尊" : "VIP" + std::to_string(type);
        row.giftItemId = kDemoItem;
        // Grades 1, 2 and 3 give 10, 20 and 30 of the demo item's reward amount.
        row.rewardAmount1 = static_cast<int>(type) * 10;
        grades.push_back(row);
    }
    const std::vector<fixtures::Column> cellColumns = fixtures::ExplorepalaceMapTableColumns();
    fixtures::TableWriter cells(cellColumns);
    // Column 6 takes its kind from the same CellKind that ThrowFrames rewards by, so a cell drawn
    // from the table and the reward sent for it match.
    for (int n = 1; n <= kCells; ++n)
        cells.AddRow(fixtures::LayoutRow(cellColumns, {{1, n}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, HuntResponder::CellKind(n)}}));
    const std::vector<fixtures::Column> taskColumns = fixtures::TaskExplorepalaceTableColumns();
    fixtures::TableWriter tasks(taskColumns);
    // The kill goal and the price come from the constants that Killed and TaskEnd check. Changing
    // them in one place only would let the client show a goal the responder does not accept.
    tasks.AddRow(fixtures::LayoutRow(taskColumns, {{1, HuntResponder::kHuntTask},
                                                   {2, 0},
                                                   {3, 0},
                                                   {4, HuntResponder::KillText(goalMapId)},
                                                   {5, HuntResponder::kHuntExperience},
                                                   {6, HuntResponder::kHuntSecond},
                                                   {7, HuntResponder::kHuntEnergy},
                                                   {8, 0},
                                                   {9, 0},
                                                   {10, HuntResponder::kHuntPrice}}));
    // Filled field by field: GCC 12 under ThreadSanitizer warns of a braced list of these rows.
    std::vector<fixtures::TopVipRewardRow> rewards(2);
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i].id = kDemoItem;
        rewards[i].num = static_cast<int>(i) + 1;
    }
    // The descriptions of the gold mall's goods, one on each of its three pages: a cell whose
    // goods have none is left out.
    const std::vector<fixtures::Column> shopColumns = fixtures::ShopTableColumns();
    fixtures::TableWriter shops(shopColumns);
    const char* const descriptions[] = {"药品;回复气血", "丹药;提升修为", "礼金;绑定元宝购买"};
    for (int page = 1; page <= 3; ++page)
        for (const fixtures::ShopGoodsEntry& goods : ShopResponder::DemoGoods(kGoldMall, page))
            shops.AddRow(
                fixtures::LayoutRow(shopColumns, {{1, goods.goodsId}, {2, kGoldMall}, {21, descriptions[page - 1]}}));
    // The && chain stops at the first write that fails, so a false result can leave the later
    // files unwritten while the earlier ones are already there.
    return uiw::SaveVipAssets(dir) && uiw::SaveVipShopAssets(dir) && shops.WriteFile(dir + "/res/d_shop.res") &&
           fixtures::VipTable(grades).WriteFile(dir + "/res/d_vip.res") &&
           fixtures::WriteTopVipRewardList(dir, rewards) &&
           cells.WriteFile(dir + "/res/d_explorepalace_map.res") &&
           tasks.WriteFile(dir + "/res/d_task_explorepalace.res");
}

// ---- VIP ----

std::string VipResponder::StatePayload(const State& s)
{
    // The order of the fields is the wire layout of 147101: three 32-bit values, then the top-VIP
    // state as a single byte.
    fixtures::ByteWriter w;
    w.I32(s.vipType).I32(s.leftSeconds).I32(s.dailyState).U8(s.topState);
    return std::string(w.bytes().begin(), w.bytes().end());
}

void VipResponder::SetState(const State& s)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_state = s;
}

// Returns a copy taken under the lock, so the caller can read it while requests go on changing the
// original.
VipResponder::State VipResponder::GetState()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_state;
}

std::string VipResponder::answer(const loopback::ReceivedFrame& frame) { return Answer(frame.messageId); }

std::string VipResponder::Answer(uint32_t id)
{
    // The ask and both claims share one reply, the whole state. A claim clears its own field
    // first, so the state sent back already shows the reward as taken.
    if (id != kAsk && id != kDailyClaim && id != kTopClaim)
        return std::string();
    std::lock_guard<std::mutex> hold(m_mutex);
    // Each accepted id is recorded, including a claim repeated after its state is already 0, which
    // is answered the same way again.
    m_taken.push_back(id);
    if (id == kDailyClaim) {
        m_state.dailyState = 0;
        PlaySay("the daily VIP reward claimed (147201)");
    } else if (id == kTopClaim) {
        m_state.topState = 0;
        PlaySay("the top-VIP reward claimed (147203)");
    }
    return loopback::EncodeServerFrame(kState, StatePayload(m_state));
}

std::vector<uint32_t> VipResponder::taken()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_taken;
}

VipResponder& VipResponder::Shared()
{
    // Built on the first call and shared from then on; the language makes this initialisation
    // happen once even with several threads calling.
    static VipResponder s_vip;
    return s_vip;
}

// ---- treasure hunt ----

std::string HuntResponder::KillText(int goalMapId)
{
    // monster_kills_map_column_row, one goal
    return std::to_string(kHuntMonster) + "_" + std::to_string(kHuntKills) + "_" + std::to_string(goalMapId) + "_" +
           std::to_string(kHuntGoalX) + "_" + std::to_string(kHuntGoalY);
}

void HuntResponder::AddTexts(std::vector<std::pair<int, std::string> >& texts)
{
    // The board's labels, its news' reward names and the task button's two faces.
    const std::pair<int, const char*> board[] = {
        {103910001, "寻宝规则"}, {103910002, "任务奖励"}, {103910003, "经验"},     {103910004, "真气"},
        {103910005, "目标个数"}, {103910006, "目标怪物"}, {103910007, "任务目标"}, {103910008, "地宫寻宝"},
        {103920001, "铜钱"},     {103920003, "经验"},     {103920004, "真气"},     {103920012, "完成任务获得:"},
        {103920013, "获得:"},    {103920014, "获得:"},    {103920021, "交付任务"}, {103920022, "立即完成"},
    };
    for (const auto& t : board)
        texts.emplace_back(t.first, t.second);
}

// The four kinds repeat around the board: cell 1 is 1003, cell 2 is 1004, cell 3 is 1005 and cell
// 4 is 1002.
int HuntResponder::CellKind(int cell) { return 1002 + cell % 4; }

bool HuntResponder::IsFork(int cell) { return cell == 3 || cell == 17 || cell == 20 || cell == 34; }

// The direction of the step that leaves a cell, the same along each run of nine: leaving cell 9 is
// still 2, leaving cell 10 is 0. Whatever lies outside 1 to 27 gets 4.
int8_t HuntResponder::StepDirection(int cell)
{
    if (cell >= 1 && cell <= 9)
        return 2;
    if (cell >= 10 && cell <= 18)
        return 0;
    if (cell >= 19 && cell <= 27)
        return 6;
    return 4;
}

int HuntResponder::NextCell(int cell) { return cell >= kCells ? 1 : cell + 1; }

void HuntResponder::SetState(const State& s)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_state = s;
}

HuntResponder::State HuntResponder::GetState()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_state;
}

void HuntResponder::SetDice(const std::vector<uint8_t>& numbers)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    // An empty list is ignored and the old dice stay, because ThrowFrames indexes m_dice and takes
    // a remainder by its size. A new list starts again at its first number.
    if (numbers.empty())
        return;
    m_dice = numbers;
    m_nextDie = 0;
}

std::string HuntResponder::answer(const loopback::ReceivedFrame& frame)
{
    return Answer(frame.messageId, frame.payload);
}

std::string HuntResponder::Answer(uint32_t id, const std::string& payload)
{
    if (id != kHuntAsk && id != kHuntThrow && id != kHuntTaskEnd)
        return std::string();
    // The lock is taken here once for the whole request. BoardFrames, TaskEnd, ThrowFrames and
    // RecordFrame rely on it and must not lock again, since a std::mutex cannot be taken twice by
    // one thread.
    std::lock_guard<std::mutex> hold(m_mutex);
    if (id == kHuntAsk) {
        m_taken.push_back(id);
        return BoardFrames();
    }
    if (id == kHuntTaskEnd)
        return TaskEnd(payload);
    // The count has to be above 0 before ThrowFrames runs: its decrement is cast to uint8_t and
    // would turn 0 into 255.
    if (m_state.throws == 0) {
        PlaySay("a treasure-hunt throw without throws left, not answered (143201)");
        return std::string();
    }
    m_taken.push_back(id);
    return ThrowFrames();
}

std::string HuntResponder::BoardFrames()
{
    loopback::HuntBoard board;
    board.elapsed = m_state.elapsed;
    // Any state without a task, 0 included, is sent as -1.
    board.task = m_state.task > 0 ? m_state.task : -1;
    board.cell = m_state.cell;
    board.throws = m_state.throws;
    board.sex = m_state.sex;
    // The board fills its form from the hero's record of the task: it comes first. The
    // task logic takes a second copy of a task held as its kill count.
    const std::string frames = board.task > 0 ? RecordFrame() : std::string();
    Say("the treasure-hunt board, the figure on cell " + std::to_string(m_state.cell) + ", " +
        std::to_string(m_state.throws) + " throws left" +
        (board.task > 0 ? ", hunt task " + std::to_string(board.task) + " with " + std::to_string(m_state.kills) +
                              " of " + std::to_string(kHuntKills) + " kills (120111, 143103)"
                        : " (143103)"));
    return frames + loopback::EncodeServerFrame(kHuntBoard, loopback::HuntBoardPayload(board));
}

// Builds the 120111 frame from the current state; the caller holds the mutex.
std::string HuntResponder::RecordFrame() const
{
    fixtures::TreasureHuntTaskRecord record;
    record.instanceId = m_state.instance;
    record.palaceTaskId = m_state.task;
    // The record carries the running total, not the last kill alone, so sending it again does not
    // depend on what was sent before.
    record.progress.kills = {{kHuntMonster, m_state.kills}};
    fixtures::ByteWriter w;
    record.Write(w);
    return Frame(kHuntTaskRecord, w.bytes());
}

// Takes the mutex itself, so it is for callers outside the responder's locked methods. The result
// is the frame to send, or empty when no task is held, the monster is another one or the goal is
// already reached; the count therefore never climbs past kHuntKills here.
std::string HuntResponder::Killed(int monsterTemplate)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    if (m_state.task <= 0 || monsterTemplate != kHuntMonster || m_state.kills >= kHuntKills)
        return std::string();
    ++m_state.kills;
    Say("a kill for the treasure-hunt task " + std::to_string(m_state.task) + ": " + std::to_string(m_state.kills) +
        " of " + std::to_string(kHuntKills) + " (120111)");
    return RecordFrame();
}

std::string HuntResponder::TaskEnd(const std::string& payload)
{
    Fields in(payload);
    uint8_t mode = 0;
    int32_t task = 0;
    if (!in.U8(mode) || !in.I32(task)) {
        PlaySay("a cut treasure-hunt task end, not answered (143203)");
        return std::string();
    }
    // The task has to be the one held now. After an end m_state.task is -1, so the same request
    // sent twice is refused the second time.
    const bool held = task > 0 && task == m_state.task;
    // Mode 0 hands in and needs all the kills; mode 1 pays and ends the task at any kill count.
    // Other modes are refused.
    const bool ends = held && (mode == 1 || (mode == 0 && m_state.kills >= kHuntKills));
    if (!ends) {
        Say("the treasure-hunt task end of task " + std::to_string(task) + " in mode " + std::to_string(mode) +
            (held ? " short of its kills" : " not held") + ", not answered (143203)");
        return std::string();
    }
    std::string paid;
    // Payment comes after the checks above, so a refused end costs nothing, and before the state
    // changes, so a lack of gold leaves the task held. Without a purse mode 1 ends the task for
    // free.
    if (mode == 1 && m_purse && !m_purse->TakeGold(kHuntPrice, paid)) {
        Say("the treasure-hunt task " + std::to_string(task) + " paid for without " + std::to_string(kHuntPrice) +
            " gold, not answered (143203)");
        return std::string();
    }
    // Text in paid can only come from TakeGold, so m_purse is not null here.
    if (!paid.empty())
        Say("the treasure-hunt task's price taken: " + std::to_string(kHuntPrice) + " gold, " +
            std::to_string(m_purse->gold()) + " left (104106)");
    m_taken.push_back(kHuntTaskEnd);
    const uint64_t ended = m_state.instance;
    // The instance number stays as it is until the next task raises it. nextDue tells the next
    // throw to hand out that task.
    m_state.task = -1;
    m_state.kills = 0;
    m_state.nextDue = true;
    fixtures::TaskFinished done;
    done.kind = kHuntTaskKind;
    done.taskId = task;
    done.instanceId = ended;
    Say("the treasure-hunt task " + std::to_string(task) + (mode == 0 ? " handed in" : " finished by paying") +
        ", the board shows the die again (143203, 120102)");
    // The purse's bytes go ahead of the task report in the same reply.
    return paid + Frame(kTaskReport, done.Encode());
}

// Only the pointer is kept, so the purse has to stay alive as long as tasks can be ended. Null
// switches payment off.
void HuntResponder::SetPurse(BagResponder* purse)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_purse = purse;
}

std::vector<std::string> HuntResponder::Fly(const std::string& payload, int heroMap, uint64_t heroId, int& targetMap,
                                            int& column, int& row)
{
    const int kTile = 25;
    Fields in(payload);
    int32_t high = 0, low = 0, map = 0, x = 0, y = 0, line = 0;
    // Six 32-bit fields are expected. The three output parameters are written only once the flight
    // is accepted, so the caller must look at them only when frames come back.
    if (!in.I32(high) || !in.I32(low) || !in.I32(map) || !in.I32(x) || !in.I32(y) || !in.I32(line)) {
        PlaySay("a cut treasure-hunt flight, not answered (120212)");
        return {};
    }
    // The low half goes through uint32_t first: a negative int32_t widened directly would fill the
    // upper half with ones. High 1 and low -1 give 8589934591.
    const uint64_t instance = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
    {
        // The lock covers only the comparison with the held task; everything after it works on the
        // request's own values.
        std::lock_guard<std::mutex> hold(m_mutex);
        if (m_state.task <= 0 || instance != m_state.instance) {
            Say("a treasure-hunt flight for instance " + std::to_string(instance) + ", not the task held (120212)");
            return {};
        }
    }
    targetMap = map;
    column = x;
    row = y;
    // The middle of the tile: column 10 gives 10 * 25 + 12 = 262.
    const int px = x * kTile + kTile / 2, py = y * kTile + kTile / 2;
    Say("the VIP hero flies to the treasure-hunt goal, map " + std::to_string(map) + " tile (" + std::to_string(x) +
        ", " + std::to_string(y) + ")" + (map == heroMap ? " (120212, 101128)" : " (120212, a transfer)"));
    // On the hero's own map one position frame with the hero's id is enough. Another map takes a
    // transfer start followed by its end, and the caller learns the new map from targetMap.
    if (map == heroMap)
        return {Frame(101128, fixtures::ByteWriter().U64(heroId).I16(static_cast<int16_t>(px))
                                  .I16(static_cast<int16_t>(py)).bytes())};
    return {fixtures::TransferStartFrame(map), fixtures::TransferEndFrame(1, px, py)};
}

// Plays one throw from die to reward and returns all its frames in the order the client should see
// them. The caller holds the mutex and has checked that a throw is left.
std::string HuntResponder::ThrowFrames()
{
    // The dice are used in turn and start over: with 3 and 5 set, the throws give 3, 5, 3.
    const uint8_t number = m_dice[m_nextDie];
    m_nextDie = (m_nextDie + 1) % m_dice.size();
    // Lowered before 143102 is built, so that frame shows the count after this throw.
    m_state.throws = static_cast<uint8_t>(m_state.throws - 1);
    std::string frames = loopback::EncodeServerFrame(kHuntThrown,
                                                     loopback::HuntThrowPayload(number, m_state.throws, m_state.elapsed));
    // A cell outside the board counts as cell 1, which keeps the walk within 1 to 36.
    int cell = m_state.cell >= 1 && m_state.cell <= kCells ? m_state.cell : 1;
    std::string walked;
    // From cell 2 with a 2, the first step goes in direction 2 to fork 3 and announces its wheel.
    // The second sends the wheel frame for 3 and then the step to 4, a cell of kind 1002.
    for (int step = 0; step < number; ++step) {
        // Read before the cell moves on, because it belongs to the cell being left.
        const int8_t direction = StepDirection(cell);
        // The wheel turns before the step out of a fork and stops on the way taken.
        if (IsFork(cell))
            frames += loopback::EncodeServerFrame(kHuntFork,
                                                  loopback::HuntForkPayload(static_cast<uint8_t>(cell), direction));
        cell = NextCell(cell);
        // A fork reached with steps left is followed by its wheel: the die stays locked longer.
        const bool wheelNext = IsFork(cell) && step + 1 < number;
        // The last field is the wheel's direction, or -1 for none. A figure that ends its walk on
        // a fork gets -1 here, and the wheel frame opens the next throw instead.
        frames += loopback::EncodeServerFrame(
            kHuntStep, loopback::HuntStepPayload(direction, static_cast<uint8_t>(cell), 0,
                                                 wheelNext ? StepDirection(cell) : static_cast<int8_t>(-1)));
        walked += (walked.empty() ? "" : ",") + std::to_string(cell);
    }
    m_state.cell = static_cast<uint8_t>(cell);
    const int kind = CellKind(cell);
    std::vector<loopback::HuntReward> rewards;
    // Only the cell where the walk ends pays; those passed on the way do not. From 11 throws two
    // more would make 13, so 12 are kept. 143102 was built earlier and carries the count without
    // them.
    if (kind == 1002) {
        // The free-throws cell: two more, up to the most a hero holds.
        m_state.throws = static_cast<uint8_t>(m_state.throws + 2 > kMostThrows ? kMostThrows : m_state.throws + 2);
    } else if (kind == 1003) {
        rewards.push_back(loopback::HuntReward(0, -4, 1000));  // experience
    } else if (kind == 1004) {
        rewards.push_back(loopback::HuntReward(0, -1, 200));
    } else {
        rewards.push_back(loopback::HuntReward(0, -3, 300));  // true energy
    }
    frames += loopback::EncodeServerFrame(kHuntReward, loopback::HuntRewardPayload(kind, rewards, 0));
    Say("the treasure-hunt throw: " + std::to_string(number) + ", the figure walks cells " + walked +
        " to a cell of kind " + std::to_string(kind) + ", " + std::to_string(m_state.throws) +
        " throws left (143102, 143101, 143106)");
    // Due only after TaskEnd, and used up by one throw. The raised instance makes Fly refuse a
    // flight that still names the ended task. The new record comes after the reward in the reply.
    if (m_state.nextDue && m_state.task < 0) {
        m_state.nextDue = false;
        m_state.task = kHuntTask;
        m_state.kills = 0;
        ++m_state.instance;
        frames += RecordFrame();
        Say("the cell hands out the next treasure-hunt task " + std::to_string(m_state.task) + " (120111)");
    }
    return frames;
}

std::vector<uint32_t> HuntResponder::taken()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_taken;
}

HuntResponder& HuntResponder::Shared()
{
    // The lambda runs once and sets the first task and the purse before any caller gets the
    // object, so nobody can see the responder half prepared.
    static HuntResponder& s_hunt = *[] {
        static HuntResponder hunt;
        State s;
        s.task = kHuntTask;
        hunt.SetState(s);
        hunt.SetPurse(&BagResponder::Shared());
        return &hunt;
    }();
    return s_hunt;
}

// ---- promoter ----

PromoterResponder::PromoterResponder()
{
    // A list of kind k sits at index k - 1. Tier ids differ between the two lists, and a claim is
    // searched only in the list of its own kind.
    m_state.tiers[0] = {{1, 5, 3, 5}, {2, 10, 0, 5}, {3, 20, 0, 5}};
    m_state.tiers[1] = {{11, 1, 1, 1}};
    m_known = {{"P100", {901, "引路人"}}};
}

void PromoterResponder::SetState(const State& s)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_state = s;
}

PromoterResponder::State PromoterResponder::GetState()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_state;
}

void PromoterResponder::SetKnown(const std::map<std::string, Inviter>& known)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    m_known = known;
}

std::string PromoterResponder::answer(const loopback::ReceivedFrame& frame)
{
    return Answer(frame.messageId, frame.payload);
}

// kind must be 1 or 2, as it indexes the tiers directly; Answer lets no other value through. The
// caller holds the mutex.
std::string PromoterResponder::ListFrame(int kind)
{
    fixtures::PromoterTierList list;
    list.kind = kind;
    for (const Tier& t : m_state.tiers[kind - 1]) {
        fixtures::PromoterTier tier;
        tier.rewardId = t.id;
        tier.maxNum = t.maxNum;
        tier.canGetNum = t.canGetNum;
        tier.curNum = t.curNum;
        // Derived from the remaining count, so a tier claimed down to 0 turns off by itself in the
        // list sent after the claim.
        tier.canGet = t.canGetNum > 0 ? 1 : 0;
        list.tiers.push_back(tier);
    }
    return Frame(kPromoterList, list.Encode());
}

std::string PromoterResponder::Claim(int kind, int32_t count, int32_t tierId)
{
    for (Tier& t : m_state.tiers[kind - 1]) {
        if (t.id != tierId)
            continue;
        // Zero, negative and too large counts end in the unanswered case below and change nothing.
        // With 3 left, a claim of 2 leaves 1, and a second claim of 2 gets no reply.
        if (count < 1 || count > t.canGetNum)
            break;
        t.canGetNum -= count;
        m_claims.push_back({tierId, count});
        Say("promoter tier " + std::to_string(tierId) + " claimed " + std::to_string(count) +
            " times, the list of kind " + std::to_string(kind) + " again (198102)");
        return ListFrame(kind);
    }
    Say("a promoter claim of tier " + std::to_string(tierId) + " for " + std::to_string(count) +
        " not answered");
    return std::string();
}

std::string PromoterResponder::Answer(uint32_t id, const std::string& payload)
{
    // Relies on the five request ids running from 198201 to 198205 without a gap; an id added
    // between them would fall through to the claims at the end.
    if (id < kPromoterAsk || id > kPromoterClaimInvited)
        return std::string();
    std::lock_guard<std::mutex> hold(m_mutex);
    Fields in(payload);
    if (id == kPromoterAsk) {
        int32_t kind = -1;
        if (!in.I32(kind))
            return std::string();
        // Kinds 1 and 2 ask for a tier list and 0 for the promoter's own data; the rest get no
        // reply.
        if (kind == 1 || kind == 2) {
            Say("the promoter's tier list of kind " + std::to_string(kind) + " (198102)");
            return ListFrame(kind);
        }
        if (kind != 0)
            return std::string();
        fixtures::PromoterData d;
        d.showAccept = m_state.showAccept;
        d.promId = m_state.promId;
        d.inviteNum = m_state.inviteNum;
        d.fromPromId = m_state.fromPromId;
        // The inviter's role and name go out only once a promoter is bound; until then they are 0
        // and empty.
        d.fromRoleId = m_state.fromPromId.empty() ? 0 : m_state.from.roleId;
        d.fromName = m_state.fromPromId.empty() ? std::string() : m_state.from.name;
        d.smsNum = m_state.smsNum;
        Say("the promoter data of " + m_state.promId + " (198101)");
        return Frame(kPromoterData, d.Encode());
    }
    if (id == kPromoterSmsAsk) {
        Say("the invitation text's data (198103)");
        return Frame(kPromoterSms, fixtures::PromoterSmsData(m_state.promId, m_state.smsNum));
    }
    if (id == kPromoterBind) {
        std::string device, promId;
        // The device text is read only to get to the promoter id behind it.
        if (!in.Text(device) || !in.Text(promId))
            return std::string();
        const auto known = m_known.find(promId);
        // A bind counts once, never to the hero's own id and only to a known promoter. A refusal
        // is still answered, with result 0 and the state untouched.
        const bool bound = m_state.fromPromId.empty() && promId != m_state.promId && known != m_known.end();
        if (bound) {
            m_state.fromPromId = promId;
            m_state.from = known->second;
        }
        Say("the bind to promoter " + promId + (bound ? " taken" : " refused") + " (198104)");
        return Frame(kPromoterBound, fixtures::PromoterBindResult(bound ? 1 : 0));
    }
    // Both claim ids carry the same two numbers, the count before the tier; the id alone decides
    // which list is meant.
    int32_t count = 0, tierId = 0;
    if (!in.I32(count) || !in.I32(tierId))
        return std::string();
    return Claim(id == kPromoterClaim ? 1 : 2, count, tierId);
}

std::vector<std::pair<int32_t, int32_t>> PromoterResponder::claims()
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_claims;
}

PromoterResponder& PromoterResponder::Shared()
{
    static PromoterResponder s_promoter;
    return s_promoter;
}

// ---- HTTP ----

const char* const kPromoterListPath = "/valto/Promoter.xml";
// LotteryKeyTemplate sends the client to this path and LotteryReply compares with it, so the two
// stay in step.
const char* const kLotteryKeyPath = "/valto/lottery/key";

std::string PromoterListDocument(const std::string& origin)
{
    return fixtures::PromoterListXml({{"0", {{"Name", "演示侠客"}, {"Url", origin + "/valto/invite"}}}});
}

std::string LotteryKeyTemplate(const std::string& origin)
{
    // The placeholders stay in the text to be filled in later, in the order user, role, platform,
    // agent, zone.
    return origin + kLotteryKeyPath + "?user=%s&role=%s&platform=%d&agent=%s&zone=%d";
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // -1 marks a character that is no hex digit; Unescaped uses it to tell a broken escape.
    return -1;
}

// A query value with its %XX escapes undone; a broken escape stays as it is.
std::string Unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text before either is read. "%41" becomes "A", while
        // "%4" at the end and "%zz" are copied unchanged, one character at a time.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string QueryField(const std::string& target, const std::string& key)
{
    const size_t q = target.find('?');
    if (q == std::string::npos)
        return std::string();
    const std::string query = target.substr(q + 1);
    // The position after the last pair is size + 1, which ends the loop; a target ending in "?"
    // still gets one pass over an empty pair.
    for (size_t at = 0; at <= query.size();) {
        size_t amp = query.find('&', at);
        if (amp == std::string::npos)
            amp = query.size();
        const std::string pair = query.substr(at, amp - at);
        // The "=" belongs to the comparison, so "user" does not match "username=x". The first
        // match wins. Escapes are undone only after the split, so a "%26" inside a value becomes
        // "&" without cutting it.
        if (pair.compare(0, key.size() + 1, key + "=") == 0)
            return Unescaped(pair.substr(key.size() + 1));
        at = amp + 1;
    }
    return std::string();
}

// A JSON string literal: quotes, backslashes and control bytes escaped.
std::string JsonText(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            // A quote or backslash in the text gets a backslash in front, so it cannot end the
            // literal early.
            out += '\\';
            // Without the cast, bytes of UTF-8 text would be negative where char is signed and be
            // taken for control bytes.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string LotteryReply(const std::string& target, bool* found)
{
    *found = false;
    // With no "?" find gives npos and substr keeps the whole target, so a bare path passes here
    // and then fails for its missing role.
    if (target.substr(0, target.find('?')) != kLotteryKeyPath)
        return std::string();
    const std::string role = QueryField(target, "role");
    // The role must be digits only. Otherwise the reply is empty and found stays false, the same
    // as for another path.
    if (role.empty() || role.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    *found = true;
    // For role=42 and user=ann the reply is {"key":"R-42","point":"100","key2":"A-ann"}. A missing
    // user leaves just "A-".
    return "{\"key\":" + JsonText("R-" + role) + ",\"point\":\"100\",\"key2\":" +
           JsonText("A-" + QueryField(target, "user")) + "}";
}

}  // namespace devserver
