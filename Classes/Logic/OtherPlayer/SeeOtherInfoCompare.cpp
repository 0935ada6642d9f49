// The compare view beside the panel: the hero's own role, attributes or mount in the
// layout of the panel's chosen tab, one page at a time. It computes no differences.

#include <string>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kCompareLayout = "ui/player2.ui";
const char* const kRolePage = "ui/player2_form1.ui";
const char* const kAttrPage = "ui/player2_form2.ui";
const char* const kHorsePage = "ui/player2_form3.ui";
// Labels for the 13 rows of the attributes page, in the order of the values in ShowMasterAttrData;
// entry k goes to texts[2k].
const int kAttrLabels[13] = {105820001, 105820002, 105820003, 105820004, 105820005, 105820006, 105820007,
                             105820008, 105820009, 105820010, 105820011, 105820012, 100210030};

// Gives null both for a null form and for a child of another class, so callers need a single test
// before using the widget.
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

} // namespace

// Sends a message without a payload and touches no window itself; InitBBK does the building and
// OnCloseBBK the teardown.
void CSeeOtherInfo::BBKBtnClick(CWidget* widget)
{
    if (widget)
        SendMsg(MsgId::kOtherCompareToggle, nullptr, 0);
}

void CSeeOtherInfo::OnBBKCloseClick(CWidget* widget)
{
    if (widget)
        SendMsg(MsgId::kOtherCompareClose, nullptr, 0);
}

// Does nothing while a compare window is open, so a call with another tab does not switch the
// page; the window has to be closed first. A tab name that matches none of the three leaves the
// window open with an empty host.
void CSeeOtherInfo::InitBBK(const std::string& tab)
{
    if (tab.empty() || m_compare.GetWindow())
        return;
    if (!m_compare.Load(kCompareLayout))
        return;
    m_compare.Bind("currency_btn_close_u1", m_pBBKCloseBtn);
    m_compare.Bind("maxform", m_pMaxForm);
    // Closing the window takes its widgets along, so the host pointer is cleared with it;
    // GetCompareHost would otherwise hand out a dead form.
    if (!m_compare.AllBound()) {
        SeeOtherLog("InitBBK member init fail");
        m_compare.Close();
        m_pMaxForm = nullptr;
        return;
    }
    m_pBBKCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CSeeOtherInfo::OnBBKCloseClick));
    if (!m_compare.Place()) {
        m_pMaxForm = nullptr;
        return;
    }
    if (tab == kRoleTab)
        ShowMasterData(m_pMaxForm);
    else if (tab == kAttrTab)
        ShowMasterAttrData(m_pMaxForm);
    else if (tab == kHorseTab)
        ShowMasterHorseData(m_pMaxForm);
}

// Can be called repeatedly: without a window it returns at once. The page pointers are plain
// borrowed ones into the window, which is why they are all reset right after it closes.
void CSeeOtherInfo::OnCloseBBK()
{
    if (!m_compare.GetWindow())
        return;
    // Has to come before Close, while the page that the effect hangs on still exists. A null
    // m_pMasterForm means there is no role page to detach it from.
    if (m_pMasterRealmEffect && m_pMasterForm)
        m_pMasterRealmEffect->removeFromParentAndCleanup(true);
    m_pMasterRealmEffect = nullptr;
    m_compare.Close();
    m_pMaxForm = m_pMasterForm = m_pMasterAttrForm = m_pMasterHorseForm = m_pMasterSkillForm = nullptr;
    m_pMasterSkillBatch = nullptr;
    // The loop variable is a reference to the pointer; a plain copy would leave the array entries
    // unchanged.
    for (CItemIconBox*& box : m_pMasterHorseEquipIcons)
        box = nullptr;
}

