// The hub's catalogue of HUD pieces and common panels: one line per panel (how it is
// built, what a second create does, what runs before it goes), then the panels whose
// create or destroy does more, the skill slots and the HUD shift.

#include "Logic/GameUI/CGameUILogic.h"

#include "Logic/GameUI/PanelRowMacros.h"
#include "Message/MsgIds.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
// Panels
#include "Logic/AutoMachine/CAutoSellSetUI.h"
#include "Logic/AutoMachine/CPlugSetUI.h"
#include "Logic/MapLogic/TransferLogic.h"
#include "Logic/Setting/CSettingUI.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Logic/Mount/HorseLogic.h"
#include "ShowObject/PlayerDieUI.h"

namespace Dax {

namespace {

using namespace panelrow;

// ---- set-ups and refreshes of single rows ----

// The bag window opens its data link; false leaves no window.
struct InitializeResult : ByConstructor {
    template <class T>
    static bool Run(T& panel) { return panel.Initialize(); }
};

// A new-skill notice while one shows joins its queue.
struct InsertSkill {
    template <class T>
    static void Run(T& panel, int skillId) { panel.InsertUI(skillId); }
};

// An open task request takes the new packet.
struct SetTaskInfo {
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.SetInfo(parser); }
};

// An open equipment popup takes the new item.
struct ResetEquipInfo {
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.ReSetInfo(parser); }
};

// An open item popup is set up again with the new item.
struct InitAgain {
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.Init(parser); }
};

const char* const kSkillSheet = "ui/skill.plist";
const char* const kSkillTexture = "ui/skill.pvr";

// Slots i and i + 5 share a form; the first page (slots 0-4) starts enabled.
const char* const kSkillGridForms[] = {
    "ui/main_skillgrid1.ui", "ui/main_skillgrid2.ui", "ui/main_skillgrid3.ui",
    "ui/main_skillgrid4.ui", "ui/main_skillgrid5.ui",
};
const int kSkillGridPage = 5;

} // namespace

// ---- the table ----
//    create                    destroy                  member                        set-up            while present         destroy extra
VALTO_PANEL(_CreateRoleUI,          _DestroyRoleUI,          m_pRoleUILogic,               Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatOthersHeadUI,     _DestroyOthersHeadUI,    m_pOthersHeadUILogic,         CtorOnly,         Keep,                 NoExtra)
VALTO_PANEL(_CreatLineMapUI,        _DestroyLineMapUI,       m_pLineMapUILogic,            Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatActivityBtnUI,    _DestroyActivityBtnUI,   m_pActivityBtnUILogic,        Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatExperienceUI,     _DestroyExperienceUI,    m_pExperienceArticleUILogic,  Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatBackPackLogic,    _DestroyBackPackLogic,   m_pBackPackageUILogic,        InitializeResult, Keep,                 OnCancelExtra)
VALTO_PANEL(_CreatePetUILogic,      _DestroyPetUILogic,      m_pPetUILogic,                CtorOnly,         Keep,                 NoExtra)
VALTO_PANEL(_CreatChatViewUI,       _DestroyChatViewUI,      m_pChatForm,                  Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatChatPromptUI,     _DestroyChatPromptUI,    m_pChatPrompt,                Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatDoubleSelectUI,   _DestroyDoubleSelectUI,  m_pDoubleSelctUILogic,        Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateVipShopUI,       _DestroyVipShopUI,       m_pVipShopUI,                 Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateBuyConfirmUI,    _DestroyBuyConfirmUI,    m_pBuyConfirm,                CtorOnly,         Keep,                 NoExtra)
VALTO_PANEL(_CreateFuncNpcUI,       _DestroyFuncNpcUI,       m_pFuncNpcUI,                 Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateTaskNpcUI,       _DestroyTaskNpcUI,       m_pTaskNpcUI,                 Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateGatherUI,        _DestoryGatherUI,        m_pGatherUI,                  Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatePlugSetUI,       _DestroyPlugSetUI,       m_pPlugSetUI,                 Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateAutoSellSetUI,   _DestroyAutoSellSetUI,   m_pAutoSellSetUI,             Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateSettingUI,       _DestroySettingUI,       m_pSettingUI,                 Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatePlugBtnUI,       _DestroyPlugBtnUI,       m_pPlugBtnLogic,              Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateTaskUI,          _DestroyTaskUI,          m_pTaskUI,                    Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatePlayerDieUI,     _DestroyPlayerDieUI,     m_pPlayerDieUI,               CtorOnly,         Keep,                 NoExtra)
VALTO_PANEL(_CreatMasterHeadUI,     _DestroyMasterHeadUI,    m_pMasterHeadLogic,           Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateTaskTrackShow,   _DestroyTaskTrackShow,   m_pTaskTrackShow,             Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateBuffLogic,       _DestroyBuffLogic,       m_pBuffLogic,                 StaticCreate,     Replace,              NoExtra)
VALTO_PANEL(_CreateDeBuffLogic,     _DestroyDeBuffLogic,     m_pDeBuffLogic,               StaticCreate,     Replace,              NoExtra)
VALTO_PANEL(_CreatTiaoyueUI,        _DestroyTiaoyueUI,       m_pTiaoyueLogic,              Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatNeiLiDunUI,       _DestroyNeiLiDunUI,      m_pNeiLiDunLogic,             Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatChatBtnUI,        _DestroyChatBtnUI,       m_pChatBtnLogic,              Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatPKModeUI,         _DestroyPKModeUI,        m_pPKModeLogic,               Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatSitBtnUI,         _DestroySitBtnUI,        m_pSitBtnLogic,               Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreatChangePKMode,     _DestoryChangePKMode,    m_pPKModeChangeLogic,         Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateHorseBtn,        _DestoryHorseBtn,        m_pHorseBtn,                  Init,             Keep,                 NoExtra)
// Built once by Init; a second call keeps the first rather than losing it.
VALTO_PANEL(_CreateHorseLogic,      _DestroyHorseLogic,      m_pHorseLogic,                StaticCreate,     Keep,                 NoExtra)
VALTO_PANEL(_CreateOneKeyRiChang,   _DestroyOneKeyRiChang,   m_pOneKeyRiChang,             Init,             Keep,                 NoExtra)
VALTO_PANEL(_CreateProPackageUI,    _DestroyProPackageUI,    m_pProPackageUI,              CtorOnly,         Keep,                 NoExtra)
VALTO_PANEL(_CreateLineBtn,         _DestroyLineBtn,         m_pLineBtnUI,                 Init,             Toggle,               NoExtra)
VALTO_PANEL_PARSED(_CreateTaoFaPrompt,   _DestroyTaoFaPrompt,   m_pTaoFaPrompt,      Init,             Keep,                 NoExtra)
VALTO_PANEL_PARSED(_CreateTaskMess,      _DestroyTaskMess,      m_pTaskRequest,      Init,             Refresh<SetTaskInfo>, NoExtra)
VALTO_PANEL_PARSED(_CreateTaofaTaskMess, _DestroyTaoFaTaskMess, m_pCombineRequest,   Init,             Keep,                 NoExtra)
VALTO_PANEL_PARSED(_CreateAddNewEquip,   _DestroyAddNewEquip,   m_pAddNewEquip,      Init,             Refresh<ResetEquipInfo>, NoExtra)
VALTO_PANEL_PARSED(_CreateAddNewItem,    _DestroyAddNewItem,    m_pAddNewItem,       Init,             Refresh<InitAgain>,   NoExtra)

