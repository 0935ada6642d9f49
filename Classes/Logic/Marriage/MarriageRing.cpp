// The ring shop: the price list of global constant 176, the list of rings from the best down
// to the lowest the opener allows, and the confirmation that hands the choice on as 344.

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>

#include "Config/BuffDataMgr.h"
#include "Config/CItem.h"
#include "Config/SkillDataMgr.h"
#include "Config/TableColumns.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageRingItem.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Builds the ring shop and its confirmation form and turns taps on them into message ids.
// ReadRingPriceList fills the price list that shop rows and the confirmation both search, so it
// has to run before either is built if prices are to show. A row's select button posts 342 with
// its ring; the confirm button keeps its ring as the button key and posts it as 344. The tap
// handlers here post 343 or 334 instead of calling the two Close functions themselves.
const int kPriceConstant = 176;
const int kWeddingBuff = 9172;
const int kRingTipFrom = 13;
const char* const kShopLayout = "ui/ringshop.ui";
const char* const kConfirmLayout = "ui/ringconfirm.ui";
const char* const kListLayout = "ui/itemsbar.ui";
const char* const kMoneyPicture = "currency_icon_money1.png";
const char* const kGoldPicture = "currency_icon_yuanbao.png";

// The buffer is a local, so the bytes handed to SendMsg last no longer than this call.
void PostInt(unsigned int id, int value)
{
    CDataBuff payload;
    payload.PushInt(value);
    ::SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

// The price into the text, and the picture of its currency; nothing without a price.
void ShowPrice(CStaticText* text, const SRingPriceInfo* price, const std::function<void(bool money)>& picture)
{
    if (!text || !price)
        return;
    // Money wins when both amounts are set: money 500 and gold 20 show 500 with picture(true),
    // money 0 and gold 20 show 20 with picture(false). With both below 1 the text and the picture
    // stay as the layout had them.
    if (price->nMoney >= 1) {
        text->SetText(std::to_string(price->nMoney));
        picture(true);
    } else if (price->nGold >= 1) {
        text->SetText(std::to_string(price->nGold));
        picture(false);
    }
}

}  // namespace

// Two lookups share the manager: the "skill_place" key finds the level row, and that row's
// nSkillId finds the skill whose cKind decides which tip opens.
void ShowRingSkillTip(int skillId, int ringId)
{
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!skills || !tips)
        return;
    // The ring's skill level is its place among the rings, 1 for the first.
    // In 64 bits: the ring is any template id the item table holds.
    const long long place = static_cast<long long>(ringId) - (CMarriageLogic::kFirstRing - 1);
    // For skill 40 on the ring kFirstRing + 2 the place is 3 and the key "40_3".
    const std::string key = std::to_string(skillId) + "_" + std::to_string(place);
    SkillData* level = skills->GetSkillData(key);
    // A missing level row leaves skill null as well, so the single check below covers both misses
    // and level can be used after it.
    SkillData_add* skill = level ? skills->GetSkillData(static_cast<int>(level->nSkillId)) : nullptr;
    if (!skill)
        return;
    // A kind other than 1 or 2 opens no tip.
    if (skill->cKind == 1) {
        tips->ShowWeddingSkillTips(level->strKey);
    } else if (skill->cKind == 2) {
        // This tip takes its key packed as a string in a byte buffer, where the wedding tip takes
        // the string itself.
        CDataBuff text;
        text.PushString(level->strKey);
        tips->ShowPassSkillTips(text.GetData(), static_cast<unsigned int>(text.GetLength()));
    }
}

void ShowWeddingBuffTip()
{
    CBuffDataMgr* buffs = CBuffDataMgr::GetInstance();
    // A missing manager ends up as a null buff, so one test before showing is enough.
    SBuffData* buff = buffs ? buffs->GetBuffData(kWeddingBuff) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (buff && tips)
        tips->ShowWeddingBuffTips(*buff);
}

// --- the price list ---

void CMarriageLogic::ReadRingPriceList()
{
    // Cleared before anything can fail, so a missing row or unreadable text leaves an empty list
    // and not the old prices. Pointers handed out by GetRingPriceInfo point into this list and end
    // here.
    m_vecRingPrice.clear();
    CGlobalData* constants = CGlobalData::GetInstance();
    GlobalData* row = constants ? constants->GetGlobalData(kPriceConstant) : nullptr;
    if (!row)
        return;
    Json::Value root;
    // The text has to be an array of arrays, ring, money and gold in that order: [[7, 500, 0], [8,
    // 0, 20]] prices ring 7 at 500 money and ring 8 at 20 gold.
    if (!ParseJsonText(row->text, root) || !root.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& entry = root[i];
        // An entry with fewer than three values is skipped and the rest still load; values after
        // the third are ignored.
        if (!entry.isArray() || entry.size() <= 2)
            continue;
        SRingPriceInfo price;
        JsonNumberToInt(entry[0], price.nRingId);
        JsonNumberToInt(entry[1], price.nMoney);
        JsonNumberToInt(entry[2], price.nGold);
        m_vecRingPrice.push_back(price);
    }
}

