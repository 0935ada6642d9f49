// The heart-method page of the skill book: what lighting the next star needs against
// what the hero has, the sums of the lit stars' attributes, and the activate button with
// its 3.3-second display while the server's answer travels.
#include <algorithm>
#include <string>
#include <type_traits>

#include "Config/EffectInfoMgr.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/ActionsExtra.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Skill/SkillUI.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Message/MsgIds.h"

namespace Dax {

// Seven totals in the order the page shows them. They run in 64 bits so that columns near
// the int's ends add up exactly; the shown figure stops at the int's ends.
struct SLongYuanAttr {
    // AttributeSum adds to whatever stands here, so the zeros are what make a fresh total correct.
    // Life, neili and tili take the records' MaxHP, MaxMP and MaxSP.
    long long nAttack = 0, nDefence = 0, nLife = 0, nNeiLi = 0, nTiLi = 0, nCrit = 0, nDodge = 0;
};

namespace {

const char* const kLogFile = "CSkillUI.log";
// Length of the display after a click, and the time at which the progress bar stands at 100 %.
const float kDisplaySeconds = 3.3f;
// Duration of one flight toward the star. _UpdateXinFaFrame starts a new flight after each one, so
// about three fit into the display.
const float kFlightSeconds = 1.1f;
const int kCheaperZhenQiBuff = 1404;
const int kOperationActivate = 29;

std::string Text(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? std::string(words->GetLanguageData(id, "")) : std::string();
}

template <class W>
W* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
}

SLYXinFaData* StarRecord(int map, int star)
{
    CLYXinFaDataMgr* table = CLYXinFaDataMgr::GetInstance();
    return table ? table->GetLYXinFaData(std::to_string(map) + "_" + std::to_string(star)) : nullptr;
}

// A node that has a parent is reordered through it, so that the parent's drawing order changes as
// well.
void ZOrder(engine::Node* node, int z)
{
    if (node->getParent())
        node->getParent()->reorderChild(node, z);
    else
        node->setZOrder(z);
}

// Accepts null, so callers can switch widgets of a page that is not built.
void Show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

// The parameter is a reference to a Node pointer, to which a member of a derived type cannot bind.
// Callers therefore pass a local copy and clear the member themselves. It gives up the parent's
// hold on the node, not a reference taken with retain.
void Forget(engine::Node*& node)
{
    if (!node)
        return;
    node->removeFromParentAndCleanup(true);
    node = nullptr;
}

// Counterpart of the retain calls in InitXinFaForm. Clearing the pointer keeps a second teardown
// from releasing twice.
template <class T>
void Release(T*& object)
{
    if (!object)
        return;
    object->release();
    object = nullptr;
}

// A step is a multiplier times a column, at most 2^62 either way; a running total held
// within 2^61 either way therefore never overflows, whatever a caller multiplies by.
void Add(long long& total, long long value)
{
    const long long kEnd = 1LL << 61;
    // The worst sum is 2^61 + 2^62, three quarters of 2^63, so the addition itself fits before the
    // result is cut back.
    total = std::max(-kEnd, std::min(kEnd, total + value));
}

} // namespace

// ---- building and tearing down ----

void CSkillUI::LoadXinFaForm()
{
    // Either form being there means the page is already built, and a second build would overwrite
    // the pointers to the first.
    if (m_LYXinFaForm || m_pLYXinFaMainForm || !m_pXinFaParent)
        return;
    // The set-up has logged what it missed.
    if (!InitXinFaForm()) {
        // The build may stop halfway with some members set. Clearing them all lets a later call
        // start afresh instead of being stopped by the test above.
        DestroyXinFaForm();
        return;
    }
    m_pXinFaParent->addChild(m_pLYXinFaMainForm);
}

