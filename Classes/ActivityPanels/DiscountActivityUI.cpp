/*
 * Turns the hub's discount records into a panel of tabs and one page. FillOffers collects the
 * records and drops those whose feature the hero has; Init then checks and loads the picture
 * sheets, builds the window, fills the tabs and opens the first offer through CreatePanel. A tab's
 * key is the offer's group, and m_nCurGroup holds the chosen group, from which OnGetItem finds the
 * offer to pass on. A list change repeats the filling and starts again at the first offer. The
 * records are borrowed from the list, while m_pTipItem owns the tip's item.
 */
#include "ActivityPanels/DiscountActivityUI.h"

#include <algorithm>
#include <memory>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CDiscountActivityUI.log";
const char* const kCell = "ui/zone_pass_grid.ui";
// Entry i of kSheets and entry i of kTextures go together: Destroy removes them as a pair.
const char* const kSheets[2] = {"ui/star.plist", "ui/tianjiangsq.plist"};
const char* const kTextures[2] = {"ui/star.pvr", "ui/tianjiangsq.pvr.ccz"};

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The feature groups, in the order they are tested, with the bag item that also counts.
struct Feature {
    // Compared with ActivityInfo::group, which also serves as tab key and page tag.
    int group;
    int bagItem;  // 0: none
    const char* picture;
};
const Feature kFeatures[] = {
    {17022, 3017, "horseweapon_1.png"},  {17021, 18137, "wuxue_1.png"},      {17023, 0, "hufu_hufu_1.png"},
    {17024, 0, "star_frame_xingzhen.png"}, {17025, 0, "anqi_1.png"},       {17026, 0, "cloak_frame_1.png"},
};

// Each known case reads the hero's record of one feature, where a nonzero field counts as having
// it. A missing singleton or record gives false, so the offer stays on sale.
bool HeroHas(int group)
{
    switch (group) {
    case 17021: {
        const CRole* hero = CRole::GetInstance();
        return hero && hero->GetRealmInfo().nRealmLevel != 0;
    }
    case 17022: {
        const CHorseWeaponLogic* weapon = CHorseWeaponLogic::GetInstance();
        return weapon && weapon->GetRoleHorseWeaponInfo().info.wornRank != 0;
    }
    case 17023: {
        const CProtectLectionLogic* amulet = CProtectLectionLogic::GetInstance();
        return amulet && amulet->GetAmuletInfo() && amulet->GetAmuletInfo()->amulet_id != 0;
    }
    case 17024: {
        const CStarArrayLogic* star = CStarArrayLogic::GetInstance();
        return star && star->GetStarArrayInfo().stInfo.nArrayID != 0;
    }
    case 17025: {
        const CHiddenWeaponsLogic* hidden = CHiddenWeaponsLogic::GetInstance();
        return hidden && hidden->GetHiddenWeaponInfo().level != 0;
    }
    case 17026: {
        const CCLoakLogic* cloak = CCLoakLogic::GetInstance();
        return cloak && cloak->GetCloakInfo() && cloak->GetCloakInfo()->stInfo.nCloakID != 0;
    }
    default:
        return false;
    }
}

bool InBag(int item)
{
    const CBackPackage* bag = CBackPackage::GetInstance();
    // Rows of kFeatures with bagItem 0 answer false before anything is counted; expired items do
    // not count.
    return item != 0 && bag && bag->GetItemNumNotExpired(item) > 0;
}

// Copper (-1) and gold (-2) are templates too: the table holds every id as its 32-bit pattern.
CItem* Template(int itemId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(itemId)))
                     : nullptr;
}

} // namespace

const char* const CDiscountActivityUI::kLayout = "ui/newlegend.ui";
const char* const CDiscountActivityUI::kPageLayout = "ui/newlegend_horesweapon.ui";

CDiscountActivityUI::CDiscountActivityUI() {}

CDiscountActivityUI::~CDiscountActivityUI()
{
    // Listening stops first, so no list change can reach a panel that is being taken apart.
    m_listeners.Clear();
    DropTipItem();
    m_window.Close();
}

