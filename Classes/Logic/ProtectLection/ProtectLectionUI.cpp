/*
 * Builds the amulet window and keeps its pages up to date: the amulet page, or a shop hint for a
 * hero without one, beside the mate and feast tabs. Init queries the server, loads the sprite
 * sheet before the frame that uses it, wires the tabs and opens a page through SelectPage.
 * SetAmuletData redraws the amulet page from m_nShowAmuletID, the stage on display, while cost,
 * fight power and skills follow the hero's own record. Server answers arrive through bus
 * listeners, and dialogs close through messages handled in MessageProc. Throughout, an amulet id
 * is layer * 10 + star.
 */
#include "Logic/ProtectLection/ProtectLectionUI.h"

#include <string>

#include "Activity/Task/RoleTask.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"
#include "Logic/RankingList/RankingList.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/COtherShow.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CProtectLectionUI::kFrameLayout = "ui/wedding.ui";
const char* const CProtectLectionUI::kSheet = "ui/hufu.plist";

namespace {

// Needed besides the sheet's name because the destructor drops the frames by sheet and the texture
// by its own key.
const char* const kSheetTexture = "ui/hufu.pvr";
const char* const kPageLayout = "ui/hufu_main.ui";
const char* const kShopPageLayout = "ui/hufu_shangcheng.ui";
// Tags under which page forms may hang in the tab's container; _BuildAmuletPage clears them all
// before adding its own page under tag 1.
const int kPageTags[] = {1, 2, 3};
const int kHelpText = 103220056;
const int kSubstitute = 20516;
// The highest stage that can still be raised; ShowCost hides the next-stage side for ids above it.
const int kLastStage = 69;

// Widget names of the three display areas of the amulet page; empty: the area has none.
const struct {
    // Rows are picked by E_SHOW_TYPE, so their order has to follow its values.
    const char* name;
    const char* picture;
    const char* stars[3];
    // This order is shared with the value arrays and the consecutive text ids in ShowAddedAtt;
    // changing one means changing all three.
    const char* attributes[6];  // max HP, max MP, attack, defence, critical, dodge
} kAreas[3] = {
    {"hufu_name_11",
     "hufu_name_121",
     {"currency_icon_emptystar5", "currency_icon_emptystar7", "currency_icon_emptystar6"},
     {"static_txt15", "static_txt18", "static_txt16", "static_txt19", "static_txt17", "static_txt20"}},
    {"",
     "hufu_name_13",
     {"currency_icon_emptystar1", "currency_icon_emptystar2", "currency_icon_emptystar3"},
     {"static_txt9", "static_txt12", "static_txt10", "static_txt13", "static_txt11", "static_txt14"}},
    {"hufu_name_21", "hufu_name_12", {"", "", ""}, {"", "", "", "", "", ""}},
};

// Gives the formatter a usable pattern when the language table has no text for the id.
std::string WordOr(int id, const char* fallback)
{
    std::string text = UIText(id);
    return text.empty() ? std::string(fallback) : text;
}

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

CProtectLectionLogic* Logic() { return CProtectLectionLogic::GetInstance(); }

const AmuletInfo* Record()
{
    CProtectLectionLogic* logic = Logic();
    return logic ? logic->GetAmuletInfo() : nullptr;
}

// The hero's own stage, as opposed to m_nShowAmuletID, which paging moves. 0 stands for no amulet
// or no record and leads OnHuFuLable to the shop page.
int HeroAmulet()
{
    const AmuletInfo* info = Record();
    return info ? info->amulet_id : 0;
}

// Null for an id the table lacks; the drawing methods then leave their part of the page as it is.
const CAmulet* Template(int amuletId)
{
    CProtectLectionLogic* logic = Logic();
    return logic ? logic->GetTempletAmulet(amuletId) : nullptr;
}

// Accepts a null form and an empty name and returns null for both, so the empty entries of kAreas
// can be looked up like any other.
CWidget* Child(CWidgetForm* form, const char* name)
{
    return form && name && *name ? form->GetChild(name) : nullptr;
}

void RemoveTagged(CWidgetForm* host, int tag)
{
    // Several children may carry the same tag and the lookup returns one at a time, so it repeats
    // until none is left.
    while (engine::Node* child = host->getChildByTag(tag))
        host->removeChild(child, true);
}

// The width has to be set before the text. Callers pass only widgets they have found.
void SetWrapped(CStaticText* text, const std::string& value)
{
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(value);
}

} // namespace

