/*
 * Builds monsters from table rows and server records, and runs their messages, death, relive,
 * attack permission and per-frame upkeep. A template reads its row in InitTemplate; a live monster
 * takes values over through Copy and then reads its appear record, and a relive goes through the
 * same _ReadRecord. Server messages enter at MessageProc, which finds the handler in Routes and
 * passes on what it doesn't know to the base class. Deaths from the server and from the
 * demonstration fight meet in _Die, which sets the state and queues the activities. The random
 * source and the guild links are shared by all monsters.
 */
#include "Eneity/Monster.h"

#include <json/json.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "Activity/BeBeatBackActivity.h"
#include "Activity/FeignDeathActivity.h"
#include "Activity/MonsterDisappear.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

void Log(const char* what, unsigned int id) { CLoging::Inst().Log("Monster.log", "%s %u", what, id); }

// One generator for every monster, seeded once. Reseeding the process generator from the
// clock second would restart NPC speech and auto-play draws and make one second's draws alike.
long DefaultDraw() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::random_device()() ^
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // The mask keeps the draw within 31 bits, so it stays non-negative even where long has 32
    // bits.
    return static_cast<long>(generator() & 0x7fffffff);
}

CMonster::RandomSource& Random() {
    // Built on first use, so a source can be installed at any point of start-up, whatever the
    // order of static initialisation. It starts empty, which means DefaultDraw is used.
    static CMonster::RandomSource source;
    return source;
}

CMonster::SGuildLinks& GuildLinks() {
    static CMonster::SGuildLinks links;
    return links;
}

// The removal delay of a global constant, 3 s without it.
float DelayOf(int constant) {
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* row = globals ? globals->GetGlobalData(constant) : nullptr;
    return row ? static_cast<float>(row->value) : 3.0f;
}

const int kBeatBackConstant = 24;
const int kDeathConstant = 22;
// Text id of the label for bit 0; the label of bit n is this id plus n.
const int kTurnToFirstText = 108020001;
const int kBannerNoticeText = 102420108;
// First and last template id, both included, of the monsters under the banner rule in
// IsCanBeAttack.
const int kBannerFirst = 3000;
const int kBannerLast = 3411;

}  // namespace

const char* const CMonster::kSpeakShowKey = "MonsterSpeak";
const char* const CMonster::kBasicFootShowKey = "BasicFootShow";

void CMonster::SetRandomSource(RandomSource source) { Random() = std::move(source); }
void CMonster::SetGuildLinks(const SGuildLinks& links) { GuildLinks() = links; }

CMonster::CMonster() {}

CMonster::~CMonster() {}

void CMonster::_SetHead(const std::string& head) {
    m_strHead = head;
    // Saturates where the text runs past int (atoi would be undefined there).
    _SetPortraitID(StringToInt(head.c_str()));
}

// ---- the table row ----

