/*
 * Runs the mount skill training panel as a draw on three reels. A click asks the server for a draw
 * or opens a spending confirmation; UpdateSkillList stores each result by reel and starts the
 * spin. Update then moves the strips frame by frame until the last one passes its stop, which
 * starts the floating texts, announces a level noted by LeveRecord, enables the buttons and
 * refreshes the cool-down box. Init has to succeed before the other methods have widgets to work
 * on. The next reel and the cool-down's part of a second are file statics and outlive a single
 * panel.
 */
#include "Logic/Mount/HorseSkillUpPanel.h"

#include <climits>
#include <string>

#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CHorseSkillUpPanel::kLayout = "ui/player_mounts_jnsj.ui";
const char* const CHorseSkillUpPanel::kReelLayout = "ui/player_mounts_jnyjtb.ui";
const char* const CHorseSkillUpPanel::kSheet = "ui/mounts.plist";

namespace {

const char* const kLog = "HorseSkillUpPanel";
const char* const kTexture = "ui/mounts.pvr";
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGrey{50, 50, 50};
const int kFillerBase = 20001;
const int kFillers = 12;
const float kFloatSeconds = 1.5f;
const float kLevelSeconds = 2.f;
const int kEffectZ = 100;
// The tag doubles as the index into m_slots: 0 to 2 are the reels' floating texts, 3 the combined
// effect, 4 the level effect. EffectTimer removes children by that index, so the two numberings
// must stay equal.
const int kLevelTag = 4;
const int kPairTag = 3;
// An icon's skill picture, replaced by the next refresh.
const int kSkillSpriteTag = 611;

// The reel, counted from 1, that takes the next result. It is shared by all panels, so a reopened
// panel carries on where the last one stopped until ResetShared.
int s_nNextReel = 1;
float s_fCdAccumulator = 0.f;

void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

// A server request without arguments is just its own id as the first int of the buffer; Post, in
// contrast, passes the id beside the payload to the client's handlers.
void Request(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void Report(const std::string& text)
{
    CReportMessageEvent event;
    event.strText = text;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Null without a hero, before the hero has a mount record, or when the record is of another type;
// callers test for it each time because the record can be replaced.
SRoleHorseInfo* HeroHorse()
{
    CRole* hero = CRole::GetInstance();
    return hero ? dynamic_cast<SRoleHorseInfo*>(hero->GetHorseInfo()) : nullptr;
}

std::string SkillPicture(int skillId) { return FormatUIValues("skill_60_%d.png", {skillId}); }

// The remainder runs from 0 to 11, so the pictures are skill_60_20001.png to skill_60_20012.png. A
// larger kFillers needs a picture for each added number.
std::string Filler() { return SkillPicture(kFillerBase + static_cast<int>(os::lrand48() % kFillers)); }

// False when the strip or its cell is missing.
bool SetCell(CWidgetForm* strip, int cell, const std::string& picture)
{
    CStaticImage* image =
        strip ? dynamic_cast<CStaticImage*>(strip->GetChild(FormatUIValues("currency_grid_mask%d", {cell}))) : nullptr;
    if (!image)
        return false;
    image->SetImage(picture);
    return true;
}

// Whole seconds of wall time, the unit of m_nLastClick and kDrawGuardSeconds.
long long Now() { return os::WallMillis() / 1000; }

// Without the manager the caller gets a default-built SEffectInfo, so its scale and action are
// whatever that type starts with.
SEffectInfo Effect(const std::string& key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

std::string SkillName(int skillId)
{
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    const SkillData_add* row = skills ? skills->GetSkillData(skillId) : nullptr;
    return row ? row->strName : std::string();
}

} // namespace

void CHorseSkillUpPanel::ResetShared()
{
    s_nNextReel = 1;
    s_fCdAccumulator = 0.f;
}

int CHorseSkillUpPanel::GetNextReel() { return s_nNextReel; }

CHorseSkillUpPanel::CHorseSkillUpPanel() {}

// The panel lets go of its scroll pointers and strips before the window closes, and drops the
// sprite frames and their texture after it, when the window's widgets no longer need them. The
// event 1018 with 2 pairs with the 1018 with 1 raised at the end of OpenSkillUpPanel.
CHorseSkillUpPanel::~CHorseSkillUpPanel()
{
    RaiseOperatorEvent(1018, 2);
    for (int k = 0; k < kReels; ++k) {
        m_pScrolls[k] = nullptr;
        m_reels[k] = nullptr;
    }
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
}

// Reels are numbered from 1 here, in the layout names and in m_mapResults, while the arrays start
// at 0: reel 3 is m_reels[2]. A number outside the range gives null.
CWidgetForm* CHorseSkillUpPanel::GetReel(int k) const { return k >= 1 && k <= kReels ? m_reels[k - 1].get() : nullptr; }

CWidgetForm* CHorseSkillUpPanel::_EffectForm() const
{
    return m_window.IsPlaced() ? m_window.Find<CWidgetForm>("form_jineng") : nullptr;
}

// Loads the layout, sets captions, binds the needed widgets, puts a strip into each reel and
// places the window last, so a failed step returns false with nothing placed. A missing caption is
// only skipped, whereas a missing bound widget fails the whole call. A second call on a placed
// window returns true at once.
bool CHorseSkillUpPanel::Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (m_window.IsPlaced())
        return true;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "CHorseSkillUpPanel::Init %s cannot be read", kLayout);
        return false;
    }
    static const struct {
        const char* name;
        int text;
    } kCaptions[] = {{"static_txt_ts02", 100210048}, {"static_txt_ts", 100210049},
                     {"mounts_btn_ljqc_u1", 100210050}, {"static_txt_sj06", 100210051},
                     {"static_txt_sj04", 100210052}, {"static_txt_sj02", 100210053},
                     {"static_txt_mc", 100210054},   {"static_txt_jrydcs", 100210055},
                     {"static_txt_ldg02", 100210056}, {"static_txt_ldg", 100210057},
                     {"static_txt_xylzwz_4", 100210058}, {"mounts_btn_xylz_u1", 100210061},
                     {"static_txt_tsxx01", 100210062}, {"static_txt_biaoti", 100210063}};
    for (const auto& c : kCaptions) {
        CStaticText* text = m_window.Find<CStaticText>(c.name);
        if (!text)
            continue;
        if (CStrengthSidePanel::SetWord(text, c.text))
            text->SetReturnWidth(text->getContentSize().width);
    }

    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("mounts_btn_lagan_u1", m_pRod);
    m_window.Bind("mounts_btn_xylz_u1", m_pPente);
    m_window.Bind("static_txt_biaoti", m_pTitle);
    m_window.Bind("static_txt_tsxx01", m_pExplain);
    m_window.Bind("mounts_btn_ljqc_u1", m_pClear);
    for (int k = 1; k <= kReels; ++k) {
        const std::string name = FormatUIValues("flip_area_jn0%d", {k});
        m_window.Bind(name.c_str(), m_pScrolls[k - 1]);
    }
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CHorseSkillUpPanel::Init a button, text or reel of %s is missing", kLayout);
        return false;
    }
    typedef void (CObjectBase::*Handler)(CWidget*);
    m_pClose->SetEventListener(this, static_cast<Handler>(&CHorseSkillUpPanel::OnCloseBtnClicked));
    m_pRod->SetEventListener(this, static_cast<Handler>(&CHorseSkillUpPanel::OnLuckyRodClicked));
    m_pPente->SetEventListener(this, static_cast<Handler>(&CHorseSkillUpPanel::OnLuckyPenteClicked));
    // The title and the explanation already got a caption from the table above; these words
    // replace them. The explanation's width is set before its text.
    CStrengthSidePanel::SetWord(m_pTitle, 100420016);
    m_pExplain->SetReturnWidth(PixelToPhysical(376.f));
    CStrengthSidePanel::SetWord(m_pExplain, 100420017);
    m_pClear->SetEventListener(this, static_cast<Handler>(&CHorseSkillUpPanel::OnClearCDClicked));

    for (int k = 1; k <= kReels; ++k) {
        engine::RefPtr<CWidgetForm> strip(CWidgetForm::Node(kReelLayout));
        CStaticImage* first = strip ? dynamic_cast<CStaticImage*>(strip->GetChild("currency_grid_mask1")) : nullptr;
        if (!first) {
            engine::Log::print(kLog, "CHorseSkillUpPanel::Init reel %d: %s or its first cell is missing", k,
                               kReelLayout);
            return false;
        }
        // The strip is held here as well as by its scroll widget, because the spin moves the strip
        // directly through GetReel and not through the scroll widget.
        m_reels[k - 1] = strip;
        first->SetImage(Filler());
        CScrollWidget* scroll = m_pScrolls[k - 1];
        scroll->SetIsEnable(false);
        scroll->SetContainer(strip.get());
        scroll->SetDirection(1);
        scroll->SetCanFreeMove(true);
        scroll->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    }
    // Runs before Place, which is why UpdateSkillIcon tests GetWindow and not IsPlaced.
    UpdateSkillIcon();
    if (!m_window.Place())
        return false;
    m_window.GetWindow()->setVisible(true);
    return true;
}