// Returns the purchase panel only while it is open, that is, while its container is visible and
// has a child. ShowBuyMaterial empties the container before adding the panel, so the first child
// is the panel itself.
CWidgetForm* CProtectLectionUI::GetBuyForm() const
{
    CWidgetForm* container = dynamic_cast<CWidgetForm*>(Child(m_pAmuletForm, "form_goumai"));
    if (!container || !container->isVisible() || container->getChildren().empty())
        return nullptr;
    return dynamic_cast<CWidgetForm*>(container->getChildren().front());
}

CProtectLectionUI::CProtectLectionUI()
{
    // The record may not have arrived yet, in which case this is 0; CallBackAmuletInfo corrects it
    // when the answer to Init's query comes.
    m_nShowAmuletID = HeroAmulet();
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CProtectLectionUI::OnWeddingListDataUpdate);
    m_listeners.Listen(bus, this, &CProtectLectionUI::CallBackStageUpResult);
    m_listeners.Listen(bus, this, &CProtectLectionUI::CallBackAmuletInfo);
    m_listeners.Listen(bus, this, &CProtectLectionUI::OnRoleChangeMap);
}

CProtectLectionUI::~CProtectLectionUI()
{
    // Listeners go first, so no event can reach the object while its forms and notices are being
    // taken down.
    m_listeners.Clear();
    if (!m_bSheet)
        return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    Post(MsgId::kAmuletMateRemove);
    // The list owns the notices still in flight. They act on nodes inside the page, so they are
    // deleted before the frame closes.
    for (COtherShow* show : m_lstNoticeShows)
        delete show;
    m_lstNoticeShows.clear();
    _RemoveForm(m_pCloseHintForm);
    _RemoveForm(m_pLostHintForm);
    m_frame.Close();
}

// Takes the pointer by reference and clears it, so the member never points to a removed form and a
// second call does nothing.
void CProtectLectionUI::_RemoveForm(CWidgetForm*& form)
{
    if (!form)
        return;
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(form, true);
    form = nullptr;
}

// Returns false when the window cannot be shown.
bool CProtectLectionUI::Init(EAMULETUI_Type page)
{
    m_ePage = page;
    // Sent before anything is loaded; the answer comes later through CallBackAmuletInfo, so the
    // page first draws from the record already at hand.
    CDataBuff ask;
    ask.PushInt(static_cast<int>(MsgId::kAmuletQuery));
    SendMsgToServer(ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames)
        return false;
    engine::Files* files = engine::Files::getInstance();
    // Without the sprite sheet the window cannot be drawn. The player is sent to the download
    // reward or given a notice, and the window asks to be closed.
    if (!IsFileExsit(files->fullPathForFilename(kSheet))) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->GetFirstShowDownloadUI())
            Post(MsgId::kDownloadReward);
        else
            SendNoticeMsg(static_cast<Notice_type>(1), UIText(110810001).c_str());
        Post(MsgId::kAmuletWindowClose);
        return false;
    }
    frames->addSpriteFramesWithFile(kSheet);
    // Remembers that the frames were added, so that the destructor knows they have to be taken out
    // again.
    m_bSheet = true;
    if (!m_frame.Load(kFrameLayout)) {
        ReportNoFileInfo("amulet window: %s cannot be read", kFrameLayout);
        return false;
    }
    m_pFrameForm = m_frame.GetWindow();
    m_pHelpBtn = _Frame<CButton>("currency_btn_bangzhu_d1");
    // The help button is the one widget the frame must have; without it the frame is closed again
    // and its pointer cleared, because the form is gone.
    if (!m_pHelpBtn) {
        ReportNoFileInfo("amulet window: currency_btn_bangzhu_d1 missing, not shown");
        m_frame.Close();
        m_pFrameForm = nullptr;
        return false;
    }
    // Help clicks go straight to the tips manager and not to this window; the tag set next carries
    // the id of the help text.
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        m_pHelpBtn->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    m_pHelpBtn->setTag(kHelpText);
    if (CStaticText* title = _Frame<CStaticText>("static_txt_biaoti"))
        title->SetText(UIText(109510001));
    CRole* hero = CRole::GetInstance();
    const int level = hero ? hero->GetLevel() : 0;
    CCheckbox* amulet = _Frame<CCheckbox>("amulet");
    if (amulet) {
        amulet->SetText(UIText(109510002));
        amulet->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnHuFuLable));
        // Level alone decides here. IsAmuletOpened also asks for the main task, and the switch
        // below hides the tab again if that is not met.
        amulet->setVisible(level >= 55);
    }
    if (CCheckbox* mate = _Frame<CCheckbox>("mymate")) {
        mate->SetText(UIText(109510003));
        mate->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnMateBtn));
    }
    if (CCheckbox* feast = _Frame<CCheckbox>("feastlist")) {
        feast->SetText(UIText(109510004));
        feast->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnFeastBtnClicked));
    }
    if (CButton* close = _Frame<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnClose));
    switch (page) {
    case EAMULETUI_AMULET:
        // A request for the amulet page before it is opened lands on the feast list, with the
        // amulet tab hidden so that it cannot be clicked.
        if (IsAmuletOpened()) {
            SelectPage(EAMULETUI_AMULET);
        } else {
            if (amulet)
                amulet->setVisible(false);
            SelectPage(EAMULETUI_FEAST);
        }
        break;
    case EAMULETUI_SPOUSE:
    case EAMULETUI_FEAST:
        SelectPage(page);
        break;
    case EAMULETUI_NONE:
        return false;
    }
    return m_frame.Place();
}

