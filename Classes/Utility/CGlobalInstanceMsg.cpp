#include "Utility/CGlobalInstanceMsg.h"

#include <json/json.h>

#include <ctime>

#include "Engine/Node.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

SGlobalInstanceLinks s_links;

const unsigned int kSceneObjectAppear = 101131;
const unsigned int kSceneObjectLeave = 101132;
const unsigned int kChallengeRecord = 144101;
const unsigned int kCountryWarBegin = 146101;
const unsigned int kYuXiTaken = 146102;
const unsigned int kYuXiHome = 146103;
const unsigned int kCountryList = 146105;
const unsigned int kCountryWarState = 146107;
const unsigned int kActivityRoomSignNum = 152104;
const unsigned int kActivityEntries = 169119;
const unsigned int kCountryWarEntryDialog = 443;
const unsigned int kCountryPanelRefresh = 478;
const unsigned int kCountryWarJoin = 146203;

const float kYuXiHomeX = 5350.0f;
const float kYuXiHomeY = 325.0f;

const char* kLog = "GlobalInstanceMsg.log";

// The ids of the table rows the prompt tables are built from.
enum {
    kRowItemPictures = 1003,
    kRowLevelNotices = 1004,
    kRowMapNotices = 1005,
    kRowRareItems = 1009,
    kRowGoldItems = 1010,
    kRowLocalNotices = 1053,
    kRowImportantItems = 1059,
};

const GlobalData* Row(int id)
{
    CGlobalData* table = CGlobalData::GetInstance();
    return table ? table->GetGlobalData(id) : nullptr;
}

// Entries cut at `entries`, parts at `parts`, each as "item, value" both above 0.
void ReadPairs(const std::string& text, const char* entries, const char* parts, std::map<int, int>& out)
{
    out.clear();
    for (const std::string& entry : StrSplit(text, entries)) {
        std::vector<std::string> part = StrSplit(entry, parts);
        if (part.size() < 2)
            continue;
        const int item = StringToInt(part[0].c_str());
        const int value = StringToInt(part[1].c_str());
        if (item > 0 && value > 0)
            out[item] = value;
    }
}

template <class TNotice>
void ReadNotices(const std::string& text, std::map<int, std::unique_ptr<TNotice> >& out,
                 std::vector<int> TNotice::*list)
{
    for (const std::string& entry : StrSplit(text, ",")) {
        std::vector<std::string> part = StrSplit(entry, "|");
        if (part.size() < 4)
            continue;
        std::unique_ptr<TNotice> notice(new TNotice());
        notice->cKind = static_cast<unsigned char>(StringToInt(part[1].c_str()) & 0xFF);
        notice->strText = part[2];
        for (size_t i = 3; i < part.size(); ++i)
            ((*notice).*list).push_back(StringToInt(part[i].c_str()));
        out[StringToInt(part[0].c_str())] = std::move(notice);
    }
}

template <class TNotice>
int FindNotice(const std::map<int, std::unique_ptr<TNotice> >& table, std::vector<int> TNotice::*list, int key,
               int item, std::string& text)
{
    text.clear();
    auto it = table.find(item);
    if (it == table.end())
        return 0;
    const std::vector<int>& keys = (*it->second).*list;
    for (int k : keys) {
        if (k == key) {
            text = it->second->strText;
            return it->second->cKind;
        }
    }
    return 0;
}

bool Dropped(unsigned int id)
{
    Sarnik::CLog::Log(kLog, "message %u cut short or garbled, dropped", id);
    return false;
}

} // namespace

void SKingMemberInfo::Clear()
{
    cPost = 0;
    llMemberId = 0;
    strName.clear();
    cSex = 0;
}

void SCountryInfo::Clear()
{
    nCountryId = 0;
    llKingGuildId = 0;
    strWarBeginTime.clear();
    strKingGuildName.clear();
    mapOfficials.clear();
}

void CGlobalInstanceMsg::SetLinks(const SGlobalInstanceLinks& links)
{
    s_links = links;
}

