#pragma once
// The function-NPC dialog: an NPC offering a service shows its head picture, name and
// title and its greeting, or for a service (functions 2-6) the service's description
// and a button that opens it: 2 the NPC shop (167, then the bag 143), 5 the bag and the
// warehouse (143, 10064). The UI hub creates it on 183, hands it 183 and deletes it on
// 181; opening it posts 182, closing the task-NPC dialog.

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CNpcLeaveMap;

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CIcon;
class CStaticText;
class CWidget;

class CFuncNpcUI : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/npc_gongneng.ui"

    CFuncNpcUI();
    ~CFuncNpcUI() override;

    // Builds the hidden window (InitNpcUI); 1.
    int Init();
    // 183 {NPC template id, value}: stores the NPC, opens when the value is 0; always 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OpenFuncUI();
    bool NullPointerCheck() const;

    void _OnCloseBtnClicked(CWidget* widget);
    void _OnFuncOtherBtnClicked(CWidget* widget);
    void _OnFuncTaskBtnClicked(CWidget* widget);
    void EntityDisappear(CNpcLeaveMap& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetFuncButton() const { return m_pFunc; }
    CStaticText* GetDialogText() const { return m_pDialog; }
    engine::Sprite* GetHead() const { return m_pHead.get(); }
    int GetNpcId() const { return m_nNpcId; }
    int GetFuncId() const { return m_nFuncId; }

private:
    CFuncNpcUI(const CFuncNpcUI&) = delete;
    CFuncNpcUI& operator=(const CFuncNpcUI&) = delete;

    void InitNpcUI();
    void _RemoveHead();

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pFunc = nullptr;
    CButton* m_pTask = nullptr;
    CStaticText* m_pTitleLabel = nullptr;
    CStaticText* m_pNpcTitle = nullptr;
    CStaticText* m_pNpcName = nullptr;
    CStaticText* m_pDialog = nullptr;
    CIcon* m_pHeadAnchor = nullptr;
    engine::RefPtr<engine::Sprite> m_pHead;
    int m_nNpcId = 0;
    int m_nFuncId = 0;
    int m_nShopModelId = 0;
    bool m_bChecked = false;
    CListenerSet m_listeners;
};

}  // namespace Dax
