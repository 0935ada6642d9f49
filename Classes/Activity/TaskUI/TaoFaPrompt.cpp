/*
 * Turns one 240 payload into a filled reward window and reacts to its two buttons. Init reads the
 * payload, loads the layout, wires the buttons, looks up the finished task's rewards by id and
 * hands them to _ShowRewards, which formats them through RewardLine and tells Init which line is
 * free for the extra text. The conquer flag that Init stores later decides what OnClick starts.
 * Neither button closes the window directly: both post a close message, and Destroy does the
 * closing.
 */
#include "Activity/TaskUI/TaoFaPrompt.h"

#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskRewardMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CTaoFaPrompt::kLayout = "ui/task_taofa_reward.ui";

namespace {

const char* const kLog = "TaskUI.log";
const int kPlainLimit = 10000;
const char* const kRewardLines[] = {"static_txt1", "static_txt2", "static_txt3"};

// Gives an empty text when the word table is not there, so callers can pass the result on without
// a check.
std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

}  // namespace

CTaoFaPrompt::CTaoFaPrompt() : m_bConquer(true)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("ui/task.plist");
    frames->addSpriteFramesWithFile("ui/task_taofa.plist");
}

CTaoFaPrompt::~CTaoFaPrompt() {}

void CTaoFaPrompt::Destroy()
{
    m_window.Close();
}

std::string CTaoFaPrompt::RewardLine(int amount, const std::string& low, const std::string& high)
{
    // The limit itself still counts as plain: 10000 gives the low text followed by 10000, while
    // 25000 takes the high text with the value 2.5.
    if (amount <= kPlainLimit)
        return CutUTF8(low + std::to_string(amount), kLineBytes);
    // Single precision, as the amount is shown in ten thousands.
    const float tenThousands = static_cast<float>(amount) / static_cast<float>(kPlainLimit);
    return FormatUIValues(high, {static_cast<double>(tenThousands)}, kLineBytes);
}

void CTaoFaPrompt::Init(CDataParse& parser)
{
    const bool conquer = parser.ReadBOOL();
    const int id = parser.ReadINT();
    const std::string extra = parser.ReadString();
    const std::string picture = parser.ReadString();
    // All four fields are read into locals before this one check, so a short payload leaves the
    // flag of an earlier one as it was.
    if (parser.Failed()) {
        Sarnik::CLog::Log(kLog, "CTaoFaPrompt::Init 240 ends inside its fields: dropped");
        return;
    }
    // Set before the layout is loaded, so IsConquer answers for this payload even when the window
    // cannot be shown.
    m_bConquer = conquer;
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CTaoFaPrompt::Init %s missing", kLayout);
        return;
    }
    m_window.GetWindow()->setVisible(true);
    if (CButton* ok = m_window.Find<CButton>("currency_btn_long_u1")) {
        ok->setVisible(true);
        ok->SetEventListener(this, static_cast<WidgetCallBack>(&CTaoFaPrompt::OnClick));
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1")) {
        close->setVisible(true);
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CTaoFaPrompt::OnClose));
    }

    CStaticText* title = m_window.Find<CStaticText>("static_txt4");
    // Without the template or reward row the lines keep what they show; the extra line
    // still goes to the first of them.
    size_t line = 0;
    CButton* ok = m_window.Find<CButton>("currency_btn_long_u1");
    if (conquer) {
        CTaskMgr* tasks = CTaskMgr::GetInstance();
        const CConquerTask* task =
            tasks ? dynamic_cast<const CConquerTask*>(tasks->GetTaskTempletObj(ETask_Conquer, static_cast<unsigned>(id)))
                  : nullptr;
        // Null here means no manager, no template or an object of another type, since the cast
        // fails for the last.
        if (task) {
            if (title)
                title->SetText(Word(kConquerTitle));
            line = _ShowRewards(task->Get_RewardsExp(), task->Get_RewardsCoin(), task->Get_RewardsZq());
        }
        if (ok) {
            ok->SetColor(245, 222, 179);
            ok->SetText(Word(kOkCaption));
        }
    } else {
        CDailyTaskRewardMgr* rewards = CDailyTaskRewardMgr::GetInstance();
        const DailyTaskReward* reward =
            rewards ? dynamic_cast<const DailyTaskReward*>(rewards->GetTaskRewardObj(EReward_Daily, id)) : nullptr;
        if (reward) {
            if (title)
                title->SetText(Word(kDailyTitle));
            line = _ShowRewards(reward->GetRewards_Exp(), reward->GetRewards_Coin(), reward->GetRewards_Zq());
        }
        if (ok)
            ok->SetText(Word(kOkCaption));
    }
    // With three rewards shown, line is 3, one past the end of kRewardLines, so this test guards
    // the index and the extra line is dropped. With two shown it goes to static_txt3.
    if (line <= 2 && !extra.empty()) {
        if (CStaticText* text = m_window.Find<CStaticText>(kRewardLines[line]))
            text->SetText(extra);
    }
    if (CStaticImage* image = m_window.Find<CStaticImage>("task_frame_taofa11"))
        image->SetImage(picture);
}

size_t CTaoFaPrompt::_ShowRewards(int exp, int coin, int zhenqi)
{
    struct Reward {
        int amount;
        int low, high;
    };
    const Reward all[] = {{exp, kExpLow, kExpHigh}, {coin, kCoinLow, kCoinHigh}, {zhenqi, kZqLow, kZqHigh}};
    size_t line = 0;
    for (const Reward& r : all) {
        // A missing line widget stops the index there: the rewards after it look up the
        // same widget and are skipped as well.
        CStaticText* text = m_window.Find<CStaticText>(kRewardLines[line]);
        if (!text)
            continue;
        text->SetText(std::string());
        if (r.amount > 0) {
            text->SetText(RewardLine(r.amount, Word(r.low), Word(r.high)));
            ++line;
        }
    }
    return line;
}

void CTaoFaPrompt::OnClick(CWidget*)
{
    CDataBuff page;
    // The page message carries 1 for conquer or 2 for daily, then 0. The next task is started
    // before the message goes out.
    if (m_bConquer) {
        page.PushInt(1);
        if (CRoleTask* book = CRoleTask::GetInstance())
            book->AutoDoTaoFaTask(book->GetSelectTaFaID());
    } else {
        page.PushInt(2);
        if (CRoleTask* book = CRoleTask::GetInstance())
            book->AutoDoRiChangTask();
    }
    page.PushInt(0);
    ::SendMsg(MsgId::kRowTaskTap, page.GetData(), static_cast<unsigned int>(page.GetLength()));
    ::SendMsg(MsgId::kTaskRewardPromptClose, nullptr, 0);
}

void CTaoFaPrompt::OnClose(CWidget*)
{
    ::SendMsg(MsgId::kTaskRewardPromptClose, nullptr, 0);
}

} // namespace Dax
