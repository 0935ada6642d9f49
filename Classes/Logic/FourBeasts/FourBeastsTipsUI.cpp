/*
 * Builds the beast dialog from its layout and turns its two buttons into messages. CreateUI finds
 * the beast's state before it loads the form, then looks up the widgets and fills the texts and
 * the progress from that state. The beast type is stored last, for OnContinueBtnClicked to put
 * into the page message. The form is held by a reference of its own, taken in CreateUI and given
 * back in the destructor.
 */
#include "Logic/FourBeasts/FourBeastsTipsUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CFourBeastsTipsUI::kLayout = "ui/hufu_tishi.ui";

namespace {

const char* const kLog = "CFourBeastsTipsUI.log";

// The fallback serves twice: it is the result when there is no word table, and it is handed to the
// table's own lookup otherwise.
std::string Text(int id, const char* fallback = "")
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? std::string(words->GetLanguageData(id, fallback)) : std::string(fallback);
}

// A null form, a null from GetChild and a widget of another class all come back as null, so one
// null test by the caller covers the three cases.
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The width is read back only after SetText, so the return width comes from the size the widget
// has with its new text.
void Wrap(CStaticText* text, const std::string& value)
{
    text->SetText(value);
    text->SetReturnWidth(text->getContentSize().width);
}

} // namespace

CFourBeastsTipsUI::CFourBeastsTipsUI() {}

CFourBeastsTipsUI::~CFourBeastsTipsUI()
{
    if (!m_pTipsForm)
        return;
    m_pTipsForm->removeFromParentAndCleanup(true);
    m_pTipsForm->release();
    m_pTipsForm = nullptr;
}

bool CFourBeastsTipsUI::CreateUI(int type)
{
    // A repeated call leaves the standing dialog as it is, including its beast type and progress.
    if (m_pTipsForm)
        return true;
    CFourBeastsLogic* beasts = CFourBeastsLogic::GetInstance();
    // The range test runs before the lookup, so for a type such as 0 or 5 GetBeastInfoByType is
    // not called and state is null.
    const SBeastsInfo* state = beasts && type >= 1 && type <= 4 ? beasts->GetBeastInfoByType(type) : nullptr;
    if (!state)
        return false;
    m_pTipsForm = CWidgetForm::Node(kLayout);
    if (!m_pTipsForm) {
        CLoging::Inst().Log(kLog, "%s could not be read", kLayout);
        return false;
    }
    m_pTipsForm->retain();
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance())
        registry->addChild(m_pTipsForm, m_pTipsForm->GetZValue());

    CProgressUI* bar = Child<CProgressUI>(m_pTipsForm, "currency_frame_load1");
    CButton* goOn = Child<CButton>(m_pTipsForm, "mounts_btn_jxjj_u1");
    CButton* cancel = Child<CButton>(m_pTipsForm, "mounts_btn_shzs_u1");
    CStaticText* texts[4] = {Child<CStaticText>(m_pTipsForm, "static_txt_1"), Child<CStaticText>(m_pTipsForm, "static_txt_2"),
                             Child<CStaticText>(m_pTipsForm, "static_txt_3"), Child<CStaticText>(m_pTipsForm, "static_txt_4")};
    CStaticText* progress = Child<CStaticText>(m_pTipsForm, "static_txt5");
    CStaticText* hidden = Child<CStaticText>(m_pTipsForm, "static_txt_wzxx");
    if (!bar || !goOn || !cancel || !texts[0] || !texts[1] || !texts[2] || !texts[3] || !progress || !hidden) {
        CLoging::Inst().Log(kLog, "%s lacks one of its widgets", kLayout);
        return false;
    }
    hidden->setVisible(false);
    // Text 111900060 goes to static_txt_1 and 111900063 to static_txt_4, so the array must keep
    // the order of the widget numbers.
    for (int i = 0; i < 4; ++i)
        Wrap(texts[i], Text(111900060 + i));
    goOn->SetText(Text(100210103));
    cancel->SetText(Text(101120081));
    goOn->SetEventListener(this, static_cast<WidgetCallBack>(&CFourBeastsTipsUI::OnContinueBtnClicked));
    cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CFourBeastsTipsUI::OnCancelBtnClicked));
    // A bless value of 2500 gives 0.25 and then 25: the bar is set to 25 and the default text
    // reads "+25.00%". A value of 10000 gives 100.
    const double percent = static_cast<double>(static_cast<float>(state->bless_value) / 10000.f * 100.f);
    // The default's lone "%" at the end shows as written.
    Wrap(progress, FormatUIValues(Text(110520051, "进度:+%.2f%"), {percent}, 511));
    bar->SetPercentage(static_cast<float>(percent));
    m_nBeastType = type;
    return true;
}

void CFourBeastsTipsUI::OnContinueBtnClicked(CWidget*)
{
    ::SendMsg(MsgId::kFourBeastsTipClose, nullptr, 0);
    CDataBuff page;
    page.PushInt(m_nBeastType);
    ::SendMsg(MsgId::kFourBeastsPage, page.GetData(), static_cast<unsigned int>(page.GetLength()));
}

void CFourBeastsTipsUI::OnCancelBtnClicked(CWidget*)
{
    ::SendMsg(MsgId::kFourBeastsTipClose, nullptr, 0);
    ::SendMsg(MsgId::kFourBeastsClose, nullptr, 0);
}

} // namespace Dax
