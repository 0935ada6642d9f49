/*
 * Turns one fight reply into a short staged fight. Init parses the reply and builds the window,
 * two figures dressed from SPlayerAppearInfo looks, and the HP figures; update then drives a beat
 * of about a second that runs _Round until the rounds are used up and _End after that. The hero's
 * look comes from CRole and the opponent's from the arena logic's ranking list, so that list has
 * to hold the opponent for a second figure to appear. Both the natural end and the skip button go
 * through OnColse, which acts once per object. The static dressing and number functions keep no
 * state of their own and work on any figure handed to them.
 */
#include "Logic/Challenge/zhandouUI.h"

#include <limits>
#include <memory>
#include <string>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/Challenge/ChallengeLogicDef.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"

namespace Dax {

namespace {

const char* const kHurtShow = "BeHitWordsShow";
// Used twice by _MakeEffect: as the key into the effect table and as the folder part under
// animation/effect/.
const char* const kEffect = "uer/8";
// OpenGL's blend factor of that name. With kOne for the destination the result is dst + src * (1 -
// dst): 0.5 over 0.5 gives 0.75, so the effect brightens the picture without passing 1.
const unsigned int kOneMinusDstColour = 0x0307;

// Every replay of the process counts its seconds on this one.
float s_fSecond = 0.f;

// Without a resource loader every folder counts as absent, which sends the dressing functions to
// their fallbacks.
bool HasFolder(std::string folder)
{
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->HasResourceForKey(folder);
}

// The download offer, or the notice that a picture is missing.
void ReportMissingPicture()
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (setting && setting->GetFirstShowDownloadUI())
        ::SendMsg(MsgId::kDownloadReward, nullptr, 0);
    else
        SendNoticeMsg(static_cast<Notice_type>(1), UIText(110810001).c_str());
}

// An equipment object of a template, deleted with the holder; null without the template.
std::unique_ptr<CEquipment> EquipmentOf(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)) : nullptr;
    if (!tpl) return nullptr;
    std::unique_ptr<ITemplet> made(
        templates->CreateObjectBySpcTP(tpl->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(id)),
                                       ECT_ITEM, nullptr));
    // The cast decides who deletes the object. If it is not equipment, made still owns it and
    // deletes it on return; if it is, made lets go before the new holder takes the same pointer,
    // so there is one owner at a time.
    CEquipment* piece = dynamic_cast<CEquipment*>(made.get());
    if (!piece) return nullptr;
    made.release();
    return std::unique_ptr<CEquipment>(piece);
}

// The kind of an equipment template, 0 for any other id.
int KindOf(int id)
{
    // Reads the shared template itself and makes no object, so nothing here is to be deleted,
    // unlike in EquipmentOf.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    const CEquipment* piece =
        templates ? dynamic_cast<const CEquipment*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)))
                  : nullptr;
    return piece ? piece->GetKind() : 0;
}

// The players of the arena logic's stored ranking reply.
const std::vector<STopInf*>& ArenaPlayers()
{
    // Static because the function returns a reference: the empty list has to outlive the call when
    // there is no arena logic.
    static const std::vector<STopInf*> none;
    CChallengeLogic* arena = CChallengeLogic::GetInstance();
    return arena ? arena->GetRandList().vTopListBean : none;
}

// Null when there is no arena logic, so callers check the pointer before reading the look.
const STopInf* ArenaPlayer(unsigned long long id)
{
    CChallengeLogic* arena = CChallengeLogic::GetInstance();
    return arena ? arena->GetSTopInf(id) : nullptr;
}

// Decides between the ride and walk folders for body and weapon, so the two always agree for the
// same look.
bool Riding(const SPlayerAppearInfo& look) { return look.nHorseId != 0; }

// A share of a whole in percent; nothing of nothing is an empty bar.
float Percent(float part, float whole) { return whole == 0.f ? 0.f : part / whole * 100.f; }

} // namespace

