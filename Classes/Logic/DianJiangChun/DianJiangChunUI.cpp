/*
 * Runs a six-slot draw panel whose results come from the server. InitUI loads the sheet, looks up
 * the widgets and wires the buttons; a state message then goes through MessageProc to
 * SetClientViewInfo, which replaces m_info and redraws the slots from it. The draw, change and
 * receive buttons do not send at once: they start an effect and a timer, and Update sends the
 * request when that timer drops below zero. Until the next state arrives, RandomSelectImg shuffles
 * the icons of the unsettled slots while the request timer runs. Effects are held in RefPtr
 * members, where null means "not playing", and Clear takes down effects, form and sheet.
 */
#include "Logic/DianJiangChun/DianJiangChunUI.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/ActionsExtra.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CDianJiangChunUI::kLayout = "ui/pointdownlip.ui";
const char* const CDianJiangChunUI::kSheet = "ui/pointdownlip.plist";

namespace {

const char* const kLog = "DianJiangChun.log";
const char* const kSheetTexture = "ui/pointdownlip.pvr";
const char* const kHintKey = "ui/lk";
const char* const kDrawKey = "ui/liutou";
const char* const kRerollKey = "ui/dantou";
const char* const kZeroKey = "ui/hongchun";
const char* const kFlyKey = "ui/267";
// Global constants: the hint's level bound, the true-qi cap, the first reward line - 1.
const int kHintLevelConstant = 1001;
const int kZhenQiCapConstant = 7;
const int kRewardConstantBase = 130;
const int kConsumeKind = 7;

// Where each slot's re-roll effect stands in the upper form, in design pixels.
const float kSlotPoints[CDianJiangChunUI::kSlots][2] = {{191, 27}, {104, 22}, {85, 54}, {215, 51}, {145, 83}, {148, 48}};
const float kDrawPoint[2] = {155, 55};

// One source shared by the whole process. Being a function-local static, it is constructed on
// first use, so it does not depend on the initialisation order of other files. An empty function
// means that Draw falls back to DefaultDraw.
CDianJiangChunUI::RandomSource& Random()
{
    static CDianJiangChunUI::RandomSource source;
    return source;
}

// The panel's own generator, seeded once: the wall clock never reseeds it, and no other
// feature's sequence moves because of a shuffle or a flight here.
long DefaultDraw()
{
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::random_device()() ^ static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // The mask keeps 31 bits, so the value is non-negative even where long has 32 bits.
    return static_cast<long>(generator() & 0x7fffffff);
}

// A negative value from an injected source is folded to a non-negative one, since callers take
// remainders of it: -1 gives 0 and -6 gives 5. Adding 1 before negating keeps the smallest long
// from overflowing.
long Draw()
{
    long draw = Random() ? Random()() : DefaultDraw();
    return draw < 0 ? -(draw + 1) : draw;
}

const GlobalData* Constant(int id)
{
    CGlobalData* globals = CGlobalData::GetInstance();
    return globals ? globals->GetGlobalData(id) : nullptr;
}

// Without a hero the level counts as 0, which is below any positive bound.
int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Null covers three cases alike: no form, no child of that name, or a child of another type.
// Lookups can therefore be chained on a form that was not found, and one null check at the end is
// enough.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

std::string Indexed(const char* prefix, int i, const char* suffix)
{
    return std::string(prefix) + std::to_string(i) + suffix;
}

// Outcome ids share the range 0 to 5 with slot numbers. The rolling marker -1 falls outside it, so
// a slot that is still rolling never counts as an outcome.
bool IsOutcome(int id) { return id >= 0 && id < CDianJiangChunUI::kSlots; }

// An effect of the table played from its folder, or null when the show cannot be made.
COneAnimationShow* Effect(const char* key, bool oneLoop)
{
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, record);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + key + "/");
    if (!show)
        return nullptr;
    // With oneLoop the table's loop value is overridden by 1. The flights rely on this: Update
    // removes them once PlayEnd reports the end.
    show->SetAnimation(record.ActionID, 0, oneLoop ? 1 : record.Loop, 0, 0.1f);
    show->setScale(record.Scale);
    show->setVisible(true);
    return show;
}

