// The amulet window's stage-up column with its automatic loop, the material purchase
// panel, and the two hint dialogs.

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/COtherShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

const char* const kStageUpLayout = "ui/hufu_qianghua.ui";
const char* const kBuyLayout = "ui/hufu_goumai.ui";
const char* const kCloseHintLayout = "ui/hufu_tishi.ui";
const char* const kLostHintLayout = "ui/hufu_tips.ui";
// From amulet id 40 on, pieces of this item in the bag may stand in for the missing stage-up
// material.
const int kSubstitute = 20516;
// Seconds UpdateAmulet lets pass after an answer before the automatic loop sends its next request.
const float kStageUpPace = 0.3f;
// The pacing clock's mark for an answer seen in this frame.
const float kAnsweredThisFrame = -1.f;
const float kNoticeSeconds = 3.0f;
// The hint dialogs print their texts into 128 bytes: 127 and the terminator.
const std::size_t kHintTextBytes = 127;

// Both clocks belong to the file, not to a window object, so they keep their value from one window
// to the next until ResetTimers clears them.
float s_fAutoStageUpTime = 0.f;
float s_fLostHintTime = 0.f;

// The fallback keeps the numbers visible when the language table has no text for the id: an empty
// 109610032 still prints the percentage through "%.2f".
std::string WordOr(int id, const char* fallback)
{
    std::string text = UIText(id);
    return text.empty() ? std::string(fallback) : text;
}

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

CProtectLectionLogic* Logic() { return CProtectLectionLogic::GetInstance(); }

// Null when the logic object or its record is missing, so callers test the result before reading a
// field.
const AmuletInfo* Record()
{
    CProtectLectionLogic* logic = Logic();
    return logic ? logic->GetAmuletInfo() : nullptr;
}

// Both outputs are zeroed first, so without the logic object the caller gets item 0 and count 0
// instead of whatever its variables held. HasEnoughStageUpMaterial then takes the count of 0 as
// already met.
void Material(int& item, int& count)
{
    item = 0;
    count = 0;
    if (CProtectLectionLogic* logic = Logic())
        logic->GetNeed_Item(item, count);
}

// A missing bag counts as holding none of the item, which sends the callers down their shortage
// path.
int BagCount(int item)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(item) : 0;
}

bool AutoBuy(int item)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->getAutoBuyItem(item);
}

// Reports the text as an event of type 1 on the public dispatcher; without a dispatcher the text
// is dropped.
void Notice(const std::string& text)
{
    CReportMessageEvent report;
    report.nType = 1;
    report.strText = text;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

// The request is the message id as an int followed by one byte, 1 or 0, for automatic buying. The
// push order is the order the bytes travel in, so it must stay as it is.
void SendStageUp(bool autoBuy)
{
    CDataBuff up;
    up.PushInt(static_cast<int>(MsgId::kAmuletStageUp));
    up.PushChar(autoBuy ? 1 : 0);
    SendMsgToServer(up.GetData(), static_cast<unsigned int>(up.GetLength()));
}

// Null for a missing template table, an unknown id, or a template that is not a CItem; the cast
// covers the last two together.
CItem* Item(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// The material's catalogue entry on the gold mall's second page: the first or the last.
const ShopItemInfo* MallEntry(int item, bool last)
{
    CShop* shop = CShop::GetInstance();
    const ShopItemList* page = shop ? shop->GetShopData(2, 2) : nullptr;
    if (!page)
        return nullptr;
    const ShopItemInfo* found = nullptr;
    for (const ShopItemInfo& entry : *page) {
        if (entry.nItemId != item)
            continue;
        // Each match replaces the one before, so the full walk ends on the last entry and the
        // early break keeps the first. The pointer leads into the shop's own list: use it at once
        // and do not store it.
        found = &entry;
        if (!last)
            break;
    }
    return found;
}

// Seconds as the milliseconds the duration split takes: none below 0, at most what 32
// bits carry.
unsigned int Milliseconds(int seconds)
{
    // The product needs 64 bits: 3,000,000 seconds are 3,000,000,000 ms, more than a signed int
    // holds but still within 32 unsigned bits. 5,000,000 seconds would be 5,000,000,000 ms and
    // come back as UINT_MAX.
    const long long ms = static_cast<long long>(seconds) * 1000;
    if (ms <= 0)
        return 0;
    return ms > static_cast<long long>(UINT_MAX) ? UINT_MAX : static_cast<unsigned int>(ms);
}

// Wraps at the widget's current width, which is read and set before the text goes in. The widget
// must not be null; callers check it first.
void SetWrapped(CStaticText* text, const std::string& value)
{
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(value);
}

} // namespace

// Clears what an earlier window left in the two clocks, so neither the loop's pause nor the
// countdown starts part of the way through.
void CProtectLectionUI::ResetTimers()
{
    s_fAutoStageUpTime = 0.f;
    s_fLostHintTime = 0.f;
}

// ---- the stage-up column ----

void CProtectLectionUI::OnStageUpBtnClick(CWidget* widget)
{
    CButton* toggle = dynamic_cast<CButton*>(widget);
    if (!toggle)
        return;
    // 0 means the column is folded and 1 that it is open. One button serves both ways, so its text
    // and the state have to change together.
    if (m_nStageUpState == 0) {
        toggle->SetText(UIText(109610031));
        ShowStageUpForm(true);
        m_nStageUpState = 1;
        return;
    }
    toggle->SetText(UIText(109610030));
    ShowStageUpForm(false);
    // Folding also closes the purchase panel, stops the loop and withdraws automatic buying. A
    // loop left running would keep sending requests from UpdateAmulet with no panel on screen to
    // stop it.
    ShowBuyMaterial(false);
    m_bAutoStageUp = false;
    // ShowStageUpForm clears this pointer too, but not when it finds no host form.
    m_pStageUpForm = nullptr;
    ClearAutoBuy();
    m_nStageUpState = 0;
}

// Builds the column afresh from its layout on each opening and destroys it on closing.
// m_pStageUpForm therefore doubles as the sign that the panel exists, and the other methods test
// it before looking up a widget.
void CProtectLectionUI::ShowStageUpForm(bool show)
{
    CWidgetForm* host = _Page<CWidgetForm>("form_qianghua");
    if (!host)
        return;
    host->removeAllChildrenWithCleanup(true);
    host->setVisible(show);
    // The old panel was a child of the host and went with the line above, so the pointer must be
    // cleared before anything can return early.
    m_pStageUpForm = nullptr;
    if (!show)
        return;
    m_pStageUpForm = CWidgetForm::Node(kStageUpLayout);
    // With an unreadable layout the host stays visible but empty, and m_pStageUpForm stays null,
    // so later updates skip the column.
    if (!m_pStageUpForm) {
        ReportNoFileInfo("amulet window: %s cannot be read", kStageUpLayout);
        return;
    }
    host->addChild(m_pStageUpForm);
    CButton* hand = dynamic_cast<CButton*>(m_pStageUpForm->GetChild("currency_btn711"));
    if (!hand)
        return;
    hand->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnHankStageUpBtnClick));
    hand->SetText(UIText(109610033));
    if (CButton* automatic = dynamic_cast<CButton*>(m_pStageUpForm->GetChild("currency_btn712"))) {
        automatic->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnAutoStageUpBtnClick));
        automatic->SetText(UIText(109610034));
        // Can draw only now: ShowBlessProgress insists on a visible host and a set m_pStageUpForm,
        // both arranged above.
        ShowBlessProgress();
    }
}

