/*
 * Runs the activity hub window, a panel of entry buttons that each open another feature. Init
 * binds the widgets, then sets their state in layers: settings, function gates, level bands, and
 * last the unlock marks. A tap reaches the handler paired with the button in kEntries, which
 * checks the level where one is required, drops the entry's mark and posts a client message. The
 * arrays m_pEntries and m_effects share the EEntry index. _Close drops widgets and effects, while
 * the m_bGalore and m_bZoneEffect flags outlive the window.
 */
#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CActivityFunBtn::kLayout = "ui/exercise.ui";
const char* const CActivityFunBtn::kSheet = "ui/exercise.plist";
const char* const CActivityFunBtn::kSheetImage = "ui/exercise.pvr";
const char* const CActivityFunBtn::kEffectKey = "ui/tx_lin_sy";
const char* const CActivityFunBtn::kGaloreNormal = "exercise_btn_huodongbinfen_u.png";
const char* const CActivityFunBtn::kGalorePressed = "exercise_btn_huodongbinfen_d.png";

namespace {

const char* const kLog = "ActivityFunBtn.log";

// Init casts this type to the CObjectBase form that SetEventListener takes.
typedef void (CActivityFunBtn::*Handler)(CWidget*);

struct SEntryRow {
    const char* name;
    Handler handler;
};

// Index order is CActivityFunBtn::EEntry.
const SEntryRow kEntries[CActivityFunBtn::kEntryCount] = {
    {"exercise_1", &CActivityFunBtn::_ClickKaiFuActivity},
    {"exercise_2", &CActivityFunBtn::_ClickPrizeCenter},
    {"exercise_4", &CActivityFunBtn::_ClickGengXinYouLi},
    {"exercise_5", &CActivityFunBtn::_ClickVipAward},
    {"exercise_6", &CActivityFunBtn::_ClickStoryCarbon},
    {"exercise_7", &CActivityFunBtn::_ClickZouMaZhanJiang},
    {"exercise_8", &CActivityFunBtn::_ClickWenTaoWuLue},
    {"exercise_btn_digongxunbao_u1", &CActivityFunBtn::_ClickDiGongXunBao},
    {"exercise_btn_paihangbang_u1", &CActivityFunBtn::_ClickPaiHang},
    {"exercise_tu_6", &CActivityFunBtn::ClickSpiritTree},
    {"exercise_tu_5", &CActivityFunBtn::ClickRank},
    {"exercise_tu_4", &CActivityFunBtn::ClickBecomeStrong},
    {"exercise_btn_pointdownlip_u1", &CActivityFunBtn::ClickDianJiangChun},
    {"exercise_btn_lingqumeiren_u1", &CActivityFunBtn::ClickGetBeauty},
    {"exercise_btn_biwudao_u1", &CActivityFunBtn::ClickBiWuDao},
    {"exercise_btn_smhd30jkq_g7", &CActivityFunBtn::ClickCollect},
    {"exercise_btn_smhd30jkq_g8", &CActivityFunBtn::ClickArrow},
    {"exercise_btn_smhd30jkq_g3", &CActivityFunBtn::ClickAmulet},
    {"exercise_btn_smhd30jkq_g2", &CActivityFunBtn::ClickQiYao},
    {"exercise_btn_legendweapon_u1", &CActivityFunBtn::ClickStarArray},
    {"exercise_btn_smhd30jkq_g4", &CActivityFunBtn::ClickBattle},
    {"exercise_btn_smhd30jkq_g5", &CActivityFunBtn::ClickPormotion},
    {"exercise_btn_smhd30jkq_g1", &CActivityFunBtn::ClickBulletin},
    {"exercise_btn_smhd30jkq_g9", &CActivityFunBtn::ClickBeast},
};

// Functions whose unlock marks entries; 910 marks three, 916 and 917 the amulet, the
// three legend functions the legend entry.
struct SUnlockRow {
    int funId;
    int entries[3];
    // Says how many of the three slots are in use. Unfilled slots are zero, which is also a valid
    // entry index, so a loop must stop at count.
    int count;
};
const SUnlockRow kUnlocks[] = {
    {909, {CActivityFunBtn::kStoryCarbon}, 1},
    {910, {CActivityFunBtn::kBiWuDao, CActivityFunBtn::kZouMa, CActivityFunBtn::kWenTao}, 3},
    {915, {CActivityFunBtn::kDiGong}, 1},
    {706, {CActivityFunBtn::kPaiHang}, 1},
    {109, {CActivityFunBtn::kSpiritTree}, 1},
    {904, {CActivityFunBtn::kRank}, 1},
    {911, {CActivityFunBtn::kBecomeStrong}, 1},
    {912, {CActivityFunBtn::kDianJiang}, 1},
    {914, {CActivityFunBtn::kCollect}, 1},
    {206, {CActivityFunBtn::kArrow}, 1},
    {916, {CActivityFunBtn::kAmulet}, 1},
    {917, {CActivityFunBtn::kAmulet}, 1},
    {913, {CActivityFunBtn::kQiYao}, 1},
    {919, {CActivityFunBtn::kStarArray}, 1},
    {920, {CActivityFunBtn::kStarArray}, 1},
    {921, {CActivityFunBtn::kStarArray}, 1},
    {918, {CActivityFunBtn::kBattle}, 1},
    {923, {CActivityFunBtn::kBeast}, 1},
};

// Client messages the entries post (what the hub makes of them is its own).
enum : unsigned int {
    kHubClose = MsgId::kActivityHubClose,
    kRecurringActivities = 10098,
    kOpenServerActivities = 523,
    kPrizeCentre = 288,
    kDownloadReward = 481,
    kVipReward = 487,
    kBecomeVip = 485,
    kStoryDungeon = 369,
    kFieldBoss = 456,
    kDungeonActivity = 467,
    kPalaceHunt = 307,
    kRankingLists = 313,
    kGodTree = 497,
    kMilitaryRank = 113,
    kBecomeStrongWindow = 489,
    kLuckDraw = 499,
    kCompanion = 10058,
    kContestIsland = 515,
    kCollection = 111,
    kBow = 397,
    kAmuletWindow = 399,
    kSevenWarriors = 10076,
    kLegendWeapon = 74,
    kPromoter = 117,
    kBulletinBoard = 10026,
    kFourBeasts = 10142,
    kActivityGlow = MsgId::kActivityGlow,
    kZoneOpened = MsgId::kCycleZoneOpened,
    kOpenServerOver = MsgId::kOpenServerOver,
};

const unsigned int kPromoterRequest = MsgId::kPromoterAsk;
const int kLevelNoticeDungeon = 106420002;
const int kLevelNoticeRanking = 106420001;
const int kLuckDrawNotice = 106420003;

void Post(unsigned int id)
{
    SendMsg(id, nullptr, 0);
}

void Post(unsigned int id, const CDataBuff& payload)
{
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void PostInt(unsigned int id, int value)
{
    CDataBuff payload;
    payload.PushInt(value);
    Post(id, payload);
}

// Tells listeners on the public dispatcher about an operation; without a dispatcher the event is
// dropped.
void RaiseOperator(int operation, int kind)
{
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// A level below an entry's requirement: one notice, nothing else.
void LevelNotice(int textId)
{
    CReportMessageEvent event;
    event.strText = UIText(textId);
    event.nType = 1;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// A missing hero counts as level 0, so the handlers with a level requirement treat the tap as
// below it.
int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Without a guide each function reads as closed.
bool FunOpen(int id)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

} // namespace

// An index outside the table gives null instead of reading past it.
const char* CActivityFunBtn::EntryName(int entry)
{
    return entry >= 0 && entry < kEntryCount ? kEntries[entry].name : nullptr;
}

CActivityFunBtn::CActivityFunBtn()
{
    PanelJournal("CActivityFunBtn::CActivityFunBtn");
}

CActivityFunBtn::~CActivityFunBtn()
{
    PanelJournal("CActivityFunBtn::~CActivityFunBtn");
    _Close();
    m_bGalore = false;
}

CButton* CActivityFunBtn::GetEntryButton(int entry) const
{
    return entry >= 0 && entry < kEntryCount ? m_pEntries[entry] : nullptr;
}

COneAnimationShow* CActivityFunBtn::GetEffect(int entry) const
{
    return entry >= 0 && entry < kEntryCount ? m_effects[entry].get() : nullptr;
}

// Shared exit for a failed Init: it asks for the hub to be closed by message and returns 0 for the
// caller to pass on.
int CActivityFunBtn::_Fail()
{
    Post(kHubClose);
    return 0;
}

int CActivityFunBtn::Init(int funId)
{
    PanelJournal("CActivityFunBtn::Init");
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!settings || !CLanguageWords::GetInstance())
        return _Fail();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // A second Init while the window is open counts as a failure too: it posts kHubClose and
    // leaves the bound widgets alone.
    if (IsOpen())
        return _Fail();
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s does not load", kLayout);
        return _Fail();
    }
    m_window.Bind("currency_frame_021", m_pFrame);
    m_window.Bind("static_txt_mc", m_pTitle);
    m_window.Bind("currency_btn_close_u1", m_pClose);
    // Row i of kEntries fills m_pEntries[i]. Moving a row without its EEntry value would make
    // constants such as kGengXin point at another button, and the settings and gates below would
    // act on the wrong entry.
    for (int i = 0; i < kEntryCount; ++i)
        m_window.Bind(kEntries[i].name, m_pEntries[i]);
    // The test comes after all names are bound, so a single missing or mistyped widget rejects the
    // window. The code below relies on this when it uses the pointers without checking them.
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        engine::Log::print("CActivityFunBtn", "活动功能界面CActivityFunBtn 有成员指针为NULL");
        m_window.Close();
        return _Fail();
    }
    m_pTitle->SetText(UIText(kTitleText));
    m_pClose->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CActivityFunBtn::_CloseBtnClicked));
    for (int i = 0; i < kEntryCount; ++i)
        m_pEntries[i]->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(kEntries[i].handler));

    // Neither the function gates nor the level bands name these three entries, so what the
    // settings decide here is not overridden later in Init.
    m_pEntries[kGengXin]->SetIsEnable(!settings->GetHideUpdate());
    m_pEntries[kVipAward]->SetIsEnable(!settings->getHideVip());
    m_pEntries[kGetBeauty]->SetIsEnable(!settings->GetHideBeauty());
    // The key records which legend function a tap opens; ClickStarArray reads it back.
    m_pEntries[kStarArray]->setKey(_LegendKeyFromGates());
    // Handles a flag that was set before the window opened. When it is set while the window is
    // open, Update applies the look.
    if (m_bGalore)
        _ApplyGalore();

    if (!m_window.Place()) {
        m_window.Close();
        return _Fail();
    }
    // The gates have to run before the bands, which overwrite some of their results. Without a
    // hero neither runs, and the entries they govern keep the state they already have.
    if (CRole::GetInstance()) {
        _FunctionGates();
        _LevelBands();
    }
    RaiseOperator(kTutorialOperation, 1);
    // Marks come last because an unlock enables its entries, even ones the gates or bands have
    // just disabled.
    CreatSprites(funId);
    return 1;
}

