/*
 * Keeps the hero's mount-weapon record in step with the server and answers questions about it from
 * three tables loaded in the constructor. MessageProc is the way in: role and worn-state messages
 * rewrite m_roleInfo and refresh the window, the toggles open or close the two small windows, and
 * stage-up answers go on to the stage-up logic. Update counts the remaining seconds down between
 * two server records and passes each frame to the stage-up logic. Two listeners turn the same
 * record into to-do reminders and lead a tap on one of them to the character panel.
 */
#include "Logic/HorseWeapon/HorseWeaponLogic.h"

#include <string>
#include <utility>

#include "Config/LanguageWordsMgr.h"
#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/HorseWeapon/HorseWeaponStageUpLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/NewAnimation.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CHorseWeaponLogic::kSheet = "ui/horseweapon.plist";
const char* const CHorseWeaponLogic::kTexture = "ui/horseweapon.pvr";

namespace {

const char* const kLog = "HorseWeaponLogic";
// One skill entry is a skill id and a level, two ints of four bytes. ReadRoleInfo uses this to
// test the announced count against the bytes left.
const int kSkillPairBytes = 8;
const int kStageBuiltInRows = 5;  // a skill table of five rows gets the sixth slot built in
const unsigned int kMaxRemindBytes = 255;

STableFile WeaponTable(const char* name)
{
    STableFile file(name);
    file.logFile = "HorseWeaponLogic.log";
    return file;
}

} // namespace

void SHorseWeaponInfo::Clear()
{
    stage = 0;
    wornRank = 0;
    worn = 0;
    secondsLeft = 0;
    bless = 0;
    for (SHorseWeaponSkillInfo& s : skills)
        s.Clear();
    skills.clear();
}

CHorseWeaponLogic::CHorseWeaponLogic()
{
    _LoadAttrTable();
    _LoadSkillTable();
    _LoadWeaponTable();
    m_pStageUpLogic.reset(new (std::nothrow) CHorseWeaponStageUpLogic());
    // Without the stage-up logic the constructor ends after the tables: the sprite sheet is not
    // loaded and no reminder listener is set. The object itself lives on, which is why the other
    // methods test m_pStageUpLogic before each use.
    if (!m_pStageUpLogic) {
        ReportNoFileInfo("%s", "坐骑界面有误，请点击忽略后，把HorseWeaponLogic.log 发给Torvik,或者点重试以获取DUMP文件");
        engine::Log::print(kLog, "new stage up logic failed.");
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_listeners.Listen(presage, this, &CHorseWeaponLogic::ProphetNotifyCheck);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CHorseWeaponLogic::ProphetNotifyClick);
}

CHorseWeaponLogic::~CHorseWeaponLogic()
{
    // Their buttons call back into this logic.
    CloseWarning();
    CloseGroupSkill();
    m_attrTable.clear();
    m_skillRows.clear();
    m_weaponRows.clear();
    m_pStageUpLogic.reset();
    // Undoes the constructor's sheet load: first the frames, then the texture they are cut from.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
    Destroy();
    m_listeners.Clear();
}

// ---- tables ----

void CHorseWeaponLogic::_LoadAttrTable()
{
    static const std::string kinds = ColumnKinds(12, {1});
    LoadTableRows<SHorseWeaponAttr>(
        WeaponTable("d_horseweapon_attr.res"),
        [](CDataParse& in, SHorseWeaponAttr& a) {
            CTableRow r;
            r.Read(in, kinds);
            a.key = r.S(1);
            a.rank = r.I(2);
            a.level = r.I(3);
            for (int i = 0; i < 9; ++i)
                a.values[i] = r.I(4 + i);
        },
        [this](std::unique_ptr<SHorseWeaponAttr> row) {
            const std::string key = row->key;
            m_attrTable[key] = std::move(row);  // a later row of a key replaces the earlier
        });
}

void CHorseWeaponLogic::_LoadSkillTable()
{
    static const std::string kinds = ColumnKinds(5, {3});
    CTableReader table;
    table.Open(WeaponTable("d_horseweapon_skill.res"));
    LoadTableRows<SHorseWeapSkill>(
        table,
        [](CDataParse& in, SHorseWeapSkill& s) {
            CTableRow r;
            r.Read(in, kinds);
            s.slot = r.I(1);
            s.kind = r.I(2);
            s.skillText = r.S(3);
            s.unlockStage = r.I(4);
            s.activeStage = r.I(5);
        },
        [this](std::unique_ptr<SHorseWeapSkill> row) { m_skillRows.push_back(std::move(row)); });
    // Asked only after the rows are read. The built-in slot joins a table that opened and has
    // exactly five rows; one that did not open stays without it, and one with six rows brings its
    // own slot 6.
    if (table.Status() == CTableReader::kReady && table.RowCount() == kStageBuiltInRows) {
        // The sixth slot never takes effect below rank 8.
        std::unique_ptr<SHorseWeapSkill> sixth(new SHorseWeapSkill());
        sixth->slot = 6;
        sixth->kind = SHorseWeapSkill::kFixed;
        sixth->skillText = "25206";
        sixth->unlockStage = 7;
        sixth->activeStage = 8;
        m_skillRows.push_back(std::move(sixth));
    }
}