// Destroys of the rows whose create has its own body below.
VALTO_PANEL_DESTROY(_DestroyShopUI,          m_pShopUI,          NoExtra)
VALTO_PANEL_DESTROY(_DestroyAddSkillUI,      m_pAddSkillUI,      NoExtra)
VALTO_PANEL_DESTROY(_DestroyFirstRechargeUI, m_pFirstRechargeUI, DestroyExtra)
VALTO_PANEL_DESTROY(_DestroyFirstRechargeBtn, m_pFirstRechargeBtn, DestoryExtra)
VALTO_PANEL_DESTROY(_DestroyToBeVipBtn,      m_pToBeVipBtn,      DestoryExtra)

// ---- panels with their own rule ----

void CGameUILogic::_CreatTransferLogic()
{
    if (m_pTransferLogic)
        return;
    // One flow for the client: a hub made again takes over none of another's.
    if (CTransferLogic::GetInstance())
        return;
    Row<Init>::Create(m_pTransferLogic);
}

void CGameUILogic::_DestroyTransfer()
{
    Remove<NoExtra>(m_pTransferLogic);
}

void CGameUILogic::_CreateMessageBox()
{
    // Always the instance in use; the hub deletes whichever box it holds.
    m_pMessageBox = CMessageBox::Getinstance();
    if (m_pMessageBox)
        return;
    m_pMessageBox = new CMessageBox();
    m_pMessageBox->Init();
}

void CGameUILogic::_DestroyMessageBox()
{
    Remove<NoExtra>(m_pMessageBox);
}

void CGameUILogic::_CreatDaZuoUI()
{
    Row<Init>::Create(m_pDaZuoUILogic);
}

void CGameUILogic::_DestroyDaZuoUI()
{
    if (!m_pDaZuoUILogic)
        return;
    Remove<NoExtra>(m_pDaZuoUILogic);
    // The partner chooser and the sit-down button follow the end of the sitting.
    SendMsg(MsgId::kDazuoPartnerClose, nullptr, 0);
}

void CGameUILogic::_CreateShopUI(const void* payload, unsigned int length)
{
    // The shop window reads its page from the shop data, not from this message.
    (void)payload;
    (void)length;
    Row<CtorOnly, Replace>::Create(m_pShopUI);
}

void CGameUILogic::_CreateSkillUI()
{
    if (m_pSkillUI)
        return;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSkillSheet);
    Row<InitResult>::Create(m_pSkillUI);
}

void CGameUILogic::_DestroySkillUI()
{
    Remove<NoExtra>(m_pSkillUI);
    // Also without a panel: a failed set-up left the sheet loaded.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSkillSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSkillTexture);
}