// Redraws the bar and its text from the record. Called when the panel opens and after each answer,
// it does nothing while the column is folded.
void CProtectLectionUI::ShowBlessProgress()
{
    CWidgetForm* host = _Page<CWidgetForm>("form_qianghua");
    const AmuletInfo* info = Record();
    // The order of the tests matters: a non-null record can only have come through the logic
    // object, so Logic() can be used unchecked in the last one.
    if (!host || !host->isVisible() || !m_pStageUpForm || !info || !Logic()->GetTempletAmulet(info->amulet_id))
        return;
    CProgressUI* bar = dynamic_cast<CProgressUI*>(m_pStageUpForm->GetChild("currency_frame_load1"));
    CStaticText* text = dynamic_cast<CStaticText*>(m_pStageUpForm->GetChild("static_txt1"));
    if (!bar || !text)
        return;
    // bless_value counts hundredths of a percent: 4550 gives 45.5, which the fallback format
    // prints as 45.50.
    const float percentage = static_cast<float>(info->bless_value / 100.0);
    bar->SetPercentage(percentage);
    text->SetText(FormatUIValues(WordOr(109610032, "%.2f"), {static_cast<double>(percentage)}, 128));
}

// Counts the material itself first and lets the substitute fill the gap only for higher stages.
// Automatic buying is not considered here; callers test that on their own.
bool CProtectLectionUI::HasEnoughStageUpMaterial() const
{
    int item = 0, count = 0;
    Material(item, count);
    const int have = BagCount(item);
    if (have >= count)
        return true;
    const AmuletInfo* info = Record();
    // Ids up to 39 accept the material alone, and without a record the substitute is not
    // considered either.
    if (!info || info->amulet_id <= 39)
        return false;
    // Only the gap has to be covered: with 10 needed and 4 in the bag, 6 substitutes are enough
    // and 5 are not.
    return static_cast<long long>(BagCount(kSubstitute)) >= static_cast<long long>(count) - have;
}

// A missing bag counts as no money and a missing logic object as no cost, so the answer is still
// defined when either is absent.
bool CProtectLectionUI::HasEnoughStageUpCopper() const
{
    CBackPackage* bag = CBackPackage::GetInstance();
    CProtectLectionLogic* logic = Logic();
    const int need = logic ? logic->GetStageUpCopper() : 0;
    return (bag ? bag->GetMoney() : 0) >= need;
}