// The order is a priority: 919 wins over 920, and 921 is the fallback even when it is closed. With
// 920 and 921 open the key is 920, which ClickStarArray turns into window argument 2.
int CActivityFunBtn::_LegendKeyFromGates()
{
    if (FunOpen(919))
        return 919;
    if (FunOpen(920))
        return 920;
    return 921;
}

void CActivityFunBtn::_EnableWhen(int entry, bool on)
{
    if (m_pEntries[entry])
        m_pEntries[entry]->SetIsEnable(on);
}

// Sets each listed entry both ways, so a closed function also disables a button the layout had
// enabled. The legend entry needs just one of its three functions open.
void CActivityFunBtn::_FunctionGates()
{
    _EnableWhen(kSpiritTree, FunOpen(109));
    _EnableWhen(kRank, FunOpen(904));
    _EnableWhen(kCollect, FunOpen(914));
    _EnableWhen(kArrow, FunOpen(206));
    _EnableWhen(kQiYao, FunOpen(913));
    _EnableWhen(kStarArray, FunOpen(921) || FunOpen(919) || FunOpen(920));
    _EnableWhen(kBecomeStrong, FunOpen(911));
    _EnableWhen(kStoryCarbon, FunOpen(909));
    _EnableWhen(kDianJiang, FunOpen(912));
    _EnableWhen(kDiGong, FunOpen(915));
    _EnableWhen(kAmulet, FunOpen(917));
    _EnableWhen(kBattle, FunOpen(918));
    _EnableWhen(kBeast, FunOpen(923));
}

