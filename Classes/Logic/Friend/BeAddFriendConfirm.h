#pragma once
// The answer dialog of one friend request: who asked, at which level and for which list;
// the player adds him back to that list, dismisses the request (the server is not told)
// or views him. The notice button creates it and deletes it on 10052.

#include <string>

#include "Logic/Team/RoleTeam.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

// A player's short record (also the player part of the guild's applications).
struct FriendModeInfo {
    unsigned long long llPlayerId = 0;
    std::string strName;
    int nLevel = 0;
    SPlayerAppearanceInfo stAppearance;  // only its first nine fields are read
};

// One pending request: the list it is about (0 friends, 1 enemies) and the requester.
struct AddFriendData {
    int nKind = 0;
    FriendModeInfo stInfo;
};

class CBeAddFriendConfirm : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/haoyou_yaoqing.ui"

    CBeAddFriendConfirm();
    ~CBeAddFriendConfirm() override;

    // Shows a request, reusing the open dialog; false when it cannot be built (closed).
    bool OpenUI(const AddFriendData& request);
    void CloseUI();

    void OnAddFriend(CWidget* widget);
    void OnCancel(CWidget* widget);
    void OnViewInfo(CWidget* widget);

    const AddFriendData& GetRequest() const { return m_data; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CBeAddFriendConfirm(const CBeAddFriendConfirm&) = delete;
    CBeAddFriendConfirm& operator=(const CBeAddFriendConfirm&) = delete;

    AddFriendData m_data;
    CWindowHolder m_window;
    CStaticText* m_pName = nullptr;
    CStaticText* m_pLevel = nullptr;
    CButton* m_pView = nullptr;
    CButton* m_pAdd = nullptr;
    CButton* m_pCancel = nullptr;
    CStaticText* m_pKindLine = nullptr;
    CStaticText* m_pKindLine2 = nullptr;
    CStaticText* m_pCaption3 = nullptr;
    CStaticText* m_pCaption1 = nullptr;
};

}  // namespace Dax