// Empties the hero's column for another page: every pointer into the old page goes with it.
bool CSeeOtherInfo::_ClearMasterColumn(CWidgetForm* host, const char* page)
{
    // Tested before anything is removed, so on false the old page and its pointers stay as they
    // were. A true result also promises the callers a non-null hero, which they use without a
    // further test. The page argument serves the log line alone.
    if (!host || !CRole::GetInstance() || !CLanguageWords::GetInstance()) {
        SeeOtherLog("%s pForm || CRole::GetInstance() || CLanguageWords::GetInstance() is NULL", page);
        return false;
    }
    // m_pMaxForm is not reset with the others below, because the host itself survives and receives
    // the next page.
    host->removeAllChildrenWithCleanup(true);
    m_pMasterForm = m_pMasterAttrForm = m_pMasterHorseForm = m_pMasterSkillForm = nullptr;
    m_pMasterRealmEffect = nullptr;
    m_pMasterSkillBatch = nullptr;
    for (CItemIconBox*& box : m_pMasterHorseEquipIcons)
        box = nullptr;
    return true;
}

// Builds the role page detached from the host and attaches it as the last step. A missing widget
// on the way therefore leaves an empty column, not a half-filled page.
void CSeeOtherInfo::ShowMasterData(CWidgetForm* host)
{
    if (!_ClearMasterColumn(host, "ShowMasterData"))
        return;
    CRole* hero = CRole::GetInstance();
    // Held until it is added, so a stop drops it whole.
    engine::RefPtr<CWidgetForm> page(CWidgetForm::Node(kRolePage));
    if (!page) {
        SeeOtherLog("ShowMasterData m_pMasterForm init fail");
        return;
    }
    CStaticText* name = Child<CStaticText>(page.get(), "static_txt1");
    CStaticText* spouse = Child<CStaticText>(page.get(), "static_txt2");
    if (!name || !spouse) {
        SeeOtherLog("ShowMasterData get children fail");
        return;
    }
    name->SetText(hero->GetName());
    spouse->SetText(SpouseLine(hero->GetMarryInfo().strName));
    name->SetColor(240, 230, 140);
    spouse->SetColor(240, 230, 140);

    CIcon* chapter = Child<CIcon>(page.get(), "icon_shenqi");
    if (!chapter) {
        SeeOtherLog("ShowMasterData get pImgChapter fail");
        return;
    }
    int chapterNo = 0;
    // Without a chapter number the whole page is given up, not just the chapter icon.
    if (!HeroMainChapter(chapterNo, SeeOtherLog))
        return;
    ShowRoleHead(nullptr, chapter, chapterNo);

    CStaticImage* realmImage = Child<CStaticImage>(page.get(), "icon1_wuxuejingjie");
    if (!realmImage) {
        SeeOtherLog("ShowMasterData pWuXueJingJie init fail");
        return;
    }
    const int realm = hero->GetRealmInfo().nRealmLevel;
    // Set only now because nothing below returns early any more. Set sooner, the member could
    // point to a page that the RefPtr has already dropped.
    m_pMasterForm = page.get();
    // Realm 0 has a still picture. Any other realm blanks the image and uses it merely as a place
    // marker for the animation.
    if (realm == 0) {
        realmImage->SetImage(std::string("player_btn_chu_u.png"));
    } else {
        realmImage->SetImage(std::string());
        // Realms count from 1 and the table from 0, so realm 3 takes kRealmEffectKeys[2]. The
        // range test keeps the index within the eight keys.
        const std::string key = realm >= 1 && realm <= 8 ? kRealmEffectKeys[realm - 1] : "";
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(key, info);
        if (COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/")) {
            show->setScale(info.Scale);
            show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
            show->setVisible(true);
            // The effect becomes a child of the page, not of the image, so the image's centre is
            // worked out in page coordinates: an image at x 100 with width 40 puts the effect at x
            // 120.
            const engine::Size& size = realmImage->getContentSize();
            const engine::Vec2& at = realmImage->getPosition();
            show->setPosition(engine::Vec2(at.x + size.width / 2.f, at.y + size.height / 2.f));
            show->setAnchorPoint(engine::Vec2(0.f, 0.f));
            page->addChild(show, 100);
            // Tag 101 keeps clear of 1 to 10, which ShowMasterEquip gives to the slot icons and
            // then looks up on this same page.
            show->setTag(101);
            m_pMasterRealmEffect = show;
        }
    }
    ShowMasterEquip(page.get());
    ShowMaster(page.get());
    ShowFightPower(page.get());
    // From here the host's reference keeps the page alive once the local RefPtr lets go at the end
    // of the method.
    host->addChild(page.get());
}

