/*
 * Draws the cloak page from the logic's record: the current cloak on the left, its stage and
 * attributes in the middle, the next step and its cost on the right. InitUI builds the forms, or a
 * single form with a shop button when there is no cloak, and MessageProc redraws them when the
 * cloak changes. Buttons send messages, except the break button, which creates its panel directly.
 * A missing required widget leads through _Missing to Destroy, which drops the whole page, so no
 * form pointer may be used after a failed lookup.
 */
#include "Logic/Cloak/CloakModule.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Sprite.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/CloakGridTips.h"
#include "Logic/Cloak/CloakStartBreakUI.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Cloak/LegendSheets.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCloakModule::kSheet = "ui/star.plist";

namespace {

const char* const kCloakPageLayoutName = "ui/star_main.ui";
const char* const kCloakWarningLayoutName = "ui/star_warning.ui";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 201, 87);
// Item template whose bag count is added to the break-through material once the cloak id is above
// 39.
const int kSubstitute = 20516;

// A null form, an unknown name and a widget of another class all give null. The update methods
// rely on this and pass their form pointer on without testing it.
template <class T>
T* Get(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// A text followed by its wrap width, as every label of the page.
void SetLabel(CStaticText* label, const std::string& text)
{
    if (!label)
        return;
    label->SetText(text);
    label->SetReturnWidth(label->getContentSize().width);
}

// An object of another class under this id gives null, just like an unknown id.
CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

int Owned(int templateId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(templateId) : 0;
}

// The longest pattern used here, the cloak_frame path, has 26 characters besides its number and at
// most 37 with it, so it fits the buffer. snprintf would cut a longer one short.
std::string Formatted(const char* format, int value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// The stage badge is one below the stage, counted in 64 bits so the lowest stage has one.
std::string LevelBadge(int stage)
{
    // Stage 1 gives currency_level_0.png and stage 4 gives currency_level_3.png.
    return "currency_level_" + std::to_string(static_cast<long long>(stage) - 1) + ".png";
}

} // namespace

CCloakModule::CCloakModule()
    : m_pNoneForm(nullptr), m_pLeftForm(nullptr), m_pMidForm(nullptr), m_pRightForm(nullptr), m_pBreakUI(nullptr),
      m_pGridTips(nullptr), m_bPlistLoaded(false)
{
}

CCloakModule::~CCloakModule() { Destroy(); }

// Returns false so that a caller can leave with it in one statement. The caller must leave at
// once, because Destroy has released the page and the forms it was working on.
bool CCloakModule::_Missing(const std::string& name)
{
    ReportNoFileInfo("控件获取失败:%s", name.c_str());
    Destroy();
    return false;
}

// Returns the page form, which this object keeps a reference to, or null after a failure. A
// repeated call is reported and gets the existing page.
CWidgetForm* CCloakModule::InitUI()
{
    if (m_pPageForm) {
        ReportNoFileInfo("重复初始化");
        return m_pPageForm.get();
    }
    // One frame stands for the whole sheet: if it is there, the sheet is already loaded. The flag
    // notes that this page did the loading, so that Destroy does not unload a sheet that was there
    // before.
    if (!engine::SpriteFrameCache::getInstance()->spriteFrameByName("cloak_print_1.png")) {
        if (!LoadLegendSheet(kSheet))
            return nullptr;
        m_bPlistLoaded = true;
    }
    m_pPageForm = CWidgetForm::Node(kCloakPageLayoutName);
    if (!m_pPageForm) {
        ReportNoFileInfo("star_main.ui创建失败");
        Destroy();
        return nullptr;
    }
    // Only the first star_ in the name is replaced; a name without it is set again unchanged.
    std::string name = m_pPageForm->GetName();
    const std::string::size_type at = name.find("star_");
    if (at != std::string::npos)
        name.replace(at, 5, "cloak_");
    m_pPageForm->SetName(name);

    // Without a cloak only the none form is made. The left, middle and right pointers stay null,
    // and OnBreakBtnClicked does nothing in that state.
    if (HeroCloakInfo().nCloakID == 0) {
        if (!CreateFormNone()) {
            Destroy();
            return nullptr;
        }
        return m_pPageForm.get();
    }

    // Left: the cloak, its information lines, its warning button and its grids.
    CWidgetForm* left = CWidgetForm::Node("ui/star_form1.ui");
    if (!left) {
        ReportNoFileInfo("ui/star_form1.ui创建失败");
        Destroy();
        return nullptr;
    }
    CWidgetForm* holder = Get<CWidgetForm>(m_pPageForm.get(), "star_form1");
    // The comma runs _Missing first and then yields null, the result this method needs.
    if (!holder)
        return _Missing("star_form1"), nullptr;
    holder->addChild(left);
    // A plain pointer to a child of the page, valid only while the page lives; Destroy resets it
    // together with the others.
    m_pLeftForm = left;
    CStaticImage* shadow = Get<CStaticImage>(left, "star_shadow_xingzhen1");
    if (!shadow)
        return _Missing("star_shadow_xingzhen1"), nullptr;
    shadow->SetImage("cloak_frame_mask.png");
    CWidgetForm* turn = Get<CWidgetForm>(left, "star_turn_form");
    if (!turn)
        return _Missing("star_turn_form"), nullptr;
    CWidgetForm* weapon = CWidgetForm::Node("ui/star_weapon.ui");
    if (!weapon) {
        ReportNoFileInfo("根据[star_weapon.ui]创建Form失败");
        Destroy();
        return nullptr;
    }
    weapon->setPosition(engine::Vec2(0, 0));
    turn->addChild(weapon);
    CButton* warning = Get<CButton>(left, "currency_btn_warning_u1");
    if (!warning)
        return _Missing("currency_btn_warning_u1"), nullptr;
    warning->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakModule::OnWarmTipsBtnClicked));
    // The layout's two arrows have no use here and are hidden, yet both have to exist or the page
    // is given up.
    for (const char* arrow : {"currency_btn_left_u1", "currency_btn_right_u1"}) {
        CButton* button = Get<CButton>(left, arrow);
        if (!button)
            return _Missing(arrow), nullptr;
        button->setVisible(false);
    }

    // Middle: the stage and the break-through button.
    CWidgetForm* mid = CWidgetForm::Node("ui/star_form2.ui");
    if (!mid) {
        ReportNoFileInfo("ui/star_form2.ui创建失败");
        Destroy();
        return nullptr;
    }
    CWidgetForm* midHolder = Get<CWidgetForm>(m_pPageForm.get(), "star_form2");
    if (!midHolder)
        return _Missing("star_form2"), nullptr;
    const std::pair<const char*, int> titles[] = {{"title_txt1", 110710004}, {"static_txt", 109610001}, {"title_txt2", 109610014}};
    // The titles are optional: one that the layout lacks is passed over, unlike the break button
    // below.
    for (const auto& t : titles)
        if (CStaticText* label = Get<CStaticText>(mid, t.first)) {
            label->setVisible(true);
            SetLabel(label, UIText(t.second));
        }
    // A button is also a text widget, so SetLabel can write its caption.
    if (CButton* breakText = Get<CButton>(mid, "currency_btn_banner4_u1")) {
        breakText->setVisible(true);
        SetLabel(breakText, UIText(109610030));
    }
    CButton* breakButton = Get<CButton>(mid, "currency_btn_banner4_u1");
    if (!breakButton)
        return _Missing("currency_btn_banner4_u1"), nullptr;
    breakButton->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakModule::OnBreakBtnClicked));
    midHolder->addChild(mid);
    m_pMidForm = mid;

    // Right: the next step.
    CWidgetForm* right = CWidgetForm::Node("ui/star_form3.ui");
    if (!right) {
        ReportNoFileInfo("ui/star_form3.ui创建失败");
        Destroy();
        return nullptr;
    }
    CWidgetForm* rightHolder = Get<CWidgetForm>(m_pPageForm.get(), "star_form3");
    if (!rightHolder)
        return _Missing("star_form3"), nullptr;
    rightHolder->addChild(right);
    m_pRightForm = right;
    CStaticImage* rightShadow = Get<CStaticImage>(right, "star_shadow_xingzhen1");
    if (!rightShadow)
        return _Missing("star_shadow_xingzhen1"), nullptr;
    rightShadow->SetImage("cloak_frame_mask.png");
    CWidgetForm* turn2 = Get<CWidgetForm>(right, "star_turn_form2");
    if (!turn2)
        return _Missing("star_turn_form2"), nullptr;
    CWidgetForm* weapon2 = CWidgetForm::Node("ui/star_weapon.ui");
    if (!weapon2) {
        ReportNoFileInfo("根据[star_weapon.ui]创建Form失败");
        Destroy();
        return nullptr;
    }
    weapon2->setPosition(engine::Vec2(0, 0));
    turn2->addChild(weapon2);

    // If an update misses a widget it destroys the page and clears the form pointers. The updates
    // after it then find a null form and return without drawing, and the last line returns null,
    // so the caller sees the failure.
    UpdateStarFormLeft();
    UpdateStarFormMid();
    UpdateStarFormRight();
    return m_pPageForm.get();
}