// The whole message is the request id as one int, sent to the server. PostTwo goes through SendMsg
// instead and passes the id separately from its two ints.
void Request(unsigned int id)
{
    CDataBuff b;
    b.PushInt(static_cast<int>(id));
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()), 0);
}

void PostTwo(unsigned int id, int first, int second)
{
    CDataBuff b;
    b.PushInt(first);
    b.PushInt(second);
    SendMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// A remainder of a draw within the span; a span that truncates to 0 gives none.
float Offset(long draw, float span)
{
    // The truncated span is the divisor of the remainder below, so a span such as 0.8 becomes 0
    // and must return before the division.
    const long whole = static_cast<long>(span);
    if (whole == 0)
        return 0.f;
    return static_cast<float>(draw % whole);
}

}  // namespace

void CDianJiangChunUI::SetRandomSource(RandomSource source)
{
    Random() = std::move(source);
}

void CDianJiangChunUI::FlightControlPoints(const engine::Vec2& start, const engine::Vec2& end, const long draws[4],
                                           engine::Vec2& first, engine::Vec2& second)
{
    // The two spans are measured in opposite directions, and the signs below match that, so both
    // control points stay between the ends when end lies right of and below start. From (10, 50)
    // to (110, -150), dx is 100 and dy is 200; draws 30, 250, 120, 45 give offsets 30, 50, 20, 45,
    // hence first (40, 0) and second (90, -105).
    const float dx = end.x - start.x;
    const float dy = start.y - end.y;
    first = engine::Vec2(start.x + Offset(draws[0], dx), start.y - Offset(draws[1], dy));
    second = engine::Vec2(end.x - Offset(draws[2], dx), end.y + Offset(draws[3], dy));
}

// Both timers start below zero with their flags off, which is the idle state: Update neither
// shuffles nor sends until a button arms them.
CDianJiangChunUI::CDianJiangChunUI()
    : m_pForm(nullptr),
      m_pDescription(nullptr),
      m_pTotal(nullptr),
      m_pUpper(nullptr),
      m_pFrame(),
      m_pLower(nullptr),
      m_pCount(nullptr),
      m_pReward(nullptr),
      m_pIcon(),
      m_pDrawBtn(nullptr),
      m_pReceiveBtn(nullptr),
      m_pChangeBtn(nullptr),
      m_pCloseBtn(nullptr),
      m_fRequestTimer(-1.0f),
      m_bPending(false),
      m_nZeroCount(0),
      m_fReceiveTimer(-1.0f),
      m_bReceive(false),
      m_bSheet(false)
{
}

CDianJiangChunUI::~CDianJiangChunUI()
{
    Clear();
}

// Detaches the effect from its parent and then drops the panel's reference. It may be called on an
// empty reference, and it leaves null behind, which other methods test before creating the effect
// again.
void CDianJiangChunUI::_Remove(engine::RefPtr<COneAnimationShow>& effect)
{
    if (effect)
        effect->removeFromParentAndCleanup(true);
    effect.reset();
}

void CDianJiangChunUI::CreateUI()
{
    // The state is requested after the form is built, so the answer finds widgets to fill. On
    // failure nothing is asked of the server.
    if (!InitUI()) {
        CLoging::Inst().Log(kLog, "%s", "the luck-draw panel cannot be built");
        // Messages queued ahead of the 501 still reach the panel: with the form gone they
        // are stored and never touch the widgets that were not found.
        Clear();
        SendMsg(MsgId::kLuckDrawClose, nullptr, 0);
        return;
    }
    Request(MsgId::kLuckDrawAsk);
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
        world->SetDJCFormIsOpen(true);
}