int CHorseSkillUpPanel::MessageProc(unsigned int, const void*, unsigned int) { return 1; }

// ---- opening and the draws ----

void CHorseSkillUpPanel::OpenSkillUpPanel(char count, int rodCost, int penteCost)
{
    // Runs before the costs and the placed check. During a spin it hides the cool-down box, and
    // RollSkillList calls it again at the stop.
    UpdateSkillUpCd();
    m_nRodCost = rodCost;
    m_nPenteCost = penteCost;
    if (!m_window.IsPlaced())
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long money = bag ? bag->GetMoney() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    CStaticText* rod = m_window.Find<CStaticText>("static_txt_ldgsz");
    if (!rod)
        return;
    rod->SetColor(money < rodCost ? kRed : kGreen);
    rod->SetText(std::to_string(rodCost));
    CStaticText* pente = m_window.Find<CStaticText>("static_txt_xylzwz_3");
    if (!pente)
        return;
    pente->SetColor(gold < penteCost ? kRed : kGreen);
    pente->SetReturnWidth(PixelToPhysical(250.f));
    // Shows the gold price and the reputation price, ten times as high. The product is made in
    // long long, so a large cost does not overflow int: a cost of 300000000 gives 3000000000.
    pente->SetText(FormatUIText(UIText(100210059), {static_cast<long long>(penteCost), 10LL * penteCost}));
    CStaticText* draws = m_window.Find<CStaticText>("static_txt_sycs");
    if (!draws)
        return;
    // The count goes through unsigned char first, so a byte of 200 prints as 200 and not as -56
    // where char is signed.
    draws->SetText(FormatUIValues("%d/10", {static_cast<int>(static_cast<unsigned char>(count))}));
    for (int k = 1; k <= kReels; ++k) {
        CWidgetForm* strip = GetReel(k);
        // Cell 1 is left alone, since it shows in the resting position. Cells 2 to kCells - 1 get
        // random pictures and the last cell the stored result, so the strip runs past fillers and
        // ends on the skill drawn.
        for (int cell = 2; cell < kCells; ++cell) {
            if (!SetCell(strip, cell, Filler())) {
                _MissingCell(k, cell);
                return;
            }
        }
        auto stored = m_mapResults.find(k);
        if (stored != m_mapResults.end() && !SetCell(strip, kCells, SkillPicture(stored->second.nSkill))) {
            _MissingCell(k, kCells);
            return;
        }
    }
    Request(MsgId::kHorseInfoAsk);
    RaiseOperatorEvent(1018, 1);
}

