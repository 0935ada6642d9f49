#pragma once
// The realm bless tip "ui/wushustate_jinjie_tips.ui": what the bless value of a realm
// break-through is, the hero's value with its bar, and two buttons. The hub makes it on
// 214 (32-bit source: 0 the break-through panel's bless icon, 1 the skill book closing on
// its realm page) and deletes it on 215. Later on a tip of source 1 also closes the book
// and the true-qi panel, the close the tip interrupted.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CRealmBlessTip : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/wushustate_jinjie_tips.ui"

    CRealmBlessTip();
    ~CRealmBlessTip() override;

    // The payload of 214. False leaves nothing registered; the hub then deletes the tip.
    bool CreateUI(const void* payload, unsigned int length);

    void OnContinueBreakBtnClick(CWidget* button);
    void OnSayLaterBtnClick(CWidget* button);

    // What tests read back.
    int GetSource() const { return m_nSource; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CProgressUI* GetBlessBar() const { return m_pBlessBar; }

private:
    CRealmBlessTip(const CRealmBlessTip&) = delete;
    CRealmBlessTip& operator=(const CRealmBlessTip&) = delete;

    bool InitUI(const void* payload, unsigned int length);
    bool SetData();
    bool InitContentTxt();
    bool _Fail(const char* line);

    CWindowHolder m_window;
    CProgressUI* m_pBlessBar = nullptr;
    CStaticText* m_pBlessValue = nullptr;
    CStaticImage* m_pBarGround = nullptr;
    CButton* m_pContinueBtn = nullptr;
    CButton* m_pLaterBtn = nullptr;
    int m_nSource = -1;
};

} // namespace Dax
