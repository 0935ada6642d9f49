/*
 * Runs the meditation HUD: a button whose animation shows the kind of sit-down, and a tips window
 * with the running totals. Init builds both windows, takes over the totals parked on the hero and
 * starts listening for other players. From then on update advances the clock locally, while
 * _DaZuoIncome overwrites time, experience and zhenqi with the totals of the message.
 * SaveDazuoInfo hands these back to the hero, so a later panel can go on from them. Possible
 * partners are not stored here: the scan and the two event handlers turn them into candidate
 * messages.
 */
#include "Logic/DaZuo/DaZuoUILogic.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Activity/RoleSitdownActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Engine/SpriteBatch.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CDaZuoUILogic::kLayout = "ui/shuangxiubtn.ui";
const char* const CDaZuoUILogic::kTipsLayout = "ui/shuangxiubtntips.ui";

namespace {

const char* const kLog = "DaZuoUILogic.log";
const char* const kEngineTag = "CDaZuoUILogic";
const char* const kZhenQiShow = "zq";
const char* const kExpShow = "exp";
// The HUD row along the lower edge moves up and back down (the hub forwards both).
const unsigned int kHudUp = 284, kHudDown = 285;

const int kCondenseCaption = 104110001;
const int kOpenAlone = 104120001, kOpenBeauty = 104120002, kOpenPlayer = 104120003;
const int kTargetAlone = 104120004, kTargetBefore = 104120005, kTargetAfter = 104120006;
const int kCountText = 104120007, kExpSuffix = 104120008, kZhenQiSuffix = 104120009;
const int kTimeTitle = 104120010, kTipText = 104120011, kHeroZhenQi = 104120018;

// Every income is a crit of a fixed size, out of ten.
const int kCritExp = 1000, kCritZhenQi = 500, kCritOutOf = 10;

// The meditation kinds by their animation key and opening notice.
struct SKind {
    // Used twice: as the key of the effect record and as the folder of the animation, so
    // "other/61" loads from "animation/effect/other/61/".
    const char* key;
    int notice;
};
const SKind kAloneKind = {"other/61", kOpenAlone};
const SKind kBeautyKind = {"other/62", kOpenBeauty};
const SKind kPlayerKind = {"other/63", kOpenPlayer};

// The event is a local, so a handler must not hold on to its address after the dispatch. Without a
// dispatcher the call does nothing.
void RaiseOperator(int operation, int kind) {
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void RaiseReport(const std::string& text) {
    CReportMessageEvent event;
    event.strText = text;
    event.nType = 2;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// The hero's sit-down when it heads the queue.
CRoleSitdownActivity* HeroSitdown(CRole* hero) {
    CActivity* head = hero ? hero->GetCurActivity() : nullptr;
    // The type tag has to be tested before the static_cast, which makes no check of its own. A
    // sit-down waiting behind another activity gives null here.
    if (!head || head->GetActivityType() != EActivity_RoleSitdown) return nullptr;
    return static_cast<CRoleSitdownActivity*>(head);
}

// Looks the player up afresh by id, so no entity pointer is held between calls. Id 0, an id not in
// the registry and an entity of another type all give null.
CPlayer* PlayerOf(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* e = registry && id ? registry->GetEntity(id) : nullptr;
    return e && e->Isa(ECT_PLAYER) ? static_cast<CPlayer*>(e) : nullptr;
}

// A player sitting in a pair already has a partner, so only the alone and beauty states count as
// on offer.
bool OffersPartner(const CPlayer& player) {
    const EDazuoStateType state = player.GetDazuoState();
    return state == EDazuoState_Alone || state == EDazuoState_Beauty;
}

// Packs nine bytes: 1 to add or 0 to remove, then the id with its highest byte first. Adding id
// 0x0102 gives 01, six zero bytes, 01, 02. CDoubleSelctUILogic::_UpdateData reads the same layout,
// so the two must change together. Id 0 means no player and sends nothing.
void PostCandidate(bool add, unsigned long long id) {
    if (id == 0) return;
    unsigned char payload[9];
    payload[0] = add ? 1 : 0;
    for (int i = 0; i < 8; ++i) payload[1 + i] = static_cast<unsigned char>(id >> (56 - 8 * i));
    SendMsg(MsgId::kDazuoCandidate, payload, sizeof payload);
}

// A float-up of income digits over the hero, attached under a name; false when the
// digits cannot be built.
bool FloatUp(CRole& hero, EDazuoIncomeType kind, int amount, const char* name, float startY, float wait,
             float duration) {
    // The digits are attached at once and stand at startY; a wait delays only the movement, so the
    // whole show takes wait plus duration. With 0.5 and 2.5 the digits reach height 120 after 3
    // seconds.
    engine::SpriteBatch* digits = hero.CreateDazuoWordShow(kind, amount);
    if (!digits) return false;
    digits->setPosition(PixelToPhysical(-30.f), PixelToPhysical(startY));
    COtherShow* show = CBatchOtherShow::create(digits);
    if (!show) return false;
    engine::FiniteTimeAction* move =
        engine::MoveTo::create(duration, engine::Vec2(PixelToPhysical(-30.f), PixelToPhysical(120.f)));
    if (wait > 0.f)
        show->RunAction(engine::Sequence::create({engine::Delay::create(wait), move}));
    else
        show->RunAction(move);
    // _DaZuoIncome looks for this name to tell whether an earlier float-up is still running, so
    // both places must use the same constants.
    hero.AddOtherShow(name, show, 100, true);
    return true;
}

}  // namespace

CDaZuoUILogic::CDaZuoUILogic() {}

// The animation leaves the button before the window that owns the button closes. The totals are
// dropped here without being stored, so SaveDazuoInfo has to be called earlier if they are to
// survive. Operation 1026 goes out with 2 even when Init failed, so a handler may see it without
// the matching 1.
CDaZuoUILogic::~CDaZuoUILogic() {
    _RemoveKindShow();
    m_window.Close();
    m_tips.Close();
    m_petList.clear();
    m_fTime = 0.f;
    m_nExp = m_nZhenQi = 0;
    m_listeners.Clear();
    RaiseOperator(1026, 2);
}

bool CDaZuoUILogic::Init() {
    // The tips are tried only once the button window stands. If either fails, both are closed and
    // the close message is sent, so no half-built panel remains.
    const bool built = _InitDaZuoUI() && _InitTipsUI();
    if (!built) {
        m_window.Close();
        m_tips.Close();
        SendMsg(MsgId::kDazuoPanelClose, nullptr, 0);
        return false;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    // Taking over the parked totals also sets the base for the next gain: with 300 experience
    // parked, a first message of 420 floats up 120 and not 420.
    m_fTime = hero->GetDuration();
    m_nExp = hero->GetDazuoexp();
    m_nZhenQi = hero->GetDazuozq();

    // Players already in view are announced by this scan, later changes by the listeners below.
    // The pet list must be filled before _UpdateSprite, which reads it to tell the beauty kind
    // from the alone kind.
    if (CRoleSitdownActivity* sit = HeroSitdown(hero)) {
        FindByMgr(sit->GetSitType());
        m_petList.clear();
        const unsigned long pet = hero->GetInScenePetTPID();
        if (pet != 0) {
            // A pet in the scene without instance data leaves the list empty, and the sit-down
            // then counts as alone.
            if (CRolePetInstAttrib* data = hero->GetPetInstData(pet)) m_petList.push_back(data->GetInstID());
        }
    }
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CDaZuoUILogic::_UpdatePlayerList);
        m_listeners.Listen(bus, this, &CDaZuoUILogic::_UpdateDelPlayer);
    }
    _UpdateSprite();
    RaiseOperator(1026, 1);
    return true;
}

bool CDaZuoUILogic::_InitDaZuoUI() {
    if (!m_window.Load(kLayout)) return false;
    m_window.Bind("currency_btn_hyaline1", m_pButton);
    if (!m_pButton) {
        engine::Log::print(kEngineTag, "打坐界面CDaZuoUILogic有指针为NULL");
        m_window.Close();
        return false;
    }
    if (!m_window.Place(-1)) return false;
    CWidgetForm* form = m_window.GetWindow();
    // The resting place is stored before any raise. _Slide works out its targets from it, so
    // repeated raises do not add up.
    m_basePoint = form->getPosition();
    // If the main buttons' form already exists, the panel starts raised by the same distance that
    // the HUD-up message uses.
    CMainBtnsLogic* buttons = CMainBtnsLogic::GetInstance();
    if (buttons && buttons->GetOneForm())
        form->setPosition(m_basePoint.x, m_basePoint.y + PixelToPhysical(static_cast<float>(kRaise)));
    m_pButton->SetEventListener(this, static_cast<WidgetCallBack>(&CDaZuoUILogic::_OnClickBtn));
    return true;
}

bool CDaZuoUILogic::_InitTipsUI() {
    if (!CLanguageWords::GetInstance() || !m_tips.Load(kTipsLayout)) return false;
    m_tips.Bind("currency_frame_91", m_pTipsFrame);
    m_tips.Bind("currency_btn_close_u1", m_pTipsClose);
    m_tips.Bind("target_txt", m_pTarget);
    m_tips.Bind("count_txt", m_pCount);
    m_tips.Bind("exp_txt", m_pExp);
    m_tips.Bind("zhenqi_txt", m_pZhenQi);
    m_tips.Bind("time_txt", m_pTimeTitle);
    m_tips.Bind("timeshow_txt", m_pTimeShow);
    m_tips.Bind("tip_txt", m_pTip);
    m_tips.Bind("crit_txt", m_pCrit);
    m_tips.Bind("critnumber_txt", m_pCritNumber);
    m_tips.Bind("critcount_txt", m_pCritCount);
    m_tips.Bind("critexp_txt", m_pCritExp);
    m_tips.Bind("critzhenqi_txt", m_pCritZhenQi);
    m_tips.Bind("currency_btn211", m_pCondense);
    m_tips.Bind("zhenqinum_txt1", m_pHeroZhenQi);
    // One missing or mistyped widget rejects the whole window, so the lines below can use the
    // bound pointers without testing them.
    if (!m_tips.GetMissing().empty() || !m_tips.GetMistyped().empty()) {
        engine::Log::print(kEngineTag, "打坐Tips界面CDaZuoUILogic有指针为NULL");
        m_tips.Close();
        return false;
    }
    if (!m_tips.Place()) return false;
    m_pTipsClose->SetEventListener(this, static_cast<WidgetCallBack>(&CDaZuoUILogic::_OnCloseBtn));
    m_pCondense->SetText(UIText(kCondenseCaption));
    m_pCondense->SetEventListener(this, static_cast<WidgetCallBack>(&CDaZuoUILogic::ZhenQiNingDan));
    // Stays hidden until the HUD button is pressed; _OnClickBtn fills in the texts at that moment.
    m_tips.GetWindow()->setVisible(false);
    return true;
}

// Covers the labels the text writers fill in. The frame and the close button are left out because
// _OnClickBtn tests those itself.
bool CDaZuoUILogic::_TipsBuilt() const {
    return m_pTarget && m_pCount && m_pExp && m_pZhenQi && m_pTimeTitle && m_pTimeShow && m_pTip && m_pCrit &&
           m_pCritNumber && m_pCritCount && m_pCritExp && m_pCritZhenQi && m_pHeroZhenQi;
}

void CDaZuoUILogic::_RemoveKindShow() {
    if (!m_pKindShow) return;
    // Detaching comes before the reset, which may give up the last reference and leave the pointer
    // unusable.
    m_pKindShow->removeFromParentAndCleanup(true);
    m_pKindShow.reset();
}

void CDaZuoUILogic::_UpdateSprite() {
    CRole* hero = CRole::GetInstance();
    CRoleSitdownActivity* sit = HeroSitdown(hero);
    // Without a sit-down at the head of the queue, the present animation and partner id stay as
    // they are.
    if (!sit || !CLanguageWords::GetInstance() || !m_pButton) return;
    m_llPartnerID = sit->GetPartnerID();
    _RemoveKindShow();
    // A partner outranks a pet: with both present the player kind is chosen. This must stay a
    // reference, because the scale test below compares addresses and a copy would never equal
    // kAloneKind.
    const SKind& kind = m_llPartnerID != 0                             ? kPlayerKind
                        : (m_petList.empty() || m_petList[0] == 0) ? kAloneKind
                                                                       : kBeautyKind;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kind.key, record);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kind.key + "/");
    // The old animation is already gone here. If the new one cannot be created, the button stays
    // bare and the opening notice is not reported either.
    if (!show) return;
    m_pKindShow.reset(show);
    if (&kind == &kAloneKind) show->setScale(record.Scale);
    show->SetAnimation(record.ActionID, 0, -1, 0, 0.1f);
    show->setVisible(true);
    const engine::Size size = m_pButton->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
    show->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pButton->addChild(show, -1);
    RaiseReport(UIText(kind.notice));
}

void CDaZuoUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
    case MsgId::kDazuoIncome:
        _DaZuoIncome(payload, length);
        break;
    case kHudUp:
        _Slide(PixelToPhysical(static_cast<float>(kRaise)));
        break;
    case kHudDown:
        _Slide(0.f);
        break;
    default:
        break;
    }
}

// The target is absolute, so a slide that interrupts another halfway still ends exactly at the
// resting place or at the raised one. The running move is stopped first, or two moves would pull
// the form at the same time.
void CDaZuoUILogic::_Slide(float raise) {
    CWidgetForm* form = m_window.GetWindow();
    if (!form) return;
    form->stopAllActions();
    form->runAction(engine::MoveTo::create(0.2f, engine::Vec2(m_basePoint.x, m_basePoint.y + raise)));
}

// Any type but 0 parks the totals on the hero for the next Init; 0 clears them, so the next panel
// starts from nothing. The crit totals are not parked.
void CDaZuoUILogic::SaveDazuoInfo(unsigned char type) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    const bool keep = type != 0;
    hero->SetDuration(keep ? m_fTime : 0.f);
    hero->SetDazuoexp(keep ? m_nExp : 0);
    hero->SetDazuozq(keep ? m_nZhenQi : 0);
}

void CDaZuoUILogic::_DaZuoIncome(const void* payload, unsigned int length) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    // A float-up still on its way: the next accepted message carries the full totals.
    if (hero->HasOtherShow(kZhenQiShow) || hero->HasOtherShow(kExpShow)) return;
    CDataParse in(payload, length);
    const int seconds = in.ReadINT();
    const int exp = in.ReadINT();
    const int zhenqi = in.ReadINT();
    // Tested after all three reads and before any member changes, so a short message leaves the
    // old totals whole.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "136103 cut short (%u bytes) dropped", length);
        ReportNoFileInfo("136103 cut short (%u bytes) dropped", length);
        return;
    }
    m_fTime = static_cast<float>(seconds);
    // The subtraction is done in 64 bits because the difference of two ints may not fit an int:
    // 2147483647 minus -1 is 2147483648.
    const long long expGain = static_cast<long long>(exp) - m_nExp;
    const long long zhenqiGain = static_cast<long long>(zhenqi) - m_nZhenQi;
    m_nExp = exp;
    m_nZhenQi = zhenqi;
    m_nCritCount = 1;
    // One step per accepted message, however many the server sends: stop at the top.
    m_nCritExp = m_nCritExp > INT_MAX - kCritExp ? INT_MAX : m_nCritExp + kCritExp;
    // The limit is tested before adding, since signed overflow is undefined. For experience, a
    // total above 2147482647 goes straight to INT_MAX.
    m_nCritZhenQi = m_nCritZhenQi > INT_MAX - kCritZhenQi ? INT_MAX : m_nCritZhenQi + kCritZhenQi;
    // The new totals are kept even when nothing grew; only the float-up is left out.
    if (expGain <= 0 && zhenqiGain <= 0) return;
    // One total may grow while the other falls. Gains of 50 and -3 are shown as 50 and 0.
    const int expShown = static_cast<int>(std::max(0LL, std::min<long long>(expGain, 0x7FFFFFFF)));
    const int zhenqiShown = static_cast<int>(std::max(0LL, std::min<long long>(zhenqiGain, 0x7FFFFFFF)));
    if (m_pTimeShow) m_pTimeShow->SetText(_UpdateTime());
    // Experience follows only when the zhenqi digits were attached. It starts 15 lower and half a
    // second later, which keeps the two lines apart as they rise.
    if (FloatUp(*hero, EDazuoIncome_ZhenQi, zhenqiShown, kZhenQiShow, 70.f, 0.f, 2.f))
        FloatUp(*hero, EDazuoIncome_Exp, expShown, kExpShow, 55.f, 0.5f, 2.5f);
}