// Takes the window down in order: automatic buying, the two dialogs, then the frame. The pages
// lived inside the frame, so their pointers are cleared with it and later lookups find nothing.
void CProtectLectionUI::Destroy()
{
    ClearAutoBuy();
    CloseLostHintUi();
    _RemoveForm(m_pCloseHintForm);
    m_frame.Close();
    m_pFrameForm = nullptr;
    m_pAmuletForm = nullptr;
    m_pStageUpForm = nullptr;
    m_pHelpBtn = nullptr;
}

// Receives the close messages posted by the button handlers, which keeps the removal of each panel
// or dialog in one place. Returns 1 for every id, handled or not.
int CProtectLectionUI::MessageProc(unsigned int id, const void*, unsigned int)
{
    switch (id) {
    case MsgId::kAmuletBuyClose:
        ShowBuyMaterial(false);
        break;
    case MsgId::kAmuletCloseHintClose:
        CloseHintUi();
        break;
    case MsgId::kAmuletLostHintClose:
        CloseLostHintUi();
        break;
    default:
        break;
    }
    return 1;
}

void CProtectLectionUI::Update(float dt)
{
    CTab* tab = _Frame<CTab>("lable_party");
    // On the other tabs nothing ticks: the automatic loop, the notices and the lost-time countdown
    // all stand still until the amulet tab is selected again.
    if (!tab || !tab->GetSelectedBox() || tab->GetSelectedBox()->GetName() != "amulet")
        return;
    UpdateAmulet(dt);
}

// Open from level 55 and main task 10011 on; both conditions must hold.
bool CProtectLectionUI::IsAmuletOpened() const
{
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetLevel() < 55)
        return false;
    int task = 0;
    unsigned char state = 0;
    CRoleTask* tasks = CRoleTask::GetInstance();
    // A missing task object or a failed read counts as task 0, which keeps the page closed.
    if (!tasks || !tasks->GetMainTaskID(task, state))
        task = 0;
    return task >= 10011;
}

// Withdraws automatic buying for the material needed now; settings for other items stay as they
// are.
void CProtectLectionUI::ClearAutoBuy()
{
    CProtectLectionLogic* logic = Logic();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!logic || !settings)
        return;
    int item = 0, count = 0;
    logic->GetNeed_Item(item, count);
    settings->setAutoBuyItem(item, false);
}

