/*
 * Runs the panel in which the hero tries to advance a realm level: it shows cost and blessing,
 * checks the conditions and sends attempts to the server. InitUI loads and binds the widgets
 * before filling them and subscribes to events last. Manual and automatic starts both pass
 * IsMeetBreakCondition. The result event redraws the panel and, in a series, arms the timer from
 * which Update sends the next attempt. m_nState holds a bit for a running series and one for an
 * awaited purchase, which UpdateItem resolves by trying again when goods arrive.
 */
#include "Logic/Skill/StartBreakRealm.h"

#include <climits>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStartBreakRealm::kLayout = "ui/wushustate_xia_jinjie.ui";

namespace {

const char* const kLog = "CStartBreakRealm.log";
const char* const kDigitSheet = "ui/currency1.pvr";
const char* const kBlessEffect = "animation/effect/ui/272/";
const char* const kBlessEffectKey = "ui/272";
const char* const kCritEffect = "animation/effect/ui/271/";
const char* const kBigCritEffect = "animation/effect/ui/270/";
const float kFrameSeconds = 0.12f;
const float kRiseSeconds = 1.0f;
const int kBlessDigitsZ = 3;
const int kNoticeKind = 2;
const int kBlessTipFromPanel = 0;
const int kZeroValueText = 100420008;
const int kValueText = 100420009;

// The fallback is returned directly only when there is no word manager; otherwise it is handed on
// with the id.
std::string Text(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : std::string(fallback);
}

std::string Text(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    ::SendMsg(id, payload ? payload->GetData() : nullptr, payload ? static_cast<unsigned int>(payload->GetLength()) : 0);
}

// The values are written in list order, so the receiver has to read them in the same order.
void PostInts(unsigned int id, std::initializer_list<int> values)
{
    CDataBuff payload;
    for (int v : values)
        payload.PushInt(v);
    Post(id, &payload);
}

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void Notice(const std::string& text)
{
    SendNoticeMsg(kNoticeKind, text.c_str());
}

// Red marks a cost the hero cannot cover, green one that is covered.
void Colour(CStaticText* text, bool isShort)
{
    if (isShort)
        text->SetColor(255, 0, 0);
    else
        text->SetColor(0, 255, 0);
}

// Without a hero this yields a default-constructed record, so callers can read level and blessing
// without a null check.
SRealmInfo HeroRealm()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetRealmInfo() : SRealmInfo();
}

// No backpack counts as no money, so any positive cost is then reported as short.
int Money()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetMoney() : 0;
}

int Held(int templateId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(templateId) : 0;
}

// The effect record of a key; a new record's values when the key is absent.
SEffectInfo Effect(const char* key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

// The material of a row: "item id_count"; false when it does not split in two.
bool Material(const SRealmBreakData& row, int& id, int& count, std::string& countText)
{
    // "1200_3" gives id 1200, count 3 and countText "3"; parts after the second are ignored. On
    // failure the three outputs keep what the caller put in them.
    const std::vector<std::string> parts = StrSplit(row.m_needItem, "_");
    if (parts.size() < 2)
        return false;
    id = StringToInt(parts[0].c_str());
    count = StringToInt(parts[1].c_str());
    countText = parts[1];
    return true;
}

}  // namespace

CStartBreakRealm::CStartBreakRealm() {}

// The effects go first, while the window whose nodes they were attached to is still open. The
// digit batch is a child node in that window, so its pointer is only dropped here. This also has
// to work for a panel whose InitUI stopped halfway, since CreateUI deletes such a panel.
CStartBreakRealm::~CStartBreakRealm()
{
    DeleteShowsIf(m_effects, [](COtherShow*) { return true; });
    m_pBlessDigits = nullptr;
    m_window.Close();
    m_listeners.Clear();
}

// Returns a fully set up panel or null, never a partly built one; the caller receives the new
// object.
CStartBreakRealm* CStartBreakRealm::CreateUI(const void* payload, unsigned int length)
{
    CStartBreakRealm* panel = new CStartBreakRealm();
    if (!panel->InitUI(payload, length)) {
        delete panel;
        return nullptr;
    }
    return panel;
}