bool CDianJiangChunUI::InitUI()
{
    // A repeated build drops the earlier form first; the release pairs with the retain below.
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Set as soon as the sheet is loaded, so Clear unloads it even when a later step of the build
    // fails.
    m_bSheet = true;
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm)
        return false;
    // The panel's own reference keeps the form, and the raw child pointers taken from it, valid
    // whether or not it is attached to a parent. Clear gives it back.
    m_pForm->retain();
    // Must come before the texts set further down: it writes default texts to static_txt_ts4_cx
    // and to the six static_txt_jlzq lines, which are then replaced.
    if (!InitContentTxt())
        return false;

    m_pDescription = Child<CStaticText>(m_pForm, "static_txt_ts4_cx");
    m_pTotal = Child<CStaticText>(m_pForm, "static_txt_zqzl");
    m_pUpper = Child<CWidgetForm>(m_pForm, "form_zhongsezi");
    bool found = m_pDescription && m_pTotal && m_pUpper;
    for (int i = 0; i < kSlots; ++i) {
        m_pFrame[i] = Child<CStaticImage>(m_pForm, Indexed("pointdownlip_frame_", i, "1"));
        found = found && m_pFrame[i];
    }
    m_pLower = Child<CWidgetForm>(m_pForm, "form_xiagezi");
    m_pCount = Child<CStaticText>(m_pLower, "static_txt_xcsl");
    m_pReward = Child<CStaticText>(m_pLower, "static_txt_hdzq");
    found = found && m_pLower && m_pCount && m_pReward;
    for (int i = 0; i < kSlots; ++i) {
        m_pIcon[i] = Child<CStaticImage>(m_pLower, Indexed("pointdownlip_icon_", i, "1"));
        found = found && m_pIcon[i];
    }
    m_pDrawBtn = Child<CButton>(m_pForm, "currency_btn411");
    m_pReceiveBtn = Child<CButton>(m_pForm, "currency_btn412");
    m_pChangeBtn = Child<CButton>(m_pForm, "currency_btn413");
    m_pCloseBtn = Child<CButton>(m_pForm, "currency_btn_close_u1");
    if (!found || !m_pDrawBtn || !m_pReceiveBtn || !m_pChangeBtn || !m_pCloseBtn)
        return false;

    m_pDescription->SetText(UIText(105510025));
    // Line n takes constant 130 + n, so the six lines use 131 to 136. If a constant or its line is
    // absent, the text from InitContentTxt stays and the build goes on.
    for (int n = 1; n <= kSlots; ++n)
        if (const GlobalData* reward = Constant(kRewardConstantBase + n))
            if (CStaticText* line = Child<CStaticText>(m_pForm, Indexed("static_txt_jlzq", n, "")))
                line->SetText(UIText(104020008) + std::to_string(reward->value));

    // The listener takes handlers typed on CObjectBase, so the derived member pointers are cast
    // down to that type. That is valid because the object passed along is this panel.
    typedef void (CObjectBase::*Handler)(CWidget*);
    m_pDrawBtn->SetEventListener(this, static_cast<Handler>(&CDianJiangChunUI::OnStartDJCBtnClicked));
    m_pReceiveBtn->SetEventListener(this, static_cast<Handler>(&CDianJiangChunUI::OnReceiveBtnClicked));
    m_pChangeBtn->SetEventListener(this, static_cast<Handler>(&CDianJiangChunUI::OnChangeLuckBtnClicked));
    m_pCloseBtn->SetEventListener(this, static_cast<Handler>(&CDianJiangChunUI::OnCloseBtnClick));
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!windows)
        return false;
    // Attached last, so a form with a missing widget is never put on screen.
    windows->addChild(m_pForm);
    return true;
}

