// The mount-weapon tab's forms, its expiry warning and the group-skill window: operations
// of the mount-weapon logic, which keeps the widget references and the rank shown.

#include <algorithm>
#include <string>
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/HorseWeapon/StageUpLogicBase.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// InitUnActHorseWeaponForm and InitHorseWeaponChildForm spell these paths out again in their log
// messages, so a renamed layout has to be changed there too.
const char* const CHorseWeaponLogic::kUnActLayout = "ui/horseweapon_form.ui";
const char* const CHorseWeaponLogic::kWindowLayout = "ui/horseweapon.ui";
const char* const CHorseWeaponLogic::kWarningLayout = "ui/horseweapon_warning.ui";
const char* const CHorseWeaponLogic::kGroupLayout = "ui/horseweapon_skill.ui";

namespace {

const char* const kLog = "HorseWeaponLogic";
// The key finds the playing settings and the folder holds the animation, so both have to name the
// same effect. _ShowWeaponPicture uses them for whichever rank equals m_maxStage; the 8 is not
// derived from that value.
const char* const kTopEffectKey = "horseweapon/horseweapon_8";
const char* const kTopEffectFolder = "animation/horseweapon/horseweapon_8/";

// Listeners take a pointer to a CObjectBase member, so the handlers below are cast to it. Such a
// cast is good only while the object registered with it really is a CHorseWeaponLogic, which is
// why this is passed each time.
typedef void (CObjectBase::*Handler)(CWidget*);

// A text from the table; an empty one keeps the layout's and is reported.
void SetWord(CStaticText* text, int id)
{
    // Null is accepted so that the result of Child can be passed straight in, as
    // InitHorseWeaponChildForm does with static_txt2.
    if (!text)
        return;
    const std::string word = UIText(id);
    if (word.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    text->SetText(word);
}

// Sends a message by id, with the buffer's bytes or with null and length 0. Requests meant for the
// server go through SendMsgToServer instead and carry their id inside the buffer.
void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

bool HasFrame(const std::string& frame)
{
    // Asks the frame cache alone, so a picture that has not been loaded there counts as missing
    // even if its file exists.
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame) != nullptr;
}

// Null covers three cases: no form, no child of that name, and a child of another type. The cast
// turns a layout that changed a widget's type into a failed lookup instead of a wrongly typed
// pointer.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The skill id of a slot icon's name "<id>_<level>".
std::string SkillOfName(const std::string& name)
{
    // With no underscore, find returns npos and substr then yields the whole name. "1203_2" gives
    // "1203", and "1203" gives "1203" as well.
    return name.substr(0, name.find('_'));
}

// Accepts plain digits and answers 0 for everything else, so "", "-5" and "12a" all give 0. The
// limit of nine characters keeps the largest value at 999999999, which fits an int, so std::stoi
// cannot throw here.
int ToInt(const std::string& text)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return 0;
    return std::stoi(text);
}

// The mask becomes a child of the form, not of the widget, so it takes over the widget's position
// in the form. That position is copied once: a widget moved later leaves its mask behind. The mask
// starts hidden, and the returned pointer is good only as long as the form keeps it.
engine::ColorLayer* MaskOver(CWidget* widget, CWidgetForm* form)
{
    const engine::Size& size = widget->getContentSize();
    engine::ColorLayer* mask = engine::ColorLayer::create(engine::Color4B(70, 70, 70, 200), size.width, size.height);
    if (!mask)
        return nullptr;
    mask->setPosition(widget->getPosition());
    mask->setVisible(false);
    form->addChild(mask);
    return mask;
}

// The icon's whole name as one text, as the skill tips read it.
std::string NamePayload(const std::string& name)
{
    // The copy uses the buffer's explicit length, so zero bytes that PushString may write do not
    // cut the payload short.
    CDataBuff b;
    b.PushString(name);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

} // namespace

// Null unless the top rank is on show and its animation was created; _ForgetTopEffect drops it on
// every picture change.
engine::Node* CHorseWeaponLogic::GetTopEffect() const { return m_pTopEffect.get(); }

// Null for an index out of range and also while the window is not built, because m_w then holds no
// widgets.
engine::ColorLayer* CHorseWeaponLogic::GetSlotMask(int index) const
{
    return index >= 0 && index < kMaxSkills ? m_w.masks[index] : nullptr;
}

CIcon* CHorseWeaponLogic::GetSlotIcon(int index) const
{
    return index >= 0 && index < kMaxSkills ? m_w.icons[index] : nullptr;
}

// The rows are filled by OpenGroupSkill and emptied by CloseGroupSkill, so a valid row number
// still gives null while the group window is closed.
CIcon* CHorseWeaponLogic::GetGroupIcon(int row) const
{
    return row >= 0 && row < 8 ? m_groupRows[row].icon : nullptr;
}

engine::ColorLayer* CHorseWeaponLogic::GetGroupMask(int row) const
{
    return row >= 0 && row < 8 ? m_groupRows[row].mask : nullptr;
}

