#pragma once
// The star array's break panel "ui/star_qianghua.ui", laid over the star page's second
// form: what the next record adds, the bless bar, one attempt (173202), automatic
// attempts 0.3 s after each answer, and the material bought from the gold mall when the
// player asked for that, the attempt then waiting for the bag.

#include <list>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class CCBackPackItemUpdate;
class CCMapChanged;
class COtherShow;

namespace Dax {

class CButton;
class CDataParse;
class CProgressUI;
class CStaticText;
class CWidget;
class CWidgetForm;

class CStartBreakStarArrayUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/star_qianghua.ui"
    enum { kAuto = 1, kWaitBag = 2 };
    static constexpr float kAutoDelay = 0.3f;

    static CStartBreakStarArrayUI* CreateUI(CWidgetForm*& parent);
    ~CStartBreakStarArrayUI() override;

    bool InitUI(CWidgetForm*& parent);
    // 77: the answer; 89: automatic mode ends. 1 for those, 0 otherwise.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void DealLevelUp(CDataParse& in);
    void SetData();
    void SetBless(int bless);
    bool IsMeetBreakCondition();
    bool BuyDrug(int item, int count);
    void OnStartBreakBtnClicked(CWidget* widget);
    void OnAutoBreakBtnClicked(CWidget* widget);
    void OnStopBreakBtnClicked(CWidget* widget);
    void AutoBreak();
    void DoAutoBreak();
    void ChangeState(char state);
    void ChangeBtnView(bool automatic);
    void Update(float dt);
    void UpdateItem(CCBackPackItemUpdate& event);
    void OnRoleChangeMap(CCMapChanged& event);

    // What tests read back.
    CWidgetForm* GetForm() const { return m_pBreakForm; }
    int GetState() const { return m_cStatu; }
    float GetAutoTimer() const { return m_fAutoBreakTime; }
    CButton* GetStartButton() const { return m_pStartBreakBtn; }
    CButton* GetAutoButton() const { return m_pAutoBreakBtn; }
    CButton* GetStopButton() const { return m_pStopBreakBtn; }
    CProgressUI* GetProgress() const { return m_pProgress; }
    const std::list<COtherShow*>& GetNotices() const { return m_listNotice; }

private:
    CStartBreakStarArrayUI();
    CStartBreakStarArrayUI(const CStartBreakStarArrayUI&) = delete;
    CStartBreakStarArrayUI& operator=(const CStartBreakStarArrayUI&) = delete;

    void _Send();
    // The bless limit of the current record's step; 0 when a row is missing.
    int _BlessLimit(bool report, const char* where) const;

    CWidgetForm* m_pBreakForm = nullptr;
    CButton* m_pStartBreakBtn = nullptr;
    CButton* m_pAutoBreakBtn = nullptr;
    CButton* m_pStopBreakBtn = nullptr;
    CStaticText* m_pProgressTxt = nullptr;
    CProgressUI* m_pProgress = nullptr;
    std::list<COtherShow*> m_listNotice;
    unsigned char m_cStatu = 0;
    float m_fAutoBreakTime = -1.f;
    int m_nWaitItem = 0;  // the material a purchase is on its way for
    CListenerSet m_listeners;
};

} // namespace Dax