const SRingPriceInfo* CMarriageLogic::GetRingPriceInfo(int ringId) const
{
    // The first entry wins if a ring is listed twice. A ring without an entry gives null, which
    // ShowPrice accepts.
    for (const SRingPriceInfo& price : m_vecRingPrice)
        if (price.nRingId == ringId)
            return &price;
    return nullptr;
}

// --- the shop ---

void CMarriageLogic::OpenSelectRingPanel(int lowest)
{
    // A shop that is already open keeps its rows, even when this call names another lowest ring.
    if (m_selectRing.GetWindow())
        return;
    if (!m_selectRing.Load(kShopLayout)) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::OpenSelectRingPanel node the ring shop ui file failed!!!");
        return;
    }
    CWidgetForm* form = m_selectRing.GetWindow();
    if (CButton* close = m_selectRing.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnSelectRingCloseBtnClicked));
    marriage::SetText(form, "static_txt2", marriage::Word(109410087, "倾城之恋，双心套戒，执子之手，与子偕老"));
    marriage::SetWrappedText(form, "static_txt1", marriage::Word(109410088));
    CScrollWidget* scroll = m_selectRing.Find<CScrollWidget>("flip_area1");
    // Without its list the shop stays unseen until its close message.
    if (!scroll)
        return;
    scroll->SetContainerMark(m_selectRing.Find<CStaticImage>("currency_icon_up1"),
                             m_selectRing.Find<CStaticImage>("currency_icon_d1"));
    // Created before the rows, so a list layout that fails to load leaves no rows behind.
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list)
        return;
    // The lowest ring comes from the server's record: held to the rings, one above the best
    // listing none.
    const int first = lowest < kFirstRing ? kFirstRing : lowest > kBestRing ? kBestRing + 1 : lowest;
    // With lowest at kBestRing - 1 this makes two rows, the best first; with lowest at 0 it starts
    // from kFirstRing. A ring whose row cannot be built is left out, so the layout below counts
    // the rows made and not the rings in the range.
    for (int ring = kBestRing; ring >= first; --ring) {
        if (CMarryRingItem* row = CMarryRingItem::CreateRingItem(ring)) {
            // The vector owns the row objects, and CloseSelectRingPanel deletes them; the list
            // receives just their forms as children.
            m_vecRingItems.push_back(row);
            list->addChild(row->GetForm());
        }
    }
    const size_t n = m_vecRingItems.size();
    if (n > 0) {
        // The first row's height serves for the whole list. With three rows of height 80, i = 0
        // puts the lowest ring (index 2) at y 0 and i = 2 puts the best (index 0) at y 160.
        const engine::Size row = m_vecRingItems.front()->GetForm()->getContentSize();
        // The first row (the best ring) on top.
        for (size_t i = 0; i < n; ++i)
            m_vecRingItems[n - 1 - i]->GetForm()->setPosition(0.f, static_cast<float>(i) * row.height);
        // The height is cut to a whole number: three rows of 80.5 make 241.5, stored as 241. It
        // has to be set before the scroll widget reads the size below.
        list->setContentSize(engine::Size(list->getContentSize().width,
                                          static_cast<float>(static_cast<int>(static_cast<float>(n) * row.height))));
        scroll->SetMinDistance(row);
    }
    scroll->SetContainer(list);
    scroll->SetDirection(1);
    scroll->SetContainerSize(list->getContentSize());
    // Lines up the top of the list with the top of the view: a view of 300 and a list of 800 give
    // y -500, while a list of 100 gives y 200. At offset 0 a long list would open on its lowest
    // rings.
    scroll->SetContainerOffset(
        engine::Vec2(0.f, scroll->getContentSize().height - list->getContentSize().height), false);
    // Placed last, once rows and offset are set; the early returns above leave the window loaded
    // but not placed.
    m_selectRing.Place();
}

void CMarriageLogic::CloseSelectRingPanel()
{
    // Rows go while the shop window still stands, because their forms are children of the list
    // inside it.
    for (CMarryRingItem* row : m_vecRingItems)
        delete row;
    m_vecRingItems.clear();
    m_selectRing.Close();
}