void CHorseWeaponLogic::_LoadWeaponTable()
{
    // All 26 columns are read in order, the kept ones too. A column added to the file needs its
    // place in this list, in the struct and in the reads below.
    static const std::string kinds = ColumnKinds(26, {2, 3, 16, 20, 21, 22});
    LoadTableRows<SHorseWeapon>(
        WeaponTable("d_horseweapon.res"),
        [](CDataParse& in, SHorseWeapon& w) {
            CTableRow r;
            r.Read(in, kinds);
            w.rank = r.I(1);
            w.name = r.S(2);
            w.kept3 = r.S(3);
            w.kept4 = r.I(4);
            w.kept5 = r.I(5);
            w.kept6 = r.I(6);
            w.kept7 = r.I(7);
            w.potential = r.I(8);
            w.kept9 = r.I(9);
            w.money = r.I(10);
            w.materialId = r.I(11);
            w.materialNum = r.I(12);
            w.kept13 = r.I(13);
            w.kept14 = r.I(14);
            w.kept15 = r.I(15);
            w.kept16 = r.S(16);
            w.kept17 = r.I(17);
            w.kept18 = r.I(18);
            w.blessMax = r.I(19);
            w.kept20 = r.S(20);
            w.kept21 = r.S(21);
            w.kept22 = r.S(22);
            w.kept23 = r.I(23);
            w.kept24 = r.I(24);
            w.levelCap = r.I(25);
            w.kept26 = r.I(26);
        },
        [this](std::unique_ptr<SHorseWeapon> row) {
            // The highest rank is found whatever the order of the rows, and stays 0 for an empty
            // table. The stage-up logic takes it as the top rank.
            if (row->rank > m_maxStage)
                m_maxStage = row->rank;
            m_weaponRows.push_back(std::move(row));
        });
}

// Searches in file order, so the first of two rows with one rank wins, unlike the attribute table,
// where the later row does. A rank without a row gives null, and callers rely on that to notice
// that there is no next rank.
const SHorseWeapon* CHorseWeaponLogic::GetHorseWeaponByRank(short rank) const
{
    for (const auto& w : m_weaponRows)
        if (w->rank == rank)
            return w.get();
    return nullptr;
}

// An exact match only: "4_60" is rank 4 at hero level 60, and a level missing from the table gives
// null rather than the nearest row. The pointer belongs to m_attrTable.
const SHorseWeaponAttr* CHorseWeaponLogic::GetHorseWeaponArr(const std::string& key) const
{
    auto it = m_attrTable.find(key);
    return it == m_attrTable.end() ? nullptr : it->second.get();
}

// Slots count from 1 here, while the two getters by index below count from 0.
const SHorseWeapSkill* CHorseWeaponLogic::GetHorseWeaponSkill(int slot) const
{
    if (slot < 1 || slot > kMaxSkills)
        return nullptr;
    for (const auto& s : m_skillRows)
        if (s->slot == slot)
            return s.get();
    return nullptr;
}

// The server's choice comes first, and a skill id of 0 counts as no choice. Otherwise the table
// row of slot index + 1 decides: index 2 is slot 3, a group slot, and gives "25004", while index 0
// gives the text of slot 1. Without a row the result is empty.
std::string CHorseWeaponLogic::GetSkillIdByIndex(int index) const
{
    const std::vector<SHorseWeaponSkillInfo>& skills = m_roleInfo.info.skills;
    if (index >= 0 && index < static_cast<int>(skills.size()) && skills[static_cast<size_t>(index)].skillId != 0)
        return std::to_string(skills[static_cast<size_t>(index)].skillId);
    for (const auto& s : m_skillRows) {
        if (s->slot != index + 1)
            continue;
        if (s->slot == 3 || s->slot == 4)
            return "25004";  // a group-skill slot without a choice
        return s->skillText;
    }
    return std::string();
}

// A missing entry and a level of 0 both count as level 1, so callers get a usable level for an
// empty slot too.
int CHorseWeaponLogic::GetSkillLVByIndex(int index) const
{
    const std::vector<SHorseWeaponSkillInfo>& skills = m_roleInfo.info.skills;
    if (index >= 0 && index < static_cast<int>(skills.size()) && skills[static_cast<size_t>(index)].level != 0)
        return skills[static_cast<size_t>(index)].level;
    return 1;
}

