/*
 * Keeps two sorted lists of what is around the hero, players in one and monsters, scene items and
 * NPCs in the other, and shows them as rows in a window opened from a button. Events carry ids;
 * the callbacks look the entity up, insert or remove an entry, then adjust rows, container size
 * and visibility. Entries outlast the window, while rows exist just when it is open, so opening
 * builds them from the lists. A tap on a row starts an item pick-up or announces a clicked entity.
 */
#include "Logic/OthersHead/NearInfoLogic.h"

#include "Activity/PickMsgSendAct.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Eneity/SceneItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CNearInfoLogic::kButtonLayout = "ui/main_auxiliary.ui";
const char* const CNearInfoLogic::kListLayout = "ui/main_auxiliary_list.ui";
const char* const CNearInfoLogic::kRowsLayout = "ui/itemsbar.ui";
const char* const CNearInfoLogic::kRowLayout = "ui/main_auxiliary_nr_1.ui";
const char* const CNearInfoLogic::kItemRowLayout = "ui/main_auxiliary_nr_2.ui";
const char* const CNearInfoLogic::kEffectKey = "animation/effect/ui/tx_yuan_xz/";

// True while the mark on the button may start. It goes false when the mark is started and true
// again once the window is open or m_others is empty, which keeps later events from starting it
// over.
bool CNearInfoLogic::s_bEffectAllowed = true;

namespace {

const char* const kLog = "CNearInfoLogic.log";
const char* const kPlayersArea = "flip_area_player";
const char* const kOthersArea = "flip_area_else";
const char* const kRowButton = "batch_btn_kuang_u1";
const char* const kPlayersTab = "currency_btn311";
const char* const kOthersTab = "currency_btn312";

const int kKingMap = 20017;
// On this map ordinary monsters are listed as well, apart from template 10012; elsewhere types 2
// and 3 alone are.
const int kAllMonstersMap = 42101;
const unsigned int kUnlistedMonster = 10012;
const int kFirstItem = 1011;
const unsigned int kRenamedMonster = 3000;

const int kLevelSuffix = 102220001;
const int kRenamedMonsterName = 102220011;
const int kEliteText = 102220007;
const int kNpcName = 105010040;
const int kMonsterNoticeHead = 102220008, kItemNoticeHead = 102220009, kNoticeTail = 102220010;

// Design sizes of the list (960 x 640 layout).
const float kRowDesign = 69.f;
const float kRowsWidth = 233.f;
// Five rows: 5 x 69 = 345. _UpdateOffset compares the list height with it.
const float kAreaDesign = 345.f;
const float kHintWrap = 120.f;
const float kSlideSeconds = 0.1f;

struct SListText {
    const char* widget;
    int text;
};
const SListText kListTexts[] = {
    {"static_txt_ts", 104310004},    {"static_txt_else2", 104310005}, {"static_txt_else", 104310006},
    {"static_txt_play2", 104310007}, {"static_txt_play", 104310008},
};

struct SPlayerLook {
    int text;  // 0: no category text
    unsigned char r, g, b;
};
// Indexed by the value from _GetPlayerSortValue, so the order of the rows must follow that
// function. Value 3, a player with no special relation, has white text and no category.
const SPlayerLook kPlayerLooks[7] = {
    {108910008, 255, 0, 0},   {102220003, 255, 0, 0}, {102220004, 255, 0, 0},   {0, 255, 255, 255},
    {102220002, 0, 255, 127}, {102220005, 0, 0, 255}, {102220006, 0, 255, 255},
};

// Indexed by colour 0 to 5. _GetEquipColorType gives 0 to 4, so the last row is reached through a
// template's default colour.
const unsigned char kQualityColours[6][3] = {
    {225, 225, 225}, {225, 225, 0}, {0, 225, 0}, {0, 0, 225}, {160, 32, 240}, {255, 97, 0},
};

// Entries keep ids and not pointers; an entity that cannot be found gives null here, and the
// callers test for it.
CEntity* EntityOf(unsigned long long id)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    return entities ? entities->GetEntity(id) : nullptr;
}

// The class type is tested first, so the static_cast is applied to a matching object; null and
// other kinds give null. MonsterOf and SceneItemOf work alike.
CPlayer* PlayerOf(CEntity* entity)
{
    return entity && entity->ClassType() == ECT_PLAYER ? static_cast<CPlayer*>(entity) : nullptr;
}
CMonster* MonsterOf(CEntity* entity)
{
    return entity && entity->ClassType() == ECT_MONSTER ? static_cast<CMonster*>(entity) : nullptr;
}
CSceneItem* SceneItemOf(CEntity* entity)
{
    return entity && entity->ClassType() == ECT_SCENEITEM ? static_cast<CSceneItem*>(entity) : nullptr;
}

bool HeroOnMap(int mapId)
{
    CRole* hero = CRole::GetInstance();
    return hero && static_cast<int>(hero->GetMapID()) == mapId;
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    // A null form, a missing child and a child of another type all end as null. Paint accepts
    // that, so a row lacking one of its texts is still shown.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void Paint(CStaticText* text, const std::string& value, unsigned char r, unsigned char g, unsigned char b)
{
    if (!text)
        return;
    text->SetText(value);
    text->SetColor(r, g, b);
}

CItem* ItemTemplate(int templateId)
{
    // Copper (-1) and gold (-2) are templates like any other.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates)
        return nullptr;
    // The cast turns a negative id into a large unsigned one, -1 into 4294967295, and that is the
    // form in which the template is looked up.
    return dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)));
}