void CDiscountActivityUI::DropTipItem() { COpenServerMain::DropRewardTip(m_pTipItem); }

// Refills out from scratch, then removes at most one offer per row of kFeatures. With bagTests, a
// hero without feature 17022 but with item 3017 in the bag loses that offer; without bagTests it
// stays. Init passes true, while the list change and the main-screen button pass false. The
// records stay the list's and must not be deleted through out.
void CDiscountActivityUI::FillOffers(std::vector<ActivityInfo*>& out, bool bagTests)
{
    out.clear();
    if (COpenServerMain* list = COpenServerMain::GetInstance())
        list->GetDiscountActiveData(out);
    for (const Feature& f : kFeatures)
        if (HeroHas(f.group) || (bagTests && InBag(f.bagItem)))
            DeleteFirstOfGroup(out, f.group);
}

void CDiscountActivityUI::DeleteFirstOfGroup(std::vector<ActivityInfo*>& offers, int group)
{
    for (std::vector<ActivityInfo*>::iterator it = offers.begin(); it != offers.end(); ++it)
        if (*it && (*it)->group == group) {
            // erase makes the iterator invalid, so the search ends here; a second offer of the
            // same group would stay.
            offers.erase(it);
            return;
        }
}

void CDiscountActivityUI::DeleteHas(int group) { DeleteFirstOfGroup(m_vecActivity, group); }

ActivityInfo* CDiscountActivityUI::GetDiscountActiveData(int group) const
{
    for (ActivityInfo* a : m_vecActivity)
        if (a && a->group == group)
            return a;
    return nullptr;
}

void CDiscountActivityUI::Init()
{
    FillOffers(m_vecActivity, true);
    if (m_vecActivity.empty()) {
        Post(MsgId::kDiscountButtonClose);
        Post(MsgId::kDiscountPanelClose);
        return;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames)
        return;
    for (const char* sheet : kSheets) {
        // A sheet that is not on disk ends the opening with either the download message or a
        // notice. The first sheet's frames may be loaded by then, which is why Destroy tests the
        // files one by one.
        if (!IsFileExsit(engine::Files::getInstance()->fullPathForFilename(sheet))) {
            const CSystemSetting* setting = CSystemSetting::GetInstance();
            if (setting && setting->GetFirstShowDownloadUI())
                Post(MsgId::kDownloadReward);
            else
                SendNoticeMsg(1, UIText(110810001).c_str());
            Post(MsgId::kDiscountPanelClose);
            return;
        }
        frames->addSpriteFramesWithFile(sheet);
    }
    m_bSheets = true;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "newlegend.ui 创建失败");
        // The hub keeps a panel it holds: without a window it must go, or no 421 opens one again.
        Post(MsgId::kDiscountPanelClose);
        return;
    }
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt1"))
        title->SetText(UIText(110710021));
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_d21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CDiscountActivityUI::OnClose));
    ClearTabs();
    FillTabs();
    m_nCurGroup = m_vecActivity.front()->group;
    CreatePanel(m_nCurGroup);
    m_window.GetWindow()->setVisible(true);
    // Registered last, so the handler finds the window already built, and the early returns above
    // leave no listener behind.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CActivityChanged::EventName, this,
                       &CDiscountActivityUI::OnOpenServerDataChange);
}

void CDiscountActivityUI::ClearTabs()
{
    for (int n = 1; n <= kTabs; ++n)
        if (CCheckbox* tab = m_window.Find<CCheckbox>(("currency_btn" + std::to_string(n)).c_str())) {
            tab->SetText(std::string());
            tab->setVisible(false);
        }
}

