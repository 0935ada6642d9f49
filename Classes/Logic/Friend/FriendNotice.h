#pragma once
// The HUD button of pending friend requests (119104): it shows how many wait, and a tap
// takes the newest into the answer dialog. The UI hub makes one at its start and routes
// 119104, 10052 (the dialog closes) and 10053 (the button hides) to it.

#include <vector>

#include "Logic/Friend/BeAddFriendConfirm.h"
#include "Logic/GameUI/CUILogicBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CDataParse;
class CStaticText;
class CWidget;

class CFriendNotice : public CUILogicBase
{
public:
    static const char* const kLayout;  // "ui/haoyou_xiaoxi.ui"

    CFriendNotice();
    ~CFriendNotice() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

    // Queues the request of a whole 119104 unless its kind is not 0 or 1 or the
    // requester is already on that list; a cut message is dropped.
    void DealWithBeAdded(CDataParse& in);
    void SetLeftNum(int count);
    void OnNoticeBtnClick(CWidget* widget);

    const std::vector<AddFriendData>& GetPending() const { return m_vecData; }
    CBeAddFriendConfirm* GetConfirm() const { return m_pConfirm; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CFriendNotice(const CFriendNotice&) = delete;
    CFriendNotice& operator=(const CFriendNotice&) = delete;

    void _DeleteConfirm();

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    CStaticText* m_pLeftNum = nullptr;
    std::vector<AddFriendData> m_vecData;
    CBeAddFriendConfirm* m_pConfirm = nullptr;
};

} // namespace Dax
