/*
 * Runs the bow panel: it shows the player's bow, its stars, skills and summed values, previews the
 * next bow, and lets the player light the next star. OpenUI asks the server for the state, builds
 * the two forms and draws them with OnUpdate, which runs again on every CArrowUpdate event.
 * OnUpdate fills the preview side and leaves the current bow to OnUpdateCurrentArrow, which OnLeft
 * and OnRight also call to browse lower levels. Pressing the light button sends sparks across the
 * panel; Update collects them, and the request to the server goes out once the last has landed.
 * The state itself belongs to CRoleArrowLogic and is looked up afresh by each handler that needs
 * it.
 */
#include "Logic/RoleArrow/ArrowUI.h"

#include <climits>
#include <cstdio>
#include <string>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Cloak/LegendSheets.h"
#include "Logic/RoleArrow/ArrowTemMgr.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Logic/StarArray/LegendPageParts.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CArrowUI.log";
const char* const kSheet = "ui/bow.plist";
const int kBowFunction = 913;
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

// The format must take exactly one int. The result is cut at 63 characters, which is ample for the
// short file and key names built here.
std::string Fmt(const char* format, int value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

std::string BowSheet(int level) { return Fmt("bow/bow_bow%d.plist", level); }

// Builds a looping-effect node from the record stored under the key. Without an effect manager the
// record keeps its default ActionID and the node is still made; null comes back only when the node
// itself can't be created.
COneAnimationShow* Effect(const char* key, float speed)
{
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, record);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + key + "/");
    if (!show)
        return nullptr;
    show->SetAnimation(record.ActionID, 0, -1, 0, speed);
    return show;
}

engine::Node* PlaySpark() { return Effect("ui/267", 0.1f); }

// Shared by all panels, since it is a file-level variable; SetSparkMaker replaces it and puts
// PlaySpark back when given null, so ShowAnim can call it without a check.
CArrowUI::SparkMaker s_sparkMaker = &PlaySpark;

const ArrowInfo* State()
{
    CRoleArrowLogic* logic = CRoleArrowLogic::GetInstance();
    return logic ? logic->GetArrowInfo() : nullptr;
}

CArrow* LevelRow(int level)
{
    CArrowTemMgr* tables = CArrowTemMgr::GetInstance();
    return tables ? dynamic_cast<CArrow*>(tables->GetArrowObj(EArrow_Level, std::to_string(level))) : nullptr;
}

// Star rows are keyed "group_star", so group 3 and star 5 look up "3_5". An absent row, or one of
// another class, gives null.
CArrow_star* StarRow(int group, int star)
{
    CArrowTemMgr* tables = CArrowTemMgr::GetInstance();
    return tables ? dynamic_cast<CArrow_star*>(
                        tables->GetArrowObj(EArrow_Star, std::to_string(group) + "_" + std::to_string(star)))
                  : nullptr;
}

// The star to light next in the current group. With group 3 and 4 stars lit this is row "3_5";
// with all 7 lit it stays on "3_7", so a finished group still yields a row and OnUpdate can go on
// drawing.
CArrow_star* NextStar(const ArrowInfo& info)
{
    const StarInfo& s = info.stStarinfo;
    return StarRow(s.nStarMainLv, s.nStarSubLv < 7 ? s.nStarSubLv + 1 : s.nStarSubLv);
}

const FightSpiritInfo* Spirits()
{
    CRoleArrowLogic* logic = CRoleArrowLogic::GetInstance();
    return logic ? logic->GetFightSpiritInfo() : nullptr;
}

bool Complete(const ArrowInfo& info) { return info.stStarinfo.nStarMainLv == 7 && info.stStarinfo.nStarSubLv == 7; }

// The six values in the panel's order: maxhp, maxmp, attack, defence, crit, dodge. Held in
// 64 bits: the totals add up table values, which may sit at the end of the int range.
template <class Row>
void Values(const Row* row, long long out[6])
{
    // A null row counts as six zeros, so the summing loops can pass a failed lookup straight in.
    out[0] = row ? row->get_maxhp() : 0;
    out[1] = row ? row->get_maxmp() : 0;
    out[2] = row ? row->get_attack() : 0;
    out[3] = row ? row->get_defence() : 0;
    out[4] = row ? row->get_crit() : 0;
    out[5] = row ? row->get_dodge() : 0;
}