// The constructor relies on this for its initial values, as the fields have no initialisers. A
// field added to the struct must be set here too, or it starts undefined.
void SPlayerAppearInfo::Clear()
{
    cSex = 0;
    nArmorId = 0;
    nWeaponId = 0;
    cZoneByte = 0;
    nHorseId = 0;
    nHorseWeaponId = 0;
    nZoneValue = 0;
    nArrowId = 0;
    nHiddenWeaponId = 0;
    nHorseLevel = 0;
    nAmuletId = 0;
    nCloakId = 0;
    nStarArrayId = 0;
    cZoneByte2 = 0;
}

const char* const CzhandouUI::kLayout = "ui/QX_zhandou.ui";

bool CzhandouUI::SResSweepChallengeResultToClient::Update(CDataParse& in)
{
    // The fields are read into a local in wire order and checked once at the end, so a short
    // payload leaves this record untouched instead of half overwritten.
    SResSweepChallengeResultToClient read;
    read.nResult = in.ReadINT();
    read.nValue2 = in.ReadINT();
    read.nValue3 = in.ReadINT();
    read.nValue4 = in.ReadINT();
    read.nValue5 = in.ReadINT();
    read.llOpponentId = in.ReadINT_64();
    read.llFightKey = in.ReadINT_64();
    if (in.Failed()) return false;
    *this = read;
    return true;
}

CzhandouUI::CzhandouUI() {}

CzhandouUI::~CzhandouUI() { Destroy(); }

float CzhandouUI::GetSecondCounter() { return s_fSecond; }

// The first entry of the type wins. A missing type gives 0, which the caller cannot tell from a
// stored 0.
int CzhandouUI::GetAttributesVal(const std::vector<SPlayerAttributeItemInf>& list, int type)
{
    for (const SPlayerAttributeItemInf& a : list)
        if (a.nType == type) return a.nValue;
    return 0;
}

// Without a hero the look stays cleared: not male, on foot, nothing worn. The zone fields remain 0
// in either case.
void CzhandouUI::FillHeroAppear(SPlayerAppearInfo& out)
{
    out.Clear();
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    out.cSex = static_cast<unsigned char>(hero->GetSex());
    out.nArmorId = hero->GetArmorID();
    out.nWeaponId = hero->GetWeaponID();
    out.nHorseId = hero->GetHorseID();
    out.nHorseWeaponId = hero->GetHorseWeapon();
    out.nArrowId = hero->GetArrowID();
    out.nHiddenWeaponId = hero->GetHiddenWeapon();
    // The mount record's forging level picks the large mount looks.
    out.nHorseLevel = hero->GetHorseInfo() ? hero->GetHorseInfo()->nHorseduangu : 0;
    out.nAmuletId = hero->GetAmuletID();
    out.nCloakId = hero->GetCloakModelID();
    out.nStarArrayId = hero->GetStarArrayID();
}

// Clears first, so one look can be reused for several players. nHorseLevel is not filled and stays
// 0, so ChangeHorse takes a listed player's mount model from the table.
void CzhandouUI::FillAppear(const STopInf& player, SPlayerAppearInfo& out)
{
    out.Clear();
    out.cSex = static_cast<unsigned char>(player.cSex);
    for (const SEquipInf& e : player.vEquipInf) {
        // Kind 1 is taken as the weapon and kind 2 as the armour. Pieces of other kinds, or
        // without a template, are passed over, and the later of two pieces of one kind wins.
        const int kind = KindOf(e.nItemModelId);
        if (kind == 1) out.nWeaponId = e.nItemModelId;
        if (kind == 2) out.nArmorId = e.nItemModelId;
    }
    out.nHorseId = player.nHorselayer;
    for (const SEquipInf& e : player.vHorseequipinfo)
        if (KindOf(e.nItemModelId) == 1) out.nHorseWeaponId = e.nItemModelId;
    out.nArrowId = player.stArrowInf.nArrowlv;
    out.nHiddenWeaponId = player.nHiddenweaponlayer;
    out.nAmuletId = player.nAmuletModel;
    out.nCloakId = player.nCloakModel;
    out.nStarArrayId = player.nStarArrayModel;
}