// Opens a page from code the way a click on its tab would: the content is requested or built
// first, then the matching box is marked. The handlers get a null widget, which they ignore.
void CProtectLectionUI::SelectPage(EAMULETUI_Type page)
{
    CTab* tab = _Frame<CTab>("lable_party");
    if (!tab)
        return;
    CCheckbox* box = nullptr;
    switch (page) {
    case EAMULETUI_SPOUSE:
        box = _Frame<CCheckbox>("mymate");
        Post(MsgId::kAmuletMateShow);
        if (m_pHelpBtn)
            m_pHelpBtn->setVisible(false);
        break;
    case EAMULETUI_FEAST:
        box = _Frame<CCheckbox>("feastlist");
        OnFeastBtnClicked(nullptr);
        break;
    case EAMULETUI_AMULET:
        if (m_pHelpBtn)
            m_pHelpBtn->setVisible(true);
        box = _Frame<CCheckbox>("amulet");
        OnHuFuLable(nullptr);
        break;
    default:
        break;
    }
    // Marking the box is more than looks: Update reads the selected box by name to decide whether
    // the amulet page ticks.
    if (box)
        tab->SetSelCheckBox(box);
}

void CProtectLectionUI::OnHuFuLable(CWidget*)
{
    // A hero with an amulet gets its page, one without gets the hint that leads to the shop.
    const bool hasAmulet = HeroAmulet() != 0;
    if (hasAmulet)
        m_ePage = EAMULETUI_AMULET;
    // Without its container the tab has no page to build; the help button still follows it.
    if (CWidgetForm* host = _Frame<CWidgetForm>("amulet_form")) {
        if (hasAmulet)
            _BuildAmuletPage(host);
        else
            _BuildShopPage(host);
    }
    if (m_pHelpBtn)
        m_pHelpBtn->setVisible(true);
}

void CProtectLectionUI::_BuildAmuletPage(CWidgetForm* host)
{
    // Pages from earlier visits go first, since each click on the tab builds a new one.
    for (int tag : kPageTags)
        RemoveTagged(host, tag);
    // Cleared before the layout is loaded: the old page has just been removed, and if loading
    // fails the lookups must find no page instead of a dead one.
    m_pAmuletForm = nullptr;
    m_pStageUpForm = nullptr;
    m_nStageUpState = 0;
    m_bAutoStageUp = false;
    CWidgetForm* page = CWidgetForm::Node(kPageLayout);
    if (!page) {
        ReportNoFileInfo("amulet window: %s cannot be read", kPageLayout);
        return;
    }
    // Lets the next call find and remove this page.
    page->setTag(1);
    m_pAmuletForm = page;
    host->addChild(page);
    // Runs last because the methods behind it find their widgets through m_pAmuletForm.
    UpdateHuFu(m_pAmuletForm);
}

// Two wrapped texts and a button that asks for the shop. If the layout cannot be read, the
// container is left as it was.
void CProtectLectionUI::_BuildShopPage(CWidgetForm* host)
{
    CWidgetForm* shop = CWidgetForm::Node(kShopPageLayout);
    if (!shop)
        return;
    if (CStaticText* text = dynamic_cast<CStaticText*>(shop->GetChild("static_txt1")))
        SetWrapped(text, UIText(109610101));
    if (CStaticText* text = dynamic_cast<CStaticText*>(shop->GetChild("static_txt2")))
        SetWrapped(text, UIText(109610102));
    if (CButton* go = dynamic_cast<CButton*>(shop->GetChild("currency_btn411"))) {
        go->SetText(UIText(109610103));
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnGoToShop));
    }
    shop->setVisible(true);
    host->setVisible(true);
    host->addChild(shop, 1);
}

void CProtectLectionUI::OnGoToShop(CWidget*)
{
    CDataBuff shop;
    shop.PushInt(4);
    shop.PushInt(0);
    SendMsg(MsgId::kRowVipShopTap, shop.GetData(), static_cast<unsigned int>(shop.GetLength()));
}

// Shared by the two other tabs. The flag and the state are reset along with the panels, so coming
// back finds the column folded and no loop waiting to go on.
void CProtectLectionUI::_LeaveAmuletPage()
{
    m_bAutoStageUp = false;
    m_nStageUpState = 0;
    ShowStageUpForm(false);
    ShowBuyMaterial(false);
    ClearAutoBuy();
}

// The mate page itself is shown by whoever handles the posted message; here the amulet page is
// only put to rest and the help button hidden.
void CProtectLectionUI::OnMateBtn(CWidget*)
{
    _LeaveAmuletPage();
    m_ePage = EAMULETUI_SPOUSE;
    Post(MsgId::kAmuletMateShow);
    if (m_pHelpBtn)
        m_pHelpBtn->setVisible(false);
}