// Null means there is no table or no row for this level; callers treat both as nothing to show or
// attempt.
const SRealmBreakData* CStartBreakRealm::_Row(int realmLevel)
{
    CRealmBreakDataMgr* table = CRealmBreakDataMgr::GetInstance();
    return table ? table->GetRealmBreakData(realmLevel) : nullptr;
}

long long CStartBreakRealm::_MaterialHeld(int materialId, int realmLevel)
{
    return static_cast<long long>(Held(materialId)) + (realmLevel > 3 ? Held(kStandInItem) : 0);
}

// The payload is two floats, x then y. Any false return makes CreateUI discard the panel, so each
// step may rely on the ones before it.
bool CStartBreakRealm::InitUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    float x = in.ReadFLOAT();
    float y = in.ReadFLOAT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "210 dropped: %u bytes", length);
        return false;
    }
    CSystemSetting* settings = CSystemSetting::GetInstance();
    const float scale = settings ? settings->GetScale() : 1.f;
    // The incoming position is divided by the interface scale: x 300 at scale 1.5 becomes 200. The
    // test keeps a zero or negative scale from being used as a divisor.
    if (scale > 0.f) {
        x /= scale;
        y /= scale;
    }

    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s could not be read", kLayout);
        return false;
    }
    // The fixed texts come before SetData, which overwrites the money and material lines; if
    // SetData stops early, these texts stay visible.
    InitContentTxt();
    m_window.Bind("currency_income_effort1", m_pTargetRealm);
    m_window.Bind("currency_level_01", m_pRealmLevel);
    m_window.Bind("static_txt100", m_pBlessHeight);
    m_window.Bind("currency_frame_load1", m_pBlessBar);
    m_window.Bind("currency_frame_loadground1", m_pBlessBarGround);
    m_window.Bind("static_txt6", m_pMoneyTxt);
    m_window.Bind("static_txt5", m_pMaterialTxt);
    m_window.Bind("currency_btn311", m_pStartBtn);
    m_window.Bind("currency_btn312", m_pAutoBtn);
    m_window.Bind("currency_btn313", m_pStopBtn);
    m_window.Bind("currency_btn_close_u21", m_pCloseBtn);
    m_window.Bind("icon1_tips", m_pBlessIcon);
    // From here on the bound pointers are used without null checks, so a layout lacking one
    // widget, or holding one of the wrong type, must end the setup.
    if (!m_window.AllBound()) {
        const std::vector<std::string>& missing = m_window.GetMissing();
        Sarnik::CLog::Log(kLog, "%s lacks %s", kLayout,
                          missing.empty() ? m_window.GetMistyped().front().c_str() : missing.front().c_str());
        return false;
    }
    SetData();
    if (!InitBless()) {
        Sarnik::CLog::Log(kLog, "%s", "the bless display could not be set up");
        return false;
    }
    // State 0 shows the start and automatic buttons and hides the stop button.
    ChangeStatue(0);

    m_pStartBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakRealm::OnStartBreakBtnClicked));
    m_pAutoBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakRealm::OnAutoBreakBtnClicked));
    m_pStopBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakRealm::OnStopAutoBreakBtnClicked));
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStartBreakRealm::OnCloseBtnClick));
    m_pBlessIcon->SetClickOnceListener(this, static_cast<WidgetCallBack>(&CStartBreakRealm::OnBlessValueIconClick));

    m_window.GetWindow()->setPosition(engine::Vec2(x, y));
    if (!m_window.Place())
        return false;

    // Subscribing comes after binding and placing, so no event can reach a panel whose widgets are
    // not ready.
    CEventDispatcher* bus = CPublicDispatcher::GetInstance();
    // UpdateFormView is overloaded, so the cast picks the handler, and with it the event type
    // being listened for.
    m_listeners.Listen(bus, this, static_cast<void (CStartBreakRealm::*)(CBreakRealmEvt&)>(&CStartBreakRealm::UpdateFormView));
    m_listeners.Listen(bus, this,
                       static_cast<void (CStartBreakRealm::*)(CSCReturnRealmEvt&)>(&CStartBreakRealm::UpdateFormView));
    m_listeners.Listen(bus, this, &CStartBreakRealm::OnRoleChangeMap);
    // Item updates come from the backpack's own dispatcher, not the public one; they are what lets
    // an awaited purchase continue.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CStartBreakRealm::UpdateItem);
    return true;
}