bool CMonster::InitTemplate(CDataParse& in) {
    // Columns are read strictly in table order. A read whose result is dropped still moves the
    // reader past its column, so removing one would shift every value after it.
    SetTempleteId(static_cast<unsigned int>(in.ReadINT()));
    _SetName(in.ReadString());
    in.ReadString();
    m_nInMiniMap = in.ReadINT();
    m_nMonsterType = in.ReadINT();
    m_nTableValue = in.ReadINT();
    m_strAction = in.ReadString();
    _SetHead(in.ReadString());
    m_strAttack = in.ReadString();
    m_strBeAttack = in.ReadString();
    m_strDead = in.ReadString();
    in.ReadINT();
    in.ReadString();
    // Only the low byte counts: a table value of -1 becomes 255 and so leaves the level alone, and
    // 266 becomes 10.
    const int level = in.ReadINT() & 0xff;
    // 255 marks a level the client does not show.
    if (level != 0xff) _AddLevel(AttrStep(level, GetLevel()));
    const int life = in.ReadINT();
    // The attribute setters add, so here and below the wanted value goes through AttrStep together
    // with the current one instead of being passed as it stands.
    _AddHP(AttrStep(life, GetHP()));
    _AddMaxHP(AttrStep(life, GetMaxpHP()));
    const int force = in.ReadINT();
    _AddMP(AttrStep(force, GetMP()));
    _AddMaxMP(AttrStep(force, GetMaxMP()));
    const int stamina = in.ReadINT();
    _AddSP(AttrStep(stamina, GetSP()));
    _AddMaxSP(AttrStep(stamina, GetMaxSP()));
    // Summed wide: table values are not trusted to stay small.
    long long attack = in.ReadINT();
    // Attack is the sum of three neighbouring columns, and defence below is the sum of two.
    attack += in.ReadINT();
    attack += in.ReadINT();
    long long defence = in.ReadINT();
    defence += in.ReadINT();
    // These four are read into locals first because they are applied in another order than the
    // columns have.
    const int crit = in.ReadINT();
    const int dodge = in.ReadINT();
    const int attackSpeed = in.ReadINT();
    const int moveSpeed = in.ReadINT();
    _AddDefence(AttrStep(defence, GetDefence()));
    _AddDodge(AttrStep(dodge, GetDodge()));
    _AddMoveSpeed(AttrStep(moveSpeed, GetMoveSpeed()));
    _AddAttack(AttrStep(attack, GetAttack()));
    _AddCrit(AttrStep(crit, GetCrit()));
    _AddAttackSpeed(AttrStep(attackSpeed, GetAttackSpeed()));
    in.ReadINT();
    in.ReadString();
    // The loop bounds are column numbers counted from 1, with the template id as column 1: this
    // skips columns 29 to 33, and the table text is column 34.
    for (int i = 29; i <= 33; ++i) in.ReadINT();
    m_strTableText = in.ReadString();
    in.ReadString();
    for (int i = 36; i <= 41; ++i) in.ReadINT();
    in.ReadString();
    in.ReadString();
    m_strBossRefreshTime = in.ReadString();
    for (int i = 45; i <= 47; ++i) in.ReadINT();
    const std::string skills = in.ReadString();
    in.ReadString();
    // A row cut short is refused whole: the template manager drops it.
    if (in.Failed()) return false;
    // The list is parsed only after the row proved whole, as _ParseSkillList appends to the
    // member.
    _ParseSkillList(skills);
    return true;
}

// ---- the appear record ----

namespace {

// The fixed part of an appear record as plain values, so that it can be read and checked without
// touching a monster. Both _ReadRecord and the relive check fill one.
struct SAppear {
    unsigned long long id = 0;
    int templateId = 0;
    std::string name, action, head;
    int level = 0, mapId = 0;
    int x = 0, y = 0;
    int hp = 0, maxHp = 0, mp = 0, maxMp = 0, sp = 0, maxSp = 0, moveSpeed = 0, turnTo = 0;
    char direction = 0;
    int runs = 0;
};

// Reads the fields in wire order and leaves the reader at the first run. It doesn't test for
// failure itself: the caller must ask Failed before using the values.
void ReadHeader(CDataParse& r, SAppear& a) {
    a.id = r.ReadINT_64();
    a.templateId = r.ReadINT();
    a.name = r.ReadString();
    a.action = r.ReadString();
    a.head = r.ReadString();
    // A byte and a string the monster doesn't use; they are read to reach the level.
    r.ReadINT8();
    r.ReadString();
    a.level = r.ReadINT();
    a.mapId = r.ReadINT();
    a.x = r.ReadINT16();
    a.y = r.ReadINT16();
    a.hp = r.ReadINT();
    a.maxHp = r.ReadINT();
    a.mp = r.ReadINT();
    a.maxMp = r.ReadINT();
    a.sp = r.ReadINT();
    a.maxSp = r.ReadINT();
    a.moveSpeed = r.ReadINT();
    a.turnTo = r.ReadINT();
    a.direction = static_cast<char>(r.ReadINT8());
    // The count is signed, so it can be negative; _ReadRecord then reads no runs.
    a.runs = r.ReadINT16();
}

}  // namespace

