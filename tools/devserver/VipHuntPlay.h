#pragma once
// The game server's side of the VIP windows, the treasure hunt and the promoter, and the
// two documents the client fetches over HTTP for the promoter list and the lottery codes.
// Only what the client asks is answered; each answer is printed on a line. A cut request
// is not answered.
//  - VIP: the state request (147202) is answered with the hero's state (147101), a claim
//    of the daily (147201) or the top-VIP reward (147203) by closing that reward and
//    sending the state again.
//  - Treasure hunt: the board request (143202) with the board (143103); a throw (143201)
//    with the number and the throws left (143102), one step per cell walked along the ring
//    (143101), the wheel's choice (143105) before each step out of a fork cell, and the
//    reached cell's rewards (143106). Without throws left a throw is not answered.
//    While the hero holds the hunt task, the board names it and comes after the task's
//    record (120111), so the hero holds it as the board looks it up; the task's end
//    (143203) of the task held, handed in once its kills are made (mode 0) or paid at any
//    time (mode 1), is answered with its completion (120102 kind 3), after which the board
//    shows the die. Another task, another mode or a hand-in short of the kills is not
//    answered. A paid end takes the task's price in gold from the hero's purse (the bag's
//    gold, said with 104106 before the completion); a hero short of it gets no answer.
//    The dev server's hero has no reputation, so the client offers gold. A VIP's flight to
//    the task's goal (120212 {instance, map, column, row, line}) moves the hero there: on
//    its map with 101128, to another map with a transfer. Each kill of the held task's monster (the hero's kills, seen by the task
//    play's attacks) counts, up to the task's kills, and comes as the task's record again
//    (120111). After an end, the next throw's cell hands out the next hunt task: its record
//    (120111, a new instance) after the cell's rewards.
//  - Promoter: 198201 {kind} with the promoter data (kind 0, 198101) or a tier list (kinds
//    1 and 2, 198102); 198202 with the invitation-text data (198103); the bind 198203
//    {device, promoter id} with its result (198104), binding a known promoter once; a claim
//    198204 {count, tier} of the promoter's tiers and 198205 {1, tier} of the invited
//    player's with the list again, the claimed count taken off. A claim of an unknown tier
//    or of a count outside 1 to the claimable is not answered.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class BagResponder;

// The windows' content in the base package under dir: the VIP windows' and the gold
// mall's layouts and sheets, the mall's goods' descriptions, the VIP table with its top-VIP
// rewards (the demo item), and the treasure-hunt board's cells of the kinds the hunt play
// walks on, and the hunt task's row: kills of the demo's monster at a point of goalMapId (the
// monster's row is the demo map's own).
bool WriteVipHuntContent(const std::string& dir, int goalMapId);
// The gold mall's title, page tabs and goods labels.
void AddGoldMallTexts(std::vector<std::pair<int, std::string> >& texts);

class VipResponder {
public:
    struct State {
        int32_t vipType = 0;
        int32_t leftSeconds = 0;
        int32_t dailyState = 0;
        uint8_t topState = 0;
    };

    // 147101 as the server writes it.
    static std::string StatePayload(const State& s);

    void SetState(const State& s);
    State GetState();
    // The answer frames to a VIP request; "" for other requests.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id);
    // The ids of the VIP requests taken, in order.
    std::vector<uint32_t> taken();

    static VipResponder& Shared();

private:
    std::mutex m_mutex;
    State m_state;
    std::vector<uint32_t> m_taken;
};

class HuntResponder {
public:
    // The hunt task: kHuntKills of the demo monster (kHuntMonster) at a goal tile; its pay
    // is experience, true energy and the second value; it costs kHuntPrice gold.
    enum { kHuntTask = 501, kHuntMonster = 7001, kHuntKills = 3, kHuntPrice = 20 };
    enum { kHuntExperience = 12000, kHuntSecond = 500, kHuntEnergy = 8000 };
    enum { kHuntGoalX = 14, kHuntGoalY = 9 };
    static constexpr uint64_t kHuntInstance = 70501;

