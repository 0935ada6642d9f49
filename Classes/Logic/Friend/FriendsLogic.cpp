/*
 * Keeps four relation lists and the hero's own record as the server reports them, and draws the
 * selected list in a window. MessageProc hands each message to a handler that reads it whole
 * before changing a list, then redraws and raises a change event for a new entry or a removal.
 * Requests to add or delete leave the lists alone until the answer arrives; SetListed alone
 * changes them directly. Lists are keyed by type and then slot, while rows go by display index, so
 * m_mapRealPos, rebuilt when the area is redrawn, leads from a row back to its slot.
 */
#include "Logic/Friend/FriendsLogic.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Layer.h"
#include "Logic/Friend/FriendRows.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

// Indexed by list type 0 to 3, as are kTypeNames, m_strTypeName, m_nStanding and m_pGroups, so all
// of them must keep the same order.
const int CFriendsLogic::kCapacity[CFriendsLogic::kListCount] = {50, 30, 20, 20};
const char* const CFriendsLogic::kMainLayout = "ui/haoyou_main.ui";
const char* const CFriendsLogic::kRowLayout = "ui/haoyou_liebiao_btn.ui";
const char* const CFriendsLogic::kRowsLayout = "ui/itemsbar.ui";

namespace {

const char* const kLog = "FriendsLogic.log";
const char* const kReport = "好友界面有错误，请查看FriendsLogic.log";
const char* const kOutOfEdge = "the friend type is out of edge.";

const int kTypeNames[CFriendsLogic::kListCount] = {101620008, 101620009, 101620010, 101620011};
const int kFullText = 101620006;
const int kFansHead = 101620004, kFansTail = 101620007;
const int kStandingHead = 101620005;
const int kLevelHead = 101620001;
const int kScoreHead = 101620002;
const int kFriendOperation = 1005;


// True only for the four real lists. The map may also hold records under -1, and that value must
// not reach the arrays of kListCount entries.
bool ListType(int type) { return type >= 0 && type < CFriendsLogic::kListCount; }

// One relation record as the server writes it; corrections of the state and the type
// are made by the caller once the whole message has been read.
void ReadFriendInf(CDataParse& in, FriendData& out, int& stateByte, int& typeByte)
{
    out.llPlayerId = in.ReadINT_64();
    // Reads whose result is dropped still move the cursor; taking one out would shift every later
    // field.
    in.ReadINT();
    out.strName = in.ReadString();
    out.nFans = in.ReadINT();
    out.nLevel = in.ReadINT();
    in.ReadINT();
    out.cExtra = in.ReadUINT8();
    in.ReadUINT8();
    out.nMapId = in.ReadINT();
    out.strExtra = in.ReadString();
    out.nScore = in.ReadINT();
    in.ReadINT();
    stateByte = in.ReadUINT8();
    typeByte = in.ReadUINT8();
    out.nSlot = in.ReadUINT8();
    out.nState = stateByte;
    // The message counts lists from 1 and uses 0 for none: byte 1 becomes list 0, byte 4 becomes
    // list 3 and byte 0 becomes -1.
    out.nType = typeByte - 1;
}

void Correct(FriendData& record, int stateByte, bool ownRecord)
{
    // Valid states are 0 to 2; a larger byte is reported and the player then counts as offline.
    if (stateByte > 2) {
        FriendReport(kLog, kReport, "the player's state readed failed. id:%lld", static_cast<long long>(record.llPlayerId));
        record.nState = 0;
    }
    // The hero's own record is never filed under its type, so that goes unchecked. For other
    // players a type byte of 9 gives 8, which is reported and turned into -1.
    if (!ownRecord && (record.nType < -1 || record.nType > 3)) {
        FriendReport(kLog, kReport, "the player's type readed failed. id:%lld", static_cast<long long>(record.llPlayerId));
        record.nType = -1;
    }
}

void Dispatch(Event& event)
{
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

void RaiseOperation(int state) { RaiseOperatorEvent(kFriendOperation, state); }

// A player's entry in a list, or the list's end.
CFriendsLogic::SlotList::iterator FindPlayer(CFriendsLogic::SlotList& list, unsigned long long playerId)
{
    // The map's key is the slot and not the player, hence the linear search.
    return std::find_if(list.begin(), list.end(), [playerId](const CFriendsLogic::SlotList::value_type& entry) {
        return entry.second.llPlayerId == playerId;
    });
}

std::string MapName(int mapId)
{
    GameMap* map = GameMap::GetInstance();
    // An unknown map id, or no game map at all, gives an empty name, and the row is still shown.
    const CDMapItem* item = map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
    return item ? item->GetMapName() : std::string();
}

// The highlight is as wide as a row: 334 design pixels, the same number as kRowWidth in
// FriendRows.cpp.
const friendrows::SPanel kRows = {kLog, kReport, CFriendsLogic::kRowLayout, engine::Color4B(200, 200, 200, 150),
                                   334.f};

}  // namespace

// Assignment is a merge, so `list[slot] = record` updates what stands in the slot instead of
// overwriting it: a stored level of 40 stays 40 when the update carries 0. Copy construction takes
// every field, so copying and assigning are not interchangeable for this type. A new field needs a
// line here and another in Replace.
FriendData& FriendData::operator=(const FriendData& source)
{
    if (this == &source)
        return *this;
    llPlayerId = source.llPlayerId;
    if (!source.strName.empty())
        strName = source.strName;
    if (!source.strExtra.empty())
        strExtra = source.strExtra;
    if (source.nFans != 0)
        nFans = source.nFans;
    if (source.nLevel != 0)
        nLevel = source.nLevel;
    if (source.cExtra != 0)
        cExtra = source.cExtra;
    if (source.nMapId != 0)
        nMapId = source.nMapId;
    if (source.nScore != 0)
        nScore = source.nScore;
    // Zero is a real value for both of these, offline and the first slot, so they are taken
    // without a test.
    nState = source.nState;
    nSlot = source.nSlot;
    // An update that names no list carries -1 and must not wipe out the list type already stored.
    if (source.nType != -1)
        nType = source.nType;
    return *this;
}

// Needed where a value may fall back to zero or to an empty string, which the merging assignment
// would ignore.
void FriendData::Replace(const FriendData& source)
{
    llPlayerId = source.llPlayerId;
    strName = source.strName;
    nFans = source.nFans;
    nLevel = source.nLevel;
    cExtra = source.cExtra;
    nMapId = source.nMapId;
    strExtra = source.strExtra;
    nScore = source.nScore;
    nState = source.nState;
    nType = source.nType;
    nSlot = source.nSlot;
}

// ---- life ----

CFriendsLogic::CFriendsLogic() : CSingleton<CFriendsLogic>(SSingletonTakeOver()) { InitArrayTypeName(); }

void CFriendsLogic::TakeOver(CFriendsLogic* older)
{
    FriendReport(kLog, kReport, "%s", "the instance is double init.");
    delete older;
}

CFriendsLogic::~CFriendsLogic()
{
    // Inside a destructor this virtual call runs the CloseUI of this class, even for a derived
    // object.
    CloseUI();
}

void CFriendsLogic::InitArrayTypeName()
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    // Without the word table the type names stay empty; the lists themselves do not depend on
    // them.
    if (!words) {
        FriendReport(kLog, kReport, "%s", "get the words mgr failed.");
        return;
    }
    for (int i = 0; i < kListCount; ++i)
        m_strTypeName[i] = words->GetLanguageData(kTypeNames[i]);
}