bool CMonster::InitInstance(void* data) {
    if (!data) return false;
    // The cast can't be checked at run time: anything but a CDataParse behind the pointer is
    // undefined behaviour.
    return _ReadRecord(*static_cast<CDataParse*>(data));
}

// Reads everything into locals first and changes the monster only afterwards. A header cut short
// is refused with the monster unchanged, while a cut in the buff list still applies the header and
// the buffs read so far, and returns true.
bool CMonster::_ReadRecord(CDataParse& record) {
    SAppear a;
    ReadHeader(record, a);
    if (record.Failed()) {
        Log("appear record cut short", MsgId::kMonsterAppear);
        return false;
    }
    // A position off the map stands on the nearest map tile, so that the way starts on the map.
    const PathSeek::Position start = NearestMapTile(a.x, a.y);
    // The run count is not believed: the runs stop at the end of the record.
    PathSeek::PathwayList way;
    if (a.runs > 0) ReadRuns(record, a.runs, start, way);
    // The buff list stops at the first refused record or the end of data, with one report.
    std::vector<SBuffInfo> buffs;
    // The buff count follows directly after the runs. A negative count, or a reader that has
    // already failed, gives no buffs.
    const int count = record.ReadINT16();
    for (int i = 0; i < count && !record.Failed(); ++i) {
        SBuffInfo buff;
        if (!ReadBuffInfoFromDataParser(record, buff)) {
            if (!record.Failed()) ReportNoFileInfo("解析[%lli]的Buff数据失败", static_cast<long long>(a.id));
            else Log("appear record buffs cut short", MsgId::kMonsterAppear);
            break;
        }
        buffs.push_back(buff);
    }

    _SetEntityID(a.id);
    SetTempleteId(static_cast<unsigned int>(a.templateId));
    _SetName(a.name);
    // An empty action or head in the record keeps the one taken from the template, so Copy has to
    // come before this.
    if (!a.action.empty()) m_strAction = a.action;
    if (!a.head.empty()) _SetHead(a.head);
    _AddLevel(AttrStep((a.level & 0xff), GetLevel()));
    SetPixel(static_cast<float>(a.x), static_cast<float>(a.y));
    SetTile(static_cast<unsigned short>(start.x), static_cast<unsigned short>(start.y), true);
    _AddHP(AttrStep(a.hp, GetHP()));
    _AddMaxHP(AttrStep(a.maxHp, GetMaxpHP()));
    _AddMP(AttrStep(a.mp, GetMP()));
    _AddMaxMP(AttrStep(a.maxMp, GetMaxMP()));
    _AddSP(AttrStep(a.sp, GetSP()));
    _AddMaxSP(AttrStep(a.maxSp, GetMaxSP()));
    _AddMoveSpeed(AttrStep(a.moveSpeed, GetMoveSpeed()));
    _SetTurnToTypeInfo(a.turnTo);
    SetDirection(GameMap::DirectS2C(a.direction));
    // A way of one point or none leads nowhere, so the monster stands still, even when the record
    // announced runs.
    if (a.runs >= 1 && way.size() > 1)
        StartMove(way);
    else
        SetActionID(EActionID_Stand, false);
    // Buffs come last, when the id, attributes, place and action are already those of the record.
    for (SBuffInfo& buff : buffs) AddBuff(buff);
    return true;
}