// Needs m_pPageForm. A layout that cannot be made returns false with the page still there, while a
// missing widget has already destroyed it. InitUI calls Destroy in both cases, and a second
// Destroy returns at once.
bool CCloakModule::CreateFormNone()
{
    CWidgetForm* none = CWidgetForm::Node("ui/star_form2_none.ui");
    if (!none) {
        ReportNoFileInfo("star_form2_none.ui创建失败");
        return false;
    }
    CWidgetForm* holder = Get<CWidgetForm>(m_pPageForm.get(), "star_form2");
    if (!holder)
        return _Missing("star_form2");
    holder->addChild(none);
    m_pNoneForm = none;
    CStaticText* text = Get<CStaticText>(none, "static_txt1");
    if (!text)
        return _Missing("static_txt1");
    const std::string name = UIText(110720022);
    SetLabel(text, FormatUIText(UIText(110720037), {name, name}, 1024));
    CButton* shop = Get<CButton>(none, "currency_btn_banner4_d1");
    if (!shop)
        return _Missing("currency_btn_banner4_d1");
    shop->SetText(UIText(108500009));
    shop->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakModule::OnGoShopBtnClicked));
    return true;
}

// The member is cleared before the delete, so anything reached from the panel's destructor finds
// no panel here. Without a panel this does nothing.
void CCloakModule::_DeleteBreakUI()
{
    CCloakStartBreakUI* panel = m_pBreakUI;
    m_pBreakUI = nullptr;
    delete panel;
}