// Builds strip, page, tip and marker in that order and returns false at the first missing piece.
// It does not clean up after itself: the caller has to run DestroyXinFaForm.
bool CSkillUI::InitXinFaForm()
{
    _ReqLongYuanOpen();
    if (m_LYXinFaForm)
        return true;
    auto fail = [](const char* what) {
        CLoging::Inst().Log(kLogFile, "InitXinFaForm: %s is missing", what);
        return false;
    };
    m_LYXinFaForm = CWidgetForm::Node("ui/itemsbar.ui");
    if (!m_LYXinFaForm)
        return fail("ui/itemsbar.ui");
    m_pLYXinFaMainForm = CWidgetForm::Node("ui/xinfa_form.ui");
    if (!m_pLYXinFaMainForm)
        return fail("ui/xinfa_form.ui");
    CWidgetForm* page = m_pLYXinFaMainForm;
    // The page stays hidden until the first report reaches _RefreshLongYuanPage, which swaps it
    // for the loading text.
    page->setVisible(false);

    const char* missing = nullptr;
    // The widget type is deduced from the member passed in, so a child of the wrong type counts as
    // missing. The first missing name is kept for the log; the members are not used before the
    // test after the last lookup.
    auto find = [&](auto*& slot, const char* name) {
        slot = Child<std::remove_reference_t<decltype(*slot)>>(page, name);
        if (!slot && !missing)
            missing = name;
    };
    find(m_pLYZhenQiTxt, "zhenqi_txt2");
    find(m_pLYMoneyTxt, "money_txt2");
    find(m_pActivateXinFa, "skill_btn_jihuo_u1");
    find(m_pLYProgress, "currency_frame_load1");
    find(m_pLYProgressBg, "currency_frame_loadground1");
    find(m_pLYProgressTxt, "static_txtloading");
    if (missing)
        return fail(missing);
    for (engine::Node* node : std::initializer_list<engine::Node*>{m_pLYProgress, m_pLYProgressBg, m_pLYProgressTxt,
                                                                    m_pLYZhenQiTxt, m_pLYMoneyTxt})
        ZOrder(node, 5);

    // Fixed captions and their language ids. A layout lacking one of these texts fails the whole
    // build.
    static const std::pair<const char*, int> kLabels[] = {
        {"static_txtloading", 101110047}, {"requiretongbi_txt", 101110028}, {"probability_txt", 101110026},
        {"requirezhenqi_txt", 101110027}, {"requirelevel_txt", 101110029}, {"allability_txt", 101110025},
        {"att_txt", 101110024},           {"def_txt", 101110023},           {"life_txt", 101110022},
        {"neili_txt", 101110021},         {"tili_txt", 101110020},          {"crit_txt", 101110019},
        {"doge_txt", 101110018}};
    for (const auto& label : kLabels) {
        CStaticText* text = Child<CStaticText>(page, label.first);
        if (!text)
            return fail(label.first);
        text->SetText(Text(label.second));
    }

    // Same order as the values array in _ShowSums; changing one without the other would put sums
    // beside the wrong captions.
    static const char* const kSums[kAttrTexts] = {"attnum_txt",   "defnum_txt",  "lifenum_txt", "neilinum_txt",
                                                  "tilinum_txt", "critnum_txt", "dogenum_txt"};
    for (int i = 0; i < kAttrTexts; ++i) {
        CStaticText* text = Child<CStaticText>(page, kSums[i]);
        if (!text)
            return fail(kSums[i]);
        // The member holds its own reference, given back in DestroyXinFaForm. Those stored before
        // a failure further down are released there too.
        text->retain();
        m_pLYAttrTxt[i] = text;
    }

    Show(m_pLYProgress, false);
    Show(m_pLYProgressBg, false);
    Show(m_pLYProgressTxt, false);
    m_pActivateXinFa->SetEventListener(this, static_cast<WidgetCallBack>(&CSkillUI::_ActivateXinFa));

    CBackPackage* bag = CBackPackage::GetInstance();
    CRole* hero = CRole::GetInstance();
    m_pLYMoneyTxt->SetText(std::to_string(bag ? bag->GetMoney() : 0));
    // Read as unsigned, so a value with the top bit set shows as a large figure and not as a
    // negative one. _UpdateNeedText compares it the same way.
    m_pLYZhenQiTxt->SetText(std::to_string(hero ? static_cast<unsigned int>(hero->GetZhenQi()) : 0u));
    m_pLYMoneyTxt->SetColor(220, 220, 220);
    m_pLYZhenQiTxt->SetColor(220, 220, 220);

    CScrollWidget* area = _XinFaFlipArea();
    if (!area)
        return fail("xinfa_flip_area");
    m_pLYTipsForm = CWidgetForm::Node("ui/skill_xinfa_tips.ui");
    if (!m_pLYTipsForm)
        return fail("ui/skill_xinfa_tips.ui");
    area->SetContainerMark(Child<CStaticImage>(page, "currency_icon_left2"),
                           Child<CStaticImage>(page, "currency_icon_right2"));

    m_pLeftImage = Child<CStaticImage>(m_pLYTipsForm, "skill_frame_dx_r1");
    m_pRightImage = Child<CStaticImage>(m_pLYTipsForm, "skill_frame_dx_l1");
    if (!m_pLeftImage || !m_pRightImage) {
        const char* image = m_pLeftImage ? "skill_frame_dx_l1" : "skill_frame_dx_r1";
        // Neither image has been retained at this point. Both members are cleared so that the
        // teardown does not release a reference that was never taken.
        m_pLeftImage = m_pRightImage = nullptr;
        return fail(image);
    }
    m_pLeftImage->retain();
    m_pRightImage->retain();
    m_pLYTipsForm->setVisible(true);
    // Children of the strip, not of the page, so that tip and marker scroll along with the stars.
    // The order numbers put the tip at 1, the marker at 2 and the one-off effects far above.
    m_LYXinFaForm->addChild(m_pLYTipsForm, 1);

    SEffectInfo marker;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey("ui/activate", marker);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/ui/activate/");
    if (!show)
        return fail("the animation of ui/activate");
    show->SetAnimation(marker.ActionID, 0, -1, 0, 0.1f);
    show->setScale(marker.Scale);
    show->setVisible(false);
    show->setPosition(engine::Vec2(PixelToPhysical(50), PixelToPhysical(50)));
    m_LYXinFaForm->addChild(show, 2);
    // The member is set after the retain, so a marker found in m_pLYActivateEffect always has a
    // reference for DestroyXinFaForm to release.
    show->retain();
    m_pLYActivateEffect = show;

    // The second pair replaces the first; the first keeps blinking.
    area->SetContainerMark(Child<CStaticImage>(page, "currency_icon_up1"), Child<CStaticImage>(page, "currency_icon_d2"));

    area->SetContainer(m_LYXinFaForm);
    area->SetDirection(0);
    // One ninth of the strip's width to begin with; _InitLYXinFaStarMap sets the real page width
    // when a report arrives.
    area->SetMinDistance(engine::Size(m_LYXinFaForm->getContentSize().width / kStarMaps, 0));
    area->SetStandEdge(0);
    return true;
}