void CActivityFunBtn::_LevelBands()
{
    // Bands override the function gates of the same entries; a band that names no
    // state for an entry leaves it as the gates set it.
    const int level = HeroLevel();
    const int kIsland[] = {kBiWuDao, kZouMa, kWenTao};
    // Level 29 switches off all seven entries listed here, whatever the gates said.
    if (level < 30) {
        for (int e : {int(kPaiHang), int(kBiWuDao), int(kZouMa), int(kWenTao), int(kDiGong), int(kAmulet),
                      int(kBattle)})
            _EnableWhen(e, false);
    } else if (level < 35) {
        _EnableWhen(kPaiHang, true);
        for (int e : kIsland)
            _EnableWhen(e, false);
        _EnableWhen(kDiGong, false);
        // From 30 to 34 the amulet is on even when function 917 is closed. From 35 to 39 the band
        // does not name it, so the gate decides again.
        _EnableWhen(kAmulet, true);
        _EnableWhen(kBattle, false);
    } else if (level < 40) {
        _EnableWhen(kPaiHang, true);
        for (int e : kIsland)
            _EnableWhen(e, false);
        // From level 35 this entry is on regardless of function 915, matching the level check in
        // _ClickDiGongXunBao.
        _EnableWhen(kDiGong, true);
        _EnableWhen(kBattle, false);
    } else if (level < 47) {
        for (int e : kIsland)
            _EnableWhen(e, true);
        _EnableWhen(kDiGong, true);
        _EnableWhen(kBattle, false);
    } else {
        // From 47 on only this entry is set; the others keep what the gates or the layout gave
        // them.
        _EnableWhen(kBattle, true);
    }
}

