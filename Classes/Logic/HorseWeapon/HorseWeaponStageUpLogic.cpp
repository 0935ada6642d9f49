/*
 * Runs the hero's attempts to raise the mount weapon by one rank and fills the windows around
 * them. Filling the stage-up window stores the price in members, SetNeedMaterialColor turns it
 * into m_bMaterialEnough, and the buttons and the automatic mode decide by that flag. An attempt
 * goes to the server through _SendStageUp; the answer comes back through MessageProc and either
 * moves the bless bar and shows rising notices or ends in the success effect and the show window.
 * In automatic mode each answer without success sets m_bRequestNext, and Update sends the next
 * attempt when the gap has passed. The rising notices belong to m_listNoticeShow until they are
 * done.
 */
#include "Logic/HorseWeapon/HorseWeaponStageUpLogic.h"

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CHorseWeaponStageUpLogic::kAddedLayout = "ui/horseweapon_lvupadd.ui";

namespace {

const char* const kMissing = "get child failed. name is %s";
const char* const kBlessEffect = "animation/effect/ui/272/";
const char* const kSuccessEffect = "animation/effect/ui/265/";
const char* const kDigitTexture = "ui/textimage.pvr";
const char* const kTopStageFolder = "animation/horseweapon/horseweapon_8/";
const char* const kTopStageKey = "horseweapon/horseweapon_8";
// Least time between two automatic attempts, in seconds; the test is strict, so exactly 0.5 still
// waits.
const float kAutoGap = 0.5f;
const float kRiseSeconds = 3.f;
const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};
// Value number 1-8 of an attribute row → its text in the show window.
const char* const kValueTexts[8] = {"static_txt_gjsz", "static_txt_fysz", "static_txt_bjsz", "static_txt_sbsz",
                                    "static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz", "static_txt_sdsz"};

// Lives outside the object and runs on whether or not automatic mode is on. ResetAutoElapsed is
// the only other way to set it back to zero.
float s_fAutoElapsed = 0.f;

typedef void (CObjectBase::*Handler)(CWidget*);

// Null when the form is null, the name is unknown or the widget is of another type; each case is
// reported under the widget's name. Lookups that may fail quietly use dynamic_cast directly
// instead.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    T* child = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    if (!child)
        CStageUpLogicBase::Report(kMissing, name.c_str());
    return child;
}

// False (reported) when the widget is missing: the fill ends there.
bool Caption(CWidgetForm* form, const char* name, int word)
{
    CStaticText* text = Child<CStaticText>(form, name);
    if (!text)
        return false;
    // A missing word keeps the layout's text.
    const std::string value = UIText(word);
    if (value.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", word);
        return true;
    }
    text->SetText(value);
    text->SetReturnWidth(text->getContentSize().width);
    return true;
}

struct SCaption {
    const char* name;
    int word;
};

// Stops at the first widget that is missing and leaves the captions after it unset. Most fills
// give up on a false, so the order in a caption list decides how much of a damaged layout still
// gets its text.
template <size_t N>
bool Captions(CWidgetForm* form, const SCaption (&captions)[N])
{
    for (const SCaption& c : captions)
        if (!Caption(form, c.name, c.word))
            return false;
    return true;
}

void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Builds the key of the attribute table: rank 4 with a hero of level 60 gives "4_60". Without a
// hero the level is 0, the key becomes "4_0", and the callers handle a row that is not found.
std::string AttrKey(int rank) { return std::to_string(rank) + "_" + std::to_string(HeroLevel()); }

// Without the manager, the default values of the struct come back, so callers need no test of
// their own.
SEffectInfo Effect(const std::string& key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

// Null without the template manager, and also when the id belongs to a template that is not an
// item.
CItem* ItemTemplate(int itemId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(itemId)))
                     : nullptr;
}

engine::Label* NoticeLabel(const std::string& text)
{
    return engine::Label::create(text, GetFontFormat(), PixelToPhysical(16.f));
}

// True when the player lets this material be bought automatically. A missing setting object counts
// as no, so nothing is bought without consent.
bool AutoBuy(int itemId)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->getAutoBuyItem(itemId);
}

} // namespace

void CHorseWeaponStageUpLogic::ResetAutoElapsed() { s_fAutoElapsed = 0.f; }

CHorseWeaponStageUpLogic::CHorseWeaponStageUpLogic() {}

CHorseWeaponStageUpLogic::~CHorseWeaponStageUpLogic()
{
    // Listeners go first, so no bag or map event can reach an object that is being taken apart.
    // Then the notices still rising are deleted, as the list owns them. The top-rank animation is
    // only a borrowed pointer to a child of a window and is merely forgotten.
    m_stageUpListeners.Clear();
    for (COtherShow* show : m_listNoticeShow)
        delete show;
    m_listNoticeShow.clear();
    m_pTopStageShow = nullptr;
}

// ---- messages and frames ----

int CHorseWeaponStageUpLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // The base class sees every message first; the two server answers are then handled here.
    CStageUpLogicBase::MessageProc(id, payload, length);
    // A null payload counts as empty whatever length came with it, because the length is later
    // used to work out how many bytes are left.
    if (!payload)
        length = 0;
    CDataParse in(payload, length);
    if (id == MsgId::kHorseWeaponStageUpResult)
        DealWithStageUpResult(in, length);
    else if (id == MsgId::kHorseWeaponStageUpRefused)
        DealWithStageUpFailed(in, length);
    return 1;
}

void CHorseWeaponStageUpLogic::Update(float dt)
{
    // erase gives the next position, so the iterator is moved by hand only when an entry stays.
    for (auto it = m_listNoticeShow.begin(); it != m_listNoticeShow.end();) {
        if ((*it)->IsDone()) {
            delete *it;
            it = m_listNoticeShow.erase(it);
        } else {
            ++it;
        }
    }
    RequestAutoStageUp(dt);
}

void CHorseWeaponStageUpLogic::RequestAutoStageUp(float dt)
{
    // Time is added even when no request is due. If the last step lies more than half a second
    // back, the next one therefore goes out as soon as an answer sets the flag.
    s_fAutoElapsed += dt;
    if (!m_bRequestNext || s_fAutoElapsed <= kAutoGap)
        return;
    s_fAutoElapsed = 0.f;
    // Tested again before each step, because the earlier attempts use up material. When it has run
    // out and may not be bought, the mode ends and the window with the ways to get more opens.
    if (!m_bMaterialEnough && !AutoBuy(m_nMaterialId)) {
        SetAutoStageUp(false);
        Post(MsgId::kStageUpNeedOpen);
        return;
    }
    // The flag stays: an answer that is late gets the request again half a second on.
    _SendStageUp(1);
}

// Sends the message id as an int and one byte after it. The byte is 1 from automatic mode and from
// a single attempt with automatic buying set; it is 0 only for a single attempt paid from the bag.
void CHorseWeaponStageUpLogic::_SendStageUp(unsigned char flag)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHorseWeaponStageUp));
    request.PushChar(static_cast<char>(flag));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CHorseWeaponStageUpLogic::DealWithStageUpResult(CDataParse& in, unsigned int length)
{
    // All five fields are read before the first is used, so a short message changes nothing, not
    // even the automatic mode.
    const unsigned char done = in.ReadUINT8();
    const int bless = in.ReadINT();
    const int gained = in.ReadINT();
    const int second = in.ReadINT();
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed()) {
        engine::Log::print("StageUpLogicBase.log", "155104 of %u bytes dropped", length);
        return;
    }
    // Success ends the whole run: automatic buying is cleared and the mode goes off, so neither
    // carries over to the next rank. The effect must start before the close is posted, since
    // ShowStageUpEffect needs the window to be standing.
    if (done != 0) {
        if (CSystemSetting* settings = CSystemSetting::GetInstance())
            settings->ClearAutoBuy();
        SetAutoStageUp(false);
        ShowStageUpEffect();
        Post(MsgId::kStageUpClose);
        Post(MsgId::kStageUpShowOpen);
        return;
    }
    SetBlessShow(bless);
    // The record is brought up to date along with the bar, because the close button and the bless
    // reminder read the record and not the window.
    if (CHorseWeaponLogic* weapon = CHorseWeaponLogic::GetInstance())
        weapon->SetRoleHorseWeaponBless(bless);
    ShowBlessAddNotice(gained);
    ShowExpAddNotice(static_cast<char>(kind), second);
    ShowCostNotice(static_cast<char>(done));
    // The time since the last step keeps running: after a slow answer the next step goes
    // in the first frame.
    m_bRequestNext = m_bAutoStageUp && m_pStageUpForm;
}

void CHorseWeaponStageUpLogic::DealWithStageUpFailed(CDataParse& in, unsigned int length)
{
    const unsigned char kind = in.ReadUINT8();
    in.ReadINT();
    const unsigned int textLength = in.ReadUINT();
    // The text's length must fit into the bytes left, though the text itself is not read here.
    // Failed is tested first, so the subtraction runs only on a message whose fixed part was
    // complete.
    if (in.Failed() || textLength > length - in.GetLength()) {
        engine::Log::print("StageUpLogicBase.log", "155106 of %u bytes dropped", length);
        return;
    }
    // Kind 0 ends the automatic mode; after any other kind it goes on, and a pending request flag
    // keeps repeating the attempt.
    if (kind == 0)
        SetAutoStageUp(false);
}

// ---- records ----

