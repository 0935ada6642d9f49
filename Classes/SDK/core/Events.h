/*
 * Supplies the payload types that travel through CEventDispatcher. Each constructor hands its
 * class's EventName to Event, and the dispatcher finds the listener list by that string. A typed
 * listener then gets the object back through dynamic_cast, so both the string and the class have
 * to match. The sender starts null, and the fields hold defaults until the raiser assigns them.
 * Several defaults equal a meaningful code, so the fields must be filled before the dispatch,
 * which calls the listeners before it returns.
 */
#ifndef VALTO_SDK_CORE_EVENTS_H
#define VALTO_SDK_CORE_EVENTS_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SDK/core/Event.h"

// Every event class owns its dispatch name in EventName (defined in Events.cpp).
// The names do not follow the class names and are compared byte for byte,
// blanks included. Raisers build the event on the stack, fill the payload and
// dispatch; listeners copy what they need.
class CConectLoginServer : public Event
{
public:
    // The string is copied at both ends: Event::name takes a copy when an event is built, and a
    // dispatcher's map keeps its own key. Assigning a new value here would therefore affect only
    // events built and listeners registered afterwards.
    static std::string EventName;
    CConectLoginServer() : Event(EventName, nullptr), nPort(0) {}
    virtual ~CConectLoginServer() {}

    std::string strAddress;
    // Starts at 0, which is no port to connect to. An int is wider than the 16 bits of a TCP port,
    // so the type does not confine the value to 1 to 65535.
    int nPort;
};

// Has no payload, yet the class is needed: a typed listener drops a plain Event that carries the
// same name, because the dynamic_cast to this type fails.
class CCLoginSuccessed : public Event
{
public:
    static std::string EventName;
    CCLoginSuccessed() : Event(EventName, nullptr) {}
    virtual ~CCLoginSuccessed() {}
};

// Same fields as CConectLoginServer but an unrelated type, so a listener typed for one does not
// accept the other even if the two were dispatched under one name.
class CConectGameServer : public Event
{
public:
    static std::string EventName;
    CConectGameServer() : Event(EventName, nullptr), nPort(0) {}
    virtual ~CConectGameServer() {}

    std::string strAddress;
    int nPort;
};

class CCGameSuccessed : public Event
{
public:
    static std::string EventName;
    CCGameSuccessed() : Event(EventName, nullptr), nMapId(0) {}
    virtual ~CCGameSuccessed() {}

    int nMapId;
};

// Carries neither a map id nor a cause; a listener that wants to report either has to get it from
// somewhere else.
class CCLoadMapResError : public Event
{
public:
    static std::string EventName;
    CCLoadMapResError() : Event(EventName, nullptr) {}
    virtual ~CCLoadMapResError() {}
};

// x, y in node units, y measured from the map's top edge
class CCMapClicked : public Event
{
public:
    static std::string EventName;
    CCMapClicked() : Event(EventName, nullptr), nTileX(0), nTileY(0), fX(0.0f), fY(0.0f) {}
    virtual ~CCMapClicked() {}

    // The tile pair and the float pair are separate fields. Nothing here derives one from the
    // other, so the raiser fills both and keeps them in agreement.
    int nTileX;
    int nTileY;
    float fX;
    float fY;
};

// duration in whole seconds
class CCMapSliped : public Event
{
public:
    static std::string EventName;
    CCMapSliped() : Event(EventName, nullptr), nBeginTileX(0), nBeginTileY(0), nEndTileX(0), nEndTileY(0), nDuration(0) {}
    virtual ~CCMapSliped() {}

    int nBeginTileX;
    int nBeginTileY;
    int nEndTileX;
    int nEndTileY;
    // An int cannot hold part of a second: a slide of 0.8 seconds converted to int becomes 0. A
    // listener that divides by the duration to get a speed has to handle 0 first.
    int nDuration;
};

// Tells which attribute changed but not its value, so a listener reads the new value from the
// attribute's holder. The raiser therefore has to store the value before it dispatches.
class CRoleAttrChanged : public Event
{
public:
    static std::string EventName;
    CRoleAttrChanged() : Event(EventName, nullptr), nAttr(0) {}
    virtual ~CRoleAttrChanged() {}

    int nAttr; // EPlayerAttributes
};

class CCBackPackSpaceUpdate : public Event
{
public:
    static std::string EventName;
    CCBackPackSpaceUpdate() : Event(EventName, nullptr) {}
    virtual ~CCBackPackSpaceUpdate() {}

    int nCount = 0;  // the number of open cells
};

namespace Dax {
// A forward declaration is enough for the pointer below. Code that looks inside the item needs the
// full class definition, and deleting it through the incomplete type would be wrong.
class CItem;
}

// One bag change: the kind (1 added, 0 changed, -1 removed), the cell and the
// item (for a removal the item about to go: it is deleted when the event returns;
// null for a cell that a swap emptied).
class CCBackPackItemUpdate : public Event
{
public:
    static std::string EventName;
    CCBackPackItemUpdate() : Event(EventName, nullptr), nUpdate(0), nCell(-1), pItem(nullptr) {}
    virtual ~CCBackPackItemUpdate() {}

    // The default 0 already means "changed", so an addition or a removal must be set explicitly.
    // The cell starts at -1, which no cell index uses, so a forgotten cell can be told from cell
    // 0.
    int nUpdate;
    int nCell;
    // Borrowed for the length of the dispatch. After a removal the pointer dangles, so a listener
    // copies what it needs from the item and does not store the pointer. Test for null before use,
    // since an emptied cell has no item.
    Dax::CItem* pItem;
};

// The default position 0 lies outside both documented ranges and so marks an event that was not
// filled in. The same is not true of changeType, whose default 0 reads as an item put on.
class CRoleEquipChanged : public Event
{
public:
    static std::string EventName;
    CRoleEquipChanged() : Event(EventName, nullptr), wearPosition(0), changeType(0), byStrengthen(0) {}
    virtual ~CRoleEquipChanged() {}

    int wearPosition;      // 1-10 worn, 20-23 mount
    uint8_t changeType;    // 0 put on, 1 taken off
    uint8_t byStrengthen;  // 1 from strengthening and stage-up results
    std::string itemName;
};

// The kind decides which currency nValue belongs to, so test it first. An event whose kind was
// left alone counts as money, because 0 is both the default and a valid kind.
class CCMoneyUpdate : public Event
{
public:
    static std::string EventName;
    CCMoneyUpdate() : Event(EventName, nullptr) {}
    virtual ~CCMoneyUpdate() {}

