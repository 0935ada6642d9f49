#pragma once
// The nearby list of the main screen: a button at the screen edge opens a window with
// two tabs, the other players around the hero and the notable non-players (the NPC
// 40000, bosses, elites, on map 42101 every monster, items on the ground). The two
// lists follow the entity and relation events whether the window is open or not; a
// row exists per entry only while the window is open. A tap on a row selects the
// entity as a touch in the world would, or walks the hero to an item and picks it up.
// 295 slides the button away and closes the window, 296 brings it back. The UI hub
// gets a set-up instance from Create (null when the button cannot be loaded).

#include <list>
#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CWindowHolder.h"

class Event;
class CAniOtherShow;

namespace Dax {

class CButton;
class CCheckbox;
class CEntity;
class CMonster;
class CPlayer;
class CSceneItem;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;

struct SNearEntityInfo {
    unsigned long long llEntityId = 0;
    int nSortValue = 0;
    engine::RefPtr<CWidgetForm> pRow;  // the entry's row while the list window is open
};

class CNearInfoLogic : public CObjectBase {
public:
    typedef std::list<SNearEntityInfo> NearList;

    static const char* const kButtonLayout;   // "ui/main_auxiliary.ui"
    static const char* const kListLayout;     // "ui/main_auxiliary_list.ui"
    static const char* const kRowsLayout;     // "ui/itemsbar.ui"
    static const char* const kRowLayout;      // "ui/main_auxiliary_nr_1.ui"
    static const char* const kItemRowLayout;  // "ui/main_auxiliary_nr_2.ui"
    static const char* const kEffectKey;      // "animation/effect/ui/tx_yuan_xz/"
    enum { kNotListed = 12, kFirstOther = 7, kItemValue = 11, kNpcValue = 7 };

    // A new, set-up list, or null when its button cannot be loaded.
    static CNearInfoLogic* Create();

    CNearInfoLogic();
    ~CNearInfoLogic() override;

    // 295 and 296 (true); any other id false.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    bool IsNearPlayer(unsigned long long id) const;

    // ---- the model ----
    int _GetPlayerSortValue(CPlayer* player) const;
    int _GetMonsterSortValue(CMonster* monster) const;
    int _GetSceneItemSortValue(CSceneItem* item) const;
    void _AddPlayer(CEntity* entity);
    void _AddMonster(CEntity* entity);
    void AddNpc(CEntity* entity);
    void _AddSenceItem(CEntity* entity);
    void _RemovePlayer(unsigned long long id);
    void _RemoveMonster(unsigned long long id);
    void _RemoveSceneItem(unsigned long long id);
    bool _RemoveItem(NearList& list, unsigned long long id);
    void _ClearList(NearList& list);
    void _ClearAllList();
    void _InitPlayerList();

    // ---- events ----
    void _MonsterChangeCallBack(Event& event);
    void _PlayerChangeCallBack(Event& event);
    void NpcChangeCallBack(Event& event);
    void _SceneItemChangeCallBack(Event& event);
    void FriendChangCallBack(Event& event);
    void BangHuiChangeCallBack(Event& event);
    void CountryBattleCallBack(Event& event);
    void PLayerStatuChg(Event& event);

    // ---- the button and the window ----
    void _BtnClickedCallBack(CWidget* widget);
    void _TabClickedCallBack(CWidget* widget);
    void _ListItemClicked(CWidget* widget);
    void PlayerScrollMoveCB(int leaving, int entering);
    void OtherScrollMoveCB(int leaving, int entering);
    bool _IsInfoListOpend() const { return m_list.GetWindow() != nullptr; }
    void _OpenInfoList();
    void _CloseInfoList();
    void _UpdateListFormSize(CWidgetForm* form, int delta);
    void _UpdateOffset(CWidgetForm* form, int delta);
    void _UpdateListShow(NearList& list);
    void UpdateScrollView(CWidgetForm* form);
    void _UpdateNotice();

    // Colour index of a dropped equipment piece with n extra attributes.
    static int _GetEquipColorType(int n);
    static float RowHeight();

    const NearList& GetPlayers() const { return m_players; }
    const NearList& GetOthers() const { return m_others; }
    CWidgetForm* GetButtonForm() const { return m_button.GetWindow(); }
    CWidgetForm* GetListWindow() const { return m_list.GetWindow(); }
    CWidgetForm* GetPlayerRows() const { return m_pPlayerRows.get(); }
    CWidgetForm* GetOtherRows() const { return m_pOtherRows.get(); }
    CStaticText* GetHint() const { return m_pHint; }
    CAniOtherShow* GetEffect() const { return m_pEffect; }
    const engine::Vec2& GetHomePosition() const { return m_home; }
    static bool GetEffectAllowed() { return s_bEffectAllowed; }

private:
    CNearInfoLogic(const CNearInfoLogic&) = delete;
    CNearInfoLogic& operator=(const CNearInfoLogic&) = delete;

    bool _Init();
    bool _InitMainButton();
    void _HadeUI();
    void _ShowUI();
    void _InitTab();
    void _InitListForm(engine::RefPtr<CWidgetForm>& form, NearList& list, const std::string& name);
    void _WhetherToShowNotice();
    void _AddNewItemNotice();
    void _DeleteEffect();

    // Where a new entry goes: before the first entry the test stops at.
    template <class Stop>
    void _Insert(NearList& list, unsigned long long id, int value, Stop stop);
    void _AfterInsert(NearList& list, SNearEntityInfo& entry);
    void _AfterRemove(NearList& list);
    CWidgetForm* _RowsFormOf(const NearList& list) const;
    NearList& _ListOfValue(int value) { return value < kFirstOther ? m_players : m_others; }

    void _AddItemShow(SNearEntityInfo& entry);
    void _RemoveItemShow(SNearEntityInfo& entry);
    void _RemoveListShow(NearList& list);
    CWidgetForm* _CreateItemShow(unsigned long long id);
    CWidgetForm* _CreatePlayerShow(CEntity* entity);
    CWidgetForm* _CreateMonsterShow(CEntity* entity);
    CWidgetForm* CreateNpcShow(CEntity* entity);
    CWidgetForm* _CreateSenceItemShow(CEntity* entity);
    void _SelectEntity(NearList& list, CWidgetForm* row);
    void _PickUpItem(unsigned long long id);

    void _FindMonsterNotice(CMonster* monster);
    void _FindSceneItemNotice(CSceneItem* item);
    bool _IsItemHighestGrade(CSceneItem* item) const;
    void _ListenPlayer(CPlayer* player);

    CWindowHolder m_button;
    engine::Vec2 m_home;
    CButton* m_pButton = nullptr;
    CWindowHolder m_list;
    engine::RefPtr<CWidgetForm> m_pPlayerRows;
    engine::RefPtr<CWidgetForm> m_pOtherRows;
    CTab* m_pTab = nullptr;
    CCheckbox* m_pPlayersTab = nullptr;
    CCheckbox* m_pOthersTab = nullptr;
    CStaticText* m_pHint = nullptr;
    NearList m_players;
    NearList m_others;
    CAniOtherShow* m_pEffect = nullptr;
    static bool s_bEffectAllowed;
    // Every registration of the list, on the bus, the hero and each player it saw: they
    // go with the list; players that left first are skipped.
    CListenerSet m_listeners;
};

}  // namespace Dax