void CMarriageLogic::OnSelectRingCloseBtnClicked(CWidget*) { Post(334); }

// --- the confirmation ---

bool CMarriageLogic::OpenSelectRingConfirmPanel(int ring)
{
    // True says that a form exists, not that it shows this ring: one already open keeps the ring
    // it was built for.
    if (m_ringConfirm.GetWindow())
        return true;
    if (!m_ringConfirm.Load(kConfirmLayout)) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::OpenSelectRingConfirmPanel node the ring confirm ui file failed!!!");
        return false;
    }
    CWidgetForm* form = m_ringConfirm.GetWindow();
    static const struct {
        const char* name;
        int text;
        bool button;
    } kTexts[] = {{"tltle_txt", 109420030, false},       {"static_txt5", 109410080, false},
                  {"static_txt6", 109410081, false},     {"static_txt7", 109410082, false},
                  {"static_txt8", 109410083, false},     {"static_txt9", 109410084, false},
                  {"static_txt10", 109410085, false},    {"currency_btn211", 109420031, true},
                  {"currency_btn212", 109420032, true}};
    // Each required text in turn; the first one missing, or a button that is not one, ends
    // the build, the form kept unseen until its close message.
    for (const auto& t : kTexts) {
        // The button is looked up as a CButton so that another kind of widget counts as missing,
        // then captioned through its CStaticText base.
        CStaticText* text = t.button ? m_ringConfirm.Find<CButton>(t.name) : m_ringConfirm.Find<CStaticText>(t.name);
        if (!text) {
            marriage::ReportMissing(t.name);
            return true;
        }
        text->SetText(marriage::Word(t.text));
    }
    // No null check is needed: the loop above has returned already if this name was not a CButton.
    CButton* confirm = m_ringConfirm.Find<CButton>("currency_btn211");
    // The key is the one place the chosen ring is kept; OnSelectConfirmCfmBtnClicked reads it back
    // and posts it.
    confirm->setKey(ring);
    confirm->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnSelectConfirmCfmBtnClicked));
    for (const char* name : {"currency_btn212", "currency_btn_close_u21"})
        if (CButton* close = m_ringConfirm.Find<CButton>(name))
            close->SetEventListener(this,
                                    static_cast<WidgetCallBack>(&CMarriageLogic::OnSelectRingConfirmCloseBtnClicked));
    CItem* item = marriage::MakeItem(ring);
    // The ring's texts follow from its template even when there is no place to show it.
    const bool made = item != nullptr;
    // Copied now, because the item is handed to the icon box or deleted before the name is shown.
    const std::string name = made ? item->GetItemName() : std::string();
    if (item && form->GetChild("icon2")) {
        m_pRingConfirmBox = marriage::LayItemOver(form, "icon2", item);
        if (m_pRingConfirmBox)
            m_pRingConfirmBox->SetClickOnceListener(this,
                                                    static_cast<WidgetCallBackOf>(&CMarriageLogic::OnItemIconClicked));
    } else {
        // Without an icon2 there is no box to take the item over, so it has to be freed here. When
        // MakeItem gave null this does nothing.
        delete item;
        item = nullptr;
    }
    if (made) {
        marriage::SetText(form, "static_txt2", name);
        if (!marriage::SetText(form, "static_txt3", marriage::Word(109410089))) {
            marriage::ReportMissing("static_txt3");
            return true;
        }
        CStaticImage* money = m_ringConfirm.Find<CStaticImage>("currency_icon_money11");
        CStaticImage* gold = m_ringConfirm.Find<CStaticImage>("currency_icon_yuanbao1");
        // Both pictures are required, since one is shown and the other hidden. ShowPrice calls the
        // lambda before it returns, so capturing these locals by reference holds.
        if (money && gold)
            ShowPrice(m_ringConfirm.Find<CStaticText>("static_txt4"), GetRingPriceInfo(ring), [&](bool isMoney) {
                money->setVisible(isMoney);
                gold->setVisible(!isMoney);
            });
    }
    m_ringConfirm.Place();
    return true;
}

void CMarriageLogic::CloseSelectRingConfirmPanel()
{
    // The box lies over the form, so it is dropped before the window closes, and the pointer is
    // cleared so that a later close does not drop it twice.
    marriage::DropItem(m_pRingConfirmBox);
    m_pRingConfirmBox = nullptr;
    m_ringConfirm.Close();
}

void CMarriageLogic::OnSelectConfirmCfmBtnClicked(CWidget* button)
{
    CButton* confirm = dynamic_cast<CButton*>(button);
    if (!confirm)
        return;
    // The choice goes first, while both ring panels still stand.
    PostInt(344, confirm->getKey());
    // 343 and 334 are the ids that the close buttons of the confirmation and the shop post; the
    // confirmation on top goes first.
    Post(343);
    Post(334);
}