void CMonster::Copy(ITemplet* templet) {
    // The type is tested before the static_cast, which would otherwise treat some other template
    // as a monster. Null or a foreign type changes nothing.
    if (!templet || !templet->Isa(ECT_MONSTER)) return;
    CMonster* from = static_cast<CMonster*>(templet);
    _SetEntityID(from->GetEntityID());
    SetTempleteId(from->GetTempleteId());
    _SetName(from->GetName());
    // Fields are carried over one by one: a new member that live monsters should get from their
    // template needs a line of its own here.
    m_nInMiniMap = from->m_nInMiniMap;
    m_strAction = from->m_strAction;
    _SetHead(from->m_strHead);
    m_strAttack = from->m_strAttack;
    m_strBeAttack = from->m_strBeAttack;
    m_strDead = from->m_strDead;
    m_nMonsterType = from->m_nMonsterType;
    _AddLevel(AttrStep(from->GetLevel(), GetLevel()));
    SetTile(from->GetTileX(), from->GetTileY(), true);
    _AddHP(AttrStep(from->GetHP(), GetHP()));
    _AddMaxHP(AttrStep(from->GetMaxpHP(), GetMaxpHP()));
    _AddMP(AttrStep(from->GetMP(), GetMP()));
    _AddMaxMP(AttrStep(from->GetMaxMP(), GetMaxMP()));
    _AddSP(AttrStep(from->GetSP(), GetSP()));
    _AddMaxSP(AttrStep(from->GetMaxSP(), GetMaxSP()));
    _AddMoveSpeed(AttrStep(from->GetMoveSpeed(), GetMoveSpeed()));
    SetDirection(from->GetDirection());
}

// ---- messages ----

const CMsgRoutes<CMonster>& CMonster::Routes() {
    // Built once and shared by all monsters. The first entry covers the whole id range from
    // kMonsterHP to kMonsterMoveSpeed, which is why its handler also gets the id and the others
    // don't.
    static const CMsgRoutes<CMonster> routes = {
        {MsgId::kMonsterHP, MsgId::kMonsterMoveSpeed, &CMonster::_OnAttrMsg},
        {MsgId::kMonsterDeath, &CMonster::_OnDeathMsg},
        {MsgId::kMonsterRelive, &CMonster::_OnReliveMsg},
        {MsgId::kMonsterSpeak, &CMonster::_OnSpeakMsg},
    };
    return routes;
}

bool CMonster::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (Routes().Dispatch(*this, id, payload, length)) return true;
    return CAttacher::MessageProc(id, payload, length);
}

void CMonster::_OnAttrMsg(unsigned int id, const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    // The leading 64-bit value is skipped: the message is already with this monster when it gets
    // here.
    parse.ReadINT_64();
    const int first = parse.ReadINT();
    // The messages from kMonsterHPMax to kMonsterSPMax carry two numbers, the new maximum and then
    // the current value; the others carry one. The test relies on these ids lying next to each
    // other.
    const bool pair = id >= MsgId::kMonsterHPMax && id <= MsgId::kMonsterSPMax;
    const int second = pair ? parse.ReadINT() : 0;
    if (parse.Failed()) {
        Log("short attribute message", id);
        return;
    }
    switch (id) {
    case MsgId::kMonsterHP: _AddHP(AttrStep(first, GetHP())); break;
    case MsgId::kMonsterMP: _AddMP(AttrStep(first, GetMP())); break;
    case MsgId::kMonsterSP: _AddSP(AttrStep(first, GetSP())); break;
    case MsgId::kMonsterHPMax:
        // With 500 and 320 in the message, 500 is meant for the maximum and 320 for the current
        // HP.
        _AddMaxHP(AttrStep(first, GetMaxpHP()));
        _AddHP(AttrStep(second, GetHP()));
        break;
    case MsgId::kMonsterMPMax:
        _AddMaxMP(AttrStep(first, GetMaxMP()));
        _AddMP(AttrStep(second, GetMP()));
        break;
    case MsgId::kMonsterSPMax:
        _AddMaxSP(AttrStep(first, GetMaxSP()));
        _AddSP(AttrStep(second, GetSP()));
        break;
    // Move speed returns here because it raises no attribute event.
    case MsgId::kMonsterMoveSpeed: _AddMoveSpeed(AttrStep(first, GetMoveSpeed())); return;
    default: return;
    }
    // The event goes out after both values are in place and reports them as the getters then give
    // them, not as the message had them.
    switch (id) {
    case MsgId::kMonsterHP:
    case MsgId::kMonsterHPMax: SendLocalMsg(1, GetHP(), GetMaxpHP()); break;
    case MsgId::kMonsterMP:
    case MsgId::kMonsterMPMax: SendLocalMsg(2, GetMP(), GetMaxMP()); break;
    // Only the two SP messages are left for this case, as the switch above has returned for
    // everything else.
    default: SendLocalMsg(3, GetSP(), GetMaxSP()); break;
    }
}

