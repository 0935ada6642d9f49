#ifndef VALTO_UTILITY_CMESSAGEBOX_H
#define VALTO_UTILITY_CMESSAGEBOX_H

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"
#include "SDK/core/Singleton.h"

class CMessageBoxEvent;
class CMessageBoxCloseEvent;
class CMessageBoxYesNoEvent;

namespace Dax {

// The notice box: one button, opened by "Message_Box_event" (text, tag) and
// closed by "Message_Box_Close_event" with the same tag. A button press only
// hides the window and posts 20; the window goes when 20 comes back, so it is
// never freed inside its own button's callback.
class CMessageBox : public CObjectBase, public CSingleton<CMessageBox>
{
public:
    enum { kZOrder = 1000 };
    enum { kCaptionText = 106620004 };

    CMessageBox();
    ~CMessageBox() override;

    static CMessageBox* Getinstance() { return GetInstance(); }

    void Init();
    int MessageProc(unsigned long id, const void* payload, unsigned int length);
    void openMessageBox(CMessageBoxEvent& event);
    void CloseEvent(CMessageBoxCloseEvent& event);
    void CloseTishi(CWidget* widget);

    void openUI();
    void OpenMessage();
    void closeUI();

    CWidgetForm* GetWindow() const { return m_pWindow; }
    const std::string& GetMessage() const { return m_strMessage; }
    int GetTag() const { return m_nTag; }

private:
    std::string m_strMessage;
    CWidgetForm* m_pWindow;
    int m_nTag;
    CWindowHolder m_window; // holds the reference m_pWindow points at
    CListenerSet m_listeners;
};

// The question box: a confirm button and a second one, opened by
// "MessageBoxYesNO_event" (answer message, text). Confirm posts 21 then the
// answer; the other button posts 21, preceded by 23 when the answer is 23 so
// that an exit question exits whichever button is pressed.
class CMessageBoxYesNo : public CObjectBase, public CSingleton<CMessageBoxYesNo>
{
public:
    enum { kZOrder = 1000 };
    enum { kConfirmText = 106620004, kOtherText = 106620059 };

    CMessageBoxYesNo();
    ~CMessageBoxYesNo() override;

    static CMessageBoxYesNo* Getinstance() { return GetInstance(); }

    void Init();
    int MessageProc(unsigned long id, const void* payload, unsigned int length);
    void openMessageBox(CMessageBoxYesNoEvent& event);
    void CloseTishi(CWidget* widget);

    void openUI();
    void OpenMessage();
    void closeUI();

    CWidgetForm* GetWindow() const { return m_pWindow; }
    const std::string& GetMessage() const { return m_strMessage; }
    int GetAnswerMsg() const { return m_nAnswerMsg; }

private:
    std::string m_strMessage;
    CWidgetForm* m_pWindow;
    int m_nAnswerMsg;
    CWindowHolder m_window; // holds the reference m_pWindow points at
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