const std::string& CFriendsLogic::GetTypeName(E_FRIEND_TYPE type) const
{
    // The function returns a reference, so the empty answer for a type outside 0 to 3 has to
    // outlive the call.
    static const std::string kNone;
    return ListType(type) ? m_strTypeName[type] : kNone;
}

// ---- the lists ----

bool CFriendsLogic::IsFriend(unsigned long long playerId, E_FRIEND_TYPE type) const
{
    // Wider than ListType by one value, because -1 is a valid question here.
    if (type < -1 || type > 3) {
        FriendReport(kLog, kReport, "The friend type is out of edget when want to test if is friend.type:%d", type);
        return false;
    }
    for (const auto& list : m_mapFriendList) {
        if (type != -1 && list.first != type)
            continue;
        for (const auto& entry : list.second)
            if (entry.second.llPlayerId == playerId)
                return true;
    }
    return false;
}

// Acts only on a real change: adding a player already listed, or removing one who is not, does
// nothing and raises no event.
void CFriendsLogic::SetListed(unsigned long long playerId, E_FRIEND_TYPE type, bool listed)
{
    if (!ListType(type)) {
        FriendReport(kLog, kReport, "%s", kOutOfEdge);
        return;
    }
    SlotList& list = m_mapFriendList[type];
    const auto entry = FindPlayer(list, playerId);
    if (entry != list.end()) {
        if (!listed) {
            list.erase(entry);
            _RaiseChange(2, playerId);
        }
        return;
    }
    if (!listed)
        return;
    // Takes the lowest unused slot: with 0, 1 and 3 in use, the new record goes to slot 2.
    int slot = 0;
    while (list.count(slot))
        ++slot;
    FriendData record;
    record.llPlayerId = playerId;
    record.nType = type;
    record.nSlot = slot;
    // State 1 is online, so the row appears even while offline players are hidden.
    record.nState = 1;
    list.emplace(slot, record);
    _RaiseChange(1, playerId);
}

