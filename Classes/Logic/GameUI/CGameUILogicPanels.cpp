// The hub's catalogue of HUD pieces and common panels: one line per panel (how it is
// built, what a second create does, what runs before it goes), then the panels whose
// create or destroy does more, the skill slots and the HUD shift.

#include "Logic/GameUI/CGameUILogic.h"

#include <string>
#include <utility>

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/GameUI/PanelRowMacros.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"
// Panels
#include "Activity/TaskUI/CombineRequest.h"
#include "Activity/TaskUI/GatherUI.h"
#include "Activity/TaskUI/OneKeyRiChang.h"
#include "Activity/TaskUI/TaoFaPrompt.h"
#include "Activity/TaskUI/TaskRequest.h"
#include "Activity/TaskUI/TaskTrackShow.h"
#include "Activity/TaskUI/TaskUI.h"
#include "Logic/AutoMachine/CAutoSellSetUI.h"
#include "Logic/AutoMachine/CPlugSetUI.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Buff/DeBuffLogic.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/ChatLogic/ChatForm.h"
#include "Logic/ChatLogic/ChatPrompt.h"
#include "Logic/DaZuo/DaZuoUILogic.h"
#include "Logic/DaZuo/DoubleSelctUILogic.h"
#include "Logic/MainLogicUI/AddNewEquip.h"
#include "Logic/MainLogicUI/AddNewItem.h"
#include "Logic/MainLogicUI/ChatBtnLogic.h"
#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"
#include "Logic/MainLogicUI/FirstRechargeBtn.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/HorseBtn.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/MainLogicUI/MasterHeadLogic.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/PKModeChangeLogic.h"
#include "Logic/MainLogicUI/PKModeLogic.h"
#include "Logic/MainLogicUI/PlugBtnLogic.h"
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"
#include "Logic/MainLogicUI/SitBtnLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Logic/MainLogicUI/ToBeVipBtn.h"
#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"
#include "Logic/MapLogic/TransferLogic.h"
#include "Logic/Mount/HorseLogic.h"
#include "Logic/NpcDialog/FuncNpcUI.h"
#include "Logic/NpcDialog/TaskNpcUI.h"
#include "Logic/OthersHead/OthersHeadUILogic.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Package/ProPackageUI.h"
#include "Logic/Pet/PetUILogic.h"
#include "Logic/Setting/CSettingUI.h"
#include "Logic/Shop/BuyConfirm.h"
#include "Logic/Shop/FirstRechargeUI.h"
#include "Logic/Shop/ShopUI.h"
#include "Logic/Skill/AddSkillUI.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Logic/Skill/SkillUI.h"
#include "Logic/Vip/VipShopUI.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/CMessageBox.h"

namespace Dax {

namespace panelrow {
namespace {

// ---- set-ups and refreshes of single rows ----

// The bag window opens its data link; false leaves no window.
struct InitializeResult : ByConstructor {
    // T is deduced from the member a row names, so these helpers tie to no panel type; the panel
    // class only has to offer the method called. Here Initialize() must return something usable as
    // bool, because the row decides by that value whether the window is kept.
    template <class T>
    static bool Run(T& panel) { return panel.Initialize(); }
};

// A new-skill notice while one shows joins its queue.
struct InsertSkill {
    // Used through Refresh in _CreateAddSkillUI. The skill id is the same value that would have
    // gone to the set-up had no notice been open, so both routes take the same argument.
    template <class T>
    static void Run(T& panel, int skillId) { panel.InsertUI(skillId); }
};

// An open task request takes the new packet.
struct SetTaskInfo {
    // The parser comes by reference, so the panel reads from the row's own parser and not from a
    // copy. SetInfo therefore has to read the fields in the order the packet carries them.
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.SetInfo(parser); }
};

// An open equipment popup takes the new item.
struct ResetEquipInfo {
    // Unlike the item popup, the equipment popup has a separate method for a later packet, so its
    // Init runs once per object and ReSetInfo takes over from then on.
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.ReSetInfo(parser); }
};

// An open item popup is set up again with the new item.
struct InitAgain {
    // Init runs here on an object that has already been through it. Whatever CAddNewItem's Init
    // adds or allocates must stand a second run on the same live panel.
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.Init(parser); }
};

} // namespace
} // namespace panelrow

namespace pr = panelrow;