// Tells the player how many pieces the stage-up asks for, under the material's name. Without an
// item template there is no name to print and no notice appears.
void CProtectLectionUI::_ShortfallNotice() const
{
    int item = 0, count = 0;
    Material(item, count);
    CItem* material = Item(item);
    if (!material)
        return;
    int shown = count;
    const AmuletInfo* info = Record();
    if (info && info->amulet_id >= 40) {
        // Substitutes in the bag lower the number: 10 needed and 3 substitutes print 7. Both
        // callers here come only after HasEnoughStageUpMaterial has failed, so with ordinary
        // counts the difference is at least 1.
        const long long left = static_cast<long long>(count) - BagCount(kSubstitute);
        if (left >= 1)
            shown = static_cast<int>(left);
    }
    Notice(FormatUIValues(WordOr(109610012, "%d_%s"), {shown, material->GetItemName()}, 128));
}

// Sends one attempt by hand. Material is tested before copper, so a player short of both sees the
// material notice and the purchase panel first.
void CProtectLectionUI::OnHankStageUpBtnClick(CWidget* widget)
{
    int item = 0, count = 0;
    Material(item, count);
    const bool autoBuy = AutoBuy(item);
    // With automatic buying on, a shortage does not stop the attempt; the flag travels with the
    // request instead.
    if (!HasEnoughStageUpMaterial() && !autoBuy) {
        ShowBuyMaterial(true);
        _ShortfallNotice();
        return;
    }
    if (!HasEnoughStageUpCopper()) {
        Notice(UIText(109610105));
        return;
    }
    SendStageUp(autoBuy);
    // The button stays off until CallBackStageUpResult turns it on again, which keeps a second
    // click from sending another request before the answer is in.
    if (CButton* button = dynamic_cast<CButton*>(widget))
        button->SetIsEnable(false);
}

void CProtectLectionUI::OnAutoStageUpBtnClick(CWidget*)
{
    // A running loop is paced by UpdateAmulet alone; a click that got through here would send an
    // extra request between two paced ones.
    if (m_bAutoStageUp)
        return;
    AmuletReqStageUp();
}

// One step of the automatic loop, started by the button and repeated by UpdateAmulet. Material and
// copper are tested again on each step because earlier attempts may have used them up; running out
// of either ends the loop and gives both buttons back.
void CProtectLectionUI::AmuletReqStageUp()
{
    int item = 0, count = 0;
    Material(item, count);
    if (!HasEnoughStageUpMaterial() && !AutoBuy(item)) {
        SetAutoStageUpBtn(true);
        ShowBuyMaterial(true);
        m_bAutoStageUp = false;
        _ShortfallNotice();
        return;
    }
    // Copper running out ends the loop in the same way, but the purchase panel stays closed
    // because it sells only the material.
    if (!HasEnoughStageUpCopper()) {
        m_bAutoStageUp = false;
        SetAutoStageUpBtn(true);
        Notice(UIText(100920002));
        return;
    }
    SendStageUp(true);
    // Holds back the next step: UpdateAmulet sends again only after CallBackStageUpResult has set
    // this flag.
    m_bStageUpReplied = false;
    // Only the first step switches the buttons off; later steps find the loop already marked as
    // running.
    if (!m_bAutoStageUp) {
        m_bAutoStageUp = true;
        SetAutoStageUpBtn(false);
    }
}

// Switches the hand button along with the automatic one, so that no single attempt can be clicked
// in between while the loop runs. With the column folded there is nothing to switch.
void CProtectLectionUI::SetAutoStageUpBtn(bool enable)
{
    if (!m_pStageUpForm)
        return;
    for (const char* name : {"currency_btn712", "currency_btn711"})
        if (CButton* button = dynamic_cast<CButton*>(m_pStageUpForm->GetChild(name)))
            button->SetIsEnable(enable);
}

// Takes the server's answer to an attempt, whether made by hand or by the loop. It first releases
// the loop and restarts its pause, then shows the gains, and only for result 1 moves the page to
// the new stage and ends the loop.
void CProtectLectionUI::CallBackStageUpResult(CAmuletLevelUp& event)
{
    m_bStageUpReplied = event.answered != 0;
    // The negative mark makes the next UpdateAmulet set the clock to 0 without adding its dt,
    // since that dt also covers time before the answer came.
    s_fAutoStageUpTime = kAnsweredThisFrame;
    ShowBlessAddNotice(event.bless_add);
    ShowExpAddNotice(static_cast<char>(event.result), event.exp_add);
    ShowBlessProgress();
    // While the loop runs the hand button stays off, because the next request follows without a
    // click.
    if (m_pStageUpForm && !m_bAutoStageUp)
        if (CButton* hand = dynamic_cast<CButton*>(m_pStageUpForm->GetChild("currency_btn711")))
            hand->SetIsEnable(true);
    // Any other result leaves the loop running, and UpdateAmulet sends the next attempt after the
    // pause.
    if (event.result != 1)
        return;
    const AmuletInfo* info = Record();
    // Has to be set before SetAmuletData, which draws the left side and the gains on the right
    // from this id.
    m_nShowAmuletID = info ? info->amulet_id : 0;
    // The buttons are switched on while the panel still exists: past the last stage SetAmuletData
    // reaches ShowCost, which removes it.
    SetAutoStageUpBtn(true);
    SetAmuletData();
    m_bAutoStageUp = false;
    ShowBuyMaterial(false);
    ClearAutoBuy();
}

