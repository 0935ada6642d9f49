// The spouse page of the amulet window: the mate form with its couple-skill and ring icons
// and the leave messages, the attribute form, the page a hero without a spouse sees, and the
// spouse's record from the server.

#include <string>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "Config/CItem.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Layer.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// The three layouts become separate retained forms. The attribute form is placed inside the mate
// form, and so is the no-spouse page.
const char* const kMateLayout = "ui/mymate.ui";
const char* const kAttrLayout = "ui/mymate_ab.ui";
const char* const kNoMateLayout = "ui/mate_intr.ui";
const char* const kGrid = "currency_grid_min.png";
// The position here is the icon's tag: icon1 to icon4 take entries 0 to 3. Building, enabling and
// the tip handler all index this array, so a reorder moves picture, grey cover and tip together.
const int kCoupleSkills[4] = {25008, 25009, 25006, 25007};
const int kRingSkill = 25005;
const int kWeddingBuff = 9172;
const int kGreyTag = 10;
// Row i of the attribute form pairs kAttrTypes[i] with kAttrLabels[i], so the two arrays must keep
// the same order and length. Row 12 has type 0 and is filled from nFightPower, not by a type
// lookup.
const int kAttrTypes[13] = {1, 2, 8, 9, 10, 3, 11, 12, 14, 13, 16, 17, 0};
const int kAttrLabels[13] = {105820001, 105820002, 105820003, 105820004, 105820005, 105820006, 105820007,
                             105820008, 105820009, 105820010, 105820011, 105820012, 100210030};

std::string SkillPicture(int skill) { return "skill_60_" + std::to_string(skill) + ".png"; }

int HeroRing()
{
    CRole* hero = CRole::GetInstance();
    // Without a hero the result is -1, which OnRingIcon rejects because it accepts only ids above
    // 0.
    return hero ? hero->GetMarryInfo().nValue2 : -1;
}

template <class T>
T* Find(CWidgetForm* form, const std::string& name)
{
    // A null form, a missing child and a child of another widget class all come back as null, so
    // callers need a single check.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// A label the page reports when it is missing.
bool Label(CWidgetForm* form, const std::string& name, int text)
{
    CStaticText* label = Find<CStaticText>(form, name);
    if (!label) {
        marriage::ReportMissing(name);
        return false;
    }
    label->SetText(marriage::Word(text));
    return true;
}

// The extra reference belongs to the member that stores the form and keeps it alive while it has
// no parent. Release gives it back.
CWidgetForm* LoadRetained(const char* layout)
{
    CWidgetForm* form = CWidgetForm::Node(layout);
    if (form)
        form->retain();
    return form;
}

// Counterpart of LoadRetained; takes the member by reference so that it ends up null, and a second
// call does nothing.
void Release(CWidgetForm*& form)
{
    if (!form)
        return;
    // The member is cleared before the node is detached, so code that runs during the removal
    // finds null rather than a form being torn down. The local pointer stays valid until release,
    // since our reference is still held.
    CWidgetForm* gone = form;
    form = nullptr;
    gone->removeFromParentAndCleanup(true);
    gone->release();
}

void ShowSkillTip(const SkillData_add& skill, const std::string& key)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!tips)
        return;
    CDataBuff text;
    text.PushString(key);
    // Kind 1 goes to the active skill tip and any other kind to the passive one; both take the
    // same packed key string.
    if (skill.cKind == 1)
        tips->ShowActSkillTips(text.GetData(), static_cast<unsigned int>(text.GetLength()));
    else
        tips->ShowPassSkillTips(text.GetData(), static_cast<unsigned int>(text.GetLength()));
}

void OfflineNotice()
{
    const std::string text = marriage::Word(109620066, "很抱歉您的TA当前不在线,不能进行此操作.");
    SendNoticeMsg(static_cast<Notice_type>(1), text.c_str());
}

void PostByte(unsigned int id, unsigned char value) { ::SendMsg(id, &value, 1); }

}  // namespace