// ---- the not-activated form ----

CWidgetForm* CHorseWeaponLogic::InitUnActHorseWeaponForm()
{
    // Builds a new form on each call, unlike InitHorseWeaponChildForm, which hands back the one it
    // has. m_pUnActForm is set as the last step, so a failed lookup leaves the earlier value in
    // place.
    CWidgetForm* form = CWidgetForm::Node(kUnActLayout);
    if (!form) {
        engine::Log::print(kLog, "InitUnActHorseWeaponForm get pForm by ui/horseweapon_form.ui fail");
        return nullptr;
    }
    CStaticText* title = Child<CStaticText>(form, "static_txt1");
    CStaticText* text = Child<CStaticText>(form, "static_txt2");
    CButton* button = Child<CButton>(form, "currency_btn211");
    if (!title || !text || !button) {
        engine::Log::print(kLog, "InitUnActHorseWeaponForm get children fail");
        return nullptr;
    }
    SetWord(title, 108220015);
    title->SetColor(30, 144, 255);
    SetWord(text, 200020021);
    SetWord(button, 100710018);
    button->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::UnAtcBtnClick));
    m_pUnActForm = form;
    return form;
}

void CHorseWeaponLogic::UnAtcBtnClick(CWidget* widget)
{
    if (!widget)
        return;
    // The receiver gets two ints in this order, 4 and then 0.
    CDataBuff page;
    page.PushInt(4);
    page.PushInt(0);
    Post(MsgId::kRowVipShopTap, &page);
}

// ---- the window ----

bool CHorseWeaponLogic::_BindWindow(CWidgetForm* form)
{
    // The lookups go into a local copy that replaces m_w only after all of them succeed. A layout
    // with a missing widget therefore never leaves m_w half filled, and SetFormData can use most
    // members without testing them.
    SWindow w;
    // These names, kValues, the word ids in InitHorseWeaponChildForm and kValueOf in SetFormData
    // are matched by position. Moving one entry means moving it in all four tables.
    static const char* const kLabels[8] = {"static_txt_zqsm", "static_txt_zqnl", "static_txt_zqtl", "static_txt_zqgj",
                                           "static_txt_zqfy", "static_txt_zqbj", "static_txt_zqsb", "static_txt_zqsd"};
    static const char* const kValues[8] = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz", "static_txt_gjsz",
                                           "static_txt_fysz", "static_txt_bjsz", "static_txt_sbsz", "static_txt_sdsz"};
    // Each term stores a pointer and then tests it, and && stops at the first null. Once all is
    // false, the loops and lookups that follow are skipped too.
    bool all = (w.name = Child<CIcon>(form, "icon_zqmc")) && (w.badge = Child<CIcon>(form, "icon_zqjj")) &&
               (w.levelBar = Child<CProgressUI>(form, "currency_frame_lvload1")) &&
               (w.levelText = Child<CStaticText>(form, "static_txt_zqdj"));
    for (int i = 0; all && i < 8; ++i)
        all = (w.labels[i] = Child<CStaticText>(form, kLabels[i])) && (w.values[i] = Child<CStaticText>(form, kValues[i]));
    // static_txt2 is checked here without being stored, because its text is set once, from
    // InitHorseWeaponChildForm, and not touched again.
    all = all && (w.potential = Child<CStaticText>(form, "qianli_txt")) &&
          (w.wear = Child<CButton>(form, "currency_btn_carmine_d1")) && (w.next = Child<CButton>(form, "nextweapon_btn")) &&
          (w.last = Child<CButton>(form, "lastweapon_btn")) && (w.warning = Child<CButton>(form, "warning")) &&
          Child<CStaticText>(form, "static_txt2") && (w.txt3 = Child<CStaticText>(form, "static_txt3")) &&
          (w.txt4 = Child<CStaticText>(form, "static_txt4"));
    // The three expiry texts are static_txt5, static_txt6 and static_txt7.
    for (int i = 0; all && i < 3; ++i)
        all = (w.expired[i] = Child<CStaticText>(form, "static_txt" + std::to_string(5 + i))) != nullptr;
    // Widget names count from 1 and the arrays from 0: slot 0 uses icon1, horseweapon_icon_lock1,
    // skilllv1_txt1 and skilllv1_txt2.
    for (int i = 0; all && i < kMaxSkills; ++i) {
        const std::string n = std::to_string(i + 1);
        all = (w.icons[i] = Child<CIcon>(form, "icon" + n)) &&
              (w.locks[i] = Child<CStaticImage>(form, "horseweapon_icon_lock" + n)) &&
              (w.levels[i] = Child<CStaticText>(form, "skilllv" + n + "_txt1")) &&
              (w.inactive[i] = Child<CStaticText>(form, "skilllv" + n + "_txt2"));
    }
    // The two plus marks belong to slots 2 and 3; _ShowSlots maps them that way.
    all = all && (w.plus[0] = Child<CStaticImage>(form, "currency_icon_add21")) &&
          (w.plus[1] = Child<CStaticImage>(form, "currency_icon_add22")) && (w.weapon = Child<CIcon>(form, "icon_weapon"));
    if (!all)
        return false;
    // The masks are not part of the layout, so none is looked up here. InitHorseWeaponChildForm
    // creates them after this copy; filling them earlier would lose them to the assignment.
    m_w = w;
    return true;
}

