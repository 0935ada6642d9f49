/*
 * Runs the panel that turns the hero's zhenqi into pills. InitForm loads the layout, binds the
 * widgets and fills them through SetNingDanUIData, which runs again when the hero's attribute 3
 * changes. The chosen count is kept only in m_pCountText, so the plus and minus handlers read it
 * back from there before they change it. Start copies the count to m_nPills and begins a timed
 * animation. Update drives that animation, sends the request to the server when the time is up,
 * and repeats plus or minus while its button is held.
 */
#include "Logic/DaZuo/NingDanLogic.h"

#include <cstdlib>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CNingDanLogic::kLayout = "ui/ningdan.ui";

// Seconds the two buttons have been held. Being static they outlive the panel; Update puts them
// back to 0 on a tick that finds the button untouched.
float CNingDanLogic::s_fReduceHold = 0.f;
float CNingDanLogic::s_fAddHold = 0.f;

namespace {

const char* const kEngineTag = "CNingDanLogic";
const char* const kCloseName = "currency_btn_close_u21";
const char* const kStartName = "currency_btn411";
const char* const kFlightKey = "ui/267";
const int kZhenQiText = 104120018, kRestText = 104120020, kStartText = 104120029, kLowLevelText = 104110022;
// The panel's fixed labels.
const struct {
    const char* name;
    int text;
} kLabels[CNingDanLogic::kLabelCount] = {{"static_txt1", 104110011}, {"static_txt3", 104110002}, {"static_txt5", 104110003},
               {"static_txt4", 104110004}, {"static_txt6", 104110005}, {"static_txt9", 104110006}};
// The bar is full at this much zhenqi.
const double kBarFull = 100000.0;
const int kTipSource = 12;
// The whole effect, and one flight of it.
const float kEffectTime = 3.f, kFlightTime = 1.f;

// A static local is built on first use, so setting a source does not depend on the order in which
// files are initialised. While the source is empty, Draw falls back to lrand48.
CNingDanLogic::RandomSource& Random() {
    static CNingDanLogic::RandomSource source;
    return source;
}

long Draw() {
    if (Random()) return Random()();
    return lrand48();
}

// A UI text with one number put in; never read as a printf format.
std::string TextWith(int id, long long value) { return CutUTF8(FormatUIText(UIText(id), {value}), 254); }

// A missing hero counts as 0 zhenqi, so callers need no null check of their own.
int HeroZhenQi() {
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetZhenQi() : 0;
}

// offset mod span, with a span that truncates to 0 giving no offset.
float Offset(long draw, float span) {
    // The span is cut to a whole number before the remainder is taken: a draw of 250 over a span
    // of 100.7 gives 250 % 100 = 50. A span of 0.6 becomes 0, and taking a remainder by that would
    // be undefined. The sign comes from the draw, so a span of -100.7 gives 50 as well.
    const long whole = static_cast<long>(span);
    if (whole == 0) return 0.f;
    return static_cast<float>(draw % whole);
}

}  // namespace

void CNingDanLogic::SetRandomSource(RandomSource source) { Random() = std::move(source); }

CNingDanLogic::CNingDanLogic() {}

CNingDanLogic::~CNingDanLogic() {
    // The flight hangs on the form and the cover on the pill icon, so both are detached and let go
    // before Close takes the window down.
    if (m_pFlight) m_pFlight->removeFromParentAndCleanup(true);
    m_pFlight.reset();
    if (m_pCover) m_pCover->removeFromParentAndCleanup(true);
    m_pCover.reset();
    m_window.Close();
    _Reset();
    m_listeners.Clear();
}

void CNingDanLogic::_Reset() {
    // A phase of -2 means idle. Update can compare it with == because the value is assigned here,
    // not computed.
    m_fPhase = -2.f;
    m_fTimeLeft = -1.f;
    m_nPills = 0;
}

int CNingDanLogic::Init() {
    if (InitForm()) return 1;
    // No member is touched after this message, which matters if its handler deletes the panel.
    SendMsg(MsgId::kNingDanClose, nullptr, 0);
    return 0;
}

