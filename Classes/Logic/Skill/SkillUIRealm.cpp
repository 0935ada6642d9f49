// The martial realm page of the skill book: the map of the eight realms, the eight
// attribute rows with their bars, the hero's true qi, and below them one of three forms
// (activation, strengthening, break-through). Every selection derives the whole page
// again from the hero's realm record and the realm table; the page keeps no selection.
#include "Logic/Skill/SkillUI.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/RefPtr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CSkillUI.log";
const char* const kSheet = "ui/wushustate.plist";
const char* const kPageLayout = "ui/wushustate.ui";
const char* const kNotActiveLayout = "ui/wushustate_xia_weijihe.ui";
const char* const kStrongLayout = "ui/wushustate_xia_qianghua.ui";
const char* const kBreakLayout = "ui/wushustate_xia_tp_wc_zg.ui";
const char* const kFormButton = "currency_btn711";
const char* const kSelectEffectKey = "ui/mb_jjhq";

// Ids without a name of their own yet.

const int kPageTag = 1;
const int kPageZ = 100;
const int kEffectZ = 10010;
const int kHighestRealm = 8;
const int kActivateItem = 18137;
const int kMallTab = 4;
const int kKeyStrong = 1;
const int kKeyBreak = 2;
const int kIntegerFormat = 1;
const int kPercentFormat = 2;
const int kIgnoreDefenceSlot = 9;
const int kBowSlot = 10;
const double kEpsilon = 0.0000001;

const char* const kIconNames[CSkillUI::kRealmCount] = {
    "wushustate_btn_chu_u1", "wushustate_btn_gao_u1",  "wushustate_btn_wu_u1",  "wushustate_btn_xia_u1",
    "wushustate_btn_yi_u1",  "wushustate_btn_ying_u1", "wushustate_btn_zun_u1", "wushustate_btn_sheng_u1"};
const char* const kRealmEffects[CSkillUI::kRealmCount] = {"ui/mb_chu", "ui/mb_gao",  "ui/mb_wu",  "ui/mb_xia",
                                                          "ui/mb_yi",  "ui/mb_ying", "ui/mb_zun", "ui/mb_sheng"};

// One attribute row: where it reads in the table, its widgets and its texts.
struct SRowSpec {
    int slot;
    int nameId;
    const char* name;
    const char* nameTxt;
    const char* valueTxt;
    const char* bar;
    const char* frame;
    const char* plus;
    const char* step;
    int format;
    int gainLabelId;
    const char* gainLabel;
    int limitLabelId;
    const char* limitLabel;
    const char* activeGain;  // activation form
    const char* activeLimit; // activation form
    const char* strongGain;  // strengthening form
};

const SRowSpec kRows[CSkillUI::kRealmCount] = {
    {4, 108310020, "生命", "static_txt8", "static_txt9", "currency_frame_load4", "currency_frame_074",
     "currency_icon_plus4", "static_txt13", kIntegerFormat, 101120044, "生命: +", 101120045, "生命", "static_txt3",
     "static_txt5", "static_txt5"},
    {5, 108310030, "内力", "static_txt6", "static_txt7", "currency_frame_load3", "currency_frame_073",
     "currency_icon_plus3", "static_txt12", kIntegerFormat, 101120046, "内力: +", 101120047, "内力", "static_txt4",
     "static_txt6", "static_txt6"},
    {0, 108310040, "攻击", "static_txt4", "static_txt5", "currency_frame_load2", "currency_frame_072",
     "currency_icon_plus2", "static_txt11", kIntegerFormat, 101120048, "攻击: +", 101120049, "攻击", "static_txt7",
     "static_txt9", "static_txt7"},
    {1, 108310050, "防御", "static_txt2", "static_txt3", "currency_frame_load1", "currency_frame_071",
     "currency_icon_plus1", "static_txt10", kIntegerFormat, 101120050, "防御: +", 101120051, "防御", "static_txt8",
     "static_txt10", "static_txt8"},
    {2, 108310060, "暴击等级", "static_txt81", "static_txt91", "currency_frame_load41", "currency_frame_0741",
     "currency_icon_plus41", "static_txt131", kIntegerFormat, 101120052, "暴击等级: +", 101120053, "暴击等级",
     "static_txt11", "static_txt13", "static_txt9"},
    {3, 108310070, "闪避等级", "static_txt61", "static_txt71", "currency_frame_load31", "currency_frame_0731",
     "currency_icon_plus31", "static_txt121", kIntegerFormat, 101120054, "闪避等级: +", 101120055, "闪避等级",
     "static_txt12", "static_txt14", "static_txt10"},
    {9, 108310080, "无视防御", "static_txt41", "static_txt51", "currency_frame_load21", "currency_frame_0721",
     "currency_icon_plus21", "static_txt111", kIntegerFormat, 101120056, "无视防御: +", 101120057, "无视防御",
     "static_txt15", "static_txt17", "static_txt11"},
    {10, 108310090, "弓箭几率", "static_txt21", "static_txt31", "currency_frame_load11", "currency_frame_0711",
     "currency_icon_plus11", "static_txt101", kPercentFormat, 101120058, "弓箭几率: +", 101120059, "弓箭几率",
     "static_txt16", "static_txt18", "static_txt12"},
};