void CHorseSkillUpPanel::_MissingCell(int reel, int cell) const
{
    engine::Log::print(kLog, "CHorseSkillUpPanel reel %d of %s lacks currency_grid_mask%d", reel, kReelLayout, cell);
}

// Puts the strips back to the start for the next spin. Cell 1 first takes over the drawn skill, so
// the reel goes on showing the last result although the strip jumps back. With `always` false
// nothing moves before the first result.
void CHorseSkillUpPanel::_ResetReels(bool always)
{
    // Once any draw has landed every strip goes back, also those of reels it left empty,
    // which stand past the stop since the spin moves all three.
    if (!always && m_mapResults.empty())
        return;
    for (int k = 1; k <= kReels; ++k) {
        CWidgetForm* strip = GetReel(k);
        if (!strip)
            continue;
        auto stored = m_mapResults.find(k);
        strip->setPosition(engine::Vec2(0.f, 0.f));
        if (stored != m_mapResults.end())
            SetCell(strip, 1, SkillPicture(stored->second.nSkill));
    }
}

void CHorseSkillUpPanel::OnLuckyRodClicked(CWidget*)
{
    const long long now = Now();
    // The difference must exceed the guard, so a click exactly kDrawGuardSeconds after the last
    // one is still ignored. The stop of a spin sets m_nLastClick to 0, which opens the next draw
    // at once.
    if (now - m_nLastClick <= kDrawGuardSeconds)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    // A refused draw leaves m_nLastClick as it was, so the player can click again without waiting.
    if (!bag || bag->GetMoney() < m_nRodCost) {
        Report(UIText(100420018));
        return;
    }
    _ResetReels(false);
    Request(MsgId::kHorseLuckyRod);
    m_nLastClick = now;
    RaiseOperatorEvent(34, 0);
}

