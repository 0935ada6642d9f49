/*
 * Turns the maze's server messages into a floor picture, a reward record and portal hints. MsgProc
 * hands each payload to a handler that parses it in full before it changes any state, so a
 * truncated message is logged and dropped. Rewards are repacked from the server's byte order into
 * a fixed host-order record and posted on. Portal indications go into a class-wide list, which
 * TouchDirIndicate searches on entering a map and after each zone text that parses. OnLeaveMap
 * takes down the picture and the cached sheet, but leaves that list for the next floor's object.
 */
#include "Logic/zone/MiGong.h"

#include <climits>
#include <cstring>
#include <string>

#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

std::vector<CMiGong::STransIndicate> CMiGong::s_transIndicate;

namespace {

const char* const kLog = "MiGong.log";
const char* const kFloorSheet = "ui/mazefloor.plist";
const char* const kFloorTexture = "ui/mazefloor.pvr";
const char* const kFloorFrame = "mazefloor.png";
// Kinds that end the handling right after the first field: no figures are read and a picture
// already shown stays as it is.
const int kKindNoFigures[] = {0, 3};

void Dropped(unsigned int id) { Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", id); }

// Skips blanks, then an optional sign and decimal digits, as a "%d" conversion reads them;
// a value beyond the int range is held at its end.
bool ScanInt(const char*& p, int& out)
{
    // Scans with a copy: p and out change only on success, so a failed scan leaves the caller's
    // position and value as they were.
    const char* q = p;
    while (*q == ' ' || *q == '\t' || *q == '\n' || *q == '\r' || *q == '\f' || *q == '\v')
        ++q;
    bool negative = false;
    if (*q == '+' || *q == '-')
        negative = *q++ == '-';
    if (*q < '0' || *q > '9')
        return false;
    long long value = 0;
    // Digits past the limit are still consumed, so p ends behind the whole number. The value stops
    // growing once above 2147483648; the largest it can reach is 21474836489, which a long long
    // holds.
    for (; *q >= '0' && *q <= '9'; ++q)
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*q - '0');
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    out = static_cast<int>(value);
    p = q;
    return true;
}

// `"<map>":<portal>`: each value is set as far as the piece scans, the rest keep theirs.
void ScanPiece(const std::string& piece, int& mapId, int& portal)
{
    // `"41102":3` gives mapId 41102 and portal 3. Each test returns on the first mismatch, the
    // terminating zero included, so nothing is read beyond the end of a short piece.
    const char* p = piece.c_str();
    if (*p++ != '"' || !ScanInt(p, mapId))
        return;
    if (*p++ != '"' || *p++ != ':')
        return;
    ScanInt(p, portal);
}

} // namespace

// ---- the reward record ----

void CMiGong::SRewardInfo::Init(CDataParse& in)
{
    // The parser reads by position, so these reads must keep the order of the fields in the
    // message.
    id = static_cast<long long>(in.ReadINT_64());
    passFigure = in.ReadINT();
    usedSeconds = in.ReadINT();
    boundGold = in.ReadINT();
    experience = in.ReadINT();
    trueQi = in.ReadINT();
}

// The id takes bytes 0 to 7 and the five ints bytes 8 to 27, in the order Unpack expects; the two
// must change together. Clearing first gives bytes 28 to 31 a defined value.
void CMiGong::SRewardInfo::Pack(unsigned char (&out)[kRewardBytes]) const
{
    std::memset(out, 0, sizeof out);
    std::memcpy(out, &id, 8);
    const int values[] = {passFigure, usedSeconds, boundGold, experience, trueQi};
    std::memcpy(out + 8, values, sizeof values);
}

// The length is checked before anything is written, so a refused payload leaves the record
// unchanged. Bytes beyond the record are ignored.
bool CMiGong::SRewardInfo::Unpack(const void* payload, unsigned int length)
{
    if (!payload || length < kRewardBytes)
        return false;
    const unsigned char* in = static_cast<const unsigned char*>(payload);
    std::memcpy(&id, in, 8);
    int values[5];
    std::memcpy(values, in + 8, sizeof values);
    passFigure = values[0];
    usedSeconds = values[1];
    boundGold = values[2];
    experience = values[3];
    trueQi = values[4];
    return true;
}