std::string Word(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? std::string(words->GetLanguageData(id, fallback)) : std::string(fallback);
}

// Integer: decimal. Percent: hundredths as "1.50%".
std::string Figure(long long value, int format)
{
    if (format == kPercentFormat) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(value) / 100.0);
        return text;
    }
    return std::to_string(value);
}

void Show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void SetWord(CStaticText* text, int id, const char* fallback)
{
    if (text)
        text->SetText(Word(id, fallback));
}

// A fixed text of a form; false when the widget is missing.
bool FixedText(CWidgetForm* form, const char* name, int id, const char* fallback)
{
    CStaticText* text = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
    if (!text) {
        CLoging::Inst().Log(kLog, "the realm page lacks %s", name);
        return false;
    }
    text->SetText(Word(id, fallback));
    return true;
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

const SRealmBasicData* RealmData(int id)
{
    CRealmBasicDataMgr* table = CRealmBasicDataMgr::GetInstance();
    return table ? table->GetRealmBasicData(id) : nullptr;
}

SRealmInfo HeroRealm()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetRealmInfo() : SRealmInfo();
}

unsigned int HeroZhenQi()
{
    CRole* hero = CRole::GetInstance();
    return hero ? static_cast<unsigned int>(hero->GetZhenQi()) : 0u;
}

// The value of a slot after count strengthenings, without overflow.
long long SlotValue(int start, int count, int gain)
{
    return static_cast<long long>(start) + static_cast<long long>(count) * gain;
}

} // namespace

void CSkillUI::_ForgetRealmPage()
{
    for (int i = 0; i < kRealmCount; ++i) {
        m_pRealmIcon[i] = nullptr;
        m_pRealmLine[i] = nullptr;
        m_pCurRealmMark[i] = nullptr;
        m_realmAttr[i] = SRealmAttrProgress();
        m_pStrongAttrTxt[i] = nullptr;
    }
    m_pZhenQiTxt = nullptr;
    m_pTopForm = m_pBottomForm = nullptr;
    m_pSelectEffect = m_pRealmEffect = nullptr;
    m_pNotActiveForm = m_pStrongForm = m_pBreakForm = nullptr;
    m_pActiveRealmBtn = m_pStrongBtn = m_pBreakBtn = nullptr;
    m_pStrongCostLabel = m_pStrongCostTxt = m_pStrongRateTxt = nullptr;
    m_pBreakStateTxt = m_pBreakNewAttrTxt = m_pBreakNewAttr1Txt = m_pBreakNewAttr2Txt = nullptr;
}

