/*
 * Shows what the next advancement of the hero's mount costs and how much bless is held, and sends
 * the attempts to the server. A button sets the state and runs one check of material, money and
 * level: if it passes, the attempt goes out; if material is short it may be bought, and the bag's
 * update event then resumes the attempt. In automatic mode DoAutoAdvanced arms a delay that Update
 * counts down to the next attempt. The mount's data is not changed here but read from the hero's
 * record at each use, and UpdateHorseData redraws from it. Running notices and effects sit in one
 * list that Update clears as they finish.
 */
#include "Logic/Mount/HorseLayerUp.h"

#include <cstdint>
#include <string>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Mount/HorseBlessNotice.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CHorseLayerUp::kLayout = "ui/player_mounts_zqjj.ui";
const char* const CHorseLayerUp::kSheet = "ui/mounts.plist";

namespace {

const char* const kLog = "HorseLayerUp";
const char* const kBlessEffect = "animation/effect/ui/272/";
const char* const kSuccessEffect = "animation/effect/ui/265/";
const char* const kSheetTexture = "ui/mounts.pvr";
const char* const kDigitSheet = "ui/currency1.pvr";
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};

// Accepts null so that the result of a Find can be passed straight in. An empty word is reported
// and the layout's text is kept.
void SetWord(CStaticText* text, int id)
{
    if (!text)
        return;
    const std::string word = UIText(id);
    if (word.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    text->SetText(word);
}

void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

void Report(const std::string& text)
{
    CReportMessageEvent event;
    event.strText = text;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Null without a hero, or when the record is not of the hero's own type. The record is borrowed,
// so the methods fetch it again instead of storing the pointer.
SRoleHorseInfo* HeroHorse()
{
    CRole* hero = CRole::GetInstance();
    return hero ? dynamic_cast<SRoleHorseInfo*>(hero->GetHorseInfo()) : nullptr;
}

// The row of the stage the mount is on now: it carries the price of the next attempt and the bless
// maximum. Null when the horse or the table is missing, so callers need only one test.
SHorseBasic* StageRow(const SRoleHorseInfo* horse)
{
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    return horse && table ? table->GetHorseBasic(static_cast<char>(horse->nHorseLayer)) : nullptr;
}

int Held(int itemId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(itemId) : 0;
}

// In 64 bits: two counts the server sent can pass the int range together.
long long HeldMaterial(const SRoleHorseInfo& horse, int itemId)
{
    long long have = Held(itemId);
    // From this stage on the plus item counts one for one with the stage's own material: 3 of the
    // material and 2 plus items make 5.
    if (horse.nHorseLayer >= CHorseLayerUp::kPlusFromStage)
        have += Held(CHorseLayerUp::kPlusItem);
    return have;
}

CItem* ItemTemplate(int itemId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(itemId)))
                     : nullptr;
}

// When there is no manager the caller gets the default values of SEffectInfo.
SEffectInfo Effect(const char* key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

engine::Label* NoticeLabel(const std::string& text)
{
    return engine::Label::create(text, GetFontFormat(), PixelToPhysical(16.f));
}

} // namespace

float BlessPercent(int bless)
{
    const SHorseBasic* row = StageRow(HeroHorse());
    // A maximum of 0 would divide by zero, so it shows an empty bar, as does a missing row.
    if (!row || row->nBlessMax == 0)
        return 0.f;
    // Both sides become float before the division, as int division would give 0 for any value
    // below the maximum: 50 of 200 gives 25.
    return static_cast<float>(bless) / static_cast<float>(row->nBlessMax) * 100.f;
}