// ---- the zone ----

CMiGong::~CMiGong()
{
    // Deleted without a leave (the manager torn down): the picture must not outlive us.
    if (m_pFloor && m_pFloor->getParent())
        m_pFloor->removeFromParentAndCleanup(true);
}

// The indication for this map may have arrived while the hero was on another floor, so the list is
// searched again on arrival.
void CMiGong::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    TouchDirIndicate();
}

int CMiGong::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    // Without a payload the length is meaningless; zero makes the parsers fail on their first
    // read.
    if (!payload)
        length = 0;
    switch (id) {
    case MsgId::kMazeFloorChange:
        OnServChangeFloor(payload, length);
        break;
    case MsgId::kMazeFloorReward:
        OnServReward(payload, length);
        break;
    // Both handle the zone text: the maze looks for indications in it, then the base class gets
    // the same payload.
    case MsgId::kZoneText:
        OnServScriptMsg(payload, length);
        CZoneBase::MsgProc(id, payload, length);
        break;
    default:
        CZoneBase::MsgProc(id, payload, length);
        break;
    }
    return 0;
}

void CMiGong::OnServChangeFloor(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kMazeFloorChange);
        return;
    }
    for (int none : kKindNoFigures)
        if (kind == none)
            return;
    const int left = in.ReadINT();
    const int right = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kMazeFloorChange);
        return;
    }

    // Marks a picture made by this call and not yet on a layer. Later messages only swap the
    // digits of the one already placed.
    bool fresh = false;
    if (m_pFloor) {
        m_pFloor->removeAllChildrenWithCleanup(true);
    } else {
        // The sheet has to be in the frame cache before a sprite can be created by frame name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFloorSheet);
        m_pFloor = engine::Sprite::createWithSpriteFrameName(kFloorFrame);
        if (!m_pFloor) {
            ReportNoFileInfo("根据文件[%s]创建精灵失败", kFloorFrame);
            return;
        }
        fresh = true;
    }
    m_pFloor->setAnchorPoint(engine::Vec2(0.f, 0.f));

    // The x values are, in order, the tens and units of a two-digit figure and the place of a lone
    // digit. A failure on the left figure skips the right one.
    if (!_DrawFigure(left, 79.f, 95.f, 87.f) || !_DrawFigure(right, 210.f, 226.f, 223.f)) {
        // A picture made by this message goes, so the next floor change makes it again.
        if (fresh)
            m_pFloor = nullptr;
        return;
    }
    if (!fresh)
        return;
    engine::Node* layer = CSceneMgr::GetInstance() ? CSceneMgr::GetInstance()->GetUINode() : nullptr;
    if (!layer) {
        Sarnik::CLog::Log(kLog, "无UI层, 楼层图片不显示");
        // Dropped so that the next floor change takes the creating path again; kept, it would pass
        // for a picture already on the layer.
        m_pFloor = nullptr;
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size picture = m_pFloor->getContentSize();
    // The anchor is the lower left corner, so half of the spare width centres the picture: a
    // window 960 wide and a picture 360 wide give x = 300.
    m_pFloor->setPosition((window.width - picture.width) * 0.5f, window.height * 0.33f);
    layer->addChild(m_pFloor.get());
}

bool CMiGong::_DrawFigure(int figure, float twoDigitX, float unitsX, float oneDigitX)
{
    // Ten digit frames: a figure of three digits or below zero has none to show.
    if (figure < 0 || figure > 99) {
        ReportNoFileInfo("迷宫楼层数字[%d]不在[0,99]区间,不绘制", figure);
        // Counts as success: the picture and the other figure are still shown, with this place
        // left empty.
        return true;
    }
    const int tens = figure / 10;
    const int units = figure % 10;
    struct Place {
        int digit;
        float x;
    };
    const Place two[] = {{tens, twoDigitX}, {units, unitsX}};
    const Place one[] = {{units, oneDigitX}};
    // 42 draws 4 at twoDigitX and 2 at unitsX; 7 draws one digit at oneDigitX. Zero has no tens
    // either, so it shows as a single 0.
    const Place* const first = tens != 0 ? two : one;
    const Place* const last = tens != 0 ? two + 2 : one + 1;
    for (const Place* at = first; at != last; ++at) {
        const Place& place = *at;
        const std::string frame = "currency_num_levelup_" + std::to_string(place.digit) + ".png";
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(frame);
        if (!digit) {
            ReportNoFileInfo("根据[%s]文件,创建精灵失败", frame.c_str());
            return false;
        }
        digit->setAnchorPoint(engine::Vec2(0.f, 0.f));
        digit->setPosition(PixelToPhysical(place.x),
                           (m_pFloor->getContentSize().height - digit->getContentSize().height) * 0.5f);
        m_pFloor->addChild(digit);
    }
    return true;
}

