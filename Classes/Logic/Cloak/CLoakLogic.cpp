/*
 * Keeps the hero's cloak record, as last told by the server, beside the cloak and stone tables,
 * and works out attributes, fight power and stage-up conditions from the two. Construction loads
 * the tables, starts listening and asks for the record; answers arrive through MessageProc, which
 * changes the record and then sends a client message so that windows redraw. Update runs the
 * record's two times down between answers. The record holds ids, and names, costs and attributes
 * are looked up in the tables at each use, so a lookup can give null and callers test for it. The
 * to-do list events use the same data to post or withdraw reminders.
 */
#include "Logic/Cloak/CLoakLogic.h"

#include <cstring>
#include <vector>

#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/TableFile.h"
#include "Config/UITextFormat.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Cloak/LegendReminders.h"
#include "Logic/Cloak/LegendState.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {
const int kLegendTabCloak = 1;
// The ids of the two to-do entries. Posting, withdrawing and the click test must use the same id
// for an entry.
const int kReminderStageUp = 40;
const int kReminderBless = 41;
const int kCloakFunction = 921;
// The stage-up entry's text is filled into a buffer of 512 bytes.
const std::size_t kStageUpTextBytes = 511;
const char* const kLog = "CCLoakLogic.log";
const char* const kDataLog = "CCloakDataMgr.log";

bool ReadStones(CDataParse& in, unsigned int length, std::vector<SCloakStoneInfo>& out) {
    return ReadLegendStones(in, length, CCLoakLogic::kGrids, &SCloakStoneInfo::byGrid, &SCloakStoneInfo::nItemID, out);
}

// A missing guide counts as closed, so no reminder is posted and no click opens the window.
bool FunctionOpen(int id) {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

// The level-up step of the hero's cloak for the material and the money test; null after
// the test's log line.
SLevelUpData* StepOf(const CCLoakLogic& logic, CBackPackage*& bag, const char* test) {
    // The bag is handed out through the reference even when the step is null. A non-null step
    // means the bag was found as well, which is why the callers test the step alone before using
    // the bag.
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    bag = CBackPackage::GetInstance();
    if (!levels || !bag) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::%s the data manager is null", test);
        return nullptr;
    }
    // The step is reached in two hops: the held cloak id finds the table row, and the row's
    // nLevelUpID finds the step.
    const int cloakId = logic.GetCloakInfo()->stInfo.nCloakID;
    const SCloak* row = logic.GetCloakData(cloakId);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::%s get the cloak data of %d failed!!!", test, cloakId);
        return nullptr;
    }
    SLevelUpData* step = levels->GetLevelUpDataByID(row->nLevelUpID);
    if (!step) Sarnik::CLog::Log(kLog, "CCLoakLogic::%s the level up data is null", test);
    return step;
}
}  // namespace

// Returns a reference, not a copy: either the held record, which later messages and Update change
// in place, or a shared empty one while there is no logic object.
const SCloakInfo& HeroCloakInfo() {
    static const SCloakInfo none;
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    return logic ? logic->GetCloakInfo()->stInfo : none;
}

const SCloak* CloakRowOf(int id) {
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    return logic ? logic->GetCloakData(id) : nullptr;
}

CCLoakLogic::CCLoakLogic() : CSingleton("Classes/Logic/Cloak/CLoakLogic", "CCLoakLogic", 24) { Init(); }

CCLoakLogic::~CCLoakLogic() {
    ClearResData();
    m_listeners.Clear();
}

// Load results are not tested: with a table missing, the lookups find no row and return null. The
// request goes out last, when the tables and listeners are in place for the answer.
void CCLoakLogic::Init() {
    InitByFile("res/d_cloak.res", FILE_TYPE_CLOAK);
    InitByFile("res/d_cloak_stone.res", FILE_TYPE_CLOAK_STONE);
    m_listeners.Listen(CPresageLogic::GetInstance(), CProphetNotifyCheck::EventName, this,
                       &CCLoakLogic::OnEvtProphetNotifyCheck);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this,
                       &CCLoakLogic::OnEvtProphetNotifyClick);
    MsgCSReqCloakInfo().SendMsg();
}