bool CDianJiangChunUI::InitContentTxt()
{
    const struct {
        const char* name;
        int text;
    } texts[] = {
        {"static_txt_bt", 105510002},    {"static_txt_ts1", 105510001},  {"static_txt_ts2", 105510003},
        {"static_txt_ts3", 105510004},   {"static_txt_ts4_cx", 105510005}, {"static_txt_ts5", 105510006},
        {"static_txt_jrljhd", 105510007}, {"static_txt_xcsl", 105510008}, {"static_txt_hdzq", 105510009},
        {"static_txt_tihc", 105510010},  {"static_txt_tihg", 105510011}, {"static_txt_timg", 105510012},
        {"static_txt_tipt", 105510013},  {"static_txt_tijz", 105510014}, {"static_txt_tixj", 105510015},
        {"static_txt_jlzq1", 105510016}, {"static_txt_jlzq2", 105510021}, {"static_txt_jlzq3", 105510019},
        {"static_txt_jlzq4", 105510020}, {"static_txt_jlzq5", 105510018}, {"static_txt_jlzq6", 105510017},
        {"currency_btn411", 105510022},  {"currency_btn412", 105510024}, {"currency_btn413", 105510023},
    };
    // The first name that is missing or is not a text ends the build, and the log tells which one
    // it was.
    for (const auto& t : texts) {
        // Buttons are static texts too.
        CStaticText* text = Child<CStaticText>(m_pForm, t.name);
        if (!text) {
            CLoging::Inst().Log(kLog, "the luck-draw layout lacks %s", t.name);
            return false;
        }
        text->SetText(UIText(t.text));
    }
    return true;
}

int CDianJiangChunUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // A result of 1 means the message was taken and 0 that it is not for this panel. The paid
    // change ends in the same method as a free one, so both play the same effects and send the
    // same request.
    switch (id) {
    case MsgId::kLuckDrawPaidChange:
        SendMsgDiangJiangChun();
        return 1;
    case MsgId::kLuckDrawState:
        SetClientViewInfo(payload, length);
        return 1;
    default:
        return 0;
    }
}