void CMonster::_OnDeathMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const char kind = static_cast<char>(parse.ReadINT8());
    const unsigned long long killer = parse.ReadINT_64();
    if (parse.Failed()) {
        Log("short death message", MsgId::kMonsterDeath);
        return;
    }
    _MonsterDead(kind, killer);
}

void CMonster::_OnReliveMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    // No id is skipped here, unlike in the other handlers: the relive record starts with the id,
    // and ReadHeader takes it.
    _MonsterRelive(parse);
}

void CMonster::_OnSpeakMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const std::string text = parse.ReadString();
    if (parse.Failed()) {
        Log("short speech message", MsgId::kMonsterSpeak);
        return;
    }
    _MonsterSpeak(text);
}

// ---- death and relive ----

void CMonster::_ClearHeroTarget() {
    CRole* hero = CRole::GetInstance();
    // The test for id 0 matters because 0 also stands for no target: without it, a monster that
    // has no id yet would match a hero who targets nothing.
    if (!hero || GetEntityID() == 0 || hero->GetTargetID() != GetEntityID()) return;
    hero->SetTargetID(0);
    SendLocalMsg(5, 0, 0);
}

void CMonster::_MonsterDead(char kind, unsigned long long killer) { _Die(kind, killer, false); }

void CMonster::MonsterDeathEx(char kind, unsigned long long killer) {
    // The demonstration death starts with an empty queue, so no chase or hit still under way
    // delays it.
    GetActivityMgr().ClearAllActivity();
    _Die(kind, killer, true);
}

void CMonster::_Die(char kind, unsigned long long killer, bool demonstration) {
    // Other types ignore the death completely: no state, no removal, and the buffs stay.
    if (m_nMonsterType < 1 || m_nMonsterType > 5) return;
    float delay = 3.0f;
    if (m_nMonsterType == 3) {
        // For type 3 the kind decides. Kind 2 feigns death and queues no removal, kind 3 is
        // knocked back and then removed, and any other kind only loses its buffs.
        if (kind == 2) {
            SetState(kStateFeignDeath);
            DoActivity(new CFeignDeathActivity(this));
        } else if (kind == 3) {
            SetState(kStateBeatBack);
            DoActivity(new CBeBeatBackActivity(this, killer, 6, 6));
            delay = DelayOf(kBeatBackConstant);
            AppendActivity(new CMonsterDisappear(delay, GetEntityID()));
        }
    } else {
        // A rate of 100 always succeeds, as the draws run from 0 to 99, so the demonstration
        // always shows the knock-back.
        const int rate = demonstration ? 100 : _GetBeAttacBackRate(killer);
        if (_IsRateSuccess(rate)) {
            SetState(kStateBeatBack);
            DoActivity(new CBeBeatBackActivity(this, killer, 2, 6));
        } else {
            // Cancelling has to come before the removal is appended below, or it would cancel that
            // too.
            CancelAllActivity();
            SetState(EStateType_Dead);
            SetActionID(kActionDying, false);
            _ClearHeroTarget();
        }
        delay = DelayOf(kDeathConstant);
        // Appended, not started: the removal waits behind the knock-back when there is one.
        AppendActivity(new CMonsterDisappear(delay, GetEntityID()));
    }
    // The loop runs over a copy, because DelBuff may change the list that is being walked.
    const BuffList buffs = GetBuffList();
    for (const SBuffInfo& buff : buffs) DelBuff(buff.llInstanceId);
}