bool CHorseWeaponStageUpLogic::GetHorseEquipInfoByStageUp(const SHorseWeaponAttr*& attrNext,
                                                          const SHorseWeaponAttr*& attrCur, SRoleHorseWeaponInfo& info,
                                                          const SHorseWeapon*& weapon)
{
    // Gathers what the stage-up window shows. At stage 3 of 8 and hero level 60 it finds the
    // attributes "4_60" and "3_60" and the weapon row 3, whose price is due. At stage 8 it fills
    // in ranks 8 and 7 but returns false, so true means that a further rank exists and all three
    // rows were found.
    CHorseWeaponLogic* logic = CHorseWeaponLogic::GetInstance();
    if (!logic) {
        Report("%s", "the horse weapon logic is null.");
        return false;
    }
    info = logic->GetRoleHorseWeaponInfo();
    const int highest = logic->GetTotalMaxWeaponStage();
    int next = info.info.stage + 1;
    const bool top = info.info.stage == highest;
    if (top)
        next = highest;
    // Only reported; the lookups below decide. Stage 0 gives next = 1, which is logged as out of
    // range because rank 0 would have to serve for comparison.
    if (next < 2 || next > highest)
        Report("the stage level is out of edge.level:%d", next);
    const std::string nextKey = AttrKey(next);
    const std::string curKey = AttrKey(next - 1);
    attrNext = logic->GetHorseWeaponArr(nextKey);
    attrCur = logic->GetHorseWeaponArr(curKey);
    weapon = logic->GetHorseWeaponByRank(info.info.stage);
    if (attrNext && attrCur && weapon)
        return !top;
    Report("get horse weapon info failed.id:%s, last id:%s", nextKey.c_str(), curKey.c_str());
    return false;
}

// ---- the show window ----

void CHorseWeaponStageUpLogic::_ForgetTopStage()
{
    // The pointer must still be good here, so every path that closes a window sets it to null.
    if (m_pTopStageShow)
        m_pTopStageShow->removeFromParent();
    m_pTopStageShow = nullptr;
}

void CHorseWeaponStageUpLogic::_ShowRankIcons(CWidgetForm* form, int rank)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    const std::string name = "horseweapon_icon_name_" + std::to_string(rank) + ".png";
    // The badge is numbered one below the rank: rank 4 shows "currency_level_3.png". The
    // subtraction is done in 64 bits, so even the smallest int cannot overflow.
    const std::string level = "currency_level_" + std::to_string(static_cast<long long>(rank) - 1) + ".png";
    if (CIcon* icon = dynamic_cast<CIcon*>(form->GetChild("icon_name")))
        if (frames->spriteFrameByName(name))
            icon->SetBackImage(name);
    if (CIcon* icon = dynamic_cast<CIcon*>(form->GetChild("icon_weaponlv")))
        if (frames->spriteFrameByName(level))
            icon->SetBackImage(level);
}

void CHorseWeaponStageUpLogic::_ShowWeapon(CWidgetForm* form, int rank, float x, float y)
{
    CHorseWeaponLogic* logic = CHorseWeaponLogic::GetInstance();
    CIcon* weapon = dynamic_cast<CIcon*>(form->GetChild("icon_weapon"));
    if (!weapon)
        return;
    // Comes first in both cases: a second fill must not lay a new animation over the old one, and
    // a lower rank must not keep it.
    _ForgetTopStage();
    if (logic && rank == logic->GetTotalMaxWeaponStage()) {
        // The still picture is emptied because the animation is added to the form, not to the
        // icon, and would otherwise share the spot with it.
        weapon->SetBackImage(std::string());
        COneAnimationShow* show = COneAnimationShow::CreateWithFile(kTopStageFolder);
        if (!show)
            return;
        const SEffectInfo info = Effect(kTopStageKey);
        show->setScale(info.Scale);
        show->SetAnimation(info.ActionID, 0, -1, 0, info.DelayTime / 100.f);
        show->setVisible(true);
        show->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Anchored at its middle, the animation needs half the icon's size added to x and y. An
        // icon of 200 by 100 at (50, 40) puts it at (150, 90).
        const engine::Size size = weapon->getContentSize();
        show->setPosition(engine::Vec2(x + size.width / 2, y + size.height / 2));
        form->addChild(show);
        m_pTopStageShow = show;
        return;
    }
    // A rank without a picture file borrows the one of rank 1.
    std::string file = "horseweapon/horseweapon_" + std::to_string(rank) + ".pvr.ccz";
    if (!IsFileExsit(file))
        file = "horseweapon/horseweapon_1.pvr.ccz";
    if (engine::Sprite* picture = engine::Sprite::create(file))
        weapon->SetBackImage(picture);
    // The old bobbing has to stop first, or two endless movements would pull at the icon after a
    // second fill. Since it may have stopped halfway, the icon is then set to its resting place.
    weapon->stopAllActions();
    weapon->setPosition(engine::Vec2(x, y));
    // One second up by five pixels and one second back, without end. Both moves name fixed
    // targets, so the icon cannot drift.
    engine::Action* bob = engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(1.f, engine::Vec2(x, y + PixelToPhysical(5.f))), engine::MoveTo::create(1.f, engine::Vec2(x, y))));
    if (bob)
        weapon->runAction(bob);
}

