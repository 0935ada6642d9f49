/*
 * Keeps the hero's star array state and acts on it: messages fill m_info, Update runs its two
 * times down, and the queries judge it against the star array, level-up and attribute tables. The
 * constructor loads the tables and requests the state before it starts listening for reminder
 * events. State changes are announced by local messages, so windows redraw from m_info instead of
 * being called from here. The tables belong to this object, and pointers to their rows must not
 * outlive it.
 */
#include "Logic/StarArray/StarArrayLogic.h"

#include <new>
#include <vector>

#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Cloak/LegendReminders.h"
#include "Logic/Cloak/LegendState.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLegendTabStarArray = 0;
// These two ids are used both to post the reminders and to recognise a click on them, so the two
// sides must stay equal.
const int kReminderStageUp = 36;
const int kReminderBless = 37;
const char* const kLog = "CStarArrayLogic.log";

void Report(const char* text) {
    ReportNoFileInfo("%s", text);
    Sarnik::CLog::Log("StarArray.log", "%s", text);
}

// The member pointers tell the shared reader where to put a stone's grid and item, and kGrids
// gives it the grid count.
bool ReadStones(CDataParse& in, unsigned int length, std::vector<SStarArrayStoneInfo>& out) {
    return ReadLegendStones(in, length, CStarArrayLogic::kGrids, &SStarArrayStoneInfo::cIndex,
                            &SStarArrayStoneInfo::nItemModel, out);
}

// The level-up step of the star array's record for the material and the money test; null
// after the test's log line.
SLevelUpData* StepOf(const CStarArrayDataMgr* data, int arrayId, CBackPackage*& bag, const char* test) {
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    bag = CBackPackage::GetInstance();
    if (!data || !levels || !bag) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::%s the data manager is null", test);
        return nullptr;
    }
    const SStarArray* row = data->GetArrayData(arrayId);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::%s the star model data is null", test);
        return nullptr;
    }
    SLevelUpData* step = levels->GetLevelUpDataByID(row->d_levelup_id);
    if (!step) Sarnik::CLog::Log(kLog, "CStarArrayLogic::%s the level up data is null", test);
    return step;
}
}  // namespace

CStarArrayLogic::CStarArrayLogic() : CSingleton("Classes/Logic/StarArray/StarArrayLogic", "CStarArrayLogic", 26) {
    Init();
    m_listeners.Listen(CPresageLogic::GetInstance(), CProphetNotifyCheck::EventName, this,
                       &CStarArrayLogic::OnStarNotifyCheck);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this,
                       &CStarArrayLogic::OnStarNotifyBtnClicked);
}

CStarArrayLogic::~CStarArrayLogic() {
    // Listeners go first, so no event reaches this object while its tables are being released.
    m_listeners.Clear();
    Destroy();
}

// A failed allocation is reported but does not stop the start: the state is still requested, and
// the queries test m_pData for themselves.
bool CStarArrayLogic::Init() {
    m_pData.reset(new (std::nothrow) CStarArrayDataMgr());
    if (!m_pData) {
        Report("CStarArrayDataMgr create failed!");
        if (!CStarArrayDataMgr::GetInstance())
            ReportSingletonMisuse("Classes/Logic/StarArray/StarArrayLogic", "Init", 59);
    }
    MsgReqStarArrayInfo().send();
    return true;
}

void CStarArrayLogic::Destroy() { m_pData.reset(); }

// True means the id belongs to the star array, not that the payload was good; a garbled message is
// dropped and still counts as handled.
bool CStarArrayLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kStarArrayInfo: _OnInfo(payload, length); return true;
        case MsgId::kStarArrayLevelUpResult: _OnLevelUp(payload, length); return true;
        case MsgId::kStarStoneSetResult: _OnStoneSet(payload, length); return true;
        case MsgId::kPlayerStarArray: _OnOther(id, payload, length); return true;
        case MsgId::kStarStoneCombineResult: {
            CDataParse in(payload, length, true);
            in.ReadUINT8();  // the combine panel follows the bag instead
            return true;
        }
        default: return false;
    }
}