CGlobalInstanceMsg::CGlobalInstanceMsg()
{
    m_YuXiPoint.x = kYuXiHomeX;
    m_YuXiPoint.y = kYuXiHomeY;
    InitAllData();
    InitLocalNotice();
}

CGlobalInstanceMsg::~CGlobalInstanceMsg()
{
    for (SRewardInfo* reward : m_vecRewards)
        delete reward;
    m_vecRewards.clear();
    DestroyAllData();
    for (auto& effect : m_mapSceneEffects) {
        if (effect.second)
            effect.second->removeFromParentAndCleanup(true);
    }
    m_mapSceneEffects.clear();
    m_setPlacedEffects.clear();
    m_mapCountries.clear();
}

bool CGlobalInstanceMsg::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case kSceneObjectAppear:
        return _ReadSceneObject(payload, length);
    case kSceneObjectLeave:
        return _ReadSceneRemovals(payload, length);
    case kChallengeRecord:
        return _ReadChallenge(payload, length);
    case kCountryWarBegin: {
        m_cCountryBattleState = 1;
        _RaiseBattleState();
        ::SendMsg(kCountryWarEntryDialog, nullptr, 0);
        CDataBuff buff;
        buff.PushInt(static_cast<int>(kCountryWarJoin));
        SendMsgToServer(buff.GetData(), static_cast<unsigned int>(buff.GetLength()), 0);
        return true;
    }
    case kYuXiTaken:
        m_cYuXiTaken = 1;
        _RaiseYuXi();
        return true;
    case kYuXiHome:
        m_YuXiPoint.x = kYuXiHomeX;
        m_YuXiPoint.y = kYuXiHomeY;
        m_cYuXiTaken = 0;
        _RaiseYuXi();
        return true;
    case kCountryList:
        return _ReadCountries(payload, length);
    case kCountryWarState: {
        CDataParse in(payload, length);
        const unsigned char state = in.ReadUINT8();
        if (in.Failed())
            return Dropped(id);
        m_cCountryBattleState = state;
        _RaiseBattleState();
        return true;
    }
    case kActivityRoomSignNum: {
        CDataParse in(payload, length);
        const int count = in.ReadINT();
        if (in.Failed())
            return Dropped(id);
        m_nSignNum = count;
        if (s_links.pBus) {
            if (CEventDispatcher* bus = s_links.pBus()) {
                CActivityRoomSignNumUpdate event;
                event.nCount = count;
                bus->DispatchEvent(event);
            }
        }
        return true;
    }
    case kActivityEntries:
        return _ReadActivities(payload, length);
    default:
        return false;
    }
}

bool CGlobalInstanceMsg::_ReadChallenge(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    SChallengeInfo record;
    record.nFirst = in.ReadINT();
    for (std::string& text : record.strTexts1)
        text = in.ReadString();
    record.nRemainCount = in.ReadINT();
    for (std::string& text : record.strTexts2)
        text = in.ReadString();
    if (in.Failed())
        return Dropped(kChallengeRecord);
    m_ChallengeInfo = record;
    return true;
}

bool CGlobalInstanceMsg::_ReadCountries(const void* payload, unsigned int length)
{
    // Read whole into a list of its own: a cut list leaves the countries as they were.
    CDataParse in(payload, length);
    std::map<int, std::unique_ptr<SCountryInfo> > countries;
    const short count = in.ReadINT16();
    for (short i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<SCountryInfo> country(new SCountryInfo());
        country->nCountryId = in.ReadINT();
        country->strWarBeginTime = in.ReadString();
        country->llKingGuildId = in.ReadINT_64();
        country->strKingGuildName = in.ReadString();
        const short officials = in.ReadINT16();
        for (short k = 0; k < officials && !in.Failed(); ++k) {
            std::unique_ptr<SKingMemberInfo> member(new SKingMemberInfo());
            member->cPost = in.ReadUINT8();
            member->llMemberId = in.ReadINT_64();
            member->strName = in.ReadString();
            member->cSex = static_cast<unsigned char>(in.ReadINT() & 0xFF);
            unsigned char post = member->cPost;
            if (post == 101 || post == 102)
                post = kOfficial;
            else if (post < kKing || post > kMinister4)
                continue;
            // The first official of a post stays.
            if (!country->mapOfficials.count(post))
                country->mapOfficials[post] = std::move(member);
        }
        if (in.Failed())
            break;
        const int id = country->nCountryId;
        if (countries.count(id)) {
            Sarnik::CLog::Log("Country.log", "国家数据有重复数据，国家id[%d]", id);
            continue;
        }
        countries[id] = std::move(country);
    }
    if (in.Failed())
        return Dropped(kCountryList);
    m_mapCountries.swap(countries);
    ::SendMsg(kCountryPanelRefresh, nullptr, 0);
    return true;
}