// Keeps a running notice until UpdateAmulet finds it done or the destructor deletes it. Nulls are
// left out here, so both can use each entry without a test.
void CProtectLectionUI::_Track(COtherShow* show)
{
    if (show)
        m_lstNoticeShows.push_back(show);
}

// Builds a signed number from sprite frames, laid from left to right with x as the running width.
// -120 becomes minus, 1, 2, 0, and 0 becomes plus, 0. Null means that the texture or the batch
// could not be made.
engine::SpriteBatch* CProtectLectionUI::_CreateDigit(int value)
{
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("ui/textimage.pvr");
    engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (!batch)
        return nullptr;
    // The magnitude in 64 bits: the lowest int has no positive counterpart in 32.
    long long magnitude = value;
    const bool negative = magnitude < 0;
    if (negative)
        magnitude = -magnitude;
    float x = 0.f, height = 0.f;
    if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(negative ? "minus.png" : "plus.png")) {
        sign->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sign->setPosition(engine::Vec2(0.f, 0.f));
        batch->addChild(sign);
        x = sign->getContentSize().width;
        height = sign->getContentSize().height;
    }
    for (char digit : std::to_string(magnitude)) {
        const std::string frame = std::string("bloodnum_") + digit + ".png";
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        // A digit without a frame is left out and x does not advance, so the remaining digits
        // close up with no gap.
        if (!sprite)
            continue;
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sprite->setPosition(engine::Vec2(x, 0.f));
        batch->addChild(sprite);
        x += sprite->getContentSize().width;
        height = sprite->getContentSize().height;
    }
    // The batch is given the summed width so that ShowBlessAddNotice can place label and number as
    // one line.
    batch->setContentSize(engine::Size(x, height));
    return batch;
}

// Floats a label and the signed gain upward from the top edge of the progress bar. Both are placed
// in the bar's parent, because the bar's position is given in that parent's coordinates.
void CProtectLectionUI::ShowBlessAddNotice(int value)
{
    CWidget* bar = m_pStageUpForm ? m_pStageUpForm->GetChild("currency_frame_load1") : nullptr;
    engine::Node* parent = bar ? bar->getParent() : nullptr;
    if (!parent)
        return;
    engine::Label* label = engine::Label::create(UIText(100420007), GetFontFormat(), PixelToPhysical(16.f));
    engine::SpriteBatch* number = _CreateDigit(value);
    // Label and number appear together or not at all.
    if (!label || !number)
        return;
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    const float labelWidth = label->getContentSize().width;
    const float width = labelWidth + number->getContentSize().width;
    const float y = bar->getPositionY() + bar->getContentSize().height;
    // Centres the pair and shifts it right by half of the 16 pixels: with a parent 400 wide, a
    // pair 100 wide and no scaling, x is (400 - 100 + 16) / 2 = 158, where the exact centre would
    // be 150.
    const float x = (parent->getContentSize().width - width + PixelToPhysical(16.f)) / 2;
    label->setPosition(engine::Vec2(x, y));
    number->setPosition(engine::Vec2(x + labelWidth, y));
    const engine::Vec2 rise(0.f, PixelToPhysical(64.f));
    COtherShow* labelShow = COtherShow::create(label);
    // The digits are a sprite batch and get the batch kind of show, while the label uses the plain
    // one; both are tracked through the common base.
    COtherShow* numberShow = CBatchOtherShow::create(number);
    parent->addChild(label);
    parent->addChild(number);
    if (labelShow)
        labelShow->RunAction(engine::MoveBy::create(kNoticeSeconds, rise));
    // The same distance over the same time as the label, so the two keep their spacing as they
    // rise.
    if (numberShow)
        numberShow->RunAction(engine::MoveBy::create(kNoticeSeconds, rise));
    _Track(labelShow);
    _Track(numberShow);
}