bool CSkillUI::InitRealmForm()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_SkMainForm || !m_pRealmForm || !m_pRealmCheck)
        return false;
    m_pRealmForm->removeChildByTag(kPageTag, true);
    // The page just dropped took every widget and effect remembered of it along.
    _ForgetRealmPage();
    engine::RefPtr<CWidgetForm> page = CWidgetForm::Node(kPageLayout);
    if (!page) {
        CLoging::Inst().Log(kLog, "%s cannot be read", kPageLayout);
        return false;
    }
    // Every stop below drops the page; none of its widgets may stay remembered.
    auto stop = [this](const char* what) {
        CLoging::Inst().Log(kLog, "the realm page stops: %s", what);
        _ForgetRealmPage();
        return false;
    };

    for (int i = 0; i < kRealmCount; ++i) {
        const SRowSpec& spec = kRows[i];
        SRealmAttrProgress& row = m_realmAttr[i];
        row.m_pNameTxt = Child<CStaticText>(page, spec.nameTxt);
        row.m_pValueTxt = Child<CStaticText>(page, spec.valueTxt);
        row.m_pProgress = Child<CProgressUI>(page, spec.bar);
        row.m_pFrameImg = Child<CStaticImage>(page, spec.frame);
        row.m_pPlusImg = Child<CStaticImage>(page, spec.plus);
        row.m_pStepTxt = Child<CStaticText>(page, spec.step);
        if (!row.m_pNameTxt || !row.m_pValueTxt || !row.m_pProgress || !row.m_pFrameImg || !row.m_pPlusImg ||
            !row.m_pStepTxt)
            return stop(spec.bar);
    }

    m_pZhenQiTxt = Child<CStaticText>(page, "static_txt1");
    m_pBottomForm = Child<CWidgetForm>(page, "xia");
    m_pTopForm = Child<CWidgetForm>(page, "shang");
    if (!m_pZhenQiTxt || !m_pTopForm)
        return stop("static_txt1 or shang");
    m_pZhenQiTxt->SetText(std::to_string(HeroZhenQi()));
    m_pZhenQiTxt->SetColor(220, 220, 220);

    for (int i = 0; i < kRealmCount; ++i) {
        const int realm = i + 1;
        char line[64], mark[64];
        std::snprintf(line, sizeof line, "wushustate_icon_xian_0%d1", realm);
        std::snprintf(mark, sizeof mark, "wushustate_icon_dqkqh%d", realm);
        m_pRealmIcon[i] = Child<CIcon>(page, kIconNames[i]);
        m_pRealmLine[i] = Child<CStaticImage>(page, line);
        m_pCurRealmMark[i] = Child<CStaticImage>(page, mark);
        CIcon* icon = m_pRealmIcon[i];
        if (!icon || !m_pRealmLine[i] || !m_pCurRealmMark[i])
            return stop(kIconNames[i]);
        icon->setVisible(true);
        icon->SetForeImageVisible(true);
        icon->setKey(i);
        icon->SetIsEnable(true);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::OnRealmIconClick));
    }

    if (!InitRealmNotActiveForm() || !InitRealmStrongForm() || !InitRealmBreakForm())
        return stop("a bottom form");

    bool texts = FixedText(page, "static_txt_jingjieshuxing_fenge", 108310010, "境界属性");
    for (int i = 0; texts && i < kRealmCount; ++i) {
        if (m_realmAttr[i].m_pNameTxt)
            m_realmAttr[i].m_pNameTxt->SetText(Word(kRows[i].nameId, kRows[i].name));
    }
    texts = texts && FixedText(m_pStrongForm, "static_txt1", 108310280, "当前境界每次强化需要消耗真气：") &&
            FixedText(m_pStrongForm, "static_txt4", 108310290, "本次强化加成属性:") &&
            FixedText(m_pBreakForm, "static_txt2", 108310300,
                      "您可以突破境界到下一层，当成功突破后您的境界属性值将获得较大提升，同时获得以下新属性类型：") &&
            FixedText(m_pBreakForm, "static_txt3", 108310310, "无视防御") &&
            FixedText(m_pBreakForm, "static_txt4", 108310320, "弓箭几率") &&
            FixedText(m_pNotActiveForm, "static_txt1", 108310330, "激活属性") &&
            FixedText(m_pNotActiveForm, "static_txt2", 108310340, "属性上限") &&
            FixedText(m_pNotActiveForm, kFormButton, 101120041, "激活\r\n境界");
    if (!texts)
        return stop("a fixed text");

    m_pSelectEffect = CreateRealmSelectEffect(nullptr, m_pTopForm, kSelectEffectKey);
    if (!m_pSelectEffect)
        return stop(kSelectEffectKey);

    const SRealmInfo info = HeroRealm();
    SetRealmAttriValue(info, -1);
    SetCurrentActiveRealm(info);
    if (info.nRealmLevel == 0)
        OnRealmIconClick(m_pRealmIcon[0]);
    else
        _SelectHeroRealm();

    page->setPosition(engine::Vec2(0.f, 0.f));
    m_pRealmForm->addChild(page, kPageZ, kPageTag);
    return true;
}

