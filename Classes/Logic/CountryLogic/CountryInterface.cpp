/*
 * Builds the country panel, fills in the holders of its six posts and hands its other tabs to the
 * logic that owns their pages. Init loads the sprite sheet and layout, binds and fills the
 * widgets, and asks the server for the war structure. Refresh messages carry no data that is used
 * here: they make the panel read the world state again. Tab changes, whether tapped or requested
 * by message, go through the radio group to OnClickTab, which opens the matching page inside this
 * window. Because those pages live in the window, the destructor closes them before the window
 * itself.
 */
#include "Logic/CountryLogic/CountryInterface.h"

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/CountryLogic/CountryTianxia.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kCourtTab = "currency_labelframe211";
const char* const kRealmTab = "currency_btn501";
const char* const kSandFieldTab = "currency_btn502";
const char* const kArenaTab = "currency_btn503";
const char* const kRealmPage = "form_tianxia";
const char* const kSandFieldPage = "form_shachang";
const char* const kArenaPage = "form_qianxiong";
const char* const kSealEffectKey = "other/yuxi";
const char* const kSealEffectFolder = "animation/effect/other/yuxi/";

const int kSandFieldFunction = 922;
const int kArenaFunction = 924;
const int kVacant = 106210007;

const engine::Color3B kTabColour(245, 222, 179);
const engine::Color3B kWarColour(255, 153, 18);

const unsigned int kWarEnterRequest = MsgId::kCountryWarEnter;
const unsigned int kWarStructureRequest = MsgId::kGuideQuery;  // the war structure
const unsigned int kSalaryRequest = MsgId::kCountrySalary;
const unsigned int kWarRulesOpen = MsgId::kCountryRuleOpen;

// Slot order of m_pPostNames. It differs from the picture order below, so one index must not be
// used for both; kPosts pairs them.
const char* const kNameTexts[6] = {"static_txt_king",       "static_txt_queen", "static_txt_liehou",
                                   "static_txt_chengxiang", "static_txt_yushi", "static_txt_taiwei"};
// Slot order shared by m_pPictures and m_pTitles: index 3 is the queen's picture here and her
// title in kTitles.
const char* const kPictures[6] = {"yushi_01", "liehou_01", "daxwang_01", "wanghou_01", "chengxiang_01", "taiwei_01"};
const char* const kTitles[6] = {"country_yushi1", "country_liehou1",     "country_king1",
                                "country_queen1", "country_chengxiang1", "country_taiwei1"};
const char* const kFrames[] = {"currency_frame_022", "country_frame1", "country_title1", "country_frame_war1",
                               "currency_frame_023"};

// The five posts that carry their own pictures, in refresh order: post code, name-text
// slot, picture slot, picture stem.
struct SPostRow {
    SKingPost post;
    int name;
    int picture;
    const char* stem;
};
// The row {kMinister2, 3, 4, "chengxiang"} writes the holder's name to static_txt_chengxiang, slot
// 3 of kNameTexts, and the picture to chengxiang_01, slot 4 of kPictures. Reordering any of the
// three tables means changing these numbers too.
const SPostRow kPosts[] = {
    {kKing, 0, 2, "daxwang"},     {kMinister1, 2, 1, "liehou"}, {kMinister2, 3, 4, "chengxiang"},
    {kMinister3, 5, 5, "taiwei"}, {kMinister4, 4, 0, "yushi"},
};
// The queen has no row in kPosts because her picture and title depend on the king's record, so
// _OnCountryStructureInfo fills her slots separately.
const int kQueenName = 1;
const int kQueenPicture = 3;

void PostClosing()
{
    ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
    ::SendMsg(MsgId::kArenaPanelClose, nullptr, 0);
}

void SendRequest(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Gives 0 while there is no hero.
int HeroMap()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetMapID() : 0;
}

// A missing world state reads as 0, the same value that keeps the war button disabled away from
// the war map.
unsigned char WarState()
{
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    return world ? world->GetCountryBattleState() : 0;
}

// Without a guide the function counts as closed, which hides the tab that depends on it.
bool FunctionOpen(int function)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(function);
}

} // namespace

const char* const CCountryInterface::kLayout = "ui/country.ui";
const char* const CCountryInterface::kSheet = "ui/country.plist";

CCountryInterface::CCountryInterface() : m_pTianxia(new CCountryTianxia()) {}