// Rebuilds the number from scratch, one sprite per character, and centres it on the bar. The names
// used are handed back in frames, in drawing order: 305 gives currency_no_2_3.png,
// currency_no_2_0.png and currency_no_2_5.png.
void DrawBlessDigits(engine::Node* batch, CProgressUI* bar, int bless, std::vector<std::string>& frames)
{
    // Cleared before the batch is tested, so the list never describes digits of an earlier call.
    frames.clear();
    if (!batch)
        return;
    batch->removeAllChildren();
    const std::string digits = std::to_string(bless);
    float x = 0.f;
    for (char c : digits) {
        std::string name = "currency_no_2_";
        name += c;
        name += ".png";
        frames.push_back(name);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
        // A picture that cannot be made is left out without a gap, but its name is already in the
        // list.
        if (!sprite)
            continue;
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sprite->setPosition(engine::Vec2(x, 0.f));
        // The width is cut to a whole number, so each digit starts on a whole coordinate: a width
        // of 14.6 moves the next one by 14.
        x += static_cast<float>(static_cast<int>(sprite->getContentSize().width));
        batch->addChild(sprite);
    }
    if (bar) {
        const engine::Vec2 at = batch->getPosition();
        // After the loop x is the width of the whole number. A bar at x 100, 200 wide, with digits
        // 60 wide puts the batch at 100 + (200 - 60) / 2 = 170. The height is left alone, so
        // repeated calls do not shift it.
        batch->setPosition(engine::Vec2(bar->getPosition().x + (bar->getContentSize().width - x) / 2, at.y));
    }
}

CHorseLayerUp::CHorseLayerUp()
{
    // Listening to the day change needs no widgets, so it can start here; the bag's events wait
    // until _Init has bound what their handlers draw on.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CHorseLayerUp::OnZeroTime);
}

