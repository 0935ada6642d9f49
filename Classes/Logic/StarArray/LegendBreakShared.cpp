/*
 * Carries the break panel's cycle of attempt, purchase, answer and next attempt, plus helpers for
 * mall purchases, texts and rising notices. InitUI builds the window and calls the feature's
 * virtual methods to fill it. An attempt first passes MeetOrAwaitPurchase, which may buy a short
 * material and set the await bit; ResumeAfterPurchase then makes the attempt once the bag holds
 * enough. TakeAnswer shows the result and, in automatic mode, sets the timer that RunTimer counts
 * down to the next AutoBreak. The state byte links these steps: one bit for the automatic mode,
 * one for a purchase on its way.
 */
#include "Logic/StarArray/LegendBreakShared.h"

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLegendBreakPanel::kLayout = "ui/star_qianghua.ui";
// The value stands in the class; before C++17 this definition is also needed wherever the constant
// is bound to a reference or has its address taken.
constexpr float CLegendBreakPanel::kAutoDelay;

namespace {
const int kMallKind = 2, kMallPage = 2;
const float kRiseSeconds = 1.0f;
const int kNoticeKind = 2;
// Stands in for a missing material from record 40 on.
const int kSubstitute = 20516;
const int kSubstituteAbove = 39;
// The attribute rows' texts, in the order of the rows.
const int kRowTexts[6] = {110520010, 110520011, 110520012, 110520013, 110520014, 110520015};

int Held(int item)
{
    // Expired items do not count, and without a bag the count is 0, so the material reads as
    // short.
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(item) : 0;
}
} // namespace

const ShopItemInfo* LegendMallEntry(int item)
{
    CShop* shop = CShop::GetInstance();
    const ShopItemList* page = shop ? shop->GetShopData(kMallKind, kMallPage) : nullptr;
    if (!page)
        return nullptr;
    // The loop has no break, so a later match replaces an earlier one. The result points into the
    // shop's own list and must not be kept beyond the life of that list.
    const ShopItemInfo* entry = nullptr;
    for (const ShopItemInfo& goods : *page)
        if (goods.nItemId == item)
            entry = &goods;
    return entry;
}

void SendLegendMallPurchase(const ShopItemInfo& entry, int count)
{
    SendShopPurchase(CShop::kGoldMall, entry, count, CShop::kGoldCurrency);
}

std::string LegendText(int id, const char* fallback)
{
    // Without the word table the fallback is returned too, so callers need no check of their own.
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : std::string(fallback);
}

bool LegendRiseNotice(CWidgetForm* window, std::list<COtherShow*>& shows, const std::string& text, float dx, float dy,
                      float offset)
{
    if (!window)
        return false;
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(16.f));
    if (!label)
        return false;
    // dy counts twice, as the start height and as part of the rise: dy 100 with an offset of 60
    // starts at 100 and ends at 260.
    engine::FiniteTimeAction* rise = engine::MoveBy::create(kRiseSeconds, engine::Vec2(dx, dy + offset));
    COtherShow* show = COtherShow::create(label);
    if (!show || !rise)
        return false;
    // The anchor is the label's top centre, so the text stays centred whatever its length and its
    // top edge starts at dy.
    label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    label->setPosition(engine::Vec2(window->getContentSize().width / 2, dy));
    window->addChild(label);
    show->RunAction(rise);
    // Added only after label, action and show exist, so no null enters the list; whoever owns the
    // list deletes the show.
    shows.push_back(show);
    return true;
}