// Treats the widget's position as its lower corner and adds half its size, with the half cut to a
// whole number: x 100 and width 45 give 122.
engine::Vec2 Centre(const CWidget* widget)
{
    const engine::Size& size = widget->getContentSize();
    return engine::Vec2(widget->getPositionX() + static_cast<int>(size.width / 2),
                        widget->getPositionY() + static_cast<int>(size.height / 2));
}

void LightStar(const ArrowInfo& info)
{
    // The lit count is the server's: past the int range there is no star to light.
    const long long star = static_cast<long long>(info.stStarinfo.nStarSubLv) + 1;
    if (star > INT_MAX) {
        Sarnik::CLog::Log(kLog, "CArrowUI: no star after lit count %d", info.stStarinfo.nStarSubLv);
        return;
    }
    // The fields go in a fixed order: message id, group, then the star asked for, which is one
    // past the lit count. Group 3 with 4 lit sends 3 and 5.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kArrowLightStar));
    request.PushInt(info.stStarinfo.nStarMainLv);
    request.PushInt(static_cast<int>(star));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace

void CArrowUI::SetSparkMaker(SparkMaker maker) { s_sparkMaker = maker ? maker : &PlaySpark; }

CArrowUI::CArrowUI()
    : m_pFirstLight(nullptr), m_nBrowsed(0), m_nFinished(0), m_nStarted(0), m_bWaitingLanding(false), m_bOpen(false)
{
    // Icons and covers are indexed by bow level 1 to 7, so slot 0 stays null; the lock arrays
    // below count from 0, with index 0 standing for "lock1".
    for (int i = 0; i < 8; ++i) {
        m_pIcons[i] = nullptr;
        m_pCovers[i] = nullptr;
    }
    for (int i = 0; i < 6; ++i) {
        m_pLocks[i] = nullptr;
        m_pLockLights[i] = nullptr;
    }
}

CArrowUI::~CArrowUI()
{
    if (LegendAssetPresent(kSheet)) {
        UnloadLegendSheet(kSheet);
        for (int level = 0; level <= 7; ++level)
            UnloadLegendSheet(BowSheet(level));
    }
    CloseUI();
}

template <class T>
T* CArrowUI::_Find(CWidgetForm* form, const std::string& name) const
{
    return LegendNeed<T>(form, name);
}

// Sets the text before measuring, since the wrap width is taken from the label's size with the new
// text in it. A null label is ignored, which lets callers pass a _Find result directly.
void CArrowUI::_Text(CStaticText* label, const std::string& text)
{
    if (!label)
        return;
    label->SetText(text);
    label->SetReturnWidth(label->getContentSize().width);
}

bool CArrowUI::OpenUI()
{
    // Both sheets have to be there before any form is built. If one fails, the close message tells
    // the rest of the game that the panel isn't opening.
    if (!LoadLegendSheet(kSheet) || !LoadLegendSheet(BowSheet(1))) {
        SendMsg(MsgId::kArrowPanelClose, nullptr, 0);
        return false;
    }
    CDataBuff query;
    query.PushInt(static_cast<int>(MsgId::kArrowQuery));
    SendMsgToServer(query.GetData(), static_cast<unsigned int>(query.GetLength()));
    m_pMainForm = CWidgetForm::Node("ui/bow.ui");
    m_pFormArrow = CWidgetForm::Node("ui/bow_1.ui");
    if (!m_pMainForm || !m_pFormArrow) {
        Sarnik::CLog::Log(kLog, "CArrowUI::OpenUI %s failed", m_pMainForm ? "ui/bow_1.ui" : "ui/bow.ui");
        // Both references are dropped together, because CloseUI takes a null m_pMainForm to mean
        // there is nothing to take down.
        m_pMainForm = nullptr;
        m_pFormArrow = nullptr;
        return false;
    }
    CWidgetForm* content = m_pFormArrow.get();
    if (CButton* spirit = _Find<CButton>(content, "currency_btn211")) {
        spirit->SetText(UIText(109010002));
        spirit->SetEventListener(this, static_cast<WidgetCallBack>(&CArrowUI::OnGetZhanHun));
    }
    _Text(_Find<CStaticText>(m_pMainForm.get(), "static_txt1"), UIText(109010001));
    if (CButton* left = _Find<CButton>(content, "currency_btn_left_u1"))
        left->SetEventListener(this, static_cast<WidgetCallBack>(&CArrowUI::OnLeft));
    if (CButton* right = _Find<CButton>(content, "currency_btn_right_u1"))
        right->SetEventListener(this, static_cast<WidgetCallBack>(&CArrowUI::OnRight));
    if (CButton* light = _Find<CButton>(content, "currency_btn212"))
        light->SetEventListener(this, static_cast<WidgetCallBack>(&CArrowUI::OnJiHuo));
    if (CButton* close = _Find<CButton>(m_pMainForm.get(), "currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CArrowUI::OnClose));
    if (CButton* help = _Find<CButton>(m_pMainForm.get(), "currency_btn_bangzhu_d1")) {
        help->setTag(103220055);
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            help->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    }
    // The resting positions are read before the first OnUpdate, because _Float sets the bows
    // moving from then on. Read later, they could be taken in mid-movement and the bow would
    // settle in a shifted place.
    if (CStaticImage* bow = _Find<CStaticImage>(content, "bow_bow11"))
        m_bowPos = bow->getPosition();
    if (CStaticImage* next = _Find<CStaticImage>(content, "bow_bow12"))
        m_nextBowPos = next->getPosition();
    OnUpdate();
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CArrowUI::ArrowUpdate);
    if (CWidgetForm* holder = _Find<CWidgetForm>(m_pMainForm.get(), "form1"))
        holder->addChild(content);
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance())
        registry->addChild(m_pMainForm.get());
    m_bOpen = true;
    return true;
}

void CArrowUI::CloseUI()
{
    // Done ahead of the early return, so update events stop reaching this object whether or not
    // the forms exist.
    m_listeners.Clear();
    if (!m_pMainForm)
        return;
    // A closed panel asks for nothing: its sparks go without a request.
    for (SFlight& f : m_flights)
        if (f.spark && f.spark->getParent())
            f.spark->removeFromParentAndCleanup(true);
    m_flights.clear();
    m_bWaitingLanding = false;
    // The local reference keeps the form alive after the member is cleared, so it can still be
    // detached from its parent below.
    engine::RefPtr<CWidgetForm> main = m_pMainForm;
    m_pMainForm = nullptr;
    m_pFormArrow = nullptr;
    if (main->getParent())
        main->removeFromParentAndCleanup(true);
    m_bOpen = false;
}

// Drives the landing of the sparks: without these calls the finished sparks stay on the panel and
// the waiting star request isn't sent.
void CArrowUI::Update(float) { ClearAnim(false); }

void CArrowUI::ArrowUpdate(CArrowUpdate&) { OnUpdate(); }

// Swaps the bow picture to another level's sheet. The sheets for levels 0 to 7 are all unloaded
// first, so they don't pile up while the player browses. False means the sheet for the level
// didn't load, and the image is left untouched.
bool CArrowUI::_LoadBowSheet(int level, CStaticImage* image)
{
    for (int n = 0; n <= 7; ++n)
        UnloadLegendSheet(BowSheet(n));
    if (!LoadLegendSheet(BowSheet(level)))
        return false;
    if (image) {
        image->SetImage("");
        image->SetImage(Fmt("bow_bow%d.png", level));
    }
    return true;
}

// Bobs the image up by 5 units and back, one second each way, without end. Old actions are stopped
// and the saved position restored first; otherwise each refresh would stack another movement or
// start from wherever the last one had got to.
void CArrowUI::_Float(CStaticImage* image, const engine::Vec2& saved)
{
    if (!image)
        return;
    image->stopAllActions();
    image->setPosition(saved);
    image->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Vec2(saved.x, saved.y + PixelToPhysical(5))),
        engine::MoveTo::create(1.0f, saved))));
}