// Fractions are cut off and each part is padded to two digits: 3725.9 becomes 3725 and reads
// 01:02:05. Hours do not wrap at a day, so 360000 seconds read 100:00:00. A negative time reads
// 00:00:00.
std::string CDaZuoUILogic::TimeText(float seconds) {
    const long long whole = seconds > 0.f ? static_cast<long long>(seconds) : 0;
    const long long parts[3] = {whole / 3600, whole % 3600 / 60, whole % 60};
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (i) out += ":";
        if (parts[i] < 10) out += "0";
        out += std::to_string(parts[i]);
    }
    return out;
}

// True means that every label was there and written. update relies on this before it touches
// m_pCritNumber without a test of its own.
bool CDaZuoUILogic::_SetTotals() {
    CRole* hero = CRole::GetInstance();
    if (!_TipsBuilt() || !hero) return false;
    const std::string expSuffix = UIText(kExpSuffix), zhenqiSuffix = UIText(kZhenQiSuffix);
    m_pTimeShow->SetText(_UpdateTime());
    m_pExp->SetText(IntToString(m_nExp) + expSuffix);
    m_pCritExp->SetText(IntToString(m_nCritExp) + expSuffix);
    m_pZhenQi->SetText(IntToString(m_nZhenQi) + zhenqiSuffix);
    m_pCritZhenQi->SetText(IntToString(m_nCritZhenQi) + zhenqiSuffix);
    m_pHeroZhenQi->SetText(FormatUIText(UIText(kHeroZhenQi), {static_cast<long long>(hero->GetZhenQi())}));
    return true;
}

