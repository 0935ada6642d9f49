/*
 * Runs the frame of the pet window: it loads the window, fills the list of names and shows what
 * belongs to the selected row. OpenUI builds the window first and the list second; after that
 * clicks, the bag, money and role events, and Update drive it. m_rows ties a row's tag to a
 * template id, so check box tags, head tags and map keys have to change together. _SetPetInfoBySel
 * turns a row into buttons and a page. MessageProc only notes a gained pet, and Update later moves
 * its row and redraws. CloseUI drops the listeners and closes the window, and the destructor runs
 * it too.
 */
#include "Logic/Pet/PetUILogic.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/CItem.h"
#include "Eneity/Pet.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CPetUILogic::kLayout = "ui/pet.ui";
const char* const CPetUILogic::kSheet = "ui/pet.plist";
const char* const CPetUILogic::kNameLayout = "ui/petflip.ui";
const char* const CPetUILogic::kAppointLayout = "ui/inactivepet.ui";
const char* const CPetUILogic::kFitLayout = "ui/activepet.ui";
const char* const CPetUILogic::kEffectFolder = "animation/effect/ui/309/";
const char* const CPetUILogic::kFigureRoot = "animation/effect/ui/roleshow/pet/";

namespace {

const char* const kSheetTexture = "ui/pet.pvr";
const char* const kBadLayout = "美人界面有误，请把PetUILogic.log文件发给Torvik.";
const int kCaptionText = 101310021;
const int kNoPetText = 110810001;
const int kHelpText = 103220054;
const int kOpenedOp = 1003, kFightOp = 31, kPetThreeOp = 516;
// Heads are tagged in the list container and check boxes in the radio group, so row 3 has box tag
// 3 and head tag 103.
const int kHeadTagBase = 100;

void Operator(int operation, int value)
{
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = value;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// The packet is the 32-bit message id followed by the 64-bit instance id. It names the pet by
// instance, not by template, so callers must find the hero's record first.
void SendPetRequest(unsigned int id, unsigned long long instanceId)
{
    CDataBuff out;
    out.PushInt(static_cast<int>(id));
    out.PushUInt64(instanceId);
    SendMsgToServer(out.GetData(), out.GetLength(), 0);
}

// Measures such as kRowHeight are design units and must go through here before they are used as
// positions or sizes next to loaded widgets.
float Px(float design) { return PixelToPhysical(design); }

}  // namespace

// Listening starts here, before any window exists, so each callback must cope with null widgets.
// With no name group _GetSelectPetId gives -1, and _Record turns that into null.
CPetUILogic::CPetUILogic()
{
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CPetUILogic::_CallBackBagItemChange);
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CPetUILogic::_CallBackMoneyChange);
    }
    if (CRole* hero = CRole::GetInstance()) {
        m_listeners.Listen(hero, this, &CPetUILogic::_CallBackRoleLevelChange);
        m_listeners.Listen(hero, this, &CPetUILogic::_UpdateZhenQi);
    }
}

CPetUILogic::~CPetUILogic()
{
    // The listeners hold this object, so they have to be cleared before it goes; CloseUI does that
    // along with the window.
    CloseUI();
}

CPet* CPetUILogic::_PetTemplet(int petTemplateId) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Turning away ids of 0 and below lets callers pass the -1 of _GetSelectPetId straight in and
    // test only the result for null.
    if (!templates || petTemplateId <= 0)
        return nullptr;
    return dynamic_cast<CPet*>(templates->GetTempletObj(ECT_PET, static_cast<unsigned int>(petTemplateId)));
}

const CPetTemplateAttribute* CPetUILogic::_Record(int petTemplateId) const
{
    CPet* pet = _PetTemplet(petTemplateId);
    return pet ? pet->GetTemplateAttrib() : nullptr;
}

// ---- opening and closing ----

bool CPetUILogic::ReadOpenPayload(const void* payload, unsigned int length, unsigned int& petTemplateId)
{
    // The default is written before any check, so an empty payload opens on template 1 and a
    // refused one still leaves a defined value.
    petTemplateId = 1;
    if (length == 0)
        return true;
    CDataParse in(payload, length);
    const unsigned int id = in.ReadUINT();
    // The size must be exactly four bytes: three fail the read, and five are refused although the
    // id itself could be read.
    if (in.Failed() || length != 4) {
        ReportNoFileInfo("216 of %u bytes is not a template id, dropped", length);
        return false;
    }
    petTemplateId = id;
    return true;
}