// Kind 1 means that the player was put on a list, kind 2 that he was taken off. Callers change the
// map first, so a listener that asks IsFriend gets the new answer.
void CFriendsLogic::_RaiseChange(int kind, unsigned long long playerId)
{
    CFriendChange event;
    event.nKind = kind;
    event.llPlayerId = playerId;
    Dispatch(event);
}

int CFriendsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // A null payload is given length 0, whatever length the caller states, so nothing is read
    // through it.
    CDataParse in(payload, payload ? length : 0);
    switch (id) {
    case MsgId::kFriendsList:
        DealWithFriendsList(in);
        break;
    case MsgId::kFriendAdded:
        DeadWithAddFriend(in);
        break;
    case MsgId::kFriendRemoved:
        DealWidtDelFriend(in);
        break;
    default:
        break;
    }
    return 1;
}

void CFriendsLogic::DealWithFriendsList(CDataParse& in)
{
    FriendData own;
    int ownState = 0, ownType = 0;
    // The hero's own record leads the message, ahead of the count and the listed players.
    ReadFriendInf(in, own, ownState, ownType);
    const unsigned short count = in.ReadUINT16();
    // Records are kept only as they are read: a count past the data stops at the first
    // read past the end, and the whole message is dropped below.
    std::vector<FriendData> records;
    // The raw state bytes wait beside their records, since Correct needs them after the whole
    // message has been read.
    std::vector<int> states;
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        FriendData record;
        int state = 0, type = 0;
        ReadFriendInf(in, record, state, type);
        if (in.Failed())
            break;
        records.push_back(record);
        states.push_back(state);
    }
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "the friend list of %u records is cut short: dropped", static_cast<unsigned>(count));
        return;
    }
    // The message is known to be complete from here on, and only now does stored data change.
    Correct(own, ownState, true);
    // Read straight in, not merged: the whole list's own record replaces every field.
    m_stOwnData.Replace(own);
    // The standing is a rank by level: 1 plus the number of listed players above the hero. With an
    // own level of 30 and friends at 35, 28 and 40 it comes to 3. The own record must be replaced
    // before the counting, since its level is what the others are compared with.
    for (int& standing : m_nStanding)
        standing = 1;
    // The lists are emptied but stay in the map, so a list once known is still found by its type,
    // with no entries.
    for (auto& list : m_mapFriendList)
        list.second.clear();
    for (size_t i = 0; i < records.size(); ++i) {
        FriendData& record = records[i];
        // Must come before the type serves as a key: a bad type files the record under -1, which
        // has no group box in the window.
        Correct(record, states[i], false);
        // Merged into the slot's record (a new slot starts empty).
        m_mapFriendList[record.nType][record.nSlot] = record;
        if (record.nLevel > m_stOwnData.nLevel && ListType(record.nType))
            ++m_nStanding[record.nType];
    }
    RefreshUI();
}