void CGameUILogic::_CreateAddSkillUI(const void* payload, unsigned int length)
{
    CDataParse parser(payload, length);
    const int skillId = parser.ReadINT();
    Row<Init, Refresh<InsertSkill> >::Create(m_pAddSkillUI, skillId);
}

void CGameUILogic::_CreatHideBtnUI()
{
    // The switch registers itself; a second one would take the first one's place
    // and leave it behind, so an existing switch stays.
    if (CHideBtnLogic::GetInstance())
        return;
    new CHideBtnLogic();
    if (CHideBtnLogic* hide = CHideBtnLogic::GetInstance())
        hide->Init();
}

void CGameUILogic::_CreatMainBtnsUI()
{
    if (CMainBtnsLogic::GetInstance())
        return;
    new CMainBtnsLogic();
    if (CMainBtnsLogic* buttons = CMainBtnsLogic::GetInstance())
        buttons->Init();
}

void CGameUILogic::_DestroyMainBtnsUI()
{
    delete CMainBtnsLogic::GetInstance();
}

void CGameUILogic::_CreateFirstRechargeUI(const void* payload, unsigned int length)
{
    // Without a position the panel takes its own.
    float x = -1.f;
    float y = -1.f;
    if (length != 0) {
        CDataParse parser(payload, length);
        x = parser.ReadFLOAT();
        y = parser.ReadFLOAT();
    }
    Row<Init>::Create(m_pFirstRechargeUI, x, y);
}

void CGameUILogic::_CreateFirstRechargeBtn()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->getHideVip())
        return;
    Row<Init>::Create(m_pFirstRechargeBtn);
}

void CGameUILogic::_CreateToBeVipBtn()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->getHideVip())
        return;
    Row<Init>::Create(m_pToBeVipBtn);
}

// ---- skill slots ----

void CGameUILogic::_CreateSkillGridUI()
{
    for (int i = 0; i < kSkillGridCount; ++i) {
        if (m_pSkillGrid[i])
            continue;
        CSkillGridUI* slot = new CSkillGridUI();
        m_pSkillGrid[i] = slot;
        slot->Init(kSkillGridForms[i % kSkillGridPage], i);
        slot->SetIsEnable(i < kSkillGridPage);
    }
}

void CGameUILogic::_DestroySkillGridUI()
{
    for (CSkillGridUI*& slot : m_pSkillGrid)
        Remove<NoExtra>(slot);
}

void CGameUILogic::_SetDefaultSkillGrid(const void* payload, unsigned int length)
{
    CDataParse parser(payload, length);
    const int skillId = parser.ReadINT();
    int found = -1;
    for (int i = 0; i < kSkillGridCount; ++i) {
        CSkillGridUI* slot = m_pSkillGrid[i];
        if (!slot)
            continue;
        if (slot->GetCurrentSkillID() == skillId && !slot->GetSelect()) {
            slot->SelectGrid();
            found = i;
        }
        if (slot->GetCurrentSkillID() != skillId && slot->GetSelect())
            slot->CancelSelect();
    }
    // A newly selected slot on the hidden page brings that page up.
    if (found == -1 || m_pSkillGrid[found]->GetIsEnable())
        return;
    for (CSkillGridUI* slot : m_pSkillGrid) {
        if (slot)
            slot->SetIsEnable(!slot->GetIsEnable());
    }
}

void CGameUILogic::_ChangeSkillGrid(const void* payload, unsigned int length)
{
    CDataParse parser(payload, length);
    const int slotIndex = parser.ReadINT() - 1;
    if (slotIndex < 0 || slotIndex >= kSkillGridCount)
        return;
    for (CSkillGridUI* slot : m_pSkillGrid) {
        if (slot && slot->GetSelect()) {
            slot->CancelSelect();
            break;
        }
    }
    if (m_pSkillGrid[slotIndex])
        m_pSkillGrid[slotIndex]->SelectGrid();
}

void CGameUILogic::_CloseCurrentAddSkillUI()
{
    if (!m_pAddSkillUI)
        return;
    if (m_pAddSkillUI->GetSkillIDSize() > 0)
        m_pAddSkillUI->DeleteUI();
    else
        Remove<NoExtra>(m_pAddSkillUI);
}

// ---- HUD shift ----

void CGameUILogic::_ShiftLowerHud(unsigned int id)
{
    if (m_pTiaoyueLogic)
        m_pTiaoyueLogic->MessageProc(id, nullptr, 0);
    if (m_pNeiLiDunLogic)
        m_pNeiLiDunLogic->MessageProc(id, nullptr, 0);
    for (CSkillGridUI* slot : m_pSkillGrid) {
        if (slot)
            slot->MessageProc(id, nullptr, 0);
    }
    if (m_pExperienceArticleUILogic)
        m_pExperienceArticleUILogic->MessageProc(id, nullptr, 0);
    if (m_pDaZuoUILogic)
        m_pDaZuoUILogic->MessageProc(id, nullptr, 0);
}

void CGameUILogic::_UpUI()
{
    _ShiftLowerHud(MsgId::kHudRaise);
}

void CGameUILogic::_DownUI()
{
    _ShiftLowerHud(MsgId::kHudLower);
}

} // namespace Dax
