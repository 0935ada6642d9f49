/*
 * Builds three wedding tips from layout files. Each show returns at once when its window exists;
 * otherwise it loads the layout, fills the widgets and has the window placed. The buff and ring
 * skill tips are positioned at the caller's point and kept on the screen, while the third fills a
 * shared skill body and sets no position itself. Both skill tips look their records up by key, and
 * a failed lookup closes what was built.
 */
#include "Logic/Tips/WeddingTips.h"

#include "Config/BuffDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Skill/ActiveSkillTipsUI.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLogFile = "WeddingTips.log";

// Used as a divisor by Screen, so missing settings or a scale of zero or less count as 1.
float Scale() {
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting && setting->GetScale() > 0 ? setting->GetScale() : 1.f;
}

// The screen in UI units; zero without the settings (nothing is moved then).
engine::Size Screen() {
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (!setting) return engine::Size(0.f, 0.f);
    const engine::Size& resolution = setting->getResolutionSize();
    // A resolution 1920 wide at scale 2 gives 960, which then goes through PixelToPhysical.
    return engine::Size(PixelToPhysical(resolution.width / Scale()), PixelToPhysical(resolution.height / Scale()));
}

// x of a form of this width at p: moved left when it would pass the right edge.
float FitX(float x, float width) {
    // If the screen is 960 wide and the margin comes to 20, a form of width 300 at x 800 would end
    // at 1100 and is moved to 640. At x 660 it ends exactly on the edge and stays.
    const float screen = Screen().width;
    if (screen > 0.f && x + width > screen) return screen - width - PixelToPhysical(20);
    return x;
}

// This tip's fixed texts: the table's text as it is, also when it is empty.
void PlainText(CStaticText* widget, int textId) { widget->SetText(UIText(textId)); }

}  // namespace

// ---- CWeddingBuffTips ----

CWeddingBuffTips::CWeddingBuffTips() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/tips.plist");
}

CWeddingBuffTips::~CWeddingBuffTips() { CloseTips(); }

bool CWeddingBuffTips::ShowTips(const SBuffData& buff, const engine::Vec2& point) {
    // An existing window counts as success and keeps its text and position, even when another buff
    // is passed; close it first to show a new one.
    if (m_window.GetWindow()) return true;
    if (!m_window.Load("ui/wedding_skill_tips.ui")) {
        CLoging::Inst().Log(kLogFile, "%s", "CWeddingBuffTips: no ui/wedding_skill_tips.ui");
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    // The text widget is optional: without it the tip still opens. The wrap width is set before
    // the text it applies to.
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt1")) {
        // The description as the table has it: its placeholders stay.
        text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10));
        text->SetText(buff.description);
    }
    // Only x is fitted to the screen; y is used as given.
    form->setPosition(engine::Vec2(FitX(point.x, form->getContentSize().width), point.y));
    return m_window.Place();
}

void CWeddingBuffTips::CloseTips() { m_window.Close(); }

// ---- CWeddingSkillTips ----

CWeddingSkillTips::CWeddingSkillTips() {}

CWeddingSkillTips::~CWeddingSkillTips() { CloseTips(); }