bool CSkillUI::InitRealmNotActiveForm()
{
    if (!m_SkMainForm || !m_pRealmForm || !m_pBottomForm)
        return false;
    CWidgetForm* form = CWidgetForm::Node(kNotActiveLayout);
    CButton* button = Child<CButton>(form, kFormButton);
    if (!button)
        return false;
    button->SetText(Word(101120041, "激活\r\n境界"));
    button->setVisible(false);
    button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::OnActiveRealmBtnClick));
    form->setPosition(engine::Vec2(0.f, 0.f));
    m_pBottomForm->addChild(form);
    m_pNotActiveForm = form;
    m_pActiveRealmBtn = button;
    return true;
}

bool CSkillUI::InitRealmStrongForm()
{
    if (!m_SkMainForm || !m_pRealmForm || !m_pBottomForm)
        return false;
    CWidgetForm* form = CWidgetForm::Node(kStrongLayout);
    CButton* button = Child<CButton>(form, kFormButton);
    CStaticText* label = Child<CStaticText>(form, "static_txt1");
    CStaticText* cost = Child<CStaticText>(form, "static_txt2");
    CStaticText* rate = Child<CStaticText>(form, "static_txt3");
    if (!button || !label || !cost || !rate)
        return false;
    CStaticText* gains[kRealmCount] = {};
    for (int i = 0; i < kRealmCount; ++i) {
        gains[i] = Child<CStaticText>(form, kRows[i].strongGain);
        if (!gains[i])
            return false;
    }
    button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::OnStrongBtnClick));
    form->setPosition(engine::Vec2(0.f, 0.f));
    m_pBottomForm->addChild(form);
    m_pStrongForm = form;
    m_pStrongBtn = button;
    m_pStrongCostLabel = label;
    m_pStrongCostTxt = cost;
    m_pStrongRateTxt = rate;
    for (int i = 0; i < kRealmCount; ++i)
        m_pStrongAttrTxt[i] = gains[i];
    return true;
}

bool CSkillUI::InitRealmBreakForm()
{
    if (!m_SkMainForm || !m_pRealmForm || !m_pBottomForm)
        return false;
    CWidgetForm* form = CWidgetForm::Node(kBreakLayout);
    CButton* button = Child<CButton>(form, kFormButton);
    CStaticText* state = Child<CStaticText>(form, "static_txt1");
    CStaticText* notice = Child<CStaticText>(form, "static_txt2");
    CStaticText* first = Child<CStaticText>(form, "static_txt3");
    CStaticText* second = Child<CStaticText>(form, "static_txt4");
    if (!button || !state || !notice || !first || !second)
        return false;
    button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::OnBreakRealmBtnClick));
    form->setPosition(engine::Vec2(0.f, 0.f));
    m_pBottomForm->addChild(form);
    m_pBreakForm = form;
    m_pBreakBtn = button;
    m_pBreakStateTxt = state;
    m_pBreakNewAttrTxt = notice;
    m_pBreakNewAttr1Txt = first;
    m_pBreakNewAttr2Txt = second;
    return true;
}

::COneAnimationShow* CSkillUI::CreateRealmSelectEffect(::COneAnimationShow* old, CWidget* parent,
                                                       const std::string& key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    const std::string folder = "animation/effect/" + key + "/";
    if (old)
        old->removeFromParentAndCleanup(true);
    ::COneAnimationShow* show = ::COneAnimationShow::CreateWithFile(folder);
    if (!show) {
        CLoging::Inst().Log(kLog, "no animation in %s", folder.c_str());
        return nullptr;
    }
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setScale(info.Scale);
    show->setPosition(engine::Vec2(0.f, 0.f));
    if (!parent)
        return nullptr;
    show->setVisible(false);
    parent->addChild(show, kEffectZ);
    return show;
}

void CSkillUI::_SelectHeroRealm()
{
    const int level = HeroRealm().nRealmLevel;
    if (level >= 1 && level <= kRealmCount)
        OnRealmIconClick(m_pRealmIcon[level - 1]);
}