// Reputation is spent before gold. With a price of 20, a reputation of 200 asks to confirm 200 in
// reputation; with less, 20 gold asks to confirm 20 in gold; with 15 gold the shortage tip gets 5.
// No draw request is sent from here: the confirmation carries kHorseLuckyPente as the request it
// is about.
void CHorseSkillUpPanel::OnLuckyPenteClicked(CWidget*)
{
    const long long now = Now();
    if (now - m_nLastClick <= kDrawGuardSeconds)
        return;
    _ResetReels(true);
    CBackPackage* bag = CBackPackage::GetInstance();
    const long long reputation = bag ? bag->GetReputation() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    // Widened to long long so that ten times the price cannot overflow; ClampToInt brings the
    // amount back to the int the message holds.
    const long long price = m_nPenteCost;
    auto confirm = [](long long cost, bool byReputation) {
        CDataBuff b;
        b.PushInt(13);
        b.PushInt(ClampToInt(cost));
        b.PushInt(static_cast<int>(MsgId::kHorseLuckyPente));
        b.PushBool(byReputation);
        Post(MsgId::kGoldSpendConfirm, &b);
    };
    if (reputation >= 10 * price) {
        confirm(10 * price, true);
    } else if (gold >= price) {
        confirm(price, false);
    } else {
        CDataBuff b;
        const long long missing = price - gold;
        b.PushInt(ClampToInt(missing));
        Post(MsgId::kGoldShortTip, &b);
    }
    m_nLastClick = now;
    RaiseOperatorEvent(35, 0);
}

void CHorseSkillUpPanel::OnClearCDClicked(CWidget*)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag || bag->GetGold() < m_nClearCost) {
        Report(UIText(100420019));
        return;
    }
    Request(MsgId::kHorseSkillCdClear);
}

void CHorseSkillUpPanel::OnCloseBtnClicked(CWidget*) { Post(MsgId::kHorseSkillPanelClose); }