// Parses into a local record, so a truncated message neither alters m_reward nor opens the pass
// window.
void CMiGong::OnServReward(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    SRewardInfo reward;
    reward.Init(in);
    if (in.Failed()) {
        Dropped(MsgId::kMazeFloorReward);
        return;
    }
    m_reward = reward;
    unsigned char record[kRewardBytes];
    m_reward.Pack(record);
    ::SendMsg(MsgId::kMazePassOpen, record, kRewardBytes);
}

void CMiGong::OnServScriptMsg(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kZoneText);
        return;
    }
    if (kind == kIndicationKind) {
        // Read only to step over the field between the kind and the text.
        in.ReadINT();
        const std::string text = in.ReadString();
        if (in.Failed()) {
            Dropped(MsgId::kZoneText);
            return;
        }
        // The old list goes only once the whole message has parsed; the new text then replaces it
        // rather than adding to it.
        s_transIndicate.clear();
        // `{"41102":3,"41105":1}` splits into `{"41102":3` and `"41105":1}`; the first loses its
        // opening brace, the last its closing one.
        std::vector<std::string> pieces = StrSplit(text, ",");
        if (!pieces.empty()) {
            // The object's braces.
            pieces.front().erase(0, 1);
            // With a single piece, front and back are the same string, and the erase above may
            // have emptied it; pop_back on an empty string is undefined.
            if (!pieces.back().empty())
                pieces.back().pop_back();
        }
        // Kept outside the loop, so a value that a piece does not set carries over from the piece
        // before it.
        int mapId = 0;
        int portal = 0;
        for (const std::string& piece : pieces) {
            ScanPiece(piece, mapId, portal);
            if (portal >= 1 && portal <= 4) {
                STransIndicate indication;
                indication.mapId = mapId;
                indication.portal = portal;
                s_transIndicate.push_back(indication);
            } else {
                ReportNoFileInfo("地图[%d]传送门指示数据中,传送门编号[%d]非[1,4]区间", mapId, portal);
            }
        }
    }
    // Reached for every kind that parsed, not just for indications, so any such text posts the
    // current map's direction again.
    TouchDirIndicate();
}

// The first entry for the hero's map wins and ends the search. With no hero or no entry nothing is
// posted.
void CMiGong::TouchDirIndicate()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    const int map = static_cast<int>(hero->GetMapID());
    for (const STransIndicate& indication : s_transIndicate)
        if (indication == map) {
            const int portal = indication.portal;
            ::SendMsg(MsgId::kMazeDirOpen, &portal, sizeof portal);
            return;
        }
}

void CMiGong::OnLeaveMap()
{
    // Between two floors the common HUD stays hidden.
    CRole* hero = CRole::GetInstance();
    // The hero's map id is read as the one being moved to: 41105 skips the base class's leave, a
    // map outside 41101 to 41120 runs it, and so does a missing hero.
    if (!hero || !IsFloor(static_cast<int>(hero->GetMapID())))
        CZoneBase::OnLeaveMap();
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->RemoveEventListener(this);
    _DropFloorPicture();
    ::SendMsg(MsgId::kMazeDirClose, nullptr, 0);
    // The picture is already gone here, and with m_pFloor null the next floor change loads the
    // sheet anew.
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kFloorTexture);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kFloorSheet);
}

// Detaches the sprite from its layer before the reference is given up, as clearing the reference
// alone would leave it on screen. A second call does nothing.
void CMiGong::_DropFloorPicture()
{
    if (!m_pFloor)
        return;
    m_pFloor->removeFromParentAndCleanup(true);
    m_pFloor = nullptr;
}

} // namespace Dax
