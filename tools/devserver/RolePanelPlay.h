#pragma once
// The game server's side of the hero's character panel in the demo:
//   106202 (the worn piece's instance id) → 106102: the piece comes off. With the first
//          take-off the demo's hero also reaches level 30 (103119), the level from which the
//          activity hub offers its ranking entry.
//   104203 {instance, count 1} of an equipment piece in the bag (a bag piece dropped on a
//          slot, the end of a fly-over, the wear confirmation) → 104104 and 106101: the piece
//          leaves the bag and is worn; the growth play keeps it from then on. The bag play
//          leaves these to this play and answers every other item's use.
//   130201 / 130202 of a piece the growth play does not keep → 130103, the failure reply
//          that ends the strengthen tab's automatic run. A kept piece's step is the growth
//          play's (130101 / 130102), as is the gem tab's 132202 (132102): this play answers
//          neither, so no request gets two answers.

#include <cstdint>
#include <string>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class BagResponder;
class GrowthResponder;

class RolePanelResponder {
public:
    static const int kLevelAfterTakeOff = 30;
    // 130103's code for a step of a piece the server does not keep.
    static constexpr int32_t kNoSuchPiece = 1;

    // The bag the worn pieces come from and the growth state that keeps what the hero
    // wears; without a bag no wear is answered, without a growth state every step fails.
    explicit RolePanelResponder(unsigned long long heroId, BagResponder* bag = nullptr,
                                GrowthResponder* growth = nullptr)
        : m_heroId(heroId), m_bag(bag), m_growth(growth)
    {
    }

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

private:
    std::string _TakeOff(const std::string& payload);
    std::string _Wear(const std::string& payload);
    std::string _StepFailed(uint32_t request, const std::string& payload) const;

    unsigned long long m_heroId;
    BagResponder* m_bag;
    GrowthResponder* m_growth;
    bool m_raised = false;
};

}  // namespace devserver