// Floats the experience gain up from the hand button: an animation for results 1 and 2 and a text
// line in every case. With a value of 0 there is no animation and the text comes without a number.
void CProtectLectionUI::ShowExpAddNotice(char result, int value)
{
    CWidget* button = m_pStageUpForm ? m_pStageUpForm->GetChild("currency_btn711") : nullptr;
    engine::Node* parent = button ? button->getParent() : nullptr;
    if (!m_pAmuletForm || !parent)
        return;
    const float middle = parent->getContentSize().width / 2;
    const engine::Vec2 rise(0.f, PixelToPhysical(64.f));
    if (value != 0) {
        // Only results 1 and 2 have an animation; for others the folder stays null and just the
        // text line is shown.
        const char* folder = result == 1 ? "animation/effect/ui/271/" : result == 2 ? "animation/effect/ui/270/" : nullptr;
        CNewAnimation* effect = folder ? CNewAnimation::AnimationWithFile(folder, false, true, false) : nullptr;
        if (effect) {
            effect->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            effect->setPosition(
                engine::Vec2(middle, button->getPositionY() + button->getContentSize().height / 2));
            SEffectInfo info;
            if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
                effects->GetEffectInfoByKey("animation/effect/ui/272/", info);
            // The effect joins the tree only once its show exists, so an effect that is drawn also
            // gets its movement and its place in the notice list.
            if (CAniOtherShow* show = CAniOtherShow::create(effect)) {
                parent->addChild(effect);
                show->RunAction(engine::MoveBy::create(kNoticeSeconds, rise));
                _Track(show);
                effect->setScale(info.Scale);
                show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.12f);
            }
        }
    }
    const std::string text = value != 0 ? UIText(100420009) + std::to_string(value) : UIText(100420008);
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(16.f));
    if (!label)
        return;
    // Anchored at the middle of its top edge, the text hangs down from the top of the button and
    // is centred in the parent.
    label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    label->setPosition(engine::Vec2(middle, button->getPositionY() + button->getContentSize().height));
    if (COtherShow* show = COtherShow::create(label)) {
        parent->addChild(label);
        show->RunAction(engine::MoveBy::create(kNoticeSeconds, rise));
        _Track(show);
    }
}

// Per-frame work for the amulet tab: drops finished notices, paces the automatic loop and counts
// down the lost-time dialog. Update calls it only while that tab is selected.
void CProtectLectionUI::UpdateAmulet(float dt)
{
    DeleteShowsIf(m_lstNoticeShows, [](COtherShow* show) { return show->IsDone(); });
    // The pause counts from the frame the answer came in: the next attempt leaves on the
    // first frame 0.3 s after it.
    s_fAutoStageUpTime = s_fAutoStageUpTime < 0.f ? 0.f : s_fAutoStageUpTime + dt;
    // With frames of 0.125 s the clock goes from the mark to 0, then 0.125, 0.25 and 0.375, and
    // the request leaves on that fourth frame. Without a running loop or with an answer
    // outstanding, the clock merely starts over.
    if (s_fAutoStageUpTime >= kStageUpPace) {
        if (m_bAutoStageUp && m_bStageUpReplied)
            AmuletReqStageUp();
        s_fAutoStageUpTime = 0.f;
    }
    if (!m_pLostHintForm)
        return;
    // This clock runs only while the dialog is open. On the first frame that takes it past one
    // second, one second comes off the count and the dialog is redrawn; at 0 the count stops.
    s_fLostHintTime += dt;
    if (s_fLostHintTime > 1.0f && m_nLostSeconds > 0) {
        s_fLostHintTime = 0.f;
        --m_nLostSeconds;
        SetLostHintData();
    }
}

// ---- the material purchase ----

void CProtectLectionUI::ShowBuyMaterial(bool show)
{
    // Opens or closes the purchase panel. The panel is rebuilt on each opening, so its texts,
    // price and check mark are current, and closing destroys it instead of hiding it.
    CWidgetForm* host = _Page<CWidgetForm>("form_goumai");
    if (!host)
        return;
    // The old panel goes in both cases, which leaves the new one as the host's first child, where
    // GetBuyForm looks for it.
    host->removeAllChildrenWithCleanup(true);
    if (!show) {
        host->setVisible(false);
        return;
    }
    host->setVisible(true);
    CWidgetForm* panel = CWidgetForm::Node(kBuyLayout);
    if (!panel) {
        ReportNoFileInfo("amulet window: %s cannot be read", kBuyLayout);
        return;
    }
    host->addChild(panel);
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt_dj", 109610036},   {"static_txt_dd", 109610037},     {"static_txt_gmsl", 109610038},
                  {"static_txt_sxzj", 109610039}, {"static_txt_tishi", 109610040},  {"mounts_btn_gm_u1", 109610041},
                  {"mounts_btn_hqyb_u1", 100210094}};
    // The layout must hold each name of the table as a text widget: the first one that does not
    // fit ends the set-up, and the panel stays as far as it was filled.
    for (const auto& t : kTexts) {
        CStaticText* text = dynamic_cast<CStaticText*>(panel->GetChild(t.name));
        if (!text)
            return;
        SetWrapped(text, UIText(t.text));
    }
    const struct {
        const char* name;
        void (CProtectLectionUI::*handler)(CWidget*);
    } kButtons[] = {{"batch_btn_reduce_u1", &CProtectLectionUI::OnAmuletBuyReduceBtnClick},
                    {"batch_btn_add_u1", &CProtectLectionUI::OnAmuletBuyAddBtnClick},
                    {"mounts_btn_gm_u1", &CProtectLectionUI::OnAmuletBuyBtnClick},
                    {"mounts_btn_hqyb_u1", &CProtectLectionUI::OnAmuletBuyGoldBtnClick},
                    {"currency_btn_close_u21", &CProtectLectionUI::OnAmuletBuyCloseBtnClick}};
    for (const auto& b : kButtons) {
        CButton* button = dynamic_cast<CButton*>(panel->GetChild(b.name));
        if (!button)
            return;
        button->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
    }
    CEditbox* edit = dynamic_cast<CEditbox*>(panel->GetChild("edit_box_gmslsrk"));
    if (!edit)
        return;
    edit->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CProtectLectionUI::OnAmuletBuyNumChange));
    // Six characters keep typed counts to 999999 at most.
    edit->SetMaxTextNum(6);
    CCheckbox* autoBuy = dynamic_cast<CCheckbox*>(panel->GetChild("currency_checkbox_grid1"));
    if (!autoBuy)
        return;
    autoBuy->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnAmuletAutoBuyCheckClick));
    int item = 0, count = 0;
    Material(item, count);
    CItem* material = Item(item);
    // Without an item template there is neither a picture nor a name to show, so the rest of the
    // panel is left as the layout has it.
    if (!material)
        return;
    if (CIcon* icon = dynamic_cast<CIcon*>(panel->GetChild("icon_jjdj"))) {
        icon->SetForeImage(material->GetItemImageName());
        // The tag carries the item id to OnAmuletItemIconClick, which has only the clicked widget
        // to go by.
        icon->setTag(item);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CProtectLectionUI::OnAmuletItemIconClick));
    }
    if (CStaticText* price = dynamic_cast<CStaticText*>(panel->GetChild("static_txt_djjg")))
        price->SetText(std::to_string(GetMaterialUnitPrice()));
    if (CStaticText* name = dynamic_cast<CStaticText*>(panel->GetChild("static_txt_zqjjd")))
        name->SetText(material->GetItemName());
    // Works only now that the panel hangs in its visible host, because it finds the widgets
    // through GetBuyForm. m_nBuyNum is not reset on opening, so the count chosen earlier shows
    // again if the gold still buys a piece.
    ShowAddReduceBtn();
    autoBuy->SetIsSelected(AutoBuy(item));
}

