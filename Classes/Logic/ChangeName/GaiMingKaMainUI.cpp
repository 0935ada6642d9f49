/*
 * Shows the rename records and the running cooldown in a window built from three layouts. Create
 * makes the panel and fills the list once from CChangeNameCardLogic's stored reply, while update
 * keeps reading that logic's cooldown and rewrites the time text when its whole seconds change.
 * The panel changes nothing in the logic, and its close button only sends a message.
 */
#include "Logic/ChangeName/GaiMingKaMainUI.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Log.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CGaiMingKaMainUI::kLayout = "ui/gaimingka_main.ui";
const char* const CGaiMingKaMainUI::kListLayout = "ui/itemsbar.ui";
const char* const CGaiMingKaMainUI::kRowLayout = "ui/gaimingka_main_text.ui";

namespace {

const char* const kLog = "GaiMingKaMainUI.log";
// No count of seconds is negative, so the first update always writes the text, even for 0.
const long long kNothingShown = -1;
// A row's text: a label and two names, each a word of the server's.
const std::size_t kRowBytes = 255;

std::string ChangeTypeLabel(int type)
{
    // Types 1 to 5 map to texts 111900054 to 111900058; any other type gives an empty label, and
    // the row is still shown.
    return type >= 1 && type <= 5 ? UIText(111900054 + type - 1) : std::string();
}

} // namespace

CGaiMingKaMainUI::CGaiMingKaMainUI()
    : m_pFuncGaiMingKaMainUI(nullptr),
      m_window(m_pFuncGaiMingKaMainUI),
      m_pFlipArea(nullptr),
      m_pTitleText(nullptr),
      m_pTimeText(nullptr),
      m_pNoteText(nullptr),
      m_pCloseBtn(nullptr),
      m_shownSeconds(kNothingShown)
{
}

CGaiMingKaMainUI::~CGaiMingKaMainUI()
{
    m_window.Close();
}

// The caller owns the returned panel. On failure the half-built one is deleted, its destructor
// closes the window, and the caller gets null.
CGaiMingKaMainUI* CGaiMingKaMainUI::Create()
{
    CGaiMingKaMainUI* panel = new CGaiMingKaMainUI();
    if (!panel->_InitGaiMingKaMainUI()) {
        delete panel;
        return nullptr;
    }
    return panel;
}

bool CGaiMingKaMainUI::_InitGaiMingKaMainUI()
{
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "%s", "CGaiMingKaMainUI::_InitGaiMingKaMainUI m_pFuncGaiMingKaMainUI is not null!");
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s", "CGaiMingKaMainUI::_InitGaiMingKaMainUI m_pFuncGaiMingKaMainUI is null!");
        return false;
    }
    m_window.Bind("flip_area1", m_pFlipArea);
    m_window.Bind("static_txt1", m_pTitleText);
    m_window.Bind("static_txt2", m_pTimeText);
    m_window.Bind("static_txt3", m_pNoteText);
    m_window.Bind("currency_btn_close_u21", m_pCloseBtn);
    // One check covers all five binds. After it the pointers are used without tests, so a widget
    // added to the binds is covered only if it is bound above this line.
    if (!m_window.AllBound()) {
        // "改名卡窗口的成员为空", in the GBK bytes the engine log has always carried.
        engine::Log::print("GaiMingKaMainUI", "%s",
                           "\xB8\xC4\xC3\xFB\xBF\xA8\xB4\xB0\xBF\xDA\xB5\xC4\xB3\xC9\xD4\xB1\xCE\xAA\xBF\xD5");
        m_window.Close();
        return false;
    }
    m_pTitleText->SetText(UIText(111900051));
    m_pTimeText->SetText(" ");
    m_pNoteText->SetText(UIText(111900052));
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGaiMingKaMainUI::_OnCloseBtnClicked));
    _InitForm();
    return m_window.Place();
}