// Writes the texts that change only between openings, such as target and captions, then the
// totals. The target is chosen in the same order as in _UpdateSprite: partner, then alone, then
// pet.
void CDaZuoUILogic::_UpdateDate() {
    CRole* hero = CRole::GetInstance();
    if (!_TipsBuilt() || !CLanguageWords::GetInstance() || !hero) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    if (m_llPartnerID != 0) {
        m_pTarget->SetColor(160, 32, 240);
        // A partner who is no longer in the registry has no name to show, so the label keeps its
        // earlier text.
        CEntity* partner = registry ? registry->GetEntity(m_llPartnerID) : nullptr;
        if (partner && partner->Isa(ECT_PLAYER))
            m_pTarget->SetText(UIText(kTargetBefore) + partner->GetName() + UIText(kTargetAfter));
        m_pTip->setVisible(false);
    } else if (m_petList.empty() || m_petList[0] == 0) {
        m_pTarget->SetText(UIText(kTargetAlone));
        m_pTarget->SetColor(255, 255, 0);
    } else {
        m_pTarget->SetColor(0, 0, 255);
        CEntity* pet = registry ? registry->GetEntity(m_petList[0]) : nullptr;
        if (pet && pet->Isa(ECT_PET)) m_pTarget->SetText(UIText(kTargetBefore) + pet->GetName() + UIText(kTargetAfter));
    }
    m_pCount->SetText(UIText(kCountText));
    m_pTimeTitle->SetText(UIText(kTimeTitle));
    m_pTip->SetText(UIText(kTipText));
    m_pTip->SetReturnWidth(m_pTip->getContentSize().width);
    _SetTotals();
}

