#pragma once
// The strengthen page's recommendation: the worn piece best worth strengthening (kind 1)
// or staging up (kind 2) next, or the rules of strengthening when there is none. It only
// shows; its close button posts 64.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;

class CStrengthRecommend : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/qh_form2.ui"

    CStrengthRecommend();
    ~CStrengthRecommend() override;

    bool Init();
    void SetLanguageWord();
    // 63's payload: 8-bit kind, 8-bit wear position.
    void UpdateInfo(const void* payload, unsigned int length);
    void ToStrength(int position, int kind);
    void OnBtnCloseClicked(CWidget* widget);

    bool IsInited() const { return m_bInited; }
    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CIcon* GetIcon() const { return m_pIcon; }
    CStaticImage* GetCell() const { return m_pCell; }
    CStaticText* GetIntro1() const { return m_pIntro1; }
    CStaticText* GetIntro2() const { return m_pIntro2; }
    CStaticImage* GetStrengthenCaption() const { return m_pStrengthenCaption; }
    CStaticImage* GetStageUpCaption() const { return m_pStageUpCaption; }

    // The glow quality of an append level: 0-1 → 0, 2-3 → 1, 4 → 2, 5 → 3, 6 → 4, above → 5.
    static int GlowQuality(int appendLevel);

private:
    CStrengthRecommend(const CStrengthRecommend&) = delete;
    CStrengthRecommend& operator=(const CStrengthRecommend&) = delete;

    void _ShowIntro();

    CWindowHolder m_window;
    CIcon* m_pIcon = nullptr;
    CStaticImage* m_pCell = nullptr;
    CStaticText* m_pIntro1 = nullptr;
    CStaticText* m_pIntro2 = nullptr;
    CStaticImage* m_pStrengthenCaption = nullptr;
    CStaticImage* m_pStageUpCaption = nullptr;
    bool m_bInited = false;
};

} // namespace Dax