// Puts an icon box over each slot icon for which the hero wears a piece. The pieces stay the
// hero's own; the boxes are merely bound to them.
void CSeeOtherInfo::ShowMasterEquip(CWidgetForm* page)
{
    CRole* hero = CRole::GetInstance();
    if (!page || !hero) {
        SeeOtherLog(!page ? "ShowMasterEquip param is null" : "ShowMasterEquip CRole::GetInstance is null");
        return;
    }
    // Positions run from 1 to 10 while the endings are indexed from 0. The tag set here is how the
    // second loop finds the slot icon again, so this loop has to finish first. An icon missing
    // from the layout just leaves its position without a box.
    for (int p = 1; p <= 10; ++p)
        if (CIcon* holder = Child<CIcon>(page, ("icon_" + std::string(kWornSlotEndings[p - 1])).c_str()))
            holder->setTag(p);
    static const char* const kBatches[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    static const char* const kBatchLogs[3] = {"the back batchNode is init failed.", "the item batchNode is init failed.",
                                              "the forhead batchNode is init failed."};
    for (int p = 1; p <= 10; ++p) {
        CEquipment* piece = hero->GetEquipByPositon(p);
        if (!piece)
            continue;
        CIcon* holder = dynamic_cast<CIcon*>(page->getChildByTag(p));
        if (!holder)
            continue;
        // Each worn piece gets its own three batches, for background, item picture and foreground.
        // They are added to the page in that order, ahead of the box that uses them.
        engine::SpriteBatch* batches[3] = {};
        for (int b = 0; b < 3; ++b) {
            batches[b] = SeeOtherBatch(kBatches[b]);
            // A missing batch ends the whole method: pieces already placed stay visible and the
            // later positions get no box.
            if (!batches[b]) {
                SeeOtherLog("%s", kBatchLogs[b]);
                return;
            }
            page->addChild(batches[b]);
        }
        const engine::Size& size = holder->getContentSize();
        // The constructor is given the slot's centre converted by PhysicalToPixel. The mount page
        // does it differently, passing zeros and calling setPosition afterwards with unconverted
        // coordinates.
        SItemIconBoxParam param(batches[0], batches[1], batches[2],
                                PhysicalToPixel(holder->getPosition().x + size.width / 2),
                                PhysicalToPixel(holder->getPosition().y + size.height / 2));
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box) {
            SeeOtherLog("the pox is null when want to binding a equipment.");
            return;
        }
        box->Binding(piece);
        box->FlashUI();
        // The name carries the position to IconClick, which parses it back into a number. It must
        // stay purely decimal or the tap is ignored.
        box->SetName(std::to_string(p));
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSeeOtherInfo::IconClick));
        page->addChild(box);
    }
}

// Needs all five widgets and the hero before it changes anything, so a layout lacking one of them
// keeps its default figure.
void CSeeOtherInfo::ShowMaster(CWidgetForm* page)
{
    CRole* hero = CRole::GetInstance();
    if (!CLanguageWords::GetInstance() || !page) {
        SeeOtherLog(!page ? "ShowMaster param is null" : "ShowMaster CLanguageWords::GetInstance() is null");
        return;
    }
    CIcon* flag = Child<CIcon>(page, "player_print_qizhi");
    CIcon* body = Child<CIcon>(page, "player_print_player");
    CIcon* female = Child<CIcon>(page, "player_print_weaponfamale");
    CIcon* male = Child<CIcon>(page, "player_print_weaponmale");
    CStaticText* guildName = Child<CStaticText>(page, "static_txt_bhmc_1");
    if (!flag || !body || !female || !male || !guildName || !hero) {
        SeeOtherLog("get children init fail");
        return;
    }
    guildName->SetColor(240, 230, 140);
    CGuildManager* guilds = CGuildManager::GetInstance();
    // A hero without guild data is passed on as a null name, so ShowFigure receives either a real
    // name or nothing, never an address taken from a null record.
    const UIGuildInfo* guild = guilds ? guilds->GetGuildInfo() : nullptr;
    // The hero's own figure: the other weapon icon keeps what the layout gives it.
    ShowFigure({flag, guildName, body, male, female}, guild ? &guild->strGuildName : nullptr, hero->GetSex() == 1,
               hero->GetEquipByPositon(1), hero->GetEquipByPositon(2), false);
}