// Adds a glow centred on the image, hidden at first; OnUpdateCurrentArrow decides which glow
// shows. A null image, or an effect that can't be made, gives null.
engine::Node* CArrowUI::_Highlight(CStaticImage* image)
{
    COneAnimationShow* light = image ? Effect("ui/gjtx", 0.2f) : nullptr;
    if (!light)
        return nullptr;
    light->setVisible(false);
    const engine::Size& size = image->getContentSize();
    light->setPosition(size.width / 2, size.height / 2);
    image->addChild(light, 2);
    return light;
}

void CArrowUI::OnUpdate()
{
    const ArrowInfo* info = State();
    if (!info || !m_pFormArrow)
        return;
    const int L = info->nArrowlv;
    // Without a row for the current level and one for the next star there is nothing consistent to
    // draw, so the panel is left as it stands.
    CArrow_star* next = NextStar(*info);
    if (!LevelRow(L) || !next)
        return;
    CWidgetForm* content = m_pFormArrow.get();
    // A refresh always returns to the player's own level, even if a lower one was being browsed.
    // That is the highest level to browse, hence the hidden right arrow.
    m_nBrowsed = L;
    if (CButton* left = _Find<CButton>(content, "currency_btn_left_u1"))
        left->setVisible(m_nBrowsed > 0);
    if (CButton* right = _Find<CButton>(content, "currency_btn_right_u1"))
        right->setVisible(false);
    _Text(_Find<CStaticText>(m_pMainForm.get(), "currency_frame_91"), UIText(109010001));
    const FightSpiritInfo* spirits = Spirits();
    _Text(_Find<CStaticText>(content, "static_txt5"), std::to_string(spirits ? spirits->nNum : 0));
    _Text(_Find<CStaticText>(content, "static_txt2"), UIText(109010003));
    OnUpdateCurrentArrow(L, false);
    // OnUpdateCurrentArrow sends the close message when a bow sheet fails to load. If handling it
    // has already closed the panel, content no longer points to a form this object holds, so
    // nothing more may be drawn.
    if (!m_pFormArrow)
        return;
    _Text(_Find<CStaticText>(content, "static_txt21"), UIText(109010017));
    CStaticText* need = _Find<CStaticText>(content, "static_txt7");
    if (need) {
        // Red when the player has fewer spirits than the star costs, white otherwise: with 30 held
        // and a cost of 50 it is red, and at exactly 50 it is white. Without spirit data the
        // colour is left alone.
        if (spirits)
            need->SetColor(spirits->nNum < next->get_neednum() ? kRed : kWhite);
        _Text(need, FormatUIText(UIText(109010019), {next->get_neednum()}));
    }
    CButton* light = _Find<CButton>(content, "currency_btn212");
    if (light && spirits)
        light->SetIsEnable(spirits->nNum >= next->get_neednum());
    _Text(_Find<CStaticText>(content, "static_txt22"), UIText(109010020));
    // Level 7 is the last, so there the preview stays on 7 instead of looking up a level 8.
    const int nextLevel = L < 7 ? L + 1 : L;
    CArrow* nextRow = LevelRow(nextLevel);
    if (!nextRow)
        return;
    _Text(_Find<CStaticText>(content, "static_txt23"), UIText(109010021));
    _Text(_Find<CStaticText>(content, "static_txt24"), UIText(109010022));
    // Both lists follow the order that Values fills, not the numbering of the labels: index 1 is
    // maxmp and goes to "static_txt26" and "static_txt12". The text ids from 109010010 run in the
    // same order.
    const char* const sums[6] = {"static_txt25", "static_txt26", "static_txt27", "static_txt28", "static_txt29", "static_txt30"};
    const char* const stars[6] = {"static_txt9", "static_txt12", "static_txt10", "static_txt13", "static_txt11", "static_txt14"};
    // With group 7 and star 7 reached there is no further bow: the preview values become zeros,
    // the cost and star name are hidden, and a finished picture replaces the next bow.
    if (Complete(*info)) {
        for (int i = 0; i < 6; ++i) {
            _Text(_Find<CStaticText>(content, sums[i]), FormatUIText(UIText(109010010 + i), {0}));
            _Text(_Find<CStaticText>(content, stars[i]), FormatUIText(UIText(109010010 + i), {0}));
        }
        for (const char* hidden : {"21", "static_txt7", "static_txt6"})
            if (CWidget* w = _Find<CWidget>(content, hidden))
                w->setVisible(false);
        if (CStaticImage* bow = _Find<CStaticImage>(content, "bow_bow12"))
            bow->SetImage("yidamanji.png");
        return;
    }
    // The preview total is the current level's row plus all seven stars of the current group, lit
    // or not. For example, an attack of 100 and seven stars of 10 each show 170.
    long long totals[6];
    Values(LevelRow(L), totals);
    for (int s = 1; s <= 7; ++s) {
        long long add[6];
        Values(StarRow(info->stStarinfo.nStarMainLv, s), add);
        for (int i = 0; i < 6; ++i)
            totals[i] += add[i];
    }
    for (int i = 0; i < 6; ++i)
        _Text(_Find<CStaticText>(content, sums[i]), FormatUIText(UIText(109010010 + i), {totals[i]}));
    if (CStaticImage* numeral = _Find<CStaticImage>(content, "21")) {
        numeral->SetImage(Fmt("%d.png", nextLevel));
        numeral->setVisible(true);
    }
    CStaticImage* nextBow = _Find<CStaticImage>(content, "bow_bow12");
    // This unloads the sheet that OnUpdateCurrentArrow has just used for the current bow, so the
    // current bow has to be drawn first. On failure the cost, name and star values below are not
    // refreshed.
    if (!_LoadBowSheet(nextLevel, nextBow))
        return;
    _Float(nextBow, m_nextBowPos);
    if (need) {
        need->setVisible(true);
    }
    if (CStaticText* name = _Find<CStaticText>(content, "static_txt6")) {
        _Text(name, FormatUIValues(UIText(109010018), {next->get_star_name()}, 1024));
        name->setVisible(true);
    }
    // These labels show what the next star alone adds, apart from the full-group totals above.
    long long nextValues[6];
    Values(next, nextValues);
    for (int i = 0; i < 6; ++i)
        _Text(_Find<CStaticText>(content, stars[i]), FormatUIText(UIText(109010010 + i), {nextValues[i]}));
}