float ScreenWidth()
{
    // Width in layout units: 1920 at scale 2 gives 960. The test on the scale also prevents a
    // division by zero; without a usable one the window size is taken.
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetScale() > 0.f)
        return settings->getResolutionSize().width / settings->GetScale();
    return engine::Director::getInstance()->getWinSize().width;
}

}  // namespace

// ---- life ----

CNearInfoLogic* CNearInfoLogic::Create()
{
    // The constructor cannot report a failure, so _Init does; on false the object is deleted and
    // null returned. Otherwise the caller owns the list.
    CNearInfoLogic* list = new CNearInfoLogic();
    if (!list->_Init()) {
        delete list;
        return nullptr;
    }
    return list;
}

CNearInfoLogic::CNearInfoLogic()
{
    // A new list has no mark and nothing listed: a flag left false by a list that went
    // with its mark showing would keep this one's mark from ever starting.
    s_bEffectAllowed = true;
}

CNearInfoLogic::~CNearInfoLogic()
{
    // Every registration goes, the ones on each player seen included.
    m_listeners.Clear();
    // The mark goes before the button that its animation is attached to, and the window before the
    // lists whose rows it shows.
    _DeleteEffect();
    _CloseInfoList();
    _ClearAllList();
    m_button.Close();
    m_pButton = nullptr;
}

bool CNearInfoLogic::_Init()
{
    // The button comes first: when its layout fails, nothing has been registered yet.
    if (!_InitMainButton())
        return false;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, CCMonsChange::EventName, this, &CNearInfoLogic::_MonsterChangeCallBack);
    m_listeners.Listen(bus, CCEntityChange::EventName, this, &CNearInfoLogic::_PlayerChangeCallBack);
    m_listeners.Listen(bus, CCNPCChange::EventName, this, &CNearInfoLogic::NpcChangeCallBack);
    m_listeners.Listen(bus, CCSceneItemChange::EventName, this, &CNearInfoLogic::_SceneItemChangeCallBack);
    m_listeners.Listen(bus, CFriendChange::EventName, this, &CNearInfoLogic::FriendChangCallBack);
    m_listeners.Listen(bus, CPlayerGuildChanged::EventName, this, &CNearInfoLogic::BangHuiChangeCallBack);
    // This event is listened for on the hero and not on the dispatcher.
    m_listeners.Listen(CRole::GetInstance(), CCountryBatInfo::EventName, this, &CNearInfoLogic::CountryBattleCallBack);
    return true;
}

// True means the message was taken. Going away slides the button out and closes the window; coming
// back brings the button alone, and the window stays shut until tapped.
bool CNearInfoLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    if (id == MsgId::kNearListAway) {
        _HadeUI();
        _CloseInfoList();
        return true;
    }
    if (id == MsgId::kNearListBack) {
        _ShowUI();
        return true;
    }
    return false;
}

bool CNearInfoLogic::IsNearPlayer(unsigned long long id) const
{
    for (const SNearEntityInfo& entry : m_players)
        if (entry.llEntityId == id)
            return true;
    return false;
}

float CNearInfoLogic::RowHeight() { return PixelToPhysical(kRowDesign); }

// ---- sort values ----

int CNearInfoLogic::_GetPlayerSortValue(CPlayer* player) const
{
    // The first test that fits wins, so the order of the tests is the rule and not the numbers
    // returned: a player for whom IsFriend(id, 0) holds but whose guild is an enemy gets 2, not 4.
    // Lower values stand higher in the list.
    if (!player)
        return kNotListed;
    if (player->GetKingFlag())
        return 0;
    const unsigned long long id = player->GetEntityID();
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    if (friends && friends->IsFriend(id, 1))
        return 1;
    // Stays kNoRelation when the player has no guild or there is no manager; the guild tests below
    // then fail and the result is 4 or 3.
    int relation = CGuildManager::kNoRelation;
    if (player->GetBanghuiID() != 0)
        if (CGuildManager* guilds = CGuildManager::GetInstance())
            guilds->GetBangYuMine(player->GetBanghuiID(), relation);
    if (relation == CGuildManager::kEnemy)
        return 2;
    if (friends && friends->IsFriend(id, 0))
        return 4;
    if (relation == CGuildManager::kOwnGuild)
        return 5;
    if (relation == CGuildManager::kAllied)
        return 6;
    return 3;
}

int CNearInfoLogic::_GetMonsterSortValue(CMonster* monster) const
{
    if (!monster)
        return kNotListed;
    // The type is tested before the map, so types 3 and 2 keep 8 and 9 everywhere.
    if (monster->GetMonsterType() == 3)
        return 8;
    if (monster->GetMonsterType() == 2)
        return 9;
    if (HeroOnMap(kAllMonstersMap) && monster->GetTempleteId() != kUnlistedMonster)
        return 10;
    return kNotListed;
}

int CNearInfoLogic::_GetSceneItemSortValue(CSceneItem* item) const
{
    (void)item;
    return kItemValue;
}

// ---- insertion and removal ----

template <class Stop>
void CNearInfoLogic::_Insert(NearList& list, unsigned long long id, int value, Stop stop)
{
    // Walks past smaller values, and past equal ones until stop says that the new entry belongs
    // before the one at hand. With values 1, 3, 5 a new 3 whose stop stays false goes before the
    // 5. Entries placed this way keep ascending order.
    NearList::iterator at = list.begin();
    for (; at != list.end(); ++at) {
        if (at->nSortValue > value)
            break;
        if (at->nSortValue == value && stop(*at))
            break;
    }
    SNearEntityInfo entry;
    entry.llEntityId = id;
    entry.nSortValue = value;
    // insert returns the stored copy; the row must be attached to that one and not to the local
    // entry.
    NearList::iterator placed = list.insert(at, entry);
    _AfterInsert(list, *placed);
}