// Works on a finished page as well as on a half-built one, since each step accepts null. All
// members end up null, which is what LoadXinFaForm tests before it builds again.
void CSkillUI::DestroyXinFaForm()
{
    engine::Node* node = m_pLYUIEffect;
    Forget(node);
    m_pLYUIEffect = nullptr;
    if (m_pLYActivateEffect) {
        // Removal comes before the release: the member's own reference keeps the object alive
        // while it leaves its parent.
        m_pLYActivateEffect->removeFromParentAndCleanup(true);
        Release(m_pLYActivateEffect);
    }
    Release(m_pLeftImage);
    Release(m_pRightImage);
    node = m_pLYTipsForm;
    Forget(node);
    m_pLYTipsForm = nullptr;
    for (CStaticText*& text : m_pLYAttrTxt)
        Release(text);
    node = m_pLYFlyEffect;
    Forget(node);
    m_pLYFlyEffect = nullptr;
    // The strip before the page: the page's scroll area holds it. Either may still be
    // unplaced after a failed build; the release pool takes those.
    node = m_LYXinFaForm;
    Forget(node);
    m_LYXinFaForm = nullptr;
    node = m_pLYXinFaMainForm;
    Forget(node);
    m_pLYXinFaMainForm = nullptr;
    // These widgets belong to the page and were not retained, so the pointers are merely cleared
    // after the page has gone.
    m_pLYProgress = nullptr;
    m_pLYProgressBg = nullptr;
    m_pLYProgressTxt = nullptr;
    m_pActivateXinFa = nullptr;
    m_pLYZhenQiTxt = nullptr;
    m_pLYMoneyTxt = nullptr;
}