bool CGlobalInstanceMsg::_ReadActivities(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::vector<std::string> entries;
    const short count = in.ReadINT16();
    for (short i = 0; i < count && !in.Failed(); ++i)
        entries.push_back(in.ReadString());
    if (in.Failed())
        return Dropped(kActivityEntries);
    std::string warTime;
    bool found = false;
    for (const std::string& text : entries) {
        Json::Value root;
        if (!ParseJsonText(text, root) || !root.isObject())
            continue;
        const Json::Value& type = root["type"];
        if (!(type.isString() || type.isNumeric()) || type.asString() != "3")
            continue;
        const Json::Value& name = root["name"];
        const Json::Value& start = root["time"];
        const Json::Value& last = root["last"];
        const std::string nameText = name.isString() ? name.asString() : std::string();
        const std::string startText = (start.isString() || start.isNumeric()) ? start.asString() : std::string();
        const std::string lastText = (last.isString() || last.isNumeric()) ? last.asString() : std::string();
        const int begin = static_cast<int>(StringToInt64(startText.c_str()));
        const int minutes = static_cast<int>(StringToInt64(lastText.c_str()));
        const time_t from = static_cast<time_t>(begin);
        const time_t to = static_cast<time_t>(static_cast<long long>(begin) + static_cast<long long>(minutes) * 60);
        struct tm a;
        struct tm b;
        if (!localtime_r(&from, &a) || !localtime_r(&to, &b))
            continue;
        char buffer[64];
        snprintf(buffer, sizeof(buffer), "%d-%02d-%02d %02d:%02d-%02d:%02d", a.tm_year + 1900, a.tm_mon + 1, a.tm_mday,
                 a.tm_hour, a.tm_min, b.tm_hour, b.tm_min);
        warTime = nameText + ":" + buffer;
        found = true;
    }
    if (found)
        m_strDefaultWarTime = warTime;
    return true;
}

bool CGlobalInstanceMsg::_ReadSceneObject(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned long long id = in.ReadINT_64();
    const int kind = static_cast<int>(in.ReadUINT());
    in.ReadUINT8();
    const short x = in.ReadINT16();
    const short y = in.ReadINT16();
    in.ReadINT();
    in.ReadINT_64();
    if (in.Failed())
        return Dropped(kSceneObjectAppear);
    AddSceneEffect(id, x, y, kind);
    return true;
}

bool CGlobalInstanceMsg::_ReadSceneRemovals(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    std::vector<unsigned long long> ids;
    const short count = in.ReadINT16();
    for (short i = 0; i < count && !in.Failed(); ++i)
        ids.push_back(in.ReadINT_64());
    if (in.Failed())
        return Dropped(kSceneObjectLeave);
    for (unsigned long long id : ids)
        DelSceneEffect(id);
    return true;
}

void CGlobalInstanceMsg::_RaiseBattleState()
{
    // Without a hero nobody hears it; the state is kept all the same.
    CEventDispatcher* hero = s_links.pHero ? s_links.pHero() : nullptr;
    if (!hero)
        return;
    CCountryBatState event;
    event.cState = m_cCountryBattleState;
    hero->DispatchEvent(event);
}

void CGlobalInstanceMsg::_RaiseYuXi()
{
    CEventDispatcher* hero = s_links.pHero ? s_links.pHero() : nullptr;
    if (!hero)
        return;
    CCountryYuXi event;
    event.cTaken = m_cYuXiTaken;
    hero->DispatchEvent(event);
}