namespace {

// _CreateSkillUI loads the sheet and _DestroySkillUI removes it by this same constant. If the two
// ever named different files, the frames would stay in the cache after the panel has gone.
const char* const kSkillSheet = "ui/skill.plist";
const char* const kSkillTexture = "ui/skill.pvr";

// Slots i and i + 5 share a form; the first page (slots 0-4) starts enabled.
const char* const kSkillGridForms[] = {
    "ui/main_skillgrid1.ui", "ui/main_skillgrid2.ui", "ui/main_skillgrid3.ui",
    "ui/main_skillgrid4.ui", "ui/main_skillgrid5.ui",
};
// Must equal the number of entries in kSkillGridForms, since it is the divisor that turns a slot
// index into a form index. It is also the page boundary: slot 4 is the last of the first page and
// slot 5 the first of the second. Raising it without adding forms would read past the array.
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
VALTO_PANEL_PARSED(_CreateTaskMess,      _DestroyTaskMess,      m_pTaskRequest,      Init,             Refresh<pr::SetTaskInfo>, NoExtra)
VALTO_PANEL_PARSED(_CreateTaofaTaskMess, _DestroyTaoFaTaskMess, m_pCombineRequest,   Init,             Keep,                 NoExtra)
VALTO_PANEL_PARSED(_CreateAddNewEquip,   _DestroyAddNewEquip,   m_pAddNewEquip,      Init,             Refresh<pr::ResetEquipInfo>, NoExtra)
VALTO_PANEL_PARSED(_CreateAddNewItem,    _DestroyAddNewItem,    m_pAddNewItem,       Init,             Refresh<pr::InitAgain>,   NoExtra)

// Destroys of the rows whose create has its own body below.
VALTO_PANEL_DESTROY(_DestroyShopUI,          m_pShopUI,          NoExtra)
VALTO_PANEL_DESTROY(_DestroyAddSkillUI,      m_pAddSkillUI,      NoExtra)
VALTO_PANEL_DESTROY(_DestroyFirstRechargeUI, m_pFirstRechargeUI, DestroyExtra)
VALTO_PANEL_DESTROY(_DestroyFirstRechargeBtn, m_pFirstRechargeBtn, DestoryExtra)
VALTO_PANEL_DESTROY(_DestroyToBeVipBtn,      m_pToBeVipBtn,      DestoryExtra)

// ---- panels with their own rule ----

void CGameUILogic::_CreatTransferLogic()
{
    // Two separate tests: this one covers the hub's own flow, the next one a flow that exists
    // outside this hub. In the second case the member stays null after the call, so code that runs
    // after this create cannot count on m_pTransferLogic being set.
    if (m_pTransferLogic)
        return;
    // One flow for the client: a hub made again takes over none of another's.
    if (CTransferLogic::GetInstance())
        return;
    // Reached only when no flow exists at all, neither in the member nor behind GetInstance().
    pr::Row<pr::Init>::Create(m_pTransferLogic);
}

// Works on the hub's member and not on CTransferLogic::GetInstance(). A flow the create declined
// to take over is therefore not deleted from here.
void CGameUILogic::_DestroyTransfer()
{
    pr::Remove<pr::NoExtra>(m_pTransferLogic);
}

// The member is overwritten on every call, before any test. That way it follows the current
// instance even if the box it pointed to before has been replaced, and it becomes null when there
// is none, which leads on to building a new one.
void CGameUILogic::_CreateMessageBox()
{
    // Always the instance in use; the hub deletes whichever box it holds.
    m_pMessageBox = CMessageBox::Getinstance();
    // An adopted box is taken as it is; Init belongs to the box built below and is not run a
    // second time on one already in use.
    if (m_pMessageBox)
        return;
    // The pointer is stored before Init, so code that Init sets off and that looks at
    // m_pMessageBox or asks FindPanel already finds the box.
    m_pMessageBox = new CMessageBox();
    m_pMessageBox->Init();
}

// The member may hold a box that was adopted and not built by this hub, and that one is removed in
// the same way. Compare _DestroyTransfer, where an outside instance never gets into the member.
void CGameUILogic::_DestroyMessageBox()
{
    pr::Remove<pr::NoExtra>(m_pMessageBox);
}

// The create is an ordinary row. It stands outside the table because of its destroy, which has to
// do something after the panel is gone, while the table's extra column runs before.
void CGameUILogic::_CreatDaZuoUI()
{
    pr::Row<pr::Init>::Create(m_pDaZuoUILogic);
}

// Removal comes first and the message second, so whoever handles kDazuoPartnerClose is told of a
// sitting that has already ended.
void CGameUILogic::_DestroyDaZuoUI()
{
    // This test guards the message more than the removal. Without it, a destroy with no sitting
    // panel open would still send kDazuoPartnerClose and close a partner chooser that no sitting
    // had just ended.
    if (!m_pDaZuoUILogic)
        return;
    pr::Remove<pr::NoExtra>(m_pDaZuoUILogic);
    // The partner chooser and the sit-down button follow the end of the sitting.
    SendMsg(MsgId::kDazuoPartnerClose, nullptr, 0);
}

void CGameUILogic::_CreateShopUI(const void* payload, unsigned int length)
{
    // The shop window reads its page from the shop data, not from this message.
    (void)payload;
    (void)length;
    // Replace is named explicitly: opening the shop while one is up swaps the old window for a new
    // one, where most rows in the table keep the first. Changing it to Keep would leave a shop on
    // screen with the page it read when it was built.
    pr::Row<pr::CtorOnly, pr::Replace>::Create(m_pShopUI);
}

void CGameUILogic::_CreateSkillUI()
{
    // Tested before the sheet is loaded, so a repeated call neither loads the frames again nor
    // touches the open panel.
    if (m_pSkillUI)
        return;
    // The frames go into the cache before Create, because Create builds the panel and runs its
    // set-up in one step, and frames looked up by name have to be there by then.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSkillSheet);
    // InitResult looks at the set-up's outcome: on failure no panel is kept and m_pSkillUI stays
    // null. A later call then passes the test at the top and tries the whole sequence again, sheet
    // included.
    pr::Row<pr::InitResult>::Create(m_pSkillUI);
}

void CGameUILogic::_DestroySkillUI()
{
    // The order runs from user to resource: first the panel that shows the frames, then the
    // frames, then the texture they are cut from. Dropping the texture or frames first would take
    // them from the cache while the panel still exists.
    pr::Remove<pr::NoExtra>(m_pSkillUI);
    // Also without a panel: a failed set-up left the sheet loaded.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSkillSheet);
    // Removing the frames and removing the texture are calls to two different caches; the sheet's
    // removal above is not relied on to drop the image as well.
    engine::TextureCache::getInstance()->removeTextureForKey(kSkillTexture);
}

// Serves both the first notice and later ones. If skill 101 arrives with nothing open, a notice is
// built for 101; if 102 arrives while it is up, InsertSkill passes 102 to InsertUI on the same
// panel. _CloseCurrentAddSkillUI is the counterpart that works the queue down.
void CGameUILogic::_CreateAddSkillUI(const void* payload, unsigned int length)
{
    CDataParse parser(payload, length);
    // The value means nothing until Failed() has been asked, so the check has to stay between the
    // read and the first use of skillId.
    const int skillId = parser.ReadINT();
    if (parser.Failed()) {
        Sarnik::CLog::Log("CGameUILogic.log", "new skill dropped: %u bytes", length);
        return;
    }
    // A notice that could not be set up goes at once, so the next skill builds a new one
    // instead of queueing into a notice that never shows.
    pr::Row<pr::InitResult, pr::Refresh<pr::InsertSkill> >::Create(m_pAddSkillUI, skillId);
}

void CGameUILogic::_CreatHideBtnUI()
{
    // The switch registers itself; a second one would take the first one's place
    // and leave it behind, so an existing switch stays.
    if (CHideBtnLogic::GetInstance())
        return;
    // The returned pointer is dropped on purpose of the class's own design: the constructor
    // registers the object, and from here on GetInstance() is the way to reach it. No hub member
    // holds it, so FindPanel cannot report it either.
    new CHideBtnLogic();
    if (CHideBtnLogic* hide = CHideBtnLogic::GetInstance())
        hide->Init();
}

// Same scheme as the hide switch: the class keeps its own instance, the hub has no member for it,
// and an existing set of buttons is left untouched, without a second Init.
void CGameUILogic::_CreatMainBtnsUI()
{
    if (CMainBtnsLogic::GetInstance())
        return;
    // Construction and Init are two steps, with the instance fetched in between. Init is skipped
    // if the constructor did not register the object.
    new CMainBtnsLogic();
    if (CMainBtnsLogic* buttons = CMainBtnsLogic::GetInstance())
        buttons->Init();
}

void CGameUILogic::_DestroyMainBtnsUI()
{
    // Deleting a null pointer does nothing, so this may be called with no buttons present. A later
    // _CreatMainBtnsUI tests GetInstance() again, which means the destructor has to clear the
    // registered pointer for new buttons to be built.
    delete CMainBtnsLogic::GetInstance();
}

void CGameUILogic::_CreateFirstRechargeUI(const void* payload, unsigned int length)
{
    // Without a position the panel takes its own.
    float x = -1.f;
    // The pair (-1, -1) is the signal for "no position given" and is passed on to Init unchanged,
    // so x and y have to keep it until both reads have succeeded.
    float y = -1.f;
    // An empty message is a valid way to open the panel and not an error. Any other length has to
    // carry both coordinates.
    if (length != 0) {
        CDataParse parser(payload, length);
        x = parser.ReadFLOAT();
        y = parser.ReadFLOAT();
        // One check after both reads is enough. A payload that ends after the first float gives a
        // usable x but fails on y, and the whole opening is dropped, so the panel never gets a
        // position mixed from a sent x and a default y.
        if (parser.Failed()) {
            ReportNoFileInfo("first-recharge opening cut short (%u bytes), dropped", length);
            return;
        }
    }
    pr::Row<pr::Init>::Create(m_pFirstRechargeUI, x, y);
}

void CGameUILogic::_CreateFirstRechargeBtn()
{
    // Missing settings count as "not hidden", so the button is built in that case. The flag is
    // looked at only at creation: turning getHideVip() on later does not take down a button that
    // is already there.
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->getHideVip())
        return;
    pr::Row<pr::Init>::Create(m_pFirstRechargeBtn);
}