CHorseLayerUp::~CHorseLayerUp()
{
    // The listeners go first, so no event can call a handler while the members below are being
    // torn down.
    m_listeners.Clear();
    m_pBlessNotice.reset();
    // The list owns its shows. Those that Update has not yet found finished are deleted here,
    // before the window closes.
    for (COtherShow* show : m_listShows)
        delete show;
    m_listShows.clear();
    delete m_pSuccessShow;
    m_pSuccessShow = nullptr;
    if (m_pBlessBatch) {
        // Detaching drops the parent's reference and release drops the one taken in _Init. The
        // pointer is still null if _Init stopped earlier.
        m_pBlessBatch->removeFromParent();
        m_pBlessBatch->release();
        m_pBlessBatch = nullptr;
    }
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    // Also for a panel whose layout never loaded: the purchase choices must not outlive it.
    RaiseOperatorEvent(1019, 2);
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

CHorseLayerUp* CHorseLayerUp::Create()
{
    CHorseLayerUp* panel = new CHorseLayerUp();
    if (!panel->_Init()) {
        delete panel;
        return nullptr;
    }
    return panel;
}

// Binds and fills the panel group by group, each group checked before its widgets are used. Any
// false return makes Create delete the panel, so nothing has to be undone here.
bool CHorseLayerUp::_Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "CHorseLayerUp::_Init Create Form fail!");
        return false;
    }
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"currency_btn_tz_u1", 100210075}, {"mounts_btn_zdjj_u1", 100210076},
                  {"mounts_btn_ksjj_u1", 100210077}, {"static_txt_ts06", 100210078},
                  {"static_txt_ts04", 100210079},    {"static_txt_ts03", 100210080},
                  {"static_txt_ts01", 100210081},    {"static_txt_wzxx", 100210082},
                  {"static_txt_biaoti", 100210083},  {"static_txt2", 108220016}};
    for (const auto& t : kTexts)
        SetWord(m_window.Find<CStaticText>(t.name), t.text);

    m_window.Bind("currency_btn_close_u1", m_pCloseBtn);
    m_window.Bind("mounts_btn_ksjj_u1", m_pLayerUp);
    m_window.Bind("mounts_btn_zdjj_u1", m_pAutoButton);
    m_window.Bind("currency_btn_tz_u1", m_pStopButton);
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CHorseLayerUp::_Init Get Button fail!");
        return false;
    }
    typedef void (CObjectBase::*Handler)(CWidget*);
    m_pCloseBtn->SetEventListener(this, static_cast<Handler>(&CHorseLayerUp::OnCloseBtn));
    m_pLayerUp->SetEventListener(this, static_cast<Handler>(&CHorseLayerUp::OnLayerUpBtn));
    m_pAutoButton->SetEventListener(this, static_cast<Handler>(&CHorseLayerUp::OnAutoBtn));
    m_pStopButton->SetEventListener(this, static_cast<Handler>(&CHorseLayerUp::OnStopBtn));
    // Sets which buttons are visible, so it has to come after they are bound.
    _ChangeStatu(kIdle);

    // Pictures.
    m_pHorseIcon = m_window.Find<CIcon>("icon_zqzs");
    // Unlike the horse picture above, which may be null, these two are required: _SetHorseShow
    // uses them without a test.
    m_window.Bind("icon_zqmc", m_pNameIcon);
    m_window.Bind("icon_zqjj", m_pStageIcon);
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CHorseLayerUp::_InitHorseShow Get icon fail!");
        return false;
    }
    SRoleHorseInfo* horse = HeroHorse();
    if (!horse) {
        engine::Log::print(kLog, "CHorseLayerUp::_InitHorseShow GetHorseInfo fail!");
        return false;
    }
    // _SetHorseShow takes the stage plus one and subtracts it again, so callers must add the 1.
    _SetHorseShow(horse->nHorseLayer + 1);

    // Cost.
    m_window.Bind("static_txt_ts05", m_pMoneyText);
    m_window.Bind("static_txt_ts04", m_pMateName);
    m_window.Bind("static_txt_ts03", m_pMateLabel);
    m_window.Bind("static_txt_ts02", m_pMateCount);
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CHorseLayerUp::_InitCost Get Txt widget fail!");
        return false;
    }
    // A stage without a row does not stop the panel; the cost widgets then keep what the layout
    // gave them.
    if (const SHorseBasic* row = StageRow(horse)) {
        _SetCostMaterial(row->nItemId, row->nItemNum);
        SetCostMoney(row->nMoney);
    }

    // Bless: its digits are drawn from their own sheet, so no sheet, no panel.
    if (!engine::TextureCache::getInstance()->addImage(kDigitSheet)) {
        engine::Log::print(kLog, "CHorseLayerUp::_InitBless create sprite batch fail!");
        return false;
    }
    m_window.Bind("currency_frame_load1", m_pProgress);
    m_window.Bind("currency_no_2_01", m_pBlessHolder);
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CHorseLayerUp::_InitBless m_pProgress or the placeholder missing");
        return false;
    }
    m_pBlessHolder->SetImage(std::string());
    engine::Node* parent = m_pProgress->getParent();
    if (!parent) {
        engine::Log::print(kLog, "CHorseLayerUp::_InitBless pParent must be not NULL");
        return false;
    }
    m_pBlessBatch = engine::Node::create();
    // Keeps the batch alive for SetBless and the destructor, independently of the parent.
    m_pBlessBatch->retain();
    m_pBlessBatch->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pBlessBatch->setPosition(m_pBlessHolder->getPosition());
    parent->addChild(m_pBlessBatch, 3);
    if (CAniOtherShow* effect = CAniOtherShow::create(kBlessEffect)) {
        const SEffectInfo info = Effect(kBlessEffect);
        engine::Node* node = effect->GetNode();
        const engine::Size size = m_pProgress->getContentSize();
        node->setScale(info.Scale);
        // The effect is centred on the bar by adding half the bar's size to its position.
        node->setPosition(engine::Vec2(m_pProgress->getPosition().x + size.width / 2,
                                       m_pProgress->getPosition().y + size.height / 2));
        parent->addChild(node);
        effect->OnPlayAnimation(info.ActionID, 0, -1, 0, 0.12f);
        effect->SetKeyWords(kBlessEffect);
        m_listShows.push_back(effect);
    }
    // Comes after the batch and the bar exist, since both are redrawn from this value.
    SetBless(horse->nBlessValue);

    // Registered late on purpose of order: the handlers write to the cost widgets, which are bound
    // by now.
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CHorseLayerUp::OnUpdateItem);
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CHorseLayerUp::OnUpdateMoney);
    }
    if (!m_window.Place())
        return false;
    // Raised only once the window stands; the destructor raises its counterpart with 2.
    RaiseOperatorEvent(1019, 1);
    return true;
}