CWidgetForm* CHorseWeaponLogic::InitHorseWeaponChildForm()
{
    if (!CLanguageWords::GetInstance())
        return nullptr;
    // A window already built is returned as it stands, without a refresh, so its listeners and
    // masks are not made twice.
    if (m_pChildForm)
        return m_pChildForm.get();
    CWidgetForm* form = CWidgetForm::Node(kWindowLayout);
    if (!form) {
        engine::Log::print(kLog, "InitHorseWeaponChildForm get pForm by ui/horseweapon.ui fail");
        return nullptr;
    }
    m_pChildForm = form;
    if (!_BindWindow(form)) {
        // Not kept: a later call would hand out a window none of whose widgets is known.
        engine::Log::print(kLog, "InitHorseWeaponChildForm get children fail");
        m_pChildForm = nullptr;
        return nullptr;
    }
    // The icon's resting place, cut to whole numbers (120.7 becomes 120). It is read before the
    // floating animation first runs, since afterwards the icon's own position could be anywhere
    // along the float.
    m_weaponPos[0] = static_cast<float>(static_cast<int>(m_w.weapon->getPositionX()));
    m_weaponPos[1] = static_cast<float>(static_cast<int>(m_w.weapon->getPositionY()));
    static const int kLabelWords[8] = {100210023, 100210022, 100210021, 100210020,
                                       100210019, 100210018, 100210017, 108210008};
    for (int i = 0; i < 8; ++i)
        SetWord(m_w.labels[i], kLabelWords[i]);
    SetWord(Child<CStaticText>(form, "static_txt2"), 108210038);
    SetWord(m_w.txt3, 108210009);
    // Uses the consecutive word ids 108210042 to 108210044. The texts stay hidden until
    // SetFormData finds the weapon expired.
    for (int i = 0; i < 3; ++i) {
        SetWord(m_w.expired[i], 108210042 + i);
        m_w.expired[i]->setVisible(false);
    }
    m_w.wear->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::WearOrTakeOff));
    m_w.next->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::NextHorseWeapon));
    m_w.last->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::LastHorseWeapon));
    m_w.warning->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::Warning));
    m_w.weapon->SetClickOnceListener(this, static_cast<Handler>(&CHorseWeaponLogic::HorseWeaponIcon));
    // All slots share one click handler, which tells them apart by the key that _ShowSlots sets.
    // The level and inactive texts are raised to order 1 because the masks are added to the form
    // after them and would otherwise cover them.
    for (int i = 0; i < kMaxSkills; ++i) {
        m_w.icons[i]->SetClickOnceListener(this, static_cast<Handler>(&CHorseWeaponLogic::SkillIconOnceClick));
        m_w.masks[i] = MaskOver(m_w.icons[i], form);
        m_w.levels[i]->setZOrder(1);
        m_w.inactive[i]->setZOrder(1);
    }
    // Clear() drops the form but keeps this subscription, so it is emptied before listening again.
    // Otherwise a window built a second time would answer each stage-up event twice.
    m_viewListener.Clear();
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_viewListener.Listen(bus, this, &CHorseWeaponLogic::ChangeLastNextBtn);
    // The window opens on the worn rank. If that is below 1 or above m_maxStage, SetFormData stops
    // early and the widgets keep their layout look.
    m_int16CurLayer = m_roleInfo.info.wornRank;
    SetFormData();
    return form;
}