// Brings the purchase panel into line with m_nBuyNum: both step buttons, the number in the edit
// box and the total. Every change of the count ends here, so the rules about what the gold can pay
// stay in one place.
void CProtectLectionUI::ShowAddReduceBtn()
{
    CWidgetForm* panel = GetBuyForm();
    CButton* reduce = panel ? dynamic_cast<CButton*>(panel->GetChild("batch_btn_reduce_u1")) : nullptr;
    CButton* add = panel ? dynamic_cast<CButton*>(panel->GetChild("batch_btn_add_u1")) : nullptr;
    if (!reduce || !add)
        return;
    const long long price = GetMaterialUnitPrice();
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long gold = bag ? bag->GetGold() : 0;
    // When not even one piece can be paid for, the count drops to 0: a price of 30 against 20
    // gold, for instance.
    if (price > gold)
        m_nBuyNum = 0;
    // Off at 1 and below, so the button cannot step the count down to 0.
    reduce->SetIsEnable(m_nBuyNum > 1);
    // Counts and prices come from outside: the products are taken in 64 bits.
    add->SetIsEnable(m_nBuyNum >= 999999 || (static_cast<long long>(m_nBuyNum) + 1) * price <= gold);
    CEditbox* edit = dynamic_cast<CEditbox*>(panel->GetChild("edit_box_gmslsrk"));
    if (!edit)
        return;
    // Writes the count as it stands after the rules above, replacing what the player typed if the
    // two differ.
    edit->SetText(std::to_string(m_nBuyNum));
    // Also taken in 64 bits: 999999 pieces at 5000 come to 4,999,995,000, more than an int holds.
    if (CStaticText* total = dynamic_cast<CStaticText*>(panel->GetChild("static_txt_sxzjsz")))
        total->SetText(std::to_string(static_cast<long long>(m_nBuyNum) * price));
}

// Price of the first matching catalogue entry; 0 means that the mall page or the entry is missing.
int CProtectLectionUI::GetMaterialUnitPrice() const
{
    int item = 0, count = 0;
    Material(item, count);
    const ShopItemInfo* entry = MallEntry(item, false);
    return entry ? entry->nGoldPrice : 0;
}

void CProtectLectionUI::OnAmuletBuyAddBtnClick(CWidget*)
{
    // Stops before the increment because stepping past INT_MAX would be signed overflow, which the
    // language leaves undefined.
    if (!m_pAmuletForm || m_nBuyNum == INT_MAX)
        return;
    ++m_nBuyNum;
    CWidgetForm* panel = GetBuyForm();
    if (CEditbox* edit = panel ? dynamic_cast<CEditbox*>(panel->GetChild("edit_box_gmslsrk")) : nullptr) {
        edit->SetText(std::to_string(m_nBuyNum));
        ShowAddReduceBtn();
    }
}

void CProtectLectionUI::OnAmuletBuyReduceBtnClick(CWidget*)
{
    // The same guard at the other end of the int range, since typed text can also make the count
    // negative.
    if (!m_pAmuletForm || m_nBuyNum == INT_MIN)
        return;
    --m_nBuyNum;
    CWidgetForm* panel = GetBuyForm();
    if (CEditbox* edit = panel ? dynamic_cast<CEditbox*>(panel->GetChild("edit_box_gmslsrk")) : nullptr) {
        edit->SetText(std::to_string(m_nBuyNum));
        ShowAddReduceBtn();
    }
}

