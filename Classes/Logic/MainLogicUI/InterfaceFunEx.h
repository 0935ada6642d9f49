#pragma once
// The player interaction menu: the small menu of actions on another player (view,
// trade, propose, team and guild invitations, private chat, add friend, stall, and
// entries a caller defines). Chat names, the target portrait, the friend, guild member,
// ranking and marriage gift lists open it at the tapped point in one sequence:
//     InitShow(name, id, entry) → AddFunction(...)… → FinishShow(x, y, alignment)
// The game world owns the one instance and offers it every touch before the windows: a
// touch outside the used buttons (the empty cells of a partial last row included)
// closes it. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

namespace Dax {

class CButton;
class CWidget;
class CWidgetForm;

class CInterfaceFunEx : public CObjectBase, public CSingleton<CInterfaceFunEx> {
public:
    static const char* const kLayout;  // "ui/main_jiaohu2.ui"
    static const int kButtons = 14;

    enum FunctionType {
        kView = 0,
        kTrade = 1,
        kMarry = 2,
        kAvoid = 3,
        kReport = 4,
        kStall = 5,
        kTeam = 6,
        kGuild = 7,
        kTalk = 8,
        kFriend = 9,
        kClose = 10,
        kFunctionCount = 11,
    };
    // Who opened the menu; HideForm closes only a menu of the same entry.
    enum EntryName { kEntryNone = 0, kEntryChat = 1, kEntryPortrait = 2, kEntryFriends = 3, kEntryGuild = 4 };
    enum EState { kIdle = 0, kOpening = 1, kOpened = 2, kAdding = 3, kAdded = 4, kFinishing = 5, kShown = 6, kClosing = 7 };
    // 0: the menu hangs below the point; 1: its used rows end at the point; other: height 0.
    enum ePosAlignment { kAlignTop = 0, kAlignBottom = 1 };

    typedef void (CInterfaceFunEx::*GeneralHandler)(CWidget*);
    typedef void (CObjectBase::*UserCallback)(unsigned long long playerId);

    struct GeneralFunctionInfo {
        std::string label;
        GeneralHandler handler = nullptr;
    };
    struct UserDefinedFunctionInfo {
        std::string label;
        CObjectBase* target = nullptr;
        UserCallback callback = nullptr;
    };

    CInterfaceFunEx();
    ~CInterfaceFunEx() override;

    // In state 0 or 6 (a shown menu is replaced); false when the layout cannot be built.
    bool InitShow(const std::string& playerName, unsigned long long playerId, int entryName);
    void AddFunction(int type);
    void AddFunction(const std::string& label, bool show, CObjectBase* target, UserCallback callback);
    void FinishShow(float x, float y, int alignment);
    void HideForm(int entryName);
    // Never takes the touch: closes the menu when it begins outside the used buttons.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);

    int GetState() const { return m_nState; }
    int GetEntryCount() const { return m_nCount; }
    int GetEntryName() const { return m_nEntryName; }
    unsigned long long GetPlayerId() const { return m_llPlayerId; }
    CWidgetForm* GetForm() const { return m_pForm.get(); }
    const std::vector<CButton*>& GetButtons() const { return m_buttons; }
    const GeneralFunctionInfo& GetGeneral(int type) const { return m_general[type]; }

private:
    CInterfaceFunEx(const CInterfaceFunEx&) = delete;
    CInterfaceFunEx& operator=(const CInterfaceFunEx&) = delete;

    bool _MyInit();
    void _Reset();
    // State 2 or 4 and a free button; a failed check opens the "Assert error" box.
    bool _CanAdd(const char* function, int line);
    CButton* _NextButton(const std::string& label);

    void _OnView(CWidget* widget);
    void _OnTrade(CWidget* widget);
    void _OnMarry(CWidget* widget);
    void _OnCloseOnly(CWidget* widget);
    void _OnStall(CWidget* widget);
    void _OnTeam(CWidget* widget);
    void _OnGuild(CWidget* widget);
    void _OnTalk(CWidget* widget);
    void _OnFriend(CWidget* widget);
    void _OnUserDefined(CWidget* widget);

    engine::RefPtr<CWidgetForm> m_pForm;
    std::string m_strPlayerName;
    unsigned long long m_llPlayerId = 0;
    float m_fX = 0.f, m_fY = 0.f;
    int m_nState = kIdle;
    GeneralFunctionInfo m_general[kFunctionCount];
    std::map<std::string, UserDefinedFunctionInfo> m_userDefined;
    int m_nCount = 0;
    std::vector<CButton*> m_buttons;
    int m_nEntryName = kEntryNone;
};

}  // namespace Dax