bool CCLoakLogic::InitByFile(const char* path, EFileType kind) {
    if (!path || !*path) {
        Sarnik::CLog::Log(kDataLog, "CCloakDataMgr::InitByFile the file name is wrong!!!");
        return false;
    }
    const std::string relPath(path);
    // Keeps what follows the last slash: "res/d_cloak.res" gives "d_cloak.res". Without a slash,
    // rfind gives npos, adding 1 wraps to 0 and the whole path is the name.
    STableFile file(relPath.substr(relPath.rfind('/') + 1), relPath);
    file.logFile = kDataLog;
    file.noPathText = "CCloakDataMgr::InitByFile get the full file namefailed!!!";
    file.openFailText = "CCloakDataMgr::InitByFile open file failed!!!";
    if (kind == FILE_TYPE_CLOAK) {
        file.allocFailText = "CCloakDataMgr::InitByFile malloc SCloak memory failed!!!";
        return LoadTableRows<SCloak>(
                   file,
                   [](CDataParse& in, SCloak& row) {
                       // The reads follow the column order of the table, so a column that is not
                       // used must still be read to reach the next one.
                       row.nID = in.ReadINT();
                       row.nStage = in.ReadINT();
                       row.nStar = in.ReadINT();
                       row.strName = in.ReadString();
                       row.nOpenGrid = in.ReadINT();
                       row.nCol6 = in.ReadINT();
                       row.nNextID = in.ReadINT();
                       row.nStarFlag = in.ReadINT();
                       row.nAttrID = in.ReadINT();
                       row.nLevelUpID = in.ReadINT();
                       // The number becomes a one-character string from its low byte: 65 gives
                       // "A", and so does 321, which is 256 more. A 0 gives a string of length 1
                       // holding a zero byte, not an empty string.
                       row.strCol11 = std::string(1, static_cast<char>(in.ReadINT() & 0xff));
                       row.strCol12 = in.ReadString();
                       row.strCol13 = in.ReadString();
                       row.strCol14 = in.ReadString();
                   },
                   [this](std::unique_ptr<SCloak> row) { m_listCloak.push_back(std::move(row)); }) == 1;
    }
    if (kind == FILE_TYPE_CLOAK_STONE) {
        file.allocFailText = "CCloakDataMgr::InitByFile malloc SCloakStone memory failed!!!";
        return LoadTableRows<SCloakStone>(
                   file,
                   [](CDataParse& in, SCloakStone& row) {
                       row.nID = in.ReadINT();
                       row.nGrid = in.ReadINT();
                       row.nLevel = in.ReadINT();
                       row.nCol4 = in.ReadINT();
                       row.nMergeCount = in.ReadINT();
                       row.nCol6 = in.ReadINT();
                       for (int& attr : row.nAttr) attr = in.ReadINT();
                   },
                   [this](std::unique_ptr<SCloakStone> row) { m_listCloakStone.push_back(std::move(row)); }) == 1;
    }
    return true;
}

// The lists own their rows, so pointers handed out by GetCloakData, GetCloakStoneData and
// GetCloakStoneInfo are dead after this.
void CCLoakLogic::ClearResData() {
    m_listCloak.clear();
    m_listCloakStone.clear();
}

// Searches from the front, so the first row wins when an id occurs twice. The row stays owned by
// the list; callers must not delete it.
const SCloak* CCLoakLogic::GetCloakData(int id) const {
    for (const auto& row : m_listCloak)
        if (row->nID == id) return row.get();
    return nullptr;
}

const SCloakStone* CCLoakLogic::GetCloakStoneData(int itemId) const {
    for (const auto& row : m_listCloakStone)
        if (row->nID == itemId) return row.get();
    return nullptr;
}

