#pragma once
// The task dialogs in the running client: the world of HudFixture with the dialogs'
// layouts and sheet, the texts they read (each "t<id>" unless a test gives its own),
// the answer events they raise recorded in order, and the payloads of the client
// messages that open them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "BookKit.h"
#include "Activity/Task/RoleTask.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "ui/TaskDialogLayouts.h"

namespace dialogtest {

// The answers raised on the public bus, in order, and whether the dialog that raised
// each was still held by the hub at that moment (its close not yet taken).
class AnswerLog : public CObjectBase {
public:
    struct Answer {
        std::string name;
        int kind;
        bool confirmed;
        bool dialogOpen;
    };
    explicit AnswerLog(std::function<bool()> dialogOpen) : m_open(std::move(dialogOpen))
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_set.Listen(bus, this, &AnswerLog::OnTask);
        m_set.Listen(bus, this, &AnswerLog::OnCombine);
    }
    void OnTask(CTaskMessBox& e) { answers.push_back({e.name, e.nType, e.bConfirm, m_open()}); }
    void OnCombine(CTaoFaMessBox& e) { answers.push_back({e.name, 0, e.bConfirm, m_open()}); }
    std::vector<Answer> answers;

private:
    std::function<bool()> m_open;
    CListenerSet m_set;
};

inline std::string Text(Dax::CWidgetForm* form, const char* name)
{
    Dax::CStaticText* text = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
    return text ? text->GetText() : std::string("<no ") + name + ">";
}

// 161 {kind, first, second}.
inline std::string AskPayload(int kind, const std::string& first, const std::string& second)
{
    Dax::CDataBuff b;
    b.PushInt(kind);
    b.PushString(first);
    b.PushString(second);
    return hudtest::Bytes(b);
}

// 240 {conquer, id, extra, picture}.
inline std::string PromptPayload(bool conquer, int id, const std::string& extra, const std::string& picture)
{
    Dax::CDataBuff b;
    b.PushBool(conquer);
    b.PushInt(id);
    b.PushString(extra);
    b.PushString(picture);
    return hudtest::Bytes(b);
}

inline std::string IntPayload(int value)
{
    Dax::CDataBuff b;
    b.PushInt(value);
    return hudtest::Bytes(b);
}

class DialogTest : public hudtest::HudTest {
protected:
    // ---- before Enter ----

    // Layouts left out, by file name ("task_ask.ui"), and widgets left out of them.
    std::vector<std::string> m_skipLayouts;
    std::vector<std::string> m_omit;
    std::string m_omitIn;  // the layout m_omit applies to
    std::vector<fixtures::Row> m_conquerRows, m_dailyRows, m_rewardRows;

    void WriteAssets() override
    {
        std::vector<std::string> skip = m_skipLayouts;
        if (!m_omitIn.empty())
            skip.push_back(m_omitIn);
        ASSERT_TRUE(uiw::WriteTaskDialogAssets(m_assets, skip));
        if (!m_omitIn.empty() &&
            std::find(m_skipLayouts.begin(), m_skipLayouts.end(), m_omitIn) == m_skipLayouts.end()) {
            ASSERT_TRUE(uiw::WriteTaskDialogLayout(m_omitIn, Asset("ui/960X640/" + m_omitIn), m_omit));
        }
        Write(fixtures::TaskConquerTableColumns(), m_conquerRows, "res/d_task_conquer.res");
        Write(fixtures::TaskDailyCondTableColumns(), m_dailyRows, "res/d_task_daily_cond.res");
        Write(fixtures::TaskDailyRewardsTableColumns(), m_rewardRows, "res/d_task_daily_rewards.res");
    }
    void Write(const std::vector<fixtures::Column>& columns, const std::vector<fixtures::Row>& rows,
               const std::string& rel)
    {
        if (rows.empty())
            return;
        fixtures::TableWriter table(columns);
        for (const fixtures::Row& r : rows)
            table.AddRow(r);
        ASSERT_TRUE(table.WriteFile(Asset(rel)));
    }
    // A conquer template with its experience, coin and zhenqi rewards.
    void Conquer(int id, int exp, int coin, int zhenqi)
    {
        m_conquerRows.push_back(
            fixtures::LayoutRow(fixtures::TaskConquerTableColumns(), {{1, id}, {10, exp}, {11, coin}, {12, zhenqi}}));
    }
    // A daily template of a difficulty in half stars.
    void Daily(int id, int hard)
    {
        m_dailyRows.push_back(fixtures::LayoutRow(fixtures::TaskDailyCondTableColumns(), {{1, id}, {7, hard}}));
    }
    // A daily reward row.
    void DailyReward(int id, int exp, int coin, int zhenqi)
    {
        m_rewardRows.push_back(
            fixtures::LayoutRow(fixtures::TaskDailyRewardsTableColumns(), {{1, id}, {6, exp}, {7, coin}, {8, zhenqi}}));
    }

    void Enter(std::initializer_list<int> ids)
    {
        Words(ids);
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // The bars and pictures come from the task sheet, as the game loads it.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(uiw::kTaskDialogSheet));
    }

    // ---- the world ----

    template <class T>
    T* Panel(const char* member)
    {
        return static_cast<T*>(const_cast<void*>(Hub().FindPanel(member)));
    }
    static Dax::CRoleTask* Book() { return Dax::CRoleTask::GetInstance(); }

    // ---- the book, as the task messages fill it ----

    template <class R>
    static void Build(bool (Dax::CRoleTask::*builder)(Dax::CDataParse&), const std::vector<R>& records)
    {
        fixtures::ByteWriter w;
        w.I16(static_cast<int16_t>(records.size()));
        for (const R& r : records)
            r.Write(w);
        const fixtures::Bytes bytes = w.bytes();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE((Book()->*builder)(in));
    }
    // The current daily task: its template, and `accepted` daily tasks taken today.
    static void SetDaily(int taskId, int rewardId, int accepted)
    {
        ASSERT_NO_FATAL_FAILURE(booktest::SetDailyCount(*Book(), accepted));
        fixtures::DailyTaskRecord r;
        r.taskId = taskId;
        r.rewardId = rewardId;
        ASSERT_NO_FATAL_FAILURE(Build(&Dax::CRoleTask::CreateDailyTaskData, std::vector<fixtures::DailyTaskRecord>{r}));
        ASSERT_NE(Book()->GetDailyTaskInfo(), nullptr);
    }
    // One conquer task held and selected.
    static void SetConquer(unsigned long long instanceId, int taskId)
    {
        fixtures::ConquerTaskRecord r;
        r.instanceId = instanceId;
        r.taskId = taskId;
        ASSERT_NO_FATAL_FAILURE(
            Build(&Dax::CRoleTask::CreateConqueryTaskData, std::vector<fixtures::ConquerTaskRecord>{r}));
        ASSERT_NE(Book()->GetConquerTaskInfo(instanceId), nullptr);
        Book()->SetSelectTaFaID(instanceId);
    }

    // Posts a client message and runs the frame that takes it.
    void Deliver(unsigned int id, const Dax::CDataBuff& payload)
    {
        Post(id, payload);
        Frames(1);
    }
    void Deliver(unsigned int id, const std::string& payload = std::string())
    {
        Post(id, payload);
        Frames(1);
    }
    template <class T>
    static T* Child(Dax::CWidgetForm* form, const char* name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // A tap on a window's button, then the frame that takes what it posted.
    void Press(Dax::CWidgetForm* form, const char* button)
    {
        Dax::CButton* b = Child<Dax::CButton>(form, button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_NO_FATAL_FAILURE(Tap(b));
        Frames(1);
    }
};

} // namespace dialogtest