void CDianJiangChunUI::SetClientViewInfo(const void* payload, unsigned int length)
{
    CDataParse reader(payload, length);
    // Read into a local first and copied to m_info after the last check, so a message that is cut
    // short leaves the earlier state and the screen as they were.
    SDianJiangChunInfo next;
    next.nFirst = reader.ReadINT();
    next.nReward = reader.ReadINT();
    next.nTotal = reader.ReadINT();
    next.nDrawsUsed = reader.ReadUINT8();
    next.nDrawsAllowed = reader.ReadUINT8();
    next.nFreeUsed = reader.ReadUINT8();
    next.nFreeAllowed = reader.ReadUINT8();
    // The fields up to here take 18 bytes: three ints, four single bytes and this short. A message
    // of 42 bytes leaves 24, enough for six ids of 4 bytes; a count of 7 would need 28 and is
    // dropped. A negative count skips the loop and gives an empty list.
    const short n = reader.ReadINT16();
    // The ids must all be there before any is kept.
    if (reader.Failed() || (n > 0 && static_cast<unsigned long>(n) * 4u > length - reader.GetLength())) {
        CLoging::Inst().Log(kLog, "the draw state is cut short (%u bytes)", length);
        return;
    }
    for (short i = 0; i < n; ++i)
        next.slotIds.push_back(reader.ReadINT());
    if (reader.Failed()) {
        CLoging::Inst().Log(kLog, "the draw state is cut short (%u bytes)", length);
        return;
    }
    // The position in the sorted list is the slot number, so results move together by outcome:
    // zeros take the lowest slots and the rest form one run after them. RandomSelectImg depends on
    // that run.
    std::sort(next.slotIds.begin(), next.slotIds.end());
    m_info = next;

    // The state is kept even without a form; from here on the widgets are used without null
    // checks, as a form that survived CreateUI has them all.
    if (!m_pForm)
        return;
    for (auto& fly : m_pFly)
        _Remove(fly);
    m_pTotal->SetText(std::to_string(m_info.nTotal));
    m_pReward->SetText(UIText(104020001) + std::to_string(m_info.nReward));
    const int drawsLeft = static_cast<int>(m_info.nDrawsAllowed) - static_cast<int>(m_info.nDrawsUsed);
    m_pDrawBtn->SetText(UIText(104020002) + std::to_string(drawsLeft) + UIText(104020003));
    const bool canDraw = m_info.nDrawsUsed < m_info.nDrawsAllowed;
    m_pDrawBtn->SetIsEnable(canDraw);
    const int freeLeft = static_cast<int>(m_info.nFreeAllowed) - static_cast<int>(m_info.nFreeUsed);
    m_pChangeBtn->SetText(freeLeft < 1 ? UIText(104020005)
                                       : UIText(104020004) + std::to_string(freeLeft) + UIText(104020003));
    m_pChangeBtn->SetIsEnable(true);

    const GlobalData* hintBound = Constant(kHintLevelConstant);
    if (!hintBound)
        return;
    // Hints are for heroes below the level bound; a hero exactly at the bound gets none.
    const bool hints = HeroLevel() < hintBound->value;
    // The reward decides which buttons show. Below 1 there is nothing to receive, so the draw
    // button stands alone; otherwise receive and change replace it.
    if (m_info.nReward < 1) {
        m_pChangeBtn->setVisible(false);
        m_pReceiveBtn->setVisible(false);
        m_pDrawBtn->setVisible(true);
        if (canDraw && hints && !m_pDrawHint)
            m_pDrawHint = CreateStartSprite(m_pDrawBtn);
    }
    else {
        m_pChangeBtn->setVisible(true);
        m_pReceiveBtn->setVisible(true);
        if (hints) {
            // One of the two buttons is pointed at: receive when no free change is left, change
            // while there still is one. The null checks keep a repeated state from stacking a
            // second hint on a button.
            if (freeLeft < 1) {
                if (!m_pReceiveHint)
                    m_pReceiveHint = CreateStartSprite(m_pReceiveBtn);
            }
            else if (!m_pChangeHint)
                m_pChangeHint = CreateStartSprite(m_pChangeBtn);
        }
        m_pReceiveBtn->SetIsEnable(true);
        m_pDrawBtn->setVisible(false);
    }
    _Remove(m_pDrawEffect);

    int count = 0;
    // For ids 3, 0, 5, 0, 1, 2 the sorted list is 0, 0, 1, 2, 3, 5: slots 0 and 1 get the
    // outcome-0 pictures and effect, and count ends at 2. Ids beyond the sixth are ignored, and an
    // id outside 0 to 5 leaves its slot as it was.
    for (size_t i = 0; i < m_info.slotIds.size() && i < static_cast<size_t>(kSlots); ++i) {
        const int outcome = m_info.slotIds[i];
        if (!IsOutcome(outcome))
            continue;
        _Remove(m_pReroll[i]);
        m_pFrame[i]->SetImage(Indexed("pointdownlip_frame_", outcome, ".png"));
        m_pFrame[i]->setVisible(true);
        m_pIcon[i]->SetImage(Indexed("pointdownlip_icon_", outcome, ".png"));
        m_pIcon[i]->setVisible(true);
        if (outcome == 0) {
            if (!m_pZero[i]) {
                if (COneAnimationShow* zero = Effect(kZeroKey, false)) {
                    const engine::Size& size = m_pIcon[i]->getContentSize();
                    zero->setPosition(size.width / 2, size.height / 2);
                    m_pIcon[i]->addChild(zero, 1);
                    m_pZero[i].reset(zero);
                }
            }
            ++count;
        }
    }
    m_pCount->SetText(UIText(104020006) + std::to_string(count) + UIText(104020007));
    m_nZeroCount = count;
    // With six zeros there is nothing left to improve. This has to follow the earlier
    // SetIsEnable(true), which would otherwise undo it.
    if (count == kSlots)
        m_pChangeBtn->SetIsEnable(false);
}

