/*
 * Runs the recharge gift with several levels: requests the list, keeps it, shows it in a window
 * and sends the claims. Opening takes two steps, as the open message only sends the request and
 * sets m_bOpenOnList, and the window is built when the list arrives. m_levels and m_buttons share
 * a level index that starts at 0, and widget tags carry that index or an item key back to the
 * click handlers. The item objects in m_items belong to this class and can outlast the window.
 */
#include "Logic/Shop/MultiCharge.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Shop/FirstRechargeUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CMultiCharge::kLayout = "ui/rechargegift.ui";
const char* const CMultiCharge::kSheet = "ui/rechargegift.plist";

namespace {

const char* const kLog = "MultiCharge.log";
// Offsets that turn an index into a widget tag and back: the button of level 2 has tag 202, and
// the item with key 9 has icon tag 309. The click handlers subtract the same constants.
const int kButtonTag = 200;
const int kIconTag = 300;
const int kClaimed = 109320006, kNotYet = 109320007, kClaimable = 109320005;
const int kTotalText = 109320001, kNeedText = 109320002;
// This limit counts bytes, not characters. A common Chinese character takes three bytes in UTF-8,
// so 127 bytes hold at most 42 of them.
const std::size_t kFormattedBytes = 127;
const float kIconPitch = 74.f;
const char* const kRingFolder = "animation/effect/ui/tx_yuan_xz/";
// One item takes at least 35 bytes, one level 10.
const unsigned int kItemBytes = 35, kLevelBytes = 10;

// With a name, line itself is the format and needs exactly one "%s"; without one, line is printed
// as plain text.
void Fail(const char* line, const char* name = nullptr)
{
    ReportNoFileInfo("二次领奖界面有误，请把MultiCharge.log发给Torvik");
    if (name)
        Sarnik::CLog::Log(kLog, line, name);
    else
        Sarnik::CLog::Log(kLog, "%s", line);
}

// Bytes not yet read, taking the parser's GetLength() as its position. The comparison keeps the
// unsigned subtraction from wrapping: position 12 in 10 bytes gives 0, not a huge number.
unsigned int Left(const CDataParse& in, unsigned int length)
{
    return in.GetLength() < length ? length - in.GetLength() : 0;
}

// Reads one item in wire order; values that are not needed are still read to keep the position
// right. Without pairs and text the fields take 8 + 4 + 4 + 4 + 4 + 4 + 2 + 1 = 31 bytes, and the
// string accounts for the rest of kItemBytes. False means that the whole list must be dropped.
bool ReadItem(CDataParse& in, unsigned int length, MultiItemData& item)
{
    in.ReadINT_64();
    item.nItemId = in.ReadINT();
    item.nCount = in.ReadINT();
    in.ReadINT();
    item.cBind = in.ReadUINT8();
    item.cStrengthen = in.ReadUINT8();
    item.cAttributeCount = in.ReadUINT8();
    item.cFullAppend = in.ReadUINT8();
    item.nLostTime = in.ReadINT();
    const int pairs = in.ReadINT16();
    // Checked before the loop so that a garbled count cannot make it run on: 3 pairs need 24 more
    // bytes, and a negative count is refused before the cast makes it large.
    if (in.Failed() || pairs < 0 || static_cast<unsigned int>(pairs) * 8u > Left(in, length))
        return false;
    for (int k = 0; k < pairs; ++k) {
        // The type is read in a statement of its own, so it surely comes before its value. If a
        // type occurs twice, the later value stays.
        const int type = in.ReadINT();
        item.mapAppend[type] = in.ReadINT();
    }
    in.ReadUINT8();
    item.strText = in.ReadString();
    return !in.Failed();
}

}  // namespace

CMultiCharge::CMultiCharge() {}

CMultiCharge::~CMultiCharge()
{
    // The window goes before the items, because its icon boxes are bound to them.
    CloseUI();
    ClearRewadItem();
}

int CMultiCharge::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (!payload)
        length = 0;
    switch (id) {
    case MsgId::kMultiRechargeOpen: {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kMultiChargeRequest));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        // Remembers that the player wants the window; it is built by the list's case below, not
        // here.
        m_bOpenOnList = true;
        break;
    }
    case MsgId::kMultiRechargeClose:
        CloseUI();
        break;
    case MsgId::kMultiChargeList: {
        CDataParse in(payload, length);
        // A list that arrives without an earlier open message only renews the stored data and the
        // main button's state.
        if (DealWithRewardList(in, length) && m_bOpenOnList)
            OpenUI();
        break;
    }
    case MsgId::kMultiChargeResult: {
        CDataParse in(payload, length);
        DealWithRewardResult(in);
        break;
    }
    default:
        break;
    }
    return 1;
}