bool CNingDanLogic::InitForm() {
    CRole* hero = CRole::GetInstance();
    // A panel that is already built refuses a second call, so the event listener is not added
    // twice.
    if (m_window.GetWindow() || !CLanguageWords::GetInstance() || !hero) return false;
    if (!m_window.Load(kLayout)) return false;
    m_window.Bind(kCloseName, m_pClose);
    for (int i = 0; i < kLabelCount; ++i) m_window.Bind(kLabels[i].name, m_pLabels[i]);
    m_window.Bind("static_txt2", m_pZhenQiText);
    m_window.Bind("currency_frame_load1", m_pZhenQiBar);
    m_window.Bind("icon1", m_pPillIcon);
    m_window.Bind("batch_btn_reduce_u1", m_pReduce);
    m_window.Bind("static_txt8", m_pCountText);
    m_window.Bind("batch_btn_add_u1", m_pAdd);
    m_window.Bind("static_txt7", m_pRestText);
    m_window.Bind(kStartName, m_pStart);
    // One check answers for the whole run of Bind calls: a widget that is absent or of another
    // type gives up the panel, and the code below uses the pointers without testing them.
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        engine::Log::print(kEngineTag, "NingDanLogic have param is NULL");
        m_window.Close();
        return false;
    }
    if (!m_window.Place()) return false;
    m_pCountText->SetAlign(3);
    for (int i = 0; i < kLabelCount; ++i) m_pLabels[i]->SetText(UIText(kLabels[i].text));
    m_pStart->SetText(UIText(kStartText));

    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CNingDanLogic::OnCloseBtn));
    m_pPillIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CNingDanLogic::OnNDIconClick));
    m_pReduce->SetEventListener(this, static_cast<WidgetCallBack>(&CNingDanLogic::OnReduceClick));
    m_pAdd->SetEventListener(this, static_cast<WidgetCallBack>(&CNingDanLogic::OnAddClick));
    m_pStart->SetEventListener(this, static_cast<WidgetCallBack>(&CNingDanLogic::OnStartNingDanClick));

    m_pPillIcon->setVisible(true);
    m_pPillIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    m_pPillIcon->SetForeImage("item_9224.png");
    m_pPillIcon->SetForeImageVisible(true);

    SetNingDanUIData();
    // Listening starts last, so a zhenqi change cannot redraw the panel before its widgets are
    // bound and filled.
    m_listeners.Listen(static_cast<CEventDispatcher*>(hero), this, &CNingDanLogic::RoleZhenQiChangeEvent);
    return true;
}

int CNingDanLogic::_Count() const { return m_pCountText ? StringToInt(m_pCountText->GetText().c_str()) : 0; }

void CNingDanLogic::_SetRest(int zhenqi, int count) {
    // Both operands are widened before the multiplication, so a large count cannot overflow int on
    // the way.
    m_pRestText->SetText(TextWith(kRestText, static_cast<long long>(zhenqi) - static_cast<long long>(kZhenQiPerPill) * count));
}

// Redraws everything from the hero's present zhenqi and sets the count to the most that zhenqi
// allows. A smaller count picked by hand is therefore replaced when attribute 3 changes while the
// panel is open.
void CNingDanLogic::SetNingDanUIData() {
    if (!m_window.GetWindow() || !m_pZhenQiText || !m_pZhenQiBar || !m_pPillIcon || !m_pReduce || !m_pCountText ||
        !m_pAdd || !m_pRestText || !m_pStart)
        return;
    const int z = HeroZhenQi();
    const int most = z / kZhenQiPerPill;
    const std::string zhenqiText = TextWith(kZhenQiText, z);
    m_pZhenQiText->SetText(zhenqiText);
    // Dividing by a double keeps the fraction: 25000 zhenqi gives 25 percent and 250 gives 0.25.
    m_pZhenQiBar->SetPercentage(static_cast<float>(z / kBarFull * 100.0));
    // The cover is made once and afterwards only shown or hidden. This method runs repeatedly, and
    // a new layer each time would pile up on the icon.
    if (!m_pCover) {
        const engine::Size size = m_pPillIcon->getContentSize();
        engine::ColorLayer* cover = engine::ColorLayer::create(engine::Color4B(70, 70, 70, 200), size.width, size.height);
        if (cover) {
            m_pCover.reset(cover);
            cover->setAnchorPoint(engine::Vec2(0.f, 0.f));
            cover->setPosition(0.f, 0.f);
            cover->setVisible(false);
            m_pPillIcon->addChild(cover, 10);
        }
    }
    if (z < kZhenQiPerPill) {
        if (m_pCover) m_pCover->setVisible(true);
        m_pReduce->SetIsEnable(false);
        m_pAdd->SetIsEnable(false);
        m_pCountText->SetText("0");
        m_pRestText->SetText(zhenqiText);
        m_pStart->SetIsEnable(false);
    } else {
        if (m_pCover) m_pCover->setVisible(false);
        m_pReduce->SetIsEnable(true);
        // The count begins at its maximum, so plus stays off until minus has made room.
        m_pAdd->SetIsEnable(false);
        m_pCountText->SetText(IntToString(most));
        _SetRest(z, most);
        m_pStart->SetIsEnable(true);
    }
    // The hint follows the state the branches above gave the start button, so it has to be settled
    // after them.
    if (m_pStart->GetIsEnable())
        m_pStart->AddHintEffect(E_HINT_EFFECT_LK, true);
    else
        m_pStart->RemoveHintEffect();
}