    int nKind = 0;  // 0 money, 1 gold, 2 bound gold, 3 reputation
    int nValue = 0;
};

class CCLevel2MapClicked : public Event
{
public:
    static std::string EventName;
    CCLevel2MapClicked() : Event(EventName, nullptr) {}
    virtual ~CCLevel2MapClicked() {}
};

class CCBackPackClearUp : public Event
{
public:
    static std::string EventName;
    CCBackPackClearUp() : Event(EventName, nullptr) {}
    virtual ~CCBackPackClearUp() {}
};

class CCCellOpenTimeNeed : public Event
{
public:
    static std::string EventName;
    CCCellOpenTimeNeed() : Event(EventName, nullptr) {}
    virtual ~CCCellOpenTimeNeed() {}

    int nCell = 0;
    // A duration that counts from the dispatch, not a clock time. A listener that shows a
    // countdown has to note when the event arrived: 90 received at 12:00:00 means the cell opens
    // at 12:01:30.
    int nSeconds = 0;  // until the cell opens
};

// Holds an id and no pointer, so a listener looks the entity up itself and has to cope with not
// finding it.
class CCEntityChange : public Event
{
public:
    static std::string EventName;
    CCEntityChange() : Event(EventName, nullptr), llEntityId(0), cCode(0) {}
    virtual ~CCEntityChange() {}

    uint64_t llEntityId;
    // An 8-bit type, which C++ streams print as a character; convert it to int before writing it
    // out as a number.
    uint8_t cCode;
};

class CCMonsChange : public Event
{
public:
    static std::string EventName;
    CCMonsChange() : Event(EventName, nullptr), llEntityId(0), cCode(0) {}
    virtual ~CCMonsChange() {}

    // 1 entered the map, 0 left it.
    uint64_t llEntityId;
    // The default 0 reads as "left the map", so a raiser that announces an arrival must set 1.
    uint8_t cCode;
};

class CCSceneItemChange : public Event
{
public:
    static std::string EventName;
    CCSceneItemChange() : Event(EventName, nullptr), llEntityId(0), nChange(0) {}
    virtual ~CCSceneItemChange() {}

    // Declared as unsigned long long where the neighbouring events use uint64_t. Both hold 64
    // bits, but on some platforms they are different types, which matters for printf formats and
    // for template arguments deduced from the field.
    unsigned long long llEntityId;
    int nChange;  // 1 entered the map, 0 left it
};

class CCMapTileChanged : public Event
{
public:
    static std::string EventName;
    CCMapTileChanged() : Event(EventName, nullptr), nEntityID(0) {}
    virtual ~CCMapTileChanged() {}

    unsigned long long nEntityID;
};

// One class serves five notices, so a listener has to look at nKind before it gives nValue and
// nMax a meaning. The default kind 0 is none of the five.
class CDeffenderAttrChanged : public Event
{
public:
    static std::string EventName;
    CDeffenderAttrChanged() : Event(EventName, nullptr), llEntityId(0), nKind(0), nValue(0), nMax(0) {}
    virtual ~CDeffenderAttrChanged() {}

    // Kind 1 HP, 2 MP, 3 SP, 4 level, 5 the hero's target died.
    uint64_t llEntityId;
    int nKind;
    int nValue;
    int nMax;
};

// No entity id is carried, unlike in CDeffenderAttrChanged, so a listener must already know whom
// the event concerns.
class CRoleDeadEvt : public Event
{
public:
    static std::string EventName;
    CRoleDeadEvt() : Event(EventName, nullptr) {}
    virtual ~CRoleDeadEvt() {}
};

class CMedcineGoneEvt : public Event
{
public:
    static std::string EventName;
    CMedcineGoneEvt() : Event(EventName, nullptr) {}
    virtual ~CMedcineGoneEvt() {}
};

class CEntityClicked : public Event
{
public:
    static std::string EventName;
    CEntityClicked() : Event(EventName, nullptr), llEntityId(0) {}
    virtual ~CEntityClicked() {}

    uint64_t llEntityId;
};

class CStateChanged : public Event
{
public:
    static std::string EventName;
    CStateChanged() : Event(EventName, nullptr) {}
    virtual ~CStateChanged() {}
};

// Carries no id, whereas CCMonsChange and CCSceneItemChange do. A listener that needs to know
// which entity it was would need a new field here, filled in by every raiser.
class CEntityEnterMap : public Event
{
public:
    static std::string EventName;
    CEntityEnterMap() : Event(EventName, nullptr) {}
    virtual ~CEntityEnterMap() {}
};

class CEntityLeaveMap : public Event
{
public:
    static std::string EventName;
    CEntityLeaveMap() : Event(EventName, nullptr) {}
    virtual ~CEntityLeaveMap() {}
};

class CCMapChanged : public Event
{
public:
    static std::string EventName;
    CCMapChanged() : Event(EventName, nullptr) {}
    virtual ~CCMapChanged() {}

    // The default 0 is neither phase. Listeners should compare with 1 and 2 explicitly, since
    // treating "not 1" as the end would also accept an event whose phase was never set.
    int nPhase = 0;  // 1 a transfer started, 2 it ended
};

class CCLoadMapComplete : public Event
{
public:
    static std::string EventName;
    CCLoadMapComplete() : Event(EventName, nullptr) {}
    virtual ~CCLoadMapComplete() {}
};

// A different type from CGuideDoneEvent, with an EventName of its own; neither derives from the
// other, so code that wants both has to register for both.
class CGuideOverEvent : public Event
{
public:
    static std::string EventName;
    CGuideOverEvent() : Event(EventName, nullptr) {}
    virtual ~CGuideOverEvent() {}
};

class CGuideDoneEvent : public Event
{
public:
    static std::string EventName;
    CGuideDoneEvent() : Event(EventName, nullptr) {}
    virtual ~CGuideDoneEvent() {}
};

class CNpcLeaveMap : public Event
{
public:
    static std::string EventName;
    CNpcLeaveMap() : Event(EventName, nullptr), nTempleteId(0) {}
    virtual ~CNpcLeaveMap() {}

    // An int, not the 64-bit entity id that CCNPCChange carries, so the two cannot be matched
    // against each other.
    int nTempleteId;
};

class CMainTaskChange : public Event
{
public:
    static std::string EventName;
    CMainTaskChange() : Event(EventName, nullptr) {}
    virtual ~CMainTaskChange() {}

