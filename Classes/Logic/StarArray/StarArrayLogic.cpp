#include "Logic/StarArray/StarArrayLogic.h"

#include <new>
#include <vector>

#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Logic/Cloak/LegendReminders.h"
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
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLegendTabStarArray = 0;
const int kReminderStageUp = 36;
const int kReminderBless = 37;
// Stands in for a missing material from record 40 on.
const int kSubstituteItem = 20516;
const char* const kLog = "CStarArrayLogic.log";
const double kExpiryBound = static_cast<double>(1e-5f);

void Report(const char* text) {
    ReportNoFileInfo("%s", text);
    Sarnik::CLog::Log("StarArray.log", "%s", text);
}

// One stone entry of 173101 / 173103 is a byte grid and an int stone.
const unsigned kStoneBytes = 5;

// Reads n stones into out; false when the count or a grid cannot be a state's.
bool ReadStones(CDataParse& in, unsigned int length, std::vector<SStarArrayStoneInfo>& out) {
    const short n = in.ReadINT16();
    if (n < 0 || n > CStarArrayLogic::kGrids) return false;
    if (in.GetLength() + static_cast<unsigned>(n) * kStoneBytes > length) return false;
    for (short i = 0; i < n; ++i) {
        SStarArrayStoneInfo stone;
        stone.cIndex = in.ReadUINT8();
        stone.nItemModel = in.ReadINT();
        if (stone.cIndex < 1 || stone.cIndex > CStarArrayLogic::kGrids) return false;
        out.push_back(stone);
    }
    return true;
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
    m_listeners.Clear();
    Destroy();
}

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
    info.stInfo.fBlessTime = static_cast<float>(in.ReadINT());
    std::vector<SStarArrayStoneInfo> stones;
    if (!ReadStones(in, length, stones) || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic: a garbled 173101 of %u bytes is dropped", length);
        return;
    }
    // A grid named twice keeps the later stone.
    for (const SStarArrayStoneInfo& stone : stones) info.stInfo.mapStone[stone.cIndex] = stone;
    m_info = info;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (world && world->getActStarArray()) {
        ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
        MsgCCOpenLegendUI(kLegendTabStarArray).send();
        world->setActStarArray(false);
    }
    ::SendMsg(MsgId::kStarArrayChanged, nullptr, 0);
}

void CStarArrayLogic::_OnLevelUp(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const char result = static_cast<char>(in.ReadUINT8());
    const int bless = in.ReadINT();
    const int blessAdd = in.ReadINT();
    const int expAdd = in.ReadINT();
    const int blessSeconds = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic: a garbled 173102 of %u bytes is dropped", length);
        return;
    }
    m_info.stInfo.nBless = bless;
    m_info.stInfo.fBlessTime = static_cast<float>(blessSeconds);
    MsgCCStarLevelUp(result, bless, blessAdd, expAdd).send();
}

// All the stones of the message or none.
void CStarArrayLogic::_OnStoneSet(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    in.ReadUINT8();  // the result is not used
    std::vector<SStarArrayStoneInfo> stones;
    const bool counted = ReadStones(in, length, stones);
    in.ReadINT_64();  // nor the item
    if (!counted || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic: a garbled 173103 of %u bytes is dropped", length);
        return;
    }
    for (const SStarArrayStoneInfo& stone : stones) m_info.stInfo.mapStone[stone.cIndex] = stone;
    ::SendMsg(MsgId::kStarArrayChanged, nullptr, 0);
}

void CStarArrayLogic::_OnOther(unsigned int id, const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const unsigned long long playerId = in.ReadINT_64();
    in.ReadINT();
    if (in.Failed()) return;
    CEntityManager* entities = CEntityManager::GetInstance();
    CPlayer* player = entities ? dynamic_cast<CPlayer*>(entities->GetEntity(playerId)) : nullptr;
    if (player) player->MessageProc(id, payload, length);
}

void CStarArrayLogic::Update(float dt) {
    // A countdown stops at 0, so one that runs out here is expired like one the server ended.
    SStarArrayInfo& info = m_info.stInfo;
    if (info.fBlessTime > 0) {
        info.fBlessTime -= dt;
        if (info.fBlessTime < 0) info.fBlessTime = 0;
    }
    if (info.dRemainTime > 0) {
        info.dRemainTime -= dt;
        if (info.dRemainTime < 0) info.dRemainTime = 0;
    }
}

bool CStarArrayLogic::IsStarArrayExpired() const {
    const double t = m_info.stInfo.dRemainTime;
    return t >= -kExpiryBound && t <= kExpiryBound;
}

bool CStarArrayLogic::IsItemMeetingCondition(int& item, int& need) const {
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!m_pData || !levels || !bag) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::IsItemMeetingCondition the data manager is null");
        return false;
    }
    const SStarArray* row = m_pData->GetArrayData(m_info.stInfo.nArrayID);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::IsItemMeetingCondition the star model data is null");
        return false;
    }
    SLevelUpData* step = levels->GetLevelUpDataByID(row->d_levelup_id);
    if (!step) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::IsItemMeetingCondition the level up data is null");
        return false;
    }
    // A text that is not JSON lists nothing: the server decides.
    for (const SNeedEntry& n : CCommonLevelUpDataMgr::NeedListOf(*step).entries) {
        item = n.nItemId;
        need = n.nNeedNum;
        int have = bag->GetItemNumNotExpired(item);
        if (m_info.stInfo.nArrayID > 39) have += bag->GetItemNumNotExpired(kSubstituteItem);
        if (need > have) return false;
    }
    return true;
}