void CPetUILogic::OpenUI(unsigned int petTemplateId)
{
    // The companion ids are read afresh on each call, even when the window is already up: a list
    // of "3,7" gives 3 and 7.
    m_companions.clear();
    if (CBulletin* bulletin = CBulletin::GetInstance()) {
        const std::string list = bulletin->GetKoreaOpenBeauty();
        if (!list.empty())
            for (const std::string& part : StrSplit(list, ","))
                m_companions.push_back(StringToInt(part.c_str()));
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // A second open stops here, so the list and the current selection stay as they are and the new
    // template id is not used.
    if (m_window.GetWindow())
        return;
    if (!_InitMainUI())
        return;
    // The page forms were bound from the window, so they are forgotten when it could not be
    // placed.
    if (!m_window.Place()) {
        m_pPageForm = m_pDanceForm = m_pShamanForm = nullptr;
        return;
    }
    if (!_InitPetNameScrollUI(petTemplateId))
        return;
    // Reached only when both window and list are complete; value 1 here pairs with value 2 in
    // CloseUI.
    Operator(kOpenedOp, 1);
}

bool CPetUILogic::_InitMainUI()
{
    if (!m_window.Load(kLayout))
        return false;
    m_window.Bind("flip_area", m_pFlipArea);
    m_window.Bind("pet_form1", m_pPageForm);
    m_window.Bind("dance_form", m_pDanceForm);
    m_window.Bind("shaman_form", m_pShamanForm);
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_icon_u1", m_pMarkUp);
    m_window.Bind("currency_icon_d1", m_pMarkDown);
    m_window.Bind("currency_btn_bangzhu_d1", m_pHelp);
    // All bound widgets are used below without null tests, so a single missing name has to end the
    // setup here.
    if (!m_window.AllBound()) {
        // The missing names go to the log with the placing.
        m_window.Place();
        m_pPageForm = m_pDanceForm = m_pShamanForm = nullptr;
        return false;
    }
    // The caption is looked up apart from the bound names, so it needs its own test. The language
    // table is tested with it because the caption's text comes from there.
    CStaticText* caption = m_window.Find<CStaticText>("static_txt");
    if (!CLanguageWords::GetInstance() || !caption) {
        ReportNoFileInfo("%s", kBadLayout);
        m_window.Close();
        m_pPageForm = m_pDanceForm = m_pShamanForm = nullptr;
        return false;
    }
    caption->SetText(UIText(kCaptionText));
    m_pMarkUp->setZOrder(100);
    m_pMarkDown->setZOrder(100);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnCloseBtnClicked));
    m_pFlipArea->SetContainerMark(m_pMarkUp, m_pMarkDown);
    m_pHelp->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnHelpBtnClicked));
    // The click handler passes on nothing but the widget, so the tag is what carries the help text
    // id to the tips.
    m_pHelp->setTag(kHelpText);
    return true;
}

void CPetUILogic::CloseUI()
{
    // The shade goes first because removing it calls into the node, which must still exist; it
    // lies over a frame inside the window closed below.
    _RemoveShade();
    // These were registered only by the constructor, so from here on the object gets no bag, money
    // or role events, even if OpenUI is called again.
    m_listeners.Clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    // Sent on each call, whether or not a window was up, so a CloseUI followed by the destructor
    // sends it twice.
    Operator(kOpenedOp, 2);
    if (m_window.GetWindow()) {
        m_window.Close();
        m_pPetShow = nullptr;
    }
    m_pNameBtnContainer = nullptr;
    m_pNameBtnGroup = nullptr;
    m_pGoFight = m_pRest = nullptr;
    m_pFightFrame = nullptr;
    m_pPageForm = m_pDanceForm = m_pShamanForm = nullptr;
    m_pGridBatch = nullptr;
    for (engine::Sprite*& frame : m_pSkillFrames)
        frame = nullptr;
    for (CIcon*& icon : m_pSkillIcons)
        icon = nullptr;
    _ClearPageRefs();
}

// Nulls the page widgets that the callbacks test before use. The skill icons and frames are not
// among them; CloseUI clears those itself.
void CPetUILogic::_ClearPageRefs()
{
    m_pAppointBtn = nullptr;
    m_pShamanFrame = nullptr;
    m_pNeedLevel = m_pNeedItem1 = m_pNeedItem2 = m_pNeedMoney = nullptr;
    m_pSkillScroll = nullptr;
    m_pLevelBar = nullptr;
    m_pLevelText = nullptr;
    for (CStaticText*& text : m_pFightTexts)
        text = nullptr;
    m_pZhenQi = m_pMoneyCost = m_pTitle = nullptr;
}

void CPetUILogic::_RemoveShade()
{
    if (!m_pShadeShow)
        return;
    m_pShadeShow->removeFromParentAndCleanup(true);
    m_pShadeShow = nullptr;
}

// ---- the name list ----