// Days appear only when there are some, the smaller units even at zero. 93784 seconds give 1 day,
// then 93784 % 86400 = 7384, so 2 hours, 3 minutes and 4 seconds.
std::string CHorseWeaponLogic::GetTimeString(int seconds)
{
    if (!CLanguageWords::GetInstance())
        return std::string();
    const int days = seconds / 86400;
    const int hours = (seconds % 86400) / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    std::string out;
    if (days != 0)
        out += std::to_string(days) + UIText(106120005);
    out += std::to_string(hours) + UIText(103920027);
    out += std::to_string(minutes) + UIText(103920025);
    out += std::to_string(secs) + UIText(103920026);
    return out;
}

// ---- messages ----

int CHorseWeaponLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // Ids without a case of their own also reach the stage-up logic, which opens and closes its
    // windows by message. The return value is 1 for every id, so it does not tell whether one was
    // known.
    switch (id) {
    case MsgId::kHorseWeaponInfo:
        _OnRoleInfo(payload, length);
        break;
    case MsgId::kHorseWeaponWorn:
        _OnWornState(payload, length);
        break;
    case MsgId::kHorseWeaponNote: {
        CDataParse in(payload, length);
        // Read only to test the length; the value is not used.
        in.ReadINT();
        if (in.Failed())
            engine::Log::print(kLog, "155103 too short: %u bytes", length);
        break;
    }
    case MsgId::kHorseWeaponStageUpResult:
    case MsgId::kHorseWeaponStageUpRefused:
        if (m_pStageUpLogic)
            m_pStageUpLogic->MessageProc(id, payload, length);
        break;
    case MsgId::kHorseWeaponWarningToggle:
        if (m_warning.IsPlaced())
            CloseWarning();
        else if (!OpenWarning())
            SendMsg(MsgId::kHorseWeaponWarningClose, nullptr, 0);
        break;
    case MsgId::kHorseWeaponWarningClose:
        CloseWarning();
        break;
    case MsgId::kHorseWeaponGroupToggle: {
        CDataParse in(payload, length);
        const int slot = in.ReadINT();
        if (in.Failed()) {
            engine::Log::print(kLog, "10096 without its slot index");
            break;
        }
        // Stored before the window is toggled, so the slot is already the new one when the window
        // opens. A message too short to name a slot leaves both the slot and the window alone.
        m_groupSlot = slot;
        if (m_group.IsPlaced())
            CloseGroupSkill();
        else if (!OpenGroupSkill())
            SendMsg(MsgId::kHorseWeaponGroupClose, nullptr, 0);
        break;
    }
    case MsgId::kHorseWeaponGroupClose:
        CloseGroupSkill();
        break;
    default:
        if (m_pStageUpLogic)
            m_pStageUpLogic->MessageProc(id, payload, length);
        break;
    }
    return 1;
}

// Reads into a local record and hands it over at the very end, so a record that breaks off halfway
// cannot leave `out` half filled. Static and without side effects; _OnRoleInfo applies the result.
bool CHorseWeaponLogic::ReadRoleInfo(const void* payload, unsigned int length, SRoleHorseWeaponInfo& out)
{
    CDataParse in(payload, length);
    SRoleHorseWeaponInfo read;
    read.roleId = static_cast<long long>(in.ReadINT_64());
    read.info.stage = in.ReadINT16();
    read.info.wornRank = in.ReadINT16();
    read.info.worn = in.ReadUINT8();
    read.info.secondsLeft = in.ReadINT();
    read.info.bless = in.ReadINT();
    const short count = in.ReadINT16();
    if (in.Failed())
        return false;
    // The count is checked before the loop trusts it: between 0 and 6, and no more entries than
    // bytes. A count of 2 needs 16 bytes after the fixed part; with 12 left the record is refused.
    // The sign is tested first because the cast would turn -1 into a huge number.
    const unsigned int left = length - in.GetLength();
    if (count < 0 || count > kMaxSkills || static_cast<unsigned int>(count) * kSkillPairBytes > left)
        return false;
    for (short i = 0; i < count; ++i) {
        SHorseWeaponSkillInfo skill;
        skill.skillId = in.ReadINT();
        skill.level = in.ReadINT();
        read.info.skills.push_back(skill);
    }
    if (in.Failed())
        return false;
    out = std::move(read);
    return true;
}

void CHorseWeaponLogic::_OnRoleInfo(const void* payload, unsigned int length)
{
    SRoleHorseWeaponInfo read;
    if (!ReadRoleInfo(payload, length, read)) {
        engine::Log::print(kLog, "155101 dropped: %u bytes do not hold a whole record", length);
        return;
    }
    m_roleInfo = std::move(read);
    // The window turns to the highest rank reached, and both fields must be set before SetFormData
    // shows them.
    m_int16CurLayer = m_roleInfo.info.stage;
    SetFormData();
    // Only a worn weapon is announced from here; taking one off is announced by _OnWornState.
    if (m_roleInfo.info.worn == 1)
        _RaiseWorn(m_roleInfo.roleId, m_roleInfo.info.wornRank, 1);
}