void CHorseWeaponStageUpLogic::SetStageUpShow()
{
    CWidgetForm* form = m_pForm;
    if (!form)
        return;
    static const SCaption kCaptions[] = {{"static_txt_biaoti", 108210022}, {"static_txt_zqsm", 108210023}, {"static_txt_zqnl", 108210024},
                     {"static_txt_zqtl", 108210025},   {"static_txt_zqgj", 108210026}, {"static_txt_zqfy", 108210027},
                     {"static_txt_zqbj", 108210028},   {"static_txt_zqsb", 108210029}, {"static_txt_zqsd", 108210030},
                     {"horseweapon_btn_lvup", 108210047}};
    if (!Captions(form, kCaptions))
        return;
    // Each lookup runs only if the one before it succeeded, so one test at the end covers the
    // whole chain and only the first missing widget is reported.
    CIcon* name = Child<CIcon>(form, "icon_name");
    CIcon* level = name ? Child<CIcon>(form, "icon_weaponlv") : nullptr;
    CIcon* weaponIcon = level ? Child<CIcon>(form, "icon_weapon") : nullptr;
    CStaticText* levelText = weaponIcon ? Child<CStaticText>(form, "static_txt_zqdj") : nullptr;
    CStaticText* potential = levelText ? Child<CStaticText>(form, "qianli_txt") : nullptr;
    if (!potential)
        return;
    CStaticText* values[8] = {};
    for (int i = 0; i < 8; ++i)
        if (!(values[i] = Child<CStaticText>(form, kValueTexts[i])))
            return;
    CProgressUI* bar = Child<CProgressUI>(form, "currency_frame_lvload1");
    CWidgetForm* inner = bar ? Child<CWidgetForm>(form, "form_neiyong") : nullptr;
    if (!inner)
        return;
    CHorseWeaponLogic* logic = CHorseWeaponLogic::GetInstance();
    if (!logic) {
        Report("%s", "the horse weapon logic is null.");
        return;
    }
    const int highest = logic->GetTotalMaxWeaponStage();
    // The window shows the rank after the recorded stage. At stage 3 of 8 that is rank 4, compared
    // with 3. At stage 8 it would be 9, so `top` is set and rank 8 is shown. Stage 0 leads to rank
    // 1, which has nothing below it, and the fill ends.
    int next = logic->GetRoleHorseWeaponInfo().info.stage + 1;
    const bool top = next > highest;
    if (top)
        next = highest;
    if (next <= 1 || next > highest)
        return;
    const std::string nextKey = AttrKey(next);
    const std::string curKey = AttrKey(next - 1);
    const SHorseWeaponAttr* attrNext = logic->GetHorseWeaponArr(nextKey);
    const SHorseWeaponAttr* attrCur = logic->GetHorseWeaponArr(curKey);
    if (!attrNext || !attrCur) {
        Report("get horse weapon info failed.id:%s, last id:%s", nextKey.c_str(), curKey.c_str());
        return;
    }
    // At the highest rank there is no further attempt to start from this window.
    if (top)
        if (CButton* stageUp = dynamic_cast<CButton*>(form->GetChild("horseweapon_btn_lvup")))
            stageUp->SetIsEnable(false);
    const int rank = attrNext->rank;
    _ShowRankIcons(form, rank);
    // Ranks are shorts: a table rank beyond one has no row rather than another's.
    const SHorseWeapon* row =
        rank >= SHRT_MIN && rank <= SHRT_MAX ? logic->GetHorseWeaponByRank(static_cast<short>(rank)) : nullptr;
    if (!row) {
        Report("get the horse weapon info failed.id:%d", rank);
        return;
    }
    levelText->SetText(std::to_string(attrNext->level) + "/" + std::to_string(row->levelCap));
    // A level of 60 with a cap of 80 reads "60/80" and fills 75 percent. A cap of 0 would divide
    // by zero and shows an empty bar instead.
    bar->SetPercentage(row->levelCap == 0 ? 0.f : static_cast<float>(attrNext->level) / row->levelCap * 100.f);
    _ShowWeapon(form, rank, m_fShowIconX, m_fShowIconY);
    for (int i = 0; i < 8; ++i)
        values[i]->SetText(std::to_string(attrNext->values[i]));
    // The gains below are differences to the next rank and make no sense once the top is reached.
    if (top)
        return;
    for (int i = 0; i < 8; ++i) {
        CWidgetForm* added = CWidgetForm::Node(kAddedLayout);
        if (!added) {
            Report("%s", "create the added form failed.");
            return;
        }
        CStaticText* number = dynamic_cast<CStaticText*>(added->GetChild("static_txt_zjsz"));
        if (!number) {
            Report("%s", "get the added num txt from the added form failed.");
            return;
        }
        // The gain over the present rank: 120 after 100 shows 20. Widened before subtracting, so
        // two values far apart cannot overflow.
        number->SetText(std::to_string(static_cast<long long>(attrNext->values[i]) - attrCur->values[i]));
        inner->addChild(added);
        // Placed right behind the value, so the value's text has to be set before its width is
        // read here.
        const engine::Vec2 at = values[i]->getPosition();
        added->setPosition(engine::Vec2(at.x + values[i]->getContentSize().width, at.y));
    }
}

void CHorseWeaponStageUpLogic::CloseStageUpShowUI()
{
    CStageUpLogicBase::CloseStageUpShowUI();
    _RaiseView();
    // Only forgotten, not removed: the animation was a child of the form that the base class has
    // just closed.
    m_pTopStageShow = nullptr;
}

// ---- the stage-up window ----