bool CPetUILogic::_InitPetNameScrollUI(unsigned int petTemplateId)
{
    // The container doubles as the mark that the list was built, so a second call changes nothing
    // and reports false.
    if (m_pNameBtnContainer)
        return false;
    CWidgetForm* list = CWidgetForm::Node(kNameLayout);
    if (!list)
        return false;
    m_pNameBtnContainer = list;
    m_pNameBtnGroup = dynamic_cast<CRadioGroup*>(list->GetChild("radio_group"));
    m_pGoFight = dynamic_cast<CButton*>(list->GetChild("pet_btn_fight_u1"));
    m_pRest = dynamic_cast<CButton*>(list->GetChild("pet_btn_rest_u1"));
    m_pFightFrame = dynamic_cast<CStaticImage*>(list->GetChild("pet_frame_fight1"));
    // The list is the flip area's from here, so a failure below leaves it there.
    m_pFlipArea->SetContainer(list);
    if (!m_pNameBtnGroup || !m_pGoFight || !m_pRest || !m_pFightFrame)
        return false;
    if (!_FillViewPetScroll())
        return false;
    m_pFlipArea->SetDirection(1);
    m_pFlipArea->SetMinDistance(engine::Size(list->getContentSize().width, 68));

    // An id without a row, such as 0 or a pet hidden by level, falls back to the top row, n - 1.
    // With no rows at all k stays -1 and _SetPetInfoBySel turns it away.
    const int n = static_cast<int>(m_pNameBtnGroup->getChildrenCount());
    int k = _GetIndexByTempId(static_cast<int>(petTemplateId));
    if (k == -1)
        k = n - 1;
    m_nSelFromTop = n - 1 - k;
    // This offset lines the list's top up with the area's top. With a 400 high area and ten rows
    // of 90 it is -500: row 3 wants -270 and gets it, row 7 wants -630 and is held at -500. A list
    // shorter than the area gives a positive value, which also pins it to the top.
    const float lowest = m_pFlipArea->getContentSize().height - list->getContentSize().height;
    if (m_nSelFromTop == 0) {
        m_pFlipArea->SetContainerOffset(engine::Vec2(0, lowest), false);
    } else {
        float y = -static_cast<float>(k) * Px(kRowHeight);
        if (y < lowest)
            y = lowest;
        m_pFlipArea->SetContainerOffset(engine::Vec2(0, y), false);
    }
    m_pNameBtnGroup->SetSelectedButton(k);
    // The page is filled by a direct call, as the click listener is attached only on the next
    // line.
    _SetPetInfoBySel(k);
    m_pNameBtnGroup->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnPetBtnClicked));
    m_pGoFight->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnPetGoFightBtnClicked));
    m_pRest->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnPetGoBackBtnClicked));
    return true;
}

// Rows are added from the bottom up, so ids run downwards and the owned pets come last. With ids 1
// to 4 and only 2 owned, rows 0 to 3 hold 4, 3, 1, 2, which reads 2, 1, 3, 4 from the top.
// _FlashNameArea relies on this order.
bool CPetUILogic::_FillViewPetScroll()
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CPetDataMgr* pets = CPetDataMgr::Inst();
    CRole* hero = CRole::GetInstance();
    if (!templates || !pets || !hero)
        return false;
    const int most = templates->GetTempletObjMaxID(ECT_PET);
    std::vector<int> owned;
    for (int id = most; id >= 1; --id) {
        const CPetTemplateAttribute* record = pets->GetPetTPData(static_cast<unsigned int>(id));
        // One id without a record between 1 and the highest ends the whole fill, so template ids
        // must have no gaps.
        if (!record)
            return false;
        // The level test comes before the ownership test, so it hides owned pets as well. Hidden
        // pets get no row, and a later level change does not add one.
        if (record->GetShowNeedRoleLv() > hero->GetLevel())
            continue;
        if (hero->GetPetInstData(static_cast<unsigned long>(id)))
            owned.push_back(id);
        else
            _AddNameBtnToScroll(id, false);
    }
    for (int id : owned)
        _AddNameBtnToScroll(id, true);
    // Both containers get the same size, with the row height cut to a whole number before it is
    // multiplied. _InitPetNameScrollUI reads this height for its offsets, so the fill must come
    // before them.
    const engine::Size size(static_cast<float>(static_cast<int>(m_pNameBtnContainer->getContentSize().width)),
                            static_cast<float>(static_cast<int>(Px(kRowHeight)) *
                                               static_cast<int>(m_pNameBtnGroup->getChildrenCount())));
    m_pNameBtnGroup->setContentSize(size);
    m_pNameBtnContainer->setContentSize(size);
    return true;
}