void CStartBreakRealm::InitContentTxt()
{
    static const struct {
        const char* widget;
        int id;
        const char* fallback;
    } kTexts[] = {
        {"static_txt1", 108310190, "突破境界至"},
        {"static_txt2", 108310200, "突破境界祝福值"},
        {"static_txt3", 108310210, "祝福值越高进阶成功几率越高"},
        {"static_txt4", 108310220, "消耗材料："},
        {"static_txt5", 108310230, "武学参悟丹×3"},
        {"static_txt6", 108310240, "进阶消耗铜币：9999999"},
        {"currency_btn311", 108310250, "开始突破"},
        {"currency_btn312", 108310260, "自动突破"},
        {"currency_btn313", 108310270, "停止自动突破"},
    };
    for (const auto& t : kTexts) {
        CStaticText* text = m_window.Find<CStaticText>(t.widget);
        if (!text) {
            Sarnik::CLog::Log(kLog, "no %s for the fixed texts", t.widget);
            return;
        }
        text->SetText(Text(t.id, t.fallback));
    }
}

// Redraws everything that depends on the hero's level. At the top realm, or without a row, it
// leaves the widgets as they were, because there is no next level to describe.
void CStartBreakRealm::SetData()
{
    const SRealmInfo realm = HeroRealm();
    const int level = realm.nRealmLevel;
    const SRealmBreakData* row = _Row(level);
    if (!m_window.GetWindow() || level == kTopRealm || !row)
        return;
    // The level comes from the server and the row from the table: the next one is named in 64 bits.
    m_pTargetRealm->SetForeImage("wushustate_btn_" + std::to_string(static_cast<long long>(level) + 1) + ".png");
    m_pRealmLevel->SetForeImage("currency_level_" + std::to_string(level) + ".png");
    m_pBlessHeight->SetText(std::string());
    // The cast comes before the division because two ints would give 0 for any partly filled bar:
    // blessing 30 of 120 shows 25 percent. A maximum of 0 shows an empty bar instead of dividing
    // by zero.
    m_pBlessBar->SetPercentage(row->m_blessMax != 0 ? static_cast<float>(realm.nBless) / row->m_blessMax * 100.f : 0.f);
    m_pBlessBarGround->setVisible(true);

    m_pMoneyTxt->SetText(Text(101120067, "进阶消耗铜币: ") + std::to_string(row->m_needMoney));
    Colour(m_pMoneyTxt, Money() < row->m_needMoney);

    int materialId = 0, needed = 0;
    std::string neededText;
    if (!Material(*row, materialId, needed, neededText))
        return;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The first lookup, under the general item type, only finds out the template's class; the
    // second uses that class, and the cast confirms it really is an item. If any step yields null,
    // the material line keeps its earlier text.
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(materialId)) : nullptr;
    CItem* item = templet ? dynamic_cast<CItem*>(templates->GetTempletObj(templet->ClassType(),
                                                                          static_cast<unsigned int>(materialId)))
                          : nullptr;
    if (!item)
        return;
    m_pMaterialTxt->SetText(item->GetItemName() + "x" + neededText);
    Colour(m_pMaterialTxt, _MaterialHeld(materialId, level) < needed);
}

// Needs the bound widgets, since the digits are placed relative to them. It ends by drawing the
// current blessing, so the panel is right before the first event comes in.
bool CStartBreakRealm::InitBless()
{
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return false;
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kDigitSheet);
    engine::SpriteBatch* digits = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    engine::Node* parent = m_pBlessBar ? m_pBlessBar->getParent() : nullptr;
    if (!digits || !m_pBlessBar || !m_pBlessBarGround || !m_pBlessHeight || !parent)
        return false;
    digits->setAnchorPoint(engine::Vec2(0.f, 0.f));
    digits->setPosition(m_pBlessBarGround->getPosition());
    // Height is taken from the blessing text widget instead of the bar's background; SetBless
    // later replaces x to centre the number.
    digits->setPositionY(m_pBlessHeight->getPositionY());
    parent->addChild(digits, kBlessDigitsZ);
    m_pBlessDigits = digits;
    CreateBlessEffect();
    SetBless(HeroRealm().nBless);
    return true;
}