void CHorseSkillUpPanel::OnIconClicked(CWidget* widget)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!widget || !tips)
        return;
    // The widget is matched by name against the numbers UpdateSkillIcon gave out, which leads from
    // the icon back to its skill id.
    for (const auto& icon : m_mapIconNumbers)
        if (widget->GetName() == FormatUIValues("icon_61%d", {icon.second}))
            tips->ShowHorseSkillTips(icon.first);
}

// ---- results and the spin ----

void CHorseSkillUpPanel::UpdateSkillList(const SHorseSkillInfo& result)
{
    // The wrap happens when a result arrives and not after storing, so the counter may stand past
    // the last reel in between; GetNextReel can then return kReels + 1.
    if (s_nNextReel > kReels)
        s_nNextReel = 1;
    m_mapResults[s_nNextReel++] = result;
    // An experience of 1000 passes both tests and is stored three times: starting at reel 1 it
    // fills reels 1, 2 and 3.
    if (result.nExp > 300)
        m_mapResults[s_nNextReel++] = result;
    if (result.nExp == 1000)
        m_mapResults[s_nNextReel++] = result;
    // Without the buttons the result stays stored but no spin starts. Otherwise both are disabled
    // until RollSkillList reaches the stop.
    if (!m_pPente || !m_pRod)
        return;
    m_pPente->SetIsEnable(false);
    m_pRod->SetIsEnable(false);
    m_bRolling = true;
}

bool CHorseSkillUpPanel::_SetDrawButtons(bool enable)
{
    if (!m_pPente || !m_pRod)
        return false;
    m_pPente->SetIsEnable(enable);
    m_pRod->SetIsEnable(enable);
    return true;
}