bool CPetUILogic::_AddNameBtnToScroll(int petTemplateId, bool owned)
{
    const CPetTemplateAttribute* record = CPetDataMgr::Inst()->GetPetTPData(static_cast<unsigned int>(petTemplateId));
    if (!record)
        return false;
    // The next free row is the group's child count, which makes the new tag one above the last.
    const int r = static_cast<int>(m_pNameBtnGroup->getChildrenCount());
    CheckboxParam param;
    param.name = "checkBox";
    param.size = engine::Size(Px(313), Px(kRowHeight));
    param.isEnable = true;
    param.isPassMsg = false;
    param.isVisible = true;
    param.image = "pet_btn_choose_u.png";
    param.touchImage = "pet_btn_choose_d.png";
    CCheckbox* box = CCheckbox::Node(&param);
    if (!box)
        return false;
    box->SetText(record->GetName());
    _SetNameColor(box, record->GetQuality(), owned);
    m_pNameBtnGroup->AddCheckBox(box, engine::Vec2(0, static_cast<float>(r) * Px(kRowHeight)), 0, r);

    engine::Sprite* head = engine::Sprite::create("head/pet/pethead_" + std::to_string(record->GetPortraitID()) + ".png.bt");
    if (!head)
        return false;
    head->setAnchorPoint(engine::Vec2(0, 0));
    m_pNameBtnContainer->addChild(head, 1, r + kHeadTagBase);
    head->setPosition(engine::Vec2(Px(7), static_cast<float>(r) * Px(kRowHeight) + Px(7)));
    // The dark tint marks a pet not owned yet; _FlashNameArea sets the head back to white once it
    // is gained.
    if (!owned)
        head->setColor(engine::Color3B(50, 50, 50));
    // Written last, so only a row with both its box and its head can be resolved to a pet.
    m_rows[r] = petTemplateId;
    return true;
}

void CPetUILogic::_SetNameColor(CCheckbox* box, unsigned short quality, bool owned)
{
    if (!box)
        return;
    if (!owned) {
        box->SetColor(192, 192, 192);
        return;
    }
    // A quality above 4 leaves the box in the colour it already had.
    switch (quality) {
        case 0: box->SetColor(255, 255, 255); break;
        case 1: box->SetColor(255, 215, 0); break;
        case 2: box->SetColor(0, 201, 87); break;
        case 3: box->SetColor(65, 105, 225); break;
        case 4: box->SetColor(255, 0, 255); break;
        default: break;
    }
}

CCheckbox* CPetUILogic::_RowBox(int row) const
{
    return m_pNameBtnGroup ? dynamic_cast<CCheckbox*>(m_pNameBtnGroup->getChildByTag(row)) : nullptr;
}

engine::Node* CPetUILogic::_RowHead(int row) const
{
    return m_pNameBtnContainer ? m_pNameBtnContainer->getChildByTag(row + kHeadTagBase) : nullptr;
}

std::list<int> CPetUILogic::RowsFromTop() const
{
    // The map runs from the bottom row upwards, so pushing to the front turns the order round.
    std::list<int> out;
    for (const auto& row : m_rows)
        out.push_front(row.second);
    return out;
}

// Sets the buttons, the fight mark and the page for one row. Its result tells whether the row had
// a valid pet, not whether the page could be built.
bool CPetUILogic::_SetPetInfoBySel(int row)
{
    if (row == -1)
        return false;
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    // One pass finds both the pet of this row and the row of the pet now fighting, which may be
    // another one.
    int selected = -1, fightingRow = -1;
    for (const auto& entry : m_rows) {
        if (entry.first == row)
            selected = entry.second;
        const CRolePetInstAttrib* pet = hero->GetPetInstData(static_cast<unsigned long>(entry.second));
        if (pet && pet->GetIsFight())
            fightingRow = entry.first;
    }
    // This test comes before anything is hidden, so a row without a pet leaves the earlier view
    // untouched.
    if (selected == -1 || !_Record(selected))
        return false;
    // All three are hidden first, since each branch below only shows what it needs. The fight mark
    // is shown only for a fighting pet on another row; on its own row the rest button stands
    // instead.
    if (m_pRest) m_pRest->setVisible(false);
    if (m_pGoFight) m_pGoFight->setVisible(false);
    if (m_pFightFrame) m_pFightFrame->setVisible(false);
    const CRolePetInstAttrib* pet = hero->GetPetInstData(static_cast<unsigned long>(selected));
    if (pet) {
        if (pet->GetIsFight()) {
            _ShowGoBackBtn(row);
        } else {
            _ShowGoFightBtn(row);
            if (fightingRow != -1)
                _ShowOnFightImg(fightingRow);
        }
        _InitFitUI(selected);
    } else {
        if (fightingRow != -1)
            _ShowOnFightImg(fightingRow);
        _InitAppointUI(selected);
    }
    return true;
}

namespace {

void PlaceOnRow(CWidget* widget, CCheckbox* box)
{
    // Centres the widget on the row in height, in whole units: a box at 180 that is 90 high and a
    // widget of 45 give 180 + 22 = 202. The x from the layout stays.
    const float y = box->getPositionY() +
                    static_cast<float>(static_cast<int>((box->getContentSize().height - widget->getContentSize().height) / 2));
    widget->setPositionY(y);
    widget->setVisible(true);
}

}  // namespace

