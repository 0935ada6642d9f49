/*
 * Builds arena replies in memory and checks what the client makes of them, at two depths. The
 * first fixture encodes snapshots into a payload and parses it straight into a reply record, with
 * no window involved. The second enters the world with the arena's assets and texts, hosts the
 * panel in a form and feeds payloads to the logic singleton. There the order matters: omissions
 * are chosen first, then EnterArena, then OpenPanel, and TearDown undoes it in reverse.
 */
#pragma once
// What the arena tests share on top of the ranking kit: snapshots and replies from the arena
// message writers, and a reply read into a record.

#include <string>
#include <vector>

#include "Logic/Challenge/ChallengeLogicDef.h"
#include "Logic/Challenge/DataParseHelper.h"
#include "RankingKit.h"
#include "loopback/ArenaMessages.h"

namespace arenatest {

class ArenaTest : public rankingtest::RankingTest {
protected:
    static loopback::RankingSnapshot Rival(uint64_t id, int rank, const std::string& name = "")
    {
        // With no name given, the rank makes one: rank 5 becomes "[S1]r5".
        loopback::RankingSnapshot s = Player(id, name.empty() ? "[S1]r" + std::to_string(rank) : name);
        s.topIdx = rank;
        return s;
    }
    // Ids follow the ranks, so Ranks({1, 3}) gives players 101 and 103. A repeated rank repeats
    // its id, and two lists that must not share players need different firstId values.
    static std::vector<loopback::RankingSnapshot> Ranks(std::initializer_list<int> ranks, uint64_t firstId = 100)
    {
        std::vector<loopback::RankingSnapshot> out;
        for (int r : ranks) out.push_back(Rival(firstId + static_cast<uint64_t>(r), r));
        return out;
    }
    static std::string List(const loopback::ArenaState& state, const std::vector<loopback::RankingSnapshot>& players,
                            const std::vector<loopback::ArenaTopTen>& topTen = {})
    {
        return loopback::EncodeArenaList(state, players, topTen);
    }
    static bool Read(Dax::SResSweepTopListToClient& reply, const std::string& payload)
    {
        // An empty string still has a non-null data(), so the null is passed by hand to make an
        // empty reply arrive as no buffer with length 0.
        Dax::CDataParse in(payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
        return reply.Update(in);
    }
    // Ranks come back in the order the record holds them, unsorted, so a test can check order as
    // well as content.
    static std::vector<int> TopRanks(const Dax::SResSweepTopListToClient& reply)
    {
        std::vector<int> out;
        for (const Dax::STopInf* s : reply.vTopListBean) out.push_back(s->nTopidx);
        return out;
    }
    static std::vector<int> TenRanks(const Dax::SResSweepTopListToClient& reply)
    {
        std::vector<int> out;
        for (const Dax::STopTenInfoBean& t : reply.vTopTenInfoBean) out.push_back(t.nTopidx);
        return out;
    }
};

}  // namespace arenatest

#include "Logic/Challenge/ChallengeLogic.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/ArenaLayouts.h"
#include "ui/ImageFixture.h"

namespace arenatest {

template <class T>
T* Child(Dax::CWidgetForm* form, const std::string& name)
{
    // A null form, an absent name and a widget of another class all end as null here.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

inline std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
{
    Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
    // The marker keeps a missing widget apart from one whose text is empty.
    return t ? t->GetText() : std::string("<none>");
}

// The arena's layouts, texts with the arguments they take, the figure pictures (a test drops
// some before entering), and the main panel opened inside a host form of its own.
class ArenaPanelTest : public ArenaTest {
protected:
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::SaveArenaAssets(m_assets));
        // Runs after the full set is saved, so the reduced layout replaces the complete one.
        for (const auto& omit : m_omit) ASSERT_TRUE(uiw::SaveArenaLayout(m_assets, omit.first, omit.second));
        for (const std::string& file : Pictures()) {
            // Names in m_missing must match the Pictures() paths exactly; any other spelling
            // leaves the picture in place.
            if (m_missing.count(file)) continue;
            ASSERT_TRUE(uiw::SaveBytes(Asset(file), uiw::CczWrap(uiw::PvrV2Header(16, 16, 0x12))));
        }
    }
    static std::vector<std::string> Pictures()
    {
        std::vector<std::string> out = {"player/player_print_player/player_print_player1.pvr.ccz",
                                        "player/player_print_player/player_print_player2.pvr.ccz",
                                        "player/player_print_weaponmale/player_print_weaponmale1.pvr.ccz",
                                        "player/player_print_weaponfamale/player_print_weaponfamale1.pvr.ccz"};
        for (int m = 0; m <= 24; ++m) out.push_back("mounts/" + std::to_string(m) + ".pvr.ccz");
        return out;
    }
    void EnterArena()
    {
        Word(111100002, "第%d名");
        Word(111100003, "威望%d");
        Word(111100004, "%d万 %d 剩%d:%d:%d");
        Word(111100005, "次数%d/%d");
        Word(111100006, "冷却%d:%d:%d");
        Word(111100019, "清除%d:%d:%d");
        Words({111100001, 111100007, 111100016, 111100045, 111100046, 111100057, 111100068, 110810001});
        // UTC in place of the machine's zone makes the hours set by At() the hours the arena
        // reads.
        Dax::SetArenaLocalTimeSource([](time_t when, struct tm& out) { return gmtime_r(&when, &out) != nullptr; });
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NE(Logic(), nullptr);
    }
    void TearDown() override
    {
        // The panel sits inside m_host, so it is closed while its parent still exists. Logic() can
        // be null when entering failed.
        if (Logic()) Logic()->CloseMainUI();
        if (m_host) {
            m_host->removeFromParentAndCleanup(true);
            // Gives up the reference held since new; removal from the parent dropped only the
            // parent's own.
            m_host->release();
            m_host = nullptr;
        }
        Dax::SetArenaLocalTimeSource(nullptr);
        ArenaTest::TearDown();
    }
    static Dax::CChallengeLogic* Logic() { return Dax::CChallengeLogic::GetInstance(); }
    // The arena tab's form, registered so that taps reach the panel.
    Dax::CWidgetForm* Host()
    {
        // Built on first use and kept, so reopening the panel within a test lands in the same
        // form.
        if (!m_host) {
            m_host = new Dax::CWidgetForm();
            m_host->SetName("form_qianxiong");
            m_host->setContentSize(engine::Size(960, 640));
            m_host->SetIsEnable(true);
            Windows()->addChild(m_host);
        }
        return m_host;
    }
    // Needs a successful EnterArena first, since Logic() is not checked here, unlike in Panel().
    bool OpenPanel() { return Logic()->OpenMainUI(Host()); }
    Dax::CWidgetForm* Panel() const { return Logic() ? Logic()->GetMainForm() : nullptr; }
    // A reply handed to the logic as the hub hands it.
    static void Deliver(unsigned int id, const std::string& payload)
    {
        Logic()->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Pairs of one-second frames: exactly one tick of the one-second step each.
    static void Seconds(int n)
    {
        for (int i = 0; i < n; ++i) {
            Logic()->update(1.0f);
            Logic()->update(1.0f);
        }
    }
    // Local time of day (UTC calendar in the tests).
    void At(int h, int m, int s) { m_nowMs = (1400000000LL / 86400 * 86400 + h * 3600 + m * 60 + s) * 1000; }

    // Layout name to the widgets left out of it; like m_missing, read only while the assets are
    // written.
    std::map<std::string, std::set<std::string>> m_omit;
    std::set<std::string> m_missing;
    Dax::CWidgetForm* m_host = nullptr;
};

}  // namespace arenatest