void CHorseWeaponStageUpLogic::OpenStageUpUI()
{
    CStageUpLogicBase::OpenStageUpUI();
    // Every opening listens, also one over an open window: until the close each bag and
    // map change then comes once per opening.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_stageUpListeners.Listen(&bag->GetEventDispatcher(), this, &CHorseWeaponStageUpLogic::CallBackItemChange);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_stageUpListeners.Listen(bus, this, &CHorseWeaponStageUpLogic::OnRoleChangeMap);
}

void CHorseWeaponStageUpLogic::CloseStageUpUI()
{
    // Only the next request is called off: automatic mode stays, so the first answer after
    // a reopening takes the requests up again.
    m_bRequestNext = false;
    // Dropped before the base class closes the form, whose child the animation is. A later fill
    // would otherwise call into it through _ForgetTopStage.
    m_pTopStageShow = nullptr;
    CStageUpLogicBase::CloseStageUpUI();
    // The counterpart of OpenStageUpUI; with the window gone, neither bag nor map changes matter
    // to it.
    m_stageUpListeners.Clear();
    _RaiseView();
}

void CHorseWeaponStageUpLogic::SetStageUpData()
{
    CStageUpLogicBase::SetStageUpData();
    CWidgetForm* form = m_pStageUpForm;
    if (!form)
        return;
    // static_txt_ts02 gets a caption here and is overwritten with the number of materials further
    // down, so that caption stays only when the fill ends early.
    static const SCaption kCaptions[] = {{"static_txt_biaoti", 108210017}, {"static_txt_wzxx", 108210018}, {"static_txt_ts01", 108210019},
                     {"static_txt_ts02", 108210010},   {"static_txt_ts03", 108210020}, {"mounts_btn_ksjj_u1", 108210045},
                     {"mounts_btn_zdjj_u1", 108210046}, {"static_txt_ts06", 108210021}, {"currency_btn_tz_u1", 100210075}};
    if (!Captions(form, kCaptions))
        return;
    CStaticText* material = Child<CStaticText>(form, "static_txt_material");
    CStaticText* money = material ? Child<CStaticText>(form, "static_txt_ts05") : nullptr;
    CIcon* nameIcon = money ? Child<CIcon>(form, "icon_name") : nullptr;
    CIcon* levelIcon = nameIcon ? Child<CIcon>(form, "icon_weaponlv") : nullptr;
    CIcon* weaponIcon = levelIcon ? Child<CIcon>(form, "icon_weapon") : nullptr;
    CStaticText* count = weaponIcon ? Child<CStaticText>(form, "static_txt_ts02") : nullptr;
    if (!count)
        return;
    const SHorseWeaponAttr* attrNext = nullptr;
    const SHorseWeaponAttr* attrCur = nullptr;
    const SHorseWeapon* row = nullptr;
    SRoleHorseWeaponInfo info;
    if (!GetHorseEquipInfoByStageUp(attrNext, attrCur, info, row))
        return;
    _ShowRankIcons(form, attrNext->rank);
    _ShowWeapon(form, attrNext->rank, weaponIcon->getPosition().x, weaponIcon->getPosition().y);
    // The maximum has to be set before SetBlessShow, which does nothing while it is 0.
    m_nMaxBless = row->blessMax;
    SetBlessShow(info.info.bless);
    // These three members outlive the fill: the buttons, the automatic mode and the need window
    // work with them. They are set before the item lookup, so they hold even when the item has no
    // template.
    m_nMaterialId = row->materialId;
    m_nNeedMaterialNum = row->materialNum;
    m_nNeedMoney = row->money;
    CItem* item = ItemTemplate(m_nMaterialId);
    if (!item) {
        Report("get the need material failed. id:%d", m_nMaterialId);
        return;
    }
    m_strMaterialName = item->GetItemName();
    count->SetText(std::to_string(m_nNeedMaterialNum));
    material->SetText(m_strMaterialName);
    money->SetText(std::to_string(m_nNeedMoney));
    // Last, because it compares the bag with the amounts just stored and sets m_bMaterialEnough.
    SetNeedMaterialColor();
}

// Enough when unexpired material covers the price, or when kPlusItem fills the gap from stage
// kPlusFromStage on. With 10 needed and 7 held, 3 of the plus item will do. Without a bag both
// counts are 0.
bool CHorseWeaponStageUpLogic::_CanStageUp() const
{
    CBackPackage* bag = CBackPackage::GetInstance();
    const int have = bag ? bag->GetItemNumNotExpired(m_nMaterialId) : 0;
    if (have >= m_nNeedMaterialNum)
        return true;
    // In 64 bits: a count the server sent below zero.
    long long missing = static_cast<long long>(m_nNeedMaterialNum) - have;
    if (missing <= 0)
        missing = m_nNeedMaterialNum;
    CHorseWeaponLogic* logic = CHorseWeaponLogic::GetInstance();
    const int stage = logic ? logic->GetRoleHorseWeaponInfo().info.stage : 0;
    const int plus = bag ? bag->GetItemNumNotExpired(kPlusItem) : 0;
    return plus >= missing && stage >= kPlusFromStage;
}