void CHorseSkillUpPanel::RollSkillList(float)
{
    if (!m_bRolling)
        return;
    // A strip moves while it is at or above this line, so it comes to rest just beyond it: if the
    // line were -540, a strip at -540 would still go to -545 and the next call would find it done.
    const float last = PixelToPhysical(-540.f);
    for (int k = 1; k <= kReels; ++k) {
        CWidgetForm* strip = GetReel(k);
        if (!strip)
            continue;
        const engine::Vec2 at = strip->getPosition();
        const int x = static_cast<int>(at.x);
        int y = static_cast<int>(at.y);
        if (static_cast<float>(y) >= last) {
            // The step is 5 for each call whatever the frame time, so the length of a spin follows
            // the frame rate.
            y -= 5;
        } else if (k == kReels) {
            // The last reel ends the spin for all. ExperienceEffect has to run while m_nLevelSkill
            // is still set, because it reads it to choose its text, and m_bRolling has to be false
            // before UpdateSkillUpCd, which keeps the box hidden during a spin.
            ExperienceEffect();
            m_bRolling = false;
            if (!_SetDrawButtons(true))
                return;
            m_nLastClick = 0;
            if (m_nLevelSkill != 0) {
                LevelEffect(m_nLevelSkill);
                m_nLevelSkill = 0;
            }
            UpdateSkillUpCd();
        }
        strip->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
}

// Floats one text from the icon of each drawn skill, then a shared animation when a result calls
// for one. It stops at the first reel without a result or an icon; texts already added stay and
// run out through their slots.
void CHorseSkillUpPanel::ExperienceEffect()
{
    CWidgetForm* effects = _EffectForm();
    if (!effects || m_mapResults.empty())
        return;
    m_strEffectKey.clear();
    std::string key;
    CIcon* lastIcon = nullptr;
    for (int k = 1; k <= kReels; ++k) {
        auto stored = m_mapResults.find(k);
        if (stored == m_mapResults.end())
            return;
        const SHorseSkillInfo& s = stored->second;
        auto number = m_mapIconNumbers.find(s.nSkill);
        CIcon* icon = number == m_mapIconNumbers.end()
                          ? nullptr
                          : m_window.Find<CIcon>(FormatUIValues("icon_61%d", {number->second}).c_str());
        if (!icon)
            return;
        lastIcon = icon;
        std::string text;
        const std::string name = SkillName(s.nSkill);
        CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
        if (skills && skills->GetSkillData(s.nSkill)) {
            auto mark = m_mapExpMarks.find(s.nSkill);
            // The mark comes from UpdateSkillIcon and says the skill's experience equals the one
            // remembered. A level gained overrides it, so the player is not told otherwise in the
            // same spin.
            const bool marked = mark != m_mapExpMarks.end() && mark->second.bMark && m_nLevelSkill == 0;
            if (marked)
                Report("[" + name + "]" + UIText(100420021));
            text = name + "\n" + UIText(marked ? 100420020 : 100420022) + std::to_string(s.nExp);
        }
        engine::Label* label = engine::Label::create(text, GetFontFormat(), 14.f);
        label->setColor(engine::Color3B{255, 255, 255});
        const engine::Vec2 at = icon->getPosition();
        label->setPosition(engine::Vec2(at.x + PixelToPhysical(30.f), at.y));
        // A text from the previous spin may still be floating under this tag; removing it first
        // keeps one child for each slot.
        effects->removeChildByTag(k - 1, true);
        effects->addChild(label, kEffectZ, k - 1);
        m_slots[k - 1].fLeft = kFloatSeconds;
        m_slots[k - 1].bActive = true;
        label->runAction(engine::MoveBy::create(kFloatSeconds, engine::Vec2(0.f, PixelToPhysical(150.f))));
        if (s.nExp == 300) {
            key = "ui/271";
            m_slots[kPairTag] = {kFloatSeconds, true};
            k += 1;
        } else if (s.nExp == 1000) {
            key = "ui/270";
            m_slots[kPairTag] = {kFloatSeconds, true};
            // Steps over the reels that hold the same result, with the loop adding one more: a
            // 1000 on reel 1 takes k to 3 and then 4, so one text stands for all three.
            k += 2;
        }
    }
    if (key.empty() || !lastIcon)
        return;
    // Set only when an animation is wanted; it was cleared above, so a spin without one leaves it
    // empty.
    m_strEffectKey = key;
    const SEffectInfo info = Effect(key);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
    if (!show)
        return;
    show->setScale(info.Scale);
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.5f);
    show->setVisible(true);
    const engine::Vec2 at = lastIcon->getPosition();
    show->setPosition(engine::Vec2(at.x + PixelToPhysical(30.f), at.y + PixelToPhysical(40.f)));
    effects->removeChildByTag(kPairTag, true);
    effects->addChild(show, kEffectZ, kPairTag);
    show->runAction(engine::MoveBy::create(kFloatSeconds, engine::Vec2(0.f, PixelToPhysical(150.f))));
}

// Notes a gained level for the end of the spin. The first level seen for a skill, or one replacing
// a record outside 1 to 10, is only stored. After a record of 3, a level of 4 raises it and sets
// m_nLevelSkill; a later 3 changes nothing.
void CHorseSkillUpPanel::LeveRecord(int skillId, int level)
{
    auto recorded = m_mapLevels.find(skillId);
    if (recorded == m_mapLevels.end() || recorded->second > 10 || recorded->second < 1) {
        m_mapLevels[skillId] = level;
        recorded = m_mapLevels.find(skillId);
    }
    if (recorded->second < level) {
        m_nLevelSkill = skillId;
        recorded->second = level;
    }
}