    // The default 0 stands for an ordinary change. Listeners that react to progress can use the
    // flag to tell a list restored at login from a step the player has just made.
    int loginFlag = 0;  // 1: the main list was rebuilt from the login snapshot
};

class CMainTaskFinish : public Event
{
public:
    static std::string EventName;
    CMainTaskFinish() : Event(EventName, nullptr) {}
    virtual ~CMainTaskFinish() {}

    int taskId = 0;  // the main task just finished
};

class CConquerTaskChange : public Event
{
public:
    static std::string EventName;
    CConquerTaskChange() : Event(EventName, nullptr) {}
    virtual ~CConquerTaskChange() {}

    // Zero is a signal and not a missing value: on 0 a listener has to refresh the whole list,
    // otherwise just the one task. A raiser that forgets the id therefore causes a full refresh.
    unsigned long long instanceId = 0;  // the updated task; 0 when the whole list was replaced
};

class CConquerTaskFinish : public Event
{
public:
    static std::string EventName;
    CConquerTaskFinish() : Event(EventName, nullptr) {}
    virtual ~CConquerTaskFinish() {}

    unsigned long long instanceId = 0;  // the finished task
};

// Unlike CConquerTaskChange this names no task, so a listener cannot limit its work to one entry
// and has to read the daily tasks again.
class CDailyTaskChange : public Event
{
public:
    static std::string EventName;
    CDailyTaskChange() : Event(EventName, nullptr) {}
    virtual ~CDailyTaskChange() {}
};

class CDailyTaskFinish : public Event
{
public:
    static std::string EventName;
    CDailyTaskFinish() : Event(EventName, nullptr) {}
    virtual ~CDailyTaskFinish() {}
};

class CCollectTimeChange : public Event
{
public:
    static std::string EventName;
    CCollectTimeChange() : Event(EventName, nullptr), fTime(0.f) {}
    virtual ~CCollectTimeChange() {}

    // A float holds whole numbers exactly only up to 16777216, which in milliseconds is about 4.6
    // hours; beyond that, small increments start to be rounded.
    float fTime;  // milliseconds gathered so far
};

class CAddSkill : public Event
{
public:
    static std::string EventName;
    CAddSkill() : Event(EventName, nullptr) {}
    virtual ~CAddSkill() {}

    int nSkillId = 0;
};

class CLevUpSkill : public Event
{
public:
    static std::string EventName;
    CLevUpSkill() : Event(EventName, nullptr) {}
    virtual ~CLevUpSkill() {}

    int nSkillId = 0;
    int nLevel = 0;
    // Starts false, so a raiser must set it for a success. Listeners have to test it before
    // announcing the level, since the event can describe a failed attempt as well.
    bool bSuccess = false;
};

// 1: a map change starts, 2: the loading screen closed on the new map
class CChangMapShowUIEvent : public Event
{
public:
    static std::string EventName;
    CChangMapShowUIEvent() : Event(EventName, nullptr), nFlag(0) {}
    virtual ~CChangMapShowUIEvent() {}

    // The default 0 is neither of the two steps, so an event that was not filled in matches no
    // listener that compares with 1 or 2.
    int nFlag;
};

class CCTransferOverEvent : public Event
{
public:
    static std::string EventName;
    CCTransferOverEvent() : Event(EventName, nullptr) {}
    virtual ~CCTransferOverEvent() {}
};

class COperatorEvent : public Event
{
public:
    static std::string EventName;
    COperatorEvent() : Event(EventName, nullptr) {}
    virtual ~COperatorEvent() {}

    int nOperateId = 0;
    int nValue = 0;
};

class CShortCut : public Event
{
public:
    static std::string EventName;
    CShortCut() : Event(EventName, nullptr) {}
    virtual ~CShortCut() {}

    int nObjectId = 0;
    int nSlot = 0;
    // Has to be set to true for an addition; an event left at its defaults has false here,
    // together with slot 0 and object 0.
    bool bAdd = false;
};

class CMessageBoxBackEvent : public Event
{
public:
    static std::string EventName;
    CMessageBoxBackEvent() : Event(EventName, nullptr), nTag(0) {}
    virtual ~CMessageBoxBackEvent() {}

    // The dispatcher selects by event name alone and calls every listener under it. Code that
    // waits for one particular box must compare the tag itself and ignore the others.
    int nTag;
};

class CMessageBoxEvent : public Event
{
public:
    static std::string EventName;
    CMessageBoxEvent() : Event(EventName, nullptr), nTag(0) {}
    virtual ~CMessageBoxEvent() {}

    std::string strText;
    int nTag;
};

class CMessageBoxCloseEvent : public Event
{
public:
    static std::string EventName;
    CMessageBoxCloseEvent() : Event(EventName, nullptr), nTag(0) {}
    virtual ~CMessageBoxCloseEvent() {}

    int nTag;
};

class COpenFunInitOverEvent : public Event
{
public:
    static std::string EventName;
    COpenFunInitOverEvent() : Event(EventName, nullptr) {}
    virtual ~COpenFunInitOverEvent() {}
};

class CDieReviveEnvent : public Event
{
public:
    static std::string EventName;
    CDieReviveEnvent() : Event(EventName, nullptr) {}
    virtual ~CDieReviveEnvent() {}
};

// Dispatching is synchronous and may nest, so if a listener answers by raising another event, that
// answer is handled before the request's own dispatch returns. Whoever asks must be registered for
// the answer before asking.
class CBackpacketCellRequestEvent : public Event
{
public:
    static std::string EventName;
    CBackpacketCellRequestEvent() : Event(EventName, nullptr) {}
    virtual ~CBackpacketCellRequestEvent() {}

    int nItemId = 0; // item template id asked for
};

class CBackpacketCellBackEvent : public Event
{
public:
    static std::string EventName;
    CBackpacketCellBackEvent() : Event(EventName, nullptr) {}
    virtual ~CBackpacketCellBackEvent() {}

    // Check this before reading the position: when nothing was found, fX and fY may still hold
    // their default of 0, which looks like an ordinary coordinate.
    int nFound = 0; // 1 when a cell holds the item
    float fX = 0.f; // the cell's position
    float fY = 0.f;
};

class CServerListOverEvent : public Event
{
public:
    static std::string EventName;
    CServerListOverEvent() : Event(EventName, nullptr), bSuccess(false) {}
    virtual ~CServerListOverEvent() {}