void CDianJiangChunUI::_Pending(unsigned int request, float wait)
{
    // There is room for one waiting request: a second call before the send replaces the message
    // and restarts the wait. The bytes are built now and sent by Update.
    m_pending.ResetData();
    m_pending.PushInt(static_cast<int>(request));
    m_fRequestTimer = wait;
    m_bPending = true;
}

void CDianJiangChunUI::OnStartDJCBtnClicked(CWidget* widget)
{
    (void)widget;
    if (!m_pForm)
        return;
    for (auto& zero : m_pZero)
        _Remove(zero);
    if (!m_pDrawEffect && m_pUpper) {
        if (COneAnimationShow* draw = Effect(kDrawKey, false)) {
            draw->setPosition(PixelToPhysical(kDrawPoint[0]), PixelToPhysical(kDrawPoint[1]));
            m_pUpper->addChild(draw);
            m_pDrawEffect.reset(draw);
        }
    }
    for (CStaticImage* frame : m_pFrame)
        if (frame)
            frame->setVisible(false);
    // The wait gives the shuffle time to be seen before the server is asked; Update sends the
    // request after it.
    _Pending(MsgId::kLuckDrawRoll, kDrawWait);
    // Appended, not replacing: the rolling slots are the ones the server has not settled.
    m_info.slotIds.insert(m_info.slotIds.end(), kSlots, -1);
    if (m_pDrawBtn)
        m_pDrawBtn->SetIsEnable(false);
    _Remove(m_pDrawHint);
}

void CDianJiangChunUI::OnChangeLuckBtnClicked(CWidget* widget)
{
    (void)widget;
    // Checked in order of cost to the player: six zeros need no change, a free change starts at
    // once, and a paid one asks for confirmation if the item is in the bag or offers to buy one if
    // not. The paid paths change nothing here; the change starts when kLuckDrawPaidChange reaches
    // MessageProc.
    if (m_nZeroCount >= kSlots) {
        CReportMessageEvent report;
        report.strText = UIText(104020012);
        report.nType = 0;
        CPublicDispatcher::GetInstance()->DispatchEvent(report);
        return;
    }
    if (m_info.nFreeUsed < m_info.nFreeAllowed) {
        SendMsgDiangJiangChun();
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag && bag->GetItemNum(kChangeItem) >= 1)
        PostTwo(MsgId::kGoldSpendConfirm, kConsumeKind, 0);
    else
        PostTwo(MsgId::kQuickBuy, kChangeItem, 1);
}

void CDianJiangChunUI::SendMsgDiangJiangChun()
{
    for (int i = 0; i < kSlots; ++i) {
        // A slot already showing the effect is not given a second one, and the list may be shorter
        // than six.
        if (m_pReroll[i] || static_cast<size_t>(i) >= m_info.slotIds.size())
            continue;
        const int outcome = m_info.slotIds[i];
        // Slots on outcome 0 are kept as they are, so their frames stay visible while the others
        // roll.
        if (outcome == 0 || !IsOutcome(outcome))
            continue;
        if (m_pUpper) {
            if (COneAnimationShow* reroll = Effect(kRerollKey, false)) {
                // The offset of 30 is added in design pixels, before the conversion: slot 0 at
                // (191, 27) is placed from (221, 57).
                reroll->setPosition(PixelToPhysical(kSlotPoints[i][0] + 30), PixelToPhysical(kSlotPoints[i][1] + 30));
                m_pUpper->addChild(reroll, 1);
                m_pReroll[i].reset(reroll);
            }
        }
        if (m_pFrame[i])
            m_pFrame[i]->setVisible(false);
    }
    _Pending(MsgId::kLuckDrawChangeLuck, kChangeWait);
    // Both buttons stay disabled until the next state enables them again, so neither a second
    // change nor a receipt can start from them during the wait.
    if (m_pChangeBtn)
        m_pChangeBtn->SetIsEnable(false);
    if (m_pReceiveBtn)
        m_pReceiveBtn->SetIsEnable(false);
    _Remove(m_pChangeHint);
    _Remove(m_pReceiveHint);
}

