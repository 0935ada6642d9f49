#pragma once
// A bare UI hub (not started) on the hub fixture, with the panel journal read into a
// list, the hub's panels by class name, payload writers and the singletons a row
// needs made for it and taken down after it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/HudMapLayouts.h"
#include "ui/RealmTipLayouts.h"
#include "ui/SkillBookLayouts.h"
#include "HubFixture.h"
#include "HubRouteAccess.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/PanelJournal.h"

namespace hubtest {

// Message fields in the server's byte order.
inline std::string Field(const std::function<void(Dax::CDataBuff&)>& write)
{
    Dax::CDataBuff b;
    write(b);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}
inline std::string Int(int v) { return Field([v](Dax::CDataBuff& b) { b.PushInt(v); }); }
inline std::string Int64(unsigned long long v) { return Field([v](Dax::CDataBuff& b) { b.PushUInt64(v); }); }
inline std::string Short(short v) { return Field([v](Dax::CDataBuff& b) { b.PushShort(v); }); }
inline std::string Bool(bool v) { return Field([v](Dax::CDataBuff& b) { b.PushBool(v); }); }
inline std::string Byte(int v) { return std::string(1, static_cast<char>(v)); }
inline std::string Str(const std::string& v) { return Field([v](Dax::CDataBuff& b) { b.PushString(v); }); }

class HubRouteTest : public HubTest
{
protected:
    typedef Dax::CGameUILogic H;
    typedef Dax::CGameUILogicRouteAccess A;

    void SetUp() override
    {
        HubTest::SetUp();
        // The small HUD buttons and the questionnaire button load their layouts.
        ASSERT_TRUE(uiw::SaveSmallButtonAssets(m_root));
        ASSERT_TRUE(uiw::SaveSurveyButtonAssets(m_root));
        // The skill book is built whole from its layouts.
        ASSERT_TRUE(uiw::WriteSkillBookAssets(m_root));
        ASSERT_TRUE(uiw::WriteRealmTipAssets(m_root));
        Dax::SetPanelJournal([this](const char* entry) {
            m_journal.emplace_back(entry);
            return true;
        });
        NewHub();
    }

    void TearDown() override
    {
        DropHub();
        Dax::SetPanelJournal(nullptr);
        HubTest::TearDown();
    }

    // A fresh hub; what the last one made is gone, the journal and the posts emptied.
    void NewHub()
    {
        DropHub();
        m_hub.reset(new H());
        m_journal.clear();
        m_sent.clear();
        Posted();
    }

    void DropHub()
    {
        if (m_hub)
            A::DropPanels(*m_hub);
        m_hub.reset();
        for (auto it = m_cleanup.rbegin(); it != m_cleanup.rend(); ++it)
            (*it)();
        m_cleanup.clear();
    }

    int Send(unsigned int id, const std::string& payload = std::string())
    {
        return m_hub->MessageProc(id, payload.empty() ? nullptr : payload.data(),
                                  static_cast<unsigned int>(payload.size()));
    }

    const void* Panel(const std::string& name) const { return A::Panel(*m_hub, name); }
    bool Has(const std::string& name) const { return Panel(name) != nullptr; }

    // The singleton of T for this row, made unless one exists; taken down with the hub.
    template <class T>
    T* Own()
    {
        if (!T::GetInstance()) {
            new T();
            m_cleanup.push_back([]() { T::DestroyInstance(); });
        }
        return T::GetInstance();
    }

    // Takes down what a row left of a singleton the hub makes.
    template <class T>
    void Sweep()
    {
        m_cleanup.push_back([]() { T::DestroyInstance(); });
    }

    // How often entry was noted.
    int Noted(const std::string& entry) const
    {
        int n = 0;
        for (const std::string& e : m_journal)
            if (e == entry)
                ++n;
        return n;
    }

    // The ids of the requests sent to the game server.
    std::vector<unsigned int> Requests() const
    {
        std::vector<unsigned int> ids;
        for (const std::string& r : m_sent) {
            if (r.size() < 4)
                continue;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(r.data());
            ids.push_back((unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3]);
        }
        return ids;
    }

    std::unique_ptr<H> m_hub;
    std::vector<std::string> m_journal;
    std::vector<std::function<void()>> m_cleanup;
};

// True when want stands in got in its order, other entries allowed between.
inline bool InOrder(const std::vector<std::string>& got, const std::vector<std::string>& want)
{
    size_t at = 0;
    for (const std::string& g : got)
        if (at < want.size() && g == want[at])
            ++at;
    return at == want.size();
}

inline std::string Joined(const std::vector<std::string>& list)
{
    std::string out;
    for (const std::string& s : list)
        out += (out.empty() ? "" : ", ") + s;
    return "[" + out + "]";
}

}  // namespace hubtest
