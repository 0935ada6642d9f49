/*
 * Writes the beasts' tables and then keeps each beast's stage and bless in memory for a demo
 * session. Tick sends all the states after a map load, while answer changes one beast per attempt
 * and replies with its new state. Both work on m_states under m_mutex, so a states frame sent
 * later shows what the attempts have done. The beast type, 1 to 4, serves as index type - 1 into
 * both m_states and m_attempts.
 */
#include "devserver/FourBeastsPlay.h"

#include <cstdio>

#include "devserver/PlayFields.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TipsPetTables.h"
#include "loopback/ProtocolServer.h"
#include "ui/FourBeastsLayouts.h"

namespace devserver {

namespace {

const uint32_t kStates = 178101, kResult = 178102, kAttempt = 178201, kMapLoaded = 100204;

void Say(const std::string& line)
{
    std::printf("devserver: %s\n", line.c_str());
    std::fflush(stdout);
}

// A beast's stage s gives the attributes of record 2300 + 10 * type + s.
int AttributeId(int type, int stage) { return 2300 + 10 * type + stage; }

}  // namespace

// The header's extern declaration gives this constant external linkage. It pairs stages 1 to 7
// with an amount that doubles from 100 to 6400.
const char* const kTigerPrestigeTable = "[[1, 100], [2, 200], [3, 400], [4, 800], [5, 1600], [6, 3200], [7, 6400]]";

// Adds one beast row and one attribute row for each type and stage, stage 0 included: 4 * 8 = 32
// rows in each table. The two rows are tied by AttributeId, so beast 2 at stage 3 has the key
// "2_3" and names attribute record 2300 + 20 + 3 = 2323.
bool WriteFourBeastsContent(const std::string& dir, const std::string& needItems)
{
    const std::vector<fixtures::Column> beast = fixtures::FourBeastsTableColumns();
    fixtures::TableWriter beasts(beast);
    const std::vector<fixtures::Column> common = fixtures::CommonAttributeTableColumns();
    fixtures::TableWriter attributes(common);
    const char* const names[] = {"青龙", "白虎", "朱雀", "玄武"};
    for (int type = 1; type <= 4; ++type) {
        for (int stage = 0; stage <= FourBeastsResponder::kLastStage; ++stage) {
            const std::string key = std::to_string(type) + "_" + std::to_string(stage);
            const std::string desc = std::string(names[type - 1]) + "第" + std::to_string(stage) + "阶";
            beasts.AddRow(fixtures::LayoutRow(beast, {{1, key},
                                                      {2, type},
                                                      {3, stage},
                                                      {11, desc},
                                                      {12, AttributeId(type, stage)},
                                                      {13, 0},
                                                      {14, ""},
                                                      {15, 0},
                                                      {16, needItems},
                                                      {23, stage == FourBeastsResponder::kLastStage ? 1 : 0}}));
            // Life, attack, defence, crit, dodge, inner force: each stage adds a tenth.
            const int s = stage;
            // The values grow in step with the stage: stage 3 gives 3000, 300, 240, 60, 60 and
            // 150, and stage 0 gives nothing.
            attributes.AddRow(fixtures::LayoutRow(common, {{1, AttributeId(type, stage)},
                                                           {2, 0},
                                                           {3, 1000 * s},
                                                           {4, 100 * s},
                                                           {5, 80 * s},
                                                           {6, 20 * s},
                                                           {7, 20 * s},
                                                           {8, 50 * s}}));
        }
    }
    // The chain stops at the first file that fails, so after a false return the later ones have
    // not been written.
    return beasts.WriteFile(dir + "/res/d_fourbeasts.res") &&
           attributes.WriteFile(dir + "/res/d_common_attribute.res") && uiw::SaveFourBeastsWindow(dir) &&
           uiw::SaveFourBeastsDialogs(dir);
}

// The order must stay 1 to 4, because answer finds a beast by its position and not by a search.
FourBeastsResponder::FourBeastsResponder()
{
    // The Azure Dragon already awakened, the others waiting for their activation.
    m_states = {{1, 1, 0, {}}, {2, 0, 0, {}}, {3, 0, 0, {}}, {4, 0, 0, {}}};
}

FourBeastsResponder& FourBeastsResponder::Shared()
{
    static FourBeastsResponder s_responder;
    return s_responder;
}

std::vector<loopback::BeastState> FourBeastsResponder::States() const
{
    // Returns a copy made under the lock, so the caller can read it while attempts go on.
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_states;
}

std::string FourBeastsResponder::StatesFrame() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return loopback::EncodeServerFrame(kStates, loopback::BeastStatesPayload(m_states));
}

// Compares the number of map loads received with the number already handled. Two loads between two
// ticks lead to one sending, since the count is taken over whole.
void FourBeastsResponder::Tick(loopback::ProtocolServer& game)
{
    const std::size_t loads = game.framesWithId(kMapLoaded).size();
    {
        // The lock ends with this block because StatesFrame takes the same mutex, which a thread
        // cannot lock twice.
        std::lock_guard<std::mutex> hold(m_mutex);
        if (loads <= m_loadsSeen)
            return;
        m_loadsSeen = loads;
    }
    game.send(StatesFrame());
    Say("the hero's four beast states sent (178101)");
}

std::string FourBeastsResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kAttempt)
        return std::string();
    PlayFields in(frame.payload);
    int32_t type = 0;
    if (!in.I32(type) || type < 1 || type > 4) {
        Say("four-beasts attempt (178201) without a beast: no answer");
        return std::string();
    }
    std::lock_guard<std::mutex> hold(m_mutex);
    // The check of type above keeps this index within 0 to 3.
    loopback::BeastState& state = m_states[static_cast<size_t>(type - 1)];
    int8_t rose = 0, goOn = 1;
    if (state.level >= kLastStage) {
        goOn = 0;
        Say("four-beasts attempt (178201): beast " + std::to_string(type) + " is at its last stage (178102)");
    } else if (++m_attempts[type - 1] % kAttemptsPerRise == 0) {
        m_attempts[type - 1] = 0;
        state.level += 1;
        state.bless = 0;
        rose = 1;
        // The rise from stage 6 to 7 already answers with 0 here, so the client learns of the end
        // without another attempt.
        goOn = state.level < kLastStage ? 1 : 0;
        Say("four-beasts attempt (178201): beast " + std::to_string(type) + " rises to stage " +
            std::to_string(state.level) + " (178102)");
    } else {
        state.bless += kBlessStep;
        Say("four-beasts attempt (178201): beast " + std::to_string(type) + " gains bless, now " +
            std::to_string(state.bless) + " (178102)");
    }
    return loopback::EncodeServerFrame(kResult, loopback::BeastResultPayload(state, rose, goOn));
}

}  // namespace devserver
