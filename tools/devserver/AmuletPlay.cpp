/*
 * Plays the game server's part for the amulet: it writes the tables and assets the client loads,
 * then answers requests from a small state held in one shared responder. That state is the stage,
 * the bless value and the count of stage-ups since the last advance; a stage-up request changes
 * it, and the amulet record is built from it. The writer and the responder take their item ids
 * from the same enum, so a changed id reaches tables and replies together. The message id alone
 * decides the answer; the payload is not read.
 */
#include "devserver/AmuletPlay.h"

#include <cstdio>

#include "fixtures/AmuletRecords.h"
#include "fixtures/MarriageRecords.h"
#include "fixtures/TableLayouts.h"
#include "loopback/ProtocolServer.h"
#include "ui/AmuletLayouts.h"

namespace devserver {

namespace {

// The iterator pair copies the payload by length, so zero bytes inside it survive.
std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

void Say(const char* text)
{
    std::printf("devserver: %s\n", text);
    std::fflush(stdout);
}

}  // namespace

bool WriteAmuletContent(const std::string& dir)
{
    fixtures::AmuletTables tables;
    const char* const layers[] = {"青铜护符", "白银护符", "黄金护符"};
    for (int layer = 1; layer <= 3; ++layer) {
        for (int star = 0; star <= 3; ++star) {
            fixtures::AmuletStageRow r;
            // The id holds the layer in its tens and the star in its ones, and the numbers below
            // scale with it: layer 2, star 3 is id 23 with hp 2300, attack 230 and defence 115,
            // for 2000 money and material "20516_2".
            r.id = layer * 10 + star;
            r.layer = layer;
            r.star = star;
            r.name = layers[layer - 1];
            r.skillNum = layer;
            r.needItem = std::to_string(AmuletResponder::kMaterial) + "_" + std::to_string(layer);
            r.needMoney = 1000 * layer;
            r.hp = 100 * r.id, r.attack = 10 * r.id, r.defence = 5 * r.id;
            r.maxStar = 3;
            tables.stages.push_back(r);
        }
    }
    for (int i = 0; i < 3; ++i) {
        fixtures::AmuletSkillRow s;
        // Books 9269 to 9271 teach skills 501 to 503, one each.
        s.bookItemId = AmuletResponder::kBook + i;
        s.skillId = 501 + i;
        s.level = 1;
        s.failInfo = "0_0_" + std::to_string(AmuletResponder::kBook);
        tables.skills.push_back(s);
    }
    return tables.Write(dir) && uiw::WriteAmuletAssets(dir);
}

void AddAmuletItems(fixtures::TableWriter& items)
{
    // Used from the bag it opens the amulet window (once the amulet is open); its picture is
    // the material's.
    items.AddRow(fixtures::LayoutRow(items.columns(), {{1, AmuletResponder::kScroll}, {2, "护符卷轴"}, {3, 2},
                                                       {6, 99}, {15, 1}, {39, 100916},
                                                       {46, AmuletResponder::kMaterial}, {53, 0}}));
}

AmuletResponder& AmuletResponder::Shared()
{
    static AmuletResponder s_responder;
    return s_responder;
}

// Takes no lock itself: answer() calls it with m_mutex held, and a std::mutex must not be locked
// twice by one thread.
std::string AmuletResponder::_Record() const
{
    fixtures::AmuletRecordMsg record;
    record.amuletId = m_nStage;
    record.blessValue = m_nBless;
    record.blessSeconds = m_nBless > 0 ? 3600 : 0;
    record.skills = {{1, 501, 1}};
    return Frame(166101, record.Encode());
}

std::string AmuletResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (frame.messageId) {
        case 166201:
            Say("166201 answered with 166101: the amulet record");
            return _Record();
        case 166202: {
            fixtures::AmuletLevelUpMsg up;
            up.blessAdd = 500;
            up.expAdd = 10;
            // From a fresh start the first two stage-ups bring the bless value to 500 and 1000
            // with result 2; the third skips this branch and advances from stage 10 to 11.
            if (++m_nAttempts < 3) {
                m_nBless += up.blessAdd;
                up.result = 2;
                up.blessValue = m_nBless;
                up.blessSeconds = 3600;
                Say("166202 answered with 166102: result 2");
                return Frame(166102, up.Encode());
            }
            // The reset and the new stage come before _Record(), so the record appended to the
            // reply shows the next stage with bless value and seconds at 0.
            m_nAttempts = 0;
            m_nBless = 0;
            ++m_nStage;
            up.result = 1;
            Say("166202 answered with 166102: result 1, then 166101 of the next stage");
            return Frame(166102, up.Encode()) + _Record();
        }
        case 166203: {
            fixtures::AmuletSetSkillMsg set;
            set.slot = 2;
            set.skills = {{1, 501, 1}, {2, 502, 1}};
            Say("166203 answered with 166103: the skill list");
            return Frame(166103, set.Encode());
        }
        case 163211:
            // The feast page's list: no weddings in the demo, but the count is still sent, or
            // the client drops the list as cut.
            Say("163211 answered with 163108: the wedding list");
            return loopback::EncodeServerFrame(163108, fixtures::WeddingList({}));
        case 166204:
            Say("166204 answered with 166105: the book changed");
            return Frame(166105, fixtures::AmuletAppraisalMsg(0, kBook, kBook + 1));
        default:
            return std::string();
    }
}

}  // namespace devserver