void CSkillUI::OnRealmIconClick(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    const int key = icon->getKey();
    const int shown = key + 1;
    const SRealmInfo info = HeroRealm();
    SetRealmAttriValue(info, shown);
    SetIsNewAttr(shown);

    if (m_pSelectEffect) {
        const engine::Size& size = icon->getContentSize();
        const engine::Vec2& at = icon->getPosition();
        m_pSelectEffect->setPosition(engine::Vec2(at.x + size.width / 2, at.y + size.height / 2));
        m_pSelectEffect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pSelectEffect->setVisible(true);
    }
    for (CIcon* each : m_pRealmIcon) {
        if (each)
            each->SetForeImageVisible(true);
    }
    if (shown > info.nRealmLevel) {
        if (m_pRealmEffect) {
            m_pRealmEffect->removeFromParentAndCleanup(true);
            m_pRealmEffect = nullptr;
        }
        return;
    }
    if (!m_pRealmEffect || m_pRealmEffect->getTag() != key) {
        ::COneAnimationShow* old = m_pRealmEffect;
        m_pRealmEffect = nullptr;
        if (shown >= 1 && shown <= kRealmCount)
            m_pRealmEffect = CreateRealmSelectEffect(old, icon, kRealmEffects[shown - 1]);
        else if (old)
            old->removeFromParentAndCleanup(true);
        if (m_pRealmEffect) {
            const engine::Size& size = icon->getContentSize();
            m_pRealmEffect->setTag(key);
            m_pRealmEffect->setPosition(engine::Vec2(size.width / 2, size.height / 2 - PixelToPhysical(2.f)));
            m_pRealmEffect->setVisible(true);
        }
    }
    icon->SetForeImageVisible(false);
}

void CSkillUI::SetRealmAttriValue(const SRealmInfo& info, int shown)
{
    if (!m_SkMainForm || !m_pRealmForm)
        return;
    const bool forms = m_pNotActiveForm && m_pStrongForm && m_pBreakForm;
    const int level = info.nRealmLevel;
    if (level == 0) {
        for (SRealmAttrProgress& row : m_realmAttr) {
            Show(row.m_pPlusImg, false);
            Show(row.m_pStepTxt, false);
            if (row.m_pValueTxt)
                row.m_pValueTxt->SetText("0");
        }
        if (forms) {
            m_pStrongForm->setVisible(false);
            m_pBreakForm->setVisible(false);
            m_pNotActiveForm->setVisible(true);
        }
        SetNotActiveAttrValue(shown < 0 ? 1 : shown);
        return;
    }
    const SRealmBasicData* shownData = RealmData(shown);
    const SRealmBasicData* heroData = RealmData(level);
    if (!shownData || !heroData)
        return;
    for (int i = 0; i < kRealmCount; ++i) {
        const int slot = kRows[i].slot;
        SetProgressValue(info, m_realmAttr[i], heroData->m_attr[slot].m_base, shownData->m_attr[slot].m_limit,
                         heroData->m_step[slot], m_barGap[i], m_barTarget[i], kRows[i].format);
    }
    if (!forms)
        return;
    if (shown > level) {
        m_pStrongForm->setVisible(false);
        m_pBreakForm->setVisible(false);
        m_pNotActiveForm->setVisible(true);
        SetNotActiveAttrValue(shown);
    } else if (shown < level || IsFullAttr(info)) {
        m_pStrongForm->setVisible(false);
        m_pBreakForm->setVisible(true);
        SetBreakFormView(info, shown);
        m_pNotActiveForm->setVisible(false);
    } else {
        m_pStrongForm->setVisible(true);
        SetStrongFormView(info);
        m_pBreakForm->setVisible(false);
        m_pNotActiveForm->setVisible(false);
    }
}

