#include "Logic/Cloak/CloakBlessTipsUI.h"

#include <string>

#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCloakBlessTipsUI::kLayout = "ui/hufu_tishi.ui";

namespace {

const char* const kLog = "CCloakBlessTipsUI.log";
const char* const kContinue = "mounts_btn_jxjj_u1";
const char* const kCancel = "mounts_btn_shzs_u1";

std::string Word(int id) { return UIText(id); }

} // namespace

CCloakBlessTipsUI::CCloakBlessTipsUI() : m_fLeftTime(-1.0f) {}

CCloakBlessTipsUI::~CCloakBlessTipsUI() { m_window.Close(); }

void CCloakBlessTipsUI::_SetText(const char* name, const std::string& text)
{
    CStaticText* label = m_window.Find<CStaticText>(name);
    if (!label)
        return;
    label->SetText(text);
    label->SetReturnWidth(label->getContentSize().width - PixelToPhysical(10));
}

bool CCloakBlessTipsUI::CreateUI()
{
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CCloakBlessTipsUI::CreateUI Node ui file of %s failed!!!", kLayout);
        return false;
    }
    const MsgSCResCloakInfo* record = CCLoakLogic::GetInstance() ? CCLoakLogic::GetInstance()->GetCloakInfo() : nullptr;
    const SCloakInfo info = record ? record->stInfo : SCloakInfo();
    m_fLeftTime = info.fBlessTime;

    const std::string name = Word(110720022);
    _SetText("static_txt_1", Word(109610092));
    _SetText("static_txt_2", FormatUIText(Word(110720035), {name, name}, 1024));
    _SetText("static_txt_3", Word(109610094));
    _SetText("static_txt_4", Word(109610095));
    if (CButton* go = m_window.Find<CButton>(kContinue)) {
        _SetText(kContinue, Word(109610096));
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakBlessTipsUI::OnContinueBtnClicked));
    }
    if (CButton* cancel = m_window.Find<CButton>(kCancel)) {
        _SetText(kCancel, Word(109610097));
        cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakBlessTipsUI::OnCancelBtnClicked));
    }

    const SCloak* row = CCLoakLogic::GetInstance() ? CCLoakLogic::GetInstance()->GetCloakData(info.nCloakID) : nullptr;
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCloakBlessTipsUI::CreateUI get the cloak data failed!!!");
        return false;
    }
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    const SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
    if (!step) {
        Sarnik::CLog::Log(kLog, "CCloakBlessTipsUI::CreateUI get the level up data failed~~~");
        return false;
    }
    // A limit of 0 reads as no progress rather than a division by zero.
    const float percent =
        step->nBlessMax != 0 ? static_cast<float>(info.nBless) / static_cast<float>(step->nBlessMax) * 100.0f : 0.0f;
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string format = words ? words->GetLanguageData(110520051, "进度:+%.2f%") : "进度:+%.2f%";
    _SetText("static_txt5", FormatUIValues(format, {static_cast<double>(percent)}, 1024));
    if (CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1"))
        bar->SetPercentage(percent);
    _ShowLeftTime();
    return true;
}

void CCloakBlessTipsUI::_ShowLeftTime()
{
    const int hours = static_cast<int>(m_fLeftTime / 3600.0);
    const int minutes = (static_cast<int>(m_fLeftTime) % 3600) / 60;
    _SetText("static_txt_wzxx", FormatUIText(Word(109610091), {hours, minutes}));
}

void CCloakBlessTipsUI::Update(float dt)
{
    // Once run out the last text stays: nothing is rewritten at later frames.
    if (m_fLeftTime <= 0.0f || !m_window.GetWindow())
        return;
    m_fLeftTime -= dt;
    _ShowLeftTime();
}

void CCloakBlessTipsUI::OnContinueBtnClicked(CWidget*) { MsgCCCloseCloakBlessUI().send(); }

void CCloakBlessTipsUI::OnCancelBtnClicked(CWidget*)
{
    MsgCCCloseCloakBlessUI().send();
    SendMsg(MsgId::kCloseLegendUI, nullptr, 0);
}

} // namespace Dax