// Shows this button and hides the rest button, so the click handlers can swap the two with one
// call.
void CPetUILogic::_ShowGoFightBtn(int row)
{
    CCheckbox* box = _RowBox(row);
    if (!box || !m_pGoFight)
        return;
    PlaceOnRow(m_pGoFight, box);
    m_pGoFight->SetIsEnable(true);
    if (m_pRest)
        m_pRest->setVisible(false);
}

void CPetUILogic::_ShowGoBackBtn(int row)
{
    CCheckbox* box = _RowBox(row);
    if (!box || !m_pRest)
        return;
    PlaceOnRow(m_pRest, box);
    m_pRest->SetIsEnable(true);
    if (m_pGoFight)
        m_pGoFight->setVisible(false);
}

void CPetUILogic::_ShowOnFightImg(int row)
{
    CCheckbox* box = _RowBox(row);
    if (!box || !m_pFightFrame)
        return;
    PlaceOnRow(m_pFightFrame, box);
}

int CPetUILogic::_GetSelectPetId() const
{
    if (!m_pNameBtnGroup)
        return -1;
    // A tag without a map entry gives -1, for instance when nothing is selected or the row's head
    // could not be loaded.
    const auto found = m_rows.find(m_pNameBtnGroup->GetSelectedButtonTag());
    return found == m_rows.end() ? -1 : found->second;
}

int CPetUILogic::_GetIndexByTempId(int petTemplateId) const
{
    for (const auto& entry : m_rows)
        if (entry.second == petTemplateId)
            return entry.first;
    return -1;
}

// ---- handlers ----

void CPetUILogic::_OnCloseBtnClicked(CWidget*)
{
    ::SendMsg(MsgId::kPetWindowClose, nullptr, 0);
    ::SendMsg(MsgId::kPetViewBeautyClose, nullptr, 0);
}

void CPetUILogic::_OnHelpBtnClicked(CWidget* widget)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowHelpTips(widget);
}

void CPetUILogic::_OnPetBtnClicked(CWidget*)
{
    if (!m_pNameBtnGroup)
        return;
    const int s = m_pNameBtnGroup->GetSelectedButtonTag();
    m_nSelFromTop = static_cast<int>(m_pNameBtnGroup->getChildrenCount()) - 1 - s;
    // This has to run before the appoint button is touched below, because it sets up the page for
    // the new row.
    _SetPetInfoBySel(s);
    const int selected = _GetSelectPetId();
    if (selected == -1) {
        SendNoticeMsg(static_cast<Notice_type>(2), UIText(kNoPetText).c_str());
        return;
    }
    CRole* hero = CRole::GetInstance();
    // Template 25 is the one unowned pet that is shown without the appoint button.
    if (m_pAppointBtn && hero && !hero->GetPetInstData(static_cast<unsigned long>(selected)))
        m_pAppointBtn->setVisible(selected != 25);
    if (selected == 3)
        Operator(kPetThreeOp, 0);
}

void CPetUILogic::_OnPetGoFightBtnClicked(CWidget*)
{
    if (!m_pNameBtnGroup)
        return;
    const int s = m_pNameBtnGroup->GetSelectedButtonTag();
    const int selected = _GetSelectPetId();
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(selected)) : nullptr;
    // Without the hero's record there is no instance id to send, so the click is only logged and
    // the buttons stay.
    if (!pet) {
        ReportNoFileInfo("点击出战，根据模板ID[%u]获得宠物实例数据失败", static_cast<unsigned int>(selected));
        return;
    }
    SendPetRequest(MsgId::kPetCallOut, pet->GetInstID());
    // The buttons swap now; the server's 110108 brings the record.
    _ShowGoBackBtn(s);
    // The mark may still stand on the pet that fought before, so it is hidden at once. Until the
    // server's record arrives, selecting a row again shows the old state, since GetIsFight is read
    // from that record.
    if (m_pFightFrame)
        m_pFightFrame->setVisible(false);
    Operator(kFightOp, 0);
}

void CPetUILogic::_OnPetGoBackBtnClicked(CWidget*)
{
    if (!m_pNameBtnGroup)
        return;
    const int s = m_pNameBtnGroup->GetSelectedButtonTag();
    const int selected = _GetSelectPetId();
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(selected)) : nullptr;
    if (!pet) {
        ReportNoFileInfo("点击休息，根据模板ID[%u]获得宠物实例数据失败", static_cast<unsigned int>(selected));
        return;
    }
    SendPetRequest(MsgId::kPetRest, pet->GetInstID());
    // The fight mark needs no change here: while the selected pet fights, _SetPetInfoBySel keeps
    // it hidden.
    _ShowGoFightBtn(s);
    Operator(kFightOp, 0);
}

