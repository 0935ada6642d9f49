#pragma once
// The gem level-up panel beside the gem tab: the five holes of one slot, the gem worked
// on, what activating or feeding it costs and its experience; its button asks the server
// (132203), buying the missing material first when automatic purchase is on. It plays the
// floating experience effects of a feeding result.

#include <list>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;
class COneAnimationShow;
class COtherShow;

namespace Dax {

class CButton;
class CIcon;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;

class CGemUpUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/player_gemlvup.ui"
    static const int kHoles = 5;

    CGemUpUI();
    ~CGemUpUI() override;

    bool Init();
    void UpdataGemUI(uint8_t slot, uint8_t hole);
    void AddEffetc(int gained, uint8_t kind, int exp);
    void Update(float dt);
    void OnBtnClicked(CWidget* widget);
    void OnIconClicked(CWidget* widget);
    void OnBtnCloseClicked(CWidget* widget);
    void UpdateItem(CCBackPackItemUpdate& event);
    void SetLanguageWord();

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetSlot() const { return m_nSlot; }
    int GetHole() const { return m_nHole; }
    bool IsEnough() const { return m_bEnough; }
    int GetCostMode() const { return m_nCostMode; }
    int GetNeedCount() const { return m_nNeedCount; }
    CProgressUI* GetExpBar() const { return m_pExpBar; }
    CStaticText* GetCostText() const { return m_pCostText; }
    CStaticText* GetExpText() const { return m_pExpText; }
    size_t GetEffectCount() const { return m_lstEffects.size(); }

private:
    CGemUpUI(const CGemUpUI&) = delete;
    CGemUpUI& operator=(const CGemUpUI&) = delete;

    void _ShowCostColour();
    void _Track(COtherShow* show);

    CWindowHolder m_window;
    CIcon* m_pHoleIcons[kHoles] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CButton* m_pActionBtn = nullptr;
    CStaticImage* m_pGemPic = nullptr;
    CStaticImage* m_pBarBack = nullptr;
    CProgressUI* m_pExpBar = nullptr;
    CStaticText* m_pNameText = nullptr;
    CStaticText* m_pAttrText = nullptr;
    CStaticText* m_pHoleTexts[kHoles] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    CStaticText* m_pExpTitle = nullptr;
    CStaticText* m_pExpText = nullptr;
    CStaticText* m_pCostTitle = nullptr;
    CStaticText* m_pCostText = nullptr;
    COneAnimationShow* m_pSelectShow = nullptr;
    int m_nSlot = 100;
    int m_nHole = -1;
    bool m_bEnough = false;
    int m_nCostMode = 100;
    int m_nNeedCount = 0;
    std::list<COtherShow*> m_lstEffects;
    CListenerSet m_listeners;
};

} // namespace Dax
