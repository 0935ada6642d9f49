/*
 * Plays the server side of the activity list: it writes the client's layouts and images, builds a
 * fixed set of demo activities, and answers claims and list requests. Tick is meant to be called
 * repeatedly; it compares the frames received with two counters kept in the object and handles
 * only the new ones. The set of claimed ids links the two kinds of frame, because each list is
 * rebuilt from it.
 */
#include "devserver/ActivityListPlay.h"

#include <cstdio>
#include <string>

#include "devserver/RankPlay.h"
#include "loopback/ProtocolServer.h"
#include "ui/ActivityRoomLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/OpenServerLayouts.h"

namespace devserver {

namespace {

const int kDay = 86400;

// Gives a row the texts and a countdown of three days (259200 seconds); callers then set the
// fields that only some types need.
fixtures::ActivityRow Row(int id, int type, int state, const std::string& desc, const std::string& reward)
{
    fixtures::ActivityRow row = fixtures::Activity(id, type, state);
    row.desc = desc;
    row.reward = reward;
    row.countdown = 3 * kDay;
    return row;
}

// Reads four bytes from the given offset without a length check, so the caller must first make
// sure that at + 4 lies within the string. The unsigned cast keeps bytes above 7F from being
// sign-extended into the result.
int32_t BigEndian32(const std::string& bytes, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int32_t>(v);
}

}  // namespace

bool WriteActivityListContent(const std::string& dir)
{
    // The sheet has a single 20 x 20 frame, which fits in the 64 x 64 image written below.
    std::vector<uiw::SheetFrame> frames(1);
    frames[0].name = "dailygift_frame.png";
    frames[0].w = frames[0].h = 20;
    // The chain stops at the first failed write, and the files after it are not attempted.
    return uiw::SaveOpenServerAssets(dir) && uiw::WriteLoginGiftButtonLayout(dir + "/ui/960X640/main_dailygift.ui") &&
           uiw::WriteLoginGiftLayout(dir + "/ui/960X640/dailygift.ui") &&
           uiw::SaveBytes(dir + "/ui/dailygift.pvr", uiw::TinyImage(64, 64)) &&
           uiw::SaveText(dir + "/ui/dailygift.plist", uiw::SheetPlist("dailygift.pvr", frames));
}

// Builds the whole list afresh on each call, so the result depends on nothing but the claimed ids
// and the fixed demo data.
std::vector<fixtures::ActivityRow> DemoActivities(const std::set<int>& claimed)
{
    std::vector<fixtures::ActivityRow> rows;
    fixtures::ActivityRow gift = Row(1001, 10001, 1, "充值送礼_首次充值即可领取", "1024,2;1025,1");
    gift.recommend = 1;
    gift.amount = 100;
    rows.push_back(gift);
    rows.push_back(Row(2001, 10002, 2, "至尊VIP_达到VIP5", "1024,5"));
    const char* holders[3] = {"{\"name\":\"演示侠客\"}", "{\"name\":\"云中鹤\"}", "{\"name\":\"段誉\"}"};
    for (int i = 0; i < 3; ++i) {
        fixtures::ActivityRow top = Row(4000 + i, 10003, 2, "等级排行_第" + std::to_string(i + 1) + "名",
                                        i == 0 ? "-5,500" : "1024," + std::to_string(3 - i));
        top.jsonList = {holders[i]};
        rows.push_back(top);
    }
    for (int i = 0; i < 3; ++i) {
        fixtures::ActivityRow mount = Row(4003 + i, 10004, i == 0 ? 1 : 2, "坐骑排行_第" + std::to_string(i + 1) + "名",
                                          "1025," + std::to_string(1 + i));
        // The holders are taken in reverse, so this ranking shows another order than the level
        // ranking above.
        mount.jsonList = {holders[2 - i]};
        rows.push_back(mount);
    }
    fixtures::ActivityRow king = Row(5000, 10005, 1, "首位王者_全服第一", "1024,1;1025,2;1024,3;1025,4");
    king.amount = 1;
    rows.push_back(king);
    rows.push_back(Row(8001, 10006, 1, "坐骑进阶日_进阶到三阶", "1025,3"));
    fixtures::ActivityRow holiday = Row(3701, 370001, 1, "节日活动_节日快乐", "1024,2;1025,2");
    holiday.config = "title:节日活动,cell:2]";
    rows.push_back(holiday);
    fixtures::ActivityRow offer = Row(3801, 380001, 1, "特惠_坐骑礼包", "1025,1");
    offer.group = 17026;
    offer.amount = 88;
    rows.push_back(offer);
    const int kinds[4] = {9, 13, 15, 16};
    for (int i = 0; i < 4; ++i) {
        // The type is 5000000 plus the kind, so kind 13 becomes 5000013. Only kinds 13 and 15
        // carry a JSON text.
        fixtures::ActivityRow cycle = Row(9001 + i, 5000000 + kinds[i], 1, "循环活动_第" + std::to_string(i + 1) + "项",
                                          "1024," + std::to_string(i + 1));
        cycle.group = 1 + i;
        cycle.amount = 5;
        if (kinds[i] == 15)
            cycle.jsonList = {"{\"showpanel\":1}"};
        if (kinds[i] == 13)
            cycle.jsonList = {"{\"remain\":3}"};
        rows.push_back(cycle);
    }
    rows.push_back(Row(7601368, 0, 1, "登录礼包", "1024,1"));
    // The rank rewards bypass Row, so they do not get its three-day countdown.
    for (const SActivityRecord& rank : DemoRankRewards()) {
        fixtures::ActivityRow row = fixtures::Activity(rank.id, 0, rank.state);
        row.reward = rank.reward;
        row.config = rank.items;
        row.jsonList = rank.texts;
        rows.push_back(row);
    }
    // Runs after all rows are in place, so it covers the rank rewards too. A claimed id turns its
    // row to state 0 whatever it was before: claiming 1001 takes it from 1 to 0. An id without a
    // row changes nothing.
    for (fixtures::ActivityRow& row : rows)
        if (claimed.count(row.id))
            row.state = 0;
    return rows;
}

// Claims are handled before list requests, so a list sent for a request in the same tick already
// shows them.
void ActivityListPlay::Tick(loopback::ProtocolServer& game)
{
    const std::vector<loopback::ReceivedFrame> claims = game.framesWithId(138201);
    for (; m_nClaimsRead < claims.size(); ++m_nClaimsRead) {
        const std::string& claim = claims[m_nClaimsRead].payload;
        // A claim needs three 4-byte integers. A shorter one gets no answer, but the counter still
        // moves past it, so it is not looked at again.
        if (claim.size() < 12)
            continue;
        const int id = BigEndian32(claim, 0);
        // A repeated claim leaves the set as it is, yet the list is sent again.
        m_claimed.insert(id);
        const fixtures::Bytes list = fixtures::ActivityList(DemoActivities(m_claimed));
        game.send(loopback::EncodeServerFrame(138101, std::string(list.begin(), list.end())));
        std::printf("devserver: activity %d claimed (138201 %d, %d): the list again (138101)\n", id,
                    BigEndian32(claim, 4), BigEndian32(claim, 8));
        std::fflush(stdout);
    }
    const size_t asked = game.framesWithId(138202).size();
    // One list goes out for each request not yet answered: with 2 answered and 5 received, three
    // are sent.
    for (; m_nAnswered < asked; ++m_nAnswered) {
        const fixtures::Bytes list = fixtures::ActivityList(DemoActivities(m_claimed));
        game.send(loopback::EncodeServerFrame(138101, std::string(list.begin(), list.end())));
        std::printf("devserver: activity list (138101): open-server tabs, holiday, discount, recurring, login gift "
                    "and the five rank rewards\n");
        std::fflush(stdout);
    }
}

}  // namespace devserver
