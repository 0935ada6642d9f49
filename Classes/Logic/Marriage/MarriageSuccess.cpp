// The concluded marriage: the husband's success panel with both heads and three pages of
// texts, the congratulation everyone sees for two seconds, and the spouse state refreshed.

#include <string>
#include <vector>

#include "Config/UITextFormat.h"
#include "Engine/Sprite.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kSuccessLayout = "ui/finish.ui";
const char* const kSuccessPageLayout = "ui/finish_flip.ui";
const char* const kCongratulationLayout = "ui/wedding_cele.ui";
const char* const kListLayout = "ui/itemsbar.ui";
// Used for a husband or wife whose own picture path is empty or does not load.
const char* const kFallbackHead = "head/player/monsterhead_0.png";
const float kCongratulationSeconds = 2.f;
const int kSuccessPages = 3;
const size_t kSpouseTextBytes = 511;

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

// A head picture at the named icon of the form; null (nothing kept) without the icon.
engine::Sprite* HeadAt(CWindowHolder& panel, const char* icon, const std::string& path, engine::Sprite*& member)
{
    // A head left from an earlier call goes first, so the member never tracks more than one
    // sprite. From here on it stays null unless a new sprite is really added.
    if (member) {
        member->removeFromParentAndCleanup(true);
        member = nullptr;
    }
    CWidget* place = panel.Find<CWidget>(icon);
    if (!place)
        return nullptr;
    // An empty path skips the load, and a path that fails to load ends the same way: both take the
    // fallback head. Only when that fails too is no sprite added.
    engine::Sprite* sprite = path.empty() ? nullptr : engine::Sprite::create(path);
    if (!sprite)
        sprite = engine::Sprite::create(kFallbackHead);
    if (!sprite)
        return nullptr;
    // With the anchor at (0, 0) the icon's position becomes the sprite's corner, not its centre.
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(place->getPosition());
    panel.GetWindow()->addChild(sprite);
    // The member is a plain pointer with no reference of its own. The window's children keep the
    // sprite alive, so the member has to be cleared before the window goes.
    member = sprite;
    return sprite;
}

}  // namespace