void CzhandouUI::Init(CDataParse& parser)
{
    // Parsed into a local before anything else happens, so a short reply closes no panel and
    // leaves m_reply as it was.
    SResSweepChallengeResultToClient reply;
    if (!reply.Update(parser)) {
        // Nothing to play: the hub lets the replay go, the arena stays as it was.
        ReportNoFileInfo("%s", "the fight reply is short: dropped");
        ::SendMsg(MsgId::kArenaReplayClose, nullptr, 0);
        return;
    }
    ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
    ::SendMsg(MsgId::kArenaPanelClose, nullptr, 0);
    // Set before _Build, because _Build can return early at several points and update needs the
    // count in each case.
    m_fRounds = static_cast<float>(kRounds);
    m_reply = reply;
    _Build();
}

void CzhandouUI::_Build()
{
    // Without the window the rounds still run and the result still opens.
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("%s cannot be read", kLayout);
        return;
    }
    if (CButton* skip = m_window.Find<CButton>("Button"))
        skip->SetEventListener(this, static_cast<WidgetCallBack>(&CzhandouUI::OnColse));
    if (CStaticImage* image = m_window.Find<CStaticImage>("StaticImage6")) image->setVisible(false);

    CRole* hero = CRole::GetInstance();
    // Read even if no figure can be made later: _Round takes its amounts from these values and not
    // from the figures.
    m_fHeroHP = hero ? static_cast<float>(hero->GetHP()) : 0.f;
    m_fOpponentHP = 0.f;
    // The last listed entry of the opponent with attributes gives its HP.
    for (const STopInf* entry : ArenaPlayers())
        if (entry && entry->llPlayerid == m_reply.llOpponentId && !entry->vAttributes.empty())
            m_fOpponentHP = static_cast<float>(GetAttributesVal(entry->vAttributes, 5));
    if (CProgressUI* bar = m_window.Find<CProgressUI>("ProgressParam1")) {
        bar->SetProcessType(1);
        bar->SetPercentage(100.f);
    }
    if (CProgressUI* bar = m_window.Find<CProgressUI>("ProgressParam2")) {
        bar->SetProcessType(0);
        bar->SetPercentage(100.f);
    }
    // An even fifth of each side's full HP, the base _Round varies. With 50000 HP the base is
    // 10000.
    m_fHeroBase = m_fHeroHP / kRounds;
    m_fOpponentBase = m_fOpponentHP / kRounds;
    m_fHeroFullHP = m_fHeroHP;
    m_fOpponentFullHP = m_fOpponentHP;
    if (!m_window.Find<CStaticImage>("StaticImage_BJ")) return;

    SPlayerAppearInfo look;
    // The same look object serves both figures; FillAppear clears it before the opponent is
    // written in, so nothing of the hero's dress carries over.
    FillHeroAppear(look);
    m_pHero = _MakeFigure(look, 0, "Icon1");
    if (!m_pHero) return;
    m_pHeroEffect = _MakeEffect(m_pHero, 2);

    const STopInf* opponent = ArenaPlayer(m_reply.llOpponentId);
    if (!opponent) return;
    FillAppear(*opponent, look);
    m_pOpponent = _MakeFigure(look, 1, "Icon2");
    if (!m_pOpponent) return;
    if (CWidgetForm* form = m_window.GetWindow()) form->setVisible(true);
    if (!m_window.Place()) return;
    m_pOpponentEffect = _MakeEffect(m_pOpponent, 1);
}