// Parses into a local map and takes it over at the end, so a message that is cut short leaves the
// old total and levels in place. Returns true when the message was taken over.
bool CMultiCharge::DealWithRewardList(CDataParse& in, unsigned int length)
{
    const int total = in.ReadINT();
    const int n = in.ReadINT16();
    std::map<int, MultiChargeData> levels;
    // Each level needs at least 4 + 4 + 2 = 10 bytes, so a count of 3 with fewer than 30 bytes
    // left is refused before the loop starts. The item count below is tested in the same way.
    bool whole = !in.Failed() && n >= 0 && static_cast<unsigned int>(n) * kLevelBytes <= Left(in, length);
    for (int i = 0; whole && i < n; ++i) {
        MultiChargeData level;
        level.nThreshold = in.ReadINT();
        // Only the low byte of the state is kept. In this class 0 marks a level not yet claimed
        // and 1 a claimed one.
        level.cState = static_cast<unsigned char>(in.ReadINT() & 0xff);
        const int m = in.ReadINT16();
        whole = !in.Failed() && m >= 0 && static_cast<unsigned int>(m) * kItemBytes <= Left(in, length);
        for (int j = 0; whole && j < m; ++j) {
            MultiItemData item;
            whole = ReadItem(in, length, item);
            level.items.push_back(std::move(item));
        }
        // The key is the level's place in the message, counted from 0; OnRewardBtnClick() sends
        // the same number back with a claim.
        levels[i] = std::move(level);
    }
    if (!whole || in.Failed()) {
        Sarnik::CLog::Log(kLog, "199101 of %u bytes cut short or garbled: dropped", length);
        return false;
    }
    m_nRecharged = total;
    // The level count is held in a signed byte: more levels than it holds give no list.
    if (n > kMostLevels) {
        Sarnik::CLog::Log(kLog, "199101 with %d levels: more than %d, no list", n, kMostLevels);
        // Such a message still counts as handled: the new total stays, the level list becomes
        // empty and the result is true.
        levels.clear();
    }
    m_nLevelCount = static_cast<int>(levels.size());
    m_levels.swap(levels);
    _DecideMainBtn();
    return true;
}

// The main button is wanted as long as one level has state 0, even if its threshold is not reached
// yet. A message goes out only to hide it, which also happens for an empty list.
void CMultiCharge::_DecideMainBtn()
{
    m_bShowMainBtn = false;
    for (const auto& level : m_levels)
        if (level.second.cState == 0)
            m_bShowMainBtn = true;
    if (!m_bShowMainBtn)
        ::SendMsg(MsgId::kMultiRechargeBtnHide, nullptr, 0);
}

// Stores the new state of one level and marks its button as claimed. An unknown index changes
// neither, yet the message still counts as handled.
bool CMultiCharge::DealWithRewardResult(CDataParse& in)
{
    const int index = in.ReadINT();
    const int state = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "199102 cut short: dropped");
        return false;
    }
    auto level = m_levels.find(index);
    if (level != m_levels.end())
        level->second.cState = static_cast<unsigned char>(state & 0xff);
    auto button = m_buttons.find(index);
    // Buttons exist only while the window stands. Without it the stored state is enough, as
    // OpenUI() sets up the buttons from it.
    if (m_pForm && button != m_buttons.end() && button->second) {
        button->second->SetIsEnable(false);
        button->second->SetText(UIText(kClaimed));
    }
    _DecideMainBtn();
    return true;
}

// Takes the first level, in index order, whose threshold lies above the recharged total. With 300
// recharged and thresholds 100, 500 and 1000 the result is 200; it is 0 when no threshold is
// higher or there are no levels.
int CMultiCharge::NeededGoldToNextLv() const
{
    for (int i = 0; i < m_nLevelCount; ++i) {
        auto level = m_levels.find(i);
        if (level != m_levels.end() && level->second.nThreshold > m_nRecharged) {
            // Calculated in 64 bits, because the difference could overflow an int if the total
            // were negative; the result is then capped at the largest int.
            const long long need = static_cast<long long>(level->second.nThreshold) - m_nRecharged;
            return need > 0x7fffffff ? 0x7fffffff : static_cast<int>(need);
        }
    }
    return 0;
}

