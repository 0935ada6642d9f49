#include "ActivityPanels/OpenServerMain.h"

#include "Engine/Log.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
COpenServerMain* g_instance = nullptr;
}

COpenServerMain::COpenServerMain()
{
    g_instance = this;
}

COpenServerMain::~COpenServerMain()
{
    if (g_instance == this)
        g_instance = nullptr;
}

COpenServerMain* COpenServerMain::GetInstance()
{
    return g_instance;
}

int COpenServerMain::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("COpenServerMain::MessageProc");
    if (id == 138101 || id == 138110)
        DealActivityInfo(payload, length);
    // The server's midnight: day-bound panels ask for their state again.
    if (id == 138103) {
        CZeroTimeNotice midnight;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(midnight);
    }
    return 1;
}

void COpenServerMain::Update(float dt)
{
    (void)dt;
    PanelJournal("COpenServerMain::Update");
}

void COpenServerMain::RequestActivityInfo()
{
    CDataBuff request;
    request.PushInt(138202);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void COpenServerMain::DealActivityInfo(const void* payload, unsigned int length)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const unsigned int count = in.ReadUINT16();
    std::multimap<int, std::unique_ptr<ActivityInfo> > read;
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<ActivityInfo> a(new ActivityInfo());
        a->id = in.ReadINT();
        a->type = in.ReadINT();
        a->desc = in.ReadString();
        a->reward = in.ReadString();
        int* numbers[8] = {&a->state,   &a->countdown, &a->recommend, &a->startTime,
                           &a->endTime, &a->option,    &a->amount,    &a->group};
        for (int* n : numbers)
            *n = in.ReadINT();
        a->config = in.ReadString();
        a->extraText1 = in.ReadString();
        const unsigned int texts = in.ReadUINT16();
        for (unsigned int t = 0; t < texts && !in.Failed(); ++t)
            a->jsonList.push_back(in.ReadString());
        a->extraText2 = in.ReadString();
        if (in.Failed())
            break;
        const int id = a->id;
        read.emplace(id, std::move(a));
    }
    if (in.Failed()) {
        engine::Log::print("COpenServerMain", "activity list of %u bytes ends inside a record: dropped", length);
        return;
    }
    m_activities.swap(read);
    CActivityChanged changed;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(changed);
    SendMsg(GetActivityInfo(kLoginGiftActivity) ? 325 : 324, nullptr, 0);
}

ActivityInfo* COpenServerMain::GetActivityInfo(int id) const
{
    std::multimap<int, std::unique_ptr<ActivityInfo> >::const_iterator it = m_activities.find(id);
    return it == m_activities.end() ? nullptr : it->second.get();
}

void COpenServerMain::GetRankData(std::vector<ActivityInfo*>& out) const
{
    for (auto it = m_activities.lower_bound(1000001); it != m_activities.end() && it->first <= 1000005; ++it)
        out.push_back(it->second.get());
}

} // namespace Dax