void CSeeOtherInfo::ShowFightPower(CWidgetForm* page)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !page) {
        SeeOtherLog("ShowMaster CRole::GetInstance() || m_pSeeOtherInfoForm is null");
        return;
    }
    CStaticImage* slots[10] = {};
    // All ten images are hidden first, so a short number leaves no unused digit places showing.
    for (int i = 0; i < 10; ++i) {
        slots[i] = Child<CStaticImage>(page, kFightPowerDigits[i]);
        if (!slots[i]) {
            SeeOtherLog("InitRoleTab zhandouImage member init fail");
            return;
        }
        slots[i]->setVisible(false);
    }
    const int power = hero->GetFightPower();
    // Zero or a negative power yields an empty string and so no digits at all; a minus sign would
    // otherwise be turned into an image name.
    const std::string digits = power > 0 ? std::to_string(power) : std::string();
    // Digits fill the slots from the left: 4821 uses slots 0 to 3, starting with
    // "currency_no_2_4.png". A positive 32-bit int has at most ten digits, so the limit of ten
    // cuts nothing off.
    for (size_t i = 0; i < digits.size() && i < 10; ++i) {
        slots[i]->SetImage(std::string("currency_no_2_") + digits[i] + ".png");
        slots[i]->setVisible(true);
    }
}

// Like the role page, this one is built detached and joins the host after every text widget has
// been found.
void CSeeOtherInfo::ShowMasterAttrData(CWidgetForm* host)
{
    if (!_ClearMasterColumn(host, "ShowMasterAttrData"))
        return;
    CRole* hero = CRole::GetInstance();
    engine::RefPtr<CWidgetForm> page(CWidgetForm::Node(kAttrPage));
    if (!page) {
        SeeOtherLog("ShowMasterAttrData m_pMasterAttrForm init fail");
        return;
    }
    CStaticText* texts[26] = {};
    // "static_txt3" to "static_txt28" alternate label and value, so row k has its label at index
    // 2k and its value at 2k + 1. The layout has no hidden rows to fill, unlike the panel's own
    // tab.
    for (int i = 0; i < 26; ++i) {
        texts[i] = Child<CStaticText>(page.get(), ("static_txt" + std::to_string(i + 3)).c_str());
        if (!texts[i]) {
            SeeOtherLog("ShowMasterAttrData children init fail");
            return;
        }
    }
    // The order has to match kAttrLabels, with crit ahead of dodge, since rows are paired by index
    // alone.
    const std::string values[13] = {
        std::to_string(hero->GetLevel()),
        std::to_string(static_cast<unsigned long long>(hero->GetExperience())),
        std::to_string(hero->GetMaxpHP()),
        std::to_string(hero->GetMaxMP()),
        std::to_string(hero->GetMaxSP()),
        std::to_string(hero->GetZhenQi()),
        std::to_string(hero->GetAttack()),
        std::to_string(hero->GetDefence()),
        std::to_string(hero->GetCrit()),
        std::to_string(hero->GetDodge()),
        std::to_string(hero->GetAttackSpeed()),
        std::to_string(hero->GetMoveSpeed()),
        "+" + std::to_string(hero->GetFightPower()),
    };
    for (int row = 0; row < 13; ++row) {
        texts[2 * row]->SetColor(218, 165, 105);
        texts[2 * row]->SetText(UIText(kAttrLabels[row]));
        texts[2 * row + 1]->SetColor(240, 230, 140);
        texts[2 * row + 1]->SetText(values[row]);
    }
    m_pMasterAttrForm = page.get();
    host->addChild(page.get());
}