// The whole state is read into a copy and replaces the held one only when complete, so a
// cut message cannot turn an owned star array into "not activated".
void CStarArrayLogic::_OnInfo(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    MsgResStarArrayInfo info;
    info.llRoleID = in.ReadINT_64();
    info.stInfo.nArrayID = in.ReadINT();
    info.stInfo.dRemainTime = in.ReadINT();
    info.stInfo.nBless = in.ReadINT();
    // The bless time arrives as a whole number but is held as a float, so that Update can take off
    // parts of a unit.
    info.stInfo.fBlessTime = static_cast<float>(in.ReadINT());
    std::vector<SStarArrayStoneInfo> stones;
    if (!ReadStones(in, length, stones) || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic: a garbled 173101 of %u bytes is dropped", length);
        return;
    }
    // A grid named twice keeps the later stone.
    for (const SStarArrayStoneInfo& stone : stones) info.stInfo.mapStone[stone.cIndex] = stone;
    // Replaces the stone map as a whole, so a grid the message does not name ends up empty. The
    // new state is in place before the window may open and before the change is announced.
    m_info = info;
    OpenLegendOnPurchase(&CGlobalInstanceMsg::getActStarArray, &CGlobalInstanceMsg::setActStarArray,
                         kLegendTabStarArray);
    ::SendMsg(MsgId::kStarArrayChanged, nullptr, 0);
}

void CStarArrayLogic::_OnLevelUp(const void* payload, unsigned int length) {
    SLegendLevelUp answer;
    // The shared reader works directly on the held state; when it refuses the message, no result
    // is passed on.
    if (!TakeLegendLevelUp(m_info.stInfo, payload, length, answer)) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic: a garbled 173102 of %u bytes is dropped", length);
        return;
    }
    MsgCCStarLevelUp(answer.result, answer.bless, answer.blessAdd, answer.expAdd).send();
}

// All the stones of the message or none.
void CStarArrayLogic::_OnStoneSet(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    in.ReadUINT8();  // the result is not used
    std::vector<SStarArrayStoneInfo> stones;
    // The stone result is kept aside so the item after the list is read as well; a cut anywhere in
    // the message then shows in Failed() before a stone is stored.
    const bool counted = ReadStones(in, length, stones);
    in.ReadINT_64();  // nor the item
    if (!counted || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic: a garbled 173103 of %u bytes is dropped", length);
        return;
    }
    // Merges into the map: grids not named keep their stones, unlike the full state in _OnInfo.
    for (const SStarArrayStoneInfo& stone : stones) m_info.stInfo.mapStone[stone.cIndex] = stone;
    ::SendMsg(MsgId::kStarArrayChanged, nullptr, 0);
}

void CStarArrayLogic::_OnOther(unsigned int id, const void* payload, unsigned int length) {
    HandLegendLookOn(id, payload, length);
}

void CStarArrayLogic::Update(float dt) {
    CountLegendDown(m_info.stInfo.fBlessTime, dt);
    CountLegendDown(m_info.stInfo.dRemainTime, dt);
}

bool CStarArrayLogic::IsStarArrayExpired() const { return LegendTimeOver(m_info.stInfo.dRemainTime); }

bool CStarArrayLogic::IsItemMeetingCondition(int& item, int& need) const {
    CBackPackage* bag = nullptr;
    SLevelUpData* step = StepOf(m_pData.get(), m_info.stInfo.nArrayID, bag, "IsItemMeetingCondition");
    // The null test must come first, since both `*step` and `*bag` rely on it. Without a step,
    // `item` and `need` stay untouched.
    return step && LegendStepItemsHeld(*step, m_info.stInfo.nArrayID, *bag, item, need);
}

bool CStarArrayLogic::IsMoneyMettinCondition(int& money) const {
    CBackPackage* bag = nullptr;
    const SLevelUpData* step = StepOf(m_pData.get(), m_info.stInfo.nArrayID, bag, "IsMoneyMettinCondition");
    if (!step) return false;
    // The price is handed out before the comparison, so the caller gets it even when the money is
    // short. Holding exactly the price is enough.
    money = step->nMoney;
    return bag->GetMoney() >= money;
}