void CDianJiangChunUI::OnReceiveBtnClicked(CWidget* widget)
{
    (void)widget;
    const GlobalData* cap = Constant(kZhenQiCapConstant);
    if (!cap || !m_pForm)
        return;
    CRole* hero = CRole::GetInstance();
    const uint32_t have = static_cast<uint32_t>(hero ? hero->GetZhenQi() : 0);
    // Summed wide: a sum past 32 bits must not wrap under the cap.
    const uint64_t after = static_cast<uint64_t>(have) + static_cast<uint32_t>(m_info.nReward);
    // Reaching the cap exactly is allowed; going over it shows a notice and sends nothing. With
    // 4000000000 held and a reward of 500000000 the wide sum is 4500000000, where 32 bits would
    // have wrapped to 205032704.
    if (after > static_cast<uint32_t>(cap->value)) {
        SendNoticeMsg(1, UIText(104020011).c_str());
        return;
    }
    const engine::Vec2 target = m_pUpper->convertToWorldSpace(m_pTotal->getPosition());
    for (int i = 0; i < kSlots && static_cast<size_t>(i) < m_info.slotIds.size(); ++i) {
        if (m_info.slotIds[i] != 0 || !m_pIcon[i])
            continue;
        COneAnimationShow* fly = Effect(kFlyKey, true);
        if (!fly)
            continue;
        const engine::Size& size = m_pIcon[i]->getContentSize();
        const engine::Vec2 start(size.width / 2, size.height / 2);
        // The flight is a child of the icon and BezierTo moves it in its parent's coordinates, so
        // the world-space target is converted anew for each icon.
        const engine::Vec2 end = m_pIcon[i]->convertToNodeSpace(target);
        long draws[4];
        for (long& d : draws)
            d = Draw();
        engine::BezierConfig path;
        path.endPosition = end;
        FlightControlPoints(start, end, draws, path.controlPoint_1, path.controlPoint_2);
        _Remove(m_pFly[i]);
        fly->setPosition(start);
        m_pIcon[i]->addChild(fly, 50);
        m_pFly[i].reset(fly);
        fly->runAction(engine::BezierTo::create(kFlightTime, path));
    }
    // The wait of 1.0 s is longer than the 0.8 s flight, so the icons have time to arrive before
    // Update sends the receipt.
    m_fReceiveTimer = kReceiveWait;
    m_bReceive = true;
    if (m_pReceiveBtn)
        m_pReceiveBtn->SetIsEnable(false);
    if (m_pChangeBtn)
        m_pChangeBtn->SetIsEnable(false);
    _Remove(m_pReceiveHint);
    _Remove(m_pChangeHint);
}

void CDianJiangChunUI::OnCloseBtnClick(CWidget* widget)
{
    (void)widget;
    // Nothing is torn down inside the button's own callback; the close is just posted as a
    // message.
    SendMsg(MsgId::kLuckDrawClose, nullptr, 0);
}

void CDianJiangChunUI::Update(float dt)
{
    // The timer is lowered and tested in the same call, so the request leaves in the update that
    // takes it below zero. With a wait of 0.5 and steps of 0.2 it runs 0.3, 0.1, -0.1 and is sent
    // on the third update. Clearing m_bPending first makes it a single send.
    if (m_fRequestTimer >= 0.0f) {
        RandomSelectImg();
        m_fRequestTimer -= dt;
    }
    if (m_fRequestTimer < 0.0f && m_bPending) {
        m_bPending = false;
        SendMsgToServer(m_pending.GetData(), static_cast<unsigned int>(m_pending.GetLength()), 0);
    }
    if (m_fReceiveTimer >= 0.0f)
        m_fReceiveTimer -= dt;
    if (m_fReceiveTimer < 0.0f && m_bReceive) {
        m_bReceive = false;
        Request(MsgId::kLuckDrawReceive);
    }
    for (auto& fly : m_pFly)
        if (fly && fly->PlayEnd())
            _Remove(fly);
}