void CPetUILogic::OnViewBeautyGirlClicked(CWidget*)
{
    const int selected = _GetSelectPetId();
    CDataBuff out;
    out.PushInt(selected);
    ::SendMsg(MsgId::kPetViewBeautyOpen, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CPetUILogic::_OnSkillBtnClicked(CWidget* widget)
{
    for (int cell = 0; cell < kSkillCells; ++cell) {
        if (!widget || m_pSkillIcons[cell] != widget)
            continue;
        const auto skill = m_skillMap.find(cell);
        if (skill == m_skillMap.end())
            return;
        const engine::Size& size = widget->getContentSize();
        // The tip is placed at the icon's centre, half its size from its position.
        const engine::Vec2 at = widget->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowPetSkillTips(skill->second, at);
        return;
    }
}

void CPetUILogic::_OnSkillBtnDubbleClicked(CWidget* widget)
{
    int cell = -1;
    // The search starts at 1, so a double click on cell 0 sends nothing, while a single click
    // there still shows its tip.
    for (int i = 1; i < kSkillCells; ++i)
        if (widget && m_pSkillIcons[i] == widget)
            cell = i;
    if (cell == -1)
        return;
    const auto skill = m_skillMap.find(cell);
    const int selected = _GetSelectPetId();
    if (skill == m_skillMap.end() || selected == -1)
        return;
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(selected)) : nullptr;
    const CPetTemplateAttribute* record = _Record(selected);
    if (!pet || !record)
        return;
    const int held = static_cast<int>(pet->GetSkills().size());
    // Picks the next slot after those filled and returns to 1 when they are full. With
    // GetNumShiftSkill at 3, holding 0, 1 or 2 skills gives slot 1, 2 or 1.
    const int slot = held < static_cast<int>(record->GetNumShiftSkill()) - 1 ? held + 1 : 1;
    CDataBuff out;
    // The order is fixed: message id, 64-bit instance id, slot, skill id.
    out.PushInt(static_cast<int>(MsgId::kPetChooseSkill));
    out.PushUInt64(pet->GetInstID());
    out.PushInt(slot);
    out.PushInt(skill->second);
    SendMsgToServer(out.GetData(), out.GetLength(), 0);
    // _ClearPageRefs nulls the scroll but not the frames, so the scroll is what tells whether the
    // frames' page is still there.
    if (!m_pSkillScroll)
        return;
    // Only slots 1 and 2 have a frame to move; for a higher slot the request goes out and nothing
    // changes on screen.
    engine::Sprite* frame = slot == 1 ? m_pSkillFrames[1] : slot == 2 ? m_pSkillFrames[2] : nullptr;
    if (!frame)
        return;
    // Cells fill two rows of six from the top left, while y grows upwards. Cell 3 lands at (259,
    // 111) and cell 8 at (185, 37), before Px.
    const float column = static_cast<float>(cell % 6), rowIndex = static_cast<float>(1 - cell / 6);
    frame->setPosition(engine::Vec2(Px((column + 0.5f) * 74), Px((rowIndex + 0.5f) * 74)));
    frame->setVisible(true);
}

// ---- events ----

void CPetUILogic::_CallBackRoleLevelChange(CDeffenderAttrChanged& event)
{
    CRole* hero = CRole::GetInstance();
    // Other entities and other attribute kinds come through the same event; only kind 4 of the
    // hero carries a level in nValue.
    if (!hero || event.llEntityId != hero->GetEntityID() || event.nKind != 4)
        return;
    const int level = event.nValue;
    const int selected = _GetSelectPetId();
    CPet* pet = _PetTemplet(selected);
    const CPetTemplateAttribute* record = pet ? pet->GetTemplateAttrib() : nullptr;
    if (!record)
        return;
    const bool owned = hero->GetPetInstData(static_cast<unsigned long>(selected)) != nullptr;
    if (!owned) {
        if (m_pNeedLevel) {
            m_pNeedLevel->SetText(std::to_string(record->GetRoleLv()));
            // Reaching the needed level exactly already counts as met: with 30 needed, 29 is red
            // and 30 is green.
            if (level < record->GetRoleLv())
                m_pNeedLevel->SetColor(227, 23, 13);
            else
                m_pNeedLevel->SetColor(0, 201, 87);
        }
        return;
    }
    // Past the pet's highest level the page keeps its last numbers. The zero test also guards the
    // division for the bar, where level 30 of 60 gives 50 percent.
    if (level > record->GetMaxLv() || record->GetMaxLv() == 0)
        return;
    if (m_pLevelText)
        m_pLevelText->SetText(std::to_string(level) + "/" + std::to_string(record->GetMaxLv()));
    if (m_pLevelBar)
        m_pLevelBar->SetPercentage(static_cast<float>(level) / static_cast<float>(record->GetMaxLv()) * 100.f);
    // The values are read from the template object after it has been set to the new level, so this
    // call must stay before the getters. Their order must match m_pFightTexts.
    pet->FlashTPAttribByLv(level);
    const long long values[5] = {pet->GetMaxpHP(), pet->GetAttack(), pet->GetAttackSpeed(), pet->GetCrit(),
                                 pet->GetDodge()};
    for (int i = 0; i < 5; ++i)
        if (m_pFightTexts[i])
            m_pFightTexts[i]->SetText(std::to_string(values[i]));
}

void CPetUILogic::_CallBackBagItemChange(CCBackPackItemUpdate& event)
{
    const CPetTemplateAttribute* record = _Record(_GetSelectPetId());
    if (!record)
        return;
    const CPetTemplateAttribute::ItemList& items = record->GetneedItem();
    CStaticText* labels[2] = {m_pNeedItem1, m_pNeedItem2};
    // There are two labels, so items past the second are not shown, and a shorter list leaves the
    // rest alone.
    for (size_t i = 0; i < 2 && i < items.size(); ++i) {
        const unsigned int itemId = items[i].first;
        const unsigned short need = items[i].second;
        CTempletMgr* templates = CTempletMgr::GetInstance();
        CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, itemId)) : nullptr;
        const std::string text = item ? item->GetItemName() + "(" + std::to_string(need) + ")" : std::string();
        // Only the label of the item that changed is rewritten; an event without an item changes
        // none.
        if (!labels[i] || !event.pItem || event.pItem->GetTempleteId() != itemId)
            continue;
        labels[i]->SetText(text);
        CBackPackage* bag = CBackPackage::GetInstance();
        // The count comes from the bag rather than from the event. With 3 needed, holding 2 gives
        // red and 3 gives green.
        if (bag && bag->GetItemNum(static_cast<int>(itemId)) < need)
            labels[i]->SetColor(227, 23, 13);
        else
            labels[i]->SetColor(0, 201, 87);
    }
}