// Only sends the query; the list appears when OnWeddingListDataUpdate receives the answer.
void CProtectLectionUI::OnFeastBtnClicked(CWidget*)
{
    _LeaveAmuletPage();
    m_ePage = EAMULETUI_FEAST;
    CDataBuff ask;
    ask.PushInt(static_cast<int>(MsgId::kWeddingListQuery));
    SendMsgToServer(ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
    if (m_pHelpBtn)
        m_pHelpBtn->setVisible(false);
}

void CProtectLectionUI::OnWeddingListDataUpdate(CWeddingListUpdate&)
{
    CWidgetForm* host = _Frame<CWidgetForm>("feastlist_form");
    CMarriageLogic* marriage = CMarriageLogic::GetInstance();
    if (!host || !marriage)
        return;
    CWidgetForm* list = marriage->InitWeddingList();
    // The new list is made before the old one is removed, so a failure leaves the old list on
    // screen.
    if (!list)
        return;
    host->removeAllChildrenWithCleanup(true);
    host->addChild(list);
}

void CProtectLectionUI::OnRoleChangeMap(CCMapChanged&)
{
    // Both loop flags go down before the close message, so no further attempt is sent while the
    // window is on its way out.
    m_bAutoStageUp = false;
    m_bStageUpReplied = false;
    Post(MsgId::kAmuletWindowClose);
    ClearAutoBuy();
}

void CProtectLectionUI::OnClose(CWidget*)
{
    const AmuletInfo* info = Record();
    // With bless progress on the amulet page the window does not close yet; the dialog shows what
    // is at stake, and its second button completes the closing. On the other pages, or with a
    // bless value of 0, it closes at once.
    if (info && info->bless_value > 0 && m_ePage == EAMULETUI_AMULET) {
        OpenCloseHintUi();
        return;
    }
    Post(MsgId::kAmuletWindowClose);
    ClearAutoBuy();
}

// Prepares a freshly built page: handlers and fixed texts once, then the data. The argument is
// only tested for null; the drawing goes through m_pAmuletForm, which must be set by then.
void CProtectLectionUI::UpdateHuFu(CWidgetForm* page)
{
    if (!page)
        return;
    SetAmuletCallBack();
    SetLibWords();
    SetAmuletData();
}

void CProtectLectionUI::SetAmuletCallBack()
{
    const struct {
        const char* name;
        void (CProtectLectionUI::*handler)(CWidget*);
    } kButtons[] = {{"currency_btn_left_u1", &CProtectLectionUI::OnLeft},
                    {"currency_btn_right_u1", &CProtectLectionUI::OnRight},
                    {"currency_btn212", &CProtectLectionUI::OnStageUpBtnClick},
                    {"currency_btn_warning_u1", &CProtectLectionUI::OnWaringBtnClick}};
    // The layout must hold all four buttons: the first one missing ends the loop, and those after
    // it get no handler.
    for (const auto& b : kButtons) {
        CButton* button = _Page<CButton>(b.name);
        if (!button)
            return;
        button->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
    }
}

void CProtectLectionUI::SetLibWords()
{
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt4", 109610009},     {"static_txt21", 109610011},  {"static_txt22", 109610014},
                  {"static_txt23", 109610021},    {"currency_btn212", 109610030}, {"static_txt251", 109610001},
                  {"static_txt261", 109610023}};
    for (const auto& t : kTexts) {
        // The table mixes texts and a button, so each name is tried as a text first and as a
        // button second; a name that is neither ends the loop.
        CStaticText* text = _Page<CStaticText>(t.name);
        if (text) {
            SetWrapped(text, UIText(t.text));
            continue;
        }
        CButton* button = _Page<CButton>(t.name);
        if (!button)
            return;
        button->SetText(UIText(t.text));
    }
}