CCountryInterface::~CCountryInterface()
{
    // The realm page's logic, made in the constructor, is owned here and goes first, while the
    // window its page sits in still exists.
    delete m_pTianxia;
    m_pTianxia = nullptr;
    // These two are shared instances that outlive the panel, so they are told to close their pages
    // rather than deleted.
    if (CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance()) sandField->CloseMainUI();
    if (CChallengeLogic* arena = CChallengeLogic::GetInstance()) arena->CloseMainUI();
    PostClosing();
    m_window.Close();
    // The frames and texture are released only after the window that draws with them has closed.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/country.pvr");
}

// Returns 1 on success and 0 on failure. The sheet is loaded before the layout so its frames can
// be found by name. After a failure the window is closed and the close message sent, but the sheet
// stays loaded until the destructor removes it.
int CCountryInterface::Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!_InitCountryInterface()) {
        engine::Log::print("CCountryInterface", "国家界面CCountryInterface 有成员指针为NULL");
        m_window.Close();
        ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
        return 0;
    }
    return 1;
}

bool CCountryInterface::_InitCountryInterface()
{
    // Refuses to build a second time while a window is already there.
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return false;
    // Widgets only looked for are found, not bound: a bound slot must outlive the window.
    CStaticText* title = m_window.Find<CStaticText>("static_txt_jiemian");
    const bool framed = m_window.Find<CStaticImage>("currency_frame_021") != nullptr;
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("lable", m_pTab);
    // The court page is set up only once the outer widgets are present, and a failure in either
    // part makes Init give up.
    if (!framed || !title || !m_window.AllBound() || !_InitWangChengBaZhu()) return false;

    if (CButton* sandField = m_window.Find<CButton>(kSandFieldTab)) {
        // The tab needs its function open and the setting not hiding it. A missing settings object
        // counts as not hiding. A layout without this tab is accepted.
        CSystemSetting* setting = CSystemSetting::GetInstance();
        sandField->setVisible(FunctionOpen(kSandFieldFunction) && !(setting && setting->GetHideSCBZ()));
    }
    if (CButton* arena = m_window.Find<CButton>(kArenaTab)) arena->setVisible(FunctionOpen(kArenaFunction));

    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::OnClickTab));
    title->SetText(UIText(106210017));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::_ClickCloseBtn));
    // Placed last, when texts, button states and listeners are already set.
    return m_window.Place();
}

// Binds the court page and gives it its starting state. Names start as vacant and the remaining
// texts as placeholders, until a refresh brings the real ones. Nothing is written to a widget
// before the AllBound check has passed.
bool CCountryInterface::_InitWangChengBaZhu()
{
    m_window.Bind(kCourtTab, m_pCourtTab);
    m_window.Bind("kingform", m_pCourtForm);
    m_window.Bind("icon_yuxi", m_pSeal);
    m_window.Bind("currency_btn411", m_pWar);
    m_window.Bind("currency_btn412", m_pWarRule);
    m_window.Bind("currency_btn413", m_pSalary);
    m_window.Bind("static_txt_bangpai", m_pGuild);
    m_window.Bind("static_txt_shijian", m_pTime);
    m_window.Bind("static_txt_shuoming", m_pExplain);
    for (int i = 0; i < 6; ++i) {
        m_window.Bind(kNameTexts[i], m_pPostNames[i]);
        m_window.Bind(kPictures[i], m_pPictures[i]);
        m_window.Bind(kTitles[i], m_pTitles[i]);
    }
    // The frames are only checked for presence; no pointer to them is kept.
    bool framed = true;
    for (const char* name : kFrames) framed = framed && m_window.Find<CStaticImage>(name);
    if (!framed || !m_window.AllBound()) return false;

    m_pWarRule->SetText(UIText(106210005));
    m_pSalary->SetText(UIText(106210004));
    for (CStaticText* name : m_pPostNames) name->SetText(UIText(kVacant));
    m_pTime->SetText(UIText(106210013));
    m_pExplain->SetText(UIText(106210014));
    m_pGuild->SetText(UIText(106210015));
    m_pCourtTab->SetColor(kTabColour);
    m_pCourtTab->SetText(UIText(106220007));
    const struct {
        const char* name;
        int text;
    } tabs[] = {{kRealmTab, 105320001}, {kSandFieldTab, 111300051}, {kArenaTab, 111100000}};
    // A tab missing from the layout is skipped, whereas a missing bound widget fails the whole
    // page.
    for (const auto& t : tabs) {
        if (CButton* tab = m_window.Find<CButton>(t.name)) {
            tab->SetColor(kTabColour);
            tab->SetText(UIText(t.text));
        }
    }

    // On the war map the button gets its other text and is left enabled whatever the war state, so
    // the hero can still leave. Elsewhere a state of 0 disables it. _ClickTransIntoWar applies the
    // same rule.
    if (HeroMap() == kWarMap) {
        m_pWar->SetText(UIText(106220009));
    } else {
        m_pWar->SetText(UIText(106220008));
        if (WarState() == 0) m_pWar->SetIsEnable(false);
    }
    m_pWar->SetColor(kWarColour);

    m_pSeal->setVisible(true);
    m_pSeal->setAnchorPoint(engine::Vec2(0, 0));
    m_pSeal->SetForeOffPoint(engine::Vec2(0, 0));
    m_pSeal->SetForeImage("currency_baquan_yuxi.png");
    m_pSeal->SetForeImageVisible(true);

    m_pWar->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::_ClickTransIntoWar));
    m_pWarRule->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::_ClickWarRule));
    m_pSalary->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::_ClickFenglu));
    m_pSeal->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCountryInterface::_ClickYuXi));

    // The hero's own guild id: a player's guild change sets it without a guild record.
    CRole* hero = CRole::GetInstance();
    const unsigned long long ownGuild = hero ? hero->GetBanghuiID() : 0;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    const unsigned long long kingGuild = world ? world->GetKingGuildID(0) : 0;
    // Salary is for members of the king's guild. The zero test is needed because a hero without a
    // guild and a vacant throne would both give 0 and compare equal.
    if (ownGuild == 0 || ownGuild != kingGuild) m_pSalary->SetIsEnable(false);

    _PlaySealEffect();
    // Sent after the widgets are ready, since a refresh writes straight into them.
    SendRequest(kWarStructureRequest);
    return true;
}