void CActivityFunBtn::_ApplyGalore()
{
    CButton* entry = m_pEntries[kKaiFu];
    if (!entry)
        return;
    entry->SetIsTouched(true);
    entry->SetTouchImage(kGalorePressed);
    entry->SetImage(kGaloreNormal);
    entry->SetIsTouched(false);
    // The tag is what _ClickKaiFuActivity tests, so the new picture and the new target message
    // change together.
    entry->setTag(kGaloreTag);
}

void CActivityFunBtn::_MarkEntry(int entry, bool enable, bool scaled)
{
    CButton* button = m_pEntries[entry];
    if (!button)
        return;
    // Enabling comes before the effect test, so an entry that already carries an effect is still
    // enabled, while the effect itself is not created twice.
    if (enable)
        button->SetIsEnable(true);
    if (m_effects[entry])
        return;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kEffectKey, record);
    // The record is looked up by the bare key, but the animation needs the full folder:
    // "animation/effect/" + "ui/tx_lin_sy" + "/" gives "animation/effect/ui/tx_lin_sy/".
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kEffectKey + "/");
    if (!show)
        return;
    // Only the mark for function 909 asks for the record's scale; the others stay at the
    // animation's own size.
    if (scaled)
        show->setScale(record.Scale);
    show->SetAnimation(record.ActionID, 0, -1, 0, 0.2f);
    m_effects[entry].reset(show);
    show->setVisible(true);
    const engine::Size size = button->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
    button->addChild(show, -1);
}