// Redraws the window for the rank in m_int16CurLayer, measured against the role's reached stage.
// The steps go from general to detailed and several of them return early, leaving the later
// widgets as they were. Whoever changes m_int16CurLayer has to call this for the change to show.
void CHorseWeaponLogic::SetFormData()
{
    if (!m_pChildForm || !m_w.weapon)
        return;
    CRole* hero = CRole::GetInstance();
    if (!hero || !CLanguageWords::GetInstance()) {
        engine::Log::print(kLog, "SetFormData CRole::GetInstance() or CLanguageWords::GetInstance() is null");
        return;
    }
    // MaskOver can fail, and _ShowSlots uses the masks without a test, so one missing mask hides
    // the whole window instead of drawing it.
    for (int i = 0; i < kMaxSkills; ++i) {
        if (!m_w.masks[i]) {
            m_pChildForm->setVisible(false);
            return;
        }
    }
    const short r = m_int16CurLayer;
    const short s = m_roleInfo.info.stage;
    // Only stage 1 can expire: at stage 2 with secondsLeft 0 the texts stay hidden. This runs
    // before the rank check, so the expiry texts are updated even when the rank is out of range.
    const bool expired = s == 1 && m_roleInfo.info.secondsLeft <= 0;
    for (CStaticText* t : m_w.expired)
        t->setVisible(expired);
    if (r < 1 || r > m_maxStage)
        return;
    m_pChildForm->setVisible(true);
    if (m_pUnActForm)
        m_pUnActForm->setVisible(false);
    // CStageUpLogicBase ignores the open message while its show window is up, so sending it on
    // every refresh does not stack windows.
    if (m_pStageUpLogic)
        Post(MsgId::kStageUpShowOpen);
    // For a rank above the reached stage only the arrows change, with the way back shown and the
    // way forward hidden. Name, picture and slots keep their last content.
    if (r > s) {
        m_w.last->setVisible(true);
        m_w.next->setVisible(false);
        return;
    }
    // The two pictures count differently: rank 3 uses horseweapon_icon_name_3.png but
    // currency_level_2.png. Each is looked up before it is set, and an icon without its frame is
    // hidden.
    const std::string nameFrame = "horseweapon_icon_name_" + std::to_string(r) + ".png";
    const std::string badgeFrame = "currency_level_" + std::to_string(r - 1) + ".png";
    m_w.name->setVisible(HasFrame(nameFrame) && m_w.name->SetBackImage(nameFrame));
    m_w.badge->setVisible(HasFrame(badgeFrame) && m_w.badge->SetBackImage(badgeFrame));
    m_w.warning->setVisible(s == 1);
    // This follows the reached stage, not the rank on show: stages 1 and 2 use the first word and
    // stage 3 onwards the second, whichever rank is being browsed.
    SetWord(m_w.txt4, s <= 2 ? 108220003 : 108220004);
    SetLastNextBtn();
    // On the worn rank only 1 and 0 name an action; another byte leaves the button as it is.
    if (r != m_roleInfo.info.wornRank)
        SetWord(m_w.wear, 108220011);
    else if (m_roleInfo.info.worn == 1 || m_roleInfo.info.worn == 0)
        SetWord(m_w.wear, m_roleInfo.info.worn == 1 ? 108220012 : 108220011);

    // Without a table row there is no level cap, so the level line, attributes, picture and slots
    // are not redrawn.
    const SHorseWeapon* row = GetHorseWeaponByRank(r);
    if (!row)
        return;
    // The level shown is the hero's, limited to the rank's cap. A hero of level 75 with a cap of
    // 60 reads 60/60 and fills the bar; level 45 reads 45/60 and gives 45 * 100 / 60 = 75 percent.
    // The fraction is cut off, and the product is widened so it cannot overflow an int.
    const int cap = row->levelCap;
    int level = static_cast<int>(hero->GetLevel());
    if (level > cap)
        level = cap;
    m_w.levelText->SetText(UIText(108220001) + std::to_string(level) + "/" + std::to_string(cap));
    // A cap of 0 shows an empty bar.
    m_w.levelBar->SetPercentage(cap > 0 ? static_cast<float>(static_cast<long long>(level) * 100 / cap) : 0.f);
    m_w.potential->SetText(UIText(108220002) + std::to_string(row->potential));

    static const int kValueOf[8] = {5, 6, 7, 1, 2, 3, 4, 8};
    // The key is rank and capped level, such as "3_45". Using the uncapped level could ask for a
    // row beyond the rank's own range.
    if (const SHorseWeaponAttr* attr = GetHorseWeaponArr(std::to_string(row->rank) + "_" + std::to_string(level))) {
        for (int i = 0; i < 8; ++i) {
            m_w.labels[i]->setVisible(true);
            m_w.values[i]->SetText("+" + std::to_string(attr->values[kValueOf[i] - 1]));
        }
    } else {
        for (CStaticText* label : m_w.labels)
            label->setVisible(false);
    }
    _ShowWeaponPicture(r);
    _ShowSlots(r, s);
}

void CHorseWeaponLogic::_ForgetTopEffect()
{
    // Removal needs the pointer, so it comes before the reference is dropped. Calling this with no
    // effect on show does nothing.
    if (m_pTopEffect) {
        m_pTopEffect->removeFromParent();
        m_pTopEffect = nullptr;
    }
}