void CHorseWeaponLogic::_OnWornState(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const long long roleId = static_cast<long long>(in.ReadINT_64());
    const short rank = in.ReadINT16();
    const unsigned char worn = in.ReadUINT8();
    if (in.Failed()) {
        engine::Log::print(kLog, "155102 dropped: %u bytes", length);
        return;
    }
    // Without a hero it cannot be told whose message this is, so neither the record nor the
    // listeners hear of it.
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // The message can concern another player. Only the hero's own changes the record and the
    // window, but the event below goes out in both cases, so that each player's look can follow.
    if (static_cast<unsigned long long>(roleId) == hero->GetEntityID()) {
        m_roleInfo.roleId = roleId;
        m_roleInfo.info.worn = worn;
        m_roleInfo.info.wornRank = rank;
        m_int16CurLayer = rank;
        // Only 1 and 0 name an action; any other byte leaves the button as it is.
        if (m_w.wear && CLanguageWords::GetInstance() && (worn == 1 || worn == 0)) {
            CStrengthSidePanel::SetWord(m_w.wear, worn == 1 ? 108220012 : 108220011);
        }
        // The window follows the rank just named, so what it shows is what its buttons act on.
        SetFormData();
    }
    _RaiseWorn(roleId, rank, worn);
}

// Passes the change on through the public dispatcher, so the code that draws the players needs no
// link to this class. Any byte but 0 counts as worn here.
void CHorseWeaponLogic::_RaiseWorn(long long roleId, short rank, unsigned char worn)
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    CWearOrTakeOffEvt event;
    event.llPlayerId = static_cast<uint64_t>(roleId);
    event.nHorseWeaponId = rank;
    event.bWorn = worn != 0;
    bus->DispatchEvent(event);
}

// ---- the countdown ----

void CHorseWeaponLogic::Update(float dt)
{
    // Runs before the countdown, whose early return would otherwise cut the stage-up logic off
    // from its frames once no seconds are left.
    if (m_pStageUpLogic)
        m_pStageUpLogic->Update(dt);
    m_fTick += dt;
    // With nothing to count the fraction is cleared as well, so a countdown that starts later
    // begins with a full second.
    if (m_roleInfo.info.secondsLeft <= 0) {
        m_fTick = 0.f;
        return;
    }
    if (m_fTick > 1.0f) {
        // The part above one second is dropped.
        --m_roleInfo.info.secondsLeft;
        m_fTick = 0.f;
    }
    // Every frame while open, so a new record shows at once.
    if (m_pWarningTime)
        m_pWarningTime->SetText(UIText(108220010) + GetTimeString(m_roleInfo.info.secondsLeft));
}

// ---- the to-do reminders ----

void CHorseWeaponLogic::ProphetNotifyCheck(CProphetNotifyCheck&)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!guide || !presage || !guide->GetFunIsOpen(kFunction))
        return;
    // Adding and removing mirror each other, so a repeated check brings the bless reminder in line
    // with the record.
    if (m_roleInfo.info.bless <= 0)
        SendPresageDel(kRemindBless);
    else
        SendPresageAdd(kRemindBless, presage->GetShowFormat(kRemindBless));

    // The price stands in the row of the present rank, the name in the row of the next. At stage
    // 3, row 3 says what the attempt costs and row 4 gives the name shown. Without either row
    // there is nothing to announce.
    const SHorseWeapon* current = GetHorseWeaponByRank(m_roleInfo.info.stage);
    const SHorseWeapon* next = GetHorseWeaponByRank(static_cast<short>(m_roleInfo.info.stage + 1));
    if (!current || !next)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag && bag->GetItemNum(current->materialId) >= current->materialNum && bag->GetMoney() >= current->money)
        SendPresageAdd(kRemindStageUp,
                       FormatUIText(presage->GetShowFormat(kRemindStageUp), {next->name, next->name}, kMaxRemindBytes));
    else
        SendPresageDel(kRemindStageUp);
}

void CHorseWeaponLogic::ProphetNotifyClick(CPresageClick& event)
{
    if (event.nId != kRemindStageUp && event.nId != kRemindBless)
        return;
    // The panel is asked for first and its page second, since the page message is meant for a
    // panel that is already there.
    SendMsg(MsgId::kRowCharacterTap, nullptr, 0);
    CDataBuff tab;
    tab.PushShort(kCharacterTab);
    SendMsg(MsgId::kCharacterPanelPage, tab.GetData(), static_cast<unsigned int>(tab.GetLength()));
}

} // namespace Dax