void CDianJiangChunUI::RandomSelectImg()
{
    // Finds the first and last entries that are not 0 and shuffles the icons between them. For 0,
    // 0, 1, 2, 3, 5 these are slots 2 to 5, so the two zeros stand still; after a draw on an empty
    // list the six -1 markers give slots 0 to 5.
    const std::vector<int>& ids = m_info.slotIds;
    int first = 0, last = 0;
    bool any = false;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == 0)
            continue;
        if (!any)
            first = static_cast<int>(i);
        last = static_cast<int>(i);
        any = true;
    }
    // The list can hold more than six entries, while m_pIcon has six; an end outside the slots
    // stops the shuffle before it is used as an index.
    if (!_In(first) || !_In(last))
        return;
    for (int slot = first; slot <= last; ++slot) {
        if (!m_pIcon[slot])
            continue;
        // Draw is never negative, so the remainder is 0 to 5 and names an icon picture that also
        // serves a real outcome.
        m_pIcon[slot]->SetImage(Indexed("pointdownlip_icon_", static_cast<int>(Draw() % kSlots), ".png"));
        m_pIcon[slot]->setVisible(true);
    }
}

engine::RefPtr<COneAnimationShow> CDianJiangChunUI::CreateStartSprite(CButton* button)
{
    engine::RefPtr<COneAnimationShow> hint;
    // An empty result is a normal outcome: the caller's member stays null, so a later state tries
    // to make the hint again.
    if (!m_pForm || !button)
        return hint;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kHintKey, record);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kHintKey + "/");
    if (!show)
        return hint;
    show->SetAnimation(record.ActionID, 0, -1, 0, 0.1f);
    const engine::Size own = show->GetObjectSize(record.ActionID, 0);
    const engine::Size& size = button->getContentSize();
    // Stretches the effect over the button, each axis by itself: an effect of 60 x 80 on a button
    // of 120 x 40 gets scales 2 and 0.5. An empty size would divide by zero, so the scale is then
    // left alone.
    if (own.width > 0 && own.height > 0) {
        show->setScaleX(size.width / own.width);
        show->setScaleY(size.height / own.height);
    }
    show->setVisible(true);
    show->setPosition(size.width / 2, size.height / 2);
    button->addChild(show);
    hint.reset(show);
    return hint;
}

// Used after a failed build as well as by the destructor, so each step accepts things that were
// never made or are already gone.
void CDianJiangChunUI::Clear()
{
    for (auto& reroll : m_pReroll)
        _Remove(reroll);
    _Remove(m_pDrawEffect);
    _Remove(m_pDrawHint);
    _Remove(m_pReceiveHint);
    _Remove(m_pChangeHint);
    // These go with the icons.
    for (auto& zero : m_pZero)
        _Remove(zero);
    for (auto& fly : m_pFly)
        _Remove(fly);
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    // These pointed into the form just released. Nulling them matters because the button handlers,
    // SendMsgDiangJiangChun and RandomSelectImg test them before use.
    m_pDescription = m_pTotal = m_pCount = m_pReward = nullptr;
    m_pUpper = m_pLower = nullptr;
    for (int i = 0; i < kSlots; ++i)
        m_pFrame[i] = m_pIcon[i] = nullptr;
    m_pDrawBtn = m_pReceiveBtn = m_pChangeBtn = m_pCloseBtn = nullptr;
    // Unloaded after the form, whose widgets draw from the sheet. The flag keeps a second Clear
    // from removing frames this panel no longer holds.
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
        m_bSheet = false;
    }
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
        world->SetDJCFormIsOpen(false);
}

} // namespace Dax