void CHorseWeaponLogic::_ShowWeaponPicture(short r)
{
    // Runs on every refresh, top rank or not, so that animations do not pile up and none stays
    // over a lower rank's picture.
    _ForgetTopEffect();
    CIcon* icon = m_w.weapon;
    // The top rank shows an animation in place of a still picture. The cast selects the Sprite
    // overload of SetForeImage, which _ShowSlots also calls with a frame name.
    if (r == m_maxStage) {
        icon->SetForeImage(static_cast<engine::Sprite*>(nullptr));
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(kTopEffectKey, info);
        CNewAnimation* effect = CNewAnimation::AnimationWithFile(kTopEffectFolder, false, true, false);
        if (!effect)
            return;
        effect->setScale(info.Scale);
        // DelayTime is divided by 100, so a table value of 15 is passed on as 0.15.
        effect->OnPlay(info.ActionID, 0, -1, 0, info.DelayTime / 100.f);
        effect->setVisible(true);
        effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& size = icon->getContentSize();
        // The effect is anchored at its middle, while the saved position is taken as the icon's
        // corner, so half the icon's size is added. With x at 100 and a width of 80 the effect is
        // centred on 140.
        effect->setPosition(m_weaponPos[0] + size.width / 2, m_weaponPos[1] + size.height / 2);
        m_pChildForm->addChild(effect);
        m_pTopEffect = effect;
        return;
    }
    std::string file = "horseweapon/horseweapon_" + std::to_string(r) + ".pvr.ccz";
    engine::Files* files = engine::Files::getInstance();
    // A rank without its own picture file falls back to the picture of rank 1.
    if (!files || !IsFileExsit(files->fullPathForFilename(file)))
        file = "horseweapon/horseweapon_1.pvr.ccz";
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        ReportNoFileInfo("根据文件[%s]创建骑兵兵器精灵失败", file.c_str());
        icon->setVisible(false);
        return;
    }
    // Undoes the hiding done above when an earlier rank's sprite could not be created.
    icon->setVisible(true);
    icon->SetForeImage(sprite);
    // One float at a time: the earlier one stops before the picture goes back in place.
    icon->stopAllActions();
    icon->setPosition(m_weaponPos[0], m_weaponPos[1]);
    // One second up and one second down by the same distance. Both moves are relative and cancel
    // out, so the endless loop does not drift away from the saved position.
    const float rise = PixelToPhysical(5.f);
    icon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(1.0f, engine::Vec2(0.f, rise)), engine::MoveBy::create(1.0f, engine::Vec2(0.f, -rise)))));
}

void CHorseWeaponLogic::_ShowSlots(short r, short s)
{
    // A slot is locked, masked or usable, depending on the rank on show. With unlockStage 2 and
    // activeStage 4, rank 1 shows the lock, ranks 2 and 3 show the icon under its mask, and rank 4
    // onwards shows it clear. SkillIconOnceClick reads the same lock and mask to decide whether a
    // click counts.
    for (int i = 0; i < kMaxSkills; ++i) {
        // Skill records are numbered from 1 and slots from 0. A slot without a record keeps
        // whatever it showed before.
        const SHorseWeapSkill* k = GetHorseWeaponSkill(i + 1);
        if (!k)
            continue;
        CIcon* icon = m_w.icons[i];
        CStaticImage* plus = i == 2 ? m_w.plus[0] : i == 3 ? m_w.plus[1] : nullptr;
        if (r < k->unlockStage) {
            m_w.locks[i]->setVisible(true);
            m_w.masks[i]->setVisible(false);
            m_w.levels[i]->setVisible(false);
            m_w.inactive[i]->setVisible(false);
            if (plus)
                plus->setVisible(false);
            continue;
        }
        m_w.locks[i]->setVisible(false);
        m_w.levels[i]->setVisible(true);
        // Level 0 or below hides the number instead of printing it; the level still goes into the
        // icon's name further down.
        const int v = GetSkillLVByIndex(i);
        if (v > 0)
            m_w.levels[i]->SetText(std::to_string(v));
        else
            m_w.levels[i]->setVisible(false);
        icon->setVisible(true);
        icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        std::string image;
        // Slots 0, 1, 4 and 5 take their skill from the table record. Slots 2 and 3 show the group
        // skill held for that slot, which GetSkillIdByIndex returns.
        const bool fixed = i == 0 || i == 1 || i == 4 || i == 5;
        if (fixed && k->kind == SHorseWeapSkill::kFixed) {
            image = "skill_60_" + k->skillText + ".png";
            // The name doubles as data: SkillIconOnceClick splits off the id to find the skill and
            // hands the whole name to the tips. With skillText "1203" and level 2 the picture is
            // skill_60_1203.png and the name "1203_2".
            icon->SetName(k->skillText + "_" + std::to_string(v));
        } else if (!fixed && k->kind == SHorseWeapSkill::kGroup) {
            const std::string id = GetSkillIdByIndex(i);
            // No group skill is held for this slot, so there is nothing to name or draw and the
            // icon is hidden.
            if (id.empty()) {
                icon->setVisible(false);
                continue;
            }
            image = "skill_60_" + id + ".png";
            icon->SetName(id + "_" + std::to_string(v));
            if (plus)
                plus->setVisible(true);
        }
        icon->SetForeImage(image);
        icon->SetForeImageVisible(true);
        // The click handler reads the slot number back from this key.
        icon->setKey(i);
        if (r < k->activeStage) {
            m_w.masks[i]->setVisible(true);
            // The inactive text appears only when the rank on show is the reached stage. Browsing
            // back to an earlier rank shows the mask alone.
            if (r == s) {
                m_w.inactive[i]->setVisible(true);
                SetWord(m_w.inactive[i], 108220005);
            } else {
                m_w.inactive[i]->setVisible(false);
            }
        } else {
            m_w.masks[i]->setVisible(false);
            m_w.inactive[i]->setVisible(false);
        }
    }
}

