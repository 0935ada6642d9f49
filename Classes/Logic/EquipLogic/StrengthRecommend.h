#pragma once
// The strengthen page's recommendation: the worn piece best worth strengthening (kind 1)
// or staging up (kind 2) next, or the rules of strengthening when there is none. It only
// shows; its close button posts 64.

#include "Logic/EquipLogic/StrengthSidePanel.h"

namespace Dax {

class CButton;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;

class CStrengthRecommend : public CStrengthSidePanel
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

    CIcon* GetIcon() const { return m_pIcon; }
    CStaticImage* GetCell() const { return m_pCell; }
    CStaticText* GetIntro1() const { return m_pIntro1; }
    CStaticText* GetIntro2() const { return m_pIntro2; }
    CStaticImage* GetStrengthenCaption() const { return m_pStrengthenCaption; }
    CStaticImage* GetStageUpCaption() const { return m_pStageUpCaption; }

private:
    void _ShowIntro();

    CIcon* m_pIcon = nullptr;
    CStaticImage* m_pCell = nullptr;
    CStaticText* m_pIntro1 = nullptr;
    CStaticText* m_pIntro2 = nullptr;
    CStaticImage* m_pStrengthenCaption = nullptr;
    CStaticImage* m_pStageUpCaption = nullptr;
};

} // namespace Dax