// Gives the entry its row when the window is open, then enlarges the container, places the rows
// anew and decides which are visible; the last step relies on the sizes and positions set before
// it. With the window closed there is no form, and the later steps change nothing.
void CNearInfoLogic::_AfterInsert(NearList& list, SNearEntityInfo& entry)
{
    if (_IsInfoListOpend())
        _AddItemShow(entry);
    CWidgetForm* form = _RowsFormOf(list);
    _UpdateListFormSize(form, static_cast<int>(RowHeight()));
    _UpdateListShow(list);
    UpdateScrollView(form);
}

// Called once the entry has been erased, because _UpdateListShow places the rows by the number of
// entries left.
void CNearInfoLogic::_AfterRemove(NearList& list)
{
    CWidgetForm* form = _RowsFormOf(list);
    _UpdateListFormSize(form, -static_cast<int>(RowHeight()));
    _UpdateListShow(list);
    UpdateScrollView(form);
}

CWidgetForm* CNearInfoLogic::_RowsFormOf(const NearList& list) const
{
    // The lists are told apart by address, so the member itself must be passed and not a copy.
    return &list == &m_players ? m_pPlayerRows.get() : m_pOtherRows.get();
}

void CNearInfoLogic::_AddPlayer(CEntity* entity)
{
    CPlayer* player = PlayerOf(entity);
    if (!player)
        return;
    // Every re-sort takes the entry out first; one still listed is not listed twice (a
    // dead player the rebuild took, reviving), or the copy would outlive him.
    if (IsNearPlayer(player->GetEntityID()))
        return;
    const int value = _GetPlayerSortValue(player);
    const unsigned int level = player->GetLevel();
    // Among equal values the higher level comes first: a level 45 goes before a 40 and after a 50,
    // and an equal level goes behind. An entry whose player cannot be found is passed over.
    _Insert(m_players, player->GetEntityID(), value, [&](const SNearEntityInfo& at) {
        CPlayer* other = PlayerOf(EntityOf(at.llEntityId));
        return other && static_cast<unsigned int>(other->GetLevel()) < level;
    });
    _UpdateNotice();
}

void CNearInfoLogic::_AddMonster(CEntity* entity)
{
    CMonster* monster = MonsterOf(entity);
    if (!monster)
        return;
    const int value = _GetMonsterSortValue(monster);
    // An unlisted monster leaves here, without an entry and without a notice.
    if (value == kNotListed)
        return;
    const unsigned int level = monster->GetLevel();
    const bool byName = HeroOnMap(kAllMonstersMap) && monster->GetTempleteId() != kUnlistedMonster;
    const std::string& name = monster->GetName();
    _Insert(m_others, monster->GetEntityID(), value, [&](const SNearEntityInfo& at) {
        CMonster* other = MonsterOf(EntityOf(at.llEntityId));
        if (!other)
            return false;
        if (static_cast<unsigned int>(other->GetLevel()) < level)
            return true;
        return byName && other->GetName().compare(name) < 0;
    });
    _FindMonsterNotice(monster);
    _UpdateNotice();
}

void CNearInfoLogic::_AddSenceItem(CEntity* entity)
{
    CSceneItem* item = SceneItemOf(entity);
    if (!item)
        return;
    const int value = _GetSceneItemSortValue(item);
    const int templateId = item->GetSceneItemModeID();
    // After 1011 the items run from high template id to low: a new 1005 goes before 1003 but after
    // 1008.
    _Insert(m_others, item->GetEntityID(), value, [&](const SNearEntityInfo& at) {
        // 1011 heads the items, looked at or not.
        if (templateId == kFirstItem)
            return true;
        CSceneItem* other = SceneItemOf(EntityOf(at.llEntityId));
        if (!other)
            return false;
        const int otherId = other->GetSceneItemModeID();
        return otherId != kFirstItem && otherId < templateId;
    });
    _FindSceneItemNotice(item);
    _UpdateNotice();
}

void CNearInfoLogic::AddNpc(CEntity* entity)
{
    if (!entity || entity->ClassType() != ECT_NPC)
        return;
    SNearEntityInfo entry;
    entry.llEntityId = entity->GetEntityID();
    entry.nSortValue = kNpcValue;
    // NPCs skip _Insert and go to the very front, the latest first. The stored front element gets
    // the row, not the local entry.
    m_others.push_front(entry);
    _AfterInsert(m_others, m_others.front());
    _UpdateNotice();
}

bool CNearInfoLogic::_RemoveItem(NearList& list, unsigned long long id)
{
    bool removed = false;
    for (NearList::iterator it = list.begin(); it != list.end(); ++it) {
        if (it->llEntityId != id)
            continue;
        // The row comes off while the entry still exists; erase then makes the iterator invalid,
        // hence the break. At most one entry goes per call.
        _RemoveItemShow(*it);
        list.erase(it);
        removed = true;
        break;
    }
    _UpdateNotice();
    return removed;
}

void CNearInfoLogic::_RemovePlayer(unsigned long long id)
{
    // The container shrinks by a row only when an entry really went; otherwise its height would
    // fall short of the rows left.
    if (_RemoveItem(m_players, id))
        _AfterRemove(m_players);
}

void CNearInfoLogic::_RemoveMonster(unsigned long long id)
{
    if (_RemoveItem(m_others, id))
        _AfterRemove(m_others);
}

void CNearInfoLogic::_RemoveSceneItem(unsigned long long id) { _RemoveMonster(id); }