// Can be called repeatedly: without a page it returns at once. The windows opened from the page go
// first, since the break panel is built on the middle form and must not outlive it.
void CCloakModule::Destroy()
{
    if (!m_pPageForm)
        return;
    _DeleteBreakUI();
    CloseWarningForm();
    CloseStoneTipsForm();
    if (m_bPlistLoaded) {
        UnloadLegendSheet(kSheet);
        m_bPlistLoaded = false;
    }
    // The local reference keeps the page alive while the members are cleared and it is taken from
    // its parent. The four form pointers lead to its children and would dangle if they were kept.
    engine::RefPtr<CWidgetForm> page = m_pPageForm;
    m_pPageForm = nullptr;
    m_pNoneForm = m_pLeftForm = m_pMidForm = m_pRightForm = nullptr;
    if (page->getParent())
        page->removeFromParentAndCleanup(true);
}

// Handles the page's own messages and passes level-up and break-stop messages on to the break
// panel when one is open.
void CCloakModule::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kCloakLevelUp: {
        // The first byte is the result of the attempt, and 1 means the cloak rose. An empty
        // payload counts as 0, so it is handled like a failed attempt and payload is not read.
        const unsigned char result = length >= 1 ? static_cast<const unsigned char*>(payload)[0] : 0;
        if (result == 1) {
            UpdateStarFormLeft();
            UpdateStarFormMid();
            UpdateStarFormRight();
        } else {
            // The cloak is the same after a failed attempt, so only the material and money lines
            // are refreshed.
            UpdateBreakeItem();
        }
        // Tested only now, because the redraw above may have met a missing widget, and Destroy
        // deletes the panel.
        if (m_pBreakUI)
            m_pBreakUI->MessageProc(id, payload, length);
        break;
    }
    case MsgId::kCloakBreakStop:
        if (m_pBreakUI)
            m_pBreakUI->MessageProc(id, payload, length);
        break;
    case MsgId::kCloakBreakClose: _DeleteBreakUI(); break;
    case MsgId::kCloakWarningOpen: OpenWarningForm(); break;
    case MsgId::kCloakWarningClose: CloseWarningForm(); break;
    case MsgId::kCloakChanged:
        UpdateStarFormLeft();
        UpdateStarFormMid();
        UpdateStarFormRight();
        break;
    case MsgId::kCloakPage109: OpenStoneTipsForm(); break;
    case MsgId::kCloakGridTipClose: CloseStoneTipsForm(); break;
    default: break;
    }
}