// Expects a loaded window, since the figure is added to it without a check. Body and weapon go on
// first; the mount follows, because ChangeHorse may replace the hand weapon with a mounted one. If
// the icon is missing, the figure keeps its default position.
CLWAnimationShow* CzhandouUI::_MakeFigure(const SPlayerAppearInfo& look, int mirror, const char* place)
{
    CLWAnimationShow* figure =
        CLWAnimationShow::CreateWithFile(look.cSex == 1 ? "animation/playerwalk/21/" : "animation/playerwalk/22/");
    if (!figure) return nullptr;
    ChangeAmor(figure, look);
    ChangeWeapon(figure, look);
    if (look.nHorseId > 0) ChangeHorse(figure, look);
    figure->SetAnimation(2, 0, -1, mirror, 0.2f);
    figure->setVisible(true);
    if (CIcon* icon = m_window.Find<CIcon>(place)) figure->setPosition(icon->getPosition());
    m_window.GetWindow()->addChild(figure);
    return figure;
}

COneAnimationShow* CzhandouUI::_MakeEffect(CLWAnimationShow* figure, int mirror)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kEffect, info);
    COneAnimationShow* effect = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kEffect + "/");
    if (!effect) return nullptr;
    // The action after the table's; the largest value the table holds has none after it.
    const int action = info.ActionID < std::numeric_limits<int>::max() ? info.ActionID + 1 : info.ActionID;
    effect->SetAnimation(action, 0, -1, mirror, 0.2f);
    effect->setScale(info.Scale);
    // Other Blend values leave the effect with the blending it was created with.
    if (info.Blend == 1) effect->setBlendFunc(engine::BlendFunc(kOneMinusDstColour, engine::BlendFunc::kOne));
    effect->setVisible(true);
    effect->setPosition(figure->getPosition());
    // Added after the figure: drawn over it.
    m_window.GetWindow()->addChild(effect);
    return effect;
}

// Frames add their time until the counter reaches 1; the next frame takes 1 off and acts. With dt
// 0.25, four frames fill it and the fifth plays a round. The excess carries over, and so does
// whatever an earlier replay left, so the first round can come sooner than a full second.
void CzhandouUI::update(float dt)
{
    if (s_fSecond < 1.f) {
        s_fSecond += dt;
        return;
    }
    s_fSecond -= 1.f;
    if (m_bEnded) return;
    // Five beats play rounds and take m_fRounds from 5 to 0; the sixth finds 0 and ends the
    // replay, so the last numbers stay up for a beat.
    if (m_fRounds > 0.f)
        _Round();
    else
        _End();
}

void CzhandouUI::_Round()
{
    m_fRounds -= 1.f;
    const long first = os::lrand48();
    // At least the hero's base, plus 0 to 999: a base of 10000 gives 10000 to 10999. When the hero
    // lost, this is his loss, so five rounds use up his 50000 HP.
    const int a = static_cast<int>(m_fHeroBase + static_cast<float>(first % 1000));
    const long second = os::lrand48();
    // Three quarters of the opponent's base less 0 to 499. A base of 10000 gives 7001 to 7500, so
    // five rounds of it leave an opponent of 50000 HP with at least 12500.
    const int b = static_cast<int>(m_fOpponentBase - (m_fOpponentBase / 4 + static_cast<float>(second % 500)));
    // Only nResult 0 counts as a defeat; any other value plays as a win and swaps the two amounts.
    const bool heroLost = m_reply.nResult == 0;
    m_fHeroHP -= static_cast<float>(heroLost ? a : b);
    m_fOpponentHP -= static_cast<float>(heroLost ? b : a);
    const struct {
        CLWAnimationShow* figure;
        int shown;
    } hits[2] = {{m_pHero, heroLost ? a : b}, {m_pOpponent, heroLost ? b : a}};
    for (const auto& hit : hits) {
        // A missing figure skips only its number; the HP above has already been taken off and the
        // bars still move.
        if (!hit.figure) continue;
        COtherShow* show = _CreateHurtNumShow(hit.shown);
        // Both rounds' numbers use the same key, so the previous one is taken off before the new
        // one is added.
        hit.figure->RemoveOtherShow(kHurtShow);
        hit.figure->AddOtherShow(kHurtShow, show, 100, true);
    }
    _ShowBars();
}