void LegendPostInts(unsigned int id, std::initializer_list<int> values)
{
    CDataBuff payload;
    // The list's order is the payload's layout, so it must match what the receiver of the message
    // reads.
    for (int v : values)
        payload.PushInt(v);
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CommonRowValues(const SCommonAttr& attr, int out[6])
{
    // This order must stay in step with kRowTexts, because FillRows pairs value and text by index
    // alone.
    const int values[6] = {attr.nMaxHP, attr.nValue8, attr.nAttack, attr.nDefence, attr.nValue6, attr.nValue7};
    for (int i = 0; i < 6; ++i)
        out[i] = values[i];
}

CLegendBreakPanel::CLegendBreakPanel(const SKind& kind) : m_kind(kind) {}

CLegendBreakPanel::~CLegendBreakPanel()
{
    // The listeners go first so that no event reaches a half-dismantled panel. The notices follow
    // while the window that holds their labels still exists. The widget pointers belong to that
    // window and are cleared once it is released.
    m_listeners.Clear();
    DeleteShowsIf(m_listNotice, [](COtherShow*) { return true; });
    engine::RemoveAndRelease(m_pForm);
    m_pStartBreakBtn = m_pAutoBreakBtn = m_pStopBreakBtn = nullptr;
    m_pProgressTxt = nullptr;
    m_pProgress = nullptr;
}

bool CLegendBreakPanel::BuyMaterial(int item, int count) { return BuyFromGoldMall(item, count); }

void CLegendBreakPanel::Log(const char* line) const
{
    if (m_kind.log && line)
        m_kind.log(line);
}

bool CLegendBreakPanel::InitUI(CWidgetForm*& parent)
{
    if (m_pForm)
        return true;
    if (!parent) {
        Log(m_kind.noParent);
        return false;
    }
    // A failure from here on is cleaned up by deleting the panel, as Made does: the destructor
    // takes the window off its parent again.
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm) {
        Log(m_kind.noLayout);
        return false;
    }
    parent->addChild(m_pForm.get());
    m_pStartBreakBtn = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_banner4_u1"));
    m_pAutoBreakBtn = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_banner4_u2"));
    m_pStopBreakBtn = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_banner4_u3"));
    m_pProgressTxt = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt1"));
    m_pProgress = dynamic_cast<CProgressUI*>(m_pForm->GetChild("currency_frame_load1"));
    if (!m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn || !m_pProgressTxt || !m_pProgress) {
        Log(m_kind.noWidget);
        return false;
    }
    // The feature's methods fill the widgets found above, so they run after the lookup. They are
    // virtual, which is why this work is in InitUI and not in the constructor.
    SetData();
    SetBless(HeldBless());
    const struct {
        CButton* button;
        WidgetCallBack handler;
        int text;
    } kButtons[] = {{m_pStartBreakBtn, m_kind.start, 109610033},
                    {m_pAutoBreakBtn, m_kind.automatic, 109610034},
                    {m_pStopBreakBtn, m_kind.stop, 109610031}};
    for (const auto& b : kButtons) {
        b.button->SetEventListener(this, b.handler);
        b.button->SetText(UIText(b.text));
    }
    // Comes last, so that a change event finds the panel complete.
    ListenForChanges();
    return true;
}

void CLegendBreakPanel::SetStateByte(unsigned char state)
{
    m_cStatu = state;
    EnableButtons((m_cStatu & kAutoBit) != 0);
}

void CLegendBreakPanel::EnableButtons(bool automatic)
{
    if (!m_pStartBreakBtn || !m_pAutoBreakBtn || !m_pStopBreakBtn)
        return;
    // The stop button is left alone, so the automatic mode can be ended while the other two are
    // disabled.
    m_pStartBreakBtn->SetIsEnable(!automatic);
    m_pAutoBreakBtn->SetIsEnable(!automatic);
}

bool CLegendBreakPanel::RowTexts(CStaticText* texts[15]) const
{
    if (!m_pForm)
        return false;
    // Indexes 0 to 6 hold the values, 7 to 13 the gains beside them, and 14 the single text. For i
    // = 0 that is static_txt3 at 0 and addstatic_txt3 at 7. After a false return the array may
    // hold nulls and must not be used.
    for (int i = 0; i < 7; ++i) {
        texts[i] = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt" + std::to_string(i + 3)));
        texts[7 + i] = dynamic_cast<CStaticText*>(m_pForm->GetChild("addstatic_txt" + std::to_string(i + 3)));
    }
    texts[14] = dynamic_cast<CStaticText*>(m_pForm->GetChild("static_txt2"));
    for (int i = 0; i < 15; ++i)
        if (!texts[i])
            return false;
    return true;
}

