#pragma once
// The portrait of the entity the hero selected: name, level, the three gauges, the
// head picture and up to three type labels of a monster. "EntityClicked" opens or
// retargets it; it follows the target's attribute changes and asks for its own
// closing with 166 (the hub calls DestroyHeadUIShow on a later pass). A player target
// that walks out of view keeps the portrait with a mark; a tap on a player's head
// opens the interaction menu. The UI hub makes one with the HUD.

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"

namespace engine {
class Sprite;
}  // namespace engine

class Event;

namespace Dax {

class CButton;
class CEntity;
class CIcon;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class COthersHeadUILogic : public CEventDispatcher {
public:
    static const char* const kLayout;  // "ui/main_npchead.ui"
    static constexpr unsigned long long kNoTarget = ~0ULL;

    COthersHeadUILogic();
    ~COthersHeadUILogic() override;

    // Loads the portrait (once per opening); false when the layout or a widget is missing.
    bool Init();
    void DestroyHeadUIShow();

    void EntityClick(Event& event);
    void MonsEventCallBack(Event& event);
    void MonsLeave(Event& event);
    void PlayerChange(Event& event);
    void NpcLeave(Event& event);
    void OnEvtPetLeaveMap(Event& event);
    void _OnCloseCallBack(CWidget* widget);
    void OnIconClick(CWidget* widget);

    // The gauge caption: "5000/20000", or ten-thousands "12.3W/25W" once the value passes 9999.
    static std::string CombineNumsToStr(int value, int maximum);
    // The bar's fill in percent; 0 for a maximum of 0 or below.
    static float GaugePercent(int value, int maximum);

    unsigned long long GetTargetID() const { return m_llTargetId; }
    int GetTargetType() const { return m_nTargetType; }
    const std::string& GetTargetName() const { return m_strTargetName; }
    CWidgetForm* GetForm() const { return m_pForm.get(); }
    engine::Sprite* GetHeadSprite() const { return m_pHeadSprite; }
    CStaticImage* GetOutOfViewMark() const { return m_pOutMark; }

private:
    COthersHeadUILogic(const COthersHeadUILogic&) = delete;
    COthersHeadUILogic& operator=(const COthersHeadUILogic&) = delete;

    bool _InitOthersHeadUI();
    bool _CoreWidgetsPresent() const;
    void _ReleaseForm();
    void _SetUiData(CEntity*& entity);
    void _ShowGauge(CProgressUI* bar, CStaticText* text, int value, int maximum);
    void _SendLocalCloseMsg();
    void _ListenTarget(CEntity* entity);
    void _ForgetTarget();
    void _RemovePublicListeners();
    void _HideMenu();

    unsigned long long m_llTargetId = kNoTarget;
    std::string m_strTargetName;
    int m_nTargetType = 0;
    engine::RefPtr<CWidgetForm> m_pForm;
    CProgressUI* m_pHpBar = nullptr;
    CStaticText* m_pHpText = nullptr;
    CProgressUI* m_pMpBar = nullptr;
    CStaticText* m_pMpText = nullptr;
    CProgressUI* m_pSpBar = nullptr;
    CStaticText* m_pSpText = nullptr;
    CIcon* m_pHeadIcon = nullptr;
    CStaticText* m_pLevelText = nullptr;
    CStaticText* m_pNameText = nullptr;
    CButton* m_pCloseBtn = nullptr;
    engine::Sprite* m_pHeadSprite = nullptr;
    CStaticText* m_pTypeText[3] = {nullptr, nullptr, nullptr};
    CStaticImage* m_pOutMark = nullptr;
    // Every registration of the portrait, on the bus and on targets: whatever is still
    // registered goes with the portrait, a target that died first is skipped.
    CListenerSet m_listeners;
};

}  // namespace Dax