bool CMonster::_MonsterRelive(CDataParse& parse) {
    // A garbled record is dropped whole before anything changes.
    {
        // The check reads from a copy of the reader, so parse still stands at the start of the
        // record for _ReadRecord. Only the header is checked; a cut in the buffs doesn't stop a
        // relive.
        CDataParse probe = parse;
        SAppear a;
        ReadHeader(probe, a);
        if (probe.Failed()) {
            Log("relive record cut short", MsgId::kMonsterRelive);
            return false;
        }
    }
    // A pending removal is cancelled without a delete request: the monster lives on.
    CancelAllActivity();
    // Leaves the dead or knocked-back state, in which IsCanBeAttack would go on refusing attacks.
    SetState(EStateType_Stand);
    if (!_ReadRecord(parse)) {
        // A fallback, as the same header has just passed the check: a monster that can't be
        // restored is given up with a delete request.
        SendDeleteMsg();
        return false;
    }
    return true;
}

int CMonster::_GetBeAttacBackRate(unsigned long long killer) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(killer) : nullptr;
    // A killer that has left the map or isn't a player gives rate 0, so the monster falls in
    // place. The same goes for a player whose default skill has no row.
    if (!entity || !entity->Isa(ECT_PLAYER)) return 0;
    CAttacher* player = static_cast<CAttacher*>(entity);
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    const SkillData_add* row = skills ? skills->GetSkillData(static_cast<int>(player->GetDefaultSkillID())) : nullptr;
    if (!row) return 0;
    if (row->nAttackCategory == 1) return 80;
    // Category 1 has been dealt with above, so this covers 2 to 5 and also 0.
    if (row->nAttackCategory <= 5) return 50;
    return 30;
}

int CMonster::_CalcRandomNum(int min, int max) {
    if (min >= max) return min;
    // Never the process generator: its other users keep their sequences.
    long draw = Random() ? Random()() : DefaultDraw();
    // An installed source might return a negative number, whose remainder would put the result
    // below min.
    if (draw < 0) draw = -draw;
    // The result includes min but never max: for 0 and 100, a draw of 250 gives 50.
    return min + static_cast<int>(draw % (max - min));
}

// A rate of 80 succeeds for the draws 0 to 79, which is 80 in 100; a rate of 0 never succeeds.
bool CMonster::_IsRateSuccess(int rate) { return _CalcRandomNum(0, 100) < rate; }