void CHorseLayerUp::_SetHorseShow(int value)
{
    // At stage 4 the caller passes 5, s is 4 and the name picture is mounts_horsename_4.png.
    const int s = value - 1;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const std::string name = FormatUIValues("mounts_horsename_%d.png", {s});
    // The warning's destructor removes this shared sheet from the cache, so the frames may be gone
    // although _Init loaded them. They are loaded again before the name picture is set.
    if (!frames->spriteFrameByName(name))
        frames->addSpriteFramesWithFile(kSheet);
    m_pNameIcon->SetForeImage(name);
    if (m_pHorseIcon) {
        const SRoleHorseInfo* horse = HeroHorse();
        const int bonus = horse ? horse->nHorseduangu : 0;
        // The bonus overrides the stage for the large picture: 100 or more shows 24, 50 to 99
        // shows 23, and up to 49 the stage's own number is used.
        const int n = bonus > 99 ? 24 : bonus > 49 ? 23 : s;
        std::string file = FormatUIValues("mounts/%d.pvr.ccz", {n});
        // A stage whose picture file does not exist falls back to picture 0.
        if (!IsFileExsit(file))
            file = "mounts/0.pvr.ccz";
        if (engine::Sprite* picture = engine::Sprite::create(file))
            m_pHorseIcon->SetForeImage(picture);
    }
    m_pStageIcon->SetForeImage(FormatUIValues("currency_level_%d.png", {s}));
}

void CHorseLayerUp::SetCostMoney(int cost)
{
    if (!m_pMoneyText)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    m_pMoneyText->SetText(std::to_string(cost));
    // Exactly the cost is enough for green. Without a bag the price is shown in red.
    m_pMoneyText->SetColor(bag && bag->GetMoney() >= cost ? kGreen : kRed);
}

// Shows the amount needed, not the amount held; how the two compare is told by one colour across
// name, count and label. If the item, the horse or the widget is missing, the earlier display
// stays.
void CHorseLayerUp::_SetCostMaterial(int itemId, int need)
{
    const CItem* item = ItemTemplate(itemId);
    const SRoleHorseInfo* horse = HeroHorse();
    if (!item || !horse || !m_pMateName)
        return;
    const long long have = HeldMaterial(*horse, itemId);
    // The comparison runs in 64 bits because HeldMaterial returns a wide sum. The perfect drug
    // that _MaterialMet also accepts plays no part in this colour.
    const engine::Color3B colour = have < need ? kRed : kGreen;
    m_pMateName->SetColor(colour);
    m_pMateName->SetText(item->GetItemName());
    m_pMateCount->SetColor(colour);
    m_pMateCount->SetText(std::to_string(need));
    m_pMateLabel->SetColor(colour);
}

void CHorseLayerUp::SetBless(int bless)
{
    DrawBlessDigits(m_pBlessBatch, m_pProgress, bless, m_vecBlessFrames);
    if (m_pProgress)
        m_pProgress->SetPercentage(BlessPercent(bless));
    // An open warning gets the same value, so the number behind it and the number on it do not
    // drift apart.
    if (m_pBlessNotice)
        m_pBlessNotice->SetBless(bless);
}

void CHorseLayerUp::UpdateHorseData()
{
    SRoleHorseInfo* horse = HeroHorse();
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    if (!horse || !table)
        return;
    // With 10 rows, stage 9 is still redrawn, while stage 10 asks for the panel to be closed. The
    // method returns right after the post and touches no widget.
    if (horse->nHorseLayer >= table->GetHorseBasicNum()) {
        Post(MsgId::kHorseLayerUpClose);
        return;
    }
    _SetHorseShow(horse->nHorseLayer + 1);
    if (const SHorseBasic* row = StageRow(horse)) {
        _SetCostMaterial(row->nItemId, row->nItemNum);
        SetCostMoney(row->nMoney);
    }
    SetBless(horse->nBlessValue);
}

// ---- attempts ----

bool CHorseLayerUp::_MaterialMet(const SHorseBasic& row) const
{
    const SRoleHorseInfo* horse = HeroHorse();
    if (!horse)
        return false;
    // The plus items are already counted in here, so this is the ordinary way to pass.
    if (HeldMaterial(*horse, row.nItemId) >= row.nItemNum)
        return true;
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    // From the table's stage limit on, a single perfect drug stands in for the whole material:
    // needing 20 and holding 3, one drug still meets the condition.
    return table && horse->nHorseLayer >= table->GetPerfectDrugStageLimit() && Held(kPerfectDrug) >= 1;
}