void CGameUILogic::_CreateToBeVipBtn()
{
    // The same gate as for the first-recharge button, asked separately because the two buttons are
    // created by separate calls. Changing the rule means changing it in both places.
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->getHideVip())
        return;
    pr::Row<pr::Init>::Create(m_pToBeVipBtn);
}

// ---- skill slots ----

void CGameUILogic::_CreateSkillGridUI()
{
    // Fills gaps only. A slot that exists keeps its skill, its selection and its enabled state, so
    // the call can be repeated, and after a partial teardown it rebuilds just the missing ones.
    for (int i = 0; i < kSkillGridCount; ++i) {
        if (m_pSkillGrid[i])
            continue;
        CSkillGridUI* slot = new CSkillGridUI();
        // Stored before Init, so a lookup through GetSkillGrid while Init runs already finds this
        // slot.
        m_pSkillGrid[i] = slot;
        slot->Init(kSkillGridForms[i % kSkillGridPage], i);
        slot->SetIsEnable(i < kSkillGridPage);
    }
}

void CGameUILogic::_DestroySkillGridUI()
{
    // The loop variable is a reference to the pointer, so Remove works on the array element
    // itself. With a plain copy the array would keep the old addresses, and _CreateSkillGridUI
    // would skip those slots as existing.
    for (CSkillGridUI*& slot : m_pSkillGrid)
        pr::Remove<pr::NoExtra>(slot);
}