bool CSkillUI::IsMasteryOfLYWuXue()
{
    CRole* hero = CRole::GetInstance();
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (!hero || !skills)
        return false;
    // One skill whose record has category 2 is enough. Skills without a record are passed over.
    for (const SSkillInfo& skill : hero->GetSkillList()) {
        const SkillData_add* record = skills->GetSkillData(skill.nSkillId);
        if (record && record->cCategory == 2)
            return true;
    }
    return false;
}

// ---- the page refresh ----

void CSkillUI::_RefreshLongYuanPage(const CUpdateLongYuanPanel& event)
{
    // Kind 0 is a state report that rebuilds the strip, kind 1 carries new numbers and plays an
    // effect, and kind 2 keeps the known numbers. All three then go on to refresh requirements,
    // sums and icons.
    CRole* hero = CRole::GetInstance();
    const SLongYuanStrengthInfo strength = hero ? hero->GetLongYuanStrengthInfo() : SLongYuanStrengthInfo();
    if (m_pLYXinFaMainForm && m_pLoadingTxt) {
        m_pLYXinFaMainForm->setVisible(true);
        m_pLoadingTxt->setVisible(false);
    }
    int m = 0, s = 0;
    switch (event.nKind) {
    case 0:
    case 1:
        // Level 0 means no map has been started, which the page shows as map 1 with its first star
        // next.
        m = event.nLevel == 0 ? 1 : event.nLevel;
        s = event.nCount;
        m_nCurStarMap = m;
        m_nCurStarNum = s;
        if (event.nKind == 0) {
            // With all nine maps full the view opens at the next star to strengthen, not at map 9.
            // After the last round there is none and the strip is left as it is.
            if (m_nCurStarMap == kStarMaps && m_nCurStarNum == StarCount[kStarMaps - 1]) {
                int map = strength.nValue1, star = strength.nValue2;
                GetNextStrengthStar(map, star);
                if (map != -1 && star != -1)
                    _InitLYXinFaStarMap(static_cast<unsigned char>(map));
            } else {
                _InitLYXinFaStarMap(static_cast<unsigned char>(std::min(m, 255)));
            }
        } else {
            // Played before the icons are redrawn further down, while m_tStarPos still holds the
            // star that was the next one until now.
            _ShowUIEffect("ui/259");
        }
        break;
    case 2:
        m = m_nCurStarMap;
        s = m_nCurStarNum;
        // m_bCanActivate still holds the result for the earlier attempt here, as _UpdateNeedText
        // recomputes it later in this call.
        if (m_bCanActivate)
            _ShowUIEffect("ui/284");
        break;
    default:
        CLoging::Inst().Log(kLogFile, "_RefreshLongYuanPage: unknown kind %d", event.nKind);
        return;
    }
    if (m_pActivateXinFa)
        m_pActivateXinFa->SetIsEnable(true);
    // A failed attempt of an earlier window, before any state report: nothing to draw on.
    if (m_nCurStarMap < 1)
        return;

    // A full map moves on to the next one with nothing lit: map 3 with 15 stars becomes map 4 with
    // 0, so the requirements shown are those of star 4_1. Map 9 with 25 becomes map 10, which from
    // here on means that all maps are complete.
    if (m >= 1 && m <= kStarMaps && s == StarCount[m - 1]) {
        ++m;
        s = 0;
        _AddLYXinFaStarMap(static_cast<unsigned char>(m));
        m_nCurStarMap = m;
        m_nCurStarNum = 0;
    }
    if (m >= 1 && m <= kStarMaps) {
        // The star after the last lit one is the one that can be bought, hence s + 1.
        _UpdateNeedText(static_cast<unsigned char>(m), static_cast<unsigned char>(std::min(s + 1, 255)));
        _UpdateTipsData(static_cast<unsigned char>(m), static_cast<unsigned char>(std::min(s + 1, 255)));
    } else if (m > kStarMaps) {
        Show(m_pLYTipsForm, false);
        if (m_pActivateXinFa)
            m_pActivateXinFa->SetIsEnable(false);
    }
    // This follows the hiding of the tip above, because SetWaitStrengthEff shows it again for the
    // star to strengthen.
    if (strength.nLevel != 0) {
        AttributeSumWithStrength(strength);
        SetWaitStrengthEff(strength);
    } else {
        // Cut to the range of a byte before the cast; 300 would otherwise wrap round to 44.
        _AttributeSum(static_cast<unsigned char>(std::min(m_nCurStarMap, 255)),
                      static_cast<unsigned char>(std::max(0, std::min(m_nCurStarNum, 255))));
    }
    // Last, because it depends on the map step above: _SetIcon marks the next star on the page
    // that equals the updated m_nCurStarMap.
    _SetIcon(static_cast<unsigned char>(std::min(m_nCurStarMap, 255)),
             static_cast<unsigned char>(std::max(0, std::min(m_nCurStarNum, 255))));
}