void CMarriageLogic::OnSelectRingConfirmCloseBtnClicked(CWidget*) { Post(343); }

void CMarriageLogic::OnBuffIconClicked(CWidget*) { ShowWeddingBuffTip(); }

// --- one row ---

const char* const CMarryRingItem::kLayout = "ui/ringshop_flip.ui";

// Building is split from the constructor so that failure can be reported. Deleting a half-built
// row runs the destructor, which closes whatever window was loaded.
CMarryRingItem* CMarryRingItem::CreateRingItem(int ringId)
{
    CMarryRingItem* row = new CMarryRingItem();
    if (!row->InitRingItem(ringId)) {
        delete row;
        return nullptr;
    }
    return row;
}

CMarryRingItem::CMarryRingItem() {}

CMarryRingItem::~CMarryRingItem()
{
    // A row that failed early still has a null box here, so DropItem has to accept null.
    marriage::DropItem(m_pIconBox);
    m_pIconBox = nullptr;
    m_row.Close();
}

bool CMarryRingItem::InitRingItem(int ringId)
{
    if (m_row.GetWindow())
        return true;
    if (!m_row.Load(kLayout))
        return false;
    // A ring without an item fails the row, and the shop then lists one row fewer.
    CItem* item = marriage::MakeItem(ringId);
    if (!item)
        return false;
    CWidgetForm* form = m_row.GetWindow();
    // Name and skill are read before the item passes to the box or is deleted.
    const std::string name = item->GetItemName();
    const int skill = item->GetStudySkill();
    if (form->GetChild("icon1")) {
        m_pIconBox = marriage::LayItemOver(form, "icon1", item);
        if (m_pIconBox)
            m_pIconBox->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarryRingItem::OnIconBoxClicked));
    } else {
        delete item;
    }
    marriage::SetText(form, "static_txt1", name);
    marriage::SetText(form, "static_txt2", marriage::Word(109410089));
    CStaticImage* currency = m_row.Find<CStaticImage>("currency_icon_money11");
    CMarriageLogic* logic = CMarriageLogic::GetInstance();
    // The row has one currency widget and swaps its picture, where the confirmation toggles two.
    // Without that widget the amount is not shown either.
    if (currency && logic)
        ShowPrice(m_row.Find<CStaticText>("static_txt3"), logic->GetRingPriceInfo(ringId),
                  [&](bool money) { currency->SetImage(money ? kMoneyPicture : kGoldPicture); });
    marriage::SetText(form, "static_txt4", marriage::Word(109410090));
    if (CIcon* skillIcon = m_row.Find<CIcon>("icon2")) {
        // The skill icon is filled in and made tappable just when the icon box holds the ring's
        // item.
        if (m_pIconBox && m_pIconBox->GetBindingItem()) {
            CSkillIconSet::SetSkillIcon(skill, skillIcon);
            // The ring goes in the tag and the skill in the key; OnSkillIconClicked reads them
            // back in that split, so both places must change together.
            skillIcon->setTag(ringId);
            skillIcon->setKey(skill);
            skillIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarryRingItem::OnSkillIconClicked));
        }
    }
    if (CIcon* buff = m_row.Find<CIcon>("icon3"))
        buff->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarryRingItem::OnBuffIconClicked));
    if (CButton* select = m_row.Find<CButton>("currency_btn211")) {
        select->SetText(marriage::Word(109420033));
        select->SetEventListener(this, static_cast<WidgetCallBack>(&CMarryRingItem::OnSelectBtnClicked));
    }
    // Set at the end, so a row whose build failed keeps -1. OnSelectBtnClicked posts this value.
    m_nRingId = ringId;
    return true;
}

void CMarryRingItem::OnIconBoxClicked(CWidget*)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (tips && m_pIconBox && m_pIconBox->GetBindingItem())
        tips->ShowRingTips(m_pIconBox->GetBindingItem(), kRingTipFrom);
}

void CMarryRingItem::OnSkillIconClicked(CWidget* icon)
{
    CIcon* skill = dynamic_cast<CIcon*>(icon);
    if (skill)
        ShowRingSkillTip(skill->getKey(), skill->getTag());
}

void CMarryRingItem::OnBuffIconClicked(CWidget*) { ShowWeddingBuffTip(); }

void CMarryRingItem::OnSelectBtnClicked(CWidget*) { PostInt(342, m_nRingId); }

}  // namespace Dax