// A missing animation is tolerated: the panel then simply opens without the effect. A created show
// is put in m_effects at once, so it is cleaned up even if its node cannot be attached.
void CStartBreakRealm::CreateBlessEffect()
{
    const SEffectInfo info = Effect(kBlessEffectKey);
    CAniOtherShow* show = CAniOtherShow::create(CNewAnimation::AnimationWithFile(kBlessEffect, false, true, false));
    if (!show)
        return;
    show->OnPlayAnimation(info.ActionID, 0, -1, 0, kFrameSeconds);
    show->SetKeyWords(kBlessEffect);
    m_effects.push_back(show);
    engine::Node* node = show->GetNode();
    engine::Node* parent = m_pBlessBar->getParent();
    if (!node || !parent)
        return;
    node->setScale(info.Scale);
    const engine::Size& size = m_pBlessBar->getContentSize();
    // Half the bar's size is added to its position to reach the centre: a bar at (40, 10) sized
    // 200 by 20 puts the effect at (140, 20).
    node->setPosition(m_pBlessBar->getPosition() + engine::Vec2(size.width / 2, size.height / 2));
    parent->addChild(node);
}

// Draws the number as one sprite per character and sets the bar to match. The value is passed in,
// while the maximum is looked up from the hero's current level.
void CStartBreakRealm::SetBless(int value)
{
    if (m_pBlessDigits) {
        // The old digits must go first, or each update would draw over the previous number.
        m_pBlessDigits->removeAllChildrenWithCleanup(true);
        unsigned int width = 0;
        for (char c : std::to_string(value)) {
            engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(std::string("currency_no_2_") + c + ".png");
            // A character without a frame is skipped and takes up no width.
            if (!digit)
                continue;
            digit->setAnchorPoint(engine::Vec2(0.f, 0.f));
            digit->setPosition(engine::Vec2(static_cast<float>(width), 0.f));
            m_pBlessDigits->addChild(digit);
            // Frame widths come from the sheet: a damaged one must not take the running
            // width below zero or past the unsigned range.
            const float next = static_cast<float>(width) + digit->getContentSize().width;
            // The negated comparison also turns NaN into 0, and the upper bound is 2^32, from
            // which converting a float to a 32-bit unsigned would be undefined.
            width = !(next > 0.f) ? 0u : next >= 4294967296.f ? UINT_MAX : static_cast<unsigned int>(next);
        }
        // The number is centred on the bar once its full width is known: three digits of 20 make
        // 60, so on a bar 200 wide they start 70 from its left.
        if (m_pBlessBar)
            m_pBlessDigits->setPositionX(m_pBlessBar->getPositionX() +
                                         (m_pBlessBar->getContentSize().width - static_cast<float>(width)) / 2);
    }
    if (m_pBlessBar) {
        const SRealmBreakData* row = _Row(HeroRealm().nRealmLevel);
        const bool limited = row && row->m_blessMax != 0;
        m_pBlessBar->SetPercentage(limited ? static_cast<float>(value) / row->m_blessMax * 100.f : 0.f);
    }
}

// Floats a short message over the form, with an extra animation for kinds 1 and 2 when the value
// is not 0. Both rise by the same distance in the same time and stay in m_effects until Update
// finds them done.
void CStartBreakRealm::ShowExpAddNotice(int kind, int value)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return;
    const engine::Size size = form->getContentSize();
    const engine::Vec2 rise(0.f, PixelToPhysical(50.f));
    if (value != 0) {
        const char* folder = kind == 1 ? kCritEffect : kind == 2 ? kBigCritEffect : nullptr;
        CAniOtherShow* show = folder ? CAniOtherShow::create(folder) : nullptr;
        if (show) {
            const SEffectInfo info = Effect(kBlessEffect);
            engine::Node* node = show->GetNode();
            node->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            node->setScale(info.Scale);
            form->addChild(node);
            show->RunAction(engine::MoveBy::create(kRiseSeconds, rise));
            show->OnPlayAnimation(info.ActionID, 0, 1, 0, kFrameSeconds);
            m_effects.push_back(show);
        }
    }
    const std::string text = value == 0 ? Text(kZeroValueText) : Text(kValueText) + std::to_string(value);
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(16.f));
    COtherShow* show = label ? COtherShow::create(label) : nullptr;
    if (!show)
        return;
    label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    // With the anchor at the top middle, the label starts just under the form's bottom edge,
    // centred across, and rises into view.
    label->setPosition(engine::Vec2(size.width / 2, 0.f));
    form->addChild(label);
    show->RunAction(engine::MoveBy::create(kRiseSeconds, rise));
    m_effects.push_back(show);
}