void CNearInfoLogic::_ClearList(NearList& list)
{
    // Takes rows and entries but not the container's height; BangHuiChangeCallBack, which refills
    // the list afterwards, resets that itself.
    _RemoveListShow(list);
    list.clear();
}

void CNearInfoLogic::_ClearAllList()
{
    _ClearList(m_players);
    _ClearList(m_others);
}

void CNearInfoLogic::_InitPlayerList()
{
    CEntityManager* entities = CEntityManager::GetInstance();
    if (!entities)
        return;
    // Copied first: an insertion's notices must not meet a changing registry walk.
    std::vector<CEntity*> players;
    for (auto& pair : entities->GetEntityChache())
        if (pair.second && pair.second->ClassType() == ECT_PLAYER)
            players.push_back(pair.second);
    for (CEntity* player : players)
        _AddPlayer(player);
}

// ---- events ----

void CNearInfoLogic::_MonsterChangeCallBack(Event& event)
{
    CCMonsChange* change = dynamic_cast<CCMonsChange*>(&event);
    if (!change)
        return;
    // Code 0 means the monster left. Removal works from the id alone, so it does not matter
    // whether the entity can still be found.
    if (change->cCode != 0)
        _AddMonster(EntityOf(change->llEntityId));
    else
        _RemoveMonster(change->llEntityId);
}

void CNearInfoLogic::_ListenPlayer(CPlayer* player)
{
    // One registration per player, however often it comes into view.
    player->RemoveEventListener(CPlayerStatuChg::EventName, this);
    m_listeners.Listen(player, CPlayerStatuChg::EventName, this, &CNearInfoLogic::PLayerStatuChg);
}

void CNearInfoLogic::_PlayerChangeCallBack(Event& event)
{
    CCEntityChange* change = dynamic_cast<CCEntityChange*>(&event);
    if (!change)
        return;
    // On leaving, the listener is taken off if the player can still be looked up; the entry goes
    // either way.
    if (change->cCode == 0) {
        if (CPlayer* player = PlayerOf(EntityOf(change->llEntityId)))
            player->RemoveEventListener(CPlayerStatuChg::EventName, this);
        _RemovePlayer(change->llEntityId);
        return;
    }
    CPlayer* player = PlayerOf(EntityOf(change->llEntityId));
    if (!player)
        return;
    // Registered even for a dead player: PLayerStatuChg then lists him when he revives.
    _ListenPlayer(player);
    if (player->GetState() != EStateType_Dead)
        _AddPlayer(player);
}

void CNearInfoLogic::PLayerStatuChg(Event& event)
{
    CPlayerStatuChg* change = dynamic_cast<CPlayerStatuChg*>(&event);
    if (!change)
        return;
    // Two transitions matter: leaving the dead state lists the player, entering it takes him off.
    if (change->nOldState == EStateType_Dead)
        _AddPlayer(EntityOf(change->llPlayerId));
    else if (change->nNewState == EStateType_Dead)
        _RemovePlayer(change->llPlayerId);
}

void CNearInfoLogic::NpcChangeCallBack(Event& event)
{
    CCNPCChange* change = dynamic_cast<CCNPCChange*>(&event);
    if (!change)
        return;
    if (change->bEnter)
        AddNpc(EntityOf(change->llEntityId));
    else if (_RemoveItem(m_others, change->llEntityId))
        _AfterRemove(m_others);
}

void CNearInfoLogic::_SceneItemChangeCallBack(Event& event)
{
    CCSceneItemChange* change = dynamic_cast<CCSceneItemChange*>(&event);
    if (!change)
        return;
    if (change->nChange != 0)
        _AddSenceItem(EntityOf(change->llEntityId));
    else
        _RemoveSceneItem(change->llEntityId);
}

void CNearInfoLogic::FriendChangCallBack(Event& event)
{
    CFriendChange* change = dynamic_cast<CFriendChange*>(&event);
    CRole* hero = CRole::GetInstance();
    if (!change || (hero && change->llPlayerId == hero->GetEntityID()) || !IsNearPlayer(change->llPlayerId))
        return;
    // Place and colour follow from a value worked out when the entry and its row are made, so a
    // changed friendship takes the entry out and puts it in anew.
    _RemovePlayer(change->llPlayerId);
    _AddPlayer(EntityOf(change->llPlayerId));
}

void CNearInfoLogic::BangHuiChangeCallBack(Event& event)
{
    CPlayerGuildChanged* change = dynamic_cast<CPlayerGuildChanged*>(&event);
    if (!change)
        return;
    CRole* hero = CRole::GetInstance();
    if (hero && change->llPlayerId == hero->GetEntityID()) {
        if (change->llOldGuild == 0)
            return;
        // Guild relations are measured from the hero's side, so his own change rebuilds the whole
        // player list rather than one entry.
        _ClearList(m_players);
        // With the window open each insertion adds one row to the height, so it goes back to 0
        // first; otherwise four players listed again would stand in a container eight rows high.
        if (m_pPlayerRows) {
            if (CScrollWidget* area = dynamic_cast<CScrollWidget*>(m_pPlayerRows->getParent()))
                area->SetContainerSize(engine::Size(m_pPlayerRows->getContentSize().width, 0.f));
            else
                m_pPlayerRows->setContentSize(engine::Size(m_pPlayerRows->getContentSize().width, 0.f));
        }
        _InitPlayerList();
        return;
    }
    if (IsNearPlayer(change->llPlayerId)) {
        _RemovePlayer(change->llPlayerId);
        _AddPlayer(EntityOf(change->llPlayerId));
    }
}