void CzhandouUI::_ShowBars()
{
    // The rounds also run when the layout did not load, and then there are no bars to set.
    if (!m_window.GetWindow()) return;
    if (CProgressUI* bar = m_window.Find<CProgressUI>("ProgressParam1")) {
        bar->SetProcessType(1);
        // Measured against the full HP kept by _Build: 30000 left of 50000 shows 60. The HP is not
        // clamped here, so after the last round the value passed can be below 0.
        bar->SetPercentage(Percent(m_fHeroHP, m_fHeroFullHP));
    }
    if (CProgressUI* bar = m_window.Find<CProgressUI>("ProgressParam2")) {
        bar->SetProcessType(0);
        bar->SetPercentage(Percent(m_fOpponentHP, m_fOpponentFullHP));
    }
}

void CzhandouUI::_End()
{
    // Takes the last numbers off, then leaves by the same way as the skip button, so the result is
    // sent from one place.
    for (CLWAnimationShow* figure : {m_pHero.get(), m_pOpponent.get()})
        if (figure) figure->RemoveOtherShow(kHurtShow);
    m_fRounds = 0.f;
    OnColse(nullptr);
}

void CzhandouUI::OnColse(CWidget* widget)
{
    (void)widget;
    if (m_bEnded) return;
    // Set before the messages go out, so a second click, a later beat or a handler that leads back
    // here sends nothing more.
    m_bEnded = true;
    // The result dialog gets the first four values of the reply in wire order; nValue5 is not
    // passed on. Its reader has to take them in this order.
    CDataBuff result;
    result.PushInt(m_reply.nResult);
    result.PushInt(m_reply.nValue2);
    result.PushInt(m_reply.nValue3);
    result.PushInt(m_reply.nValue4);
    ::SendMsg(MsgId::kArenaResultOpen, result.GetData(), static_cast<unsigned int>(result.GetLength()));
    ::SendMsg(MsgId::kArenaReplayClose, nullptr, 0);
    // Built from m_reply after the close message was sent, so this object has to live through that
    // call. The message id goes first in the buffer, then the fight key.
    CDataBuff seen;
    seen.PushInt(static_cast<int>(MsgId::kArenaFightSeen));
    seen.PushUInt64(m_reply.llFightKey);
    SendMsgToServer(seen.GetData(), static_cast<unsigned int>(seen.GetLength()));
}

// Figures and effects are children of the window and are also held by the members, so they are
// taken out and released before the window itself closes.
void CzhandouUI::Destroy()
{
    engine::RemoveAndRelease(m_pHero);
    engine::RemoveAndRelease(m_pOpponent);
    engine::RemoveAndRelease(m_pHeroEffect);
    engine::RemoveAndRelease(m_pOpponentEffect);
    m_window.Close();
}

// ---- the numbers ----

engine::FiniteTimeAction* CzhandouUI::_CreateHurtWordsAction()
{
    // The move and the two scalings run side by side and both take 0.1 s; the fade adds 0.7 s. The
    // whole takes 0.8 s and fits within the one-second beat that brings the next number.
    engine::FiniteTimeAction* pop = engine::Spawn::create(
        engine::MoveBy::create(0.1f, engine::Vec2(PixelToPhysical(-8.f), PixelToPhysical(8.f))),
        engine::Sequence::create(engine::ScaleTo::create(0.05f, 1.2f), engine::ScaleTo::create(0.05f, 1.0f)));
    return pop ? engine::Sequence::create(pop, engine::FadeOut::create(0.7f)) : nullptr;
}