void CHorseWeaponStageUpLogic::SetNeedMaterialColor()
{
    CWidgetForm* form = m_pStageUpForm;
    if (!form)
        return;
    CStaticText* count = Child<CStaticText>(form, "static_txt_ts02");
    CStaticText* material = count ? Child<CStaticText>(form, "static_txt_material") : nullptr;
    CStaticText* money = material ? Child<CStaticText>(form, "static_txt_ts05") : nullptr;
    if (!money)
        return;
    // The flag is renewed only after all three texts were found; otherwise the buttons go on with
    // the last answer.
    m_bMaterialEnough = _CanStageUp();
    const engine::Color3B colour = m_bMaterialEnough ? kGreen : kRed;
    count->SetColor(colour);
    material->SetColor(colour);
    CBackPackage* bag = CBackPackage::GetInstance();
    // Money is coloured on its own and does not enter m_bMaterialEnough, so a shortage shows in
    // red but does not hold the request back.
    money->SetColor(bag && bag->GetMoney() >= m_nNeedMoney ? kGreen : kRed);
}

// Keeps the colours and the flag current while the window is open, so material gained or used
// counts for the next click.
void CHorseWeaponStageUpLogic::CallBackItemChange(CCBackPackItemUpdate&) { SetNeedMaterialColor(); }

// Goes through the message rather than closing directly, so leaving the map takes the same path as
// the close button.
void CHorseWeaponStageUpLogic::OnRoleChangeMap(CCMapChanged&) { Post(MsgId::kStageUpClose); }

// ---- the need-materials and notice windows ----

void CHorseWeaponStageUpLogic::OpenStageUpNeedUI() { InitStageUpNeedUI(m_nMaterialId); }

void CHorseWeaponStageUpLogic::SetStageUpNeedData()
{
    CWidgetForm* form = m_pStageUpNeedForm;
    if (!form)
        return;
    static const SCaption kCaptions[] = {{"currency_btn_banner1_u4", 100210084}, {"currency_btn_banner1_u3", 100210085},
                     {"currency_btn_banner1_u2", 100210086}, {"currency_btn_banner1_u1", 100210087},
                     {"static_txt_tujing04", 100210088},     {"static_txt_tujing03", 100210089},
                     {"static_txt_tujing02", 100210090},     {"static_txt_tujing01", 100210091},
                     {"static_txt_hqtj", 100210092},         {"static_txt_tishi", 100210093},
                     {"mounts_btn_hqyb_u1", 100210094},      {"mounts_btn_gm_u1", 100210095},
                     {"static_txt_sxzj", 100210096},         {"static_txt_gmsl", 100210097},
                     {"static_txt_dd", 100210098},           {"static_txt_dj", 100210099},
                     {"static_txt_zqjjd", 100210100}};
    if (!Captions(form, kCaptions))
        return;
    CItem* item = ItemTemplate(m_nMaterialId);
    if (!item)
        return;
    CStaticText* title = Child<CStaticText>(form, "static_txt_biaoti");
    if (!title)
        return;
    title->SetText(UIText(100210101) + item->GetItemName());
    CIcon* icon = Child<CIcon>(form, "icon_jjdj");
    if (!icon)
        return;
    icon->SetForeImage(item->GetItemImageName());
    // This text got a caption from the list above; the item's name now takes its place.
    CStaticText* name = Child<CStaticText>(form, "static_txt_zqjjd");
    if (!name)
        return;
    name->SetText(item->GetItemName());
}

void CHorseWeaponStageUpLogic::CloseStageUpNeedUI()
{
    CStageUpLogicBase::CloseStageUpNeedUI();
    _RaiseView();
}

void CHorseWeaponStageUpLogic::SetStageUpNoticeData()
{
    CWidgetForm* form = m_pStageUpNoticeForm;
    if (!form)
        return;
    static const SCaption kCaptions[] = {{"static_txt_wzxx", 108210010}, {"static_txt_1", 108210011},
                                         {"static_txt_2", 108210012},    {"static_txt_3", 108210013},
                                         {"static_txt_4", 108210014},    {"static_txt_5", 108210015},
                                         {"static_txt_6", 108210016},    {"horseweapon_btn_cancle", 100210102},
                                         {"horseweapon_btn_going", 100210103}};
    Captions(form, kCaptions);
}

void CHorseWeaponStageUpLogic::CloseStageUpNoticeUI()
{
    CStageUpLogicBase::CloseStageUpNoticeUI();
    _RaiseView();
}