    // Starts false, so an event that was not filled in reports a failure. The list itself is not
    // carried.
    bool bSuccess;
};

class CPathSeekerEvent : public Event
{
public:
    static std::string EventName;
    CPathSeekerEvent() : Event(EventName, nullptr) {}
    virtual ~CPathSeekerEvent() {}

    // The event owns this vector, and it goes when the raiser's event does. A listener that
    // follows the route later has to copy it, not keep a reference. An empty vector means there
    // are no tiles to walk, so check before taking the first or last.
    std::vector<std::pair<int, int> > tiles;  // (x, y) of every tile of the route, in order
};

class COpenFunEvent : public Event
{
public:
    static std::string EventName;
    COpenFunEvent() : Event(EventName, nullptr) {}
    virtual ~COpenFunEvent() {}

    int nFunId = 0; // the function that unlocked
};

class CAddBuff : public Event
{
public:
    static std::string EventName;
    CAddBuff() : Event(EventName, nullptr), llBuffInstId(0) {}
    // explicit keeps a bare integer from turning silently into an event where an event is
    // expected. The name is set here as well, because without it the dispatcher would find no
    // list.
    explicit CAddBuff(uint64_t id) : Event(EventName, nullptr), llBuffInstId(id) {}
    virtual ~CAddBuff() {}

    uint64_t llBuffInstId;
};

// Has the same shape as CAddBuff and CChangeBuff, but the three share no base below Event. A typed
// listener for one is not called for the others, so tracking a buff through its whole life takes
// three registrations.
class CDelBuff : public Event
{
public:
    static std::string EventName;
    CDelBuff() : Event(EventName, nullptr), llBuffInstId(0) {}
    explicit CDelBuff(uint64_t id) : Event(EventName, nullptr), llBuffInstId(id) {}
    virtual ~CDelBuff() {}

    uint64_t llBuffInstId;
};

class CChangeBuff : public Event
{
public:
    static std::string EventName;
    CChangeBuff() : Event(EventName, nullptr), llBuffInstId(0) {}
    explicit CChangeBuff(uint64_t id) : Event(EventName, nullptr), llBuffInstId(id) {}
    virtual ~CChangeBuff() {}

    uint64_t llBuffInstId;
};

class CSkillCD : public Event
{
public:
    static std::string EventName;
    CSkillCD() : Event(EventName, nullptr) {}
    virtual ~CSkillCD() {}
    // The blow's skill record id, its cool-down group and the attack interval in seconds.
    int nSkillId = 0;
    int nCoolGroup = 0;
    // In seconds, while CCollectTimeChange::fTime is in milliseconds: 1.5 here would be 1500
    // there. Convert before sharing timer code between the two.
    float fInterval = 0.f;
};

class CNoticeMessageEvent : public Event
{
public:
    static std::string EventName;
    CNoticeMessageEvent() : Event(EventName, nullptr) {}
    virtual ~CNoticeMessageEvent() {}

    std::string strText;
};

class CReportMessageEvent : public Event
{
public:
    static std::string EventName;
    CReportMessageEvent() : Event(EventName, nullptr), nType(0) {}
    virtual ~CReportMessageEvent() {}

    std::string strText;
    int nType;
};

// The default kind 0 announces full data, so the raiser must set the kind for the other two
// notices. Listeners should branch on it first, because a failed lighting comes through this same
// class.
class CUpdateLongYuanPanel : public Event
{
public:
    static std::string EventName;
    CUpdateLongYuanPanel() : Event(EventName, nullptr) {}
    virtual ~CUpdateLongYuanPanel() {}

    // 0 full data, 1 a point lit, 2 lighting failed
    int nKind = 0;
    int nLevel = 0;
    int nCount = 0;
};

class CCUseItemSuccess : public Event
{
public:
    static std::string EventName;
    CCUseItemSuccess() : Event(EventName, nullptr) {}
    virtual ~CCUseItemSuccess() {}

    int nTemplateId = 0;  // of the item used
};

class CTaskMessBox : public Event
{
public:
    static std::string EventName;
    CTaskMessBox() : Event(EventName, nullptr) {}
    virtual ~CTaskMessBox() {}

    int nType = 6;          // the asking page's request kind; 6 is asked by no page
    // Together the two defaults make an untouched event harmless: type 6 matches no page, and
    // false is not a confirmation. A page should check both, its own type first, since every page
    // listening under the name receives the event.
    bool bConfirm = false;  // set only by the dialog's OK
};

class CTaoFaMessBox : public Event
{
public:
    static std::string EventName;
    CTaoFaMessBox() : Event(EventName, nullptr) {}
    virtual ~CTaoFaMessBox() {}

    // Starts false, so closing the dialog by any way that does not set it counts as a refusal.
    // There is no request type as in CTaskMessBox, so the event does not say which request was
    // confirmed.
    bool bConfirm = false;
};

class CConquerTaskCombine : public Event
{
public:
    static std::string EventName;
    CConquerTaskCombine() : Event(EventName, nullptr) {}
    virtual ~CConquerTaskCombine() {}
};

class CHorseInfoUpdate : public Event
{
public:
    static std::string EventName;
    CHorseInfoUpdate() : Event(EventName, nullptr) {}
    virtual ~CHorseInfoUpdate() {}
};

// Both figures travel with the event, so a listener can show the difference without remembering
// the last value: 1200 before and 1500 after is a gain of 300. The result is negative when power
// was lost.
class CRoleFightPowerChgEvt : public Event
{
public:
    static std::string EventName;
    CRoleFightPowerChgEvt() : Event(EventName, nullptr) {}
    virtual ~CRoleFightPowerChgEvt() {}
    int oldFightPower = 0;  // the fight power before the change
    int newFightPower = 0;  // and after it
};

class CRoleIdleEvent : public Event
{
public:
    static std::string EventName;
    CRoleIdleEvent() : Event(EventName, nullptr) {}
    virtual ~CRoleIdleEvent() {}
};

class CRoleIdleOverEvent : public Event
{
public:
    static std::string EventName;
    CRoleIdleOverEvent() : Event(EventName, nullptr) {}
    virtual ~CRoleIdleOverEvent() {}
};

// Names the player, so a listener that cares about one player has to compare llPlayerId before it
// acts on the state.
class CDazuoStateChanged : public Event
{
public:
    static std::string EventName;
    CDazuoStateChanged() : Event(EventName, nullptr), nState(0), llPlayerId(0) {}
    virtual ~CDazuoStateChanged() {}