void CCloakModule::Update(float dt)
{
    if (m_pBreakUI)
        m_pBreakUI->Update(dt);
}

// Opens at most one warning window. Its texts are written once here, so the remaining time shown
// is that of the opening and does not run down.
void CCloakModule::OpenWarningForm()
{
    if (m_pWarnForm)
        return;
    m_pWarnForm = CWidgetForm::Node(kCloakWarningLayoutName);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!m_pWarnForm || !registry) {
        m_pWarnForm = nullptr;
        ReportNoFileInfo("CCloakModule::OpenWarningForm Node the warning ui file failed!!!");
        return;
    }
    // The window hangs in the widget manager and not in the page, so removing the page would leave
    // it on screen; Destroy closes it separately.
    registry->addChild(m_pWarnForm.get());
    if (CButton* close = Get<CButton>(m_pWarnForm.get(), "currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakModule::OnWarningCloseBtnClicked));
    const std::string name = UIText(110720022);
    if (CStaticText* t1 = Get<CStaticText>(m_pWarnForm.get(), "static_txt1")) {
        t1->setVisible(true);
        SetLabel(t1, FormatUIText(UIText(110720033), {name}, 1024));
    }
    if (CStaticText* t2 = Get<CStaticText>(m_pWarnForm.get(), "static_txt2")) {
        t2->setVisible(true);
        SetLabel(t2, FormatUIText(UIText(110720036), {name, name, name}, 1024));
    }
    if (CStaticText* t3 = Get<CStaticText>(m_pWarnForm.get(), "static_txt3")) {
        t3->setVisible(true);
        CCLoakLogic* logic = CCLoakLogic::GetInstance();
        if (logic && logic->IsCloakExpired()) {
            SetLabel(t3, FormatUIText(UIText(110720040), {name}, 1024));
        } else {
            // Whole seconds split into hours, minutes and seconds. For example, 93784 gives 26, 3
            // and 4. Days are not split off, so the hours can exceed 23.
            const int s = static_cast<int>(HeroCloakInfo().dLifeTime);
            const std::string time = std::to_string(s / 3600) + UIText(103120108) + std::to_string((s % 3600) / 60) +
                                     UIText(103120107) + std::to_string(s % 60) + UIText(103120106);
            SetLabel(t3, FormatUIText(UIText(110720008), {name, time}, 1024));
        }
    }
}

void CCloakModule::CloseWarningForm()
{
    if (!m_pWarnForm)
        return;
    engine::RefPtr<CWidgetForm> form = m_pWarnForm;
    m_pWarnForm = nullptr;
    if (form->getParent())
        form->removeFromParentAndCleanup(true);
}

void CCloakModule::OpenStoneTipsForm()
{
    if (m_pGridTips)
        return;
    // The member is set only after CreateUI has succeeded. A tip that failed halfway is deleted
    // here, and its destructor removes whatever was already on screen.
    CCloakGridTips* tips = new CCloakGridTips();
    if (!tips->CreateUI()) {
        delete tips;
        return;
    }
    m_pGridTips = tips;
}

void CCloakModule::CloseStoneTipsForm()
{
    CCloakGridTips* tips = m_pGridTips;
    m_pGridTips = nullptr;
    delete tips;
}

void CCloakModule::OnWarmTipsBtnClicked(CWidget*) { MsgCCOpenCloakWarningUI().send(); }

void CCloakModule::OnWarningCloseBtnClicked(CWidget*) { MsgCCCloseCloakWarningUI().send(); }

// Each open grid leads here, whether or not it holds a stone. The tip shows all six grids, so the
// message does not say which one was tapped.
void CCloakModule::OnTouchStoneIcon(CWidget*) { SendMsg(MsgId::kCloakPage109, nullptr, 0); }

// The payload is two ints, 4 and then 0, and the receiver has to read them in that order.
void CCloakModule::OnGoShopBtnClicked(CWidget*)
{
    CDataBuff payload;
    payload.PushInt(4);
    payload.PushInt(0);
    SendMsg(MsgId::kRowVipShopTap, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// The panel is built on the middle form, which is missing while the hero has no cloak. It stays
// until kCloakBreakClose arrives or the page is destroyed.
void CCloakModule::OnBreakBtnClicked(CWidget*)
{
    // One panel at a time: a second one would send its own attempts beside the first.
    if (m_pBreakUI || !m_pMidForm)
        return;
    CWidgetForm* parent = m_pMidForm;
    m_pBreakUI = CCloakStartBreakUI::CreateUI(parent);
    if (!m_pBreakUI)
        ReportNoFileInfo("进阶界面创建失败！！！");
}

// ---- the three forms ----

void CCloakModule::_DrawModel(CWidgetForm* form, int stage)
{
    // Quietly does nothing without the icon; both callers have checked for it beforehand and treat
    // its absence as a missing widget.
    CIcon* icon = Get<CIcon>(form, "weapon_icon");
    if (!icon)
        return;
    const std::string relative = Formatted("cloak/cloak_frame_%d.pvr.ccz", stage);
    // The file is looked for first, so create is not tried on an absent one. Without a sprite the
    // icon is hidden, and the next successful draw shows it again.
    engine::Sprite* sprite = LegendAssetPresent(relative) ? engine::Sprite::create(relative) : nullptr;
    if (!sprite) {
        engine::Files* files = engine::Files::getInstance();
        ReportNoFileInfo("根据文件[%s]创建骑兵兵器精灵失败",
                         files ? files->fullPathForFilename(relative).c_str() : relative.c_str());
        icon->setVisible(false);
        return;
    }
    // The previous sprite carries an endless action. It is stopped and the sprite removed before
    // the new one is added, otherwise each redraw would stack another cloak on the icon.
    for (engine::Node* child : icon->getChildren())
        child->stopAllActions();
    icon->removeAllChildrenWithCleanup(true);
    icon->setVisible(true);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size iconSize = icon->getContentSize();
    const engine::Size size = sprite->getContentSize();
    // Keeps the sprite's lower left corner in one place whatever its size. The left edge is x -
    // width / 2, which comes to half the icon's width minus 90 layout pixels; the bottom edge
    // likewise lies 128 below the icon's middle. A sprite of exactly 180 x 256 is therefore
    // centred.
    const float x = iconSize.width / 2 + (size.width - PixelToPhysical(180)) / 2;
    const float y = iconSize.height / 2 + (size.height - PixelToPhysical(256)) / 2;
    sprite->setPosition(engine::Vec2(x, y));
    // Floats the cloak 5 layout pixels up and back down, one second each way, without end.
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(1.0f, engine::Vec2(x, y + PixelToPhysical(5))),
                                 engine::MoveTo::create(1.0f, engine::Vec2(x, y)))));
    icon->addChild(sprite);
}