// Replaces the whole state, so callers that want to keep a bit must pass it along. The buttons are
// refreshed here to keep them in step with the state.
void CStartBreakRealm::ChangeStatue(int state)
{
    m_nState = state;
    ChangeButtonShow();
}

void CStartBreakRealm::ChangeButtonShow()
{
    if (!m_pStartBtn || !m_pAutoBtn || !m_pStopBtn)
        return;
    // Only the series bit matters for the buttons; waiting for a purchase during a manual attempt
    // leaves the start buttons visible.
    const bool automatic = (m_nState & kAuto) != 0;
    m_pStartBtn->setVisible(!automatic);
    m_pAutoBtn->setVisible(!automatic);
    m_pStopBtn->setVisible(automatic);
}

// Checks material, money and hero level for one attempt, and is more than a query: it can buy the
// material, open the quick-buy window, show notices and change the state. The checks do not stop
// at the first shortage, so the player is told of all of them at once.
bool CStartBreakRealm::IsMeetBreakCondition()
{
    CRole* hero = CRole::GetInstance();
    const int level = HeroRealm().nRealmLevel;
    const SRealmBreakData* row = _Row(level);
    if (!row) {
        ChangeStatue(0);
        return false;
    }
    int materialId = 0, needed = 0;
    std::string neededText;
    if (!Material(*row, materialId, needed, neededText))
        return false;
    // Remembered so that UpdateItem can tell the awaited goods from other backpack changes.
    m_nMaterialId = materialId;
    // Any earlier wait ends here; the bit is set again below only if this check starts a new
    // purchase. The series bit is kept.
    ChangeStatue(m_nState & ~kBuying);

    bool met = true;
    const long long held = _MaterialHeld(materialId, level);
    // One charm item stands in for the whole material cost. Otherwise, with 3 needed and 1 held,
    // the 2 missing are bought or asked for.
    if (held < needed && Held(kCharmItem) <= 0) {
        met = false;
        const long long missing = needed - held;
        CSystemSetting* settings = CSystemSetting::GetInstance();
        // The mall's goods are one item: buying them for another material would spend
        // gold on what the attempt does not count and stall a series on its arrival.
        const bool buys = materialId == kMallItem && settings && settings->getAutoBuyItem(materialId);
        if (buys && BuyDrug(ClampToInt(missing))) {
            ChangeStatue(m_nState | kBuying);
        } else {
            Notice(Text(101120068, "需要武学参悟单:") + std::to_string(missing) + Text(101120069, "才可继续突破"));
            PostInts(MsgId::kQuickBuyOpen, {materialId, ClampToInt(missing)});
        }
    }
    if (Money() < row->m_needMoney) {
        met = false;
        Notice(Text(101120070, "需要铜币:") + std::to_string(row->m_needMoney) + Text(101120069, "才可继续突破"));
    }
    // A missing hero fails the check before its level is read.
    if (!hero || hero->GetLevel() < row->m_needLevel) {
        met = false;
        Notice(Text(101120071, "需要达到") + std::to_string(row->m_needLevel) + Text(101120072, "级后才可继续突破"));
    }
    if (!met) {
        // An unmet condition ends a series, unless a purchase is awaited: then the state must
        // survive so that UpdateItem can resume the same kind of attempt.
        if ((m_nState & kBuying) == 0)
            ChangeStatue(0);
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kRealmBreak);
    }
    return met;
}