// Adds the looping glow to the seal; the panel works without it, so a failed load just returns. If
// there is no effect manager, the scale and action come from the defaults of SEffectInfo.
void CCountryInterface::_PlaySealEffect()
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kSealEffectKey, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(kSealEffectFolder);
    if (!show) return;
    show->setScale(info.Scale);
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setVisible(true);
    show->setPosition(engine::Vec2(PixelToPhysical(28.f), PixelToPhysical(28.f)));
    // The high order draws the effect above the seal's other children, and as a child it goes away
    // with the seal.
    m_pSeal->addChild(show, 100);
}

// Returns 1 for every id, including those it does not handle. The refresh case ignores its payload
// because the values are read from the world state.
int CCountryInterface::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kCountryPanelRefresh:
        _OnCountryStructureInfo();
        break;
    case MsgId::kCountryRealmRulesClose:
        if (m_pTianxia) m_pTianxia->CloseGuiZe();
        break;
    case MsgId::kCountryPanelPage:
        _DealSelectLable(payload, length);
        break;
    default:
        break;
    }
    return 1;
}

// Rewrites the court page from the world state, so it can run any number of times. The war time
// goes into the explanation text, which is given an alignment and a wrap width first, and the
// separate time text is emptied.
void CCountryInterface::_OnCountryStructureInfo()
{
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (!world || !m_pExplain) return;
    m_pExplain->SetAlign(3);
    m_pExplain->SetReturnWidth(PixelToPhysical(260.f));
    m_pExplain->SetText(world->GetWarBeginTime(0));
    m_pTime->SetText(std::string());
    const std::string guild = world->GetKingGuildName(0);
    m_pGuild->SetText(guild.empty() ? UIText(kVacant) : guild);

    // The world state hands out one record that its next call overwrites: keep copies.
    const SKingMemberInfo king = *world->GetKingMemberInfo(kKing, 0);
    // Kept for _ClickYuXi, which shows it in the seal's tip; it is empty while the throne is
    // vacant.
    m_strKingName = king.strName;
    for (const SPostRow& row : kPosts) {
        // The king's record was already copied above, so his row reuses it and the other rows
        // fetch their own.
        const SKingMemberInfo holder = row.post == kKing ? king : *world->GetKingMemberInfo(row.post, 0);
        if (holder.strName.empty()) {
            m_pPostNames[row.name]->SetText(UIText(kVacant));
            continue;
        }
        m_pPostNames[row.name]->SetText(holder.strName);
        // A sex of 1 selects the "_0" picture and any other value "_1": a kMinister1 holder with
        // sex 1 shows "liehou_0.png".
        m_pPictures[row.picture]->SetImage(std::string(row.stem) + (holder.cSex == 1 ? "_0.png" : "_1.png"));
    }

    const SKingMemberInfo queen = *world->GetKingMemberInfo(kOfficial, 0);
    m_pPostNames[kQueenName]->SetText(queen.strName.empty() ? UIText(kVacant) : queen.strName);
    // With both names empty there is nobody to derive the pair from, so the picture and title are
    // left alone.
    if (queen.strName.empty() && king.strName.empty()) return;
    // The second seat is drawn as the king's opposite. A king of sex 1 gives "wanghou_1.png" with
    // the queen title; otherwise it is "wanghou_0.png" with the title "country_daxwang.png".
    const bool kingFlag = king.cSex == 1;
    m_pPictures[kQueenPicture]->SetImage(kingFlag ? "wanghou_1.png" : "wanghou_0.png");
    m_pTitles[kQueenPicture]->SetImage(kingFlag ? "country_queen.png" : "country_daxwang.png");
}