// ---- activation ----

void CSkillUI::_ActivateXinFa(CWidget*)
{
    RaiseOperatorEvent(kOperationActivate, 0);
    CRole* hero = CRole::GetInstance();
    if (!m_pActivateXinFa || !m_pLYProgress || !hero)
        return;
    // The star to ask for comes from the hero's own numbers, stepped on like in
    // _RefreshLongYuanPage: level 2 with 15 stars lit asks for 3_1. With map 9 full the step leads
    // to map 10 and no request goes out.
    int map = hero->GetLongYuanLevel() == 0 ? 1 : hero->GetLongYuanLevel();
    int star = hero->GetLongYuanNum();
    if (map <= kStarMaps && star >= StarCount[map - 1]) {
        ++map;
        star = 0;
    }
    if (map > kStarMaps)
        return;
    // The button stays enabled while a need is unmet; the requirement texts already show
    // what is missing, and the server would only refuse the attempt.
    if (!m_bCanActivate) {
        CLoging::Inst().Log(kLogFile, "_ActivateXinFa: star %d_%d needs more than the hero has", map, star + 1);
        return;
    }
    CDataBuff request;
    // Message id, then map and star as one byte each; at most 9 and 25, so both fit into a char.
    request.PushInt(static_cast<int>(MsgId::kLongYuanLightRequest));
    request.PushChar(static_cast<char>(map));
    request.PushChar(static_cast<char>(star + 1));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);

    // Restarts the display that _UpdateXinFaFrame counts and ends.
    m_fActivateTime = 0.f;
    Show(m_pLYProgress, true);
    Show(m_pLYProgressBg, true);
    Show(m_pLYProgressTxt, true);
    m_pActivateXinFa->SetIsEnable(false);
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance()) {
        // While this flag is set, _UpdateNeedText keeps the button disabled even if the
        // requirements are refreshed.
        world->SetIsHeartActing(true);
        world->SetActServerTime(static_cast<unsigned long long>(os::WallMillis() / 1000));
    }
    _ShowActivateUIEffect(m_tStarPos);
    _SetCurrentStarMap();
    // Scrolling stays locked until _UpdateXinFaFrame finds the display over and enables the area
    // again.
    if (CScrollWidget* area = _XinFaFlipArea())
        area->SetIsEnable(false);
}