void CNearInfoLogic::CountryBattleCallBack(Event& event)
{
    CCountryBatInfo* info = dynamic_cast<CCountryBatInfo*>(&event);
    if (!info || m_players.empty() || !HeroOnMap(kKingMap) || info->strHolderName.empty())
        return;
    for (const SNearEntityInfo& entry : m_players) {
        if (entry.llEntityId != info->llHolderId || entry.nSortValue == 0)
            continue;
        // Copied out because _RemovePlayer destroys the entry. The loop cannot go on after that
        // either, so the function returns once the holder is listed again.
        const unsigned long long id = entry.llEntityId;
        _RemovePlayer(id);
        _AddPlayer(EntityOf(id));
        return;
    }
}

// ---- notices ----

void CNearInfoLogic::_FindMonsterNotice(CMonster* monster)
{
    if (!monster)
        return;
    CNoticeMessageEvent notice;
    notice.strText = UIText(kMonsterNoticeHead) + monster->GetName() + UIText(kNoticeTail);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(notice);
}

bool CNearInfoLogic::_IsItemHighestGrade(CSceneItem* item) const
{
    if (!item)
        return false;
    const int id = item->GetSceneItemModeID();
    // Ids 1001 to 1004, 1011 or a full piece: 1005 without the full append gives no notice.
    return (id >= 1001 && id <= 1004) || id == kFirstItem || item->GetIsFullAppend();
}

void CNearInfoLogic::_FindSceneItemNotice(CSceneItem* item)
{
    if (!_IsItemHighestGrade(item))
        return;
    CItem* tpl = ItemTemplate(item->GetSceneItemModeID());
    CNoticeMessageEvent notice;
    notice.strText = UIText(kItemNoticeHead) + (tpl ? tpl->GetItemName() : std::string()) + UIText(kNoticeTail);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(notice);
}

// ---- the button ----

bool CNearInfoLogic::_InitMainButton()
{
    if (!m_button.Load(kButtonLayout))
        return false;
    m_button.Bind("mainUI_btn_fuzhu_d1", m_pButton);
    if (!m_button.GetMissing().empty() || !m_button.GetMistyped().empty()) {
        Sarnik::CLog::Log(kLog, "the nearby button's layout lacks mainUI_btn_fuzhu_d1");
        m_button.Close();
        return false;
    }
    m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CNearInfoLogic::_BtnClickedCallBack));
    // The place _ShowUI slides back to, read before _HadeUI can move the form.
    m_home = m_button.GetWindow()->getPosition();
    return m_button.Place();
}

void CNearInfoLogic::_BtnClickedCallBack(CWidget* widget)
{
    (void)widget;
    if (_IsInfoListOpend())
        _CloseInfoList();
    else
        _OpenInfoList();
    // Runs after the change, since it depends on whether the window is open. Opening removes the
    // mark; closing while m_others is not empty starts it again.
    _WhetherToShowNotice();
}

void CNearInfoLogic::_HadeUI()
{
    CWidgetForm* form = m_button.GetWindow();
    if (!form)
        return;
    // Ends a slide still under way, so two moves do not pull at the form together.
    form->stopAllActions();
    form->setVisible(true);
    // The target is one unit past the right edge, 961 on a width of 960, at the same height; the
    // form is hidden on arrival.
    form->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(ScreenWidth() + 1.f, form->getPosition().y)),
        engine::Hide::create(), nullptr));
}

void CNearInfoLogic::_ShowUI()
{
    CWidgetForm* form = m_button.GetWindow();
    if (!form)
        return;
    // Stopping the actions also cancels a Hide still to come; one already done is undone by
    // setVisible.
    form->stopAllActions();
    form->setVisible(true);
    form->runAction(engine::MoveTo::create(kSlideSeconds, m_home));
}

// ---- the window ----

void CNearInfoLogic::_OpenInfoList()
{
    if (_IsInfoListOpend() || !m_list.Load(kListLayout))
        return;
    CWidgetForm* window = m_list.GetWindow();
    for (const SListText& t : kListTexts) {
        CStaticText* text = m_list.Find<CStaticText>(t.widget);
        const std::string words = UIText(t.text);
        if (words.empty()) {
            // The layout's own text stays.
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", t.text);
            continue;
        }
        if (text)
            text->SetText(words);
    }
    if (CWidgetForm* button = m_button.GetWindow()) {
        const engine::Vec2 at = button->getPosition();
        const engine::Size size = button->getContentSize();
        // Lines up the right edges and sets the window on top of the button: a button at x 860 and
        // 100 wide with a window 300 wide gives x 660, so both end at 960.
        window->setPosition(at.x - window->getContentSize().width + size.width, at.y + size.height);
    }
    m_pHint = m_list.Find<CStaticText>("static_txt_ts");
    if (m_pHint)
        m_pHint->SetReturnWidth(PixelToPhysical(kHintWrap));
    // The tabs and the two row forms come before the rows: _AddItemShow would find no form
    // otherwise, and _UpdateNotice needs the chosen tab.
    _InitTab();
    _InitListForm(m_pPlayerRows, m_players, kPlayersArea);
    _InitListForm(m_pOtherRows, m_others, kOthersArea);
    // No change of size is needed with these rows: _InitListForm has already given the container
    // the height for the whole list.
    for (SNearEntityInfo& entry : m_players)
        _AddItemShow(entry);
    _UpdateListShow(m_players);
    UpdateScrollView(m_pPlayerRows.get());
    for (SNearEntityInfo& entry : m_others)
        _AddItemShow(entry);
    _UpdateListShow(m_others);
    UpdateScrollView(m_pOtherRows.get());
    _UpdateNotice();
    if (!m_list.Place())
        _CloseInfoList();
}