// Fills the window from m_nRecharged and m_levels, so a list must have been taken over before.
// Fixed texts and the two plain buttons come first, then the level buttons and finally the icons.
void CMultiCharge::OpenUI()
{
    if (m_pForm) {
        Fail("the m_pForm is not null when want to open the ui.");
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!form || !windows) {
        Fail("init the m_pForm failed.");
        return;
    }
    windows->addChild(form, form->GetZValue());
    m_pForm = form;
    UITotalByFlurry("cashget");
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt11", 109310001}, {"static_txt4", 109310002}, {"static_txt3", 109310003},
                  {"static_txt6", 109310004},  {"static_txt5", 109310005}, {"static_txt8", 109310006},
                  {"static_txt7", 109310007},  {"static_txt10", 109310008}, {"static_txt9", 109310009}};
    for (const auto& t : kTexts) {
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild(t.name));
        if (!text) {
            Fail("get child failed. name is %s", t.name);
            return;
        }
        text->SetText(UIText(t.text));
        text->SetReturnWidth(text->getContentSize().width);
    }
    CButton* close = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u1"));
    if (!close) {
        Fail("get child failed. name is %s", "currency_btn_close_u1");
        return;
    }
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMultiCharge::OnCloseBtnClick));
    CButton* go = dynamic_cast<CButton*>(form->GetChild("currency_btn_go_d1"));
    if (!go) {
        Fail("get child failed. name is %s", "currency_btn_go_d1");
        return;
    }
    go->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMultiCharge::OnRechargeBtnClick));
    // Both numbers are worked out once, at opening; the texts do not follow a later change of the
    // total.
    const struct {
        const char* name;
        int text;
        long long value;
    } kFormatted[] = {{"static_txt1", kTotalText, m_nRecharged}, {"static_txt2", kNeedText, NeededGoldToNextLv()}};
    for (const auto& f : kFormatted) {
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild(f.name));
        if (!text) {
            Fail("get child failed. name is %s", f.name);
            return;
        }
        text->SetText(CutUTF8(FormatUIText(UIText(f.text), {f.value}), kFormattedBytes));
    }
    m_buttons.clear();
    for (int i = 0; i < m_nLevelCount; ++i) {
        // Widget names count from 1 and levels from 0, so level 0 uses "currency_btn211" and level
        // 2 "currency_btn213".
        const std::string name = "currency_btn21" + std::to_string(i + 1);
        CButton* button = dynamic_cast<CButton*>(form->GetChild(name));
        if (!button) {
            Fail("get child failed. name is %s", name.c_str());
            return;
        }
        button->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMultiCharge::OnRewardBtnClick));
        button->setTag(kButtonTag + i);
        m_buttons[i] = button;
        auto level = m_levels.find(i);
        if (level == m_levels.end())
            continue;
        // The claimed state is tested first, since a claimed level normally meets its threshold
        // too and would otherwise be offered again. With 300 recharged, threshold 100 in state 1
        // shows as claimed, 200 in state 0 can be claimed and 500 is not reached yet.
        if (level->second.cState == 1) {
            button->SetIsEnable(false);
            button->SetText(UIText(kClaimed));
        } else if (level->second.nThreshold > m_nRecharged) {
            button->SetIsEnable(false);
            button->SetText(UIText(kNotYet));
        } else {
            button->SetIsEnable(true);
            button->AddHintEffect(E_HINT_EFFECT_LK, false);
            button->SetText(UIText(kClaimable));
        }
    }
    ShowRewardItems();
}