// More than a test: it reports what is lacking, may send a purchase or open the quick-buy dialog,
// and updates the state. Material, money and level are all checked even after one has failed, so
// the player hears of every shortage at once.
bool CHorseLayerUp::_IsMeetAdvancedCondition()
{
    SRoleHorseInfo* horse = HeroHorse();
    if (!horse) {
        engine::Log::print(kLog, "CHorseLayerUp::_IsMeetAdvancedCondition pHorseInfo==NULL");
        _ChangeStatu(kIdle);
        return false;
    }
    const SHorseBasic* row = StageRow(horse);
    if (!row) {
        engine::Log::print(kLog, "CHorseLayerUp::_IsMeetAdvancedCondition pBasicInfo==NULL");
        _ChangeStatu(kIdle);
        return false;
    }
    // An earlier wait ends here and the automatic flag is kept. After this call the wait flag is
    // set only if this very check sent a purchase.
    _ChangeStatu(m_cStatu & ~kWaitBuy);
    bool met = true;
    if (!_MaterialMet(*row)) {
        met = false;
        // The subtraction is done in 64 bits and only then brought back to int: needing 10 and
        // holding 4 leaves 6.
        const int missing = ClampToInt(row->nItemNum - HeldMaterial(*horse, row->nItemId));
        CSystemSetting* settings = CSystemSetting::GetInstance();
        // Only the material the mall sells here can be bought on the way; another
        // material goes to the quick-buy dialog.
        const bool buys = row->nItemId == kBuyItem && settings && settings->getAutoBuyItem(kBuyItem);
        // _BuyDrug runs only when buying on the way applies. If it returns false, the player is
        // sent to the dialog like anyone without that setting.
        if (buys && _BuyDrug(missing)) {
            _ChangeStatu(m_cStatu | kWaitBuy);
        } else {
            Report(UIText(100420001) + std::to_string(missing) + UIText(100420002) + UIText(100420003));
            CDataBuff open;
            // The order of the pushes is the layout of the message: item first, then the missing
            // amount.
            open.PushInt(row->nItemId);
            open.PushInt(missing);
            Post(MsgId::kQuickBuyOpen, &open);
        }
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    // Money equal to the price passes; a missing bag counts as too little.
    if (!bag || row->nMoney > bag->GetMoney()) {
        met = false;
        Report(UIText(100420004) + std::to_string(row->nMoney) + UIText(100420003));
    }
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetLevel() < row->cNeedLevel) {
        met = false;
        Report(UIText(100420005) + std::to_string(row->cNeedLevel) + UIText(100420006) + UIText(100420003));
    }
    // A failed check ends automatic mode, except while a purchase is on its way: the state must
    // survive then, because OnUpdateItem reads from it how to go on. Money and level are checked
    // again at that point.
    if (!met && !(m_cStatu & kWaitBuy))
        _ChangeStatu(kIdle);
    return met;
}

// True means that the purchase request was sent, not that the goods have arrived; their arrival is
// noticed in OnUpdateItem.
bool CHorseLayerUp::_BuyDrug(int count)
{
    CShop* shop = CShop::GetInstance();
    const ShopItemList* page = shop ? shop->GetShopData(2, 2) : nullptr;
    if (!page)
        return false;
    const ShopItemInfo* entry = nullptr;
    // The loop runs to the end, so if the page lists the item more than once, the last entry is
    // used.
    for (const ShopItemInfo& goods : *page)
        if (goods.nItemId == kBuyItem)
            entry = &goods;
    if (!entry)
        return false;
    CBackPackage* bag = CBackPackage::GetInstance();
    // One factor is widened before the multiplication: a price of 30000 times 100000 pieces is
    // 3000000000, more than an int holds.
    const long long total = static_cast<long long>(entry->nGoldPrice) * count;
    const long long gold = bag ? bag->GetGold() : 0;
    if (gold < total) {
        CDataBuff tip;
        // The tip carries the gold still lacking: a total of 300 with 50 in the bag gives 250.
        tip.PushInt(ClampToInt(total - gold));
        Post(MsgId::kGoldShortTip, &tip);
        return false;
    }
    SendShopPurchase(CShop::kGoldMall, *entry, count, CShop::kGoldCurrency);
    return true;
}

// The message number is the first value inside the buffer, because SendMsgToServer takes only data
// and length, unlike SendMsg, which gets the number as its own argument.
static void SendAttempt()
{
    CDataBuff attempt;
    attempt.PushInt(static_cast<int>(MsgId::kHorseAdvance));
    attempt.PushChar(0);
    SendMsgToServer(attempt.GetData(), static_cast<unsigned int>(attempt.GetLength()));
}

