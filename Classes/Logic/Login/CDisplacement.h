#ifndef VALTO_LOGIC_LOGIN_CDISPLACEMENT_H
#define VALTO_LOGIC_LOGIN_CDISPLACEMENT_H

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;
class CWidgetForm;

// The logged-in-elsewhere and network-error dialogs. Created by the first
// login world and kept to the end of the run; both worlds hand it 15 to 18 and
// 100103. Each dialog's button takes the player back to the login world. The
// logged-in-elsewhere dialog has priority: while it is up the other one does not
// open. It outlives the worlds, whose registry takes their windows down: a dialog
// counts as open only while its window is still in the registry. Main thread only.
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

    // The dialog's window while it is shown, else null.
    CWidgetForm* GetMsgForm() { return _Shown(m_msgWindow); }
    CWidgetForm* GetNetForm() { return _Shown(m_netWindow); }
    const std::string& GetMsgText() const { return m_msgText; }

private:
    CDisplacement(const CDisplacement&) = delete;
    CDisplacement& operator=(const CDisplacement&) = delete;

    // Forgets a window the registry no longer holds (a world went with it).
    static CWidgetForm* _Shown(CWindowHolder& holder);

    CWindowHolder m_msgWindow;
    CStaticText* m_pMsgText;
    CButton* m_pMsgButton;
    std::string m_msgText;
    CWindowHolder m_netWindow;
    CStaticText* m_pNetText;
    CButton* m_pNetButton;
};

} // namespace Dax

#endif
