/*
 * Explains the bless value of a realm break-through and shows the hero's current value as a number
 * and a bar. CreateUI reads the source number from the message payload, then loads and binds the
 * layout, fills in the hero's data and the fixed texts, connects the buttons and places the window
 * last. The buttons do not close anything themselves: they post messages, and the stored source
 * decides how many the later button sends.
 */
#include "Logic/Skill/RealmBlessTip.h"

#include <string>

#include "Eneity/Role/Role.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"
#include "Message/MsgIds.h"

namespace Dax {

const char* const CRealmBlessTip::kLayout = "ui/wushustate_jinjie_tips.ui";

namespace {

const char* const kLogFile = "CRealmBlessTip.log";
// Client messages the tip posts (no payload).
const int kFromBreakPanel = 0;
const int kFromSkillBook = 1;

// Rows are tied to the layout by child name, so a widget renamed there must be renamed here too.
// The last two rows caption the two buttons.
const skilltip::SFixedText kFixedTexts[] = {
    {"static_txt_wzxx", 101120073, "祝福值越高则下次成功几率越高"},
    {"static_txt_1", 101120074, "什么是祝福值？"},
    {"static_txt_2", 101120075,
     "在每次突破境界操作失败时，额外\r\n会为当前境界增加祝福值；祝福值\r\n越高，则代表境界的下一次突破成\r\n功几率越高。"},
    {"static_txt_3", 101120076, "祝福值留存时限?"},
    {"static_txt_4", 101120077,
     "祝福值将在每晚24:00整清零，建\r\n议您一次性完成进阶；以免因为错\r\n过进阶时间，造成祝福值损失。"},
    {"static_txt_5", 101120078, "祝福值确保成功机制"},
    {"static_txt_6", 101120079,
     "一般而言，在祝福值达到比较高时，\r\n均能直接进阶成功；假设祝福值满\r\n值时，仍然尚未进阶成功，则系统\r\n会强制在下次进阶操作时令其必定\r\n进阶成功。"},
    {"mounts_btn_jxjj_u1", 101120080, "继续\r\n突破"},
    {"mounts_btn_shzs_u1", 101120081, "稍后\r\n再说"},
};

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

}  // namespace

CRealmBlessTip::CRealmBlessTip() {}

CRealmBlessTip::~CRealmBlessTip() { m_window.Close(); }

bool CRealmBlessTip::CreateUI(const void* payload, unsigned int length) { return InitUI(payload, length); }

bool CRealmBlessTip::_Fail(const char* line)
{
    CLoging::Inst().Log(kLogFile, "%s", line);
    m_window.Close();
    return false;
}

bool CRealmBlessTip::InitUI(const void* payload, unsigned int length)
{
    // The source is read before any window is loaded, so a null or short payload can return at
    // once with nothing to close and m_nSource still -1.
    CDataParse in(payload, length);
    const int source = in.ReadINT();
    if (!payload || in.Failed()) {
        CLoging::Inst().Log(kLogFile, "214 dropped: %u bytes", length);
        return false;
    }
    m_nSource = source;
    if (!m_window.Load(kLayout))
        return _Fail("InitUI: no ui/wushustate_jinjie_tips.ui");
    m_window.Bind("currency_frame_load1", m_pBlessBar);
    m_window.Bind("static_txt9", m_pBlessValue);
    m_window.Bind("currency_frame_loadground1", m_pBarGround);
    m_window.Bind("mounts_btn_jxjj_u1", m_pContinueBtn);
    m_window.Bind("mounts_btn_shzs_u1", m_pLaterBtn);
    if (!m_window.AllBound())
        return _Fail("InitUI: a widget is missing");
    // Must follow the binding check, because SetData writes through the bound pointers without
    // testing them.
    if (!SetData())
        return _Fail("InitUI: no realm break row for the hero's realm level");
    if (!InitContentTxt())
        return _Fail("InitUI: a text widget is missing");
    m_pContinueBtn->SetEventListener(this,
                                     static_cast<WidgetCallBackOf>(&CRealmBlessTip::OnContinueBreakBtnClick));
    m_pLaterBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CRealmBlessTip::OnSayLaterBtnClick));
    return m_window.Place();
}

bool CRealmBlessTip::SetData()
{
    CRole* hero = CRole::GetInstance();
    if (!m_window.GetWindow() || !hero)
        return false;
    const SRealmInfo realm = hero->GetRealmInfo();
    // Written before the table row is known. If the row is then missing, InitUI closes the window,
    // so the number is not shown without its bar.
    m_pBlessValue->SetText(std::to_string(realm.nBless));
    CRealmBreakDataMgr* table = CRealmBreakDataMgr::GetInstance();
    const SRealmBreakData* row = table ? table->GetRealmBreakData(realm.nRealmLevel) : nullptr;
    if (!row)
        return false;
    // A row without a limit would divide by zero: its bar stays empty.
    const float percent =
        row->m_blessMax > 0 ? static_cast<float>(realm.nBless) / static_cast<float>(row->m_blessMax) * 100.f : 0.f;
    // A bless of 30 with a limit of 120 gives 25. Both values are turned into floats before the
    // division, as integer division would give 0 for anything below the limit.
    m_pBlessBar->SetPercentage(percent);
    return true;
}

bool CRealmBlessTip::InitContentTxt()
{
    return skilltip::SetFixedTexts(m_window, kFixedTexts);
}

// The same for both sources: only the tip goes, and the panel or book it was opened from gets no
// close message.
void CRealmBlessTip::OnContinueBreakBtnClick(CWidget*) { Post(MsgId::kRealmBlessTipClose); }

void CRealmBlessTip::OnSayLaterBtnClick(CWidget*)
{
    // Source 0 posts one message and source 1 posts three, the tip's own close first. No member is
    // read after the first post; keep it so, since that message makes the hub delete this object.
    if (m_nSource == kFromBreakPanel) {
        Post(MsgId::kRealmBlessTipClose);
    } else if (m_nSource == kFromSkillBook) {
        Post(MsgId::kRealmBlessTipClose);
        Post(MsgId::kCloseSkillPanel);
        Post(MsgId::kZhenQiPathClose);
    }
}

}  // namespace Dax