COtherShow* CzhandouUI::_CreateHurtNumShow(int value)
{
    // Made before the digits, so that without an action no sprites are built.
    engine::FiniteTimeAction* action = _CreateHurtWordsAction();
    if (!action) return nullptr;
    engine::SpriteBatch* digits = _CreateDigit(value, 0, false);
    if (!digits) return nullptr;
    // Shifts x from where the batch stands but sets y outright, 140 pixels up. The centred anchor
    // works because _CreateDigit has given the batch its content size.
    digits->setPosition(engine::Vec2(digits->getPosition().x + PixelToPhysical(8.f), PixelToPhysical(140.f)));
    digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    COtherShow* show = CBatchOtherShow::create(digits);
    if (show) show->RunAction(action);
    return show;
}

engine::SpriteBatch* CzhandouUI::_CreateDigit(int value, int style, bool sign)
{
    static const char* const kPrefix[3] = {"bloodnum_", "rednum_", "Countdown_"};
    // Guards the index into the three prefixes.
    if (style < 0 || style > 2) return nullptr;
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("ui/textimage.pvr");
    engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (!batch) return nullptr;
    engine::Size size(0.f, 0.f);
    // Wider than int so the sign can be dropped from any value: -2147483648 becomes 2147483648,
    // which an int cannot hold.
    long long drawn = value;
    if (sign) {
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(value < 0 ? "minus.png" : "plus.png");
        if (value < 0) drawn = -drawn;
        if (mark) {
            mark->setAnchorPoint(engine::Vec2(0.f, 0.5f));
            mark->setPosition(engine::Vec2(0.f, 0.f));
            batch->addChild(mark);
            size = mark->getContentSize();
        }
    }
    // Each digit is placed at the width gathered so far. For 305 with digits 10 wide they stand at
    // 0, 10 and 20, and the batch ends up 30 wide; with a sign they start after its width. A digit
    // without a picture is left out and takes no room.
    for (char c : std::to_string(drawn)) {
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(kPrefix[style] + std::string(1, c) + ".png");
        if (!digit) continue;
        digit->setAnchorPoint(engine::Vec2(0.f, 0.5f));
        digit->setPosition(engine::Vec2(size.width, 0.f));
        batch->addChild(digit);
        size.width += digit->getContentSize().width;
        size.height = digit->getContentSize().height;
    }
    batch->setContentSize(size);
    return batch;
}

// ---- dressing ----

void CzhandouUI::ChangeAmor(CLWAnimationShow* figure, const SPlayerAppearInfo& look)
{
    if (!figure) return;
    const bool male = look.cSex == 1;
    // No armour means the plain body, chosen by sex and by riding.
    if (look.nArmorId == 0) {
        const char* body = male ? (Riding(look) ? "animation/playerride/1/" : "animation/playerwalk/1/")
                                : (Riding(look) ? "animation/playerride/2/" : "animation/playerwalk/2/");
        figure->DressUpAnimation(body, EDressUp_Body, false);
        return;
    }
    std::unique_ptr<CEquipment> armour = EquipmentOf(look.nArmorId);
    // An unknown armour leaves the body the figure already has.
    if (!armour || armour->GetResourceNum().empty()) return;
    std::string path =
        std::string(Riding(look) ? "animation/playerride/" : "animation/playerwalk/") + armour->GetResourceNum() + "/";
    if (!HasFolder(path)) {
        // The fallback goes by sex, not by riding.
        path = male ? "animation/playerride/0/" : "animation/playerwalk/0/";
        // Reported only when the fallback is missing as well; a missing armour folder alone passes
        // silently.
        if (!HasFolder(path)) ReportMissingPicture();
    }
    figure->DressUpAnimation(path, EDressUp_Body, false);
}