// The labels are written before dt is added, so they show the time as of the previous call. The
// clock runs on while the tips are hidden, and the next accepted income message replaces it with
// the server's seconds.
void CDaZuoUILogic::update(float dt) {
    if (!CLanguageWords::GetInstance()) return;
    const bool shown = _SetTotals();
    m_fTime += dt;
    if (shown) m_pCritNumber->SetText(IntToString(m_nCritCount) + "/" + IntToString(kCritOutOf));
}

// The target and captions are refreshed on opening only; update keeps the totals current in
// between. Operation 50 is raised for opening and closing alike.
void CDaZuoUILogic::_OnClickBtn(CWidget* widget) {
    (void)widget;
    CWidgetForm* tips = m_tips.GetWindow();
    if (!tips || !m_pTipsFrame || !m_pTipsClose) return;
    if (tips->isVisible()) {
        tips->setVisible(false);
    } else {
        tips->setVisible(true);
        _UpdateDate();
    }
    RaiseOperator(50, 0);
}

// Only hides the window; unlike the HUD button it raises no operation event.
void CDaZuoUILogic::_OnCloseBtn(CWidget* widget) {
    (void)widget;
    if (CWidgetForm* tips = m_tips.GetWindow()) tips->setVisible(false);
}

void CDaZuoUILogic::ZhenQiNingDan(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kNingDanOpen, nullptr, 0);
    if (CWidgetForm* tips = m_tips.GetWindow()) tips->setVisible(false);
}