void CMonster::SendDeleteMsg() {
    CDataBuff payload;
    payload.PushInt(static_cast<int>(ClassType()));
    payload.PushUInt64(GetEntityID());
    SendMsg(MsgId::kMonsterDelete, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CMonster::SendLocalMsg(int kind, int value, int max) { _RaiseAttrChanged(kind, value, max); }

// ---- turn-to labels and the skill list ----

void CMonster::_SetTurnToTypeInfo(int flags) {
    // Cleared first, since a relive reads the flags again and would otherwise pile up labels.
    m_listTurnTo.clear();
    CLanguageWords* words = CLanguageWords::GetInstance();
    // Labels follow bit order: flags 5 has bits 0 and 2 set and gives the texts 108020001 and
    // 108020003. Bits above 8 are ignored.
    for (int bit = 0; bit <= 8; ++bit) {
        if (!(flags & (1 << bit))) continue;
        // Without the language table an empty label is still added, so the list keeps one entry
        // for each set bit.
        m_listTurnTo.push_back(words ? words->GetLanguageData(kTurnToFirstText + bit) : std::string());
    }
}

void CMonster::_ParseSkillList(const std::string& text) {
    if (text.empty()) return;
    Json::Value document;
    if (!ParseJsonText(text, document)) return;
    // The table gives an array of objects; anything else keeps the list.
    if (!document.isArray()) return;
    // All elements are checked before the first is added, so one bad element can't leave half a
    // list. It also keeps the lookup by name below away from values that aren't objects, on which
    // jsoncpp fails.
    for (Json::ArrayIndex i = 0; i < document.size(); ++i)
        if (!document[i].isObject()) return;
    for (Json::ArrayIndex i = 0; i < document.size(); ++i) {
        const Json::Value& trigger = document[i]["触发"];
        // A missing or non-text member adds an empty string, so the entries stay in step with the
        // objects of the array.
        m_listSkill.push_back(trigger.isString() ? trigger.asString() : std::string());
    }
}

// ---- attack permission ----

bool CMonster::IsCanBeAttack() {
    const int templateId = static_cast<int>(GetTempleteId());
    SGuildLinks& guild = GuildLinks();
    // The banner rule covers type 2 monsters in the id range, unless isChaQi answers true. When
    // that link isn't installed, the rule applies.
    if (templateId >= kBannerFirst && templateId <= kBannerLast && m_nMonsterType == 2 &&
        !(guild.isChaQi && guild.isChaQi())) {
        CRole* hero = CRole::GetInstance();
        unsigned long long owner = 0;
        // A banner of the hero's own guild is refused without a notice. No flagOwner link, or no
        // banner record on the map, skips this test.
        if (hero && guild.flagOwner && guild.flagOwner(hero->GetMapID(), owner) && owner == hero->GetBanghuiID())
            return false;
        // Auto-fight never attacks a banner: the player gets a notice instead. Without auto-fight,
        // the banner falls through to the state test below.
        if (hero && hero->IsOpenAutoFight()) {
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
                CReportMessageEvent report;
                report.nType = 1;
                CLanguageWords* words = CLanguageWords::GetInstance();
                report.strText = words ? words->GetLanguageData(kBannerNoticeText) : std::string();
                bus->DispatchEvent(report);
            }
            return false;
        }
    }
    // Feigning death isn't among the refused states, so such a monster can still be attacked.
    return GetState() != EStateType_Dead && GetState() != kStateBeatBack;
}

// ---- per frame and the map ----

void CMonster::Update(float dt) {
    CAttacher::Update(dt);
    // Death takes the bubble away at once, without waiting for the timer.
    if (GetState() == EStateType_Dead && HasOtherShow(kSpeakShowKey)) _RemoveSpeakShow();
    // The timer counts only below 4 seconds and starts at 4, so it rests until something sets it
    // lower. Going from 3.99 to 4.01 in one frame, it removes the bubble in the next.
    if (m_fSpeakTimer < 4.0f) {
        m_fSpeakTimer += dt;
    } else if (m_fSpeakTimer > 4.0f && HasOtherShow(kSpeakShowKey)) {
        _RemoveSpeakShow();
    }
    // Types 2 and 3 stay visible whatever the hide setting says.
    if (m_nMonsterType == 2 || m_nMonsterType == 3) return;
    CSystemSetting* setting = CSystemSetting::GetInstance();
    // Set anew each frame with either value, so switching the setting off brings the monsters back
    // as well.
    HideEntity(setting && setting->getClientValue(CLIENT_HIDE_MONSTER));
}

void CMonster::_RemoveSpeakShow() {
    RemoveOtherShow(kSpeakShowKey);
    // The pointers are cleared together with the show, so that nothing reaches for the nodes of a
    // removed bubble.
    m_pSpeakBack = nullptr;
    m_pSpeakText = nullptr;
}

void CMonster::EnterMap() {
    CAttacher::EnterMap();
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCMonsChange changed;
        changed.llEntityId = GetEntityID();
        // Code 1 reports a monster entering the map; LeaveMap sends 0.
        changed.cCode = 1;
        bus->DispatchEvent(changed);
    }
    _ShowBasicFootCircle();
}

void CMonster::LeaveMap() {
    CAttacher::LeaveMap();
    // The display object took its children with it.
    m_pZoneName = nullptr;
    m_pSpeakBack = nullptr;
    m_pSpeakText = nullptr;
    // Raised after the pointers are cleared, so a listener asking for the zone name label gets
    // null and not a node that is gone.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCMonsChange changed;
        changed.llEntityId = GetEntityID();
        changed.cCode = 0;
        bus->DispatchEvent(changed);
    }
}

}  // namespace Dax
