#ifndef VALTO_LOGIC_GAMEUI_CGAMEUILOGIC_H
#define VALTO_LOGIC_GAMEUI_CGAMEUILOGIC_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMessageBox;
class CSettingUI;
class CTransferLogic;

// auto-play (autoplay)
class CAutoSellBag;
class CAutoSellSetUI;
class CPlugSetUI;

// The UI hub: a member object of the game world. It starts when the hero's
// data arrives and hands UI and server messages to the panel that owns them.
class CGameUILogic : public CObjectBase
{
public:
    enum { kMemLackLevelRow = 501, kMemLackLevel = 45 };

    CGameUILogic();
    ~CGameUILogic() override;

    void Init();
    void update(float dt);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsInited() const { return m_bInited; }
    CMessageBox* GetMessageBox() const { return m_pMessageBox; }

    // The notice box: the one in use, or a new one the hub then owns.
    void _CreateMessageBox();
    void _DestroyMessageBox();
    // The options panel (client 175 and 176).
    void _CreateSettingUI();
    void _DestroySettingUI();
    CSettingUI* GetSettingUI() const { return m_pSettingUI; }
    // Client 51: memory runs short.
    void _CallBackMemLack();

    // ---- the map change (transfer) ----
    // The map-change flow, made once while the HUD is built; the hub deletes it.
    void _CreatTransferLogic();
    void _DestroyTransferLogic();

    // ---- auto-play (autoplay): its windows, in CGameUILogicAuto.cpp ----
    // 187/188 the settings window, 189/190 the sell filter, 191/239 to the settings
    // window, 237/238 the auto-sell confirmation, which lives from Init to teardown.
    void _CreateAutoSellBag();
    void _DestroyAutoPlayUI();
    void _CreatePlugSetUI();
    void _DestroyPlugSetUI();
    void _CreateAutoSellSetUI();
    void _DestroyAutoSellSetUI();
    void _PlugSetMessage(unsigned int id, const void* payload, unsigned int length);
    void _OpenAutoSellBag();
    void _CloseAutoSellBag();
    CPlugSetUI* GetPlugSetUI() const { return m_pPlugSetUI; }
    CAutoSellSetUI* GetAutoSellSetUI() const { return m_pAutoSellSetUI; }
    CAutoSellBag* GetAutoSellBag() const { return m_pAutoSellBag; }

private:
    CGameUILogic(const CGameUILogic&) = delete;
    CGameUILogic& operator=(const CGameUILogic&) = delete;

    bool m_bInited;
    CMessageBox* m_pMessageBox;
    bool m_bMemLackNoticed;

    // settings: the options panel while it is open.
    CSettingUI* m_pSettingUI = nullptr;

    // ---- the map change (transfer) ----
    CTransferLogic* m_pTransferLogic = nullptr;

    // auto-play (autoplay)
    CPlugSetUI* m_pPlugSetUI = nullptr;
    CAutoSellSetUI* m_pAutoSellSetUI = nullptr;
    CAutoSellBag* m_pAutoSellBag = nullptr;
};

} // namespace Dax

#endif