// Draws the left side for one level. With browsing false it shows the real progress inside the
// current group; with browsing true it shows the level with its groups complete. It returns
// without drawing if the state, the level's row or the form is absent.
void CArrowUI::OnUpdateCurrentArrow(int level, bool browsing)
{
    const ArrowInfo* info = State();
    CArrow* row = LevelRow(level);
    if (!info || !row || !m_pFormArrow)
        return;
    CWidgetForm* content = m_pFormArrow.get();
    const int L = info->nArrowlv, G = info->stStarinfo.nStarMainLv, S = info->stStarinfo.nStarSubLv;
    // g and s bound the star sum below and v picks the numeral and bow picture. Browsing level 2
    // gives groups 1 and 2 with 7 stars each; the live view uses the server's group and lit count.
    const int g = browsing ? level : G, s = browsing ? 7 : S, v = browsing ? level : L;
    const bool complete = Complete(*info);
    CButton* light = _Find<CButton>(content, "currency_btn212");
    CStaticImage* stamp = _Find<CStaticImage>(content, "yidamanji1");
    CStaticImage* first = _Find<CStaticImage>(content, "bow_xiu_11");
    CStaticImage* group = _Find<CStaticImage>(content, "bow_xing_11");
    for (int i = 0; i < 6; ++i)
        m_pLocks[i] = _Find<CStaticImage>(content, "lock" + std::to_string(i + 1));
    // The player's own level shows locks, glows and the light button; a lower level goes to the
    // else branch, where everything is drawn as finished.
    if (L <= level) {
        if (stamp)
            stamp->setVisible(false);
        if (light) {
            light->setVisible(true);
            const FightSpiritInfo* spirits = Spirits();
            CArrow_star* next = NextStar(*info);
            light->SetIsEnable(spirits && next && spirits->nNum >= next->get_neednum());
        }
        // Every slot goes back to the lock picture before the open ones are redrawn, so none stays
        // open from a lower level browsed earlier.
        for (int i = 0; i < 6; ++i)
            if (m_pLocks[i]) {
                m_pLocks[i]->SetImage("lock.png");
                if (!m_pLockLights[i])
                    m_pLockLights[i] = _Highlight(m_pLocks[i]);
            }
        if (!m_pFirstLight)
            m_pFirstLight = _Highlight(first);
        // Opens one slot for each lit star. The bound of 6 matters because S can be 7, while there
        // are only six locks; the first star has its own image, "bow_xiu_11".
        for (int n = 1; n <= S && n <= 6; ++n)
            if (m_pLocks[n - 1])
                m_pLocks[n - 1]->SetImage(Fmt("bow_xiu_%d.png", G));
        // All glows go off first, so at most one shows afterwards: the slot the next star will
        // land on. With S = 0 that is the first image, with S = 3 it is "lock3", and with S = 7
        // none glows. OnJiHuo aims its sparks by the same rule.
        for (engine::Node* lit : m_pLockLights)
            if (lit)
                lit->setVisible(false);
        if (m_pFirstLight)
            m_pFirstLight->setVisible(S == 0);
        if (S >= 1 && S <= 6 && m_pLockLights[S - 1])
            m_pLockLights[S - 1]->setVisible(true);
        if (group)
            group->SetImage(Fmt("bow_xing_%d.png", G));
        if (first)
            first->SetImage(Fmt("bow_xiu_%d.png", G));
    } else {
        if (stamp)
            stamp->setVisible(true);
        if (light) {
            light->setVisible(false);
            light->SetIsEnable(false);
        }
        // A lower level is finished, so its six slots are all open. Pictures are numbered by
        // group, and the group shown with a level is one higher: level 2 uses "bow_xiu_3.png".
        for (CStaticImage* lock : m_pLocks)
            if (lock)
                lock->SetImage(Fmt("bow_xiu_%d.png", level + 1));
        if (group)
            group->SetImage(Fmt("bow_xing_%d.png", level + 1));
        if (first)
            first->SetImage(Fmt("bow_xiu_%d.png", level + 1));
        for (engine::Node* lit : m_pLockLights)
            if (lit)
                lit->setVisible(false);
        if (m_pFirstLight)
            m_pFirstLight->setVisible(false);
    }
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    for (int k = 1; k <= 7; ++k) {
        CIcon* icon = _Find<CIcon>(content, "icon" + std::to_string(k));
        m_pIcons[k] = icon;
        if (!icon)
            continue;
        // Icon k shows the skill named in level k's row. The column is text, and atoi turns text
        // that isn't a number into 0, which is then looked up like any other id.
        CArrow* owner = LevelRow(k);
        const SkillData_add* skill = owner && skills ? skills->GetSkillData(std::atoi(owner->get_ownskill().c_str())) : nullptr;
        if (skill) {
            // OnShowTips reads the skill id back from this key, so it has to be set before the
            // icon can be clicked usefully.
            icon->setKey(skill->nSkillId);
            icon->SetForeImage("skill_60_" + std::to_string(skill->nSkillId) + ".png");
        }
        if (!m_pCovers[k]) {
            const engine::Size& size = icon->getContentSize();
            m_pCovers[k] = engine::ColorLayer::create(engine::Color4B(70, 70, 70, 200), size.width, size.height);
            if (m_pCovers[k]) {
                m_pCovers[k]->setPosition(icon->getPosition());
                content->addChild(m_pCovers[k]);
            }
        }
    }
    for (int k = 1; k <= 7; ++k) {
        // The groups below G are done; G is the server's, so no arithmetic on it.
        if (!(k < G || (k == 7 && complete)))
            continue;
        if (m_pCovers[k])
            m_pCovers[k]->setVisible(false);
        // Covered icons get no listener and so open no tips. With G = 4, icons 1 to 3 are
        // uncovered and clickable; icon 7 has no later group to prove it done, so it waits for the
        // complete state.
        if (m_pIcons[k])
            m_pIcons[k]->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CArrowUI::OnShowTips));
    }
    // Placed after the level branches because it overrides them: at full completion the player's
    // own level is also stamped and loses its light button.
    if (complete) {
        if (stamp)
            stamp->setVisible(true);
        if (light) {
            light->setVisible(false);
            light->SetIsEnable(false);
        }
    }
    long long totals[6];
    Values(row, totals);
    // Groups before the last count with all 7 stars, the last with s. With g = 3 and s = 4 that
    // adds 7 + 7 + 4 = 18 star rows to the level row. With g = 0 the loop doesn't run and the
    // level row stands alone.
    for (int grp = 1; grp <= g; ++grp)
        for (int st = 1; st <= (grp < g ? 7 : s); ++st) {
            long long add[6];
            Values(StarRow(grp, st), add);
            for (int i = 0; i < 6; ++i)
                totals[i] += add[i];
        }
    // Again in the order of Values: index 1, maxmp, goes to "static_txt18" with text id 109010005.
    const char* const names[6] = {"static_txt15", "static_txt18", "static_txt16", "static_txt19", "static_txt17", "static_txt20"};
    for (int i = 0; i < 6; ++i)
        _Text(_Find<CStaticText>(content, names[i]), FormatUIText(UIText(109010004 + i), {totals[i]}));
    _Text(_Find<CStaticText>(content, "static_txt3"), UIText(109010016));
    const SkillData_add* own = skills ? skills->GetSkillData(std::atoi(row->get_ownskill().c_str())) : nullptr;
    _Text(_Find<CStaticText>(content, "static_txt4"), own ? own->strName : UIText(103520026));
    if (CStaticImage* numeral = _Find<CStaticImage>(content, "11"))
        numeral->SetImage(Fmt("%d.png", v));
    CStaticImage* bow = _Find<CStaticImage>(content, "bow_bow11");
    if (!_LoadBowSheet(v, bow)) {
        // The bow can't be drawn without its sheet, so the panel asks to be closed. The handler
        // may drop the forms, so nothing here touches them after this call.
        SendMsg(MsgId::kArrowPanelClose, nullptr, 0);
        return;
    }
    _Float(bow, m_bowPos);
}