    int nState;
    uint64_t llPlayerId;
};

class CUIExcludeEvent : public Event
{
public:
    static std::string EventName;
    CUIExcludeEvent() : Event(EventName, nullptr) {}
    virtual ~CUIExcludeEvent() {}

    std::string strFormName;
};

class CUpOrDownEvent : public Event
{
public:
    static std::string EventName;
    CUpOrDownEvent() : Event(EventName, nullptr) {}
    virtual ~CUpOrDownEvent() {}

    // The default 0 is itself the dismounted state, so mounting must be set explicitly.
    unsigned char cState = 0; // the hero's riding state: 1 mounted, 0 dismounted
};

// nMsgId: client message posted on the answer
class CMessageBoxYesNoEvent : public Event
{
public:
    static std::string EventName;
    CMessageBoxYesNoEvent() : Event(EventName, nullptr), nMsgId(0) {}
    virtual ~CMessageBoxYesNoEvent() {}

    int nMsgId;
    std::string strText;
};

class CEpalaceHuntTaskChange : public Event
{
public:
    static std::string EventName;
    CEpalaceHuntTaskChange() : Event(EventName, nullptr) {}
    virtual ~CEpalaceHuntTaskChange() {}

    int palaceTaskId = 0;
    // Text ready for display, for example "(3/10)" for three kills out of ten. A listener that
    // needs the numbers has to parse them out, so a change of this format affects more than the
    // screen.
    std::string progressText;  // "(kills/needed)"
};

class CEpalaceHuntTaskFinish : public Event
{
public:
    static std::string EventName;
    CEpalaceHuntTaskFinish() : Event(EventName, nullptr) {}
    virtual ~CEpalaceHuntTaskFinish() {}

    int palaceTaskId = 0;
    std::string progressText;
};

class CGemInfoUpdate : public Event
{
public:
    static std::string EventName;
    CGemInfoUpdate() : Event(EventName, nullptr) {}
    virtual ~CGemInfoUpdate() {}
};

class CLoginBeginLoadingGameWorld : public Event
{
public:
    static std::string EventName;
    CLoginBeginLoadingGameWorld() : Event(EventName, nullptr), nMapId(0) {}
    virtual ~CLoginBeginLoadingGameWorld() {}

    int nMapId;
};

class CEpalaceHuntTaskFinishRes : public Event
{
public:
    static std::string EventName;
    CEpalaceHuntTaskFinishRes() : Event(EventName, nullptr) {}
    virtual ~CEpalaceHuntTaskFinishRes() {}
};

class CEpalaceHuntTaskAdd : public Event
{
public:
    static std::string EventName;
    CEpalaceHuntTaskAdd() : Event(EventName, nullptr) {}
    virtual ~CEpalaceHuntTaskAdd() {}

    int palaceTaskId = 0;  // the task added
};

class CCountryBatInfo : public Event
{
public:
    static std::string EventName;
    CCountryBatInfo() : Event(EventName, nullptr) {}
    virtual ~CCountryBatInfo() {}

    uint64_t llSideId = 0;
    uint64_t llHolderId = 0;  // the player who holds the country
    std::string strHolderName;
    // Counted in tiles, while CCYuXiPoint gives the seal's position in pixels. The two need a
    // conversion by the tile size before they can be compared or drawn together.
    int16_t sSealX = 0;  // tiles
    int16_t sSealY = 0;
    int32_t nHoldTime = 0;  // seconds
    // A remaining time and not a timestamp: 125 means two minutes and five seconds are left. The
    // value is fixed when the event is built, so a running display has to count down by itself.
    int32_t nEndTime = 0;   // seconds left, never negative
};

class CCountryRewrad : public Event
{
public:
    static std::string EventName;
    CCountryRewrad() : Event(EventName, nullptr) {}
    virtual ~CCountryRewrad() {}

    int32_t nZhenQi = 0;
    int32_t nExperience = 0;
};

// cTaken: the seal was taken up
class CCountryYuXi : public Event
{
public:
    static std::string EventName;
    CCountryYuXi() : Event(EventName, nullptr), cTaken(0) {}
    virtual ~CCountryYuXi() {}

    uint8_t cTaken;
};

class CCountryBatState : public Event
{
public:
    static std::string EventName;
    CCountryBatState() : Event(EventName, nullptr), cState(0) {}
    virtual ~CCountryBatState() {}

    uint8_t cState;
};

class CZoneStopTimer : public Event
{
public:
    static std::string EventName;
    CZoneStopTimer() : Event(EventName, nullptr) {}
    virtual ~CZoneStopTimer() {}

    bool bStop = false;
    // Read this together with bStop, which starts false: an event left at its defaults carries 0
    // seconds and no request to stop.
    int nSeconds = 0;
};

// the seal's map position in pixels
class CCYuXiPoint : public Event
{
public:
    static std::string EventName;
    CCYuXiPoint() : Event(EventName, nullptr), x(0), y(0) {}
    virtual ~CCYuXiPoint() {}

    // Unsigned 16-bit, so it holds 0 to 65535 and a negative coordinate wraps: -1 would arrive as
    // 65535. Widen to int before subtracting, for instance when working out an offset from the
    // screen's corner.
    uint16_t x;
    uint16_t y;
};

class CDoAnimator : public Event
{
public:
    static std::string EventName;
    CDoAnimator() : Event(EventName, nullptr) {}
    virtual ~CDoAnimator() {}

    // The choice has already been made when the event is raised. A listener that plays a drawing
    // animation must let it end on this reward and not pick one of its own.
    int nTemplateId = 0;  // the card reward the server chose
};

class CMemoryLack : public Event
{
public:
    static std::string EventName;
    CMemoryLack() : Event(EventName, nullptr) {}
    virtual ~CMemoryLack() {}
};

class CRoleEnterMap : public Event
{
public:
    static std::string EventName;
    CRoleEnterMap() : Event(EventName, nullptr) {}
    virtual ~CRoleEnterMap() {}
};

// Says which of the four data sets changed but carries none of the data, so listeners fetch it
// themselves. The default type 0 matches none of the four.
class CJCDataUpdate : public Event
{
public:
    static std::string EventName;
    CJCDataUpdate() : Event(EventName, nullptr) {}
    virtual ~CJCDataUpdate() {}

    // 1 challenge time, 2 ranking, 3 current state, 4 result.
    int nType = 0;
};