// Runs as the text in the edit box changes. The parsed number becomes the count at once, and
// ShowAddReduceBtn then refreshes the buttons and the total from it.
void CProtectLectionUI::OnAmuletBuyNumChange(const std::string& text)
{
    m_nBuyNum = StringToInt(text.c_str());
    ShowAddReduceBtn();
}

// Compares the total with the gold in the bag and either reports the shortfall or sends the
// purchase.
void CProtectLectionUI::OnAmuletBuyBtnClick(CWidget*)
{
    const long long total = static_cast<long long>(m_nBuyNum) * GetMaterialUnitPrice();
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long gold = bag ? bag->GetGold() : 0;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // The shortfall stops the purchase here only while the setting for the money warning is on;
    // otherwise the request goes out and is left to the server. 3 pieces at 30 with 70 gold miss
    // 20.
    if (gold < total && world && world->GetIsShowMoneyUnenough()) {
        const long long missing = total - gold;
        CDataBuff short_;
        // The tip message carries a 32-bit int, while the missing amount is worked out in 64 bits
        // and may be larger.
        short_.PushInt(ClampToInt(missing));
        SendMsg(MsgId::kGoldShortTip, short_.GetData(), static_cast<unsigned int>(short_.GetLength()));
        return;
    }
    int item = 0, count = 0;
    Material(item, count);
    const ShopItemInfo* entry = MallEntry(item, true);
    // Without a catalogue entry there is nothing to name in the request, so the click has no
    // effect.
    if (!entry)
        return;
    SendShopPurchase(CShop::kGoldMall, *entry, m_nBuyNum, CShop::kGoldCurrency);
}

void CProtectLectionUI::OnAmuletBuyGoldBtnClick(CWidget*)
{
    const CLoginData* login = CLoginData::GetInstance();
    // These two platform ids open the web charging page; for the rest a message asks for the
    // recharge window.
    if (login && (login->m_nPlatformId == 101 || login->m_nPlatformId == 108)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    Post(MsgId::kBagWinRecharge);
}

void CProtectLectionUI::OnAmuletBuyCloseBtnClick(CWidget*) { Post(MsgId::kAmuletBuyClose); }

// Stores the choice for the material needed now. Attempts read the setting afresh each time, so it
// takes effect on the next one, even within a running loop.
void CProtectLectionUI::OnAmuletAutoBuyCheckClick(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!box || !settings)
        return;
    int item = 0, count = 0;
    Material(item, count);
    settings->setAutoBuyItem(item, box->GetIsSelected());
}

void CProtectLectionUI::OnAmuletItemIconClick(CWidget* widget)
{
    // The tag holds the item id that ShowBuyMaterial stored on the icon.
    CItem* item = widget ? Item(widget->getTag()) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (item && tips)
        tips->ShowTips(item, 7, 0);
}

// ---- the hint dialogs ----

void CProtectLectionUI::OpenCloseHintUi()
{
    // The form pointer also marks the dialog as open, so a second close click does not stack
    // another copy on top.
    if (m_pCloseHintForm)
        return;
    CWidgetForm* form = CWidgetForm::Node(kCloseHintLayout);
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return;
    // The dialog hangs from the widget manager and not from the window's frame, so closing the
    // frame does not take it away; _RemoveForm has to.
    widgets->addChild(form);
    m_pCloseHintForm = form;
    const AmuletInfo* info = Record();
    const int bless = info ? info->bless_value : 0;
    const float percentage = static_cast<float>(bless / 100.0);
    CStaticText* blessText = dynamic_cast<CStaticText*>(form->GetChild("static_txt5"));
    if (!blessText)
        return;
    blessText->SetText(FormatUIValues(UIText(109610090), {static_cast<double>(percentage)}, kHintTextBytes));
    CProgressUI* bar = dynamic_cast<CProgressUI*>(form->GetChild("currency_frame_load1"));
    if (!bar)
        return;
    bar->SetPercentage(percentage);
    CStaticText* left = dynamic_cast<CStaticText*>(form->GetChild("static_txt_wzxx"));
    if (!left)
        return;
    // Without a record the time is 0, and the split then yields zeros.
    const Data time = ConvertToData(Milliseconds(info ? info->bless_seconds : 0));
    // Days are folded into the hours because the text has no field for them: 93,780 seconds split
    // into 1 day, 2 hours and 3 minutes, and the text gets 26 and 3.
    left->SetText(
        CutUTF8(FormatUIText(WordOr(109610091, "%d, %d"), {time.day * 24LL + time.hour, time.minute}), kHintTextBytes));
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt_1", 109610092},       {"static_txt_2", 109610093},
                  {"static_txt_3", 109610094},       {"static_txt_4", 109610095},
                  {"mounts_btn_jxjj_u1", 109610096}, {"mounts_btn_shzs_u1", 109610097}};
    for (const auto& t : kTexts) {
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild(t.name));
        if (!text)
            return;
        SetWrapped(text, UIText(t.text));
    }
    CButton* go = dynamic_cast<CButton*>(form->GetChild("mounts_btn_jxjj_u1"));
    CButton* leave = dynamic_cast<CButton*>(form->GetChild("mounts_btn_shzs_u1"));
    // The first button only closes the dialog and returns to the window; the second closes the
    // window as well.
    if (go)
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnHintConfirmBtnClick));
    if (leave)
        leave->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnHintCancelBtnClick));
}

