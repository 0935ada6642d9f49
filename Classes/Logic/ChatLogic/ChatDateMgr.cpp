/*
 * Takes in chat lines, name changes and notices, turns them into chat records, and keeps those in
 * size-limited lists that the chat window and the strip read. MessageProc routes a message by id
 * to a handler, which parses the whole payload before it touches any state. Player lines then pass
 * the hero check, the ignore test, the store, the change post and the speech bubble, in that
 * order. Notices have their marks filled and their JSON form unpacked before they are stored under
 * the system sender's name or a blank one. The list limits come from m_data, which the constructor
 * loads.
 */
#include "Logic/ChatLogic/ChatDateMgr.h"

#include <json/json.h>

#include <sstream>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/TableColumns.h"
#include "Eneity/Deffender.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/JsonText.h"
#include "SDK/xml/CXmlParser.h"
#include "ShowObject/Notice/NoticeReader.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

// Static, so numbering runs on when a new store replaces the old one. Chat records and system
// lines count separately, so the same number can occur in both.
unsigned short CChatDateMgr::s_usId = 0;
unsigned short CChatDateMgr::s_usSysId = 0;

namespace {

const char* const kChatConfig = "Config/database/chat.xml";
// The sender name of the client's own records, and the words of a name change.
const int kSystemSenderWord = 100120001;
const int kRenameWord = 1;
// The ignore list among the hero's friend lists.
const int kIgnoreList = 3;
// A speech bubble over a speaking player.
const float kSpeakMillis = 3000.0f;
// The notice kinds the store keeps.
const int kSystemKind = 6;
const int kPrivateKind = 31;
// A JSON notice text whose first member is "ps".
const char kJsonPrefix[] = "{\"ps";
const char kNameMark[] = "{@}";

// Pairs a key of the settings file with the SChatData field it fills. LoadChatData walks the
// table, so a new setting needs a field with a default and a row here.
struct SSettingKey {
    const char* key;
    int SChatData::*field;
};

const SSettingKey kSettingKeys[] = {
    {"chatmessage_save", &SChatData::nChatSave},
    {"chatmessage_show", &SChatData::nChatShow},
    {"chatmessage_life", &SChatData::nChatLife},
    {"chatmessage_input", &SChatData::nChatInput},
    {"sysmessage_save", &SChatData::nSysSave},
    {"sysmessage_show", &SChatData::nSysShow},
    {"sysmessage_life", &SChatData::nSysLife},
    {"trumpetmessage_show", &SChatData::nTrumpetShow},
    {"chatmessage_xpos", &SChatData::nChatXPos},
    {"chatmessage_ypos", &SChatData::nChatYPos},
    {"sysmessage_xpos", &SChatData::nSysXPos},
    {"sysmessage_ypos", &SChatData::nSysYPos},
    {"trumpetmessage_xpos", &SChatData::nTrumpetXPos},
    {"trumpetmessage_ypos", &SChatData::nTrumpetYPos},
    {"checktxtlevel", &SChatData::nCheckTxtLevel},
    {"chatmessage_height", &SChatData::nChatHeight},
    {"sysmessage_height", &SChatData::nSysHeight},
    {"hornmessage_height", &SChatData::nHornHeight},
    {"chat_width1", &SChatData::nChatWidth1},
    {"chat_width2", &SChatData::nChatWidth2},
    {"chat_hcaps1", &SChatData::nChatHCaps1},
    {"chat_hcaps2", &SChatData::nChatHCaps2},
};

// Caps from above only: with a most of 200, 500 becomes 200, while 0 and negative values pass
// unchanged.
void AtMost(int& value, int most)
{
    if (value > most)
        value = most;
}

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// The fallback covers a missing word table here; the overload above gives an empty string in that
// case.
std::string Word(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : std::string(fallback);
}

// The payload tells receivers which list changed: none for the chat lists, a single int 1 for the
// system list.
void PostChanged(bool systemList)
{
    if (!systemList) {
        SendMsg(MsgId::kChatListsChanged, nullptr, 0);
        return;
    }
    CDataBuff buff;
    buff.PushInt(1);
    SendMsg(MsgId::kChatListsChanged, buff.GetData(), buff.GetLength());
}

// ---- the JSON form of a notice text; a value of another kind counts as missing ----

bool IsJsonNotice(const std::string& text)
{
    // The -1 leaves out the terminating zero, so four characters are compared. The match is
    // literal: a text with a space after the brace, or with another member first, is treated as
    // plain text.
    return text.compare(0, sizeof(kJsonPrefix) - 1, kJsonPrefix) == 0;
}

// The document's object, or null when the text does not parse to one.
Json::Value ParseObject(const std::string& text)
{
    Json::Value root;
    // A failed parse gives a null value, which StringMember turns into an empty string, so a
    // broken JSON notice ends up with empty text and not with its raw source.
    if (!ParseJsonText(text, root) || !root.isObject())
        return Json::Value();
    return root;
}

std::string StringMember(const Json::Value& object, const char* key)
{
    // isObject has to come first, because jsoncpp rejects isMember on arrays, strings and numbers.
    if (object.isObject() && object.isMember(key) && object[key].isString())
        return object[key].asString();
    return std::string();
}

bool IntMember(const Json::Value& object, const char* key, int& out)
{
    return object.isObject() && object.isMember(key) && JsonNumberToInt(object[key], out);
}

std::string MapName(int mapId)
{
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
    return row ? row->GetMapName() : std::string();
}

// The value a "ps" element puts at its mark: a player's name or a map's.
std::string ElementValue(const Json::Value& element)
{
    int type = 0;
    // An element without a usable type gives an empty value. The caller still spends a mark on it,
    // so the values after it keep their places.
    if (!IntMember(element, "type", type))
        return std::string();
    if (type == 1)
        return StringMember(element, "name");
    int mapId = 0;
    if (type == 2 && IntMember(element, "mapid", mapId))
        return MapName(mapId);
    return std::string();
}

void ReplaceFirstMark(std::string& text, const std::string& value)
{
    // Replaces one mark per call, so repeated calls fill the marks from left to right.
    CChatDateMgr::SwitchAtNumber(text, kNameMark, value);
}

}  // namespace

