#include "Logic/Cloak/CLoakLogic.h"

#include <cstring>
#include <vector>

#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/TableFile.h"
#include "Config/UITextFormat.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Cloak/LegendReminders.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLegendTabCloak = 1;
const int kReminderStageUp = 40;
const int kReminderBless = 41;
const int kCloakFunction = 921;
const int kSubstituteItem = 20516;
// The stage-up entry's text is filled into a buffer of 512 bytes.
const std::size_t kStageUpTextBytes = 511;
const char* const kLog = "CCLoakLogic.log";
const char* const kDataLog = "CCloakDataMgr.log";
const double kExpiryBound = static_cast<double>(1e-5f);
const unsigned kStoneBytes = 5;

bool ReadStones(CDataParse& in, unsigned int length, std::vector<SCloakStoneInfo>& out) {
    const short n = in.ReadINT16();
    if (n < 0 || n > CCLoakLogic::kGrids) return false;
    if (in.GetLength() + static_cast<unsigned>(n) * kStoneBytes > length) return false;
    for (short i = 0; i < n; ++i) {
        SCloakStoneInfo stone;
        stone.byGrid = in.ReadUINT8();
        stone.nItemID = in.ReadINT();
        if (stone.byGrid < 1 || stone.byGrid > CCLoakLogic::kGrids) return false;
        out.push_back(stone);
    }
    return true;
}

bool FunctionOpen(int id) {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}
}  // namespace

CCLoakLogic::CCLoakLogic() : CSingleton("Classes/Logic/Cloak/CLoakLogic", "CCLoakLogic", 24) { Init(); }

CCLoakLogic::~CCLoakLogic() {
    ClearResData();
    m_listeners.Clear();
}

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
    STableFile file(relPath.substr(relPath.rfind('/') + 1), relPath);
    file.logFile = kDataLog;
    file.noPathText = "CCloakDataMgr::InitByFile get the full file namefailed!!!";
    file.openFailText = "CCloakDataMgr::InitByFile open file failed!!!";
    if (kind == FILE_TYPE_CLOAK) {
        file.allocFailText = "CCloakDataMgr::InitByFile malloc SCloak memory failed!!!";
        return LoadTableRows<SCloak>(
                   file,
                   [](CDataParse& in, SCloak& row) {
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

void CCLoakLogic::ClearResData() {
    m_listCloak.clear();
    m_listCloakStone.clear();
}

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
    if (grid < 0 || grid > 255) return nullptr;
    auto it = m_stCloakInfo.stInfo.mapStone.find(static_cast<unsigned char>(grid));
    return it == m_stCloakInfo.stInfo.mapStone.end() ? nullptr : GetCloakStoneData(it->second.nItemID);
}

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
    m_stCloakInfo = info;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (world && world->getActCloak()) {
        ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
        MsgCCOpenLegendUI(kLegendTabCloak).send();
        world->setActCloak(false);
    }
    MsgCCUpdateCloakInfo().send();
}

void CCLoakLogic::_OnLevelUp(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const char result = static_cast<char>(in.ReadUINT8());
    const int bless = in.ReadINT();
    const int blessAdd = in.ReadINT();
    const int expAdd = in.ReadINT();
    const int blessSeconds = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic: a garbled 170102 of %u bytes is dropped", length);
        return;
    }
    m_stCloakInfo.stInfo.nBless = bless;
    m_stCloakInfo.stInfo.fBlessTime = static_cast<float>(blessSeconds);
    MsgCCCloakLevelUp(result, bless, blessAdd, expAdd).send();
}

// All the stones of the message or none; an empty list still redraws.
void CCLoakLogic::_OnStoneSet(const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    in.ReadUINT8();
    std::vector<SCloakStoneInfo> stones;
    const bool counted = ReadStones(in, length, stones);
    in.ReadINT_64();
    if (!counted || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic: a garbled 170103 of %u bytes is dropped", length);
        return;
    }
    for (const SCloakStoneInfo& stone : stones) m_stCloakInfo.stInfo.mapStone[stone.byGrid] = stone;
    MsgCCUpdateCloakInfo().send();
}

void CCLoakLogic::_OnOther(unsigned int id, const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const unsigned long long playerId = in.ReadINT_64();
    in.ReadINT();
    if (in.Failed()) return;
    CEntityManager* entities = CEntityManager::GetInstance();
    CPlayer* player = entities ? dynamic_cast<CPlayer*>(entities->GetEntity(playerId)) : nullptr;
    if (player) player->MessageProc(id, payload, length);
}

void CCLoakLogic::Update(float dt) {
    // A countdown stops at 0, so a cloak that runs out here is expired.
    SCloakInfo& info = m_stCloakInfo.stInfo;
    if (info.fBlessTime > 0) {
        info.fBlessTime -= dt;
        if (info.fBlessTime < 0) info.fBlessTime = 0;
    }
    if (info.dLifeTime > 0) {
        info.dLifeTime -= static_cast<double>(dt);
        if (info.dLifeTime < 0) info.dLifeTime = 0;
    }
}

bool CCLoakLogic::IsCloakExpired() const {
    const double t = m_stCloakInfo.stInfo.dLifeTime;
    return t >= -kExpiryBound && t <= kExpiryBound;
}