void CActivityFunBtn::CreatSprites(int funId)
{
    // Zero means that no function was just unlocked. Then only the kWenTao entry can be marked,
    // when the zone flag is set and the manager reports a cycle zone, and the entry is not enabled
    // by it.
    if (funId == 0) {
        CZoneManager* zones = CZoneManager::GetInstance();
        if (m_bZoneEffect && zones && zones->GetWillEndCycleZoneID(1) != 0 && !m_effects[kWenTao])
            _MarkEntry(kWenTao, false, false);
        return;
    }
    for (const SUnlockRow& row : kUnlocks) {
        if (row.funId != funId)
            continue;
        // Function 910, for example, marks kBiWuDao, kZouMa and kWenTao in one pass.
        for (int i = 0; i < row.count; ++i)
            _MarkEntry(row.entries[i], true, funId == 909);
        // The function just unlocked takes the key over from the gates. With 919 already open,
        // unlocking 920 sets 920, so the next tap opens the new one.
        if (funId == 919 || funId == 920 || funId == 921)
            m_pEntries[kStarArray]->setKey(funId);
        // The search ends at the first match, so all entries of a function must sit in a single
        // row.
        return;
    }
}

void CActivityFunBtn::_RemoveEffect(int entry)
{
    // Both pointers are tested because handlers call this for entries without a mark, and some of
    // them only after posting a message.
    if (!m_effects[entry] || !m_pEntries[entry])
        return;
    // The button holds the effect as a child and the slot holds its own reference, so both have to
    // let go. Resetting the slot also allows _MarkEntry to create a new effect later.
    m_effects[entry]->removeFromParentAndCleanup(true);
    m_effects[entry].reset();
}

void CActivityFunBtn::CloseUI()
{
    PanelJournal("CActivityFunBtn::CloseUI");
    _Close();
}

void CActivityFunBtn::_Close()
{
    // Returns when nothing is open, so the destructor can follow CloseUI without raising the
    // closing operation a second time.
    if (!IsOpen())
        return;
    // Effects leave their buttons before the window's children are removed, and no slot keeps a
    // reference to an old one.
    for (engine::RefPtr<COneAnimationShow>& slot : m_effects) {
        if (slot)
            slot->removeFromParentAndCleanup(true);
        slot.reset();
    }
    m_window.GetWindow()->removeAllChildrenWithCleanup(true);
    m_window.Close();
    // These pointers belong to the closed window. As nulls they make _EnableWhen, _MarkEntry and
    // _RemoveEffect do nothing for the entries.
    m_pFrame = nullptr;
    m_pTitle = nullptr;
    m_pClose = nullptr;
    for (CButton*& entry : m_pEntries)
        entry = nullptr;
    // The sheet and its texture are released only after the window that was opened with them has
    // closed.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetImage);
    RaiseOperator(kTutorialOperation, 2);
}

int CActivityFunBtn::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CActivityFunBtn::MessageProc");
    if (id == kZoneOpened) {
        CDataParse in(payload, length);
        const int zone = in.ReadINT();
        // A message without a complete zone id is logged and dropped, but still reported as
        // handled.
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "529 cut short (%u bytes) dropped", length);
            return 1;
        }
        // Other zones are answered with 1 as well and change nothing.
        if (zone == 3002 || zone == 3003)
            SetZoneOpenLogo(true);
        return 1;
    }
    if (id == kOpenServerOver) {
        // Only the flag is set here, since the window may be closed; the button changes in Update
        // or at the next Init.
        m_bGalore = true;
        return 1;
    }
    return 0;
}

void CActivityFunBtn::Update(float dt)
{
    (void)dt;
    PanelJournal("CActivityFunBtn::Update");
    // m_bGaloreApplied keeps the images from being set again on each frame. A window opened later
    // gets them from Init.
    if (!IsOpen() || !m_bGalore || m_bGaloreApplied)
        return;
    _ApplyGalore();
    m_bGaloreApplied = true;
}

// ---- entry actions ----

void CActivityFunBtn::_ClickKaiFuActivity(CWidget* widget)
{
    if (!widget || !m_pEntries[kKaiFu])
        return;
    Post(m_pEntries[kKaiFu]->getTag() == kGaloreTag ? kRecurringActivities : kOpenServerActivities);
    UITotalByFlurry("eventserveropen");
}