CChatDateMgr::CChatDateMgr() : CSingleton(SSingletonTakeOver()) { LoadChatData(); }

CChatDateMgr::~CChatDateMgr()
{
    m_sysList.clear();
    m_allList.clear();
    for (ChatList& list : m_channelLists)
        list.clear();
}

// True means that the id belongs to the store, not that something was stored: a message dropped as
// cut short also returns true.
bool CChatDateMgr::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // The routing's trace: which messages reached the store.
    PanelJournal("CChatDateMgr::MessageProc");
    switch (id) {
    case MsgId::kPlayerRenamed: {
        CDataParse in(payload, length);
        ResChatToRoleTargetNameChanged(in);
        return true;
    }
    case MsgId::kChatNotice:
        OnSystemNotice(id, payload, length);
        return true;
    case MsgId::kPersonalWorldNotice:
        AddPersonalNoticeWorld(payload, length);
        return true;
    case MsgId::kChatLineArrived:
        AddChatDate(payload, length);
        return true;
    case MsgId::kPrivateLineArrived:
        AddPrivateDate(payload, length);
        return true;
    default:
        return false;
    }
}

// ---- the chat lines ----

void CChatDateMgr::AddChatDate(const void* payload, unsigned int length)
{
    SChatBaseInfo record;
    if (!ReadChatLine(payload, length, record)) {
        ReportNoFileInfo("chat line %u cut short (%u bytes) dropped", MsgId::kChatLineArrived, length);
        return;
    }
    _StoreLine(record);
}

void CChatDateMgr::AddPrivateDate(const void* payload, unsigned int length)
{
    SChatBaseInfo record;
    if (!ReadPrivateLine(payload, length, record)) {
        ReportNoFileInfo("private line %u cut short (%u bytes) dropped", MsgId::kPrivateLineArrived, length);
        return;
    }
    _StoreLine(record);
}

void CChatDateMgr::_ReadgoodsInfoResList(SChatBaseInfo& record, CDataParse& in) { ReadChatLinks(in, record); }