const SCloakStone* CCLoakLogic::GetCloakStoneInfo(int grid) const {
    // Must come before the cast to unsigned char, where 256 would turn into 0 and give the stone
    // of grid 0. Null also stands for an empty grid and for a stone without a table row.
    if (grid < 0 || grid > 255) return nullptr;
    auto it = m_stCloakInfo.stInfo.mapStone.find(static_cast<unsigned char>(grid));
    return it == m_stCloakInfo.stInfo.mapStone.end() ? nullptr : GetCloakStoneData(it->second.nItemID);
}

// True means the id belongs to the cloak, even when its payload was garbled and dropped.
bool CCLoakLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kCloakInfo: _OnInfo(payload, length); return true;
        case MsgId::kCloakLevelUpResult: _OnLevelUp(payload, length); return true;
        case MsgId::kCloakStoneSetResult: _OnStoneSet(payload, length); return true;
        case MsgId::kPlayerCloak: _OnOther(id, payload, length); return true;
        case MsgId::kCloakMessage105: return true;
        default: return false;
    }
}

// Read into a copy that replaces the held record only when complete.
void CCLoakLogic::_OnInfo(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    MsgSCResCloakInfo info;
    info.llPlayerID = static_cast<long long>(in.ReadINT_64());
    info.stInfo.nCloakID = in.ReadINT();
    info.stInfo.dLifeTime = in.ReadINT();
    info.stInfo.nBless = in.ReadINT();
    info.stInfo.fBlessTime = static_cast<float>(in.ReadINT());
    std::vector<SCloakStoneInfo> stones;
    if (!ReadStones(in, length, stones) || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic: a garbled 170101 of %u bytes is dropped", length);
        return;
    }
    // A grid listed twice keeps its first stone.
    for (const SCloakStoneInfo& stone : stones) info.stInfo.mapStone.emplace(stone.byGrid, stone);
    // Replaces the whole record, stones included, so a grid missing from the message becomes
    // empty. This comes before the update message so that its receivers read the new values.
    m_stCloakInfo = info;
    OpenLegendOnPurchase(&CGlobalInstanceMsg::getActCloak, &CGlobalInstanceMsg::setActCloak, kLegendTabCloak);
    MsgCCUpdateCloakInfo().send();
}

void CCLoakLogic::_OnLevelUp(const void* payload, unsigned int length) {
    SLegendLevelUp answer;
    if (!TakeLegendLevelUp(m_stCloakInfo.stInfo, payload, length, answer)) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic: a garbled 170102 of %u bytes is dropped", length);
        return;
    }
    MsgCCCloakLevelUp(answer.result, answer.bless, answer.blessAdd, answer.expAdd).send();
}

// All the stones of the message or none; an empty list still redraws.
void CCLoakLogic::_OnStoneSet(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    // Read past to reach the stone list; the value is not used.
    in.ReadUINT8();
    std::vector<SCloakStoneInfo> stones;
    const bool counted = ReadStones(in, length, stones);
    // The value is not used either, but reading it makes a message that ends before it count as
    // cut short, so none of its stones are taken.
    in.ReadINT_64();
    if (!counted || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic: a garbled 170103 of %u bytes is dropped", length);
        return;
    }
    // Merges into the held stones: grids not named keep theirs, and a grid named twice ends with
    // its last stone, the opposite of _OnInfo.
    for (const SCloakStoneInfo& stone : stones) m_stCloakInfo.stInfo.mapStone[stone.byGrid] = stone;
    MsgCCUpdateCloakInfo().send();
}

void CCLoakLogic::_OnOther(unsigned int id, const void* payload, unsigned int length) {
    HandLegendLookOn(id, payload, length);
}

void CCLoakLogic::Update(float dt) {
    CountLegendDown(m_stCloakInfo.stInfo.fBlessTime, dt);
    CountLegendDown(m_stCloakInfo.stInfo.dLifeTime, dt);
}

