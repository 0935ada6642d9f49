#include "Logic/Tips/AutoStrengthConfirm.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CAutoStrengthConfirm::kLayout = "ui/qh_auto.ui";

namespace {

// The seven lines and the confirm caption; 0 leaves a line empty.
const int kStrengthen[CAutoStrengthConfirm::kLines + 1] = {100520100, 100520101, 100520102, 100520103,
                                                           100520104, 100520105, 100520106, 100520107};
const int kStageUp[CAutoStrengthConfirm::kLines + 1] = {100520108, 100520109, 100520110, 100520111,
                                                        100520112, 100520113, 0,         100520114};

}  // namespace

CAutoStrengthConfirm::CAutoStrengthConfirm() = default;
CAutoStrengthConfirm::~CAutoStrengthConfirm() { CloseTips(); }

bool CAutoStrengthConfirm::ShowTips(int variant) {
    m_pWords = CLanguageWords::GetInstance();
    if (m_window.GetWindow()) return false;
    if (!m_window.Load(kLayout) || !m_window.Place()) return false;
    for (int i = 0; i < kLines; ++i) m_window.Bind(("static_txt" + std::to_string(i + 1)).c_str(), m_pLines[i]);
    if (!m_window.AllBound()) return false;
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("currency_btn411", m_pConfirm);
    if (!m_window.AllBound()) return false;
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CAutoStrengthConfirm::OnCloseBtnClicked));
    m_pConfirm->SetEventListener(this, static_cast<WidgetCallBack>(&CAutoStrengthConfirm::OnConfirmBtnClicked));
    const int* texts = variant == 1 ? kStrengthen : kStageUp;
    auto word = [this](int id) { return id != 0 && m_pWords ? m_pWords->GetLanguageData(id) : std::string(); };
    for (int i = 0; i < kLines; ++i) {
        const std::string line = word(texts[i]);
        // A text id without a text leaves the layout's line, reported; 0 empties it.
        if (texts[i] != 0 && line.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", texts[i]);
        else
            m_pLines[i]->SetText(line);
    }
    m_pConfirm->SetText(word(texts[kLines]));
    return true;
}

void CAutoStrengthConfirm::CloseTips() { m_window.Close(); }

bool CAutoStrengthConfirm::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

void CAutoStrengthConfirm::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

void CAutoStrengthConfirm::OnConfirmBtnClicked(CWidget*) {
    SendMsg(MsgId::kAutoStrengthConfirmed, nullptr, 0);
    SendMsg(MsgId::kCloseAllTips, nullptr, 0);
}

}  // namespace Dax