void CzhandouUI::ChangeWeapon(CLWAnimationShow* figure, const SPlayerAppearInfo& look)
{
    // A rider with a mounted weapon gets it from ChangeHorse through DressUpHorseWeapon, so the
    // hand weapon is not put on at all.
    if (!figure || (Riding(look) && look.nHorseWeaponId != 0)) return;
    if (look.nWeaponId == 0) {
        figure->DressDownAnimation(EDressUp_Weapon);
        return;
    }
    std::unique_ptr<CEquipment> weapon = EquipmentOf(look.nWeaponId);
    if (!weapon) return;
    const bool male = look.cSex == 1;
    const std::string folder = male ? (Riding(look) ? "animation/weaponride/male/" : "animation/weaponwalk/male/")
                                    : (Riding(look) ? "animation/weaponride/female/" : "animation/weaponwalk/female/");
    std::string path = folder + weapon->GetResourceNum() + "/";
    if (!HasFolder(path)) {
        // Unlike armour, a weapon reports at the first missing folder and then takes folder 1 of
        // the same sex and stance.
        ReportMissingPicture();
        path = folder + "1/";
    }
    figure->DressUpAnimation(path, EDressUp_Weapon, false);
}

void CzhandouUI::ChangeHorse(CLWAnimationShow* figure, const SPlayerAppearInfo& look)
{
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    // The table keys its records by a grade byte: the id's low byte.
    const SHorseBasic* basic = horses ? horses->GetHorseBasic(static_cast<char>(look.nHorseId & 0xFF)) : nullptr;
    if (!figure || !basic) return;
    std::string model = std::to_string(basic->nLookId);
    // Levels up to 49 keep the table's model, 50 to 99 take 23 and 100 or more take 24. The higher
    // limit is tested first, or level 120 would stop at 23.
    if (look.nHorseLevel > 99)
        model = "24";
    else if (look.nHorseLevel > 49)
        model = "23";
    std::string front = "animation/mountup/" + model + "/";
    std::string back = "animation/mountdown/" + model + "/";
    // The two halves fall back separately, so a mount can show its own front with the default
    // back.
    if (!HasFolder(front)) front = "animation/mountup/0/";
    if (!HasFolder(back)) back = "animation/mountdown/0/";
    figure->DressUpAnimation(back, EDressUp_MountDown, true);
    figure->DressUpAnimation(front, EDressUp_MountUp, false);
    // The cloak is put on only from here, so _MakeFigure gives none to a figure on foot.
    if (look.nCloakId > 0) DressUpCloak(figure, look);
    if (look.nHorseWeaponId > 0) DressUpHorseWeapon(figure, look);
}

void CzhandouUI::DressUpCloak(CLWAnimationShow* figure, const SPlayerAppearInfo& look)
{
    if (look.nCloakId <= 0 || !figure) return;
    // The old cloak comes off before the folder is looked up, so a missing one leaves the figure
    // without a cloak. The folder is the id without its last digit: 37 uses folder 3.
    figure->DressDownAnimation(EDressUp_Cloak);
    const std::string path = "animation/Cloak/" + std::to_string(look.nCloakId / 10) + "/";
    if (HasFolder(path)) figure->DressUpAnimation(path, EDressUp_Cloak, true);
}

void CzhandouUI::DressUpHorseWeapon(CLWAnimationShow* figure, const SPlayerAppearInfo& look)
{
    if (!figure) return;
    // The hand weapon goes first, so a rider never holds both; if the folder is missing he holds
    // none.
    figure->DressDownAnimation(EDressUp_Weapon);
    const std::string base = look.cSex == 1 ? "animation/horseweapon/male/" : "animation/horseweapon/female/";
    const std::string weapon = base + std::to_string(look.nHorseWeaponId) + "/";
    if (!HasFolder(weapon)) {
        ReportMissingPicture();
        return;
    }
    // Weapon 8 is dressed without the handle; every other one gets the handle shared by its sex.
    if (look.nHorseWeaponId != 8) figure->DressUpAnimation(base + "handle/", EDressUp_HorseWeaponHandle, true);
    figure->DressUpAnimation(weapon, EDressUp_HorseWeapon, true);
}

} // namespace Dax