void CGameUILogic::_SetDefaultSkillGrid(const void* payload, unsigned int length)
{
    // From a skill id to a selection: find the slots that hold the skill, select them, cancel
    // every other selection, and turn the page if the new selection is out of sight.
    CDataParse parser(payload, length);
    const int skillId = parser.ReadINT();
    // Skill ids are positive: a short payload or another id selects nothing.
    if (parser.Failed() || skillId <= 0) {
        Sarnik::CLog::Log("CGameUILogic.log", "default skill message dropped: %u bytes, skill %d", length, skillId);
        return;
    }
    // Stays -1 unless a slot becomes selected in this very call. If the skill was selected
    // already, the page is left as the player has it. Since it is set only for an existing slot,
    // m_pSkillGrid[found] needs no null test further down.
    int found = -1;
    for (int i = 0; i < kSkillGridCount; ++i) {
        CSkillGridUI* slot = m_pSkillGrid[i];
        if (!slot)
            continue;
        // A slot that is already selected is not asked again. If two slots hold the same skill,
        // both are asked and found ends up as the later one.
        if (slot->GetCurrentSkillID() == skillId && !slot->GetSelect()) {
            slot->SelectGrid();
            // A slot that refused (no hero, a skill the hero lacks) brings no set up.
            if (slot->GetSelect())
                found = i;
        }
        // Runs for every slot, whether or not the skill has been found. Say skill 12 sits in slot
        // 2 and slot 6 is selected with another skill: slot 2 is selected at i = 2 and slot 6 is
        // cancelled at i = 6. An id that sits in no slot simply clears the selection.
        if (slot->GetCurrentSkillID() != skillId && slot->GetSelect())
            slot->CancelSelect();
    }
    // A newly selected slot on the hidden page brings that page up.
    if (found == -1 || m_pSkillGrid[found]->GetIsEnable())
        return;
    // Turning the page means flipping each slot, which works because the two pages are kept in
    // opposite states from creation on. With slots 0-4 enabled and slot 7 newly selected, 0-4 go
    // off and 5 and up come on. A slot enabled out of step with its page would stay out of step
    // after the flip.
    for (CSkillGridUI* slot : m_pSkillGrid) {
        if (slot)
            slot->SetIsEnable(!slot->GetIsEnable());
    }
}