int CGlobalInstanceMsg::_Country(int country) const
{
    if (country != 0)
        return country;
    return s_links.pHeroCountry ? s_links.pHeroCountry() : 0;
}

SCountryInfo* CGlobalInstanceMsg::GetCountryInfo(int country)
{
    auto it = m_mapCountries.find(country);
    return it == m_mapCountries.end() ? nullptr : it->second.get();
}

std::string CGlobalInstanceMsg::GetKingGuildName(int country)
{
    SCountryInfo* info = GetCountryInfo(_Country(country));
    return info ? info->strKingGuildName : std::string();
}

unsigned long long CGlobalInstanceMsg::GetKingGuildID(int country)
{
    SCountryInfo* info = GetCountryInfo(_Country(country));
    return info ? info->llKingGuildId : 0;
}

void CGlobalInstanceMsg::SetKingGuildID(int country, unsigned long long guildId)
{
    std::unique_ptr<SCountryInfo>& info = m_mapCountries[_Country(country)];
    if (!info) {
        info.reset(new SCountryInfo());
        info->nCountryId = _Country(country);
    }
    info->llKingGuildId = guildId;
}

const std::string& CGlobalInstanceMsg::GetWarBeginTime(int country)
{
    SCountryInfo* info = GetCountryInfo(_Country(country));
    if (!info || info->strWarBeginTime.empty())
        return m_strDefaultWarTime;
    return info->strWarBeginTime;
}

SKingMemberInfo* CGlobalInstanceMsg::GetKingMemberInfo(SKingPost post, int country)
{
    m_KingMember.Clear();
    SCountryInfo* info = GetCountryInfo(_Country(country));
    if (info) {
        auto it = info->mapOfficials.find(static_cast<unsigned char>(post));
        if (it != info->mapOfficials.end())
            m_KingMember = *it->second;
    }
    return &m_KingMember;
}

void CGlobalInstanceMsg::AddReward(SRewardInfo* reward)
{
    if (reward)
        m_vecRewards.insert(m_vecRewards.begin(), reward);
}

void CGlobalInstanceMsg::DeleteReward()
{
    if (m_vecRewards.empty())
        return;
    delete m_vecRewards.back();
    m_vecRewards.pop_back();
}

void CGlobalInstanceMsg::SetOpenServerDay(int day)
{
    m_nOpenServerDay = day;
    if (s_links.pOpenServerActivity)
        s_links.pOpenServerActivity();
}

void CGlobalInstanceMsg::AddSceneEffect(unsigned long long id, short x, short y, const int& kind)
{
    auto filed = m_mapSceneEffects.find(id);
    if (filed != m_mapSceneEffects.end()) {
        const bool takenOff = m_setPlacedEffects.count(id) && filed->second && !filed->second->getParent();
        if (!takenOff)
            return;
        m_mapSceneEffects.erase(filed);
        m_setPlacedEffects.erase(id);
    }
    const char* name = nullptr;
    switch (kind) {
    case 25107:
        name = "uer/sl/5";
        break;
    case 25208:
        name = "other/313";
        break;
    case 25027:
        name = "other/25027";
        break;
    default:
        return;
    }
    // Not filed when it cannot be made, so a later record for the object tries again.
    engine::Node* effect = s_links.pMakeSceneEffect ? s_links.pMakeSceneEffect(name, x, y) : nullptr;
    if (!effect)
        return;
    m_mapSceneEffects[id] = effect;
    if (effect->getParent())
        m_setPlacedEffects.insert(id);
}

void CGlobalInstanceMsg::DelSceneEffect(unsigned long long id)
{
    auto it = m_mapSceneEffects.find(id);
    if (it == m_mapSceneEffects.end())
        return;
    if (it->second)
        it->second->removeFromParentAndCleanup(true);
    m_mapSceneEffects.erase(it);
    m_setPlacedEffects.erase(id);
}

engine::Node* CGlobalInstanceMsg::GetSceneEffect(unsigned long long id) const
{
    auto it = m_mapSceneEffects.find(id);
    return it == m_mapSceneEffects.end() ? nullptr : it->second.get();
}