// Sends an animation along a random curve from the zhenqi icon to the star. The target is given in
// strip coordinates; the animation is a child of the page.
void CSkillUI::_ShowActivateUIEffect(const engine::Vec2& target)
{
    CWidgetForm* page = m_pLYXinFaMainForm;
    CStaticImage* icon = Child<CStaticImage>(page, "currency_icon_zhenqi12");
    if (!icon || !m_LYXinFaForm)
        return;
    // Strip and page have different origins, and the strip's moves with scrolling, so the point
    // goes through world space.
    const engine::Vec2 p = page->convertToNodeSpace(m_LYXinFaForm->convertToWorldSpace(target));
    const engine::Vec2 a = icon->getPosition() + engine::Vec2(PixelToPhysical(25), PixelToPhysical(10));
    const engine::Vec2 e = p + engine::Vec2(PixelToPhysical(11), PixelToPhysical(17));
    const int dx = static_cast<int>(e.x - a.x);
    const int dy = static_cast<int>(a.y - e.y);
    // A fresh draw for every offset; the remainder keeps the draw's sign (never negative).
    auto offset = [](int d) { return d == 0 ? 0.f : static_cast<float>(os::lrand48() % d); };
    engine::BezierConfig path;
    path.endPosition = e;
    // Both control points fall within the rectangle between start and end. From (100, 300) to
    // (200, 180), dx is 100 and dy 120: the first lies at x 100 to 199 and y 300 down to 181, the
    // second at x 200 down to 101 and y 180 to 299. Equal coordinates give an offset of 0, as a
    // remainder by zero is not defined.
    path.controlPoint_1.x = a.x + offset(dx);
    path.controlPoint_1.y = a.y - offset(dy);
    path.controlPoint_2.x = e.x - offset(dx);
    path.controlPoint_2.y = e.y + offset(dy);

    engine::Node* old = m_pLYFlyEffect;
    Forget(old);
    m_pLYFlyEffect = nullptr;
    // Zero starts the flight timer. It is set before the animation is created, so a failed
    // creation is tried again after one flight's time.
    m_fFlyTime = 0.f;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey("ui/267", info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/ui/267/");
    if (!show) {
        CLoging::Inst().Log(kLogFile, "%s", "_ShowActivateUIEffect: no animation of ui/267");
        return;
    }
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    show->setScale(info.Scale);
    show->setVisible(true);
    show->setPosition(a);
    page->addChild(show);
    show->runAction(engine::BezierTo::create(kFlightSeconds, path));
    m_pLYFlyEffect = show;
}

void CSkillUI::_ShowUIEffect(const std::string& name)
{
    if (!m_pLYXinFaMainForm || !m_LYXinFaForm)
        return;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(name, info);
    // One such effect exists at a time; a new one replaces it even if it is still playing.
    engine::Node* old = m_pLYUIEffect;
    Forget(old);
    m_pLYUIEffect = nullptr;
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + name + "/");
    if (!show) {
        CLoging::Inst().Log(kLogFile, "_ShowUIEffect: no animation of %s", name.c_str());
        return;
    }
    show->SetAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
    show->setScale(info.Scale);
    show->setVisible(true);
    show->setPosition(m_tStarPos + engine::Vec2(PixelToPhysical(15), PixelToPhysical(15)));
    m_LYXinFaForm->addChild(show, 10010);
    m_pLYUIEffect = show;
}