// Asks the server for the spouse's record, then builds the mate form into the window's empty
// mymate_form place. The answer arrives separately through ResSpouseInfo, which fills in the forms
// built here.
void CMarriageLogic::ShowMate()
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* window = nullptr;
    if (widgets)
        for (engine::Node* child : widgets->getChildren()) {
            CWidgetForm* form = dynamic_cast<CWidgetForm*>(child);
            if (form && form->GetName() == "wedding") {
                window = form;
                break;
            }
        }
    // Without an open window named wedding nothing is requested or built.
    if (!window)
        return;
    // Sent before the check for existing children, so showing a page that is already built still
    // asks for fresh data.
    ReqSpouseInfo();
    CWidgetForm* page = Find<CWidgetForm>(window, "mymate_form");
    if (!page || !page->getChildren().empty())
        return;
    page->SetIsPassMsg(false);
    // A failed build leaves m_pMateForm set with some of its parts missing, and InitMateForm would
    // report success for it next time. Destroying it here makes the next ShowMate start from
    // nothing.
    if (!InitMateForm()) {
        DestroyMateForm();
        return;
    }
    // A node can have only one parent, so the form is attached only while it has none.
    if (!m_pMateForm->getParent())
        page->addChild(m_pMateForm);
}

void CMarriageLogic::DisableMate() { DestroyMateForm(); }

// Builds the whole page once: buttons, icons, scroll area and labels, then the equipment,
// attribute and no-spouse forms. It returns false at the first missing part without undoing the
// earlier steps; the caller must then call DestroyMateForm.
bool CMarriageLogic::InitMateForm()
{
    if (m_pMateForm)
        return true;
    m_pMateForm = LoadRetained(kMateLayout);
    if (!m_pMateForm)
        return false;
    m_pMateForm->SetIsPassMsg(false);
    const WidgetCallBack taps[3] = {static_cast<WidgetCallBack>(&CMarriageLogic::OnNewSpeakBtn),
                                    static_cast<WidgetCallBack>(&CMarriageLogic::OnChangeRingBtn),
                                    static_cast<WidgetCallBack>(&CMarriageLogic::OnOneDivorceBtn)};
    // All three buttons are looked up before any gets text or a listener. Buttons are named from
    // 1, while the array, the texts and taps count from 0.
    for (int i = 0; i < 3; ++i)
        if (!(m_pMateBtns[i] = Find<CButton>(m_pMateForm, "currency_btn_carmine_u" + std::to_string(i + 1))))
            return false;
    for (int i = 0; i < 3; ++i) {
        m_pMateBtns[i]->SetText(marriage::Word(109420016 + i));
        m_pMateBtns[i]->SetEventListener(this, taps[i]);
    }
    CRole* hero = CRole::GetInstance();
    const bool married = HaveBeenMarried();
    for (int n = 0; n < 4; ++n) {
        CIcon* icon = Find<CIcon>(m_pMateForm, "icon" + std::to_string(n + 1));
        if (!icon)
            return false;
        m_pCoupleSkillIcons[n] = icon;
        // OnCouplesSkillIcon reads this tag back as the index into kCoupleSkills.
        icon->setTag(n);
        icon->SetBottonImage(kGrid);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnCouplesSkillIcon));
        const int skill = kCoupleSkills[n];
        // The two skills a couple learns later are greyed until the hero has them.
        if ((skill == 25006 || skill == 25007) && married && hero && !hero->GetSkill(skill)) {
            // The cover is a child tagged kGreyTag, so EnableMateFun(false) can remove it without
            // keeping a pointer. It takes the icon's size and sits at z-order 10.
            engine::ColorLayer* grey = engine::ColorLayer::create(engine::Color4B(50, 50, 50, 222),
                                                                  icon->getContentSize().width,
                                                                  icon->getContentSize().height);
            if (grey) {
                grey->setAnchorPoint(engine::Vec2(0.f, 0.f));
                icon->addChild(grey, 10, kGreyTag);
            }
        }
    }
    const int ring = HeroRing();
    if (!(m_pMateRingIcon = Find<CIcon>(m_pMateForm, "icon5")))
        return false;
    // The ring's model id travels in the tag, where OnRingIcon reads it as the template id.
    m_pMateRingIcon->setTag(ring);
    m_pMateRingIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnRingIcon));
    m_pMateRingIcon->SetBottonImage(kGrid);
    for (int k = 0; k < 2; ++k) {
        CIcon* icon = Find<CIcon>(m_pMateForm, "icon" + std::to_string(k + 6));
        if (!icon)
            return false;
        m_pRingSkillIcons[k] = icon;
        // These two icons need two values: the key carries the ring id for the skill tip, and the
        // tag tells the skill icon (0) from the buff icon (1).
        icon->setKey(ring);
        icon->setTag(k);
        icon->SetBottonImage(kGrid);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnRingSkillIcon));
    }
    if (!(m_pSpeakScroll = Find<CScrollWidget>(m_pMateForm, "flip_area1"))) {
        marriage::ReportMissing("flip_area1");
        return false;
    }
    for (int i = 0; i < 4; ++i)
        if (!Label(m_pMateForm, "static_txt" + std::to_string(i + 1), 109410056 + i))
            return false;
    // The equipment form must exist before the visibility calls at the end, which use all three
    // inner forms without a null check.
    CWidgetForm* equipPlace = Find<CWidgetForm>(m_pMateForm, "form1");
    if (!equipPlace || !InitMateEquipForm())
        return false;
    if (!m_pMateEquipForm->getParent())
        equipPlace->addChild(m_pMateEquipForm);
    CWidgetForm* attrPlace = Find<CWidgetForm>(m_pMateForm, "form2");
    if (!attrPlace || !InitMateAttrForm())
        return false;
    if (!m_pMateAttrForm->getParent())
        attrPlace->addChild(m_pMateAttrForm);
    if (!InitNoMateMsg())
        return false;
    if (!m_pNoMateForm->getParent())
        m_pMateForm->addChild(m_pNoMateForm);
    // The no-spouse page and the two spouse forms are mutually exclusive; HaveBeenMarried decides
    // which side shows.
    m_pNoMateForm->setVisible(!married);
    m_pMateAttrForm->setVisible(married);
    m_pMateEquipForm->setVisible(married);
    // Must come after the icons and both button rows are found, because EnableMateFun skips
    // entries that are still null.
    EnableMateFun(married);
    return true;
}