// Announces the level and plays the animation at the skill's icon. The two are independent: the
// message needs a skill row, the animation an icon number and the effect form.
void CHorseSkillUpPanel::LevelEffect(int skillId)
{
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (skills && skills->GetSkillData(skillId))
        Report(UIText(100420023) + "[" + SkillName(skillId) + "]" + UIText(100420024));
    CWidgetForm* effects = _EffectForm();
    auto number = m_mapIconNumbers.find(skillId);
    CIcon* icon = effects && number != m_mapIconNumbers.end()
                      ? m_window.Find<CIcon>(FormatUIValues("icon_61%d", {number->second}).c_str())
                      : nullptr;
    if (!icon)
        return;
    const std::string key = "ui/264";
    const SEffectInfo info = Effect(key);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
    if (!show)
        return;
    show->setScale(info.Scale);
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
    show->setVisible(true);
    const engine::Vec2 at = icon->getPosition();
    show->setPosition(engine::Vec2(at.x + PixelToPhysical(30.f), at.y + PixelToPhysical(30.f)));
    effects->removeChildByTag(kLevelTag, true);
    effects->addChild(show, kEffectZ, kLevelTag);
    m_slots[kLevelTag] = {kLevelSeconds, true};
}

// Counts down the active slots and removes the child whose tag is the slot's index. Without the
// effect form the times stand still.
void CHorseSkillUpPanel::EffectTimer(float dt)
{
    CWidgetForm* effects = _EffectForm();
    if (!effects)
        return;
    for (int i = 0; i < kEffectSlots; ++i) {
        EffectSlot& slot = m_slots[i];
        if (!slot.bActive)
            continue;
        slot.fLeft -= dt;
        if (slot.fLeft < 0.f) {
            effects->removeChildByTag(i, true);
            slot.fLeft = 0.f;
            slot.bActive = false;
        }
    }
}

// ---- the cool-down ----

void CHorseSkillUpPanel::UpdateSkillUpCd()
{
    if (!m_window.IsPlaced())
        return;
    CWidgetForm* box = m_window.Find<CWidgetForm>("form_jnsjtck");
    if (!box)
        return;
    box->setVisible(false);
    box->SetIsEnable(false);
    const SRoleHorseInfo* horse = HeroHorse();
    // The box shows when the day's draws are used up or a cool-down runs, but not during a spin,
    // which would give the result away before the reels stop.
    if (horse && (horse->cBoxNum == kDrawsPerDay || horse->nCoolDown1 > 0) && !m_bRolling) {
        box->setVisible(true);
        box->SetIsEnable(true);
    }
    if (!horse)
        return;
    // OnClearCDClicked compares this cost with the hero's gold, so it is taken over even when the
    // price text is missing.
    m_nClearCost = horse->nCoolDown2;
    if (CStaticText* price = dynamic_cast<CStaticText*>(box->GetChild("static_txt_ts"))) {
        price->SetText(UIText(100420038) + std::to_string(m_nClearCost) + UIText(100420039));
        m_nCdSeconds = horse->nCoolDown1;
    }
}

void CHorseSkillUpPanel::UpdateCdTime(float dt)
{
    if (m_nCdSeconds == 0)
        return;
    s_fCdAccumulator += dt;
    if (s_fCdAccumulator >= 1.f) {
        // The part above one second is dropped, and at most one second goes in a call: a frame of
        // 2.5 seconds lowers the count by 1.
        s_fCdAccumulator = 0.f;
        // A server's least count stays put rather than wrapping.
        if (m_nCdSeconds > INT_MIN)
            m_nCdSeconds -= 1;
    }
    // Shown in every frame it runs, so a new count is on screen before its first second goes.
    const int s = m_nCdSeconds;
    // For 3725 seconds this gives 1 hour, (3725 - 3600) / 60 = 2 minutes and 3725 % 60 = 5
    // seconds. The step to 0 is still shown; from the next call on the early return leaves the
    // texts alone.
    const int hours = s / 3600;
    const int minutes = (s - hours * 3600) / 60;
    const int seconds = s % 60;
    CStaticText* h = m_window.Find<CStaticText>("static_txt_sj01");
    if (!h)
        return;
    h->SetText(std::to_string(hours));
    CStaticText* m = m_window.Find<CStaticText>("static_txt_sj03");
    if (!m)
        return;
    m->SetText(std::to_string(minutes));
    if (CStaticText* sec = m_window.Find<CStaticText>("static_txt_sj05"))
        sec->SetText(std::to_string(seconds));
}