void CNingDanLogic::RoleZhenQiChangeEvent(CRoleAttrChanged& event) {
    if (event.nAttr == 3) SetNingDanUIData();
}

void CNingDanLogic::OnCloseBtn(CWidget* widget) {
    if (widget && m_window.Find<CButton>(kCloseName)) SendMsg(MsgId::kNingDanClose, nullptr, 0);
}

// Takes one pill off the count. Update calls this with a null widget during a hold, so the widget
// is not tested; the enabled check ends the repeat, since minus is switched off on reaching 0.
void CNingDanLogic::OnReduceClick(CWidget* widget) {
    (void)widget;
    if (!m_pReduce || !m_pAdd || !m_pStart || !m_pCountText || !m_pRestText || !CLanguageWords::GetInstance() ||
        !CRole::GetInstance() || !m_pReduce->GetIsEnable())
        return;
    const int count = _Count();
    if (count < 1) return;
    const int next = count - 1;
    m_pCountText->SetText(IntToString(next));
    m_pAdd->SetIsEnable(true);
    if (next == 0) {
        m_pReduce->SetIsEnable(false);
        m_pStart->SetIsEnable(false);
        m_pStart->RemoveHintEffect();
    }
    _SetRest(HeroZhenQi(), next);
}

void CNingDanLogic::OnAddClick(CWidget* widget) {
    (void)widget;
    if (!m_pReduce || !m_pAdd || !m_pStart || !m_pCountText || !m_pRestText || !CLanguageWords::GetInstance() ||
        !CRole::GetInstance() || !m_pAdd->GetIsEnable())
        return;
    // The limit is worked out from the zhenqi of the moment, and a step past it is dropped without
    // touching the label.
    const int z = HeroZhenQi();
    const int most = z / kZhenQiPerPill;
    const int count = _Count();
    if (count + 1 > most) return;
    const int next = count + 1;
    m_pCountText->SetText(IntToString(next));
    m_pReduce->SetIsEnable(true);
    m_pStart->SetIsEnable(true);
    m_pStart->AddHintEffect(E_HINT_EFFECT_LK, true);
    if (next == most) m_pAdd->SetIsEnable(false);
    _SetRest(z, next);
}

void CNingDanLogic::OnStartNingDanClick(CWidget* widget) {
    CRole* hero = CRole::GetInstance();
    if (!widget || !m_window.GetWindow() || !m_pPillIcon || !m_pCountText || !hero || !CLanguageWords::GetInstance() ||
        !m_window.Find<CButton>(kStartName))
        return;
    // The count is fixed here for the whole effect. Plus and minus still change the label while it
    // runs, but not m_nPills, until start is clicked again.
    m_nPills = _Count();
    if (m_nPills > HeroZhenQi() / kZhenQiPerPill) return;
    if (hero->GetLevel() < kLowestLevel) {
        SendNoticeMsg(1, UIText(kLowLevelText).c_str());
        return;
    }
    // Both clocks start over, so an accepted click during a running effect restarts it and one
    // request goes out at the end instead of two.
    m_fPhase = 0.f;
    m_fTimeLeft = kEffectTime;
    ShowStartNingDanEffect(m_pPillIcon->getPosition());
}

// Places the two control points of the curve. When the target has the larger x and the smaller y,
// each is moved from its own end of the path towards the other. For source (10, 200), target (110,
// 100) and draws 130, 250, 20, 40, both spans are 100, so first is (40, 150) and second is (90,
// 140).
void CNingDanLogic::ControlPoints(const engine::Vec2& source, const engine::Vec2& target, const long draws[4],
                                  engine::Vec2& first, engine::Vec2& second) {
    const float spanX = target.x - source.x;
    const float spanY = source.y - target.y;
    first = engine::Vec2(source.x + Offset(draws[0], spanX), source.y - Offset(draws[1], spanY));
    second = engine::Vec2(target.x - Offset(draws[2], spanX), target.y + Offset(draws[3], spanY));
}

