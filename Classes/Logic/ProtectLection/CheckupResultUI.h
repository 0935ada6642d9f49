#pragma once
// The amulet skill-book appraisal: a confirmation view with the appraisal's copper cost
// that sends 166204 (at most once a second), then the server's answer relayed as 403:
// a success view (the book became another, which can be appraised again) or a failure
// view.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CAmuletSkillResult;

namespace Dax {

class CDataParse;
class CWidget;
class CWidgetForm;

class CCheckupResultUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/hufu_jianding.ui"
    enum { kConfirm = 1, kSuccess = 2, kFailure = 3 };

    CCheckupResultUI();
    ~CCheckupResultUI() override;

    // 403 {Int32 mode, Int32 book template, UInt64 book instance}; a short one (such as an
    // answer that comes after the panel closed) is dropped with its line and the panel
    // goes again (404).
    void OpenUI(CDataParse& parser);
    // 403 {Int32 mode, Int32 old book, Int32 new book} while open; a short one is dropped.
    void ChangeShow(CDataParse& parser);
    void ChangeChild(int mode, CWidgetForm* host);
    void CloseUI();
    void update(float dt);

    void ReSetData(CAmuletSkillResult& event);
    void OnCheck(CWidget* widget);
    void OnClose(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetView() const { return m_pView; }
    int GetMode() const { return m_nMode; }
    int GetBookId() const { return m_nBookId; }
    unsigned long long GetBookInstance() const { return m_llBookInstance; }
    int GetOldBook() const { return m_nOldBook; }
    int GetNewBook() const { return m_nNewBook; }

private:
    CCheckupResultUI(const CCheckupResultUI&) = delete;
    CCheckupResultUI& operator=(const CCheckupResultUI&) = delete;

    CWindowHolder m_window;
    CWidgetForm* m_pView = nullptr;
    int m_nMode = 0;
    int m_nBookId = 0;
    unsigned long long m_llBookInstance = 0;
    int m_nOldBook = 0;
    int m_nNewBook = 0;
    float m_fCoolDown = 0.f;
    CListenerSet m_listeners;
};

} // namespace Dax