void CChatDateMgr::_StoreLine(const SChatBaseInfo& record)
{
    if (!CRole::GetInstance())
        return;
    // Tested before storing, so a line from an ignored sender leaves no record, no post and no
    // bubble. The test also posts the arrival, which here goes out before the record is in the
    // lists.
    if (!_IgnoreTest(record))
        return;
    StoreRecord(record);
    // Posted after the store, so that a receiver reading the lists finds the new record.
    PostChanged(false);
    _Speak(record);
}

bool CChatDateMgr::_IgnoreTest(const SChatBaseInfo& record)
{
    CRole* hero = CRole::GetInstance();
    const bool fromHero = hero && hero->GetEntityID() == record.ullSenderId;
    // The hero's own lines and client-made records skip the ignore list. Without a friends object
    // nobody counts as ignored.
    if (!fromHero && !record.bClientMade) {
        CFriendsLogic* friends = CFriendsLogic::GetInstance();
        if (friends && friends->IsFriend(record.ullSenderId, kIgnoreList))
            return false;
    }
    if (!fromHero) {
        const char isPrivate = record.nChannel == CHATCHANNEL_PRIVATE ? 1 : 0;
        SendMsg(MsgId::kChatArrived, &isPrivate, 1);
    }
    return true;
}

void CChatDateMgr::_Speak(const SChatBaseInfo& record)
{
    // Lines on other channels, private ones among them, get no bubble.
    if (record.nChannel != CHATCHANNEL_WORLD && record.nChannel != CHATCHANNEL_COMMON &&
        record.nChannel != CHATCHANNEL_HORN)
        return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(record.ullSenderId) : nullptr;
    // The sender may have no entity in the registry; the line is stored all the same and just has
    // no bubble.
    if (!entity)
        return;
    const EClassType type = entity->ClassType();
    if (type != ECT_PLAYER && type != ECT_ROLE)
        return;
    CDeffender* speaker = dynamic_cast<CDeffender*>(entity);
    if (!speaker)
        return;
    std::string text;
    _ParseNews(record.strContent, record.links, text);
    speaker->StartSpeak(text, kSpeakMillis, false);
}

void CChatDateMgr::_ParseNews(const std::string& content, const SGoodsInfoRes* links, std::string& out)
{
    int mark = 0;
    for (const char byte : content) {
        if (byte != kChatLinkMark) {
            out += byte;
            continue;
        }
        // Counts every mark, even one that adds nothing, so that mark k stays matched to links[k].
        // With three marks and a links[1] of another kind, the first and third still get the names
        // of links[0] and links[2].
        const int k = mark++;
        // The range test must stay ahead of links[k], since the content may hold more marks than
        // there are links.
        if (k >= kChatMaxLinks || !links || links[k].nKind != 0)
            continue;
        CTempletMgr* templates = CTempletMgr::GetInstance();
        const unsigned int templateId = static_cast<unsigned int>(links[k].item.nTempletId);
        // A template that is missing or is not a CItem gives null, and the mark then vanishes from
        // the text.
        CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, templateId)) : nullptr;
        if (item)
            out += item->GetItemName();
    }
}

// ---- the name change ----

void CChatDateMgr::ResChatToRoleTargetNameChanged(CDataParse& in)
{
    const std::string oldName = in.ReadString();
    const std::string newName = in.ReadString();
    // One check after both reads covers either string being cut short, before anything is posted
    // or stored.
    if (in.Failed()) {
        ReportNoFileInfo("name change %u cut short dropped", MsgId::kPlayerRenamed);
        return;
    }
    // Old name first, then new name; receivers must read them in that order.
    CDataBuff names;
    names.PushString(oldName);
    names.PushString(newName);
    SendMsg(MsgId::kChatPlayerRenamed, names.GetData(), names.GetLength());

    SChatBaseInfo record;
    // Without the word table, a change from A to B reads 玩家A更名为B and the sender name is empty.
    record.MakeClientRecord(CHATCHANNEL_PRIVATE, Word(kSystemSenderWord),
                            Word(kRenameWord, "玩家") + oldName + Word(kRenameWord, "更名为") + newName);
    StoreRecord(record);
    PostChanged(false);
}