void CLegendBreakPanel::SetLabel(CStaticText* label, const std::string& text) const
{
    label->SetText(text);
    if (m_kind.wrapLabels)
        label->SetReturnWidth(label->getContentSize().width);
}

void CLegendBreakPanel::FillRows(CStaticText* const texts[15], const int now[6], const int then[6]) const
{
    // Only six of the seven pairs are filled; indexes 6, 13 and 14 are not touched here. With 1200
    // now and 1350 next, the row shows 1200 and the gain 150. The subtraction is done in long long
    // so that it cannot overflow an int.
    for (int i = 0; i < 6; ++i) {
        SetLabel(texts[i], FormatUIText(UIText(kRowTexts[i]), {static_cast<long long>(now[i])}));
        SetLabel(texts[7 + i], std::to_string(static_cast<long long>(then[i]) - now[i]));
    }
}

void CLegendBreakPanel::ShowBless(float percent, std::size_t bytes)
{
    if (m_pProgress)
        m_pProgress->SetPercentage(percent);
    if (m_pProgressTxt)
        SetLabel(m_pProgressTxt, FormatUIValues(UIText(109610032), {static_cast<double>(percent)}, bytes));
}

bool CLegendBreakPanel::TellShortMaterial(int item, int shown, int quickBuy, std::size_t bytes)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* material =
        templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(item))) : nullptr;
    // The notice needs the item's name, so without a template neither the notice nor the quick-buy
    // message is sent.
    if (!material)
        return false;
    const std::string text =
        FormatUIValues(LegendText(110520052, "需要%s:%d颗,才可继续进阶"), {material->GetItemName(), shown}, bytes);
    SendNoticeMsg(kNoticeKind, text.c_str());
    LegendPostInts(MsgId::kQuickBuyOpen, {item, quickBuy});
    return true;
}

void CLegendBreakPanel::TellShortMoney(int money)
{
    const std::string text = FormatUIText(LegendText(110520057, "需要铜币:%d才可继续进阶"), {static_cast<long long>(money)});
    SendNoticeMsg(kNoticeKind, text.c_str());
}

bool CLegendBreakPanel::MeetOrAwaitPurchase(int record, std::size_t noticeBytes)
{
    // A new attempt starts without an old wait; the bit is set again below only if a purchase is
    // sent now.
    SetStateByte(static_cast<unsigned char>(m_cStatu & ~kAwaitBit));
    bool met = true;
    int item = 0, need = 0, money = 0;
    if (!MaterialsHeld(item, need)) {
        met = false;
        int have = Held(item);
        // The substitute reduces what has to be bought: with 10 needed, 3 held and 2 substitutes,
        // record 40 lacks 5, while record 39 lacks 7.
        if (record > kSubstituteAbove)
            have += Held(kSubstitute);
        const int missing = need - have;
        CSystemSetting* settings = CSystemSetting::GetInstance();
        // The conditions run in this order, so nothing is bought unless the player's setting for
        // this item allows it. If the purchase is not sent, the player is told about the shortage
        // instead.
        if (settings && settings->getAutoBuyItem(item) && BuyMaterial(item, missing)) {
            m_nAwaitedItem = item;
            SetStateByte(static_cast<unsigned char>(m_cStatu | kAwaitBit));
        } else if (!TellShortMaterial(item, missing, missing, noticeBytes)) {
            Log(m_kind.noTemplate);
            return false;
        }
    }
    // Tested even when the material is short, so the player can learn of both shortages from one
    // attempt.
    if (!MoneyHeld(money)) {
        met = false;
        TellShortMoney(money);
    }
    // With a purchase on its way the state is kept, because ResumeAfterPurchase needs the
    // automatic bit to choose how to go on.
    if (!met && (m_cStatu & kAwaitBit) == 0)
        SetStateByte(0);
    return met;
}