void CCLoakLogic::GetStoneAddAttr(int stage, SCloakStone& sum) const {
    for (const auto& entry : m_stCloakInfo.stInfo.mapStone) {
        if (static_cast<int>(entry.first) > stage - 1) continue;
        const SCloakStone* row = GetCloakStoneData(entry.second.nItemID);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CCLoakLogic::GetStoneAddAttr get the cloak stone data failed!!!");
            return;
        }
        for (int i = 0; i < 6; ++i) sum.nAttr[i] += row->nAttr[i];
    }
}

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
    const long long sums[7] = {static_cast<long long>(a->nMaxHP) + s.nAttr[0],  a->nValue8,
                               static_cast<long long>(a->nAttack) + s.nAttr[1], static_cast<long long>(a->nDefence) + s.nAttr[2],
                               static_cast<long long>(a->nValue6) + s.nAttr[3], static_cast<long long>(a->nValue7) + s.nAttr[4],
                               s.nAttr[5]};
    const double weights[7] = {0.2, 0.1, 1.4, 1.0, 4.0, 4.0, 2.5};
    float p = 0;
    for (int i = 0; i < 7; ++i) p = static_cast<float>(static_cast<double>(p) + static_cast<double>(sums[i]) * weights[i]);
    return static_cast<int>(p);
}

bool CCLoakLogic::IsItemMeetingCondition(int& itemId, int& needCount) const {
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!levels || !bag) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::IsItemMeetingCondition the data manager is null");
        return false;
    }
    const int cloakId = m_stCloakInfo.stInfo.nCloakID;
    const SCloak* row = GetCloakData(cloakId);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::IsItemMeetingCondition get the cloak data of %d failed!!!", cloakId);
        return false;
    }
    SLevelUpData* step = levels->GetLevelUpDataByID(row->nLevelUpID);
    if (!step) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::IsItemMeetingCondition the level up data is null");
        return false;
    }
    for (const SNeedEntry& n : CCommonLevelUpDataMgr::NeedListOf(*step).entries) {
        itemId = n.nItemId;
        needCount = n.nNeedNum;
        int owned = bag->GetItemNumNotExpired(itemId);
        if (cloakId > 39) owned += bag->GetItemNumNotExpired(kSubstituteItem);
        if (owned < needCount) return false;
    }
    return true;
}

bool CCLoakLogic::IsMoneyMettingCondition(int& needMoney) const {
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!levels || !bag) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::IsMoneyMettinCondition the data manager is null");
        return false;
    }
    const int cloakId = m_stCloakInfo.stInfo.nCloakID;
    const SCloak* row = GetCloakData(cloakId);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::IsMoneyMettinCondition get the cloak data of %d failed!!!", cloakId);
        return false;
    }
    const SLevelUpData* step = levels->GetLevelUpDataByID(row->nLevelUpID);
    if (!step) {
        Sarnik::CLog::Log(kLog, "CCLoakLogic::IsMoneyMettinCondition the level up data is null");
        return false;
    }
    needMoney = step->nMoney;
    return bag->GetMoney() >= needMoney;
}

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
        if (grid.second.byGrid == row->nGrid && grid.second.nItemID >= row->nID && row->nMergeCount != 0) {
            MsgCCOpenCloakStoneMergeUI(row->nID).send();
            return;
        }
    }
    MsgCSCloakStoneSet(instanceId).SendMsg();
    MsgCCOpenLegendUI(kLegendTabCloak).send();
}

// The substitute material is not counted here, unlike in the material test.
bool CCLoakLogic::_ReminderDue() const {
    if (!FunctionOpen(kCloakFunction)) return false;
    const SCloak* row = GetCloakData(m_stCloakInfo.stInfo.nCloakID);
    if (!row || !GetCloakData(row->nNextID)) return false;
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
    if (!step || !bag) return false;
    // The list the table was loaded with: the check runs on every turn of the to-do list.
    CCommonLevelUpDataMgr::ReportBadNeedList(*step);
    for (const SNeedEntry& n : CCommonLevelUpDataMgr::NeedListOf(*step).entries)
        if (n.bNumbers && bag->GetItemNumNotExpired(n.nItemId) < n.nNeedNum) return false;
    return bag->GetMoney() >= step->nMoney;
}

void CCLoakLogic::OnEvtProphetNotifyCheck(Event& event) {
    (void)event;
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return;
    if (_ReminderDue()) {
        const SCloak* next = GetCloakData(GetCloakData(m_stCloakInfo.stInfo.nCloakID)->nNextID);
        PostLegendReminder(kReminderStageUp, FormatUIText(presage->GetShowFormat(kReminderStageUp),
                                                          std::vector<std::string>{next->strName}, kStageUpTextBytes));
    } else {
        PostLegendReminderGone(kReminderStageUp);
    }
    const int t = static_cast<int>(m_stCloakInfo.stInfo.fBlessTime);
    if (m_stCloakInfo.stInfo.nBless >= 1 && t >= 1) {
        const std::string text =
            FormatUIText(presage->GetShowFormat(kReminderBless), {t / 3600, (t % 3600) / 60, t % 60});
        PostLegendReminder(kReminderBless, CutUTF8(text, kLegendReminderBytes));
    } else {
        PostLegendReminderGone(kReminderBless);
    }
}

void CCLoakLogic::OnEvtProphetNotifyClick(Event& event) {
    if (event.name != CPresageClick::EventName) return;
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    if (click && (click->nId == kReminderStageUp || click->nId == kReminderBless) && FunctionOpen(kCloakFunction))
        MsgCCOpenLegendUI(kLegendTabCloak).send();
}

}  // namespace Dax