void CGameUILogic::_ChangeSkillGrid(const void* payload, unsigned int length)
{
    // Here slots are numbered from 1, while the array and GetSkillGrid count from 0.
    CDataParse parser(payload, length);
    // The slot number comes from outside: checked before it is turned into an index.
    const int slot = parser.ReadINT();
    // Both ends matter: slot 0 would become index -1, and kSkillGridCount + 1 would land just
    // behind the last element. The last valid number is kSkillGridCount itself, which maps to the
    // final slot.
    if (parser.Failed() || slot < 1 || slot > kSkillGridCount) {
        Sarnik::CLog::Log("CGameUILogic.log", "grid tap dropped: %u bytes, slot %d", length, slot);
        return;
    }
    // Tap 3 becomes index 2. The index gets its own name because the loop below reuses the name
    // slot for a pointer, hiding the number inside its body.
    const int slotIndex = slot - 1;
    // The old selection goes before the new one is made. If the tapped slot is the selected one,
    // it is cancelled here and then selected anew below. The cancel happens even when the tapped
    // slot does not exist.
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
    // Closing may be asked for when the notice is already gone, and the queue size below is read
    // through this pointer.
    if (!m_pAddSkillUI)
        return;
    // While the notice still reports skill ids, closing is left to its own DeleteUI and the hub
    // does not remove it here. Only with a count of zero does the hub take the panel down, after
    // which the next skill builds a new one.
    if (m_pAddSkillUI->GetSkillIDSize() > 0)
        m_pAddSkillUI->DeleteUI();
    else
        pr::Remove<pr::NoExtra>(m_pAddSkillUI);
}

// ---- HUD shift ----

void CGameUILogic::_ShiftLowerHud(unsigned int id)
{
    // Each panel is called directly and only if it exists, so any mix of open panels will do. The
    // payload is null with length 0, so the receivers must work from the id alone. A panel created
    // after this call has not seen the shift.
    if (m_pTiaoyueLogic)
        m_pTiaoyueLogic->MessageProc(id, nullptr, 0);
    if (m_pNeiLiDunLogic)
        m_pNeiLiDunLogic->MessageProc(id, nullptr, 0);
    // Disabled slots get the message too. If they were left out, the hidden page would miss the
    // shift and come up at the old height when _SetDefaultSkillGrid turns to it.
    for (CSkillGridUI* slot : m_pSkillGrid) {
        if (slot)
            slot->MessageProc(id, nullptr, 0);
    }
    if (m_pExperienceArticleUILogic)
        m_pExperienceArticleUILogic->MessageProc(id, nullptr, 0);
    if (m_pDaZuoUILogic)
        m_pDaZuoUILogic->MessageProc(id, nullptr, 0);
}

// Raising and lowering go through one shared list, so a panel added there takes part in both
// directions. No record is kept here of the current position: two calls in a row send kHudRaise
// twice.
void CGameUILogic::_UpUI()
{
    _ShiftLowerHud(MsgId::kHudRaise);
}

void CGameUILogic::_DownUI()
{
    _ShiftLowerHud(MsgId::kHudLower);
}

// ---- what the hub holds, by member name ----