// Sent after each of the four windows closes, so the view behind them can bring itself up to date.
// The flag is 0 in each case.
void CHorseWeaponStageUpLogic::_RaiseView()
{
    CHorseWeaponStageUpEvt event;
    event.flag = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// ---- buttons ----

void CHorseWeaponStageUpLogic::OnStartStageUpBtnClick(CWidget*)
{
    // With automatic buying set the material is not looked at here, as a shortage is no obstacle
    // then. Only without it does an empty bag lead to the need window.
    if (AutoBuy(m_nMaterialId)) {
        _SendStageUp(1);
        return;
    }
    if (!m_bMaterialEnough) {
        Post(MsgId::kStageUpNeedOpen);
        return;
    }
    _SendStageUp(0);
}

void CHorseWeaponStageUpLogic::OnAutoStageUpBtnClick(CWidget*)
{
    if (!m_bMaterialEnough && !AutoBuy(m_nMaterialId)) {
        Post(MsgId::kStageUpNeedOpen);
        return;
    }
    // The first attempt goes out at once. Switching the mode on does not set m_bRequestNext; the
    // first answer does, and from then on Update keeps the pace.
    SetAutoStageUp(true);
    _SendStageUp(1);
}

void CHorseWeaponStageUpLogic::OnStopStageUpBtnClick(CWidget*) { SetAutoStageUp(false); }

void CHorseWeaponStageUpLogic::OnStageUpCloseBtnClick(CWidget*)
{
    SetAutoStageUp(false);
    CHorseWeaponLogic* logic = CHorseWeaponLogic::GetInstance();
    // Bless already gathered is worth a question, so the notice window opens instead of the close.
    // It receives the bar's percentage, or 0 if the bar is missing. Without bless the window
    // simply closes.
    if (!logic || logic->GetRoleHorseWeaponInfo().info.bless < 1) {
        Post(MsgId::kStageUpClose);
        return;
    }
    CProgressUI* bar =
        m_pStageUpForm ? dynamic_cast<CProgressUI*>(m_pStageUpForm->GetChild("currency_frame_load1")) : nullptr;
    CDataBuff percent;
    percent.PushFloat(bar ? bar->GetPercentage() : 0.f);
    Post(MsgId::kStageUpNoticeOpen, &percent);
}

void CHorseWeaponStageUpLogic::OnContinueBtnClick(CWidget*)
{
    Post(MsgId::kStageUpNoticeClose);
    Post(MsgId::kStageUpShowOpen);
}

// Start and automatic buttons are visible exactly when the stop button is not. Switching off also
// cancels the pending request, so no attempt follows the click. The buttons may be null while no
// window is open; the mode itself changes all the same.
void CHorseWeaponStageUpLogic::SetAutoStageUp(bool on)
{
    m_bAutoStageUp = on;
    if (m_pStartStageUpBtn)
        m_pStartStageUpBtn->setVisible(!on);
    if (m_pAutoStageUpBtn)
        m_pAutoStageUpBtn->setVisible(!on);
    if (m_pStopStageUpBtn)
        m_pStopStageUpBtn->setVisible(on);
    if (!on)
        m_bRequestNext = false;
}

// ---- notices and effects ----

void CHorseWeaponStageUpLogic::SetBlessShow(int bless)
{
    // The maximum is the divisor below and stays 0 until a weapon row has been read.
    if (m_nMaxBless == 0 || !m_pStageUpForm)
        return;
    // Multiplied as a double, so a large bless value cannot overflow: 150 of 600 gives 25 percent.
    const float percent = static_cast<float>(static_cast<double>(bless) * 100.0 / m_nMaxBless);
    // Each widget on its own: a layout without the text still moves the bar.
    if (CStaticText* text = Child<CStaticText>(m_pStageUpForm, "static_txt4"))
        text->SetText(std::to_string(bless));
    if (CProgressUI* bar = Child<CProgressUI>(m_pStageUpForm, "currency_frame_load1"))
        bar->SetPercentage(percent);
}

// Lets a node climb 32 pixels in three seconds. A caller with a special kind of show passes it in;
// a null gets a plain one here. From this point the list owns the show, and Update deletes it once
// it is done.
void CHorseWeaponStageUpLogic::_Rise(engine::Node* node, engine::Node* parent, COtherShow* show)
{
    if (!show)
        show = COtherShow::create(node);
    if (!show)
        return;
    parent->addChild(node);
    show->RunAction(engine::MoveBy::create(kRiseSeconds, engine::Vec2(0.f, PixelToPhysical(32.f))));
    m_listNoticeShow.push_back(show);
}

// Builds a signed number from single pictures. 120 becomes plus, 1, 2, 0, each placed where the
// one before ended; the batch takes the summed width, which the caller needs for centring. Null
// only without the texture or the batch: a missing digit is reported and skipped without a gap.
engine::SpriteBatch* CHorseWeaponStageUpLogic::_CreateDigit(long long value)
{
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kDigitTexture);
    engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (!batch) {
        Report("%s", "CHorseWeaponStageUpLogic::_CreateDigit create sprite batch fail!");
        return nullptr;
    }
    float width = 0.f, height = 0.f;
    if (engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(value < 0 ? "minus.png" : "plus.png")) {
        sign->setAnchorPoint(engine::Vec2(0.f, 0.f));
        batch->addChild(sign);
        width = sign->getContentSize().width;
        height = sign->getContentSize().height;
    } else {
        Report("%s", "CHorseWeaponStageUpLogic::_CreateDigit create sign fail!");
    }
    // The magnitude without negating the value.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    for (size_t i = 0; i < digits.size(); ++i) {
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(std::string("bloodnum_") + digits[i] + ".png");
        if (!digit) {
            Report("CHorseWeaponStageUpLogic::_CreateDigit create num sprite fail! i = %d", static_cast<int>(i));
            continue;
        }
        digit->setAnchorPoint(engine::Vec2(0.f, 0.f));
        digit->setPosition(engine::Vec2(width, 0.f));
        batch->addChild(digit);
        width += digit->getContentSize().width;
        height = digit->getContentSize().height;
    }
    batch->setContentSize(engine::Size(width, height));
    return batch;
}