void CHorseWeaponLogic::SetLastNextBtn()
{
    // The event listener outlives Clear(), so an event can arrive when m_w has been emptied; this
    // test makes it harmless.
    if (!m_w.last || !m_w.next)
        return;
    // With stage 4 out of 8, rank 1 offers only next, rank 3 offers both, and rank 4 offers only
    // last. With stage 1 neither arrow shows. LastHorseWeapon and NextHorseWeapon rely on this to
    // keep the rank in range.
    const short r = m_int16CurLayer;
    const short s = m_roleInfo.info.stage;
    if (r == 1) {
        m_w.last->setVisible(false);
        m_w.next->setVisible(s != 1);
    } else {
        m_w.last->setVisible(true);
        m_w.next->setVisible(r != m_maxStage && r != s);
    }
}

void CHorseWeaponLogic::ChangeLastNextBtn(CHorseWeaponStageUpEvt& event)
{
    // Just the arrows are brought up to date, and only for flag 0; the rest of the window waits
    // for SetFormData.
    if (event.flag == 0)
        SetLastNextBtn();
}

void CHorseWeaponLogic::WearOrTakeOff(CWidget* widget)
{
    if (!widget)
        return;
    if (!m_w.wear || !CLanguageWords::GetInstance()) {
        engine::Log::print(kLog, "WearOrTakeOff param is null");
        return;
    }
    const short r = m_int16CurLayer;
    if (r < 1 || r > m_maxStage) {
        engine::Log::print(kLog, "WearOrTakeOff m_int16CurLayer is over");
        return;
    }
    // The wish is read from the button's own text: word 108220011 asks to put on (1) and anything
    // else to take off (0). The text SetFormData writes is thus part of the logic, and that word
    // must stay different from 108220012.
    char action = 0;
    if (m_w.wear->GetText() == UIText(108220011)) {
        action = 1;
        // Putting on needs a reached rank; taking off has no such test.
        if (r > m_roleInfo.info.stage) {
            engine::Log::print(kLog, "WearOrTakeOff the equip is not open");
            return;
        }
    }
    // The server reads the message id as an int, the rank as a short and the action as a char, in
    // that order. Nothing changes locally here.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHorseWeaponWear));
    request.PushShort(r);
    request.PushChar(action);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CHorseWeaponLogic::LastHorseWeapon(CWidget* widget)
{
    if (!widget)
        return;
    // No lower limit is tested: SetLastNextBtn hides this button on rank 1, and SetFormData draws
    // nothing for a rank of 0.
    --m_int16CurLayer;
    SetFormData();
}

void CHorseWeaponLogic::NextHorseWeapon(CWidget* widget)
{
    if (!widget)
        return;
    // The upper limit is likewise kept by hiding the button at the reached stage and at
    // m_maxStage.
    ++m_int16CurLayer;
    SetFormData();
}

void CHorseWeaponLogic::HorseWeaponIcon(CWidget* widget)
{
    // The arrows serve as a sign that the window is bound, since _BindWindow sets all the widgets
    // together and Clear() empties them together.
    if (!widget || !m_w.last || !m_w.next)
        return;
    Post(MsgId::kStageUpShowOpen);
    // Besides opening the show window, a click on the picture jumps back to the reached stage from
    // whichever rank was being browsed.
    m_int16CurLayer = m_roleInfo.info.stage;
    SetFormData();
}

void CHorseWeaponLogic::Warning(CWidget* widget)
{
    if (widget)
        Post(MsgId::kHorseWeaponWarningToggle);
}

void CHorseWeaponLogic::OnCloseClick(CWidget* widget)
{
    if (widget)
        Post(MsgId::kHorseWeaponWarningClose);
}

void CHorseWeaponLogic::SkillIconOnceClick(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    const int i = icon->getKey();
    if (i < 0 || i >= kMaxSkills)
        return;
    // A visible lock or mask means that the skill cannot be used yet, so the click is ignored. The
    // null tests cover clicks that arrive after m_w was emptied.
    if (!m_w.locks[i] || m_w.locks[i]->isVisible() || !m_w.masks[i] || m_w.masks[i]->isVisible())
        return;
    // The two group slots open the choice of skills instead of a tip. The slot number travels
    // along so the receiver knows which slot is being filled.
    if (i == 2 || i == 3) {
        CDataBuff slot;
        slot.PushInt(i);
        Post(MsgId::kHorseWeaponGroupToggle, &slot);
        return;
    }
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    // The name "1203_2" becomes "1203" and then 1203. A name without a usable id becomes 0 and is
    // looked up as such.
    const SkillData_add* skill = skills ? skills->GetSkillData(ToInt(SkillOfName(icon->GetName()))) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!skill || !tips)
        return;
    // Held in a local so that the bytes outlive the tips call, which takes a bare pointer and a
    // length. Kinds other than 1 and 2 show nothing.
    const std::string payload = NamePayload(icon->GetName());
    if (skill->cKind == 1)
        tips->ShowHorseWeaGroupTips(payload.data(), static_cast<unsigned int>(payload.size()));
    else if (skill->cKind == 2)
        tips->ShowHorseWeaPassSkillTips(payload.data(), static_cast<unsigned int>(payload.size()));
}