void CArrowUI::OnLeft(CWidget*)
{
    const ArrowInfo* info = State();
    if (!info || !m_pFormArrow)
        return;
    CButton* left = _Find<CButton>(m_pFormArrow.get(), "currency_btn_left_u1");
    // Level 0 is the lowest page. A press there changes no level but still redraws it.
    if (m_nBrowsed > 0) {
        --m_nBrowsed;
        if (m_nBrowsed == 0 && left)
            left->setVisible(false);
    }
    // The right arrow shows whenever the page differs from the player's own level, read anew here
    // because the state can change between presses.
    if (CButton* right = _Find<CButton>(m_pFormArrow.get(), "currency_btn_right_u1"))
        right->setVisible(m_nBrowsed != info->nArrowlv);
    OnUpdateCurrentArrow(m_nBrowsed, true);
}

void CArrowUI::OnRight(CWidget*)
{
    const ArrowInfo* info = State();
    if (!info || !m_pFormArrow)
        return;
    CButton* right = _Find<CButton>(m_pFormArrow.get(), "currency_btn_right_u1");
    // Browsing stops at the player's own level. That page is also drawn with browsing set, so its
    // totals cover whole groups up to the level; the next OnUpdate brings back the live progress.
    if (m_nBrowsed < info->nArrowlv) {
        ++m_nBrowsed;
        if (m_nBrowsed == info->nArrowlv && right)
            right->setVisible(false);
    }
    if (CButton* left = _Find<CButton>(m_pFormArrow.get(), "currency_btn_left_u1"))
        left->setVisible(m_nBrowsed > 0);
    OnUpdateCurrentArrow(m_nBrowsed, true);
}