// Drops the window, the forms and the rows but keeps the entries, from which _OpenInfoList builds
// new rows. The plain pointers are cleared because their widgets belonged to the window.
void CNearInfoLogic::_CloseInfoList()
{
    m_list.Close();
    m_pPlayerRows.reset();
    m_pOtherRows.reset();
    m_pTab = nullptr;
    m_pPlayersTab = m_pOthersTab = nullptr;
    m_pHint = nullptr;
    _RemoveListShow(m_players);
    _RemoveListShow(m_others);
}

void CNearInfoLogic::_InitTab()
{
    m_pTab = m_list.Find<CTab>("lable_auxiliary");
    if (m_pTab)
        m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CNearInfoLogic::_TabClickedCallBack));
    m_pPlayersTab = m_list.Find<CCheckbox>(kPlayersTab);
    m_pOthersTab = m_list.Find<CCheckbox>(kOthersTab);
    if (m_pTab && m_pOthersTab)
        m_pTab->SetSelCheckBox(m_pOthersTab);
}

void CNearInfoLogic::_TabClickedCallBack(CWidget* widget)
{
    (void)widget;
    _UpdateNotice();
}

void CNearInfoLogic::_InitListForm(engine::RefPtr<CWidgetForm>& form, NearList& list, const std::string& name)
{
    if (!_IsInfoListOpend() || name.empty())
        return;
    if (form) {
        if (form->getParent())
            form->removeFromParentAndCleanup(true);
        form.reset();
    }
    form.reset(CWidgetForm::Node(kRowsLayout));
    if (!form)
        return;
    CScrollWidget* area = m_list.Find<CScrollWidget>(name.c_str());
    if (!area)
        return;
    const bool players = name == kPlayersArea;
    area->SetContainerMark(m_list.Find<CStaticImage>(players ? "currency_icon_u1" : "currency_icon_u2"),
                           m_list.Find<CStaticImage>(players ? "currency_icon_d1" : "currency_icon_d2"));
    const float r = RowHeight();
    area->SetContainer(form.get());
    area->SetStandEdge(1);
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(0.f, r));
    area->SetContainerSize(engine::Size(PixelToPhysical(kRowsWidth), static_cast<float>(list.size()) * r));
    // Puts the top of the content, where the first entry stands, at the top of the area: an area
    // 345 high gives -345 for a content of 690 and 138 for one of 207.
    area->SetContainerOffset(
        engine::Vec2(0.f, area->getContentSize().height - form->getContentSize().height), false);
    const engine::Vec2 at = form->getPosition();
    const float h = form->getContentSize().height;
    area->SetBasicStartEnd(at, static_cast<int>(-at.y / r - 1.f), static_cast<int>((h - at.y) / r + 1.f));
    area->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(players ? &CNearInfoLogic::PlayerScrollMoveCB
                                                                                    : &CNearInfoLogic::OtherScrollMoveCB));
}

void CNearInfoLogic::_UpdateListShow(NearList& list)
{
    const float r = RowHeight();
    // y counts upward, so the first entry gets the highest place: three rows of 69 stand at 138,
    // 69 and 0. An entry without a row still uses up its place.
    const int n = static_cast<int>(list.size());
    int i = 0;
    for (SNearEntityInfo& entry : list) {
        if (entry.pRow)
            entry.pRow->setPosition(entry.pRow->getPosition().x, static_cast<float>(n - i - 1) * r);
        ++i;
    }
}

void CNearInfoLogic::_UpdateListFormSize(CWidgetForm* form, int delta)
{
    if (!form)
        return;
    CScrollWidget* area = dynamic_cast<CScrollWidget*>(form->getParent());
    if (!area)
        return;
    area->SetContainerSize(engine::Size(PixelToPhysical(kRowsWidth),
                                        static_cast<float>(static_cast<int>(form->getContentSize().height + delta))));
    // The height changes at the top edge, so the form is shifted by the opposite amount, which
    // holds that edge where it was.
    _UpdateOffset(form, -delta);
}

void CNearInfoLogic::_UpdateOffset(CWidgetForm* form, int delta)
{
    if (!form)
        return;
    CScrollWidget* area = dynamic_cast<CScrollWidget*>(form->getParent());
    if (!area)
        return;
    const float h = form->getContentSize().height;
    const float y = form->getPosition().y;
    const float areaHeight = area->getContentSize().height;
    const float five = PixelToPhysical(kAreaDesign);
    engine::Vec2 offset(0.f, 0.f);
    // A list shorter than five rows is pushed up to the top: three rows, 207 high, give 345 - 207
    // = 138. The next two cases close a gap below or above the content. The last one shifts it: y
    // = -207 with a delta of -69 gives -276.
    if (h < five)
        offset.y = five - h;
    else if (y > 0.f)
        offset.y = 0.f;
    else if (y + h < areaHeight)
        offset.y = areaHeight - h;
    else
        offset.y = y + static_cast<float>(delta);
    area->SetContainerOffset(offset, false);
    const float r = RowHeight();
    const float at = form->getPosition().y;
    area->SetBasicStartEnd(form->getPosition(), static_cast<int>(-at / r - 1.f), static_cast<int>((h - at) / r + 1.f));
}