bool CCLoakLogic::IsCloakExpired() const { return LegendTimeOver(m_stCloakInfo.stInfo.dLifeTime); }

// Adds the stones' attributes onto what sum already holds, so a caller wanting the stones alone
// must pass a zeroed one. The other fields of sum are left as they are.
void CCLoakLogic::GetStoneAddAttr(int stage, SCloakStone& sum) const {
    // Table values are summed in 64 bits and stop at the int's ends; the stage is a table
    // value as well, so it is not stepped down.
    long long total[6];
    for (int i = 0; i < 6; ++i) total[i] = sum.nAttr[i];
    for (const auto& entry : m_stCloakInfo.stInfo.mapStone) {
        // Grids count from 0, so stage 3 takes the stones in grids 0, 1 and 2 and passes over the
        // rest.
        if (static_cast<int>(entry.first) >= stage) continue;
        const SCloakStone* row = GetCloakStoneData(entry.second.nItemID);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CCLoakLogic::GetStoneAddAttr get the cloak stone data failed!!!");
            break;
        }
        for (int i = 0; i < 6; ++i) total[i] += row->nAttr[i];
    }
    for (int i = 0; i < 6; ++i) sum.nAttr[i] = ClampToInt(total[i]);
}

// Rates any cloak of the table, worn or not, with the stones the hero holds now; the stage of the
// asked cloak decides which grids count. Gives 0 when the cloak row or its attribute row is
// missing.
int CCLoakLogic::GetFightPower(int cloakId) const {
    const SCloak* row = GetCloakData(cloakId);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::GetFightPower get cloak data failed nModelID = %d!!!", cloakId);
        return 0;
    }
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    const SCommonAttr* a = attrs ? attrs->GetCommAttrByID(row->nAttrID) : nullptr;
    if (!a) {
        Sarnik::CLog::Log(kLog,
                          "CCLoakLogic::GetFightPower get common add attribute data failed nAttiributeID = %d!!!",
                          row->nAttrID);
        return 0;
    }
    SCloakStone s;
    GetStoneAddAttr(row->nStage, s);
    // Each sum meets the weight at the same index, so the two arrays must keep one order. nValue8
    // has no stone part and the sixth stone attribute has no cloak part. Sums of 1000, 50, 100,
    // 100, 10, 10 and 4 give 200 + 5 + 140 + 100 + 40 + 40 + 10 = 535.
    const long long sums[7] = {static_cast<long long>(a->nMaxHP) + s.nAttr[0],  a->nValue8,
                               static_cast<long long>(a->nAttack) + s.nAttr[1], static_cast<long long>(a->nDefence) + s.nAttr[2],
                               static_cast<long long>(a->nValue6) + s.nAttr[3], static_cast<long long>(a->nValue7) + s.nAttr[4],
                               s.nAttr[5]};
    const double weights[7] = {0.2, 0.1, 1.4, 1.0, 4.0, 4.0, 2.5};
    float p = 0;
    // The running sum is rounded to float after each term. Keeping it in double, or changing the
    // order, can tip a value near a whole number and change the truncated result by one.
    for (int i = 0; i < 7; ++i) p = static_cast<float>(static_cast<double>(p) + static_cast<double>(sums[i]) * weights[i]);
    // Weighted table values at the int's ends stop there instead of leaving its range.
    return TruncToInt(p);
}

// Without a step both outputs keep the caller's values, since the item test is then not run.
bool CCLoakLogic::IsItemMeetingCondition(int& itemId, int& needCount) const {
    CBackPackage* bag = nullptr;
    SLevelUpData* step = StepOf(*this, bag, "IsItemMeetingCondition");
    return step && LegendStepItemsHeld(*step, m_stCloakInfo.stInfo.nCloakID, *bag, itemId, needCount);
}