// Takes down the inner forms first, then the mate form that holds them. It also copes with a
// half-built page, since each step accepts null members.
void CMarriageLogic::DestroyMateForm()
{
    DestroyNoMateMsg();
    DestroyMateEquipForm();
    DestroyMateAttrForm();
    // Icons and buttons are children of the mate form and are not retained here, so their pointers
    // are dropped before the form goes.
    for (CIcon*& icon : m_pCoupleSkillIcons)
        icon = nullptr;
    for (CIcon*& icon : m_pRingSkillIcons)
        icon = nullptr;
    m_pMateRingIcon = nullptr;
    m_pSpeakScroll = nullptr;
    for (CButton*& button : m_pMateBtns)
        button = nullptr;
    Release(m_pMateForm);
}

// Loads the attribute form, wires its four buttons and finds the thirteen value texts that
// RefreshMateAttrForm writes. As in InitMateForm, a failure leaves the partial form for the
// destroy call.
bool CMarriageLogic::InitMateAttrForm()
{
    if (m_pMateAttrForm)
        return true;
    m_pMateAttrForm = LoadRetained(kAttrLayout);
    if (!m_pMateAttrForm)
        return false;
    // Texts and handlers are paired by button position; the text ids are deliberately not in
    // numeric order.
    const int texts[4] = {109420019, 109420021, 109420020, 109420022};
    const WidgetCallBack taps[4] = {static_cast<WidgetCallBack>(&CMarriageLogic::OnHisLongYuanBtn),
                                    static_cast<WidgetCallBack>(&CMarriageLogic::OnWeddingBtn),
                                    static_cast<WidgetCallBack>(&CMarriageLogic::OnHisMartialArtsBtn),
                                    static_cast<WidgetCallBack>(&CMarriageLogic::OnTouchHimBtn)};
    for (int i = 0; i < 4; ++i)
        if (!(m_pMateAttrBtns[i] = Find<CButton>(m_pMateAttrForm, "currency_btn_carmine_u" + std::to_string(i + 1))))
            return false;
    for (int i = 0; i < 4; ++i) {
        m_pMateAttrBtns[i]->SetText(marriage::Word(texts[i]));
        m_pMateAttrBtns[i]->SetEventListener(this, taps[i]);
    }
    // Labels and values alternate in the layout: row 0 uses static_txt3 and static_txt4, row 12
    // uses static_txt27 and static_txt28.
    for (int i = 0; i < 13; ++i)
        if (!Label(m_pMateAttrForm, "static_txt" + std::to_string(2 * i + 3), kAttrLabels[i]))
            return false;
    for (int i = 0; i < 13; ++i)
        if (!(m_pMateAttrTexts[i] = Find<CStaticText>(m_pMateAttrForm, "static_txt" + std::to_string(2 * i + 4))))
            return false;
    return true;
}

void CMarriageLogic::DestroyMateAttrForm()
{
    for (CButton*& button : m_pMateAttrBtns)
        button = nullptr;
    for (CStaticText*& text : m_pMateAttrTexts)
        text = nullptr;
    Release(m_pMateAttrForm);
}