// Unlike the other two pages, this one is attached to the host before it is filled. Each later
// return therefore leaves a visible page showing whatever was set up to that point.
void CSeeOtherInfo::ShowMasterHorseData(CWidgetForm* host)
{
    if (!_ClearMasterColumn(host, "ShowMasterHorseData"))
        return;
    CRole* hero = CRole::GetInstance();
    CWidgetForm* page = CWidgetForm::Node(kHorsePage);
    if (!page) {
        SeeOtherLog("ShowMasterHorseData m_pMasterAttrForm init fail");
        return;
    }
    host->addChild(page);
    m_pMasterHorseForm = page;
    SHorsePage widgets;
    // The result is kept and tested later. The widgets named in the next condition are checked
    // first so that the potential frame can be hidden even when some other widget of the page is
    // missing.
    const bool found = widgets.Find(page);
    if (!widgets.pShow || !widgets.pName || !widgets.pRank || !widgets.pGradeBar || !widgets.pGradeText ||
        !widgets.pPotenText || !widgets.pPotenFrame) {
        SeeOtherLog("ShowMasterHorseData Init show widget fail");
        return;
    }
    widgets.pPotenFrame->setVisible(false);
    if (!found) {
        SeeOtherLog("ShowMasterHorseData Init text fail");
        return;
    }
    widgets.SetCaptions();
    widgets.pNoHorseText->SetText(UIText(105810003));
    const SPlayHorseInfo* horse = hero->GetHorseInfo();
    // A hero without a mount sees the notice in place of the rows, and none of the tables is
    // consulted.
    if (!horse) {
        widgets.ShowRows(false);
        widgets.pNoHorseText->setVisible(true);
        return;
    }
    widgets.ShowRows(true);
    widgets.pNoHorseText->setVisible(false);
    const int v = horse->nHorseduangu;
    // The look follows the grade here, where the other player's tab takes the stage.
    SetHorsePictures(widgets, HorseLookNumber(v, horse->nHorseGrade), horse->nHorseLayer);
    CHorseDataMgr* tables = CHorseDataMgr::GetInstance();
    const SHorseBasic* basic = tables ? tables->GetHorseBasic(static_cast<char>(horse->nHorseGrade & 0xFF)) : nullptr;
    // A non-null record also proves that tables is not null, which the skill count further down
    // relies on without testing again.
    if (!basic)
        return;
    // The level is held to the cap of the mount's grade: a hero of level 75 under a cap of 60 is
    // shown, and looked up, as 60.
    const int level = hero->GetLevel() < basic->cLevelCap ? hero->GetLevel() : basic->cLevelCap;
    SetHorseGrade(widgets, level, basic->cLevelCap);
    widgets.pPotenText->SetText(UIText(105820013) + std::to_string(basic->nPotential));
    const SHorseAdd* add = HorseAddition(horse->nHorseLayer, level);
    // Stops with grade and potential already shown; the values, the piece boxes and the skill grid
    // all stay out.
    if (!add)
        return;
    // The vector copies the slot pointers, not the pieces, and may hold nulls for empty slots. The
    // pieces still belong to the mount's record.
    SetHorseValues(widgets, std::vector<CEquipment*>(horse->pHorseEquip, horse->pHorseEquip + kHorseSlots), *add, v);

    // One set of three batches serves all four boxes here, where the role page makes a set for
    // each piece. If one is missing, none is added to the page.
    engine::SpriteBatch* batches[3] = {SeeOtherBatch("ui/currency2.pvr"), SeeOtherBatch("icon/icon_01.pvr.ccz"),
                                       SeeOtherBatch("ui/currency1.pvr")};
    if (!batches[0] || !batches[1] || !batches[2])
        return;
    for (engine::SpriteBatch* batch : batches)
        page->addChild(batch);
    for (int slot = 0; slot < kHorseSlots; ++slot) {
        SItemIconBoxParam param(batches[0], batches[1], batches[2], 0.f, 0.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        // Stored even when null, so the index always equals the slot number and OnHorseEquipIcon
        // can turn a tapped box back into its slot.
        m_pMasterHorseEquipIcons[slot] = box;
        if (!box)
            continue;
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSeeOtherInfo::OnHorseEquipIcon));
        const engine::Size& size = widgets.pSlot[slot]->getContentSize();
        box->setPosition(engine::Vec2(widgets.pSlot[slot]->getPosition().x + size.width / 2,
                                      widgets.pSlot[slot]->getPosition().y + size.height / 2));
        page->addChild(box);
    }
    // Has to run after the boxes are built and before the pieces are bound: whatever the
    // background batch holds by now is dropped, and nothing that Binding might add is lost.
    batches[0]->removeAllChildrenWithCleanup(true);
    // An empty slot keeps its unbound box. It can still be tapped, which is why OnHorseEquipIcon
    // tests for a piece.
    for (int slot = 0; slot < kHorseSlots; ++slot)
        if (horse->pHorseEquip[slot] && m_pMasterHorseEquipIcons[slot])
            m_pMasterHorseEquipIcons[slot]->Binding(horse->pHorseEquip[slot]);

    CScrollWidget* scroll = Child<CScrollWidget>(page, "flip_area_dqzq");
    if (!scroll)
        return;
    unsigned int records = tables->GetHorseSkillMaxNum();
    // Above 99 the grid needs three further cells for the special skills: a table maximum of 12
    // then gives 15.
    if (v > 99)
        records += 3;
    // The page's cells live only while it is built; they answer no taps.
    std::vector<SHorseSkillShow> cells;
    m_pMasterSkillForm = CreateHorseSkillGrid(HorseSkillCells(records), cells, m_pMasterSkillBatch, nullptr, nullptr);
    if (!m_pMasterSkillForm)
        return;
    scroll->SetContainerMark(Child<CStaticImage>(page, "currency_icon_left1"),
                             Child<CStaticImage>(page, "currency_icon_right1"));
    scroll->SetContainer(m_pMasterSkillForm);
    // The special skills are drawn first, and the returned index tells ShowHorseSkills where the
    // ordinary ones begin. Without special skills they begin at cell 0.
    const size_t first = v > 99 ? ShowSpecialHorseSkills(cells, m_pMasterSkillBatch) : 0;
    ShowHorseSkills(cells, m_pMasterSkillBatch, first, horse->vSkillList, horse->nHorseLayer, horse->nHorseGrade,
                    105820014);
}

