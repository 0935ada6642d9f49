#pragma once
// The experience bar along the bottom of the HUD: a bar, "held/needed" and the
// percentage with two decimals. It rises 66 px on 284 while the function-button
// row stands and comes back on 285; its arrows switch the shortcut bar (222).

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CRoleAttrChanged;

namespace Dax {

class CButton;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;

class CExperienceArticleUILogic : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/main_exp.ui"
    static const int kRise = 66;

    CExperienceArticleUILogic();
    ~CExperienceArticleUILogic() override;

    // Always true; a missing layout or widget leaves the bar inert.
    bool Init();
    // 284 raises, 285 lowers: true for these while the window exists.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    // cur / needed as a percentage, 0 for needed 0.
    static float ExpPercent(unsigned long long cur, unsigned long long needed);
    // "(12.34%)": two decimals cut, not rounded.
    static std::string PercentText(float percent);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    const engine::Vec2& GetRestPos() const { return m_rest; }
    const engine::Vec2& GetRaisedPos() const { return m_raised; }

    CProgressUI* GetBar() const { return m_pBar; }
    CStaticText* GetNumText() const { return m_pNum; }
    CStaticText* GetPercentText() const { return m_pPer; }

    void EventCallBack(CRoleAttrChanged& event);
    void ChangeShortCurBar(CWidget* widget);

private:
    CExperienceArticleUILogic(const CExperienceArticleUILogic&) = delete;
    CExperienceArticleUILogic& operator=(const CExperienceArticleUILogic&) = delete;

    void _InitExperienceArticleUI();
    void _ShowExp();

    CWindowHolder m_window;
    CProgressUI* m_pBar = nullptr;
    CStaticText* m_pNum = nullptr;
    CStaticText* m_pPer = nullptr;
    CStaticImage* m_pFrame = nullptr;
    CStaticImage* m_pSegment[9] = {};
    CButton* m_pLeft = nullptr;
    CButton* m_pRight = nullptr;
    engine::Vec2 m_rest;
    engine::Vec2 m_raised;
    CListenerSet m_listeners;
};

}  // namespace Dax