void CDiscountActivityUI::FillTabs()
{
    for (int i = 0; i < kTabs; ++i) {
        CCheckbox* tab = m_window.Find<CCheckbox>(("currency_btn" + std::to_string(i + 1)).c_str());
        // Offers beyond the third get no tab, and with two offers the third tab stays hidden as
        // ClearTabs left it.
        if (!tab || static_cast<size_t>(i) >= m_vecActivity.size())
            continue;
        // Declared inside the loop so that an offer without a title does not inherit the one
        // before it.
        std::string title;
        GetString(m_vecActivity[static_cast<size_t>(i)]->config, title, "title:");
        tab->SetText(title);
        tab->setVisible(true);
        tab->setKey(m_vecActivity[static_cast<size_t>(i)]->group);
        tab->SetEventListener(this, static_cast<WidgetCallBack>(&CDiscountActivityUI::OnMainActivity));
    }
}

void CDiscountActivityUI::Destroy()
{
    m_listeners.Clear();
    DropTipItem();
    if (engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance()) {
        for (int i = 0; i < 2; ++i)
            if (IsFileExsit(engine::Files::getInstance()->fullPathForFilename(kSheets[i]))) {
                frames->removeSpriteFramesFromFile(kSheets[i]);
                engine::TextureCache::getInstance()->removeTextureForKey(kTextures[i]);
            }
    }
    m_window.Close();
}

void CDiscountActivityUI::OnClose(CWidget*) { Post(MsgId::kDiscountPanelClose); }

void CDiscountActivityUI::OnMainActivity(CWidget* widget)
{
    CCheckbox* tab = dynamic_cast<CCheckbox*>(widget);
    if (!tab) {
        Sarnik::CLog::Log(kLog, "OnMainActivity: not a tab");
        return;
    }
    const int group = tab->getKey();
    // A tap on the open tab would otherwise rebuild the page and restart its floating picture.
    if (group == m_nCurGroup)
        return;
    m_nCurGroup = group;
    CreatePanel(group);
}

// Builds the whole page detached and swaps it in at the end, so an early return leaves the page
// that was showing. It does not touch m_nCurGroup: the callers set that first.
void CDiscountActivityUI::CreatePanel(int group)
{
    CWidgetForm* holder = m_window.Find<CWidgetForm>("form1");
    if (!holder)
        return;
    const ActivityInfo* offer = GetDiscountActiveData(group);
    CWidgetForm* page = offer ? CWidgetForm::Node(kPageLayout) : nullptr;
    if (!page)
        return;
    CStaticText* cellText = Child<CStaticText>(page, "static_txt1");
    // Each lookup runs only if the one before succeeded, so testing picture alone covers all
    // three.
    CStaticText* descText = cellText ? Child<CStaticText>(page, "static_txt4") : nullptr;
    CStaticImage* picture = descText ? Child<CStaticImage>(page, "horseweapon_71") : nullptr;
    if (!picture)
        return;
    m_ptImage[0] = picture->getPositionX();
    m_ptImage[1] = picture->getPositionY();
    if (CButton* buy = Child<CButton>(page, "currency_btn711")) {
        buy->SetText(UIText(101310031));
        buy->SetEventListener(this, static_cast<WidgetCallBack>(&CDiscountActivityUI::OnGetItem));
    }
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(offer->reward, rewards);
    // raw[n] is taken as the text of rewards[n], so both ways of splitting must keep the same
    // order; the bound test below covers a shorter raw.
    const std::vector<std::string> raw = StrSplit(offer->reward, ";");
    CIcon* place = Child<CIcon>(page, "icon1");
    const CRole* hero = CRole::GetInstance();
    for (size_t n = 0; n < rewards.size(); ++n) {
        CWidgetForm* cell = CWidgetForm::Node(kCell);
        if (!cell)
            continue;
        CItem* item = Template(rewards[n].itemId);
        if (!item)
            continue;
        if (rewards[n].count > 0)
            if (CStaticText* count = Child<CStaticText>(cell, "static_txt_11"))
                count->SetText(std::to_string(rewards[n].count));
        for (const char* mark : {"currency_item_wron1", "currency_item_lock1"})
            if (CStaticImage* m = Child<CStaticImage>(cell, mark))
                m->setVisible(true);
        CIcon* icon = Child<CIcon>(cell, "icon_tb");
        if (!icon || !place)
            continue;
        // The tip is built from this text and not from the item id: OnIconClick hands the name to
        // ShowTip.
        icon->SetName(n < raw.size() ? raw[n] : std::string());
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CDiscountActivityUI::OnIconClick));
        const CEquipment* equipment = item->ClassType() == ECT_EQUIPMENT ? dynamic_cast<CEquipment*>(item) : nullptr;
        // Sex 0 fits every hero, while equipment of sex 1 needs a hero of sex 1; without a hero,
        // equipment made for one sex is left out.
        const bool shown = !equipment || equipment->GetSex() == 0 || (hero && equipment->GetSex() == hero->GetSex());
        if (shown) {
            icon->SetForeImage(item->GetItemImageName());
            // Shown cells all take the place of icon1, so the page suits a list where one reward
            // passes the sex test, such as one piece for each sex.
            cell->setPosition(place->getPosition());
            page->addChild(cell);
        }
        SetItemColorEff(icon, item->GetDefaultColor());
    }
    std::string cellValue;
    GetString(offer->config, cellValue, "cell:");
    cellText->SetText(cellValue);
    descText->SetText(offer->desc);
    page->setTag(group);
    // A group without a row in kFeatures keeps the picture the layout came with.
    for (const Feature& f : kFeatures)
        if (f.group == group)
            picture->SetImage(f.picture);
    const float rise = PixelToPhysical(5.f);
    // Both moves aim at absolute points from m_ptImage, so the loop cannot drift: from y 100 with
    // a rise of 5 it goes to 105 and back to 100, one second each way.
    picture->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(1.0f, engine::Vec2(m_ptImage[0], m_ptImage[1] + rise)),
                                 engine::MoveTo::create(1.0f, engine::Vec2(m_ptImage[0], m_ptImage[1])))));
    holder->removeAllChildrenWithCleanup(true);
    holder->addChild(page);
}