void CPetUILogic::_UpdateZhenQi(CRoleAttrChanged& event)
{
    // Only page kind 3, the training view, shows this attribute, so other kinds skip the work.
    if (event.nAttr != 3 || m_nPageKind != 3)
        return;
    const int selected = _GetSelectPetId();
    const CPetTemplateAttribute* record = _Record(selected);
    if (selected == -1)
        return;
    CRole* hero = CRole::GetInstance();
    if (m_pZhenQi && record && hero) {
        if (static_cast<unsigned int>(hero->GetZhenQi()) < static_cast<unsigned int>(record->GetMLUseZhenQi()))
            m_pZhenQi->SetColor(255, 0, 0);
        else
            m_pZhenQi->SetColor(0, 201, 87);
    }
    SetMLNeed(selected);
}

void CPetUILogic::_CallBackMoneyChange(CCMoneyUpdate& event)
{
    // The owned page's own cost labels are what a money change recolours.
    if (event.nKind != 0)
        return;
    const int selected = _GetSelectPetId();
    // Kinds 2 and 3 have their requirements redone as a whole. Otherwise the appointment label is
    // coloured by comparing the event's value with the price, and an equal amount is enough.
    if (m_nPageKind == 2 && m_pMoneyCost)
        _SetFitNeed(selected);
    else if (m_nPageKind == 3 && m_pMoneyCost)
        SetMLNeed(selected);
    else if (m_pNeedMoney) {
        const CPetTemplateAttribute* record = _Record(selected);
        if (record)
            m_pNeedMoney->SetColor(event.nValue < record->GetConsumeMoney() ? engine::Color3B(227, 23, 13)
                                                                           : engine::Color3B(0, 201, 87));
    }
}

// ---- refresh after a gained pet, and the frame ----

int CPetUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // The result is 1 in every case, so it does not tell whether the message was used.
    if (id != MsgId::kPetGained)
        return 1;
    CDataParse in(payload, length);
    const unsigned int gained = in.ReadUINT();
    // Only the first four bytes are needed and further ones are ignored, unlike the exact size
    // that ReadOpenPayload asks for.
    if (in.Failed()) {
        ReportNoFileInfo("218 of %u bytes cut short, dropped", length);
        return 1;
    }
    // Just the id and a flag are kept, as the redraw may have to wait in Update. A second message
    // before that replaces the id.
    m_nGainedPet = static_cast<int>(gained);
    m_bRefreshWanted = true;
    return 1;
}

void CPetUILogic::_FlashUI()
{
    if (!m_window.GetWindow())
        return;
    // The list must go first: it moves the selection to the gained pet's new row, and the view
    // reads that selection. If the list could not change, the page is left alone.
    if (_FlashNameArea())
        _FlashViewArea();
}