void CLegendBreakPanel::ResumeAfterPurchase(CCBackPackItemUpdate& event)
{
    if ((m_cStatu & kAwaitBit) == 0)
        return;
    // An event without an item could concern any material, so it passes on to the real test below.
    if (event.pItem && static_cast<int>(event.pItem->GetTempleteId()) != m_nAwaitedItem)
        return;
    // Any other bag change goes by while the bought material is still on its way: it is not
    // bought a second time.
    int item = 0, need = 0;
    if (!MaterialsHeld(item, need))
        return;
    // The wait ends before the attempt, and the bits left select it: 3 becomes 1 and goes to
    // AutoBreak, 2 becomes 0 and goes to the start handler.
    SetStateByte(static_cast<unsigned char>(m_cStatu & ~kAwaitBit));
    if (m_cStatu != 0)
        AutoBreak();
    else
        (this->*m_kind.start)(nullptr);
}

bool CLegendBreakPanel::TakeSuccess(int result)
{
    // Only 1 is a success; with any other result the panel stays open and the caller goes on.
    if (result != 1)
        return false;
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
    Close();
    return true;
}

void CLegendBreakPanel::RiseExperience(int exp, bool noneAtZeroOnly)
{
    // The flag decides about negative values: -5 counts as none when it is false and is formatted
    // as a number when it is true.
    const bool none = noneAtZeroOnly ? exp == 0 : exp <= 0;
    const std::string text =
        none ? UIText(100420008) : FormatUIText(LegendText(110520050, "人物经验:+%d"), {static_cast<long long>(exp)});
    LegendRiseNotice(m_pForm.get(), m_listNotice, text, 0.f, 0.f, PixelToPhysical(80.f));
}

void CLegendBreakPanel::TakeAnswer(CDataParse& in, std::size_t progressBytes)
{
    // The four reads follow the message's layout, so their order must not change. They are checked
    // once, after the last, before any value is used.
    const int result = static_cast<signed char>(in.ReadINT8());
    const int bless = in.ReadINT();
    const int gained = in.ReadINT();
    const int exp = in.ReadINT();
    if (in.Failed()) {
        Log(m_kind.shortAnswer);
        return;
    }
    // After a success the panel has asked to be closed, so no notice is shown and no further
    // attempt is timed.
    if (TakeSuccess(result))
        return;
    SetBless(bless);
    RiseExperience(exp, false);
    double percent = 0;
    // Without a percentage the method ends before TimeNextAttempt, so the automatic mode makes no
    // attempt from this answer.
    if (!GainedPercent(gained, percent))
        return;
    LegendRiseNotice(m_pForm.get(), m_listNotice,
                     FormatUIValues(LegendText(110520051, "进度:+%.2f%"), {percent}, progressBytes), 0.f, 100.f,
                     PixelToPhysical(60.f));
    TimeNextAttempt();
}

void CLegendBreakPanel::TimeNextAttempt()
{
    if (m_cStatu & kAutoBit)
        m_fAutoBreakTime = kAutoDelay;
}

void CLegendBreakPanel::RunTimer(float dt)
{
    if (m_fAutoBreakTime > 0.f) {
        // The time is lowered before AutoBreak is called, so a delay set during that call is kept
        // whole. Once at 0 or below, the timer rests until it is set again.
        m_fAutoBreakTime -= dt;
        // Frames that use the delay up exactly (0.15 + 0.15) must not stall the automatic mode.
        if (m_fAutoBreakTime <= 0.f)
            AutoBreak();
    }
}

void CLegendBreakPanel::DropFinishedNotices()
{
    DeleteShowsIf(m_listNotice, [](COtherShow* show) { return show->IsDone(); });
}

void CLegendBreakPanel::Close() const { SendMsg(m_kind.close, nullptr, 0); }

void CLegendBreakPanel::StartAutomatic()
{
    // Overwrites the whole state, so a wait left from a single attempt is dropped as well.
    SetStateByte(kAutoBit);
    AutoBreak();
}

void CLegendBreakPanel::StopAndClose()
{
    // Clearing the await bit too means that a material arriving later no longer starts an attempt
    // through ResumeAfterPurchase.
    SetStateByte(0);
    Close();
}

} // namespace Dax