// Runs once per frame with the elapsed seconds. It returns false when the display is over and the
// page has no scroll area, and true otherwise.
bool CSkillUI::_UpdateXinFaFrame(float dt)
{
    // Tested before dt is added, so the display closes in the frame after the limit is passed. The
    // time keeps growing, and repeating these steps in later frames changes nothing.
    if (m_fActivateTime >= kDisplaySeconds) {
        Show(m_pLYProgress, false);
        Show(m_pLYProgressBg, false);
        Show(m_pLYProgressTxt, false);
        if (m_pLYXinFaMainForm) {
            CScrollWidget* area = _XinFaFlipArea();
            if (!area)
                return false;
            area->SetIsEnable(true);
            // A negative time means no flight: both tests at the end of this function then fail
            // and no new animation starts.
            m_fFlyTime = -2.f;
            engine::Node* fly = m_pLYFlyEffect;
            Forget(fly);
            m_pLYFlyEffect = nullptr;
        }
    }
    m_fActivateTime += dt;
    // 1.65 seconds give 50 %. The cap is needed because the time runs on past the display's
    // length.
    if (m_pLYProgress)
        m_pLYProgress->SetPercentage(std::min(100.f, m_fActivateTime * 100.f / kDisplaySeconds));
    if (m_pLYUIEffect && m_pLYUIEffect->PlayEnd()) {
        engine::Node* done = m_pLYUIEffect;
        Forget(done);
        m_pLYUIEffect = nullptr;
    }
    if (m_fFlyTime >= 0.f && m_fFlyTime <= kFlightSeconds)
        m_fFlyTime += dt;
    // The flight action lasts just as long, so the old animation has arrived when the next one
    // sets off and puts the timer back to 0.
    if (m_fFlyTime > kFlightSeconds)
        _ShowActivateUIEffect(m_tStarPos);
    return true;
}

// ---- requirements and sums ----

void CSkillUI::_UpdateNeedText(unsigned char map, unsigned char star)
{
    // Fills the four requirement texts for one star and settles m_bCanActivate. If a text or the
    // record is missing, nothing is written and m_bCanActivate keeps its former value.
    CWidgetForm* page = m_pLYXinFaMainForm;
    CStaticText* money = Child<CStaticText>(page, "requiretongbinum_txt");
    CStaticText* chance = Child<CStaticText>(page, "requireprobabilitynum_txt");
    CStaticText* zhenQi = Child<CStaticText>(page, "requirezhenqinum_txt");
    CStaticText* level = Child<CStaticText>(page, "requirelevelnum_txt");
    const SLYXinFaData* record = StarRecord(map, star);
    if (!money || !chance || !zhenQi || !level || !record)
        return;
    chance->SetText(record->strText16);
    chance->SetColor(255, 255, 0);

    CRole* hero = CRole::GetInstance();
    CBackPackage* bag = CBackPackage::GetInstance();
    auto show = [](CStaticText* text, long long need, bool met) {
        text->SetText(std::to_string(need) + Text(met ? 101120031 : 101120032));
        if (met)
            text->SetColor(0, 255, 0);
        else
            text->SetColor(255, 0, 0);
    };
    // Without a backpack the hero counts as having no money; a missing hero likewise counts as
    // level 0 with no zhenqi.
    const bool moneyMet = (bag ? bag->GetMoney() : 0) >= record->nMoney;
    show(money, record->nMoney, moneyMet);
    // The buff lowers the need to 80 %, compared unrounded and shown truncated.
    double needZhenQi = record->nZhenQi;
    // A need of 1001 becomes 800.8 and is shown as 800. A hero with exactly 800 does not meet it,
    // one with 801 does.
    if (hero && hero->GetBuff(kCheaperZhenQiBuff))
        needZhenQi = record->nZhenQi * 0.8;
    const double heroZhenQi = hero ? static_cast<double>(static_cast<unsigned int>(hero->GetZhenQi())) : 0.0;
    const bool zhenQiMet = heroZhenQi >= needZhenQi;
    show(zhenQi, static_cast<long long>(needZhenQi), zhenQiMet);
    const bool levelMet = (hero ? hero->GetLevel() : 0) >= record->nNeedLevel;
    show(level, record->nNeedLevel, levelMet);

    // Read by _ActivateXinFa before it sends a request and by _RefreshLongYuanPage when an attempt
    // reports back.
    m_bCanActivate = moneyMet && zhenQiMet && levelMet;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // An unmet need does not disable the button; a running activation does.
    if (m_pActivateXinFa)
        m_pActivateXinFa->SetIsEnable(!(world && world->GetIsHeartActing()));
    if (!m_bCanActivate)
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kHeart);
}

