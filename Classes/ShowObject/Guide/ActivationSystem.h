/*
 * Declares one object that both answers whether a function id is open and carries the announcement
 * of a function on screen. The open flags, the records still pending, the ids waiting and the
 * single current id are its shared state, and the panel, back, icon and effect belong to whichever
 * announcement is up. CGameGuide makes the object in its constructor, calls init from load once
 * the saved progress is read, forwards GetOpenFun, SetFunOpen and CloseUI to it, and gives up its
 * reference in its destructor.
 */
#pragma once
// The function-unlock gate and its announcement. The tutorial creates, ticks and
// deletes the one instance; features ask through CGameGuide::GetFunIsOpen.

#include <list>
#include <map>
#include <string>

#include "Engine/Object.h"
#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "ShowObject/Guide/GuideTypes.h"

class COneAnimationShow;

namespace engine {
class Node;
}

namespace Dax {

class CIcon;
class CWidget;
class CWidgetForm;

class CActivationSystem : public engine::Object, public CObjectBase {
public:
    enum { kFirstId = 1, kLastId = 1003 };
    enum { kAnnounceCode = 1035 };
    enum { kBackZ = 1100, kPanelZ = 1105, kIconZ = 1200 };

    static const char* const kConfigPath;  // "Config/database/openFun.xml"
    static const char* const kSheet;       // "ui/help.plist"
    static const char* const kSheetTexture;
    static const char* const kBackLayout;
    static const char* const kPanelLayout;
    static const char* const kPanelLayout2;

    CActivationSystem();
    ~CActivationSystem() override;
    static CActivationSystem* GetInstance();

    bool GetOpenFun(System_Type id) const;
    bool isConfigToClose(System_Type id) const;
    bool init();
    void CheckFirst();
    void OnChange(int value, int kind);
    ActivationData* GetData(int id);

    // The announcement.
    void showMainButton(int id);
    void LoadRes(int kind);
    static void On_Click_Panel(CWidget* widget);
    void DealClick();
    void SleepAction();
    void MoveEnd();
    void ActionEnd();
    virtual void update(float dt);
    void CloseUI();
    void CloseRes();
    void CloseShowEffect();
    void SendEvent(int id);

    // Opens or locks a function directly (the debug panel and tests).
    void SetFunOpen(int id, bool open);

    int GetCurrentId() const { return m_nCurrentId; }
    const std::list<int>& GetWaiting() const { return m_waiting; }
    bool IsOpened(int id) const { return m_opened.count(id) != 0; }
    bool IsFirstCheckDone() const { return m_bFirstDone; }
    size_t PendingCount() const { return m_pending.size(); }
    // These four getters lend the pointer without a reference: the RefPtr members keep the
    // ownership, so a caller that wants to hold the widget longer must retain it.
    CWidgetForm* GetPanel() const { return m_pPanel.get(); }
    CWidgetForm* GetBack() const { return m_pBack.get(); }
    CIcon* GetFlyIcon() const { return m_pIcon.get(); }
    COneAnimationShow* GetEffect() const { return m_pEffect.get(); }
    const engine::Vec2& GetFlyStart() const { return m_flyStart; }

private:
    void _Complete();
    void _DropRecord(int id);
    void _PostWindowMessage(int id);

    // The panel's and the icon's click target (a plain listener object, so the
    // widgets call it through its only base).
    struct SClick : CObjectBase {
        // Passes on only the widget, because the handler is static and has no this.
        void On(CWidget* widget) { CActivationSystem::On_Click_Panel(widget); }
    };
    SClick m_click;
    engine::RefPtr<CWidgetForm> m_pPanel;
    engine::RefPtr<CWidgetForm> m_pBack;
    engine::RefPtr<CIcon> m_pIcon;
    engine::RefPtr<COneAnimationShow> m_pEffect;
    // Raw pointers: erasing an entry frees nothing, unlike the RefPtr members above.
    std::map<int, ActivationData*> m_pending;
    // -1 lies outside kFirstId..kLastId, so it cannot be taken for a function's id.
    int m_nCurrentId = -1;
    std::map<System_Type, bool> m_opened;
    engine::Vec2 m_flyStart;
    std::list<int> m_waiting;
    bool m_bFirstDone = false;
};

} // namespace Dax
