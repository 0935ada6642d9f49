#ifndef VALTO_LOGIC_LOGIN_CDISPLACEMENT_H
#define VALTO_LOGIC_LOGIN_CDISPLACEMENT_H

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;
class CWidgetForm;

// The logged-in-elsewhere and network-error dialogs. Created by the first
// login world and kept to the end of the run; both worlds hand it 15 to 18 and
// 100103. Each dialog's button takes the player back to the login world. The
// logged-in-elsewhere dialog has priority: while it is up the other one does not
// open. Main thread only.
class CDisplacement : public CObjectBase, public CSingleton<CDisplacement>
{
public:
    static const char* const kMessageLayout;  // "ui/errormessage.ui"
    static const char* const kNetLayout;      // "ui/errornet.ui"
    static const char* const kMessageForm;    // "widget_Message"
    enum { kMaxMessageBytes = 511, kMessageZ = 1000000, kNetZ = 500 };

    CDisplacement();
    ~CDisplacement() override;

    static CDisplacement* Getinstance() { return GetInstance(); }

    // Prepares it for a new login world.
    void Init();
    // 0 for 15 to 18 and 100103, 1 for every other id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void InitUI(const char* file);
    void Close(CWidget* widget);
    void CloseUI();
    void PraseDingtiXiaxian(const void* payload, unsigned int length);
    void OpenNetUI(const char* file);
    void CallCloseNetUI(CWidget* widget);
    void CloseNetUI();

    CWidgetForm* GetMsgForm() const { return m_pMsgForm; }
    CWidgetForm* GetNetForm() const { return m_pNetForm; }
    const std::string& GetMsgText() const { return m_msgText; }

private:
    CDisplacement(const CDisplacement&) = delete;
    CDisplacement& operator=(const CDisplacement&) = delete;

    static void _RemoveForm(CWidgetForm* form);

    CWidgetForm* m_pMsgForm;
    CStaticText* m_pMsgText;
    CButton* m_pMsgButton;
    std::string m_msgText;
    CWidgetForm* m_pNetForm;
    CStaticText* m_pNetText;
    CButton* m_pNetButton;
};

} // namespace Dax

#endif