void CNearInfoLogic::UpdateScrollView(CWidgetForm* form)
{
    if (!form || !dynamic_cast<CScrollWidget*>(form->getParent()))
        return;
    CScrollWidget* area = static_cast<CScrollWidget*>(form->getParent());
    const float h = form->getContentSize().height;
    const float y = form->getPosition().y;
    const float areaHeight = area->getContentSize().height;
    const float r = RowHeight();
    // The visible band in the form's own coordinates, widened by one row each way. With an area of
    // 345, y = -207 and h = 690 it runs from 207 to 552, widened to 138 and 621: a row 69 high at
    // 69 is hidden, one at 138 is shown.
    float top = h < areaHeight - y ? h : areaHeight - y;
    float bottom = y > 0.f ? 0.f : -y;
    top += r;
    bottom -= r;
    for (engine::Node* child : form->getChildren()) {
        const float cy = child->getPosition().y;
        child->setVisible(cy + child->getContentSize().height > bottom && cy < top);
    }
}

void CNearInfoLogic::PlayerScrollMoveCB(int leaving, int entering)
{
    (void)leaving;
    (void)entering;
    // The two row numbers are not needed, as the whole band is worked out again from the form's
    // position.
    UpdateScrollView(m_pPlayerRows.get());
}

void CNearInfoLogic::OtherScrollMoveCB(int leaving, int entering)
{
    (void)leaving;
    (void)entering;
    UpdateScrollView(m_pOtherRows.get());
}

// ---- the hint and the new-entries mark ----

void CNearInfoLogic::_UpdateNotice()
{
    _WhetherToShowNotice();
    if (!_IsInfoListOpend() || !m_pHint || !m_pTab || !m_pPlayersTab || !m_pOthersTab || !m_pPlayerRows ||
        !m_pOtherRows)
        return;
    const bool players = m_pTab->GetSelectedButton() == m_pPlayersTab->GetName();
    CWidgetForm* rows = players ? m_pPlayerRows.get() : m_pOtherRows.get();
    // The hint shows when the chosen tab holds no row widgets. It goes by the form's children and
    // not by the entries, so an entry whose row could not be made does not hide it.
    m_pHint->setVisible(rows->getChildrenCount() == 0);
}

void CNearInfoLogic::_WhetherToShowNotice()
{
    if (_IsInfoListOpend() || m_others.empty()) {
        _DeleteEffect();
        s_bEffectAllowed = true;
    }
    // The flag drops as soon as a start is tried, even if no animation came of it, so the next
    // arrival does not try again.
    if (s_bEffectAllowed && !_IsInfoListOpend() && !m_others.empty()) {
        _AddNewItemNotice();
        s_bEffectAllowed = false;
    }
}

void CNearInfoLogic::_DeleteEffect()
{
    delete m_pEffect;
    m_pEffect = nullptr;
}

void CNearInfoLogic::_AddNewItemNotice()
{
    CWidgetForm* button = m_button.GetWindow();
    if (m_pEffect || !button)
        return;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kEffectKey, record);
    CNewAnimation* animation = CNewAnimation::AnimationWithFile(kEffectKey, false, true, false);
    if (!animation)
        return;
    // With the anchor at the top middle and the position at the button's centre, the picture hangs
    // down from that centre.
    animation->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    const engine::Size size = button->getContentSize();
    animation->setPosition(size.width / 2.f, size.height / 2.f);
    m_pEffect = CAniOtherShow::create(animation);
    if (!m_pEffect)
        return;
    button->addChild(animation);
    animation->setScale(record.Scale);
    m_pEffect->OnPlayAnimation(record.ActionID, 0, -1, 0, 0.2f);
}

// ---- rows ----

void CNearInfoLogic::_AddItemShow(SNearEntityInfo& entry)
{
    // Values below kFirstOther go to the player form, the rest to the other one; kNotListed and
    // above get no row.
    if (entry.nSortValue >= kNotListed)
        return;
    CWidgetForm* form = entry.nSortValue < kFirstOther ? m_pPlayerRows.get() : m_pOtherRows.get();
    if (!form)
        return;
    CWidgetForm* row = _CreateItemShow(entry.llEntityId);
    if (!row)
        return;
    entry.pRow.reset(row);
    form->addChild(row);
}

void CNearInfoLogic::_RemoveItemShow(SNearEntityInfo& entry)
{
    // A row may have no parent any more, for instance when the window went first, so that is
    // tested before it is detached.
    if (entry.pRow && entry.pRow->getParent())
        entry.pRow->removeFromParentAndCleanup(true);
    entry.pRow.reset();
}

void CNearInfoLogic::_RemoveListShow(NearList& list)
{
    for (SNearEntityInfo& entry : list)
        _RemoveItemShow(entry);
}

CWidgetForm* CNearInfoLogic::_CreateItemShow(unsigned long long id)
{
    CEntity* entity = EntityOf(id);
    if (!entity)
        return nullptr;
    CWidgetForm* row = nullptr;
    switch (entity->ClassType()) {
    case ECT_PLAYER:
        row = _CreatePlayerShow(entity);
        break;
    case ECT_SCENEITEM:
        row = _CreateSenceItemShow(entity);
        break;
    case ECT_MONSTER:
        row = _CreateMonsterShow(entity);
        break;
    case ECT_NPC:
        row = CreateNpcShow(entity);
        break;
    default:
        break;
    }
    // One listener serves all kinds of row; a row whose layout lacks the button is shown but
    // cannot be tapped.
    if (row)
        if (CButton* tap = Child<CButton>(row, kRowButton))
            tap->SetEventListener(this, static_cast<WidgetCallBack>(&CNearInfoLogic::_ListItemClicked));
    return row;
}