// Redraws the whole page: the stage on display on the left, the next stage from the logic object
// on the right. Called after the page is built, on paging, and whenever the hero's stage changes.
void CProtectLectionUI::SetAmuletData()
{
    if (!m_pAmuletForm)
        return;
    ShowLeft();
    CProtectLectionLogic* logic = Logic();
    const int next = logic ? logic->GetNextAmulet() : 0;
    ShowStar(E_SHOW_RIGHT, next);
    // An id splits into layer and star by ten: 23 is layer 2, star 3.
    ShowIcon(E_SHOW_RIGHT, next / 10);
    ShowCost();
    ShowAddedAtt(E_SHOW_RIGHT, next / 10, next % 10);
    if (const CAmulet* shown = Template(m_nShowAmuletID)) {
        CStaticImage* level = _Page<CStaticImage>("StaticImage86");
        if (!level)
            return;
        // Compared before the subtraction: the layer is a table cell, the lowest int too.
        const int n = shown->get_layer() > 1 ? shown->get_layer() - 1 : 0;
        // The picture number is one below the layer and never under 0: layer 3 uses
        // currency_level_2.png, layer 1 uses currency_level_0.png.
        level->SetImage("currency_level_" + std::to_string(n) + ".png");
    }
    ShowName(E_SHOW_NEXT_NAME, next / 10);
}

// Name, stars, icon and attributes follow the stage on display; fight power, warning button and
// skills are taken from the hero's own record and do not change with paging.
void CProtectLectionUI::ShowLeft()
{
    const int layer = m_nShowAmuletID / 10;
    ShowName(E_SHOW_LEFT, layer);
    ShowLocalFightPower();
    ShowHintBtn();
    ShowStar(E_SHOW_LEFT, m_nShowAmuletID);
    ShowIcon(E_SHOW_LEFT, layer);
    ShowAddedAtt(E_SHOW_LEFT, layer, m_nShowAmuletID % 10);
    ShowSkillInfo();
    ShowSkills();
    ShowLeftRight(layer);
}

void CProtectLectionUI::ShowName(E_SHOW_TYPE area, int layer)
{
    // The row for the right area has no name widget, so a call for that area draws nothing.
    if (CStaticImage* name = _Page<CStaticImage>(kAreas[area].name))
        name->SetImage("hufu_name_" + std::to_string(layer) + ".png");
}

void CProtectLectionUI::ShowIcon(E_SHOW_TYPE area, int layer)
{
    CIcon* icon = _Page<CIcon>(kAreas[area].picture);
    if (!icon)
        return;
    std::string file = "hufu/hufu_hufu_" + std::to_string(layer) + ".pvr.ccz";
    engine::Files* files = engine::Files::getInstance();
    // A layer without a picture of its own falls back to the one of layer 1.
    if (!IsFileExsit(files->fullPathForFilename(file)))
        file = "hufu/hufu_hufu_1.pvr.ccz";
    if (engine::Sprite* sprite = engine::Sprite::create(file))
        icon->SetForeImage(sprite);
}

void CProtectLectionUI::ShowStar(E_SHOW_TYPE area, int amuletId)
{
    const CAmulet* amulet = Template(amuletId);
    if (!amulet || !m_pAmuletForm)
        return;
    CStaticImage* stars[3] = {};
    // All three stars are emptied and shown first, so nothing remains from a stage drawn before,
    // neither a full star nor a hidden one.
    for (int i = 0; i < 3; ++i) {
        stars[i] = _Page<CStaticImage>(kAreas[area].stars[i]);
        if (!stars[i])
            return;
        stars[i]->SetImage("currency_icon_emptystar.png");
        stars[i]->setVisible(true);
    }
    // A stage whose maximum is 0 has no stars at all, so even the empty ones are hidden.
    if (amulet->get_maxstar() == 0) {
        for (CStaticImage* star : stars)
            star->setVisible(false);
        return;
    }
    // The last digit of the id is the number of full stars: 22 fills two, and a digit above 3
    // still fills only three.
    for (int i = 0; i < 3 && i < amuletId % 10; ++i)
        stars[i]->SetImage("currency_icon_fullstar.png");
}