// Draws the model, the three information lines and the six grids. A missing widget destroys the
// page, while a missing cloak row only returns false and leaves the page standing.
bool CCloakModule::UpdateStarFormLeft()
{
    CWidgetForm* form = m_pLeftForm;
    CButton* warning = Get<CButton>(form, "currency_btn_warning_u1");
    if (!warning)
        return _Missing("currency_btn_warning_u1");
    // Hidden by default; only cloak id 10 shows it again below.
    warning->setVisible(false);
    CStaticText* lines[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "static_txt" + std::to_string(i + 1);
        lines[i] = Get<CStaticText>(form, name);
        if (!lines[i])
            return _Missing(name);
    }
    const SCloakInfo& info = HeroCloakInfo();
    const SCloak* row = CloakRowOf(info.nCloakID);
    if (!row)
        return false;
    // Id 10 is stage 1 without stars. It is the one cloak whose lifetime is shown here, in whole
    // days rounded down: 93784 seconds give 1.
    if (info.nCloakID == 10) {
        const int days = static_cast<int>(info.dLifeTime / 86400);
        SetLabel(lines[0], FormatUIValues(UIText(110720030), {UIText(110720022), days}, 1024));
        SetLabel(lines[1], UIText(110710003));
        SetLabel(lines[2], UIText(110720032));
        warning->setVisible(true);
    } else if (row->nNextID == 0) {
        // The last step has nothing further to announce, so all three lines go.
        for (CStaticText* line : lines)
            line->setVisible(false);
    } else {
        lines[0]->setVisible(false);
        lines[2]->setVisible(false);
        // A next id whose row is not in the table is treated like no next step, and the line is
        // hidden.
        if (!CloakRowOf(row->nNextID)) {
            lines[1]->setVisible(false);
        } else {
            SetLabel(lines[1], FormatUIText(UIText(110720001), {static_cast<long long>(row->nStage) + 1,
                                                                static_cast<long long>(row->nOpenGrid) + 1}));
            lines[1]->setVisible(true);
            lines[1]->SetColor(kRed);
        }
    }
    if (!Get<CIcon>(form, "weapon_icon"))
        return _Missing("weapon_icon");
    _DrawModel(form, row->nStage);
    // The layout is searched for grids 1 to 6 only. The model is already drawn at this point, so a
    // bad count leaves the cloak in view and the grids untouched.
    if (row->nOpenGrid < 0 || row->nOpenGrid > 6) {
        ReportNoFileInfo("开启格子数异常 [%d]", row->nOpenGrid);
        return false;
    }
    // Counted in 64 bits: a stage the table holds near the int range has no next stage.
    const long long nextStageId = (static_cast<long long>(row->nStage) + 1) * 10;
    const SCloak* nextStage = nextStageId >= INT_MIN && nextStageId <= INT_MAX ? CloakRowOf(static_cast<int>(nextStageId)) : nullptr;
    // Ids of a stage start at stage x 10, so from stage 3 the row 40 is asked. Without that row
    // the current count is used, and no locked grid is announced as the next to open.
    const int nextOpen = nextStage ? nextStage->nOpenGrid : row->nOpenGrid;
    for (int i = 1; i <= 6; ++i) {
        const std::string lockName = "star_icon_lock" + std::to_string(i);
        const std::string textName = "static_txt" + std::to_string(i + 3);
        CStaticImage* lock = Get<CStaticImage>(form, lockName);
        if (!lock)
            return _Missing(lockName);
        CStaticText* text = Get<CStaticText>(form, textName);
        if (!text)
            return _Missing(textName);
        text->setVisible(false);
        if (i <= row->nOpenGrid) {
            lock->setVisible(false);
            const std::string iconName = "icon" + std::to_string(i);
            CIcon* icon = Get<CIcon>(form, iconName);
            if (!icon)
                return _Missing(iconName);
            icon->setScale(0.8333333f);
            // Set on empty open grids too, so that a tap there also opens the stone tip.
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCloakModule::OnTouchStoneIcon));
            auto stone = info.mapStone.find(static_cast<unsigned char>(i));
            // An empty grid has no entry in the map, and a stone may have no template; in both
            // cases no image is set.
            CItem* item = stone != info.mapStone.end() ? ItemTemplate(stone->second.nItemID) : nullptr;
            if (item) {
                icon->SetForeOffPoint(engine::Vec2(PixelToPhysical(5), PixelToPhysical(5)));
                icon->SetForeImage(item->GetItemImageName());
            }
        } else {
            // With 3 grids open now and 4 at the next stage, grid 4 gets the text beside its lock,
            // while 5 and 6 show the lock alone.
            if (i <= nextOpen) {
                text->SetReturnWidth(text->getContentSize().width);
                text->SetText(UIText(110610007));
                text->setVisible(true);
            }
            lock->setVisible(true);
        }
    }
    return true;
}