void CActivityFunBtn::_ClickPrizeCenter(CWidget* widget)
{
    (void)widget;
    Post(kPrizeCentre);
    UITotalByFlurry("eventreward");
}

void CActivityFunBtn::_ClickGengXinYouLi(CWidget* widget)
{
    if (!widget)
        return;
    Post(kDownloadReward);
    UITotalByFlurry("eventupdateget");
}

void CActivityFunBtn::_ClickVipAward(CWidget* widget)
{
    if (!widget)
        return;
    CRole* hero = CRole::GetInstance();
    // A missing hero is treated like one without VIP and is sent to the become-VIP window.
    Post(hero && hero->IsVip() ? kVipReward : kBecomeVip);
    UITotalByFlurry("eventvipget");
}

void CActivityFunBtn::_ClickStoryCarbon(CWidget* widget)
{
    (void)widget;
    // A refused tap returns before _RemoveEffect, so the mark stays until the entry really opens.
    // At level 20 the player gets the notice, at 21 the dungeon window.
    if (HeroLevel() < 21) {
        LevelNotice(kLevelNoticeDungeon);
        return;
    }
    _RemoveEffect(kStoryCarbon);
    Post(kStoryDungeon);
    UITotalByFlurry("eventstorydongeon");
}

void CActivityFunBtn::_ClickZouMaZhanJiang(CWidget* widget)
{
    (void)widget;
    if (HeroLevel() < 40) {
        LevelNotice(kLevelNoticeDungeon);
        return;
    }
    _RemoveEffect(kZouMa);
    Post(kFieldBoss);
    UITotalByFlurry("eventzuma");
}

void CActivityFunBtn::_ClickWenTaoWuLue(CWidget* widget)
{
    (void)widget;
    if (HeroLevel() < 40) {
        LevelNotice(kLevelNoticeDungeon);
        return;
    }
    if (m_effects[kWenTao]) {
        // A mark set for an open zone also has a ring on the main-screen button. The false sent
        // here makes CActivityBtnUILogic remove that ring, and the flag is cleared so that it goes
        // out once. A mark that came from function 910 alone sends nothing.
        if (m_bZoneEffect) {
            m_bZoneEffect = false;
            CDataBuff payload;
            payload.PushBool(false);
            Post(kActivityGlow, payload);
        }
        _RemoveEffect(kWenTao);
    }
    Post(kDungeonActivity);
    UITotalByFlurry("eventmundo");
}

void CActivityFunBtn::_ClickDiGongXunBao(CWidget* widget)
{
    if (!widget)
        return;
    if (HeroLevel() < 35) {
        LevelNotice(kLevelNoticeDungeon);
        return;
    }
    _RemoveEffect(kDiGong);
    Post(kPalaceHunt);
    UITotalByFlurry("eventziha");
    // The other entry handlers leave the hub open; this one closes it after asking for the new
    // window.
    Post(kHubClose);
}

void CActivityFunBtn::_ClickPaiHang(CWidget* widget)
{
    (void)widget;
    if (HeroLevel() < 30) {
        LevelNotice(kLevelNoticeRanking);
        return;
    }
    _RemoveEffect(kPaiHang);
    Post(kRankingLists);
    UITotalByFlurry("eventranking");
}

void CActivityFunBtn::ClickSpiritTree(CWidget* widget)
{
    if (!widget)
        return;
    Post(kGodTree);
    UITotalByFlurry("eventsinsu");
    _RemoveEffect(kSpiritTree);
}

void CActivityFunBtn::ClickRank(CWidget* widget)
{
    if (!widget)
        return;
    Post(kMilitaryRank);
    _RemoveEffect(kRank);
}

void CActivityFunBtn::ClickBecomeStrong(CWidget* widget)
{
    (void)widget;
    // A default-built record stands for no enemy. The name goes into the payload before the id,
    // and a reader must take them in that order.
    const SEnemyName nobody;
    CDataBuff payload;
    payload.PushString(nobody.strName);
    payload.PushInt(nobody.nId);
    Post(kBecomeStrongWindow, payload);
    _RemoveEffect(kBecomeStrong);
    UITotalByFlurry("eventrinchant");
}