class CZonePast : public Event
{
public:
    static std::string EventName;
    CZonePast() : Event(EventName, nullptr) {}
    virtual ~CZonePast() {}
};

// All figures start at 0, so a listener cannot tell one the raiser left out from one that is
// really zero. The raiser should fill all five.
class CsxjzInfo : public Event
{
public:
    static std::string EventName;
    CsxjzInfo() : Event(EventName, nullptr) {}
    virtual ~CsxjzInfo() {}

    int nKill = 0;
    int nLoop = 0;
    int nMax = 0;
    int nNextLoop = 0;
    int nZoneModelId = 0;
};

class CFloodZoneInfo : public Event
{
public:
    static std::string EventName;
    CFloodZoneInfo() : Event(EventName, nullptr) {}
    virtual ~CFloodZoneInfo() {}

    // The flood zone's live figures, by side 1 and 2.
    int nAddUpDeath1 = 0;
    int nAddUpDeath2 = 0;
    int nAddUpKill1 = 0;
    int nAddUpKill2 = 0;
    int nCurKill1 = 0;
    int nCurKill2 = 0;
    // This and nZoneModelId hold one value for the whole zone. The fields ending in 1 or 2 belong
    // to that side, so llTarget1 goes with nCurKill1 and nAddUpKill1; keep the suffixes matched
    // when filling them.
    int nGroupMark = 0;
    uint64_t llTarget1 = 0;
    uint64_t llTarget2 = 0;
    int nZoneModelId = 0;
};

class CzoneChanged : public Event
{
public:
    static std::string EventName;
    CzoneChanged() : Event(EventName, nullptr) {}
    virtual ~CzoneChanged() {}
};

class CTeamPositionUpdateEvent : public Event
{
public:
    static std::string EventName;
    CTeamPositionUpdateEvent() : Event(EventName, nullptr) {}
    virtual ~CTeamPositionUpdateEvent() {}

    uint64_t llMemberId = 0;
    // Decides whether llMemberId means anything: for kind 1 every member is meant and the id is to
    // be ignored, for kind 2 only that member. The default 0 is neither.
    int nKind = 0;  // 1 every member, 2 the one member
};

class CLoginFailed : public Event
{
public:
    static std::string EventName;
    CLoginFailed() : Event(EventName, nullptr) {}
    virtual ~CLoginFailed() {}
};

class CActivityRoomSignNumUpdate : public Event
{
public:
    static std::string EventName;
    CActivityRoomSignNumUpdate() : Event(EventName, nullptr), nCount(0) {}
    virtual ~CActivityRoomSignNumUpdate() {}

    int nCount;
};

class CUpdateTime : public Event
{
public:
    static std::string EventName;
    CUpdateTime() : Event(EventName, nullptr) {}
    virtual ~CUpdateTime() {}

    int nRemaining = 0;
    // Rises while nRemaining falls. With 15 left of 60, 45 have passed and the value is 75. A bar
    // that should shrink has to show 100 minus this.
    float fPercent = 0.0f;  // elapsed share of the countdown, 0 to 100
};

class CVipChangeEvt : public Event
{
public:
    static std::string EventName;
    CVipChangeEvt() : Event(EventName, nullptr) {}
    virtual ~CVipChangeEvt() {}

    int nVipType = 0;
    // The default 0 means the buff went, so a raiser that announces an arrival must set 1.
    int nFlag = 0;  // 1 a VIP buff arrived, 0 it went
};

// This and the three rank events that follow carry no data and differ only in type and name. None
// derives from another, so a panel that shows everything about ranks registers for each of them
// and reads the current state itself.
class CRankTaskChanged : public Event
{
public:
    static std::string EventName;
    CRankTaskChanged() : Event(EventName, nullptr) {}
    virtual ~CRankTaskChanged() {}
};

class CRankFinished : public Event
{
public:
    static std::string EventName;
    CRankFinished() : Event(EventName, nullptr) {}
    virtual ~CRankFinished() {}
};

class CRankChanged : public Event
{
public:
    static std::string EventName;
    CRankChanged() : Event(EventName, nullptr) {}
    virtual ~CRankChanged() {}
};

class CRankUpdate : public Event
{
public:
    static std::string EventName;
    CRankUpdate() : Event(EventName, nullptr) {}
    virtual ~CRankUpdate() {}
};

// Carries the old guild as well as the new one, so a listener can undo what it did for the old
// guild even when the player's own record already shows the new one.
class CPlayerGuildChanged : public Event
{
public:
    static std::string EventName;
    CPlayerGuildChanged() : Event(EventName, nullptr), llPlayerId(0), llOldGuild(0), llNewGuild(0) {}
    virtual ~CPlayerGuildChanged() {}

    uint64_t llPlayerId;
    uint64_t llOldGuild;
    uint64_t llNewGuild;
};

class CzoneAutoBegin : public Event
{
public:
    static std::string EventName;
    CzoneAutoBegin() : Event(EventName, nullptr) {}
    virtual ~CzoneAutoBegin() {}

    // The codes are not consecutive, so compare with 1 and 4 exactly and do not use a range. The
    // default 0 is neither.
    uint8_t cType = 0;  // 1 challenge countdown, 4 seven-warrior run
};

class CActivityChanged : public Event
{
public:
    static std::string EventName;
    CActivityChanged() : Event(EventName, nullptr) {}
    virtual ~CActivityChanged() {}
};

class CSignGetBeautyClose : public Event
{
public:
    static std::string EventName;
    CSignGetBeautyClose() : Event(EventName, nullptr) {}
    virtual ~CSignGetBeautyClose() {}
};

class CWorldSearchOKEvt : public Event
{
public:
    static std::string EventName;
    CWorldSearchOKEvt() : Event(EventName, nullptr) {}
    virtual ~CWorldSearchOKEvt() {}
    // Starts at 1 and not at 0, so a raiser for any other panel must set it. The list is not part
    // of the event; a listener reads it after checking that its own panel is meant.
    int nPanelType = 1;  // whose list was just replaced
};

// Does not say which effect was added, and neither does CEffectEntityRemoveFromScreen on removal.
// A listener that counts effects can do so only by pairing the two events.
class CEffectEntityAddToScreen : public Event
{
public:
    static std::string EventName;
    CEffectEntityAddToScreen() : Event(EventName, nullptr) {}
    virtual ~CEffectEntityAddToScreen() {}
};

class CEffectEntityRemoveFromScreen : public Event
{
public:
    static std::string EventName;
    CEffectEntityRemoveFromScreen() : Event(EventName, nullptr) {}
    virtual ~CEffectEntityRemoveFromScreen() {}
};