// Starts the sparks that fly from the spirit count to the slot of the next star. All lookups come
// before the first spark is made, so an early return leaves no half-started flight and no request.
void CArrowUI::OnJiHuo(CWidget*)
{
    const ArrowInfo* info = State();
    CWidgetForm* content = m_pFormArrow.get();
    CStaticText* count = _Find<CStaticText>(content, "static_txt5");
    if (!info || !count)
        return;
    const int S = info->stStarinfo.nStarSubLv;
    const engine::Vec2 start = Centre(count);
    engine::Vec2 target;
    if (S == 0) {
        CStaticImage* first = _Find<CStaticImage>(content, "bow_xiu_11");
        if (!first)
            return;
        target = Centre(first);
    } else {
        CStaticImage* locks[6];
        // All six locks must be found, even though just one becomes the target.
        for (int i = 0; i < 6; ++i) {
            locks[i] = _Find<CStaticImage>(content, "lock" + std::to_string(i + 1));
            if (!locks[i])
                return;
        }
        // The lit count comes from the server: only 1 to 6 name a slot.
        if (S < 1 || S > 6)
            return;
        // With 3 stars lit the target is "lock3", index 2, the slot that glows.
        target = Centre(locks[S - 1]);
    }
    // Counts only the sparks that were really made, since ShowAnim may return null; the choice
    // below depends on it.
    m_nStarted = 0;
    for (int i = 0; i < kSparks; ++i)
        if (engine::Node* spark = ShowAnim(start, target, 0.f)) {
            content->addChild(spark);
            ++m_nStarted;
        }
    m_nFinished = 0;
    // Stays off until a redraw sets it again from the spirit count, which keeps the same press
    // from being repeated while the sparks fly.
    if (CButton* light = _Find<CButton>(content, "currency_btn212"))
        light->SetIsEnable(false);
    // Whatever could be made asks once it has landed; nothing made asks at once.
    if (m_nStarted == 0)
        LightStar(*info);
    else
        m_bWaitingLanding = true;
}