// Adds maps 1 to map - 1 in full and then the first stars of map, each times the multiplier. Map 3
// with 4 stars adds 15 + 15 + 4 = 34 records. The totals are not reset, so calls can be stacked on
// one struct.
void CSkillUI::AttributeSum(SLongYuanAttr& totals, int map, int stars, int multiplier)
{
    auto addStar = [&](int m, int s) {
        const SLYXinFaData* r = StarRecord(m, s);
        if (!r)
            return;
        // Widened before the multiplications, which would otherwise run in int and could overflow.
        const long long c = multiplier;
        Add(totals.nAttack, c * r->nAttack);
        Add(totals.nDefence, c * r->nDefence);
        Add(totals.nLife, c * r->nMaxHP);
        Add(totals.nNeiLi, c * r->nMaxMP);
        Add(totals.nTiLi, c * r->nMaxSP);
        Add(totals.nCrit, c * r->nCrit);
        Add(totals.nDodge, c * r->nDodge);
    };
    // The second bound keeps the index inside StarCount for a map number beyond nine.
    for (int i = 1; i < map && i <= kStarMaps - 1; ++i)
        for (int s = 1; s <= StarCount[i - 1]; ++s)
            addStar(i, s);
    // Past the longest map no star has a record.
    const int last = std::min(stars, StarCount[kStarMaps - 1]);
    for (int s = 1; s <= last; ++s)
        addStar(map, s);
}

void CSkillUI::_AttributeSum(unsigned char map, unsigned char stars)
{
    int m = map == 0 ? 1 : map;
    int s = stars;
    // Map 10 stands for all maps complete and is summed as map 9 with its 25 stars, thus all 180
    // stars once.
    if (m > kStarMaps) {
        m = kStarMaps;
        s = StarCount[kStarMaps - 1];
    }
    SLongYuanAttr totals;
    AttributeSum(totals, m, s, 1);
    _ShowSums(totals);
}

void CSkillUI::AttributeSumWithStrength(const SLongYuanStrengthInfo& info)
{
    if (info.nLevel <= 0)
        return;
    SLongYuanAttr totals;
    // All 180 stars count once per level, and the stars up to the given position count once more.
    // Level 2 at map 3 and star 4 adds 2 x 180 + 34 = 394 star values.
    AttributeSum(totals, kStarMaps, StarCount[kStarMaps - 1], info.nLevel);
    AttributeSum(totals, info.nValue1, info.nValue2, 1);
    _ShowSums(totals);
}

void CSkillUI::_ShowSums(const SLongYuanAttr& totals)
{
    if (!m_pLYXinFaMainForm)
        return;
    // The seven texts are checked before the first is written, so the page never shows a mix of
    // old and new sums.
    for (CStaticText* text : m_pLYAttrTxt)
        if (!text)
            return;
    const long long values[kAttrTexts] = {totals.nAttack, totals.nDefence, totals.nLife, totals.nNeiLi,
                                          totals.nTiLi,   totals.nCrit,    totals.nDodge};
    for (int i = 0; i < kAttrTexts; ++i)
        m_pLYAttrTxt[i]->SetText("+" + std::to_string(ClampToInt(values[i])));
}

CScrollWidget* CSkillUI::_XinFaFlipArea() const
{
    // Looked up by name on each call, so it is null while no page is built and callers have to
    // test for that.
    return Child<CScrollWidget>(m_pLYXinFaMainForm, "xinfa_flip_area");
}

} // namespace Dax