// Needs a cloak, its table row and the middle form; without one of them it reports and returns
// false, and the page stays. This is also how it ends when the left update has just destroyed the
// page.
bool CCloakModule::UpdateStarFormMid()
{
    const SCloakInfo& info = HeroCloakInfo();
    if (info.nCloakID < 1) {
        ReportNoFileInfo("披风没有激活~~~");
        return false;
    }
    const SCloak* row = CloakRowOf(info.nCloakID);
    if (!row) {
        ReportNoFileInfo("获取披风模板数据失败!!!nModelID = %d", info.nCloakID);
        return false;
    }
    CWidgetForm* form = m_pMidForm;
    if (!form) {
        ReportNoFileInfo("中间的Form指针是空的");
        return false;
    }
    CStaticImage* print = Get<CStaticImage>(form, "star_print_11");
    if (!print)
        return _Missing("star_print_11");
    print->SetImage(Formatted("cloak_print_%d.png", row->nStage));
    CStaticImage* level = Get<CStaticImage>(form, "currency_level_01");
    if (!level)
        return _Missing("currency_level_01");
    level->SetImage(LevelBadge(row->nStage));
    for (int i = 1; i <= 3; ++i) {
        const std::string name = Formatted("currency_icon_emptystar%d", i);
        CStaticImage* star = Get<CStaticImage>(form, name);
        if (!star)
            return _Missing(name);
        // A row with star flag 0 has no star display at all, which differs from three empty stars.
        if (row->nStarFlag == 0) {
            star->setVisible(false);
            continue;
        }
        star->setVisible(true);
        // The star count is capped at the three images: 2 fills the first two, and 5 fills all
        // three.
        star->SetImage(i <= std::min(row->nStar, 3) ? "currency_icon_fullstar.png" : "currency_icon_emptystar.png");
    }
    if (row->nNextID == 0) {
        CButton* breakButton = Get<CButton>(form, "currency_btn_banner4_u1");
        if (!breakButton)
            return _Missing("currency_btn_banner4_u1");
        // There is nothing to break through to from the last row.
        breakButton->setVisible(false);
    }
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    int power = logic ? logic->GetFightPower(row->nID) : 0;
    // Digits are written from the right, image 6 first. A power of 12345 puts 5 in image 6 and 1
    // in image 2, and image 1 is hidden, so there are no leading zeros. A power of 0 shows no
    // digit.
    for (int d = 6; d >= 1; --d) {
        const std::string name = Formatted("currency_no_1_0%d", d);
        CStaticImage* digit = Get<CStaticImage>(form, name);
        if (!digit)
            return _Missing(name);
        if (power > 0) {
            digit->setVisible(true);
            digit->SetImage(Formatted("currency_no_1_%d.png", power % 10));
            power /= 10;
        } else {
            digit->setVisible(false);
        }
    }
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    const SCommonAttr* attr = attrs ? attrs->GetCommAttrByID(row->nAttrID) : nullptr;
    if (!attr) {
        ReportNoFileInfo("升阶数据错误：%d", row->nAttrID);
        return false;
    }
    // Starts with all columns at 0, so without the logic the bonuses read +0.
    SCloakStone bonus;
    if (logic)
        logic->GetStoneAddAttr(row->nStage, bonus);
    // One attribute line: row is the number at the end of both label names, word the text id,
    // value the cloak's own amount and bonus that of the inset stones.
    struct SRowOf {
        int row, word, value;
        bool hasBonus;
        int bonus;
    };
    // Pairs each attribute with its stone column, and the pairs must agree with the words in the
    // grid tip: 110520010 goes with nAttr[0] and 103520039 with nAttr[5]. Row 6 has no stone
    // column, so its bonus label is emptied.
    const SRowOf rows[] = {{7, 110520010, attr->nMaxHP, true, bonus.nAttr[0]},  {6, 110520011, attr->nValue8, false, 0},
                           {5, 110520012, attr->nAttack, true, bonus.nAttr[1]}, {4, 110520013, attr->nDefence, true, bonus.nAttr[2]},
                           {3, 110520014, attr->nValue6, true, bonus.nAttr[3]}, {2, 110520015, attr->nValue7, true, bonus.nAttr[4]},
                           {1, 103520039, 0, true, bonus.nAttr[5]}};
    for (const SRowOf& r : rows)
        if (CStaticText* text = Get<CStaticText>(form, "static_txt" + std::to_string(r.row))) {
            text->setVisible(true);
            // Row 1 exists only through stones, so its word stands without an own value and the
            // amount appears in the bonus label.
            text->SetText(r.row == 1 ? UIText(r.word) : FormatUIText(UIText(r.word), {r.value}));
            text->SetReturnWidth(text->getContentSize().width);
        }
    for (const SRowOf& r : rows)
        if (CStaticText* text = Get<CStaticText>(form, "addstatic_txt" + std::to_string(r.row))) {
            text->setVisible(true);
            text->SetText(r.hasBonus ? "+" + std::to_string(r.bonus) : std::string());
            text->SetReturnWidth(text->getContentSize().width);
        }
    return true;
}