class CFloodZoneUpdateTime : public Event
{
public:
    static std::string EventName;
    CFloodZoneUpdateTime() : Event(EventName, nullptr) {}
    virtual ~CFloodZoneUpdateTime() {}

    int nSeconds = 0;
    // The default 0 is neither state, so an event carrying seconds without a state is incomplete.
    // Test the state first to know which wait nSeconds belongs to.
    uint8_t cState = 0;  // 1 queued, 2 matched
};

// The three prophet events are payload-free and independent types; a listener learns only that
// something happened and has to look up the details.
class CProphetNotifyCheck : public Event
{
public:
    static std::string EventName;
    CProphetNotifyCheck() : Event(EventName, nullptr) {}
    virtual ~CProphetNotifyCheck() {}
};

class CProphetNotifyClick : public Event
{
public:
    static std::string EventName;
    CProphetNotifyClick() : Event(EventName, nullptr) {}
    virtual ~CProphetNotifyClick() {}
};

class CProphetNotifyChange : public Event
{
public:
    static std::string EventName;
    CProphetNotifyChange() : Event(EventName, nullptr) {}
    virtual ~CProphetNotifyChange() {}
};

class CPresageChange : public Event
{
public:
    static std::string EventName;
    CPresageChange() : Event(EventName, nullptr) {}
    virtual ~CPresageChange() {}
};

class CPresageClick : public Event
{
public:
    static std::string EventName;
    CPresageClick() : Event(EventName, nullptr), nId(0) {}
    virtual ~CPresageClick() {}

    int nId;  // the tapped reminder
};

class CPetLeaveMap : public Event
{
public:
    static std::string EventName;
    CPetLeaveMap() : Event(EventName, nullptr), llPetId(0) {}
    virtual ~CPetLeaveMap() {}

    uint64_t llPetId;
};

class CMonsterAttack : public Event
{
public:
    static std::string EventName;
    CMonsterAttack() : Event(EventName, nullptr) {}
    virtual ~CMonsterAttack() {}
};

class CSCReturnRealmEvt : public Event
{
public:
    static std::string EventName;
    CSCReturnRealmEvt() : Event(EventName, nullptr) {}
    virtual ~CSCReturnRealmEvt() {}

    int nRealmLevel = 0;
    int nRealmSkillLevel = 0;
    int nBless = 0;
};

class CBreakRealmEvt : public Event
{
public:
    static std::string EventName;
    CBreakRealmEvt() : Event(EventName, nullptr) {}
    virtual ~CBreakRealmEvt() {}

    // Starts at 0, which is not success, so a failed attempt needs no explicit value while a
    // success does.
    int nResult = 0;  // 1 success
    int nNoticeFlag = 0;
    int nAddValue = 0;
};

class CStrongRealmEvt : public Event
{
public:
    static std::string EventName;
    CStrongRealmEvt() : Event(EventName, nullptr) {}
    virtual ~CStrongRealmEvt() {}

    int nResult = 0;  // 1 success
};

class CWearOrTakeOffEvt : public Event
{
public:
    static std::string EventName;
    CWearOrTakeOffEvt() : Event(EventName, nullptr), llPlayerId(0), nHorseWeaponId(0), bWorn(false) {}
    virtual ~CWearOrTakeOffEvt() {}

    uint64_t llPlayerId;
    // Signed 16-bit, so ids above 32767 do not fit and would be changed by the narrowing
    // assignment. Check the range if ids come from a wider field.
    int16_t nHorseWeaponId;
    bool bWorn;
};

class CHorseWeaponStageUpEvt : public Event
{
public:
    static std::string EventName;
    CHorseWeaponStageUpEvt() : Event(EventName, nullptr) {}
    virtual ~CHorseWeaponStageUpEvt() {}

    // The default is already a meaningful value: an event raised without touching the flag
    // announces a closed window.
    uint8_t flag = 0;  // 0: a stage-up window closed
};

class CzoneBegeinSaodang : public Event
{
public:
    static std::string EventName;
    CzoneBegeinSaodang() : Event(EventName, nullptr) {}
    virtual ~CzoneBegeinSaodang() {}

    int nElapsed = 0;
    // The progress is nElapsed out of nTotal. Multiply before dividing, as 30 * 100 / 120 gives 25
    // while 30 / 120 is 0 in integers. The total starts at 0, so test it before dividing.
    int nTotal = 0;
    uint8_t cType = 0;  // 1 sweep, 4 one-key run
    int nRewardCount = 0;
};

class CzoneEndSaodang : public Event
{
public:
    static std::string EventName;
    CzoneEndSaodang() : Event(EventName, nullptr) {}
    virtual ~CzoneEndSaodang() {}

    int nSuccess = 0;
    int nValue = 0;
    uint8_t cType = 0;
};

class CzoneSaodangTime : public Event
{
public:
    static std::string EventName;
    CzoneSaodangTime() : Event(EventName, nullptr) {}
    virtual ~CzoneSaodangTime() {}

    // The same pair as in CzoneBegeinSaodang but without the run's type, so a listener that treats
    // the runs differently has to remember the type from elsewhere.
    int nElapsed = 0;
    int nTotal = 0;
};

class CZeroTimeNotice : public Event
{
public:
    static std::string EventName;
    CZeroTimeNotice() : Event(EventName, nullptr) {}
    virtual ~CZeroTimeNotice() {}
};

class CQiYaoTime : public Event
{
public:
    static std::string EventName;
    CQiYaoTime() : Event(EventName, nullptr) {}
    virtual ~CQiYaoTime() {}

    int nElapsed = 0;
    int nTotal = 0;
};

class CArrowUpdate : public Event
{
public:
    static std::string EventName;
    CArrowUpdate() : Event(EventName, nullptr) {}
    virtual ~CArrowUpdate() {}
};

class CFriendChange : public Event
{
public:
    static std::string EventName;
    CFriendChange() : Event(EventName, nullptr) {}
    virtual ~CFriendChange() {}

    // The default 0 is neither change. On a removal the entry may already be gone from the lists,
    // so a listener should work from the id alone.
    int nKind = 0;            // 1 added, 2 removed
    uint64_t llPlayerId = 0;  // whose entry in the hero's lists changed
};

class CWeddingListUpdate : public Event
{
public:
    static std::string EventName;
    CWeddingListUpdate() : Event(EventName, nullptr) {}
    virtual ~CWeddingListUpdate() {}
};