bool CSkillUI::SetProgressValue(const SRealmInfo& info, SRealmAttrProgress& row, int start, int limit, int gain,
                                float& gap, float& target, int format)
{
    // A limit below 1 hides the row before any share is taken of it.
    if (limit < 1) {
        Show(row.m_pNameTxt, false);
        Show(row.m_pValueTxt, false);
        Show(row.m_pProgress, false);
        Show(row.m_pFrameImg, false);
        Show(row.m_pPlusImg, false);
        Show(row.m_pStepTxt, false);
        return true;
    }
    const long long value = SlotValue(start, info.nRealmSkillLevel, gain);
    Show(row.m_pNameTxt, true);
    bool full = false;
    if (value < limit) {
        if (row.m_pStepTxt)
            row.m_pStepTxt->SetText(Figure(gain, format));
        Show(row.m_pStepTxt, true);
        Show(row.m_pPlusImg, true);
        if (row.m_pValueTxt)
            row.m_pValueTxt->SetText(Figure(value, format));
        Show(row.m_pValueTxt, true);
        const float now = row.m_pProgress ? row.m_pProgress->GetPercentage() : 0.f;
        const float share = static_cast<float>(static_cast<double>(value) / limit * 100.0);
        gap = now - share;
        target = share;
        if (row.m_pProgress) {
            // A falling bar drops by half a point at once; the frame lowers it the rest.
            if (static_cast<double>(gap) < kEpsilon)
                row.m_pProgress->SetPercentage(share);
            else
                row.m_pProgress->SetPercentage(now - 0.5f);
        }
        Show(row.m_pProgress, true);
    } else {
        Show(row.m_pStepTxt, false);
        Show(row.m_pPlusImg, false);
        if (row.m_pValueTxt)
            row.m_pValueTxt->SetText(Figure(limit, format));
        Show(row.m_pValueTxt, true);
        if (row.m_pProgress)
            row.m_pProgress->SetPercentage(100.f);
        gap = 0.f;
        target = 100.f;
        Show(row.m_pProgress, true);
        full = true;
    }
    Show(row.m_pFrameImg, true);
    if (gain == 0) {
        Show(row.m_pStepTxt, false);
        Show(row.m_pPlusImg, false);
    }
    return full;
}

void CSkillUI::SetNotActiveAttrValue(int shown)
{
    if (!m_SkMainForm || !m_pRealmForm || !m_pBottomForm || !m_pNotActiveForm)
        return;
    CStaticText* gains[kRealmCount] = {};
    CStaticText* limits[kRealmCount] = {};
    for (int i = 0; i < kRealmCount; ++i) {
        gains[i] = Child<CStaticText>(m_pNotActiveForm, kRows[i].activeGain);
        limits[i] = Child<CStaticText>(m_pNotActiveForm, kRows[i].activeLimit);
        if (!gains[i] || !limits[i])
            return;
    }
    const SRealmBasicData* current = RealmData(shown);
    if (!current)
        return;
    const SRealmBasicData none;
    const SRealmBasicData* before = RealmData(shown - 1);
    if (!before)
        before = &none;
    for (int i = 0; i < kRealmCount; ++i) {
        const int slot = kRows[i].slot;
        // The difference of two table values may leave the int range: it reads as the
        // nearest bound.
        const long long gain = static_cast<long long>(current->m_attr[slot].m_base) - before->m_attr[slot].m_limit;
        const int shownGain = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, gain)));
        SetCtrText(gains[i], shownGain, Word(kRows[i].gainLabelId, kRows[i].gainLabel), kRows[i].format);
        SetCtrText(limits[i], current->m_attr[slot].m_limit, Word(kRows[i].limitLabelId, kRows[i].limitLabel),
                   kRows[i].format);
    }
    Show(m_pActiveRealmBtn, shown == 1);
}

void CSkillUI::SetCtrText(CStaticText* text, int value, const std::string& label, int format)
{
    if (!text)
        return;
    if (value == 0) {
        text->setVisible(false);
        return;
    }
    text->SetText(label + Figure(value, format));
    text->setVisible(true);
}

void CSkillUI::SetIsNewAttr(int shown)
{
    if (!m_SkMainForm || !m_pRealmForm)
        return;
    const SRealmBasicData* heroData = RealmData(HeroRealm().nRealmLevel);
    const SRealmBasicData* shownData = RealmData(shown);
    if (!heroData || !shownData)
        return;
    for (int i = 0; i < kRealmCount; ++i) {
        const int slot = kRows[i].slot;
        SetTxtColor(m_realmAttr[i], heroData->m_attr[slot].m_limit, shownData->m_attr[slot].m_limit);
    }
}

void CSkillUI::SetTxtColor(SRealmAttrProgress& row, int heroLimit, int shownLimit)
{
    if (!row.m_pNameTxt || !row.m_pValueTxt)
        return;
    if (heroLimit == 0 && shownLimit != 0) {
        row.m_pNameTxt->SetColor(255, 0, 0);
        row.m_pValueTxt->SetColor(255, 0, 0);
        row.m_pValueTxt->SetText("NEW");
        return;
    }
    const bool atTop =
        row.m_pProgress && std::abs(static_cast<double>(row.m_pProgress->GetPercentage()) - 100.0) < kEpsilon;
    if (atTop) {
        row.m_pNameTxt->SetColor(255, 255, 0);
        row.m_pValueTxt->SetColor(255, 255, 0);
    } else {
        row.m_pNameTxt->SetColor(240, 230, 140);
        row.m_pValueTxt->SetColor(240, 230, 140);
    }
}