bool CMarriageLogic::InitNoMateMsg()
{
    if (m_pNoMateForm)
        return true;
    m_pNoMateForm = LoadRetained(kNoMateLayout);
    if (!m_pNoMateForm)
        return false;
    // Text n has id 109410040 + n - 1, so static_txt1 takes 109410040 and static_txt16 takes
    // 109410055. The mate form's own four labels continue from 109410056.
    for (int n = 1; n <= 16; ++n)
        if (!Label(m_pNoMateForm, "static_txt" + std::to_string(n), 109410040 + n - 1))
            return false;
    return true;
}

void CMarriageLogic::DestroyNoMateMsg() { Release(m_pNoMateForm); }

// Married means the hero's marriage record holds a spouse name; without a hero the answer is
// false.
bool CMarriageLogic::HaveBeenMarried() const
{
    CRole* hero = CRole::GetInstance();
    return hero && !hero->GetMarryInfo().strName.empty();
}

// Switches icons and buttons together. Enabling sets the pictures again, with the ring read afresh
// from the hero; disabling clears and hides them.
void CMarriageLogic::EnableMateFun(bool enable)
{
    for (int n = 0; n < 4; ++n) {
        CIcon* icon = m_pCoupleSkillIcons[n];
        if (!icon)
            continue;
        icon->SetIsEnable(enable);
        icon->SetForeImage(enable ? SkillPicture(kCoupleSkills[n]) : std::string());
        icon->SetForeImageVisible(enable);
        // An icon without a picture should not keep its grey cover. Enabling does not put the
        // cover back; that is done while the form is built.
        if (!enable)
            icon->removeChildByTag(kGreyTag, true);
    }
    if (m_pMateRingIcon) {
        m_pMateRingIcon->SetIsEnable(enable);
        m_pMateRingIcon->SetForeImage(enable ? GetRingImgName(HeroRing()) : std::string());
        m_pMateRingIcon->SetForeImageVisible(enable);
    }
    for (int k = 0; k < 2; ++k) {
        CIcon* icon = m_pRingSkillIcons[k];
        if (!icon)
            continue;
        icon->SetIsEnable(enable);
        // Icon 0 shows the picture of kRingSkill, skill_60_25005.png, and icon 1 a fixed frame;
        // when disabled both get an empty name.
        icon->SetForeImage(!enable ? std::string() : k == 0 ? SkillPicture(kRingSkill) : "wedding_frame_skill.png");
        icon->SetForeImageVisible(enable);
    }
    EnableMateFunBtns(enable);
}

void CMarriageLogic::EnableMateFunBtns(bool enable)
{
    for (CButton* button : m_pMateBtns)
        if (button)
            button->SetIsEnable(enable);
    for (CButton* button : m_pMateAttrBtns)
        if (button)
            button->SetIsEnable(enable);
}

// Takes the server's answer and passes it to the three views. A player id of 0 marks the spouse as
// offline.
void CMarriageLogic::ResSpouseInfo(SOtherInfo& record, std::vector<SMarriageLeaveMsgInfo>& messages)
{
    // Set first, because both refresh calls below read it to decide whether the record is worth
    // showing. The leave messages are refreshed either way.
    m_bMateOnline = record.llPlayerid != 0;
    RefreshMateEquipForm(&record);
    RefreshMateAttrForm(record);
    RefreshSpeak(messages);
}

void CMarriageLogic::RefreshMateAttrForm(const SOtherInfo& record)
{
    // For an offline spouse the texts keep whatever they showed before.
    if (!m_bMateOnline)
        return;
    // Row 1 is experience and is printed from the 64-bit field, because GetValueByAttrType returns
    // an int and would cut it.
    for (int i = 0; i < 12; ++i)
        if (m_pMateAttrTexts[i])
            m_pMateAttrTexts[i]->SetText(i == 1 ? std::to_string(static_cast<long long>(record.llExp))
                                                : std::to_string(GetValueByAttrType(&record, i)));
    if (m_pMateAttrTexts[12])
        m_pMateAttrTexts[12]->SetText(std::to_string(record.nFightPower));
}