// Draws a row of icon boxes for each level, with three picture layers of its own, starting at an
// anchor widget of the layout. Box and item share a key, so a tap can find the item for its tip.
void CMultiCharge::ShowRewardItems()
{
    if (!m_pForm) {
        Fail("the m_pForm is null, cannt show reward items.");
        return;
    }
    // m_items is filled anew under the same keys below; without this the former objects would be
    // overwritten and leak.
    ClearRewadItem();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (int i = 0; i < m_nLevelCount; ++i) {
        auto level = m_levels.find(i);
        if (level == m_levels.end())
            continue;
        // The layout numbers its rows the other way round: with four levels, level 0 belongs to
        // "icon4_1" and level 3 to "icon1_1".
        const std::string anchorName = "icon" + std::to_string(m_nLevelCount - i) + "_1";
        CIcon* anchor = dynamic_cast<CIcon*>(m_pForm->GetChild(anchorName));
        if (!anchor) {
            Fail("get child failed. name is %s", anchorName.c_str());
            return;
        }
        const char* const sheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
        const char* const failures[3] = {"the back batchNode is init failed.", "the icon batchNode is init failed.",
                                         "the forhead batchNode is init failed."};
        engine::SpriteBatch* layers[3] = {};
        for (int k = 0; k < 3; ++k) {
            engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheets[k]);
            layers[k] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
            if (!layers[k]) {
                Fail(failures[k]);
                return;
            }
            layers[k]->setAnchorPoint(engine::Vec2(0.f, 0.f));
            m_pForm->addChild(layers[k]);
        }
        // The centre of the anchor, converted back to design pixels because kIconPitch is added in
        // that unit: from x0 = 100 the boxes stand at 100, 174 and 248.
        const float x0 = PhysicalToPixel(anchor->getPositionX() + 0.5f * anchor->getContentSize().width);
        const float y0 = PhysicalToPixel(anchor->getPositionY() + 0.5f * anchor->getContentSize().height);
        const std::vector<MultiItemData>& items = level->second.items;
        // Items beyond kMostShownItems stay in the level's data but get no box.
        for (size_t j = 0; j < items.size() && j < static_cast<size_t>(kMostShownItems); ++j) {
            const MultiItemData& reward = items[j];
            SItemIconBoxParam param(layers[0], layers[1], layers[2], x0 + kIconPitch * static_cast<float>(j), y0);
            CItemIconBox* box = CItemIconBox::Node(&param);
            if (!box)
                continue;
            box->Init(false);
            const unsigned int id = static_cast<unsigned int>(reward.nItemId);
            CItem* item = templates ? dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(ECT_ITEM, id, ECT_ITEM, nullptr))
                                    : nullptr;
            // The object is first made as a plain item just to learn its type. Types 1 and 13 are
            // made again as equipment, which can carry a level and attributes, so the first object
            // is deleted. If the second creation fails, item becomes null and the box stays empty.
            if (item && (item->GetItemType() == 1 || item->GetItemType() == 13)) {
                delete item;
                CEquipment* piece =
                    dynamic_cast<CEquipment*>(templates->CreateObjectBySpcTP(ECT_EQUIPMENT, id, ECT_ITEM, nullptr));
                if (piece) {
                    piece->SetIntensifyLV(reward.cStrengthen);
                    piece->SetAttributs(reward.cAttributeCount);
                    piece->SetFullAppend(reward.cFullAppend);
                    for (const auto& pair : reward.mapAppend)
                        piece->AddExpandAttribute(pair.first, pair.second);
                }
                item = piece;
            }
            if (item) {
                item->SetItemCurrentNum(reward.nCount);
                item->SetIsBind(reward.cBind);
                item->SetLostTime(static_cast<long long>(reward.nLostTime));
            }
            // Unique for each level and slot because j stays below kMostShownItems. If that limit
            // were 5, slot 3 of level 2 would get key 13 and tag 313.
            const int key = kMostShownItems * i + static_cast<int>(j);
            // A null item is stored as well: deleting it later does nothing, and OnItemClick()
            // tests for it.
            m_items[key] = item;
            if (item)
                box->Binding(item);
            box->setTag(kIconTag + key);
            box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMultiCharge::OnItemClick));
            m_pForm->addChild(box);
            // For these two item ids a ring is played in an endless loop at the box's position,
            // with a z order of 5 to lift it above the boxes.
            if (reward.nItemId == 9487 || reward.nItemId == 9493) {
                SEffectInfo info;
                if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
                    effects->GetEffectInfoByKey(kRingFolder, info);
                if (COneAnimationShow* ring = COneAnimationShow::CreateWithFile(kRingFolder)) {
                    ring->setScale(info.Scale);
                    ring->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
                    ring->setVisible(true);
                    ring->setPosition(box->getPosition());
                    m_pForm->addChild(ring, 5);
                }
            }
        }
    }
}

// Deletes the items made by ShowRewardItems(). CloseUI() does not call this, so after closing they
// remain until the next build or the destructor.
void CMultiCharge::ClearRewadItem()
{
    for (auto& item : m_items)
        delete item.second;
    m_items.clear();
}

void CMultiCharge::CloseUI()
{
    if (m_pForm) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey("ui/rechargegift.pvr");
        RemoveForm();
    }
    // These two steps run even without a window. Resetting the flag means that a close message
    // arriving before the requested list cancels the opening.
    m_buttons.clear();
    m_bOpenOnList = false;
}

void CMultiCharge::OnRewardBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kMultiChargeClaim));
    // Subtracting the offset gives back the level index: tag 202 claims level 2. The button
    // changes only when the server's answer reaches DealWithRewardResult().
    request.PushInt(widget->getTag() - kButtonTag);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CMultiCharge::OnItemClick(CWidget* widget)
{
    if (!widget)
        return;
    auto item = m_items.find(widget->getTag() - kIconTag);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    // An icon whose item could not be created has a null entry and opens no tip.
    if (item != m_items.end() && item->second && tips)
        tips->ShowTips(item->second, 5, 0);
}

void CMultiCharge::OnRechargeBtnClick(CWidget* widget)
{
    (void)widget;
    CLoginData* login = CLoginData::GetInstance();
    if (login && CFirstRechargeUI::PaysAtOnce(login->m_nPlatformId)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    ::SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

// Goes through the message instead of closing directly; MessageProc() answers it with CloseUI().
void CMultiCharge::OnCloseBtnClick(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kMultiRechargeClose, nullptr, 0);
}

} // namespace Dax