// Prints six attributes for one stage: absolute values on the left, gains over the stage on
// display on the right. The third area has no attribute widgets and is turned away.
void CProtectLectionUI::ShowAddedAtt(E_SHOW_TYPE area, int layer, int star)
{
    const CAmulet* amulet = Template(layer * 10 + star);
    if (!amulet || area == E_SHOW_NEXT_NAME)
        return;
    // For the left area this stays null, which makes every base 0 and the printed value the plain
    // one. On the right, 500 HP against 420 on display prints 80.
    const CAmulet* shown = area == E_SHOW_LEFT ? nullptr : Template(m_nShowAmuletID);
    const int values[6] = {amulet->get_hp(),      amulet->get_mp(),   amulet->get_attack(),
                           amulet->get_defence(), amulet->get_crit(), amulet->get_avoid()};
    const int base[6] = {shown ? shown->get_hp() : 0,      shown ? shown->get_mp() : 0,
                         shown ? shown->get_attack() : 0,  shown ? shown->get_defence() : 0,
                         shown ? shown->get_crit() : 0,    shown ? shown->get_avoid() : 0};
    // Each area has six consecutive text ids, one for each attribute: 109610002 to 109610007 on
    // the left, 109610015 to 109610020 on the right.
    const int firstFormat = area == E_SHOW_LEFT ? 109610002 : 109610015;
    for (int i = 0; i < 6; ++i) {
        CStaticText* text = _Page<CStaticText>(kAreas[area].attributes[i]);
        if (!text)
            return;
        // A gain over the shown stage; in 64 bits, table values come from outside.
        const long long value = static_cast<long long>(values[i]) - base[i];
        text->SetText(FormatUIText(WordOr(firstFormat + i, "i"), {value}));
    }
}

// Draws the fight power of the hero's own stage, whichever stage is on display.
void CProtectLectionUI::ShowLocalFightPower()
{
    if (!m_pAmuletForm)
        return;
    CStaticImage* digits[6] = {};
    for (int i = 0; i < 6; ++i) {
        // The widget names count from 1, so the six run from currency_no_1_01 to currency_no_1_06,
        // and all must exist before a digit is drawn.
        const std::string name = "currency_no_1_0" + std::to_string(i + 1);
        digits[i] = _Page<CStaticImage>(name.c_str());
        if (!digits[i])
            return;
    }
    // A stage the table lacks leaves the digits as they stand.
    if (const CAmulet* amulet = Template(HeroAmulet()))
        ShowPicNum(digits, 6, amulet->get_fight_power(), 1);
}

void CProtectLectionUI::ShowSkillInfo()
{
    CStaticText* text = _Page<CStaticText>("static_txt3");
    if (!text)
        return;
    const int layer = HeroAmulet() / 10;
    // Layer 1 has a text of its own that takes a single number.
    if (layer == 1) {
        text->SetText(FormatUIText(UIText(109610008), {3}));
        return;
    }
    // Names the following layer, capped at 7: layer 2 prints 3 and 2, layer 6 prints 7 and 6, and
    // so does any layer above it.
    const int n = layer + 1 < 7 ? layer + 1 : 7;
    text->SetText(FormatUIText(UIText(109610010), {n, n - 1}));
}

// Unlocks as many slots as the hero's stage grants and puts the learned skills on their icons.
void CProtectLectionUI::ShowSkills()
{
    const CAmulet* amulet = Template(HeroAmulet());
    const AmuletInfo* info = Record();
    if (!amulet || !info || !m_pAmuletForm)
        return;
    // A layout with fewer locks than the stage's slots ends the unlocking, not the icons.
    for (int slot = 1; slot <= amulet->get_skill_num(); ++slot) {
        const std::string name = "hufu_lock" + std::to_string(slot);
        CStaticImage* lock = _Page<CStaticImage>(name.c_str());
        if (!lock)
            break;
        lock->setVisible(false);
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const AmuletSkillInfo& skill : info->skills) {
        const std::string name = "icon" + std::to_string(skill.slot);
        CIcon* icon = _Page<CIcon>(name.c_str());
        // The picture is named after the skill's book, so the skill id is converted first.
        const std::string frame =
            "skill_50_" + std::to_string(CSkillBookUseUI::ConverSkilIDToBookID(skill.skill_id)) + ".png";
        if (!icon || !frames->spriteFrameByName(frame))
            return;
        // The server's ids are any 32-bit values: the tag takes the product's low 32 bits.
        icon->setTag(static_cast<int>(static_cast<unsigned int>(skill.skill_id) * 10000u + skill.slot));
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CProtectLectionUI::OnSkillIconClick));
        icon->SetForeImage(frame);
    }
}

void CProtectLectionUI::OnSkillIconClick(CWidget* widget)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!widget || !tips)
        return;
    const int tag = widget->getTag();
    const engine::Size& size = widget->getContentSize();
    const engine::Vec2 at = widget->getPosition();
    // Undoes the tag set in ShowSkills: skill 123 in slot 4 is stored as 1230004, which gives 123
    // and 4 again. The tip opens at the icon's position plus its full size.
    tips->ShowAmuletSkillTips(tag / 10000, tag % 10000, engine::Vec2(at.x + size.width, at.y + size.height));
}