    struct State {
        uint8_t cell = 1;      // where the figure stands, 1 to 36
        uint8_t throws = 12;   // throws left
        int32_t elapsed = 0;   // seconds since the last free throw
        uint8_t sex = 1;
        int32_t task = -1;     // the hunt task held; -1 none
        int32_t kills = 0;     // of the task's kHuntKills
        uint64_t instance = kHuntInstance;  // the held task's
        bool nextDue = false;  // a task ended: the next throw hands out the next one
    };
    // The hunt task's row as the task table reads it, and its texts.
    static std::string KillText(int goalMapId);
    static void AddTexts(std::vector<std::pair<int, std::string> >& texts);

    // The ring as the board's layout lays it out: ten cells along the bottom, eight up the
    // right, ten along the top, eight down the left; the kind of each cell and its forks.
    static int CellKind(int cell);
    static bool IsFork(int cell);
    // The direction of the step out of a cell along the ring (0 up, 2 right, 4 down, 6 left).
    static int8_t StepDirection(int cell);
    static int NextCell(int cell);

    void SetState(const State& s);
    State GetState();
    // The numbers thrown, in turn; the sequence starts again after its last.
    void SetDice(const std::vector<uint8_t>& numbers);
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);
    // Where a paid end takes its gold from; none (a play of the board alone) takes the
    // payment as made.
    void SetPurse(BagResponder* purse);
    // The answer to a flight (120212) of the hero `heroId` standing on `heroMap`: 101128 to
    // the goal's pixel on that map, or the transfer's start and end to another; targetMap
    // names where the frames take the hero, (column, row) the tile. Nothing for a cut
    // request or one of another task instance.
    std::vector<std::string> Fly(const std::string& payload, int heroMap, uint64_t heroId, int& targetMap, int& column,
                                 int& row);
    // A monster of this template killed by the hero: the held task's record with the kill
    // counted; "" for another monster, without a task or once its kills are made.
    std::string Killed(int monsterTemplate);
    // The ids of the hunt requests answered, in order.
    std::vector<uint32_t> taken();

    // The dev server's: the hero holds the hunt task, none of its kills made.
    static HuntResponder& Shared();

private:
    std::string BoardFrames();
    std::string RecordFrame() const;
    std::string TaskEnd(const std::string& payload);
    std::string ThrowFrames();

    std::mutex m_mutex;
    State m_state;
    BagResponder* m_purse = nullptr;
    std::vector<uint8_t> m_dice = {3, 5, 2, 6, 1, 4};
    size_t m_nextDie = 0;
    std::vector<uint32_t> m_taken;
};

class PromoterResponder {
public:
    struct Tier {
        int32_t id = 0;
        int32_t maxNum = 0;
        int32_t canGetNum = 0;
        int32_t curNum = 0;
    };
    struct Inviter {
        uint64_t roleId = 0;
        std::string name;
    };
    struct State {
        int32_t showAccept = 1;
        std::string promId = "P900";
        int32_t inviteNum = 2;
        int32_t smsNum = 1;
        std::string fromPromId;  // empty until a bind
        Inviter from;
        std::vector<Tier> tiers[2];  // the promoter's (kind 1), the invited player's (kind 2)
    };
    PromoterResponder();

    void SetState(const State& s);
    State GetState();
    // The promoter ids a bind may name.
    void SetKnown(const std::map<std::string, Inviter>& known);
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);
    // The claims taken, as {tier id, count}.
    std::vector<std::pair<int32_t, int32_t>> claims();

    static PromoterResponder& Shared();

private:
    std::string ListFrame(int kind);
    std::string Claim(int kind, int32_t count, int32_t tierId);

    std::mutex m_mutex;
    State m_state;
    std::map<std::string, Inviter> m_known;
    std::vector<std::pair<int32_t, int32_t>> m_claims;
};

// The promoter list the client fetches at its hub's start: one entry for the demo's
// platform (id 0) with the name and link of the invitation text.
extern const char* const kPromoterListPath;
std::string PromoterListDocument(const std::string& origin);

// The lottery code request: its address template (the five conversions the client fills
// in: user name, role id, platform, agent, zone) and the reply to a request, a JSON object
// of the role code "R-<role>", the point count and the account code "A-<user name>".
// found is false for another path or a request without a role id of digits.
extern const char* const kLotteryKeyPath;
std::string LotteryKeyTemplate(const std::string& origin);
std::string LotteryReply(const std::string& target, bool* found);

}  // namespace devserver
