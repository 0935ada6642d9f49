/*
 * Reads the fight result, shows it in a dialog and leads back to the arena when it is dismissed.
 * Init reads the record first, so GetRecord has it even when the layout fails to load. Failures
 * and clicks post a close message, and the window itself goes in Destroy, which the destructor
 * also calls.
 */
#include "Logic/Challenge/Result.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
// A filled text is held to what a 512-byte buffer holds.
const std::size_t kTextBytes = 511;
} // namespace

const char* const CResult::kLayout = "ui/QX_jieshu.ui";

bool CResult::SResSweepChallengeResultToClient::Update(CDataParse& in)
{
    // The replay's message holds the first four; every field past its end reads as 0.
    nResult = in.ReadINT();
    nValue2 = in.ReadINT();
    nValue3 = in.ReadINT();
    nValue4 = in.ReadINT();
    nValue5 = in.ReadINT();
    // Read as an int into a wider field; a 64-bit read here would take bytes that belong to
    // llValue7.
    llValue6 = in.ReadINT();
    llValue7 = in.ReadINT_64();
    return true;
}

CResult::CResult() {}

CResult::~CResult() { Destroy(); }

void CResult::Init(CDataParse& parser)
{
    m_record.Update(parser);
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("%s cannot be read", kLayout);
        ::SendMsg(MsgId::kArenaResultClose, nullptr, 0);
        return;
    }
    for (const char* name : {"Button2", "Button3"})
        if (CButton* button = m_window.Find<CButton>(name))
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CResult::OnColse));
    // A label the layout lacks is skipped. Result 1 picks 111100047; any other value, such as the
    // 0 of an empty payload, picks 111100048. nValue4 goes to StaticText7 and nValue3 to
    // StaticText8, not in field order.
    auto set = [this](const char* name, const std::string& text) {
        if (CStaticText* widget = m_window.Find<CStaticText>(name)) widget->SetText(text);
    };
    set("StaticText10", UIText(111100038));
    set("StaticText5", UIText(m_record.nResult == 1 ? 111100047 : 111100048));
    set("StaticText6", UIText(111100040));
    set("StaticText7", CutUTF8(FormatUIText(UIText(111100041), {m_record.nValue4}), kTextBytes));
    set("StaticText8", CutUTF8(FormatUIText(UIText(111100042), {m_record.nValue3}), kTextBytes));
    if (CWidgetForm* form = m_window.GetWindow()) form->setVisible(true);
    if (!m_window.Place()) ::SendMsg(MsgId::kArenaResultClose, nullptr, 0);
}

void CResult::Destroy() { m_window.Close(); }

void CResult::OnColse(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kArenaResultClose, nullptr, 0);
    ::SendMsg(MsgId::kCountryPanelOpen, nullptr, 0);
    // The page number goes as a short, after the open message, so the window is asked to open
    // before it is told which page to show.
    CDataBuff tab;
    tab.PushShort(4);
    ::SendMsg(MsgId::kCountryPanelPage, tab.GetData(), static_cast<unsigned int>(tab.GetLength()));
}

} // namespace Dax