void CHorseWeaponStageUpLogic::ShowBlessAddNotice(int gain)
{
    if (!m_pStageUpForm)
        return;
    CProgressUI* bar = Child<CProgressUI>(m_pStageUpForm, "currency_frame_load1");
    if (!bar)
        return;
    engine::Label* label = NoticeLabel(UIText(100420007));
    // Label and number are both made before either is placed, so a failure shows no half notice.
    engine::SpriteBatch* digits = _CreateDigit(gain);
    if (!label || !digits) {
        Report("CHorseWeaponStageUpLogic::ShowBlessAddNotice pLable:%p, pValue:%p", static_cast<void*>(label),
               static_cast<void*>(digits));
        return;
    }
    label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    engine::Node* parent = bar->getParent();
    if (!parent) {
        Report("%s", "CHorseWeaponStageUpLogic::ShowBlessAddNotice pParent:NULL");
        return;
    }
    const float width = label->getContentSize().width + digits->getContentSize().width;
    const float y = bar->getPosition().y + bar->getContentSize().height;
    // Centres the pair, shifted right by half of 16 pixels. If those are 16 units, a parent 400
    // wide with 100 of text gives (400 - 100 + 16) / 2 = 158, and the number starts at 158 plus
    // the label's width.
    const float x = (parent->getContentSize().width - width + PixelToPhysical(16.f)) / 2;
    label->setPosition(engine::Vec2(x, y));
    digits->setPosition(engine::Vec2(x + label->getContentSize().width, y));
    // Two separate shows with the same path and duration, so label and number rise side by side.
    _Rise(label, parent);
    _Rise(digits, parent, CBatchOtherShow::create(digits));
}

void CHorseWeaponStageUpLogic::ShowExpAddNotice(char kind, int value)
{
    if (!m_pStartStageUpBtn)
        return;
    engine::Node* parent = m_pStartStageUpBtn->getParent();
    if (!parent) {
        Report("%s", "CHorseWeaponStageUpLogic::ShowExpAddNotice pParent must be not NULL");
        return;
    }
    const engine::Vec2 at = m_pStartStageUpBtn->getPosition();
    const engine::Size size = m_pStartStageUpBtn->getContentSize();
    const float x = parent->getContentSize().width / 2;
    // Kinds 1 and 2 add an animation of their own, any other kind only the text. A value of 0
    // skips the animation and shows a different sentence without a number.
    if (value != 0) {
        const char* folder = kind == 1 ? "animation/effect/ui/271/" : kind == 2 ? "animation/effect/ui/270/" : nullptr;
        if (folder)
            if (CAniOtherShow* show = CAniOtherShow::create(folder)) {
                // Scale and action come from the entry of kBlessEffect for both folders.
                const SEffectInfo info = Effect(kBlessEffect);
                engine::Node* node = show->GetNode();
                node->setAnchorPoint(engine::Vec2(0.f, 0.5f));
                node->setPosition(engine::Vec2(x, at.y + size.height / 2));
                // The show itself is passed along, so _Rise does not wrap the node a second time
                // and the list owns the animation as well.
                _Rise(node, parent, show);
                node->setScale(info.Scale);
                show->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.12f);
            }
    }
    engine::Label* label =
        NoticeLabel(value != 0 ? UIText(100420009) + std::to_string(value) : UIText(100420008));
    if (!label) {
        Report("%s", "CHorseWeaponStageUpLogic::ShowExpAddNotice ");
        return;
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    label->setPosition(engine::Vec2(x, at.y + size.height));
    _Rise(label, parent);
}

void CHorseWeaponStageUpLogic::ShowCostNotice(char) {}

void CHorseWeaponStageUpLogic::ShowStageUpEffect()
{
    CAniOtherShow* show = CAniOtherShow::create(kSuccessEffect);
    if (!show)
        return;
    const SEffectInfo info = Effect(kSuccessEffect);
    CSceneMgr* scene = CSceneMgr::GetInstance();
    engine::Node* node = show->GetNode();
    // Needs the stage-up window and a scene. The scene then takes the show, which is why it does
    // not go into m_listNoticeShow, where Update would delete it a second time.
    if (node && m_pStageUpForm && scene) {
        const engine::Size design = engine::Director::getInstance()->getWinSize();
        node->setPosition(engine::Vec2(design.width / 2, design.height / 2));
        scene->AddOtherShow(kSuccessEffect, show, true, true);
        node->setScale(info.Scale);
        show->OnPlayAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
        return;
    }
    // Not seen: nobody takes the show.
    delete show;
}

} // namespace Dax