// ---- the notices ----

void CChatDateMgr::OnSystemNotice(unsigned long id, const void* payload, unsigned int length)
{
    SNoticeMessage notice;
    if (!ReadNoticeMessage(static_cast<unsigned int>(id), payload, length, notice)) {
        ReportNoFileInfo("system notice %lu cut short (%u bytes) dropped", id, length);
        return;
    }
    // Runs before the JSON test, so parameters are also filled inside a JSON text and the parser
    // sees the finished string.
    FillNoticeMarks(notice.strText, notice.params);
    if (!CLanguageWords::GetInstance())
        return;
    if (notice.nType == kSystemKind) {
        std::string text = notice.strText;
        if (IsJsonNotice(text)) {
            text = StringMember(ParseObject(text), "t");
            // Only the first mark is removed: "{@}Hello" becomes "Hello", and any further marks
            // stay in the text.
            ReplaceFirstMark(text, std::string());
        }
        _AppendSystem(text);
        PostChanged(true);
        return;
    }
    if (notice.nType == kPrivateKind) {
        SChatBaseInfo record;
        record.MakeClientRecord(CHATCHANNEL_PRIVATE, Word(kSystemSenderWord), notice.strText);
        StoreRecord(record);
        PostChanged(false);
        // Called for its arrival post; the result is not needed, as the record is already stored.
        _IgnoreTest(record);
    }
}

void CChatDateMgr::_AppendSystem(const std::string& text)
{
    // Makes room before adding: at a limit of 20, the 21st line pushes out the oldest. One line
    // goes at most per call, and even at a limit of 0 the newest line is kept, unlike in _Append.
    if (!m_sysList.empty() && static_cast<int>(m_sysList.size()) >= m_data.nSysSave)
        m_sysList.pop_front();
    SSysChatInfo info;
    info.usSeq = s_usSysId++;
    info.strText = text;
    m_sysList.push_back(info);
}

void CChatDateMgr::AddPersonalNoticeWorld(const void* payload, unsigned int length)
{
    SNoticeMessage notice;
    if (!ReadNoticeMessage(MsgId::kPersonalWorldNotice, payload, length, notice)) {
        ReportNoFileInfo("personal world notice %u cut short (%u bytes) dropped", MsgId::kPersonalWorldNotice,
                         length);
        return;
    }
    std::string text = notice.strText;
    FillNoticeMarks(text, notice.params);
    if (IsJsonNotice(text)) {
        const Json::Value root = ParseObject(text);
        text = StringMember(root, "t");
        const Json::Value people = root.isObject() && root.isMember("ps") ? root["ps"] : Json::Value();
        if (people.isArray()) {
            // Element i fills the i-th mark. With "{@} found {@} ({@})" and the elements {type 1,
            // name Ann, viplv 3} and {type 2, mapid 7}, the result is "Ann found", the name of map
            // 7, then "(VIP3)".
            for (Json::ArrayIndex i = 0; i < people.size(); ++i)
                ReplaceFirstMark(text, ElementValue(people[i]));
        }
        int vip = 0;
        // The level is taken from the first element alone; a missing or empty array counts as
        // level 0.
        if (!people.isArray() || people.empty() || !IntMember(people[0u], "viplv", vip))
            vip = 0;
        // Must follow the loop, as it takes the first mark the elements left over. Level 0 or
        // below gives a bare "VIP".
        ReplaceFirstMark(text, vip > 0 ? "VIP" + std::to_string(vip) : std::string("VIP"));
    }
    if (!CLanguageWords::GetInstance())
        return;
    int channel = 0;
    std::string sender = Word(kSystemSenderWord);
    // The kind picks the channel, and kind 32 also blanks the sender name. Other kinds are dropped
    // without a record or a post.
    switch (notice.nType) {
    case 30: channel = CHATCHANNEL_TEAM; break;
    case 31: channel = CHATCHANNEL_PRIVATE; break;
    case 32: channel = CHATCHANNEL_FACTION; sender.clear(); break;
    case 33: channel = CHATCHANNEL_COMMON; break;
    case 34: channel = CHATCHANNEL_WORLD; break;
    default: return;
    }
    SChatBaseInfo record;
    record.MakeClientRecord(channel, sender, text);
    StoreRecord(record);
    _IgnoreTest(record);
    PostChanged(false);
}