// Buys nothing itself: it sends the offer's id, its type and the first reward's item id, in that
// order, with the message for the buy dialog. An offer that is gone or has no rewards is ignored.
void CDiscountActivityUI::OnGetItem(CWidget*)
{
    const ActivityInfo* offer = GetDiscountActiveData(m_nCurGroup);
    if (!offer)
        return;
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(offer->reward, rewards);
    if (rewards.empty())
        return;
    CDataBuff payload;
    payload.PushInt(offer->id);
    payload.PushInt(offer->type);
    payload.PushInt(rewards.front().itemId);
    ::SendMsg(MsgId::kCycleBuyOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CDiscountActivityUI::OnIconClick(CWidget* widget)
{
    if (widget)
        ShowTip(widget->GetName());
}

void CDiscountActivityUI::ShowTip(const std::string& name)
{
    // m_pTipItem holds the item the tip may show, so it has to live on after this call; Destroy
    // and the destructor drop it.
    COpenServerMain::ShowRewardTip(name, &CDiscountActivityUI::GetTime, m_pTipItem);
}

void CDiscountActivityUI::OnOpenServerDataChange(Event&)
{
    ClearTabs();
    FillOffers(m_vecActivity, false);
    if (m_vecActivity.empty()) {
        Post(MsgId::kDiscountButtonClose);
        Post(MsgId::kDiscountPanelClose);
        return;
    }
    FillTabs();
    // Calls CreatePanel directly, because OnMainActivity would skip a group that is already
    // current although its record may have changed.
    m_nCurGroup = m_vecActivity.front()->group;
    CreatePanel(m_nCurGroup);
}

void CDiscountActivityUI::GetString(const std::string& source, std::string& out, const std::string& key)
{
    COpenServerMain::ConfigValue(source, out, key);
}

long long CDiscountActivityUI::GetTime(const std::string& text)
{
    long long at = 0;
    // Text that cannot be converted and times before 1970 both give 0, but only the latter are
    // logged here.
    if (!COpenServerMain::LocalTime(text, at))
        return 0;
    if (at < 0) {
        Sarnik::CLog::Log(kLog, "GetTime: %s", text.c_str());
        return 0;
    }
    return at;
}

} // namespace Dax