bool CStarArrayLogic::CanStageUp() const {
    if (!m_pData) return false;
    const SStarArray* row = m_pData->GetArrayData(m_info.stInfo.nArrayID);
    // Looks up d_next_id itself instead of asking GetNextArrayId, whose fallback to the largest id
    // would make a record without a successor seem to have one.
    if (!row || !m_pData->GetArrayData(row->d_next_id)) return false;
    int item = 0, need = 0, money = 0;
    return IsItemMeetingCondition(item, need) && IsMoneyMettinCondition(money);
}

// The sum is a new object that the caller must delete; it is null only when the allocation fails.
// Only d_attr is filled, the other fields stay 0.
SStarArrayStone* CStarArrayLogic::GetAttrAdd(int gridLimit) const {
    SStarArrayStone* sum = new (std::nothrow) SStarArrayStone();
    if (!sum) {
        Report("new SStarArrayStone == NULL");
        return nullptr;
    }
    // Table attributes are summed in 64 bits and stop at the int's ends; the grid limit
    // is a table value as well, so it is not stepped down.
    long long total[6] = {};
    auto fill = [&] {
        for (int i = 0; i < 6; ++i) sum->d_attr[i] = ClampToInt(total[i]);
    };
    for (const auto& grid : m_info.stInfo.mapStone) {
        // The limit itself is excluded: with a gridLimit of 4, the stones of grids 1, 2 and 3
        // count and that of grid 4 does not.
        if (grid.second.cIndex >= gridLimit) continue;
        const SStarArrayStone* row = m_pData ? m_pData->GetStoneInfo(grid.second.nItemModel) : nullptr;
        if (!row) {
            ReportNoFileInfo("GetStoneInfo == NULL:%d", grid.second.nItemModel);
            Sarnik::CLog::Log("StarArray.log", "GetStoneInfo == NULL:%d", grid.second.nItemModel);
            // A stone without a table row ends the sum, and what was added from the grids before
            // it is returned.
            fill();
            return sum;
        }
        for (int i = 0; i < 6; ++i) total[i] += row->d_attr[i];
    }
    fill();
    return sum;
}

// Gives 1 when a record is missing, the same value the sum starts from. The stones come from the
// held state even when arrayId is another record; that record's level decides which grids count.
int CStarArrayLogic::GetFightPower(int arrayId) const {
    const SStarArray* row = m_pData ? m_pData->GetArrayData(arrayId) : nullptr;
    if (!row) {
        ReportNoFileInfo("pArray == NULL:%d", arrayId);
        Sarnik::CLog::Log("StarArray.log", "pArray == NULL:%d", arrayId);
        return 1;
    }
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    const SCommonAttr* a = attrs ? attrs->GetCommAttrByID(row->d_attr_id) : nullptr;
    if (!a) {
        ReportNoFileInfo("升阶数据错误：%d", row->d_attr_id);
        Sarnik::CLog::Log("StarArray.log", "升阶数据错误：%d", row->d_attr_id);
        return 1;
    }
    std::unique_ptr<SStarArrayStone> s(GetAttrAdd(row->d_star_level));
    // Stands in for the stone sum when GetAttrAdd has no memory, so the power then rests on the
    // record's attributes alone.
    const int zero[6] = {};
    const int* sv = s ? s->d_attr : zero;
    // Each step is cut to an int; table values at the int's ends stop there instead of
    // leaving its range.
    int p = 1;
    // The cut after each step makes the order matter. With 1000 HP and 3 from stones, 1 + 200.6 is
    // cut to 201; an nValue8 of 15 then gives 202.5, cut to 202. A single cut at the end would
    // give 203.
    p = TruncToInt(p + (static_cast<double>(a->nMaxHP) + sv[0]) * 0.2);
    p = TruncToInt(p + a->nValue8 * 0.1);
    // Stone attributes do not follow the order of these steps: index 2 goes with defence, 4 with
    // nValue7, 3 with nValue6 and 1 with attack. Index 5 has no partner in the record and is added
    // alone.
    p = TruncToInt(p + (static_cast<double>(a->nDefence) + sv[2]));
    p = TruncToInt(p + (static_cast<double>(a->nValue7) + sv[4]) * 4);
    p = TruncToInt(p + (static_cast<double>(a->nValue6) + sv[3]) * 4);
    p = TruncToInt(p + (static_cast<double>(a->nAttack) + sv[1]) * 1.4);
    p = TruncToInt(p + sv[5] * 2.4);
    return p;
}