void CHorseWeaponLogic::Clear()
{
    m_int16CurLayer = 0;
    // Goes before the form is dropped, because the effect is a child of that form and is detached
    // from it here.
    _ForgetTopEffect();
    m_pUnActForm = nullptr;
    m_pChildForm = nullptr;
    m_w = SWindow();
    m_weaponPos[0] = m_weaponPos[1] = 0.f;
    // With -1 no slot is being filled, and SkillIconGCLickTwice refuses to send a request.
    m_groupSlot = -1;
}

void CHorseWeaponLogic::Destroy()
{
    // Goes further than Clear(), which keeps the event subscription for the next window.
    Clear();
    m_viewListener.Clear();
}

// ---- the expiry warning ----

bool CHorseWeaponLogic::OpenWarning()
{
    // False means that this call opened nothing, which includes the case where the warning is
    // already in place.
    if (!CLanguageWords::GetInstance() || m_warning.IsPlaced())
        return false;
    if (!m_warning.Load(kWarningLayout)) {
        engine::Log::print(kLog, "OpenWarning get pForm by ui/horseweapon_warning.ui fail");
        return false;
    }
    m_warning.Bind("time_txt", m_pWarningDays);
    m_warning.Bind("static_txt3", m_pWarningText3);
    m_warning.Bind("static_txt4", m_pWarningText4);
    m_warning.Bind("static_txt5", m_pWarningTime);
    m_warning.Bind("currency_btn_close_d11", m_pWarningClose);
    // The bindings are judged together after the last one, and a missing widget closes the window
    // before any text is set through a null pointer.
    if (!m_warning.AllBound()) {
        m_warning.Close();
        return false;
    }
    const int seconds = m_roleInfo.info.secondsLeft;
    // Whole days, with the rest cut off: 200000 seconds give 2 and 86399 give 0. The full time is
    // shown by GetTimeString below.
    m_pWarningDays->SetText(UIText(108220009) + std::to_string(seconds / 86400) + UIText(108220013));
    SetWord(m_pWarningText3, 108210031);
    SetWord(m_pWarningText4, 108210032);
    m_pWarningTime->SetText(UIText(108220010) + GetTimeString(seconds));
    m_pWarningClose->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::OnCloseClick));
    // Placed last, so the window appears with its texts and close button already set up.
    return m_warning.Place();
}

void CHorseWeaponLogic::CloseWarning()
{
    m_warning.Close();
}

// ---- the group-skill window ----

void CHorseWeaponLogic::GetShowIconIndex(int skillId, int& row)
{
    // An id outside the range leaves row untouched, so the caller has to preset a value it can
    // recognise; OpenGroupSkill uses -1. kFirstGroupSkill itself gives row 0.
    if (skillId >= kFirstGroupSkill && skillId <= kLastGroupSkill)
        row = skillId - kFirstGroupSkill;
}