// The click just posts a message; MessageProc answers it with CloseHintUi, which removes the form.
void CProtectLectionUI::OnHintConfirmBtnClick(CWidget*) { Post(MsgId::kAmuletCloseHintClose); }

// Leaves for good: the dialog's message goes out before the window's, and automatic buying is
// withdrawn so that it does not outlast the visit.
void CProtectLectionUI::OnHintCancelBtnClick(CWidget*)
{
    Post(MsgId::kAmuletCloseHintClose);
    Post(MsgId::kAmuletWindowClose);
    ClearAutoBuy();
}

// Also clears the pointer, which lets OpenCloseHintUi build the dialog again.
void CProtectLectionUI::CloseHintUi() { _RemoveForm(m_pCloseHintForm); }

void CProtectLectionUI::ShowHintBtn()
{
    if (CButton* warning = _Page<CButton>("currency_btn_warning_u1")) {
        const AmuletInfo* info = Record();
        const int id = info ? info->amulet_id : 0;
        // Ids 10 to 19 are the stages of layer 1, the only ones for which the warning button is
        // offered.
        warning->setVisible(id >= 10 && id <= 19);
    }
}

// Asks the server for a fresh record first. The dialog opens only when the answer arrives, and the
// flag tells that answer apart from the one to Init's identical query.
void CProtectLectionUI::OnWaringBtnClick(CWidget*)
{
    CDataBuff ask;
    ask.PushInt(static_cast<int>(MsgId::kAmuletQuery));
    SendMsgToServer(ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
    m_bWaitLostInfo = true;
}

void CProtectLectionUI::CallBackAmuletInfo(CAmuletUpdate&)
{
    const AmuletInfo* info = Record();
    if (m_bWaitLostInfo) {
        // Cleared before the dialog opens, so one click opens it once and later updates leave it
        // alone.
        m_bWaitLostInfo = false;
        m_nLostSeconds = info ? info->lost_seconds : 0;
        OpenLostHintUi();
    }
    // A new stage while the amulet page is open is drawn at once.
    if (info && m_pAmuletForm && m_ePage == EAMULETUI_AMULET && info->amulet_id != m_nShowAmuletID) {
        // The test compares with the stage on display and not the hero's last one, so an update
        // also brings a player who has paged to another stage back to his own. The id must change
        // before the redraw, which reads it.
        m_nShowAmuletID = info->amulet_id;
        SetAmuletData();
    }
}

void CProtectLectionUI::OpenLostHintUi()
{
    // A dialog that is already open is kept and not built again, though its seconds have just been
    // renewed and show on the next tick.
    if (m_pLostHintForm)
        return;
    CWidgetForm* form = CWidgetForm::Node(kLostHintLayout);
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return;
    widgets->addChild(form);
    // Set before SetLostHintData below, which finds its texts through this pointer.
    m_pLostHintForm = form;
    CButton* close = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u21"));
    if (!close)
        return;
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CProtectLectionUI::OnLostHintCloseBtnClick));
    CStaticText* fixed = dynamic_cast<CStaticText*>(form->GetChild("static_txt2"));
    if (!fixed)
        return;
    SetWrapped(fixed, UIText(109610099));
    SetLostHintData();
}

// Redraws the remaining time, on opening and then once per counted second. 93,784 seconds split
// into 1 day, 2 hours, 3 minutes and 4 seconds: the first text gets 1, the other 26, 3 and 4.
void CProtectLectionUI::SetLostHintData()
{
    if (!m_pLostHintForm)
        return;
    const Data time = ConvertToData(Milliseconds(m_nLostSeconds));
    CStaticText* days = dynamic_cast<CStaticText*>(m_pLostHintForm->GetChild("static_txt1"));
    if (!days)
        return;
    // Once no time is left, a fixed text takes the place of the day count.
    days->SetText(m_nLostSeconds > 0 ? CutUTF8(FormatUIText(WordOr(109610098, "%d"), {time.day}), kHintTextBytes)
                                     : UIText(108210043));
    if (CStaticText* rest = dynamic_cast<CStaticText*>(m_pLostHintForm->GetChild("static_txt3")))
        rest->SetText(CutUTF8(FormatUIText(WordOr(109610100, "%d, %d, %d"),
                                           {time.day * 24LL + time.hour, time.minute, time.second}),
                              kHintTextBytes));
}

// Closes by message like the other dialog; MessageProc calls CloseLostHintUi.
void CProtectLectionUI::OnLostHintCloseBtnClick(CWidget*) { Post(MsgId::kAmuletLostHintClose); }

void CProtectLectionUI::CloseLostHintUi() { _RemoveForm(m_pLostHintForm); }

} // namespace Dax