// ---- the settings ----

void CChatDateMgr::LoadChatData()
{
    // Reset first, so that a reload with a missing or unreadable file ends at the defaults and not
    // at the earlier settings.
    m_data = SChatData();
    const SChatData defaults;
    engine::Files* files = engine::Files::getInstance();
    if (!files || !files->isFileExist(kChatConfig))
        return;
    CXmlParser parser;
    std::vector<std::string> sections;
    if (!parser.LoadXmlResource(files->fullPathForFilename(kChatConfig)) || !parser.GetApps(sections)) {
        ReportNoFileInfo("chat settings %s not read: defaults kept", kChatConfig);
        return;
    }
    for (const std::string& section : sections) {
        for (const SSettingKey& setting : kSettingKeys) {
            int value = 0;
            // Each section sets all the fields, so the last one decides: a key it lacks goes back
            // to its default, even if an earlier section had it.
            m_data.*setting.field = parser.GetInt(value, section, setting.key) ? value : defaults.*setting.field;
        }
    }
    // The lists copy large records on every line and the strip lays out every line it keeps.
    AtMost(m_data.nChatSave, kMostSaved);
    AtMost(m_data.nSysSave, kMostSaved);
    AtMost(m_data.nChatShow, kMostShown);
    AtMost(m_data.nSysShow, kMostShown);
    AtMost(m_data.nTrumpetShow, kMostShown);
}

// ---- the lists ----

void CChatDateMgr::_Append(ChatList& list, const SChatBaseInfo& record, int limit)
{
    // Adds first and trims after, so a limit of 0 or less leaves the list empty. The empty test in
    // the loop stops pop_front on an empty list when the limit is negative.
    list.push_back(record);
    while (!list.empty() && static_cast<int>(list.size()) > limit)
        list.pop_front();
}

void CChatDateMgr::StoreRecord(SChatBaseInfo record)
{
    // The number goes on the by-value copy, so both lists hold the same one while the caller's
    // record keeps its old usSeq.
    record.usSeq = s_usId++;
    _Append(m_allList, record, m_data.nChatSave);
    // The range test guards the array index; a record of another channel lives in m_allList alone.
    // The lists are trimmed separately, so a busy channel can push a quiet channel's record out of
    // m_allList while its own list still has it.
    if (record.nChannel >= CHATCHANNEL_WORLD && record.nChannel <= CHATCHANNEL_HORN)
        _Append(m_channelLists[record.nChannel], record, m_data.nChatSave);
}

ChatList* CChatDateMgr::GetChatInfoByType(int channel)
{
    // Hands out the live list, not a copy. Later records may drop elements from its front, so
    // iterators should not be held across a store.
    if (channel >= CHATCHANNEL_WORLD && channel <= CHATCHANNEL_HORN)
        return &m_channelLists[channel];
    if (channel == CHATCHANNEL_ALL)
        return &m_allList;
    return nullptr;
}

// There are five flags for six channel lists: channel 5 reads as false, and setting it does
// nothing.
bool CChatDateMgr::GetChannelCheck(int channel) const { return channel >= 0 && channel < 5 && m_checks[channel]; }

void CChatDateMgr::SetChannelCheck(int channel, bool on)
{
    if (channel >= 0 && channel < 5)
        m_checks[channel] = on;
}

unsigned char CChatDateMgr::GetChannelCheck() const
{
    unsigned char mask = 0;
    for (int i = 0; i < 5; ++i) {
        if (m_checks[i])
            mask = static_cast<unsigned char>(mask | (1u << i));
    }
    return mask;
}

std::string& CChatDateMgr::SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value)
{
    // An empty mark would be found at position 0 and put the value in front of the text, so it
    // counts as not found.
    const size_t at = mark.empty() ? std::string::npos : text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace Dax