// ---- the skill icons ----

bool CHorseSkillUpPanel::HasSkillCanUp() const
{
    const SRoleHorseInfo* horse = HeroHorse();
    if (!horse)
        return false;
    for (const SHorseSkillInfo& s : horse->vSkillList)
        if (s.nSkillLevel <= kHighestTrainLevel)
            return true;
    return false;
}

// Gives the skills their icons, pictures and level texts, and records which icon belongs to which
// skill for the clicks and effects. The draw buttons are disabled when no skill can be trained
// further. A missing icon, picture or level text ends the refresh there.
void CHorseSkillUpPanel::UpdateSkillIcon()
{
    if (m_window.GetWindow() && !HasSkillCanUp())
        _SetDrawButtons(false);
    const SRoleHorseInfo* horse = HeroHorse();
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    const SHorseBasic* stage = horse && table ? table->GetHorseBasic(static_cast<char>(horse->nHorseGrade)) : nullptr;
    if (!horse || !stage || !m_window.GetWindow())
        return;
    int i = 0;
    // Unlocked skills first, in list order, then those shown but still locked, greyed.
    for (int pass = 0; pass < 2; ++pass) {
        for (const SHorseSkillInfo& s : horse->vSkillList) {
            if (pass == 0) {
                SkillExpInfo& mark = m_mapExpMarks[s.nSkill];
                // Done in the first pass only and before the row checks, so each entry is compared
                // once, also when it gets no icon.
                mark.bMark = s.nExp == mark.nExp;
            }
            const SHorseSkill* row = table->GetHorseSkill(s.nSkill);
            if (!row)
                continue;
            const int grade = horse->nHorseGrade;
            const bool unlocked = row->cOpenGrade <= grade;
            // With a mount of grade 3, a skill opening at 2 is taken in the first pass; one
            // opening at 5 and shown from 3 comes greyed in the second; one shown from 4 gets no
            // icon.
            if (pass == 0 ? !unlocked : (unlocked || row->cShowGrade > grade))
                continue;
            CIcon* icon = m_window.Find<CIcon>(FormatUIValues("icon_61%d", {i + kFirstIcon}).c_str());
            if (!icon)
                return;
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(SkillPicture(row->nSkillId));
            if (!picture)
                return;
            picture->setAnchorPoint(engine::Vec2(0.f, 0.f));
            picture->setPosition(engine::Vec2(0.f, 0.f));
            if (pass == 1)
                picture->setColor(kGrey);
            // The picture of the last refresh goes first, or pictures would pile up on the icon.
            icon->removeChildByTag(kSkillSpriteTag, true);
            icon->addChild(picture, 0, kSkillSpriteTag);
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CHorseSkillUpPanel::OnIconClicked));
            CStaticText* level =
                m_window.Find<CStaticText>(FormatUIValues("static_txt_jndj_61%d", {i + kFirstIcon}).c_str());
            if (!level)
                return;
            level->SetText(FormatUIValues("%d/%d", {static_cast<int>(s.nSkillLevel), static_cast<int>(stage->cSkillLevelCap)}));
            m_mapIconNumbers[s.nSkill] = i + kFirstIcon;
            // Counts only skills that got an icon and runs on through both passes, so the locked
            // ones follow the unlocked without a gap.
            ++i;
        }
    }
}

// ---- per frame ----

void CHorseSkillUpPanel::Update(float dt)
{
    // The spin goes first because its end can set a new cool-down and start effects, which the two
    // calls below then handle in the same frame.
    RollSkillList(dt);
    UpdateCdTime(dt);
    EffectTimer(dt);
}

} // namespace Dax