void CSkillUI::SetStrongFormView(const SRealmInfo& info)
{
    if (!m_SkMainForm || !m_pRealmForm || !m_pBottomForm || !m_pStrongForm)
        return;
    const SRealmBasicData* data = RealmData(info.nRealmLevel);
    if (!data)
        return;
    if (m_pStrongCostTxt) {
        m_pStrongCostTxt->SetText(std::to_string(data->m_strongCost));
        if (HeroZhenQi() < data->m_strongCost)
            m_pStrongCostTxt->SetColor(255, 0, 0);
        else
            m_pStrongCostTxt->SetColor(0, 255, 0);
    }
    if (m_pStrongRateTxt)
        m_pStrongRateTxt->SetText(Word(101120060, "强化成功率:") + data->m_strongRate);
    SetWord(m_pStrongBtn, 101120061, "强化\r\n境界");
    for (int i = 0; i < kRealmCount; ++i) {
        const int slot = kRows[i].slot;
        SetCtrText(m_pStrongAttrTxt[i], data->m_step[slot], Word(kRows[i].gainLabelId, kRows[i].gainLabel),
                   kRows[i].format);
        SetOneAttrVisible(info, data->m_attr[slot].m_base, data->m_step[slot], data->m_attr[slot].m_limit,
                          m_pStrongAttrTxt[i]);
    }
}

void CSkillUI::SetOneAttrVisible(const SRealmInfo& info, int start, int gain, int limit, CStaticText* text)
{
    Show(text, SlotValue(start, info.nRealmSkillLevel, gain) < limit);
}

void CSkillUI::SetBreakFormView(const SRealmInfo& info, int shown)
{
    if (!m_SkMainForm || !m_pRealmForm || !m_pBottomForm || !m_pBreakForm)
        return;
    const int level = info.nRealmLevel;
    const bool full = IsFullAttr(info);
    if (level == kHighestRealm && full) {
        Show(m_pBreakBtn, false);
        SetWord(m_pBreakStateTxt, 101120062, "恭喜您,达成当前版本中最高强化境界");
        Show(m_pBreakNewAttrTxt, false);
        Show(m_pBreakNewAttr1Txt, false);
        Show(m_pBreakNewAttr2Txt, false);
        return;
    }
    if (shown == level && full) {
        SetWord(m_pBreakStateTxt, 101120063, "当前境界下,境界属性值已达上限");
        SetWord(m_pBreakNewAttrTxt, 101120064,
                "您可以突破境界到下一层，当成功突破后您的境界属性值\r\n将获得较大提升，同时获得以下新属性类型：");
        SetWord(m_pBreakBtn, 101120065, "突破\r\n境界");
        const SRealmBasicData* current = RealmData(level);
        const SRealmBasicData* next = RealmData(level + 1);
        if (current && next) {
            const bool ignoreDefence = BreakIsCanGetNewAttr(current->m_attr[kIgnoreDefenceSlot].m_limit,
                                                            next->m_attr[kIgnoreDefenceSlot].m_limit);
            const bool bow = BreakIsCanGetNewAttr(current->m_attr[kBowSlot].m_limit, next->m_attr[kBowSlot].m_limit);
            Show(m_pBreakNewAttr1Txt, ignoreDefence);
            Show(m_pBreakNewAttr2Txt, bow);
            Show(m_pBreakNewAttrTxt, ignoreDefence || bow);
        }
    } else if (shown < level) {
        SetWord(m_pBreakStateTxt, 101120066, "当前境界已达成");
        Show(m_pBreakNewAttrTxt, false);
        Show(m_pBreakNewAttr1Txt, false);
        Show(m_pBreakNewAttr2Txt, false);
    }
    if (!m_pBreakBtn)
        return;
    m_pBreakBtn->setVisible(true);
    if (full) {
        m_pBreakBtn->SetText(Word(101120065, "突破\r\n境界"));
        m_pBreakBtn->setKey(kKeyBreak);
    } else {
        m_pBreakBtn->SetText(Word(101120061, "强化\r\n境界"));
        m_pBreakBtn->setKey(kKeyStrong);
    }
}

bool CSkillUI::BreakIsCanGetNewAttr(int heroLimit, int nextLimit)
{
    return heroLimit == 0 && nextLimit != 0;
}