// One attempt by hand. If the check sent a purchase instead, the wait flag stays set and
// OnUpdateItem calls this method again when the material is there.
void CHorseLayerUp::_Advanced()
{
    if (_IsMeetAdvancedCondition()) {
        _ChangeStatu(kIdle);
        SendAttempt();
    }
}

void CHorseLayerUp::_AutoAdvanced()
{
    // The flag is tested first, so a delay that runs out after the player has pressed stop sends
    // nothing and reports nothing. The state stays automatic after sending; the next attempt has
    // to be armed through DoAutoAdvanced.
    if ((m_cStatu & kAuto) && _IsMeetAdvancedCondition())
        SendAttempt();
}

void CHorseLayerUp::OnLayerUpBtn(CWidget*)
{
    _Advanced();
    RaiseOperatorEvent(36, 0);
}

void CHorseLayerUp::OnAutoBtn(CWidget*)
{
    // Has to come before the attempt, as _AutoAdvanced does nothing without this flag.
    _ChangeStatu(kAuto);
    _AutoAdvanced();
    RaiseOperatorEvent(37, 0);
}

void CHorseLayerUp::OnStopBtn(CWidget*) { _ChangeStatu(kIdle); }

void CHorseLayerUp::DoAutoAdvanced()
{
    // Only arms the delay; Update sends the attempt when it has run out. Another call during the
    // delay starts it over.
    if (m_cStatu & kAuto)
        m_fAutoDelay = 0.3f;
}

void CHorseLayerUp::StopAutoAdvanced() { _ChangeStatu(kIdle); }

// Replaces the whole state, so a caller that wants to keep the other flag must pass it combined,
// as the check does with the wait flag. The visible buttons follow the automatic flag alone: stop
// takes the place of the two start buttons.
void CHorseLayerUp::_ChangeStatu(unsigned char statu)
{
    // A value beyond the two flags is logged but still stored.
    if (statu > 3)
        engine::Log::print(kLog, "CHorseLayerUp::_ChangeStatu cStatu: 0x%x", statu);
    m_cStatu = statu;
    const bool automatic = (statu & kAuto) != 0;
    if (m_pLayerUp)
        m_pLayerUp->setVisible(!automatic);
    if (m_pAutoButton)
        m_pAutoButton->setVisible(!automatic);
    if (m_pStopButton)
        m_pStopButton->setVisible(automatic);
}

void CHorseLayerUp::OnUpdateItem(CCBackPackItemUpdate& event)
{
    const SRoleHorseInfo* horse = HeroHorse();
    const SHorseBasic* row = StageRow(horse);
    if (!row)
        return;
    // An event naming an item other than the stage's material is ignored; one without an item
    // counts as a general change and goes on.
    if (event.pItem && event.pItem->GetTempleteId() != row->nItemId)
        return;
    _SetCostMaterial(row->nItemId, row->nItemNum);
    // The bought material is in: the interrupted attempt goes on, once.
    if ((m_cStatu & kWaitBuy) && _MaterialMet(*row)) {
        _ChangeStatu(m_cStatu & ~kWaitBuy);
        // With the wait flag gone, what remains tells how the attempt began: automatic plus
        // waiting leaves automatic, while waiting alone leaves idle and thus a single attempt.
        if (m_cStatu != kIdle)
            _AutoAdvanced();
        else
            _Advanced();
    }
}

// Recolours the price only. An attempt waiting for goods is resumed by the item event, not by this
// one.
void CHorseLayerUp::OnUpdateMoney(CCMoneyUpdate&)
{
    if (const SHorseBasic* row = StageRow(HeroHorse()))
        SetCostMoney(row->nMoney);
}

// Asks the server for the horse's data afresh when the day changes; the panel does not work out
// new values itself.
void CHorseLayerUp::OnZeroTime(CZeroTimeNotice&)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHorseInfoAsk));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// ---- closing ----

void CHorseLayerUp::OnCloseBtn(CWidget*)
{
    // Automatic mode ends before anything else, so a delay still running sends no attempt while
    // the warning is open.
    StopAutoAdvanced();
    CRole* hero = CRole::GetInstance();
    if (hero && hero->GetHorseAdvancedBless() != 0) {
        // Pressing close again with the warning already open changes nothing.
        if (m_pBlessNotice)
            return;
        m_pBlessNotice.reset(CHorseBlessNotice::Create());
        // If the warning could not be built, control falls through to the post below, so the panel
        // can still be closed.
        if (m_pBlessNotice)
            return;
    }
    Post(MsgId::kHorseLayerUpClose);
}