// Opens the panel on a page chosen by the sender: 3 selects the sand field and 4 the arena. Any
// other number leaves the current tab, and a payload too short for the number is logged and
// dropped.
void CCountryInterface::_DealSelectLable(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const short tab = in.ReadINT16();
    if (in.Failed()) {
        ReportNoFileInfo("304 of %u bytes dropped", length);
        return;
    }
    if (!m_window.GetWindow() || !m_pTab) return;
    if (tab == 3) _SelectTab(kSandFieldTab);
    if (tab == 4) _SelectTab(kArenaTab);
}

// Selects through the radio group rather than opening the page directly, so the highlighted tab
// and the open page stay in step.
void CCountryInterface::_SelectTab(const char* box)
{
    // A hidden tab is selected all the same: its page opens as if tapped.
    if (CCheckbox* button = m_window.Find<CCheckbox>(box)) m_pTab->SetSelCheckBox(button);
}

// Works from the group's selected button, not from the sender, so it serves taps and _SelectTab
// alike. Each page form is looked up by name and passed to the logic that fills it; if either is
// missing, nothing opens.
void CCountryInterface::OnClickTab(CWidget* sender)
{
    (void)sender;
    if (!m_pTab) return;
    const std::string selected = m_pTab->GetSelectedButton();
    if (selected == kRealmTab) {
        CWidgetForm* page = m_window.Find<CWidgetForm>(kRealmPage);
        if (page && m_pTianxia) m_pTianxia->OpenUI(page);
        return;
    }
    if (selected == kSandFieldTab) {
        CWidgetForm* page = m_window.Find<CWidgetForm>(kSandFieldPage);
        CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
        if (page && sandField) sandField->OpenMainUI(page);
        return;
    }
    if (selected == kArenaTab) {
        CWidgetForm* page = m_window.Find<CWidgetForm>(kArenaPage);
        CChallengeLogic* arena = CChallengeLogic::GetInstance();
        if (page && arena) arena->OpenMainUI(page);
        return;
    }
    // Reached for the court tab, whose widgets belong to this window and need no opening; only the
    // realm page is closed.
    if (m_pTianxia) m_pTianxia->CloseUI();
}

// Asks the server to enter or leave the war, then closes the panel. The state is tested again here
// because it may have changed since the button was set up.
void CCountryInterface::_ClickTransIntoWar(CWidget* sender)
{
    (void)sender;
    if (!m_pWar) return;
    const bool onWarMap = HeroMap() == kWarMap;
    // Without a war the hero gets a notice and the panel stays open, unless he is on the war map
    // and wants to leave it.
    if (WarState() == 0 && !onWarMap) {
        CReportMessageEvent report;
        report.nType = 1;
        report.strText = UIText(106220010);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
        return;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(kWarEnterRequest));
    // The request is the id followed by one byte: 1 to enter, 2 to leave.
    request.PushChar(static_cast<char>(onWarMap ? 2 : 1));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
}

void CCountryInterface::_ClickWarRule(CWidget* sender)
{
    (void)sender;
    ::SendMsg(kWarRulesOpen, nullptr, 0);
}

// The button is disabled as soon as the request is sent, without waiting for an answer, so
// repeated taps send it once.
void CCountryInterface::_ClickFenglu(CWidget* sender)
{
    (void)sender;
    SendRequest(kSalaryRequest);
    // Taken once per opening of the panel.
    if (m_pSalary) m_pSalary->SetIsEnable(false);
}

void CCountryInterface::_ClickYuXi(CWidget* sender)
{
    (void)sender;
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowYuXiTips(m_strKingName);
}

// Only posts the closing messages; the window itself is closed in the destructor.
void CCountryInterface::_ClickCloseBtn(CWidget* sender)
{
    (void)sender;
    PostClosing();
}

} // namespace Dax