bool CWeddingSkillTips::ShowTips(const std::string& key, const engine::Vec2& point) {
    if (m_window.GetWindow()) return true;
    if (!m_window.Load("ui/wedding_ringskill.ui")) {
        CLoging::Inst().Log(kLogFile, "%s", "CWeddingSkillTips: no ui/wedding_ringskill.ui");
        return false;
    }
    // A layout without this button still opens.
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CWeddingSkillTips::OnCloseBtnClicked));
    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    // The two pointers are used below without further checks, so everything that reads them must
    // stay after this test.
    if (!skilltip::FindSkill(key, level, skill)) {
        CLoging::Inst().Log(kLogFile, "CWeddingSkillTips: no skill records for %s", key.c_str());
        // Nothing half-built is kept: the tip stays closed and the next show starts afresh.
        m_window.Close();
        return false;
    }

    CSkillIconSet::SetSkillIcon(skill->nSkillId, m_window.Find<CIcon>("icon1"));
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt1"))
        text->SetText(skilltip::NameLine(*level, *skill));
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt3")) {
        // Any other kind leaves the layout's own text in place.
        if (skill->cKind == 1) text->SetText(UIText(101120002));
        else if (skill->cKind == 2) text->SetText(UIText(101120010));
    }
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt4"))
        text->SetText(UIText(101120003) + std::to_string(level->nMPCost));
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt5")) {
        // The seconds come from skill, level and stored cool time together, so they can differ
        // from the stored value, which the CWeddingHisActSkill tip shows unconverted.
        const float seconds = SkillTipCoolDownSeconds(skill->nSkillId, level->nLevel,
                                                      static_cast<unsigned int>(skill->nCoolTime));
        text->SetText(UIText(101120004) + skilltip::SecondsText(seconds));
    }
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt6"))
        text->SetText(UIText(101120006) + std::to_string(level->nKept48));  // added attack
    // These lines carry no skill data here; all three get the same table text in place of what the
    // layout holds.
    for (const char* spare : {"static_txt7", "static_txt8", "static_txt9"})
        if (CStaticText* text = m_window.Find<CStaticText>(spare)) text->SetText(UIText(1));

    // Beside the finger, kept between the screen's bottom and top margins.
    CWidgetForm* form = m_window.GetWindow();
    const engine::Size size = form->getContentSize();
    // Centres the form vertically on the point. With a screen height of 600, a form height of 200
    // and margins of 10, a point at 50 gives -50, raised to 10; a point at 550 gives 450, whose
    // top edge of 650 passes 590, so y becomes 390.
    float y = point.y - size.height / 2;
    const float screenHeight = Screen().height;
    const float top = screenHeight - PixelToPhysical(10);
    // The lower margin is tested first and wins when both would apply. The upper one needs a known
    // screen height; without settings that height is 0 and the test is skipped.
    if (y < PixelToPhysical(10)) y = PixelToPhysical(10);
    else if (screenHeight > 0.f && y + size.height > top) y = top - size.height;
    form->setPosition(engine::Vec2(FitX(point.x, size.width), y));
    return m_window.Place();
}

void CWeddingSkillTips::CloseTips() { m_window.Close(); }

// The tip does not close itself here; closing is left to PostCloseAll, as in the third tip.
void CWeddingSkillTips::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

// ---- CWeddingHisActSkill ----

CWeddingHisActSkill::CWeddingHisActSkill() {}

CWeddingHisActSkill::~CWeddingHisActSkill() { CloseTips(); }

// Can be called at any stage of the build, even before anything was loaded, so CloseTips must cope
// with a missing window and an empty body. It returns false so that callers can return its result
// directly.
bool CWeddingHisActSkill::_Fail(const char* line) {
    CLoging::Inst().Log(kLogFile, "CWeddingHisActSkill: %s", line);
    // Nothing half-built is kept: the tip stays closed and the next show starts afresh.
    CloseTips();
    return false;
}

bool CWeddingHisActSkill::ShowTips(const std::string& key) {
    if (m_window.GetWindow()) return true;
    if (!m_window.Load("ui/wedding_actskill.ui")) return _Fail("no ui/wedding_actskill.ui");
    if (!m_body.LoadContent()) return _Fail("no ui/activesskilltipsflip.ui");

    m_body.BindHead(m_window);
    // Must follow BindHead and come before the first use of m_body.close, which is dereferenced
    // without a check of its own.
    if (!m_window.AllBound()) return _Fail("a widget of the tip is missing");
    m_body.close->SetEventListener(this, static_cast<WidgetCallBack>(&CWeddingHisActSkill::OnCloseBtnClicked));
    m_body.ScrollFromTop();

    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (!skilltip::FindSkill(key, level, skill)) return _Fail("no skill records");
    // Makes the intro text usable: GetIntro's result is dereferenced right after this without a
    // null check.
    if (!m_body.FindTexts()) return _Fail("a widget of the content is missing");

    CStaticText* intro = m_body.GetIntro();
    intro->SetReturnWidth(intro->getContentSize().width - PixelToPhysical(10));
    // The stored value itself: this tip does not turn it into seconds.
    m_body.Fill(*level, *skill, static_cast<double>(static_cast<unsigned int>(skill->nCoolTime)), &PlainText);
    CSkillIconSet::SetSkillIcon(skill->nSkillId, m_body.icon);

    if (!m_window.Place()) {
        // The body's content is held apart from the window, so it is released here when the window
        // could not be placed.
        m_body.Release();
        return false;
    }
    return true;
}

// Window and body go together: ShowTips looks only at the window to decide whether to build, and
// would otherwise load new content into a body still in use.
void CWeddingHisActSkill::CloseTips() {
    m_window.Close();
    m_body.Release();
}

void CWeddingHisActSkill::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

}  // namespace Dax