// Shows the next step, or the current stage once more when there is no next row, and then the
// cost. Without a row for the current cloak it returns false and changes nothing.
bool CCloakModule::UpdateStarFormRight()
{
    const SCloakInfo& info = HeroCloakInfo();
    const SCloak* row = CloakRowOf(info.nCloakID);
    if (!row)
        return false;
    const SCloak* next = CloakRowOf(row->nNextID);
    const int stage = next ? next->nStage : row->nStage;
    CWidgetForm* form = m_pRightForm;
    if (!Get<CIcon>(form, "weapon_icon"))
        return _Missing("weapon_icon");
    _DrawModel(form, stage);
    const std::string title = next ? UIText(110610011) : FormatUIText(UIText(110720039), {UIText(110720022)}, 1024);
    if (CStaticText* text = Get<CStaticText>(form, "static_txt1")) {
        text->setVisible(true);
        text->SetText(title);
        text->SetReturnWidth(text->getContentSize().width);
    }
    CStaticImage* print = Get<CStaticImage>(form, "star_print_11");
    if (!print)
        return _Missing("star_print_11");
    print->SetImage(Formatted("cloak_print_%d.png", stage));
    CStaticImage* level = Get<CStaticImage>(form, "currency_level_01");
    if (!level)
        return _Missing("currency_level_01");
    level->SetImage(LevelBadge(stage));
    CStaticImage* stars[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; ++i) {
        const std::string name = Formatted("currency_icon_emptystar%d", i + 1);
        stars[i] = Get<CStaticImage>(form, name);
        if (!stars[i])
            return _Missing(name);
    }
    if (!next || next->nStarFlag == 0) {
        for (CStaticImage* star : stars)
            star->setVisible(false);
    } else {
        // The last digit of the id is the star count: 32 fills two stars, 30 none, and 3 or more
        // fills all three.
        const int lit = row->nNextID % 10;
        const int full = lit == 0 ? 0 : (lit == 1 ? 1 : (lit == 2 ? 2 : 3));
        for (int i = 0; i < 3; ++i) {
            stars[i]->SetImage(i < full ? "currency_icon_fullstar.png" : "currency_icon_emptystar.png");
            stars[i]->setVisible(true);
        }
    }
    UpdateBreakeItem();
    // UpdateBreakeItem may have destroyed the page over a missing label, so success is judged by
    // whether the page still exists.
    return m_pPageForm != nullptr;
}