// Fills the list in two passes: first each group skill is drawn as not learned, then the hero's
// learned ones are uncovered and given their real level. The window is placed only after both
// passes.
bool CHorseWeaponLogic::OpenGroupSkill()
{
    CRole* hero = CRole::GetInstance();
    if (!CLanguageWords::GetInstance() || !hero || m_group.IsPlaced())
        return false;
    if (!m_group.Load(kGroupLayout)) {
        engine::Log::print(kLog, "OpenGroupSkill get pForm by ui/horseweapon_skill.ui fail");
        return false;
    }
    SGroupRow* rows = m_groupRows;
    for (int n = 1; n <= 8; ++n) {
        const std::string s = std::to_string(n);
        m_group.Bind(("static_txt" + s).c_str(), rows[n - 1].name);
        m_group.Bind(("icon" + s).c_str(), rows[n - 1].icon);
        m_group.Bind(("skilllv_txt" + s).c_str(), rows[n - 1].level);
        // Masks from an earlier opening belonged to the old form, so the pointer is cleared before
        // anything can test it.
        rows[n - 1].mask = nullptr;
    }
    m_group.Bind("currency_btn_close_u21", m_pGroupClose);
    m_group.Bind("static_txt9", m_groupTexts[0]);
    m_group.Bind("static_txt10", m_groupTexts[1]);
    m_group.Bind("static_txt11", m_groupTexts[2]);
    if (!m_group.AllBound()) {
        engine::Log::print(kLog, "OpenGroupSkill get child is null");
        // Used in place of m_group.Close() alone, because Bind may already have filled some row
        // pointers and these have to go with the window.
        CloseGroupSkill();
        return false;
    }
    CWidgetForm* form = m_group.GetWindow();
    SetWord(m_groupTexts[0], 108210036);
    SetWord(m_groupTexts[1], 108210037);
    SetWord(m_groupTexts[2], 108210035);
    m_pGroupClose->SetEventListener(this, static_cast<Handler>(&CHorseWeaponLogic::OnGroupSkillCloseClick));
    for (int i = 0; i < 8; ++i) {
        // The row number is kept as the key, which both click handlers use to find the mask
        // belonging to the icon.
        rows[i].icon->setKey(i);
        rows[i].icon->SetClickOnceListener(this, static_cast<Handler>(&CHorseWeaponLogic::SkillIconGCLickOnce));
        rows[i].icon->SetClickTwiceListener(this, static_cast<Handler>(&CHorseWeaponLogic::SkillIconGCLickTwice));
        rows[i].mask = MaskOver(rows[i].icon, form);
        if (rows[i].mask)
            rows[i].mask->setVisible(i < 7);
    }
    // Sorted by id and then by level. Should an id occur twice, say with levels 1 and 3, the
    // higher one comes last and is what the second pass leaves on show.
    std::vector<std::pair<int, int>> learned;  // id, level
    for (const SSkillInfo& skill : hero->GetSkillList())
        if (skill.nSkillId >= kFirstGroupSkill && skill.nSkillId <= kLastGroupSkill)
            learned.push_back({skill.nSkillId, skill.nLevel});
    std::sort(learned.begin(), learned.end());
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    for (int id = kFirstGroupSkill; id <= kLastGroupSkill; ++id) {
        // The row is the distance from the first id, so the range may cover at most eight ids, the
        // number of rows.
        SGroupRow& row = rows[id - kFirstGroupSkill];
        row.icon->setVisible(true);
        row.name->setVisible(true);
        row.level->setVisible(true);
        if (row.mask)
            row.mask->setVisible(true);
        row.icon->SetForeImage("skill_60_" + std::to_string(id) + ".png");
        row.icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        row.icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        row.icon->SetForeImageVisible(true);
        // A skill not learned is listed as level 1 in both its name and its text, under a mask
        // that blocks clicks.
        row.icon->SetName(std::to_string(id) + "_1");
        if (const SkillData_add* skill = skills ? skills->GetSkillData(id) : nullptr)
            row.name->SetText(skill->strName);
        else
            row.name->setVisible(false);
        row.level->SetText("1");
    }
    for (const std::pair<int, int>& skill : learned) {
        int r = -1;
        GetShowIconIndex(skill.first, r);
        if (r < 0)
            continue;
        // Taking the mask off is what marks the skill as learned: the click handlers test the mask
        // and not the hero's skill list.
        if (rows[r].mask)
            rows[r].mask->setVisible(false);
        // Replaces the "_1" name from the first pass so that the tip is shown for the level
        // actually learned.
        rows[r].icon->SetName(std::to_string(skill.first) + "_" + std::to_string(skill.second));
        rows[r].level->SetText(std::to_string(skill.second));
    }
    if (!m_group.Place()) {
        CloseGroupSkill();
        return false;
    }
    return true;
}

void CHorseWeaponLogic::CloseGroupSkill()
{
    m_group.Close();
    // The row pointers refer to widgets of the window just closed, so they are reset and
    // GetGroupIcon and GetGroupMask answer null from here on.
    for (SGroupRow& row : m_groupRows)
        row = SGroupRow();
}

void CHorseWeaponLogic::OnGroupSkillCloseClick(CWidget* widget)
{
    if (widget)
        Post(MsgId::kHorseWeaponGroupClose);
}

void CHorseWeaponLogic::SkillIconGCLickOnce(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    const int row = icon->getKey();
    // Clicks count on rows 0 to 6 and only with the mask hidden, meaning on a learned skill.
    if (row < 0 || row > 6 || !m_groupRows[row].mask || m_groupRows[row].mask->isVisible())
        return;
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    const SkillData_add* skill = skills ? skills->GetSkillData(ToInt(SkillOfName(icon->GetName()))) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!skill || !tips || skill->cKind != 1)
        return;
    const std::string payload = NamePayload(icon->GetName());
    tips->ShowActSkillTipsNo(payload.data(), static_cast<unsigned int>(payload.size()));
}

void CHorseWeaponLogic::SkillIconGCLickTwice(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    const int row = icon->getKey();
    if (row < 0 || row > 6 || !m_groupRows[row].mask || m_groupRows[row].mask->isVisible())
        return;
    const int id = ToInt(SkillOfName(icon->GetName()));
    // Ids of 1 or less are refused, which includes the 0 that ToInt gives for an unreadable name.
    // The slot has to be one of the two that hold group skills.
    if (id <= 1 || (m_groupSlot != 2 && m_groupSlot != 3))
        return;
    // The order is message id, slot and skill id, all as ints. The slot on the main window is not
    // changed here.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kHorseWeaponGroupSkill));
    request.PushInt(m_groupSlot);
    request.PushInt(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // The window closes at once, without waiting for the server's answer.
    Post(MsgId::kHorseWeaponGroupClose);
}

} // namespace Dax