void CGaiMingKaMainUI::_InitForm()
{
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list)
        return;
    // The rows are the container's only children, whatever the layout holds.
    list->removeAllChildrenWithCleanup(true);
    CChangeNameCardLogic* logic = CChangeNameCardLogic::GetInstance();
    // A copy taken once: a reply that arrives later does not change the rows of an open panel.
    const ResPlayerChangeNameInfo reply = logic ? logic->GetResPlayerChangeNameInfo() : ResPlayerChangeNameInfo();
    std::vector<CWidgetForm*> rows;
    for (const SPlayerChangeNameInfo& record : reply.vInfoList) {
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        if (!row)
            continue;
        if (CStaticText* text = dynamic_cast<CStaticText*>(row->GetChild("static_txt1")))
            text->SetText(FormatUIText(UIText(111900059),
                                       std::vector<std::string>{ChangeTypeLabel(record.nChangeType), record.strName1,
                                                                record.strName2},
                                       kRowBytes));
        list->addChild(row);
        // Only rows that were made are kept, so a failed one leaves no gap in the positions below.
        rows.push_back(row);
    }
    // Row i of the list at height i: the list holds the records in the reverse of their
    // wire order, so the message's first record stands on top.
    float height = 0.f;
    for (size_t i = 0; i < rows.size(); ++i) {
        height = rows[i]->getContentSize().height;
        // Counts on rows of one height. Three rows of 40 stand at 0, 40 and 80, and the list is
        // 120 high.
        rows[i]->setPosition(engine::Vec2(0.f, static_cast<float>(i) * height));
    }
    const float width = rows.empty() ? 0.f : rows.back()->getContentSize().width;
    const float total = height * static_cast<float>(rows.size());
    list->setContentSize(engine::Size(width, total));
    m_pFlipArea->SetContainer(list);
    m_pFlipArea->SetContainerSize(engine::Size(width, total));
    m_pFlipArea->SetDirection(1);
    // Puts the top of the list at the top of the area. An area of 300 with a list of 120 gives
    // 180; a list of 400 gives -100, so its lower part starts out of view.
    m_pFlipArea->SetContainerOffset(engine::Vec2(0.f, m_pFlipArea->getContentSize().height - total), false);
    if (!rows.empty())  // one row a step; an empty list has no step
        m_pFlipArea->SetMinDistance(engine::Size(1.f, total / static_cast<float>(rows.size())));
    m_pFlipArea->SetStandEdge(1);
}

CWidgetForm* CGaiMingKaMainUI::GetList() const
{
    // Null until the area is bound; after that, whatever container _InitForm has set.
    return m_pFlipArea ? m_pFlipArea->GetContainer() : nullptr;
}

void CGaiMingKaMainUI::update(float)
{
    CChangeNameCardLogic* logic = CChangeNameCardLogic::GetInstance();
    if (!m_pTimeText || !logic)
        return;
    const double left = logic->GetChangeNameSurplusTime();
    // Whole seconds, the blank below one; clamped so the cast stays defined for any value.
    const long long s = left >= 1.0 ? (left < 1e15 ? static_cast<long long>(left) : 1000000000000000LL) : 0;
    // The text is formatted only when the whole second changes, not on each frame.
    if (s == m_shownSeconds)
        return;
    m_shownSeconds = s;
    if (s <= 0) {
        m_pTimeText->SetText(" ");
        return;
    }
    // Hours, minutes and seconds: 3725 gives 1, 2 and 5. Hours are not wrapped into days, so 90000
    // gives 25.
    m_pTimeText->SetText(FormatUIText(UIText(111900053), {s / 3600, (s % 3600) / 60, s % 60}));
}

void CGaiMingKaMainUI::_OnCloseBtnClicked(CWidget*)
{
    // The panel does not delete itself inside its own button's callback; the receiver of the
    // message decides what happens to it.
    SendMsg(MsgId::kRenameCardPanelClose, nullptr, 0);
}

} // namespace Dax