// Makes one spark, starts it on a curved path and records it in m_flights. It doesn't attach the
// spark to anything: the caller has to add it to the panel. Null means no spark was made and no
// flight recorded.
engine::Node* CArrowUI::ShowAnim(const engine::Vec2& from, const engine::Vec2& to, float delay)
{
    // The vertical span is taken the other way round, start minus end, because the control points
    // below move down from the start and up from the end.
    const int spanX = static_cast<int>(to.x - from.x);
    const int spanY = static_cast<int>(from.y - to.y);
    long draws[4];
    for (long& d : draws)
        d = os::lrand48();
    // Guards against a remainder by zero when both ends share a coordinate. The remainder takes
    // the sign of the draw, not of the span: a draw of 250 gives 50 for a span of 100 and also for
    // -100.
    auto offset = [](long draw, int span) { return span == 0 ? 0 : static_cast<int>(draw % span); };
    engine::BezierConfig path;
    path.endPosition = to;
    path.controlPoint_1 = engine::Vec2(from.x + offset(draws[0], spanX), from.y - offset(draws[1], spanY));
    path.controlPoint_2 = engine::Vec2(to.x - offset(draws[2], spanX), to.y + offset(draws[3], spanY));
    engine::Node* spark = s_sparkMaker();
    if (!spark)
        return nullptr;
    spark->setVisible(true);
    spark->setPosition(from);
    engine::Action* action = engine::Sequence::create(engine::Delay::create(delay), engine::BezierTo::create(1.0f, path));
    SFlight flight;
    // ClearAnim asks this action whether the flight is over, and finds the node to remove through
    // the spark beside it.
    flight.action = action;
    flight.spark = spark;
    flight.control1 = path.controlPoint_1;
    flight.control2 = path.controlPoint_2;
    flight.end = to;
    spark->runAction(action);
    m_flights.push_back(flight);
    return spark;
}