bool CPetUILogic::_FlashViewArea()
{
    return m_pNameBtnGroup && _SetPetInfoBySel(m_pNameBtnGroup->GetSelectedButtonTag());
}

// Moves the gained pet up to its place among the owned rows and selects it. With rows 0 to 3
// holding 4, 3, 1, 2, only 2 owned and 3 gained, k is 1 and i is 3: pet 1 drops to row 1 and pet 3
// takes row 2, so the rows become 4, 1, 3, 2.
bool CPetUILogic::_FlashNameArea()
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pNameBtnGroup || _GetSelectPetId() == -1)
        return false;
    const int gained = m_nGainedPet;
    const int k = _GetIndexByTempId(gained);
    // Rows are the group's check boxes; a row whose head failed has no map entry.
    const int n = static_cast<int>(m_pNameBtnGroup->getChildrenCount());
    // i is the lowest row with an owned pet of a smaller id, and the gained one goes just below
    // it. With none it stays n, which means the top row.
    int i = n;
    for (const auto& entry : m_rows)
        if (hero->GetPetInstData(static_cast<unsigned long>(entry.second)) && entry.second < gained) {
            i = entry.first;
            break;
        }
    // Both nodes are fetched before the loop, because the first row moved down takes tag k as well
    // and a later lookup by tag could find the wrong one.
    CCheckbox* box = _RowBox(k);
    engine::Node* head = _RowHead(k);
    if (k == -1 || !box || !head)
        return false;
    const CPetTemplateAttribute* record = CPetDataMgr::Inst()->GetPetTPData(static_cast<unsigned int>(gained));
    _SetNameColor(box, record ? record->GetQuality() : 0, true);
    head->setColor(engine::Color3B(255, 255, 255));
    const float step = Px(kRowHeight);
    // Goes upwards, so each target tag and map entry has already been read before it is
    // overwritten.
    for (int c = k + 1; c < i; ++c) {
        CCheckbox* moving = _RowBox(c);
        engine::Node* movingHead = _RowHead(c);
        if (!moving || !movingHead)
            break;
        moving->setPositionY(moving->getPositionY() - step);
        movingHead->setPositionY(movingHead->getPositionY() - step);
        moving->setTag(c - 1);
        movingHead->setTag(c - 1 + kHeadTagBase);
        m_rows[c - 1] = m_rows[c];
    }
    // The gained row rises by as many steps as rows went down. If it is already in place, i is k +
    // 1 and nothing moves, so a repeated message does no harm.
    box->setPositionY(box->getPositionY() + static_cast<float>(i - k - 1) * step);
    head->setPositionY(box->getPositionY() + Px(7));
    box->setTag(i - 1);
    head->setTag(i - 1 + kHeadTagBase);
    m_rows[i - 1] = gained;
    m_pNameBtnGroup->SortChildrenByTag();
    // The new row is i - 1, so its distance from the top, n - 1 - (i - 1), is n - i.
    m_nSelFromTop = n - i;
    m_pNameBtnGroup->SetSelectedButton(i - 1);
    return true;
}

void CPetUILogic::Update(float dt)
{
    // A refresh rebuilds the page, so it waits while an appointment is running and not done; with
    // none running it happens in this tick.
    if (m_bRefreshWanted && !(m_bAppointRunning && !m_bAppointDone)) {
        m_bRefreshing = true;
        _FlashUI();
        // Cleared whatever _FlashUI managed to do, so a refresh is tried once and not repeated in
        // each tick.
        m_bRefreshWanted = false;
        m_bAppointRunning = false;
        m_bAppointDone = false;
        m_bRefreshing = false;
    }
    switch (m_nPageState) {
        case kIdle:
            if (m_pPetShow) {
                // The figure's action is started again whenever it has finished, which keeps it
                // moving while the page is idle.
                if (m_pPetShow->GetCurAniId() == kFigureAction && m_pPetShow->IsFinish())
                    m_pPetShow->OnPlay(kFigureAction, 0, -1, 0, 0.15f);
                // The shade takes three steps over several ticks: action 47 ends, 48 plays, then
                // it is removed. The pointer is null after the removal, so the branches must stay
                // exclusive.
                if (m_pShadeShow && m_pShadeShow->GetCurAniId() == kEffectEnd && m_pShadeShow->IsFinish())
                    _RemoveShade();
                else if (m_pShadeShow && m_pShadeShow->GetCurAniId() == kFigureAction && m_pShadeShow->IsFinish())
                    m_pShadeShow->OnPlay(kEffectEnd, 0, 1, 0, 0.15f);
            }
            break;
        case kAppointing: _UpdateAppoint(); break;
        case kFitting: _UpdateFit(dt); break;
        case kTraining: UpdateML(dt); break;
        default: break;
    }
}

}  // namespace Dax