// Launches one flight on a newly drawn curve in place of the previous one. If the animation cannot
// be made, m_pFlight stays empty and Update leaves the effect's clocks alone.
void CNingDanLogic::ShowStartNingDanEffect(const engine::Vec2& target) {
    CWidgetForm* form = m_window.GetWindow();
    if (!m_pZhenQiBar || !form) return;
    const engine::Vec2 bar = m_pZhenQiBar->getPosition();
    const engine::Vec2 source(bar.x + m_pZhenQiBar->getContentSize().width / 2, bar.y);
    long draws[4];
    for (long& d : draws) d = Draw();
    engine::BezierConfig path;
    path.endPosition = target;
    ControlPoints(source, target, draws, path.controlPoint_1, path.controlPoint_2);
    if (m_pFlight) m_pFlight->removeFromParentAndCleanup(true);
    m_pFlight.reset();
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kFlightKey, record);
    COneAnimationShow* flight = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kFlightKey + "/");
    if (!flight) return;
    m_pFlight.reset(flight);
    flight->SetAnimation(record.ActionID, 0, -1, 0, 0.1f);
    flight->setScale(record.Scale);
    flight->setVisible(true);
    flight->setPosition(0.f, 0.f);
    // kFlightTime equals the limit of 1 that Update sets for the phase; change the two together,
    // or flights are cut off early or leave a gap.
    flight->runAction(engine::BezierTo::create(kFlightTime, path));
    form->addChild(flight);
}

void CNingDanLogic::Update(float dt) {
    if (!m_window.GetWindow() || !m_pCountText) return;
    s_fReduceHold = m_pReduce && m_pReduce->GetIsTouched() ? s_fReduceHold + dt : 0.f;
    s_fAddHold = m_pAdd && m_pAdd->GetIsTouched() ? s_fAddHold + dt : 0.f;
    // Past one second of holding, each further tick makes a step. With ticks of 0.25 the hold is
    // exactly 1 after the fourth, which is not enough, and the fifth makes the first step.
    if (s_fAddHold > 1.f) OnAddClick(nullptr);
    if (s_fReduceHold > 1.f) OnReduceClick(nullptr);

    if (!m_pFlight || m_fPhase == -2.f) return;
    // The phase times one flight, m_fTimeLeft the whole effect. Ticks of 0.5 take the pair from
    // (0, 3) to (1.5, 1.5) in three steps. The fourth tick launches the next flight and zeroes the
    // phase without using up time, three more reach (1.5, 0), and the eighth ends the effect.
    if (m_fPhase >= 0.f && m_fPhase <= 1.f) {
        m_fPhase += dt;
        m_fTimeLeft -= dt;
    } else if (m_fPhase > 1.f && m_fTimeLeft > 0.f) {
        if (m_pPillIcon) ShowStartNingDanEffect(m_pPillIcon->getPosition());
        m_fPhase = 0.f;
    } else {
        // Time used up (exactly 0 too: a clock that waited for "below 0" would never end).
        m_pFlight->removeFromParentAndCleanup(true);
        m_pFlight.reset();
        // Zhenqi may have dropped while the effect ran, so the count is checked against it again.
        // The flight is already gone, so the next tick returns early and the request is not
        // repeated.
        if (m_nPills > 0 && m_nPills <= HeroZhenQi() / kZhenQiPerPill) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kCondenseRequest));
            request.PushInt(m_nPills);
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        }
        _Reset();
    }
}

void CNingDanLogic::OnNDIconClick(CWidget* widget) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!widget || !m_pPillIcon || !templates) return;
    if (!templates->GetTempletObj(ECT_ITEM, kPillItem)) return;
    ITemplet* made = templates->CreateObjectBySpcTP(ECT_ITEM, kPillItem, ECT_ITEM, nullptr);
    CItem* item = dynamic_cast<CItem*>(made);
    if (item) {
        if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowNingDanTips(item, kTipSource, 0);
    }
    // The item exists only for the tip call and belongs to this function, which deletes it even
    // when the cast fails.
    delete made;
}

}  // namespace Dax