// The item is fixed, which is why the caller compares the row's material with it before buying. A
// true result is taken to mean that goods are on their way.
bool CStartBreakRealm::BuyDrug(int count)
{
    return BuyFromGoldMall(kMallItem, count);
}

void CStartBreakRealm::_SendAttempt()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kRealmBreakRequest));
    request.PushInt(0);
    Send(request);
}

// UpdateItem also calls this, with a null widget, to finish a manual attempt after a purchase.
void CStartBreakRealm::OnStartBreakBtnClicked(CWidget*)
{
    if (!IsMeetBreakCondition())
        return;
    ChangeStatue(0);
    _SendAttempt();
}

// The series bit has to be set first, because AutoBreak does nothing without it. The first attempt
// goes out at once, without the delay.
void CStartBreakRealm::OnAutoBreakBtnClicked(CWidget*)
{
    ChangeStatue(kAuto);
    AutoBreak();
}

void CStartBreakRealm::AutoBreak()
{
    if ((m_nState & kAuto) != 0 && IsMeetBreakCondition())
        _SendAttempt();
}

// Only arms the delay; the attempt itself is sent by AutoBreak when Update has counted it down.
void CStartBreakRealm::DoAutoBreak()
{
    if ((m_nState & kAuto) != 0)
        m_fAutoTimer = kAutoDelay;
}

// A delay already running is left alone: when it ends, AutoBreak finds the series bit cleared and
// sends nothing.
void CStartBreakRealm::OnStopAutoBreakBtnClicked(CWidget*) { ChangeStatue(0); }

void CStartBreakRealm::OnCloseBtnClick(CWidget*) { Post(MsgId::kBreakRealmClose); }

void CStartBreakRealm::OnBlessValueIconClick(CWidget*) { PostInts(MsgId::kRealmBlessTipOpen, {kBlessTipFromPanel}); }

// Handles the outcome of an attempt. Result 1 resets the automatic buying setting and asks for the
// panel to be closed.
void CStartBreakRealm::UpdateFormView(CBreakRealmEvt& event)
{
    SetData();
    if (event.nResult == 1) {
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        Post(MsgId::kBreakRealmClose);
    }
    SetBless(HeroRealm().nBless);
    // Only the low byte of the flag selects the animation: 0x0102 gives kind 2.
    ShowExpAddNotice(event.nNoticeFlag & 0xFF, event.nAddValue);
    DoAutoBreak();
}

// A plain refresh of the realm data: no notice is shown and no further attempt is scheduled.
void CStartBreakRealm::UpdateFormView(CSCReturnRealmEvt&)
{
    SetData();
    SetBless(HeroRealm().nBless);
}

void CStartBreakRealm::UpdateItem(CCBackPackItemUpdate& event)
{
    if ((m_nState & kBuying) == 0)
        return;
    // An event without an item is accepted as a possible arrival; one naming another item leaves
    // the wait in place.
    if (event.pItem && static_cast<int>(event.pItem->GetTempleteId()) != m_nMaterialId)
        return;
    ChangeStatue(m_nState & ~kBuying);
    // With the purchase bit gone, what remains tells how the attempt began: a series still has its
    // own bit, while a manual start leaves 0.
    if (m_nState != 0)
        AutoBreak();
    else
        OnStartBreakBtnClicked(nullptr);
}

void CStartBreakRealm::OnRoleChangeMap(CCMapChanged&) { Post(MsgId::kBreakRealmClose); }

void CStartBreakRealm::Update(float dt)
{
    // A timer at or below zero is idle. It is reset before AutoBreak runs, so one delay leads to
    // one call.
    if (m_fAutoTimer > 0.f) {
        m_fAutoTimer -= dt;
        // Reaching zero ends the wait as well: a series must not stall on an exact sum.
        if (m_fAutoTimer <= 0.f) {
            m_fAutoTimer = -1.f;
            AutoBreak();
        }
    }
    // Finished effects are dropped on each update, whether or not a series is running; those not
    // yet done stay for a later pass or the destructor.
    DeleteShowsIf(m_effects, [](COtherShow* show) { return show->IsDone(); });
}

} // namespace Dax