// Looks for the row's type in the record's attribute list and uses the first match. Types 1, 2 and
// 3 fall back to the record's own fields; any other type, or a bad index, gives 0.
int CMarriageLogic::GetValueByAttrType(const SOtherInfo* record, int index) const
{
    if (!record || index < 0 || index > 12)
        return 0;
    const int type = kAttrTypes[index];
    for (const SPlayerAttributeItem& item : record->vAttributes)
        if (item.nType == type)
            return item.nValue;
    switch (type) {
    case 1: return record->nLevel;
    // Keeps the low 32 bits: an experience of 4294967301 comes out as 5.
    case 2: return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(record->llExp) & 0xFFFFFFFFull));
    case 3: return record->nZhenqi;
    default: return 0;
    }
}

void CMarriageLogic::RefreshSpeak(std::vector<SMarriageLeaveMsgInfo>& messages)
{
    CWidgetForm* list = CreateLeaveMsgForm(messages);
    if (!list || !m_pSpeakScroll)
        return;
    m_pSpeakScroll->SetContainer(list);
    m_pSpeakScroll->SetDirection(1);
    m_pSpeakScroll->SetCanFreeMove(true);
    // Lines up the top of the list with the top of the view. With a view 300 high and a list 500
    // high the offset is -200; a list of 100 gets +200.
    m_pSpeakScroll->SetContainerOffset(
        engine::Vec2(0.f, m_pSpeakScroll->getContentSize().height - list->getContentSize().height), false);
}

void CMarriageLogic::OnNewSpeakBtn(CWidget*) { OpenSpeakForm(); }

void CMarriageLogic::OnChangeRingBtn(CWidget*)
{
    // A hero who already wears kBestRing gets a report message instead of the change form.
    if (HeroRing() != kBestRing) {
        OpenRingChange();
        return;
    }
    CReportMessageEvent report;
    report.nType = 2;
    report.strText = marriage::Word(109410127);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

void CMarriageLogic::OnOneDivorceBtn(CWidget*) { OpenDivorceForm(); }

// Turns the icon's tag into a skill id and shows its tip under the key id_1, for example 25008_1.
void CMarriageLogic::OnCouplesSkillIcon(CWidget* icon)
{
    const int tag = icon ? icon->getTag() : -1;
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (tag < 0 || tag > 3 || !skills)
        return;
    const int id = kCoupleSkills[tag];
    SkillData_add* skill = skills->GetSkillData(id);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!skill || !tips)
        return;
    const std::string key = std::to_string(id) + "_1";
    CRole* hero = CRole::GetInstance();
    // An active skill the hero has not learned gets the wedding tip; learned active skills and all
    // other kinds get the normal tip.
    if (skill->cKind == 1 && (!hero || !hero->GetSkill(id)))
        tips->ShowWeddingSkillTips(key);
    else
        ShowSkillTip(*skill, key);
}

// Also serves the ring in the equipment view through OnRingClickIcon, so the ring id must come
// from the clicked icon's tag and not from the hero.
void CMarriageLogic::OnRingIcon(CWidget* icon)
{
    const int ring = icon ? icon->getTag() : 0;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (ring <= 0 || !tips || !templates)
        return;
    // The template itself: the tip may keep what it shows.
    if (CItem* item = dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(ring))))
        tips->ShowRingTips(item, 14);
}

// Tag 0 shows the ring skill's tip, with a key built from the ring id stored in the icon's key;
// the other icon shows the wedding buff.
void CMarriageLogic::OnRingSkillIcon(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    if (icon->getTag() == 0) {
        CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
        SkillData_add* skill = skills ? skills->GetSkillData(kRingSkill) : nullptr;
        if (skill)
            ShowSkillTip(*skill, marriage::RingSkillKey(icon->getKey()));
        return;
    }
    CBuffDataMgr* buffs = CBuffDataMgr::GetInstance();
    SBuffData* buff = buffs ? buffs->GetBuffData(kWeddingBuff) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (buff && tips)
        tips->ShowWeddingBuffTips(*buff);
}

// Sends message 354 with value 1 when the spouse is online; OnHisMartialArtsBtn sends the same
// message with 2. Offline, the hero gets a notice and nothing is sent.
void CMarriageLogic::OnHisLongYuanBtn(CWidget*)
{
    if (IsMateOnline())
        PostByte(354, 1);
    else
        OfflineNotice();
}

void CMarriageLogic::OnWeddingBtn(CWidget*) { ::SendMsg(345, nullptr, 0); }

void CMarriageLogic::OnHisMartialArtsBtn(CWidget*)
{
    if (IsMateOnline())
        PostByte(354, 2);
    else
        OfflineNotice();
}

void CMarriageLogic::OnTouchHimBtn(CWidget*)
{
    CDataBuff request;
    request.PushInt(163216);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace Dax