bool CGlobalInstanceMsg::InitAllData()
{
    if (!CGlobalData::GetInstance())
        return false;
    const GlobalData* row = Row(kRowItemPictures);
    if (!row)
        return false;
    for (const std::string& entry : StrSplit(row->text, ",")) {
        std::vector<std::string> part = StrSplit(entry, "|");
        if (part.size() >= 3)
            m_mapItemPictures[StringToInt(part[0].c_str())] = part[2];
    }
    if (!(row = Row(kRowLevelNotices)))
        return false;
    ReadNotices(row->text, m_mapLevelNotices, &SNoticeLevelStruct::vecLevels);
    if (!(row = Row(kRowMapNotices)))
        return false;
    ReadNotices(row->text, m_mapMapNotices, &SNoticeMapStruct::vecMaps);
    if (!(row = Row(kRowRareItems)))
        return false;
    ReadPairs(row->text, ",", "_", m_mapRareItems);
    if (!(row = Row(kRowGoldItems)))
        return false;
    ReadPairs(row->text, ",", "_", m_mapGoldItems);
    if (!(row = Row(kRowImportantItems)))
        return false;
    ReadPairs(row->text, "|", "_", m_mapImportantItems);
    return true;
}

bool CGlobalInstanceMsg::InitLocalNotice()
{
    // The local reminders drive nothing on this platform: read and checked, not kept.
    const GlobalData* list = Row(kRowLocalNotices);
    if (!list)
        return false;
    for (const std::string& id : StrSplit(list->text, "|")) {
        const GlobalData* row = Row(StringToInt(id.c_str()));
        if (!row || StrSplit(row->text, "|").size() != 4)
            return false;
    }
    return true;
}

bool CGlobalInstanceMsg::DestroyAllData()
{
    m_mapItemPictures.clear();
    m_mapLevelNotices.clear();
    m_mapMapNotices.clear();
    m_mapRareItems.clear();
    m_mapGoldItems.clear();
    m_mapImportantItems.clear();
    return true;
}

bool CGlobalInstanceMsg::NoticeAdd(int item, std::string& text)
{
    auto it = m_mapItemPictures.find(item);
    if (it == m_mapItemPictures.end())
        return false;
    text = it->second;
    return true;
}

int CGlobalInstanceMsg::NoticeLevel(int level, int item, std::string& text)
{
    return FindNotice(m_mapLevelNotices, &SNoticeLevelStruct::vecLevels, level, item, text);
}

int CGlobalInstanceMsg::NoticeMap(int map, int item, std::string& text)
{
    return FindNotice(m_mapMapNotices, &SNoticeMapStruct::vecMaps, map, item, text);
}

bool CGlobalInstanceMsg::NoticeRareItem(int item, int level)
{
    auto it = m_mapRareItems.find(item);
    return it != m_mapRareItems.end() && level < it->second;
}

int CGlobalInstanceMsg::NoticeGoldItem(int item)
{
    auto it = m_mapGoldItems.find(item);
    return it == m_mapGoldItems.end() ? 0 : it->second;
}

int CGlobalInstanceMsg::NoticeImportantItem(int item)
{
    auto it = m_mapImportantItems.find(item);
    return it == m_mapImportantItems.end() ? 0 : it->second;
}

void CGlobalInstanceMsg::AddEquipStrengInfo(unsigned long long id, EquipStrengInfo& info)
{
    m_mapStrengInfo[id] = info;
}

EquipStrengInfo CGlobalInstanceMsg::GetStrengthInfo(unsigned long long id)
{
    auto it = m_mapStrengInfo.find(id);
    return it == m_mapStrengInfo.end() ? EquipStrengInfo() : it->second;
}

void CGlobalInstanceMsg::ClearEuqipStrengInfo()
{
    m_mapStrengInfo.clear();
}

bool CGlobalInstanceMsg::DoesShowBlessTips()
{
    for (const auto& entry : m_mapStrengInfo) {
        const EquipStrengInfo& info = entry.second;
        if (info.blessTipFlag >= 1 && (info.strengBless >= 1 || info.stageUpBless >= 1))
            return true;
    }
    return false;
}

} // namespace Dax