void CFriendsLogic::DeadWithAddFriend(CDataParse& in)
{
    // Any result but 0 ends the handling before the record is read.
    const signed char result = in.ReadINT8();
    if (in.Failed() || result != 0)
        return;
    FriendData record;
    int state = 0, type = 0;
    ReadFriendInf(in, record, state, type);
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "%s", "the added friend's record is cut short: dropped");
        return;
    }
    Correct(record, state, false);
    CRole* hero = CRole::GetInstance();
    // The same message also updates the hero's own record. Here it is merged, so zero values leave
    // the stored ones as they are.
    if (hero && record.llPlayerId == hero->GetEntityID()) {
        m_stOwnData = record;
        ShowFunsTxt();
        return;
    }
    // With no list named, the record refreshes the player in each list that has him, one entry per
    // list. The map key stays as it was even though the merge takes over the slot number of the
    // message.
    if (record.nType == -1) {
        for (auto& list : m_mapFriendList) {
            for (auto& entry : list.second) {
                if (entry.second.llPlayerId == record.llPlayerId) {
                    entry.second = record;
                    break;
                }
            }
        }
        ShowFriendsArea();
        return;
    }
    if (!ListType(record.nType)) {
        FriendReport(kLog, kReport, "%s", kOutOfEdge);
        return;
    }
    SlotList& list = m_mapFriendList[record.nType];
    const auto listed = FindPlayer(list, record.llPlayerId);
    if (listed != list.end()) {
        // Already listed: the entry moves to the record's slot, merged into what stands there.
        list.erase(listed);
        list[record.nSlot] = record;
        ShowFriendsArea();
        return;
    }
    // A new player is left out, without a report, when the list is full, for instance at 50
    // friends, or when another player holds his slot.
    if (static_cast<int>(list.size()) >= kCapacity[record.nType] || list.count(record.nSlot))
        return;
    list[record.nSlot] = record;
    // A newcomer of higher level moves the hero down one place, say from 3 to 4; DealWidtDelFriend
    // makes the opposite step.
    if (record.nLevel > m_stOwnData.nLevel)
        ++m_nStanding[record.nType];
    ShowFriendsTypeList();
    ShowFriendsArea();
    _RaiseChange(1, record.llPlayerId);
}

void CFriendsLogic::DealWidtDelFriend(CDataParse& in)
{
    // Ends the lock that CallBackDelFriend put on the area. It stands before the parsing so that a
    // cut short or unmatched answer frees the list as well.
    if (m_pListArea)
        m_pListArea->SetIsEnable(true);
    // This byte is read only to reach the type behind it.
    in.ReadUINT8();
    const int type = static_cast<int>(in.ReadUINT8()) - 1;
    const unsigned long long playerId = in.ReadINT_64();
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "%s", "the removal is cut short: dropped");
        return;
    }
    if (!ListType(type)) {
        FriendReport(kLog, kReport, "%s", kOutOfEdge);
        return;
    }
    SlotList& list = m_mapFriendList[type];
    const auto entry = FindPlayer(list, playerId);
    if (entry != list.end()) {
        // Has to precede the erase, because the level goes with the entry.
        if (entry->second.nLevel > m_stOwnData.nLevel)
            --m_nStanding[type];
        list.erase(entry);
        ShowFriendsTypeList();
        ShowFriendsArea();
        _RaiseChange(2, playerId);
        return;
    }
    FriendReport(kLog, kReport, "didnot found the del friend when get the del message.whose id is:%lld", static_cast<long long>(playerId));
}

// ---- requests ----

void CFriendsLogic::RequestFriendsList()
{
    const unsigned int now = static_cast<unsigned int>(os::WallMillis() / 1000);
    // The subtraction is unsigned: if the clock has been set back, the difference wraps to a very
    // large number and the request goes out instead of being held up.
    if (now - m_nLastRequestTime < kRequestSeconds)
        return;
    m_nLastRequestTime = now;
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendsListRequest);
    buff.PushChar(0);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