// Loads the panel, fills in heads, texts, pages and buttons, and places it as the last step.
// CloseMarrySuccessPanel takes it all down again.
void CMarriageLogic::OpenMarrySuccessPanel(const SMarrySuccessInfo& info)
{
    std::string husband, wife;
    CRole* hero = CRole::GetInstance();
    // 0 covers a missing hero, so neither branch below touches the null pointer. Sex 1 puts the
    // hero's own head at icon1 and the spouse's portrait at icon2, and sex 2 swaps them. For any
    // other value both paths stay empty and HeadAt uses its fallback.
    const int sex = hero ? hero->GetSex() : 0;
    if (sex == 1) {
        husband = hero->GetHeadImage();
        wife = GetHeadImage(info.nSpousePortrait);
    } else if (sex == 2) {
        husband = GetHeadImage(info.nSpousePortrait);
        wife = hero->GetHeadImage();
    }
    // A panel that is already loaded keeps the spouse it was opened with; a second call changes
    // nothing.
    if (m_marrySuccess.GetWindow())
        return;
    if (!m_marrySuccess.Load(kSuccessLayout)) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::OpenMarrySuccessPanel node the finish ui file failed!!!");
        return;
    }
    HeadAt(m_marrySuccess, "icon1", husband, m_pSuccessHead1);
    HeadAt(m_marrySuccess, "icon2", wife, m_pSuccessHead2);
    CWidgetForm* form = m_marrySuccess.GetWindow();
    static const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt1", 109410027}, {"static_txt3", 109410029}, {"static_txt4", 109410030},
                  {"static_txt5", 109410026}};
    // The panel stays unseen from the first missing text until its close message.
    for (const auto& t : kTexts) {
        if (!marriage::SetText(form, t.name, marriage::Word(t.text))) {
            marriage::ReportMissing(t.name);
            return;
        }
    }
    const std::string spouseText = marriage::Word(109410028);
    // The text is formatted only when its conversions are exactly one %s, matching the single name
    // passed in. A text with none, with two or with a %d is shown as it stands, cut to 511 bytes.
    if (UITextConversions(spouseText) == std::vector<std::string>{"%s"})
        marriage::SetText(form, "static_txt2",
                          FormatUIText(spouseText, std::vector<std::string>{info.strSpouseName}, kSpouseTextBytes));
    else
        marriage::SetText(form, "static_txt2", CutUTF8(spouseText, kSpouseTextBytes));
    CScrollWidget* scroll = m_marrySuccess.Find<CScrollWidget>("flip_area1");
    // Without the scroll area no list form is created, so the else branch covers both failures.
    // The panel still opens then, only without its pages.
    CWidgetForm* list = scroll ? CWidgetForm::Node(kListLayout) : nullptr;
    if (scroll && list) {
        m_pSuccessFlipContent = list;
        scroll->SetContainerMark(m_marrySuccess.Find<CStaticImage>("currency_icon_left1"),
                                 m_marrySuccess.Find<CStaticImage>("currency_icon_right1"));
        scroll->SetContainer(list);
        scroll->SetDirection(0);
        list->setContentSize(scroll->getContentSize());
        CWidgetForm* last = nullptr;
        for (int i = 0; i < kSuccessPages; ++i) {
            CWidgetForm* page = CWidgetForm::Node(kSuccessPageLayout);
            if (!page)
                continue;
            // The page name doubles as the fallback text: if the table lacks 109420012, the second
            // page reads content_1.
            const std::string name = "content_" + std::to_string(i);
            page->SetName(name);
            // Pages are placed by index, not by how many have loaded. With pages 400 wide, page 2
            // sits at 800 even if page 1 failed, which leaves a gap at 400.
            page->setPosition(static_cast<float>(i) * page->getContentSize().width, 0.f);
            marriage::SetWrappedText(page, "static_txt1", marriage::Word(109420011 + i, name.c_str()));
            list->addChild(page);
            last = page;
        }
        // Any page that loaded can give the measure, since all come from one layout. The container
        // is sized for three of them, 1200 for pages 400 wide.
        if (last) {
            const engine::Size size = last->getContentSize();
            scroll->SetContainerSize(engine::Size(kSuccessPages * size.width, size.height));
            scroll->SetMinDistance(engine::Size(size.width, 0.f));
            scroll->SetStandEdge(0);
        }
    } else {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::SetReqFlipContent get the scroll flip failed!!!");
    }
    // The buttons are optional: one that is absent is skipped without a report and the panel is
    // still placed.
    if (CButton* go = m_marrySuccess.Find<CButton>("currency_btn211")) {
        go->SetText(marriage::Word(109420014));
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnMarrySuccessCfmBtnClicked));
    }
    if (CButton* later = m_marrySuccess.Find<CButton>("currency_btn213")) {
        later->SetText(marriage::Word(109420015));
        later->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnMarrySuccessCloseBtnClicked));
    }
    if (CButton* close = m_marrySuccess.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnMarrySuccessCloseBtnClicked));
    m_marrySuccess.Place();
}

// The heads come off while the window that parents them still exists; after Close their pointers
// could no longer be relied on.
void CMarriageLogic::CloseMarrySuccessPanel()
{
    for (engine::Sprite** head : {&m_pSuccessHead1, &m_pSuccessHead2}) {
        if (*head)
            (*head)->removeFromParentAndCleanup(true);
        *head = nullptr;
    }
    m_marrySuccess.Close();
    // The list hung in the closed window's scroll area, so the pointer must not outlive it.
    m_pSuccessFlipContent = nullptr;
}

void CMarriageLogic::OnMarrySuccessCfmBtnClicked(CWidget*)
{
    // 345 is also what the help button of the wedding list posts; 351 is what the close button
    // posts, so this button does both.
    Post(345);
    Post(351);
}

void CMarriageLogic::OnMarrySuccessCloseBtnClicked(CWidget*) { Post(351); }

void CMarriageLogic::OpenCongratulationPanel()
{
    // A congratulation already open is left alone, and its time is not set back to two seconds.
    if (m_congratulation.GetWindow())
        return;
    if (!m_congratulation.Load(kCongratulationLayout)) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::OpenCongratulationPanel node the wedding_cele ui file failed!!!");
        return;
    }
    m_congratulation.Place();
    // Set only once the form is up; a failed load leaves the time as it was.
    m_fCongratulationTime = kCongratulationSeconds;
}

void CMarriageLogic::CloseCongratulationPanel()
{
    m_congratulation.Close();
    m_fCongratulationTime = -1.f;
}

void CMarriageLogic::RefreshMarriedSuccess()
{
    if (m_pNoMateForm)
        m_pNoMateForm->setVisible(false);
    // The two forms are shown together or not at all; with only one of them built, neither is
    // touched.
    if (m_pMateAttrForm && m_pMateEquipForm) {
        m_pMateAttrForm->setVisible(true);
        m_pMateEquipForm->setVisible(true);
    }
    // These two run whether or not any of the forms exists.
    EnableMateFun(true);
    ReqSpouseInfo();
}

}  // namespace Dax