// A single pass over the players already known when the panel opens. In any sit-down but alone or
// beauty the hero needs no candidates, so the scan ends at once.
void CDaZuoUILogic::FindByMgr(unsigned char sitType) {
    CRole* hero = CRole::GetInstance();
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!hero || !registry || (sitType != EDazuoState_Alone && sitType != EDazuoState_Beauty)) return;
    for (auto& entry : registry->GetEntityChache()) {
        CEntity* e = entry.second;
        if (!e || e == hero || !e->Isa(ECT_PLAYER) || e->Isa(ECT_ROLE)) continue;
        CPlayer* player = static_cast<CPlayer*>(e);
        CActivity* head = player->GetCurActivity();
        // Other players sit under EActivity_PlayerSitdown, while the hero's own sit-down has the
        // type tested in HeroSitdown.
        if (!head || head->GetActivityType() != EActivity_PlayerSitdown) continue;
        if (player->GetDazuoState() == EDazuoState_Pair || player->GetSex() == hero->GetSex()) continue;
        _AddData(player->GetEntityID());
    }
}

// Once the hero sits in a pair, changes are ignored in both directions. The same player may be
// posted more than once; the chooser drops an id that it already holds.
void CDaZuoUILogic::_UpdatePlayerList(CDazuoStateChanged& event) {
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetDazuoState() == EDazuoState_Pair) return;
    CPlayer* player = PlayerOf(event.llPlayerId);
    if (!player || player == hero || player->GetSex() == hero->GetSex()) return;
    if (OffersPartner(*player))
        _AddData(event.llPlayerId);
    else
        _DeleteData(event.llPlayerId);
}

// The player's state and sex are read from the registry, so the event must arrive while the entity
// is still listed there. Otherwise PlayerOf gives null and no removal is posted.
void CDaZuoUILogic::_UpdateDelPlayer(CCEntityChange& event) {
    if (event.cCode == 1) return;
    CRole* hero = CRole::GetInstance();
    CPlayer* player = PlayerOf(event.llEntityId);
    if (!hero || !player || player == hero || player->GetSex() == hero->GetSex()) return;
    if (OffersPartner(*player)) _DeleteData(event.llEntityId);
}

void CDaZuoUILogic::_AddData(unsigned long long id) { PostCandidate(true, id); }

void CDaZuoUILogic::_DeleteData(unsigned long long id) { PostCandidate(false, id); }

}  // namespace Dax