// Removes landed sparks, or all of them when forced. A forced clear sends no request, even if one
// is waiting.
void CArrowUI::ClearAnim(bool force)
{
    if (m_flights.empty())
        return;
    for (auto it = m_flights.begin(); it != m_flights.end();) {
        if (!force && !it->action->isDone()) {
            ++it;
            continue;
        }
        if (it->spark && it->spark->getParent())
            it->spark->removeFromParentAndCleanup(true);
        // erase returns the following entry, so the iterator moves on by itself only in the branch
        // that keeps the spark.
        it = m_flights.erase(it);
        ++m_nFinished;
    }
    // Holds back until the last spark has gone, so a whole batch leads to one request. The flag is
    // cleared before sending, so later calls don't ask again.
    if (!force && m_flights.empty() && m_bWaitingLanding) {
        m_bWaitingLanding = false;
        // Read at landing time, not at the press, so the star asked for follows the lit count as
        // it stands now.
        if (const ArrowInfo* info = State())
            LightStar(*info);
    }
}

void CArrowUI::OnShowTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!icon || !skills || !tips)
        return;
    const int id = icon->getKey();
    CDataBuff key;
    // The tips look up a text key made of the skill id and "_1", so id 305 is sent as "305_1".
    key.PushString(Fmt("%d_1", id));
    const SkillData_add* skill = skills->GetSkillData(id);
    if (!skill)
        return;
    // The skill's kind picks the tip window; a kind other than 1 or 2 shows nothing.
    if (skill->cKind == 1)
        tips->ShowHorseWeaGroupTips(key.GetData(), static_cast<unsigned int>(key.GetLength()));
    else if (skill->cKind == 2)
        tips->ShowHorseWeaPassSkillTips(key.GetData(), static_cast<unsigned int>(key.GetLength()));
}

void CArrowUI::OnGetZhanHun(CWidget*)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    // The message goes out only if the guide reports this function as open; without a guide the
    // press does nothing.
    if (guide && guide->GetFunIsOpen(kBowFunction))
        SendMsg(MsgId::kPresageSevenWarrior, nullptr, 0);
}

void CArrowUI::OnClose(CWidget*) { SendMsg(MsgId::kArrowPanelClose, nullptr, 0); }

} // namespace Dax