void CProtectLectionUI::ShowLeftRight(int layer)
{
    CButton* left = _Page<CButton>("currency_btn_left_u1");
    CButton* right = _Page<CButton>("currency_btn_right_u1");
    if (!left || !right)
        return;
    // Paging runs from layer 1 up to the hero's own layer: with amulet 45 the right arrow vanishes
    // on layer 4, the left one on layer 1.
    left->setVisible(layer != 1);
    right->setVisible(layer != HeroAmulet() / 10);
}

// The logic object picks the neighbouring stage; only the display moves, the record stays
// untouched.
void CProtectLectionUI::OnLeft(CWidget*)
{
    if (CProtectLectionLogic* logic = Logic())
        m_nShowAmuletID = logic->GetPreActivityAmulet(m_nShowAmuletID);
    SetAmuletData();
}

void CProtectLectionUI::OnRight(CWidget*)
{
    if (CProtectLectionLogic* logic = Logic())
        m_nShowAmuletID = logic->GetNextActivityAmulet(m_nShowAmuletID);
    SetAmuletData();
}

// Shows what the next stage-up costs in material and money. Above the last stage there is nothing
// to buy, so the whole next-stage side is hidden instead.
void CProtectLectionUI::ShowCost()
{
    const int amuletId = HeroAmulet();
    if (amuletId > kLastStage) {
        const char* const kHidden[] = {"static_txt6",  "static_txt7",  "static_txt261", "static_txt11", "static_txt13",
                                       "static_txt10", "static_txt12", "static_txt9",   "static_txt14"};
        for (const char* name : kHidden) {
            CStaticText* text = _Page<CStaticText>(name);
            if (!text)
                return;
            text->setVisible(false);
        }
        CButton* toggle = _Page<CButton>("currency_btn212");
        if (!toggle)
            return;
        toggle->setVisible(false);
        // The column and the purchase panel close along with the button that opened them, or they
        // would stay on screen with no way to fold them.
        ShowStageUpForm(false);
        ShowBuyMaterial(false);
        CStaticImage* name = _Page<CStaticImage>("hufu_name_21");
        if (!name)
            return;
        name->setVisible(false);
        for (int i = 1; i <= 6; ++i) {
            const std::string plus = "currency_icon_plus" + std::to_string(i);
            CStaticImage* image = _Page<CStaticImage>(plus.c_str());
            if (!image)
                return;
            image->setVisible(false);
        }
        return;
    }
    const CAmulet* amulet = Template(amuletId);
    if (!amulet)
        return;
    int item = 0, count = 0;
    // A template was found just above, and that is possible only through the logic object, so it
    // is used here without a test.
    Logic()->GetNeed_Item(item, count);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Item and count must both be non-zero before the template is looked up; otherwise the cost
    // texts keep what they show.
    CItem* material = item && count && templates
                          ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(item)))
                          : nullptr;
    if (!material)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    int shown = count;
    if (amuletId >= 40 && bag) {
        // Counts substitutes as _ShortfallNotice does, so page and notice agree: 12 needed with 5
        // substitutes shows 7.
        const long long left = static_cast<long long>(count) - bag->GetItemNumNotExpired(kSubstitute);
        if (left >= 1)
            shown = static_cast<int>(left);
    }
    if (CStaticText* need = _Page<CStaticText>("static_txt6"))
        need->SetText(FormatUIValues(WordOr(109610012, "%d_%s"), {shown, material->GetItemName()}));
    if (CStaticText* money = _Page<CStaticText>("static_txt7"))
        money->SetText(FormatUIText(WordOr(109610013, "%d"), {amulet->get_need_money()}));
}

// Empties the stage-up host but leaves its visibility and m_nStageUpState as they are.
void CProtectLectionUI::GotoNormal()
{
    CWidgetForm* host = _Page<CWidgetForm>("form_qianghua");
    if (!host)
        return;
    host->removeAllChildrenWithCleanup(true);
    // The stage-up panel was one of those children.
    m_pStageUpForm = nullptr;
}

} // namespace Dax