// Takes a grid number, while the data manager's method of the same name takes an item id. An empty
// grid gives null silently; a set stone without a table row gives null with a report.
const SStarArrayStone* CStarArrayLogic::GetStoneInfo(int grid) const {
    for (const auto& entry : m_info.stInfo.mapStone) {
        if (entry.second.cIndex != grid) continue;
        const SStarArrayStone* row = m_pData ? m_pData->GetStoneInfo(entry.second.nItemModel) : nullptr;
        if (!row) {
            ReportNoFileInfo("GetStoneInfo == NULL:%d", entry.second.nItemModel);
            Sarnik::CLog::Log("StarArray.log", "GetStoneInfo == NULL:%d", entry.second.nItemModel);
        }
        return row;
    }
    return nullptr;
}

void CStarArrayLogic::OnStoneUse(int itemId, unsigned long long instanceId) {
    // The two star array items only open the window.
    if (itemId == 18262 || itemId == 18263) {
        MsgCCOpenLegendUI(kLegendTabStarArray).send();
        return;
    }
    const SStarArrayStone* row = m_pData ? m_pData->GetStoneInfo(itemId) : nullptr;
    if (!row) {
        ReportNoFileInfo("GetStoneInfo == NULL:%d", itemId);
        Sarnik::CLog::Log("StarArray.log", "GetStoneInfo == NULL:%d", itemId);
        return;
    }
    for (const auto& grid : m_info.stInfo.mapStone) {
        // A stone that can be combined opens the merge window when its grid already holds an equal
        // or higher item id. Against a set stone 5003, using 5002 or 5003 merges and 5004 is set.
        // With a d_combine_num of 0 the stone is set in each case.
        if (grid.second.cIndex == row->d_pos && grid.second.nItemModel >= itemId && row->d_combine_num != 0) {
            MsgCCOpenMergeStoneUI(itemId).send();
            return;
        }
    }
    // The request names the very stone in the bag by its instance id; itemId only served to find
    // the table row.
    ReqStarArrayStoneSet(instanceId).send();
    MsgCCOpenLegendUI(kLegendTabStarArray).send();
}

void CStarArrayLogic::OnStarNotifyCheck(Event&) {
    if (!CPresageLogic::GetInstance()) return Report("pPresage == NULL");
    if (CanStageUp()) {
        // CanStageUp has already proved that m_pData exists, so it is used here without another
        // test.
        const int next = m_pData->GetNextArrayId(m_info.stInfo.nArrayID);
        const SStarArray* row = m_pData->GetArrayData(next);
        if (!row) {
            ReportNoFileInfo("stModelInfo == NULL:%d", m_info.stInfo.nArrayID);
            Sarnik::CLog::Log("StarArray.log", "stModelInfo == NULL:%d", m_info.stInfo.nArrayID);
            return;
        }
        PostLegendStageUpReminder(kReminderStageUp, row->d_name, kLegendReminderBytes);
    } else {
        // Withdraws the reminder on each check that finds no stage-up possible, for instance once
        // the items or the money have been spent.
        PostLegendReminderGone(kReminderStageUp);
    }
    // The bless reminder does not depend on the stage-up: it is posted after either branch, from
    // the current value and remaining time.
    PostLegendBlessReminder(kReminderBless, m_info.stInfo.nBless, m_info.stInfo.fBlessTime);
}

void CStarArrayLogic::OnStarNotifyBtnClicked(Event& event) {
    // Both reminders lead to the same tab, so it does not matter here which of the two was
    // clicked.
    if (LegendReminderClicked(event, kReminderStageUp, kReminderBless)) MsgCCOpenLegendUI(kLegendTabStarArray).send();
}

}  // namespace Dax