void CFriendsLogic::AddFriend(unsigned long long playerId, E_FRIEND_TYPE type)
{
    if (!ListType(type)) {
        FriendReport(kLog, kReport, "%s", kOutOfEdge);
        return;
    }
    const auto list = m_mapFriendList.find(type);
    // A list that has not been received yet has no entry in the map and does not count as full, so
    // the request is sent. Using find also avoids creating an empty list.
    if (list != m_mapFriendList.end() && static_cast<int>(list->second.size()) >= kCapacity[type]) {
        CReportMessageEvent full;
        full.nType = 1;
        full.strText = m_strTypeName[type] + UIText(kFullText);
        Dispatch(full);
        return;
    }
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendAdd);
    // Lists are counted from 1 in the message, so friends go out as 1 and the blacklist as 4.
    buff.PushChar(static_cast<char>(type + 1));
    buff.PushUInt64(playerId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

// Both switches go out each time, whichever one was changed, so the member flags must be up to
// date before the call.
void CFriendsLogic::_SendSwitches()
{
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendSwitches);
    buff.PushChar(m_bShowPosition ? 1 : 0);
    buff.PushChar(m_bShowOffline ? 1 : 0);
    buff.PushChar(0);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

// ---- the window ----

void CFriendsLogic::OpenUI()
{
    if (_IsOpen()) {
        CloseUI();
        return;
    }
    // The window opens at once with the lists held now; a full list arriving later redraws it
    // through RefreshUI.
    RequestFriendsList();
    InitUI();
    RefreshUI();
}

// Also runs when no window stands, as it may from the destructor, and raises the closing event
// then too. The two switches keep their values for the next opening, while the selected list goes
// back to friends.
void CFriendsLogic::CloseUI()
{
    m_window.Close();
    RemoveForm();
    // The highlight and the index map describe rows that are now gone, so neither may outlive the
    // window.
    m_pSelColorLayer = nullptr;
    m_mapRealPos.clear();
    m_nSelectedType = 0;
    RaiseOperation(2);
}

void CFriendsLogic::InitUI()
{
    if (m_window.GetWindow()) {
        FriendReport(kLog, kReport, "%s", "the root form is not null when want to init it.");
        return;
    }
    if (!m_window.Load(kMainLayout)) {
        FriendReport(kLog, kReport, "%s", "init root ui failed.");
        return;
    }
    // The outcome of all the bindings is checked once, by AllBound below, before a bound pointer
    // is used.
    m_window.Bind("static_name", m_pOwnName);
    m_window.Bind("static_txt3", m_pFans);
    m_window.Bind("static_dengji", m_pStanding);
    m_window.Bind("form_liebiao", m_pListArea);
    // The names run from currency_labelframe111 to currency_labelframe114 for types 0 to 3.
    for (int d = 1; d <= kListCount; ++d) {
        const std::string name = "currency_labelframe11" + std::to_string(d);
        m_window.Bind(name.c_str(), m_pGroups[d - 1]);
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_checkbox_grid11", m_pOfflineBox);
    m_window.Bind("currency_checkbox_grid12", m_pPositionBox);
    m_window.Bind("currency_btn411", m_pAdd);
    m_window.Bind("group", m_pGroup);
    m_window.Bind("static_txt1", m_pCaptions[0]);
    m_window.Bind("static_txt4", m_pCaptions[1]);
    m_window.Bind("static_txt2", m_pCaptions[2]);
    if (!m_window.AllBound()) {
        FriendReportUnbound(m_window, kLog, kReport);
        m_window.Close();
        return;
    }
    // The tag is the list type: OnGroupClick takes it as the new selection, and
    // ShowFriendsTypeList looks up each list by it.
    for (int d = 0; d < kListCount; ++d)
        m_pGroups[d]->setTag(d);
    m_pCaptions[0]->SetText(UIText(101610031));
    m_pCaptions[1]->SetText(UIText(101610029));
    m_pCaptions[2]->SetText(UIText(101610028));
    m_pAdd->SetText(UIText(101610026));
    // The boxes start from the kept flags, so an earlier choice is shown again when the window is
    // reopened.
    m_pOfflineBox->SetIsSelected(m_bShowOffline);
    m_pPositionBox->SetIsSelected(m_bShowPosition);
    if (!m_window.Place()) {
        FriendReport(kLog, kReport, "%s", "init root ui failed.");
        return;
    }
    // The casts turn members of this class into the base-class handler type. That works because
    // each is registered together with `this`, the object it belongs to.
    typedef void (CObjectBase::*Handler)(CWidget*);
    m_pClose->SetEventListener(this, static_cast<Handler>(&CFriendsLogic::OnCloseBtnClick));
    m_pOfflineBox->SetEventListener(this, static_cast<Handler>(&CFriendsLogic::OnHideBtnClick));
    m_pPositionBox->SetEventListener(this, static_cast<Handler>(&CFriendsLogic::OnShowPosBtnClick));
    m_pGroup->SetEventListener(this, static_cast<WidgetCallBack>(&CFriendsLogic::OnGroupClick));
    m_pAdd->SetEventListener(this, static_cast<Handler>(&CFriendsLogic::OnAddBtnClick));
    // Comes last, once the window is placed and its buttons are connected; CloseUI raises the
    // counterpart with 2.
    RaiseOperation(1);
}

void CFriendsLogic::RefreshUI()
{
    // Messages are handled with the window closed too; the lists then change and only the drawing
    // is skipped.
    if (!_IsOpen())
        return;
    ShowRoleInfo();
    ShowFriendsTypeList();
    ShowFriendsArea();
}

void CFriendsLogic::ShowRoleInfo()
{
    if (!_IsOpen())
        return;
    m_pOwnName->SetText(m_stOwnData.strName);
    ShowFunsTxt();
}

void CFriendsLogic::ShowFunsTxt()
{
    if (!_IsOpen())
        return;
    m_pFans->SetText(UIText(kFansHead) + std::to_string(m_stOwnData.nFans) + UIText(kFansTail));
}

void CFriendsLogic::ShowFriendsTypeList()
{
    if (!_IsOpen())
        return;
    for (int k = 0; k < kListCount; ++k) {
        CCheckbox* box = m_pGroups[k];
        const auto list = m_mapFriendList.find(box->getTag());
        const size_t n = list == m_mapFriendList.end() ? 0 : list->second.size();
        // Gives the list's name and, on a second line, a text such as (12/50). Offline players are
        // counted even while they are hidden.
        box->SetText(m_strTypeName[k] + "\n (" + std::to_string(n) + "/" + std::to_string(kCapacity[k]) + ")");
    }
}

void CFriendsLogic::GetShowFriends(std::map<int, FriendData>& shown)
{
    shown.clear();
    m_mapRealPos.clear();
    const auto list = m_mapFriendList.find(m_nSelectedType);
    if (list == m_mapFriendList.end())
        return;
    int index = 0;
    for (const auto& entry : list->second) {
        // With slots 0, 2 and 5 and a hidden offline player in slot 2, display index 0 leads to
        // slot 0 and index 1 to slot 5. Indices must run without gaps, since row positions and the
        // row count are worked out from them.
        if (!m_bShowOffline && entry.second.nState == 0)
            continue;
        // The slot the entry is filed under: an update of the player wherever he is
        // listed merges its own slot byte into the record.
        shown.emplace(index, entry.second);
        m_mapRealPos[index] = entry.first;
        ++index;
    }
}

void CFriendsLogic::ShowFriendsArea()
{
    if (!_IsOpen())
        return;
    // Only friends and enemies have their standing shown, although it is counted for all four
    // lists.
    if (m_nSelectedType == 0 || m_nSelectedType == 1) {
        m_pStanding->SetText(UIText(kStandingHead) + std::to_string(m_nStanding[m_nSelectedType]));
        m_pStanding->setVisible(true);
    } else {
        m_pStanding->setVisible(false);
    }
    // Every redraw starts over: the old rows and the highlight go first, and the highlight returns
    // to the top row.
    CWidgetForm* container = friendrows::NewContent(m_pListArea, m_pSelColorLayer, kRows);
    if (!container)
        return;
    std::map<int, FriendData> shown;
    GetShowFriends(shown);
    // The lambda refers to local variables, which works because Show calls it before returning and
    // does not store it. Rows that come in later are made by CallBackFriendsAreaScroll instead.
    friendrows::Show(m_pListArea, container, static_cast<int>(shown.size()), m_pSelColorLayer, kRows,
                     [&](int i) { AddFriendItem(i, container, shown[i]); }, this,
                     static_cast<ScrollOverOneHandler>(&CFriendsLogic::CallBackFriendsAreaScroll));
}

void CFriendsLogic::AddFriendItem(int index, CWidgetForm* container, const FriendData& data)
{
    engine::RefPtr<CWidgetForm> row = friendrows::NewRow(container, index, kRows);
    static const char* const kTexts[] = {"static_txt1", "static_txt2", "static_txt3", "static_txt4"};
    CStaticText* texts[4];
    if (!row || !friendrows::FindTexts(row.get(), kTexts, texts, 4, kRows))
        return;
    texts[0]->SetText(data.strName);
    texts[1]->SetText(UIText(kLevelHead) + std::to_string(data.nLevel));
    texts[2]->SetText(MapName(data.nMapId));
    // The score belongs to the enemies list and to online players only; elsewhere its text is
    // hidden.
    if (m_nSelectedType == 1 && data.nState != 0) {
        texts[3]->SetText(UIText(kScoreHead) + std::to_string(data.nScore));
        if (data.nScore < 0)
            texts[3]->SetColor(255, 0, 0);
        else if (data.nScore == 0)
            texts[3]->SetColor(0, 0, 255);
        else
            texts[3]->SetColor(0, 255, 0);
        texts[3]->setVisible(true);
    } else {
        texts[3]->setVisible(false);
    }
    // Offline rows are grey throughout; the loop covers the hidden score text as well.
    if (data.nState == 0)
        for (CStaticText* text : texts)
            text->SetColor(110, 110, 110);
    friendrows::AddRow(container, row.get(), index, this,
                       static_cast<WidgetCallBack>(&CFriendsLogic::OnFriendItemClick));
}

void CFriendsLogic::CallBackFriendsAreaScroll(int leaving, int entering)
{
    CWidgetForm* container = friendrows::ScrolledContent(m_pListArea, kRows);
    if (!container)
        return;
    const auto list = m_mapFriendList.find(m_nSelectedType);
    if (list == m_mapFriendList.end()) {
        FriendReport(kLog, kReport, "find the friend list failed. whoes type is:%d", m_nSelectedType);
        return;
    }
    // The row comes from the list as it stands now, through the slot of its display index.
    friendrows::SwapRows(container, leaving, entering, static_cast<int>(m_mapRealPos.size()), [&](int index) {
        const auto slot = m_mapRealPos.find(index);
        // An index or a slot that no longer exists ends up as the list's end, and no row is built
        // for it.
        const auto entry = slot == m_mapRealPos.end() ? list->second.end() : list->second.find(slot->second);
        if (entry != list->second.end())
            AddFriendItem(index, container, entry->second);
    });
}

void CFriendsLogic::OnFriendItemClick(CWidget* widget)
{
    CWidgetForm* row = dynamic_cast<CWidgetForm*>(widget);
    if (!row) {
        FriendReport(kLog, kReport, "%s", "OnFriendItemClick：the widget is null on its call back.");
        return;
    }
    if (m_pSelColorLayer)
        m_pSelColorLayer->setPosition(row->getPosition());
    // The way goes from tag to slot to record. Each step is checked, because rows on screen may be
    // older than the lists behind them.
    const auto real = m_mapRealPos.find(row->getTag());
    if (real == m_mapRealPos.end()) {
        FriendReport(kLog, kReport, "get the real pos failed. showPos:%d", row->getTag());
        return;
    }
    const auto list = m_mapFriendList.find(m_nSelectedType);
    if (list == m_mapFriendList.end()) {
        FriendReport(kLog, kReport, "%s", "get the selected player's data failed.");
        return;
    }
    const auto entry = list->second.find(real->second);
    if (entry == list->second.end()) {
        FriendReport(kLog, kReport, "didnot find selected player data. index:%d", real->second);
        return;
    }
    // A row's position is relative to the scrolling container, so it is converted to world
    // coordinates before the menu is placed by it.
    engine::Vec2 at = row->getPosition();
    if (engine::Node* parent = row->getParent())
        at = parent->convertToWorldSpace(at);
    // The temporary is a full copy, so the menu is set up from a record that no change of the list
    // can remove meanwhile.
    OpenInterWin(FriendData(entry->second), at.x, at.y + PixelToPhysical(10.f));
}

void CFriendsLogic::OpenInterWin(const FriendData& data, float x, float y)
{
    CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance();
    // Entries are added between InitShow and FinishShow; if InitShow refuses, no menu is put
    // together.
    if (!menu || !menu->InitShow(data.strName, data.llPlayerId, CInterfaceFunEx::kEntryFriends))
        return;
    typedef CInterfaceFunEx F;
    const bool online = data.nState != 0;
    // Online players of lists 0 and 2 get seven functions and online enemies three. Offline and
    // blacklisted players get none of them, only the deletion below.
    if (online && (data.nType == 0 || data.nType == 2)) {
        for (int f : {F::kTalk, F::kView, F::kStall, F::kTeam, F::kTrade, F::kGuild, F::kMarry})
            menu->AddFunction(f);
    } else if (online && data.nType == 1) {
        for (int f : {F::kTalk, F::kView, F::kGuild})
            menu->AddFunction(f);
    }
    // The deletion is missing only for an online player whose record names no real list.
    if (!online || ListType(data.nType))
        menu->AddFunction(UIText(kDeleteButtonText), true, this,
                          static_cast<F::UserCallback>(&CFriendsLogic::CallBackDelFriend));
    menu->FinishShow(x, y, F::kAlignTop);
}

void CFriendsLogic::CallBackDelFriend(unsigned long long playerId)
{
    if (CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance())
        menu->HideForm(CInterfaceFunEx::kEntryFriends);
    // Locks the list until the server answers, so that no further row is tapped while one is about
    // to go; DealWidtDelFriend unlocks it.
    if (m_pListArea)
        m_pListArea->SetIsEnable(false);
    CDataBuff buff;
    buff.PushInt(MsgId::kFriendDelete);
    // The player is removed from the list on display, sent counted from 1; the type in his record
    // is not consulted.
    buff.PushChar(static_cast<char>(m_nSelectedType + 1));
    buff.PushUInt64(playerId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

void CFriendsLogic::OnCloseBtnClick(CWidget* widget)
{
    // The button only sends a message; CloseUI is not called from here.
    if (widget)
        SendMsg(MsgId::kFriendPanelClose, nullptr, 0);
}

void CFriendsLogic::OnAddBtnClick(CWidget* widget)
{
    if (widget)
        SendMsg(MsgId::kFriendSearchOpen, nullptr, 0);
}

void CFriendsLogic::OnGroupClick(CWidget* widget)
{
    if (!widget) {
        FriendReport(kLog, kReport, "%s", "the click widget is NULL when click friend type radio.");
        return;
    }
    CRadioGroup* group = dynamic_cast<CRadioGroup*>(widget);
    if (!group) {
        FriendReport(kLog, kReport, "%s", "the click widget is not radio on callback.");
        return;
    }
    // Changing the list needs no request, since all four are already held here.
    m_nSelectedType = group->GetSelectedButtonTag();
    ShowFriendsArea();
}

void CFriendsLogic::OnHideBtnClick(CWidget* widget)
{
    // This switch decides which rows GetShowFriends lets through, so the area is redrawn; the
    // position switch is only sent on.
    if (_TakeSwitch(widget, m_bShowOffline))
        ShowFriendsArea();
}

void CFriendsLogic::OnShowPosBtnClick(CWidget* widget) { _TakeSwitch(widget, m_bShowPosition); }

bool CFriendsLogic::_TakeSwitch(CWidget* widget, bool& flag)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box) {
        FriendReport(kLog, kReport, "%s", "HideBtn:the widget is null or not check box on call back.");
        return false;
    }
    // `flag` refers to one of the two members that _SendSwitches reads, so it has to be written
    // before that call.
    flag = box->GetIsSelected();
    _SendSwitches();
    return true;
}

void FriendReportUnbound(const CWindowHolder& window, const char* log, const char* notice)
{
    const std::vector<std::string>& missing = window.GetMissing();
    // Call this only when AllBound has failed: a missing child is named first, otherwise a
    // mistyped one, and front() needs at least one to exist.
    const std::string& name = missing.empty() ? window.GetMistyped().front() : missing.front();
    FriendReport(log, notice, "get child failed. name is %s", name.c_str());
}

void FriendReport(const char* log, const char* notice, const char* format, ...)
{
    ReportNoFileInfo("%s", notice);
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    // The finished line is passed as an argument and not as the format, so a percent sign inside
    // it is logged as it stands.
    CLoging::Inst().Log(log, "%s", line);
}

}  // namespace Dax