// Writes the material and the money of the next step, red where the hero has too little and green
// where there is enough. Data errors are written into the material label and reported, and the
// page stays open; only a missing label destroys it.
bool CCloakModule::UpdateBreakeItem()
{
    const SCloakInfo& info = HeroCloakInfo();
    const SCloak* row = CloakRowOf(info.nCloakID);
    if (!row)
        return false;
    const SCloak* next = CloakRowOf(row->nNextID);
    CWidgetForm* form = m_pRightForm;
    CStaticText* material = Get<CStaticText>(form, "static_txt2");
    if (!material)
        return _Missing("static_txt2");
    CStaticText* money = Get<CStaticText>(form, "static_txt3");
    if (!money)
        return _Missing("static_txt3");
    // No next row means no cost: the material label carries a closing text and the money line is
    // hidden.
    if (!next) {
        SetLabel(material, FormatUIText(UIText(110720028), {UIText(110720022)}, 1024));
        material->SetColor(kRed);
        money->setVisible(false);
        return true;
    }
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    const SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
    if (!step) {
        SetLabel(material, "Err:Get Lvupdata failed!");
        ReportNoFileInfo("根据升级材料ID[%d]获得升级材料失败", row->nLevelUpID);
        return false;
    }
    std::vector<SItemCond> needs;
    levels->ParseNeedItems(step->strItems, needs);
    // There is one material label, so a step has to name exactly one item. An empty or longer list
    // counts as bad data.
    if (needs.size() != 1) {
        SetLabel(material, "Err:Parse item failed!");
        ReportNoFileInfo("解析所需道具数量异常，json[%s] vector.size[%d]", step->strItems.c_str(),
                         static_cast<int>(needs.size()));
        return false;
    }
    CItem* item = ItemTemplate(needs[0].nItemId);
    if (!item) {
        SetLabel(material, "Err:Get item failed!");
        ReportNoFileInfo("根据ID[%d]获得模板道具失败", needs[0].nItemId);
        return false;
    }
    SetLabel(material, FormatUIValues(UIText(110720026), {needs[0].nNeedNum, item->GetItemName()}, 1024));
    // From id 40 on the substitute item counts as well. With 10 needed, 7 of the material and 3
    // substitutes make 10 and the line is green; at id 39 the same bag gives 7 and red. The sum is
    // 64 bits wide, so two large counts cannot overflow it.
    long long owned = needs[0].nHaveNum;
    if (info.nCloakID > 39)
        owned += Owned(kSubstitute);
    material->SetColor(owned < needs[0].nNeedNum ? kRed : kGreen);
    SetLabel(money, FormatUIText(UIText(110720027), {step->nMoney}));
    CBackPackage* bag = CBackPackage::GetInstance();
    // Without a bag the money cannot be read, and the line is shown as not affordable.
    money->SetColor(!bag || bag->GetMoney() < step->nMoney ? kRed : kGreen);
    money->setVisible(true);
    return true;
}

} // namespace Dax