bool CSkillUI::IsFullAttr(const SRealmInfo& info)
{
    if (info.nRealmLevel <= 0)
        return false;
    const SRealmBasicData* data = RealmData(info.nRealmLevel);
    return data && data->IsFull(info.nRealmSkillLevel);
}

bool CSkillUI::IsMeetStrongCondition()
{
    const SRealmBasicData* data = RealmData(HeroRealm().nRealmLevel);
    if (!data)
        return false;
    if (HeroZhenQi() >= data->m_strongCost)
        return true;
    const std::string notice =
        Word(101120042, "需要") + std::to_string(data->m_strongCost) + Word(101120043, "真气才能继续强化");
    SendNoticeMsg(2, notice.c_str());
    ::SendMsg(MsgId::kZhenQiPathOpen, nullptr, 0);
    return false;
}

void CSkillUI::SetCurrentActiveRealm(const SRealmInfo& info)
{
    if (!m_SkMainForm || !m_pRealmForm)
        return;
    const int level = info.nRealmLevel;
    if (level <= 0)
        return;
    if (level > kRealmCount) {
        CLoging::Inst().Log(kLog, "realm %d lies beyond the map", level);
        return;
    }
    for (CStaticImage* mark : m_pCurRealmMark)
        Show(mark, false);
    Show(m_pCurRealmMark[level - 1], true);
    for (int i = 0; i < level - 1; ++i)
        Show(m_pRealmLine[i], true);
    if (level == kHighestRealm && IsFullAttr(info)) {
        Show(m_pRealmLine[kHighestRealm - 1], true);
        Show(m_pCurRealmMark[kHighestRealm - 1], false);
    }
    for (int i = 0; i < level; ++i) {
        if (!m_pRealmIcon[i])
            continue;
        char fore[64];
        std::snprintf(fore, sizeof fore, "wushustate_btn_%d.png", i + 1);
        m_pRealmIcon[i]->SetForeImage(fore);
    }
}

void CSkillUI::OnActiveRealmBtnClick(CWidget*)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag && bag->GetItemNum(kActivateItem) > 0) {
        ::SendMsg(MsgId::kBagOpen, nullptr, 0);
        return;
    }
    CDataBuff payload;
    payload.PushInt(kMallTab);
    payload.PushInt(kActivateItem);
    ::SendMsg(MsgId::kRowVipShopTap, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CSkillUI::OnStrongBtnClick(CWidget*)
{
    if (IsMeetStrongCondition()) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kRealmStrongRequest));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        return;
    }
    if (CListenProphetNotifyCheck::GetInstance())
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kRealmBreak);
}

void CSkillUI::OnBreakRealmBtnClick(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    const int key = button->getKey();
    if (key == kKeyStrong) {
        OnStrongBtnClick(widget);
        if (m_SkMainForm && m_pRealmForm && m_pBottomForm && m_pBreakForm && m_pStrongForm && m_pNotActiveForm) {
            m_pNotActiveForm->setVisible(false);
            m_pBreakForm->setVisible(false);
            m_pStrongForm->setVisible(true);
            SetStrongFormView(HeroRealm());
        }
    } else if (key == kKeyBreak) {
        engine::Vec2 at(0.f, 0.f);
        if (m_pBottomForm)
            at = m_pBottomForm->convertToWorldSpace(m_pBottomForm->getPosition());
        CDataBuff payload;
        payload.PushFloat(at.x);
        payload.PushFloat(at.y);
        ::SendMsg(MsgId::kBreakRealmOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    }
    _SelectHeroRealm();
}

void CSkillUI::UpdateBreakRealmPanel(CBreakRealmEvt& event)
{
    if (event.name != CBreakRealmEvt::EventName || event.nResult != 1)
        return;
    const SRealmInfo info = HeroRealm();
    SetRealmAttriValue(info, info.nRealmLevel);
    SetCurrentActiveRealm(info);
    _SelectHeroRealm();
}

void CSkillUI::UpdateStrongRealmPanel(CStrongRealmEvt& event)
{
    if (event.name != CStrongRealmEvt::EventName || event.nResult != 1)
        return;
    const SRealmInfo info = HeroRealm();
    SetRealmAttriValue(info, info.nRealmLevel);
    SetCurrentActiveRealm(info);
    _SelectHeroRealm();
}

} // namespace Dax