const void* CGameUILogic::FindPanel(const std::string& member) const
{
    // Built anew on each call from the current members, so the pointers are never out of date. A
    // new hub member has to be added by hand, otherwise a lookup for it returns null as if the
    // panel were not open. The skill slots are not in the list; they are reached through
    // GetSkillGrid.
    const std::pair<const char*, const void*> held[] = {
        {"m_pRoleUILogic", m_pRoleUILogic},
        {"m_pLineMapUILogic", m_pLineMapUILogic},
        {"m_pActivityBtnUILogic", m_pActivityBtnUILogic},
        {"m_pExperienceArticleUILogic", m_pExperienceArticleUILogic},
        {"m_pBackPackageUILogic", m_pBackPackageUILogic},
        {"m_pPetUILogic", m_pPetUILogic},
        {"m_pPetReliveUILogic", m_pPetReliveUILogic},
        {"m_pChatForm", m_pChatForm},
        {"m_pChatPrompt", m_pChatPrompt},
        {"m_pOthersHeadUILogic", m_pOthersHeadUILogic},
        {"m_pDoubleSelctUILogic", m_pDoubleSelctUILogic},
        {"m_pDaZuoUILogic", m_pDaZuoUILogic},
        {"m_pShopUI", m_pShopUI},
        {"m_pVipShopUI", m_pVipShopUI},
        {"m_pBuyConfirm", m_pBuyConfirm},
        {"m_pTaskUI", m_pTaskUI},
        {"m_pFuncNpcUI", m_pFuncNpcUI},
        {"m_pTaskNpcUI", m_pTaskNpcUI},
        {"m_pGatherUI", m_pGatherUI},
        {"m_pPlugSetUI", m_pPlugSetUI},
        {"m_pAutoSellSetUI", m_pAutoSellSetUI},
        {"m_pPlugBtnLogic", m_pPlugBtnLogic},
        {"m_pSettingUI", m_pSettingUI},
        {"m_pPlayerDieUI", m_pPlayerDieUI},
        {"m_pSkillUI", m_pSkillUI},
        {"m_pAddSkillUI", m_pAddSkillUI},
        {"m_pMasterHeadLogic", m_pMasterHeadLogic},
        {"m_pTaskTrackShow", m_pTaskTrackShow},
        {"m_pTiaoyueLogic", m_pTiaoyueLogic},
        {"m_pNeiLiDunLogic", m_pNeiLiDunLogic},
        {"m_pChatBtnLogic", m_pChatBtnLogic},
        {"m_pBuffLogic", m_pBuffLogic},
        {"m_pDeBuffLogic", m_pDeBuffLogic},
        {"m_pPKModeLogic", m_pPKModeLogic},
        {"m_pSitBtnLogic", m_pSitBtnLogic},
        {"m_pTransferLogic", m_pTransferLogic},
        {"m_pAutoSellBag", m_pAutoSellBag},
        {"m_pTaoFaPrompt", m_pTaoFaPrompt},
        {"m_pPKModeChangeLogic", m_pPKModeChangeLogic},
        {"m_pHorseBtn", m_pHorseBtn},
        {"m_pUserCenter", m_pUserCenter},
        {"m_pGuildButton", m_pGuildButton},
        {"m_pHorseLogic", m_pHorseLogic},
        {"m_pOneKeyRiChang", m_pOneKeyRiChang},
        {"m_pTaskRequest", m_pTaskRequest},
        {"m_pCombineRequest", m_pCombineRequest},
        {"m_pProPackageUI", m_pProPackageUI},
        {"m_pNearInfoLogic", m_pNearInfoLogic},
        {"m_pFirstRechargeUI", m_pFirstRechargeUI},
        {"m_pFirstRechargeBtn", m_pFirstRechargeBtn},
        {"m_pToBeVipBtn", m_pToBeVipBtn},
        {"m_pMoneyUnenoughTipUI", m_pMoneyUnenoughTipUI},
        {"m_pBecomeStrong", m_pBecomeStrong},
        {"m_pDianJiangChunUI", m_pDianJiangChunUI},
        {"m_pGetBeautyGirlUI", m_pGetBeautyGirlUI},
        {"m_pSignGetBeautyGirlUI", m_pSignGetBeautyGirlUI},
        {"m_pBuyBeautyGirlUI", m_pBuyBeautyGirlUI},
        {"m_pStoreUI", m_pStoreUI},
        {"m_pGetZhenQiPath", m_pGetZhenQiPath},
        {"m_pRealmBlessTip", m_pRealmBlessTip},
        {"m_pMessageBox", m_pMessageBox},
        {"m_pAddNewEquip", m_pAddNewEquip},
        {"m_pFightBatter", m_pFightBatter},
        {"m_pAddNewItem", m_pAddNewItem},
        {"m_pLineBtnUI", m_pLineBtnUI},
        {"m_pLevelUpTipsUI", m_pLevelUpTipsUI},
        {"m_pActivityRoomUI", m_pActivityRoomUI},
        {"m_pCountryBtn", m_pCountryBtn},
        {"m_pFlowersBtn", m_pFlowersBtn},
        {"m_pLoginGiftBtn", m_pLoginGiftBtn},
        {"m_pLoginGiftUI", m_pLoginGiftUI},
        {"m_pCountryInterface", m_pCountryInterface},
        {"m_pEpalaceHuntUI", m_pEpalaceHuntUI},
        {"m_pBuyGold", m_pBuyGold},
        {"m_pPayUI", m_pPayUI},
        {"m_pStrengthLogic", m_pStrengthLogic},
        {"m_pGemLogic", m_pGemLogic},
        {"m_pScenarioZoneUINew", m_pScenarioZoneUINew},
        {"m_pScenarioZoneQuitUI", m_pScenarioZoneQuitUI},
        {"m_pscenarioZoneTimeUI", m_pscenarioZoneTimeUI},
        {"m_pScenarioZoneMonsterUI", m_pScenarioZoneMonsterUI},
        {"m_pShowReward", m_pShowReward},
        {"m_pZoneTeamNotice", m_pZoneTeamNotice},
        {"m_pScenarioZoneQuitBox", m_pScenarioZoneQuitBox},
        {"m_pSwordPositionalUI", m_pSwordPositionalUI},
        {"m_pScenarioZoneAutoChallengeUI", m_pScenarioZoneAutoChallengeUI},
        {"m_pZoneAutoReward", m_pZoneAutoReward},
        {"m_pFloodZoneUI", m_pFloodZoneUI},
        {"m_pFloodZoneAdapterUI", m_pFloodZoneAdapterUI},
        {"m_pCycleMainPanel", m_pCycleMainPanel},
        {"m_pCycleActivityBuy", m_pCycleActivityBuy},
        {"m_pCycleActivity", m_pCycleActivity},
        {"m_pProtectLectionUI", m_pProtectLectionUI},
        {"m_pCheckupUI", m_pCheckupUI},
        {"m_pCheckupResultUI", m_pCheckupResultUI},
        {"m_pHoliday", m_pHoliday},
        {"m_pHolidayButton", m_pHolidayButton},
        {"m_pCycleImformation", m_pCycleImformation},
        {"m_pPresageUI", m_pPresageUI},
        {"m_pCountDownTimeUI", m_pCountDownTimeUI},
        {"m_pHiddenWeaponSkillLearnUI", m_pHiddenWeaponSkillLearnUI},
        {"m_pHiddenWeaponIco", m_pHiddenWeaponIco},
        {"m_pDiscountActivityUI", m_pDiscountActivityUI},
        {"m_pDiscountActivityButton", m_pDiscountActivityButton},
        {"m_pOpenServerButton", m_pOpenServerButton},
        {"m_pActivityFunBtn", m_pActivityFunBtn},
        {"m_pTeamMainUI", m_pTeamMainUI},
        {"m_pRankingList", m_pRankingList},
        {"m_pSureCancelFrame", m_pSureCancelFrame},
        {"m_pKillBoss", m_pKillBoss},
        {"m_pZoneActivityInfo", m_pZoneActivityInfo},
        {"m_pDaxFengGuYunUI", m_pDaxFengGuYunUI},
        {"m_pXianTianBaGuaUI", m_pXianTianBaGuaUI},
        {"m_pChallenge", m_pChallenge},
        {"m_pzhandouUI", m_pzhandouUI},
        {"m_pResult", m_pResult},
        {"m_pCountryBattleRule", m_pCountryBattleRule},
        {"m_pCountryBattleInfo", m_pCountryBattleInfo},
        {"m_pCountryEnter", m_pCountryEnter},
        {"m_pCountryRank", m_pCountryRank},
        {"m_pBattleCar", m_pBattleCar},
        {"m_pCountryRankBtn", m_pCountryRankBtn},
        {"m_pTeam", m_pTeam},
        {"m_pAgreeRefuseFrame", m_pAgreeRefuseFrame},
        {"m_pTeamNotice", m_pTeamNotice},
        {"m_pAddTeamMemberUI", m_pAddTeamMemberUI},
        {"m_pJiaoChangRankUI", m_pJiaoChangRankUI},
        {"m_pJiaoChangResultUI", m_pJiaoChangResultUI},
        {"m_pMemNoticeUI", m_pMemNoticeUI},
        {"m_pLoadResRewardUI", m_pLoadResRewardUI},
        {"m_pOpenServerMain", m_pOpenServerMain},
        {"m_pStallLogic", m_pStallLogic},
        {"m_pToBeVipUI", m_pToBeVipUI},
        {"m_pReceiveVipRewards", m_pReceiveVipRewards},
        {"m_pZoneBullNotice", m_pZoneBullNotice},
        {"m_pMailLogic", m_pMailLogic},
        {"m_pBuyItem", m_pBuyItem},
        {"m_pTransactionLogic", m_pTransactionLogic},
        {"m_pRankTaskUI", m_pRankTaskUI},
        {"m_pGodTree", m_pGodTree},
        {"m_pBatchUseItem", m_pBatchUseItem},
        {"m_pAddFriendsLogic", m_pAddFriendsLogic},
        {"m_pFriendNotice", m_pFriendNotice},
        {"m_pSystemTimeUI", m_pSystemTimeUI},
        {"m_pSeeOtherInfo", m_pSeeOtherInfo},
        {"m_pMelting", m_pMelting},
        {"m_pRaceIslandLogic", m_pRaceIslandLogic},
        {"m_pMiGongPassUI", m_pMiGongPassUI},
        {"m_pMiGongDir", m_pMiGongDir},
        {"m_pSellConfirm", m_pSellConfirm},
        {"m_pRankTaskNotice", m_pRankTaskNotice},
        {"m_pProphetNotifyUI", m_pProphetNotifyUI},
        {"m_pGetBeautyByPhoneUI", m_pGetBeautyByPhoneUI},
        {"m_pConsumeConfirm", m_pConsumeConfirm},
        {"m_pCountryVote", m_pCountryVote},
        {"m_pCommondMgr", m_pCommondMgr},
        {"m_pSevenWarriorUI", m_pSevenWarriorUI},
        {"m_pCmdDisplay", m_pCmdDisplay},
        {"m_pMultiCharge", m_pMultiCharge},
        {"m_pArrowUI", m_pArrowUI},
        {"m_pSkillChangeUI", m_pSkillChangeUI},
        {"m_pUniversalNotice", m_pUniversalNotice},
        {"m_pMultiRechargeBtn", m_pMultiRechargeBtn},
        {"m_pNingQuanLuNotice", m_pNingQuanLuNotice},
        {"m_pNingDanLogic", m_pNingDanLogic},
        {"m_pSkillBookUseUI", m_pSkillBookUseUI},
        {"m_pPetViewBeautyGirl", m_pPetViewBeautyGirl},
        {"m_pZoneDescTips", m_pZoneDescTips},
        {"m_pLegendWeaponUI", m_pLegendWeaponUI},
        {"m_pStarArrayMergeStoneUI", m_pStarArrayMergeStoneUI},
        {"m_pStarArrayBlessTipsUI", m_pStarArrayBlessTipsUI},
        {"m_pCloakBlessTipsUI", m_pCloakBlessTipsUI},
        {"m_pHiddenWeaponBlessTipsUI", m_pHiddenWeaponBlessTipsUI},
        {"m_pCloakStoneMergeUI", m_pCloakStoneMergeUI},
        {"m_pStrengthBlessTipsUI", m_pStrengthBlessTipsUI},
        {"m_pRecharge", m_pRecharge},
        {"m_pMeihuaUI", m_pMeihuaUI},
        {"m_pMeiHuaInfo", m_pMeiHuaInfo},
        {"m_pMeihuaBtn", m_pMeihuaBtn},
        {"m_pFaceBookButton", m_pFaceBookButton},
        {"m_pSCBZRequestList", m_pSCBZRequestList},
        {"m_pMinRequestList", m_pMinRequestList},
        {"m_pRoleAttrItemUI", m_pRoleAttrItemUI},
        {"m_pQiXiFlowersUI", m_pQiXiFlowersUI},
        {"m_pFourBeastsTipsUI", m_pFourBeastsTipsUI},
        {"m_pGaiMingBtn", m_pGaiMingBtn},
        {"m_pGaiMingUI", m_pGaiMingUI},
        {"m_pGaiMingKaMainUI", m_pGaiMingKaMainUI},
        {"m_pqxljzc", m_pqxljzc},
    };
    // The comparison is by exact text, including case and the m_p prefix. "m_pscenarioZoneTimeUI"
    // is found as spelled, whereas "m_pScenarioZoneTimeUI" runs through the whole list without a
    // match.
    for (const auto& row : held) {
        if (member == row.first)
            return row.second;
    }
    // Null has two meanings for the caller: a known panel that is not held right now, or a name
    // that is not listed. A non-null result carries no type, so it should be tested for presence
    // or cast back to exactly the member's own pointer type.
    return nullptr;
}

CSkillGridUI* CGameUILogic::GetSkillGrid(int slot) const
{
    // The range is tested before the array is read, so any int may be passed, negative ones
    // included. Null stands both for an index out of range and for a slot that has not been
    // created.
    return slot >= 0 && slot < kSkillGridCount ? m_pSkillGrid[slot] : nullptr;
}

} // namespace Dax