void CActivityFunBtn::ClickDianJiangChun(CWidget* widget)
{
    (void)widget;
    if (!CLanguageWords::GetInstance())
        return;
    // Below 42 only the notice appears, but the mark is removed and the tap counted all the same,
    // unlike in _ClickStoryCarbon.
    if (HeroLevel() >= 42)
        Post(kLuckDraw);
    else
        SendNoticeMsg(2, UIText(kLuckDrawNotice).c_str());
    _RemoveEffect(kDianJiang);
    UITotalByFlurry("eventzumgang");
}

void CActivityFunBtn::ClickGetBeauty(CWidget* widget)
{
    (void)widget;
    Post(kCompanion);
    UITotalByFlurry("eventbeautyget");
}

void CActivityFunBtn::ClickBiWuDao(CWidget* widget)
{
    if (!widget)
        return;
    _RemoveEffect(kBiWuDao);
    Post(kContestIsland);
}

void CActivityFunBtn::ClickCollect(CWidget* widget)
{
    if (!widget)
        return;
    CDataBuff payload;
    payload.PushInt(-1);
    payload.PushChar(0);
    Post(kCollection, payload);
    _RemoveEffect(kCollect);
}

void CActivityFunBtn::ClickArrow(CWidget* widget)
{
    if (!widget)
        return;
    Post(kBow);
    _RemoveEffect(kArrow);
}

void CActivityFunBtn::ClickAmulet(CWidget* widget)
{
    if (!widget)
        return;
    PostInt(kAmuletWindow, 1);
    _RemoveEffect(kAmulet);
}

void CActivityFunBtn::ClickQiYao(CWidget* widget)
{
    (void)widget;
    Post(kSevenWarriors);
    _RemoveEffect(kQiYao);
}

void CActivityFunBtn::ClickStarArray(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    // The window argument does not follow the numeric order of the functions: 919 gives 0, 921
    // gives 1 and 920 gives 2.
    switch (button->getKey()) {
    case 919: PostInt(kLegendWeapon, 0); break;
    case 921: PostInt(kLegendWeapon, 1); break;
    case 920: PostInt(kLegendWeapon, 2); break;
    default: break;
    }
    // The key is recomputed only if a mark was present. With 919 open and 920 just unlocked, the
    // first tap sends 2 and restores key 919, so the second tap sends 0.
    if (!m_effects[kStarArray])
        return;
    _RemoveEffect(kStarArray);
    if (m_pEntries[kStarArray])
        m_pEntries[kStarArray]->setKey(_LegendKeyFromGates());
}

void CActivityFunBtn::ClickBattle(CWidget* widget)
{
    (void)widget;
    // Below level 47 a tap shows no notice; it only takes the mark away.
    if (HeroLevel() >= 47) {
        if (CClassicBattleLogic* battle = CClassicBattleLogic::GetInstance())
            battle->GetBattleInfo(true);
    }
    _RemoveEffect(kBattle);
}

void CActivityFunBtn::ClickPormotion(CWidget* widget)
{
    (void)widget;
    CDataBuff request;
    // The request id leads the data sent to the server, followed by a zero, and the local window
    // message is posted after the request.
    request.PushInt(static_cast<int>(kPromoterRequest));
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    Post(kPromoter);
}

void CActivityFunBtn::ClickBulletin(CWidget* widget)
{
    (void)widget;
    CDataBuff payload;
    payload.PushInt(0);
    payload.PushInt(0);
    Post(kBulletinBoard, payload);
    UITotalByFlurry("eventgongzi");
}

void CActivityFunBtn::ClickBeast(CWidget* widget)
{
    (void)widget;
    Post(kFourBeasts);
    _RemoveEffect(kBeast);
}

void CActivityFunBtn::_CloseBtnClicked(CWidget* widget)
{
    // Closing is only requested here; this handler does not call _Close itself, so the window is
    // still intact when the post is made.
    if (widget && m_pClose)
        Post(kHubClose);
}

}  // namespace Dax