CWidgetForm* CNearInfoLogic::_CreatePlayerShow(CEntity* entity)
{
    CPlayer* player = PlayerOf(entity);
    CWidgetForm* row = player ? CWidgetForm::Node(kRowLayout) : nullptr;
    if (!row)
        return nullptr;
    // Worked out afresh and not read from the entry. A value outside 0 to 6 falls back to look 3.
    const int value = _GetPlayerSortValue(player);
    const SPlayerLook& look = kPlayerLooks[value >= 0 && value < 7 ? value : 3];
    const std::string category = look.text ? UIText(look.text) : std::string();
    Paint(Child<CStaticText>(row, "static_txt_mc"), player->GetName(), look.r, look.g, look.b);
    Paint(Child<CStaticText>(row, "static_txt_dj"), IntToString(player->GetLevel()) + UIText(kLevelSuffix), look.r,
          look.g, look.b);
    Paint(Child<CStaticText>(row, "static_txt_lb"), category, look.r, look.g, look.b);
    return row;
}

CWidgetForm* CNearInfoLogic::_CreateMonsterShow(CEntity* entity)
{
    CMonster* monster = MonsterOf(entity);
    CWidgetForm* row = monster ? CWidgetForm::Node(kRowLayout) : nullptr;
    if (!row)
        return nullptr;
    // Template 3000 is shown under a text from the language table instead of its own name.
    const std::string name =
        monster->GetTempleteId() == kRenamedMonster ? UIText(kRenamedMonsterName) : monster->GetName();
    const std::string category =
        monster->GetMonsterType() == 3 ? std::string("BOSS")
                                       : monster->GetMonsterType() == 2 ? UIText(kEliteText) : std::string();
    Paint(Child<CStaticText>(row, "static_txt_mc"), name, 255, 0, 0);
    Paint(Child<CStaticText>(row, "static_txt_dj"), IntToString(monster->GetLevel()) + UIText(kLevelSuffix), 255, 0, 0);
    Paint(Child<CStaticText>(row, "static_txt_lb"), category, 255, 0, 0);
    return row;
}

CWidgetForm* CNearInfoLogic::CreateNpcShow(CEntity* entity)
{
    CWidgetForm* row = entity ? CWidgetForm::Node(kRowLayout) : nullptr;
    if (!row)
        return nullptr;
    Paint(Child<CStaticText>(row, "static_txt_mc"), UIText(kNpcName), 0, 255, 0);
    // Level and category are emptied so that the layout's own text does not stand beside the name.
    if (CStaticText* level = Child<CStaticText>(row, "static_txt_dj"))
        level->SetText("");
    if (CStaticText* category = Child<CStaticText>(row, "static_txt_lb"))
        category->SetText("");
    return row;
}

int CNearInfoLogic::_GetEquipColorType(int n)
{
    // 2 and 3 share colour 1, and 6 gives 4; 0, 1 and anything above 6 fall to 0.
    switch (n) {
    case 2:
    case 3:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
        return 4;
    default:
        return 0;
    }
}

CWidgetForm* CNearInfoLogic::_CreateSenceItemShow(CEntity* entity)
{
    CSceneItem* item = SceneItemOf(entity);
    CItem* tpl = item ? ItemTemplate(item->GetSceneItemModeID()) : nullptr;
    CWidgetForm* row = tpl ? CWidgetForm::Node(kItemRowLayout) : nullptr;
    if (!row)
        return nullptr;
    const int extras = item->GetAppendAttrNum();
    // An item with appended attributes is coloured by their number, another by its template: four
    // give colour 2, which is (0, 225, 0). The range test below keeps a template's value inside
    // the six-row table.
    int colour = extras != 0 ? _GetEquipColorType(extras) : tpl->GetDefaultColor();
    if (colour < 0 || colour > 5)
        colour = 0;
    const unsigned char* rgb = kQualityColours[colour];
    if (CIcon* icon = Child<CIcon>(row, "icon_tb"))
        icon->SetImage(tpl->GetItemImageName());
    Paint(Child<CStaticText>(row, "static_txt_mc"), tpl->GetItemName(), rgb[0], rgb[1], rgb[2]);
    Paint(Child<CStaticText>(row, "static_txt_dj"), IntToString(tpl->GetLowestLevel()) + UIText(kLevelSuffix), rgb[0],
          rgb[1], rgb[2]);
    return row;
}

void CNearInfoLogic::_ListItemClicked(CWidget* widget)
{
    // Climbs from the button to its row and on to the row's form, which tells the list. This holds
    // as long as the button is a direct child of the row.
    engine::Node* row = widget ? widget->getParent() : nullptr;
    engine::Node* form = row ? row->getParent() : nullptr;
    if (!row || !form)
        return;
    NearList& list = form == m_pOtherRows.get() ? m_others : m_players;
    _SelectEntity(list, static_cast<CWidgetForm*>(row));
}

void CNearInfoLogic::_SelectEntity(NearList& list, CWidgetForm* row)
{
    for (const SNearEntityInfo& entry : list) {
        if (entry.pRow.get() != row)
            continue;
        // Copied out, and the loop is left right after the dispatch: a handler may change the
        // list, and the entry might then be gone.
        const unsigned long long id = entry.llEntityId;
        if (entry.nSortValue == kItemValue) {
            _PickUpItem(id);
            return;
        }
        CEntityClicked clicked;
        clicked.llEntityId = id;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(clicked);
        return;
    }
}

void CNearInfoLogic::_PickUpItem(unsigned long long id)
{
    CSceneItem* item = SceneItemOf(EntityOf(id));
    CRole* hero = CRole::GetInstance();
    if (!item || !hero)
        return;
    // No distance or grade condition: the walk ends at the item, then the request goes.
    hero->CancelAllActivity();
    hero->StartMove(PathSeek::Position(item->GetTileX(), item->GetTileY()), true);
    hero->GetActivityMgr().InsertActivity(new CPickMsgSendAct(id));
}

}  // namespace Dax