void CHorseLayerUp::CloseBlessNotice() { m_pBlessNotice.reset(); }

// ---- notices and effects ----

void CHorseLayerUp::_Rise(engine::Node* node, engine::Node* parent)
{
    // The node must already have its position, since the movement is relative: it climbs by 32
    // converted units during a duration of 1. If no show can be made, the node is not attached at
    // all.
    COtherShow* show = COtherShow::create(node);
    if (!show)
        return;
    parent->addChild(node);
    show->RunAction(engine::MoveBy::create(1.0f, engine::Vec2(0.f, PixelToPhysical(32.f))));
    // From here the list owns the show, and Update deletes it once it is done.
    m_listShows.push_back(show);
}

engine::Node* CHorseLayerUp::_CreateDigit(long long n, std::vector<std::string>* frames)
{
    engine::Node* batch = engine::Node::create();
    if (!batch) {
        engine::Log::print(kLog, "CHorseLayerUp::_CreateDigit create sprite batch fail!");
        return nullptr;
    }
    std::vector<std::string> names;
    names.push_back(n < 0 ? "minus.png" : "plus.png");
    // Digits of the magnitude without negating an int.
    const unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n)
                                               : static_cast<unsigned long long>(n);
    // The unsigned subtraction above wraps to the right magnitude, for -5 to 5, and also holds for
    // the lowest 64-bit value, which has no positive counterpart.
    for (char c : std::to_string(magnitude))
        names.push_back(std::string("bloodnum_") + c + ".png");
    float x = 0.f, height = 0.f;
    for (size_t i = 0; i < names.size(); ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(names[i]);
        if (!sprite) {
            if (i == 0)
                engine::Log::print(kLog, "CHorseLayerUp::_CreateDigit create sign fail!");
            else
                engine::Log::print(kLog, "CHorseLayerUp::_CreateDigit create num sprite fail! i = %d",
                                   static_cast<int>(i - 1));
            // A missing picture is logged and skipped; the remaining ones close up.
            continue;
        }
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        sprite->setPosition(engine::Vec2(x, 0.f));
        x += sprite->getContentSize().width;
        if (sprite->getContentSize().height > height)
            height = sprite->getContentSize().height;
        batch->addChild(sprite);
    }
    // Set by hand from the summed widths and the tallest sprite, because ShowBlessAddNotice needs
    // the size to centre text and number together.
    batch->setContentSize(engine::Size(x, height));
    if (frames)
        *frames = names;
    return batch;
}

void CHorseLayerUp::ShowBlessAddNotice(int gained)
{
    if (!m_window.GetWindow() || !m_pProgress || !m_pProgress->getParent())
        return;
    engine::Node* parent = m_pProgress->getParent();
    engine::Label* label = NoticeLabel(UIText(100420007));
    engine::Node* number = _CreateDigit(gained);
    // Both parts are made before either is attached, so half a notice never appears.
    if (!label || !number)
        return;
    const float width = label->getContentSize().width + number->getContentSize().width;
    // Centres the pair with a shift to the right of half the extra term: were PixelToPhysical to
    // return 16, a parent 400 wide and parts of 80 and 60 give (400 - 140 + 16) / 2 = 138.
    const float x = (parent->getContentSize().width - width + PixelToPhysical(16.f)) / 2;
    const float y = m_pProgress->getPosition().y + m_pProgress->getContentSize().height;
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    label->setPosition(engine::Vec2(x, y));
    number->setAnchorPoint(engine::Vec2(0.f, 0.f));
    number->setPosition(engine::Vec2(x + label->getContentSize().width, y));
    // Text and number are two separate shows, but with the same movement started together they
    // rise as one.
    _Rise(label, parent);
    _Rise(number, parent);
}