bool CCLoakLogic::IsMoneyMettingCondition(int& needMoney) const {
    CBackPackage* bag = nullptr;
    const SLevelUpData* step = StepOf(*this, bag, "IsMoneyMettinCondition");
    if (!step) return false;
    // Set before the comparison, so the caller has the price also when the money falls short. It
    // stays untouched when there is no step.
    needMoney = step->nMoney;
    return bag->GetMoney() >= needMoney;
}

// Takes two ids: itemId finds the table row, while instanceId names the one item in the bag and is
// what the server is sent.
void CCLoakLogic::OnStoneUse(int itemId, unsigned long long instanceId) {
    // The two cloak items only open the window.
    if (itemId == 18190 || itemId == 18191) {
        MsgCCOpenLegendUI(kLegendTabCloak).send();
        return;
    }
    const SCloakStone* row = GetCloakStoneData(itemId);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::OnStoneUse get the cloak stone info failed!!!itemID = %d", itemId);
        return;
    }
    for (const auto& grid : m_stCloakInfo.stInfo.mapStone) {
        // Compares item ids, not levels. Using stone 105 on a grid that holds 107 opens the merge
        // window if the used stone's nMergeCount is not 0; if the grid holds 103, the set request
        // is sent instead.
        if (grid.second.byGrid == row->nGrid && grid.second.nItemID >= row->nID && row->nMergeCount != 0) {
            MsgCCOpenCloakStoneMergeUI(row->nID).send();
            return;
        }
    }
    // The held stones are not changed here; that waits for the server's answer in _OnStoneSet.
    MsgCSCloakStoneSet(instanceId).SendMsg();
    MsgCCOpenLegendUI(kLegendTabCloak).send();
}

// The substitute material is not counted here, unlike in the material test.
bool CCLoakLogic::_ReminderDue() const {
    if (!FunctionOpen(kCloakFunction)) return false;
    const SCloak* row = GetCloakData(m_stCloakInfo.stInfo.nCloakID);
    // A cloak whose nNextID finds no row has nothing to rise to. OnEvtProphetNotifyCheck follows
    // both row pointers without a test and relies on this check.
    if (!row || !GetCloakData(row->nNextID)) return false;
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
    if (!step || !bag) return false;
    // The list the table was loaded with: the check runs on every turn of the to-do list.
    CCommonLevelUpDataMgr::ReportBadNeedList(*step);
    // Entries without bNumbers do not hold the reminder back. For the others one shortfall is
    // enough: 4 unexpired items against a need of 5 gives false.
    for (const SNeedEntry& n : CCommonLevelUpDataMgr::NeedListOf(*step).entries)
        if (n.bNumbers && bag->GetItemNumNotExpired(n.nItemId) < n.nNeedNum) return false;
    return bag->GetMoney() >= step->nMoney;
}

// Each check either posts the stage-up entry under the next cloak's name or withdraws it, so it
// goes once materials or money are spent. The bless entry is handled on every check, whatever
// _ReminderDue said.
void CCLoakLogic::OnEvtProphetNotifyCheck(Event&) {
    if (!CPresageLogic::GetInstance()) return;
    if (_ReminderDue())
        PostLegendStageUpReminder(kReminderStageUp, GetCloakData(GetCloakData(m_stCloakInfo.stInfo.nCloakID)->nNextID)->strName,
                                  kStageUpTextBytes);
    else
        PostLegendReminderGone(kReminderStageUp);
    PostLegendBlessReminder(kReminderBless, m_stCloakInfo.stInfo.nBless, m_stCloakInfo.stInfo.fBlessTime);
}

// Either entry leads to the same tab. Whether the function is open is asked again at the click,
// not taken from the time the entry was posted.
void CCLoakLogic::OnEvtProphetNotifyClick(Event& event) {
    if (LegendReminderClicked(event, kReminderStageUp, kReminderBless) && FunctionOpen(kCloakFunction))
        MsgCCOpenLegendUI(kLegendTabCloak).send();
}

}  // namespace Dax