class CGiftListUpdate : public Event
{
public:
    static std::string EventName;
    CGiftListUpdate() : Event(EventName, nullptr) {}
    virtual ~CGiftListUpdate() {}
};

class CDressUpDataChange : public Event
{
public:
    static std::string EventName;
    CDressUpDataChange() : Event(EventName, nullptr) {}
    virtual ~CDressUpDataChange() {}
};

class CAmuletUpdate : public Event
{
public:
    static std::string EventName;
    CAmuletUpdate() : Event(EventName, nullptr) {}
    virtual ~CAmuletUpdate() {}
};

class CAmuletLevelUp : public Event
{
public:
    static std::string EventName;
    CAmuletLevelUp() : Event(EventName, nullptr) {}
    virtual ~CAmuletLevelUp() {}

    unsigned char result = 0;  // 1: the amulet advanced a stage
    int bless_value = 0;
    int bless_add = 0;
    int exp_add = 0;
    int bless_seconds = 0;
    // The one field that starts at 1 while the rest start at 0: an untouched event counts as
    // answered but not as advanced. A raiser for the other case has to clear this explicitly.
    unsigned char answered = 1;
};

class CAmuletSetSkill : public Event
{
public:
    static std::string EventName;
    CAmuletSetSkill() : Event(EventName, nullptr) {}
    virtual ~CAmuletSetSkill() {}

    // Names the slot but not the skill now in it, so the slot's content must be updated before the
    // event is dispatched. The default 0 cannot be told from a slot numbered 0.
    unsigned char slot = 0;  // the slot the change was about
};

class CAmuletSkillResult : public Event
{
public:
    static std::string EventName;
    CAmuletSkillResult() : Event(EventName, nullptr) {}
    virtual ~CAmuletSkillResult() {}

    unsigned long long llInstanceId = 0;
    int nTemplateId = 0;
};

class CSkillInfoChangeEvent : public Event
{
public:
    static std::string EventName;
    CSkillInfoChangeEvent() : Event(EventName, nullptr) {}
    virtual ~CSkillInfoChangeEvent() {}

    unsigned long long llInstId = 0;
    int nSkillId = 0;
    int nLevel = 0;
};

class CZoneFinish : public Event
{
public:
    static std::string EventName;
    CZoneFinish() : Event(EventName, nullptr) {}
    virtual ~CZoneFinish() {}
};

class CZoneDamage : public Event
{
public:
    static std::string EventName;
    CZoneDamage() : Event(EventName, nullptr), nDamage(0) {}
    // Takes the amount directly so that the event can be built and dispatched without a separate
    // assignment; explicit stops a plain number from being converted to an event by accident.
    explicit CZoneDamage(int32_t damage) : Event(EventName, nullptr), nDamage(damage) {}
    virtual ~CZoneDamage() {}

    int32_t nDamage;
};

class CHiddenWeaponSkillChange : public Event
{
public:
    static std::string EventName;
    CHiddenWeaponSkillChange() : Event(EventName, nullptr) {}
    virtual ~CHiddenWeaponSkillChange() {}

    // With 0 for "none", the pair describes three cases: 0 to 7 is a skill gained, 7 to 0 one
    // lost, and 7 to 9 one replaced. A listener should drop the old skill only when this is not 0.
    int oldSkill = 0;  // the skill at the changed position before the change, 0 none
    int newSkill = 0;  // and after it
};

class CHiddenWeaponIcoChange : public Event
{
public:
    static std::string EventName;
    CHiddenWeaponIcoChange() : Event(EventName, nullptr) {}
    virtual ~CHiddenWeaponIcoChange() {}
};

class CCNPCChange : public Event
{
public:
    static std::string EventName;
    CCNPCChange() : Event(EventName, nullptr), llEntityId(0), bEnter(false) {}
    virtual ~CCNPCChange() {}

    unsigned long long llEntityId;
    // False means the NPC left, and it is also the default, so a raiser must set true for an
    // arrival. On a departure the entity may no longer be found by its id.
    bool bEnter;
};

class CzoneOrdinarySaoDang : public Event
{
public:
    static std::string EventName;
    CzoneOrdinarySaoDang() : Event(EventName, nullptr) {}
    virtual ~CzoneOrdinarySaoDang() {}

    uint8_t cNothing = 0;  // 0 when a reward count is announced
    // Meaningful only while cNothing is 0. Because 0 is also the default there, a raiser with no
    // count to announce has to set cNothing, or listeners would take the 0 here for a real count.
    int nRewardCount = 0;
};

// Both states are carried, so a listener can react to leaving one state as well as to entering
// another. It has to compare llPlayerId first if it follows a single player.
class CPlayerStatuChg : public Event
{
public:
    static std::string EventName;
    CPlayerStatuChg() : Event(EventName, nullptr), nOldState(0), nNewState(0), llPlayerId(0) {}
    virtual ~CPlayerStatuChg() {}

    int nOldState;
    int nNewState;
    uint64_t llPlayerId;
};

class CMeihuaZoneInfo : public Event
{
public:
    static std::string EventName;
    CMeihuaZoneInfo() : Event(EventName, nullptr) {}
    virtual ~CMeihuaZoneInfo() {}

    // Reaches listeners unparsed, so each one parses it and has to be ready for a parse error or
    // an absent key.
    std::string strText;  // the formation's information text, a JSON object
};

class CMeihuaMonsterInfo : public Event
{
public:
    static std::string EventName;
    CMeihuaMonsterInfo() : Event(EventName, nullptr) {}
    virtual ~CMeihuaMonsterInfo() {}
};

class Cscbjtime : public Event
{
public:
    static std::string EventName;
    Cscbjtime() : Event(EventName, nullptr) {}
    virtual ~Cscbjtime() {}
};

class CScbzJQFBOption : public Event
{
public:
    static std::string EventName;
    CScbzJQFBOption() : Event(EventName, nullptr) {}
    virtual ~CScbzJQFBOption() {}

    // The default 0 lets the entry go on, so a raiser that wants to stop it must set another
    // value.
    uint8_t cOption = 0;  // 0: the entry goes on
};

// Carries neither the old nor the new name, nor whose name it was; listeners read the current
// name, which therefore has to be stored before the dispatch.
class CChangeName : public Event
{
public:
    static std::string EventName;
    CChangeName() : Event(EventName, nullptr) {}
    virtual ~CChangeName() {}
};

#endif