// Reads the position from the box name that ShowMasterEquip set, so "10" goes through 1 to 10. The
// piece is looked up at the moment of the tap, so the tip shows what the hero wears now, even if
// the page was built before a change.
void CSeeOtherInfo::IconClick(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!widget || !hero || !tips)
        return;
    const std::string& name = widget->GetName();
    int position = 0;
    for (char c : name) {
        // The size test comes before the multiplication, so position never exceeds 100 * 10 + 9 =
        // 1009 and a long name cannot overflow it. Any character other than a digit drops the tap.
        if (c < '0' || c > '9' || position > 100)
            return;
        position = position * 10 + (c - '0');
    }
    if (CEquipment* piece = hero->GetEquipByPositon(position))
        tips->ShowTips(piece, 11, 0);
}

// Returns 4 for "not one of ours". The null test on box matters because array entries can be null
// too, and a null box would otherwise match the first empty one.
unsigned char CSeeOtherInfo::GetMasterHorseEquipPos(CItemIconBox* box) const
{
    for (unsigned char i = 0; i < 4; ++i)
        if (box && m_pMasterHorseEquipIcons[i] == box)
            return i;
    return 4;
}

void CSeeOtherInfo::OnHorseEquipIcon(CWidget* widget)
{
    if (!widget) {
        SeeOtherLog("ShowMaster pWidget is null");
        return;
    }
    // A widget of another class becomes null here, gets slot 4 from the lookup and so ends without
    // a tip.
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    const unsigned char slot = GetMasterHorseEquipPos(box);
    CRole* hero = CRole::GetInstance();
    const SPlayHorseInfo* horse = hero ? hero->GetHorseInfo() : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    // The slot is tested first because 4 would index past the mount's pieces. The mount is read
    // afresh at each tap, so a piece taken off since the page was built shows no tip.
    if (slot < 4 && horse && horse->pHorseEquip[slot] && tips)
        tips->ShowTips(horse->pHorseEquip[slot], 11, 0);
}

} // namespace Dax