bool CStarArrayLogic::IsMoneyMettinCondition(int& money) const {
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!m_pData || !levels || !bag) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::IsMoneyMettinCondition the data manager is null");
        return false;
    }
    const SStarArray* row = m_pData->GetArrayData(m_info.stInfo.nArrayID);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::IsMoneyMettinCondition the star model data is null");
        return false;
    }
    const SLevelUpData* step = levels->GetLevelUpDataByID(row->d_levelup_id);
    if (!step) {
        Sarnik::CLog::Log(kLog, "CStarArrayLogic::IsMoneyMettinCondition the level up data is null");
        return false;
    }
    money = step->nMoney;
    return bag->GetMoney() >= money;
}

bool CStarArrayLogic::CanStageUp() const {
    if (!m_pData) return false;
    const SStarArray* row = m_pData->GetArrayData(m_info.stInfo.nArrayID);
    if (!row || !m_pData->GetArrayData(row->d_next_id)) return false;
    int item = 0, need = 0, money = 0;
    return IsItemMeetingCondition(item, need) && IsMoneyMettinCondition(money);
}

SStarArrayStone* CStarArrayLogic::GetAttrAdd(int gridLimit) const {
    SStarArrayStone* sum = new (std::nothrow) SStarArrayStone();
    if (!sum) {
        Report("new SStarArrayStone == NULL");
        return nullptr;
    }
    for (const auto& grid : m_info.stInfo.mapStone) {
        if (grid.second.cIndex > gridLimit - 1) continue;
        const SStarArrayStone* row = m_pData ? m_pData->GetStoneInfo(grid.second.nItemModel) : nullptr;
        if (!row) {
            ReportNoFileInfo("GetStoneInfo == NULL:%d", grid.second.nItemModel);
            Sarnik::CLog::Log("StarArray.log", "GetStoneInfo == NULL:%d", grid.second.nItemModel);
            return sum;
        }
        for (int i = 0; i < 6; ++i) sum->d_attr[i] += row->d_attr[i];
    }
    return sum;
}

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
    const int zero[6] = {};
    const int* sv = s ? s->d_attr : zero;
    int p = 1;
    p = static_cast<int>(p + (static_cast<double>(a->nMaxHP) + sv[0]) * 0.2);
    p = static_cast<int>(p + a->nValue8 * 0.1);
    p = static_cast<int>(p + (static_cast<double>(a->nDefence) + sv[2]));
    p = static_cast<int>(p + (static_cast<double>(a->nValue7) + sv[4]) * 4);
    p = static_cast<int>(p + (static_cast<double>(a->nValue6) + sv[3]) * 4);
    p = static_cast<int>(p + (static_cast<double>(a->nAttack) + sv[1]) * 1.4);
    p = static_cast<int>(p + sv[5] * 2.4);
    return p;
}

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
        if (grid.second.cIndex == row->d_pos && grid.second.nItemModel >= itemId && row->d_combine_num != 0) {
            MsgCCOpenMergeStoneUI(itemId).send();
            return;
        }
    }
    ReqStarArrayStoneSet(instanceId).send();
    MsgCCOpenLegendUI(kLegendTabStarArray).send();
}

void CStarArrayLogic::OnStarNotifyCheck(Event& event) {
    (void)event;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) {
        Report("pPresage == NULL");
        return;
    }
    if (CanStageUp()) {
        const int next = m_pData->GetNextArrayId(m_info.stInfo.nArrayID);
        const SStarArray* row = m_pData->GetArrayData(next);
        if (!row) {
            ReportNoFileInfo("stModelInfo == NULL:%d", m_info.stInfo.nArrayID);
            Sarnik::CLog::Log("StarArray.log", "stModelInfo == NULL:%d", m_info.stInfo.nArrayID);
            return;
        }
        PostLegendReminder(kReminderStageUp, FormatUIText(presage->GetShowFormat(kReminderStageUp),
                                                          std::vector<std::string>{row->d_name}, kLegendReminderBytes));
    } else {
        PostLegendReminderGone(kReminderStageUp);
    }
    const int secs = static_cast<int>(m_info.stInfo.fBlessTime);
    if (m_info.stInfo.nBless >= 1 && secs >= 1) {
        const std::string text =
            FormatUIText(presage->GetShowFormat(kReminderBless), {secs / 3600, (secs % 3600) / 60, secs % 60});
        PostLegendReminder(kReminderBless, CutUTF8(text, kLegendReminderBytes));
    } else {
        PostLegendReminderGone(kReminderBless);
    }
}

void CStarArrayLogic::OnStarNotifyBtnClicked(Event& event) {
    if (event.name != CPresageClick::EventName) return;
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    if (click && (click->nId == kReminderStageUp || click->nId == kReminderBless))
        MsgCCOpenLegendUI(kLegendTabStarArray).send();
}

}  // namespace Dax