void CHorseLayerUp::ShowExpAddNotice(char kind, int experience)
{
    // Without the button the parent is null as well, so one test covers both. The button's place
    // is used even while automatic mode hides it.
    engine::Node* parent = m_pLayerUp ? m_pLayerUp->getParent() : nullptr;
    if (!parent) {
        engine::Log::print(kLog, "CHorseLayerUp::ShowExpAddNotice pParent must be not NULL");
        return;
    }
    const float x = parent->getContentSize().width / 2;
    const engine::Vec2 at = m_pLayerUp->getPosition();
    const engine::Size size = m_pLayerUp->getContentSize();
    if (experience != 0) {
        const char* folder = kind == 1 ? "animation/effect/ui/271/" : kind == 2 ? "animation/effect/ui/270/" : nullptr;
        // A kind other than 1 or 2 has no animation, but the text below still appears. With an
        // experience of 0 the animation is skipped too and a different text is shown.
        if (folder) {
            if (CAniOtherShow* show = CAniOtherShow::create(folder)) {
                const SEffectInfo info = Effect(kBlessEffect);
                engine::Node* node = show->GetNode();
                node->setAnchorPoint(engine::Vec2(0.f, 0.5f));
                node->setPosition(engine::Vec2(x, at.y + size.height / 2));
                node->setScale(info.Scale);
                parent->addChild(node);
                show->RunAction(engine::MoveBy::create(1.0f, engine::Vec2(0.f, PixelToPhysical(32.f))));
                show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.12f);
                m_listShows.push_back(show);
            }
        }
    }
    const std::string text = experience != 0 ? UIText(100420009) + std::to_string(experience) : UIText(100420008);
    if (engine::Label* label = NoticeLabel(text)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        label->setPosition(engine::Vec2(x, at.y + size.height));
        _Rise(label, parent);
    }
}

void CHorseLayerUp::ShowCostNotice(char success, int itemId, int count, int money)
{
    if (!m_window.GetWindow() || !m_pMateName || !m_pMateName->getParent())
        return;
    engine::Node* parent = m_pMateName->getParent();
    const CItem* item = ItemTemplate(itemId);
    std::string text = UIText(success ? 100420011 : 100420010) + UIText(100420012);
    // An item without a template gets a fixed word in place of its bracketed name, so the notice
    // still states count and money.
    text += item ? "[" + item->GetItemName() + "]:" : UIText(100420013);
    text += std::to_string(count) + UIText(100420014) + UIText(100420015) + ":" + std::to_string(money);
    engine::Label* label = NoticeLabel(text);
    if (!label)
        return;
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Centred across the parent and placed just above the material's name.
    label->setPosition(engine::Vec2((parent->getContentSize().width - label->getContentSize().width) / 2,
                                    m_pMateName->getPosition().y + m_pMateName->getContentSize().height));
    _Rise(label, parent);
}

void CHorseLayerUp::ShowUpSuccess()
{
    // At most one success effect runs: a new success drops the one still playing and starts again.
    delete m_pSuccessShow;
    m_pSuccessShow = CAniOtherShow::create(kSuccessEffect);
    CWidgetForm* window = m_window.GetWindow();
    if (!m_pSuccessShow || !window)
        return;
    const SEffectInfo info = Effect(kSuccessEffect);
    engine::Node* node = m_pSuccessShow->GetNode();
    node->setPosition(engine::Vec2(0.f, window->getContentSize().height / 2));
    node->setScale(info.Scale);
    window->addChild(node);
    // The loop value comes from the effect's own entry, unlike the fixed one passed for the
    // experience animation.
    m_pSuccessShow->OnPlayAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
}

void CHorseLayerUp::Update(float dt)
{
    for (auto it = m_listShows.begin(); it != m_listShows.end();) {
        if ((*it)->IsDone()) {
            delete *it;
            // erase returns the element after the removed one, so the iterator is advanced only in
            // the other branch; doing both would skip a show.
            it = m_listShows.erase(it);
        } else {
            ++it;
        }
    }
    // A negative value means that no attempt is armed. Armed with 0.3 and called with steps of
    // 0.2, the delay goes to 0.1, then below zero, and the attempt is made in the second call.
    if (m_fAutoDelay >= 0.f) {
        m_fAutoDelay -= dt;
        if (m_fAutoDelay < 0.f) {
            // Disarmed before the attempt is made, so that each arming leads to one attempt and a
            // delay armed meanwhile would not be overwritten.
            m_fAutoDelay = -1.f;
            _AutoAdvanced();
        }
    }
    if (m_pSuccessShow && m_pSuccessShow->IsDone()) {
        delete m_pSuccessShow;
        m_pSuccessShow = nullptr;
    }
}

} // namespace Dax
