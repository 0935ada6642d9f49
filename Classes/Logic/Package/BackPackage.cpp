/*
 * Holds the hero's bag, a row of cells that own their items, and keeps it in step with the server.
 * MessageProc hands each message to a handler, which reads its data before it changes the bag and
 * then raises events on m_dispatcher for the views. The Req methods send a request and leave the
 * cells alone; a change comes back as a message. CPackage does the cell work: cells count from 1,
 * and whoever pops an item has to free it or put it back. OnUpdate runs the countdowns for opening
 * cells and for the goods fly.
 */
#include "Logic/Package/BackPackage.h"

#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

const char* const kBagLog = "BackPackage.log";
const char* const kPackageLog = "Package.log";
// Key of the CGlobalData row whose text lists the template ids that IsMakeBuff accepts.
const int kMakeBuffConstant = 1050;
// Items added or changed in this range tell the amulet appraisal to look again.
const int kFirstAmuletBook = 9269;
const int kLastAmuletBook = 9322;
// The cell time is asked again this long after every answer.
const float kCellQueryPeriod = 20.0f;

// Supplies the hero's level and sex. It is shared by all bags and null until SetHeroSource is
// called; while it is null, IsItemCanUse refuses every item.
CBackPackage::HeroSource s_heroSource = nullptr;
CBackPackage::SplitArrival s_splitArrival = nullptr;

// Reads past one instance record (bind, three bytes, expiry, n pairs, a byte, the
// parameter text), for a template the client does not know.
void SkipInstanceData(CDataParse& in) {
    // Has to consume just as much as an item would read for itself, because the next record starts
    // right behind it.
    for (int i = 0; i < 4; ++i) in.ReadUINT8();
    in.ReadINT();
    const int pairs = in.ReadUINT16();
    // The Failed test ends the loop on a short message; without it a damaged count could run up to
    // 65535 rounds on data that is not there.
    for (int i = 0; i < pairs && !in.Failed(); ++i) {
        in.ReadINT();
        in.ReadINT();
    }
    in.ReadUINT8();
    in.ReadString();
}

// Reads without checking. A short message leaves the head unusable, so callers test Failed()
// before they trust a field.
void ReadHead(CDataParse& in, SBagItem& head) {
    head.llInstanceId = in.ReadINT_64();
    head.nTemplateId = in.ReadINT();
    head.nCount = in.ReadINT();
    head.nCell = in.ReadINT();
}

// Both ends belong to the range: 9269 and 9322 count, 9268 and 9323 do not.
bool IsAmuletBook(int templateId) { return templateId >= kFirstAmuletBook && templateId <= kLastAmuletBook; }

// The copy of an item the change data are read into before the item itself is touched.
CItem* CloneItem(CItem& item) {
    // Equipment is tested first, since copying it as a plain CItem would cut off its own part, and
    // the trial read in _OnItemChanged would then not match the real one. The caller owns the
    // copy.
    if (CEquipment* piece = dynamic_cast<CEquipment*>(&item)) return new CEquipment(*piece);
    return new CItem(item);
}

// "PLAYER_NAME" of a parameter text; empty unless the text is an object whose member
// is a string.
std::string PlayerNameOf(const std::string& parameters) {
    Json::Value root;
    // The object test has to come before the member access, which jsoncpp does not permit by name
    // on an array or a plain value. A missing member reads as null and so fails the string test.
    if (!ParseJsonText(parameters, root) || !root.isObject()) return std::string();
    const Json::Value& name = root["PLAYER_NAME"];
    return name.isString() ? name.asString() : std::string();
}

// Six blocks of nine ids, ten apart. With first 18264 they are 18264 to 18272, 18274 to 18282 and
// so on up to 18314 to 18322; the id between two blocks, such as 18273, is not accepted.
bool InStoneRange(int templateId, int first) {
    for (int k = 0; k <= 5; ++k)
        if (templateId >= first + 10 * k && templateId <= first + 8 + 10 * k) return true;
    return false;
}

}  // namespace

// ---- the cells ----

CPackage::CPackage() {}

CPackage::~CPackage() { RemoveAllItems(); }

// Cell n is kept at index n - 1, so cell 0 is as invalid as one past the end. A refusal is logged
// under the name of the operation.
bool CPackage::_InRange(int cell, const char* operation) const {
    if (cell >= 1 && cell <= GetPackageSize()) return true;
    Sarnik::CLog::Log(kPackageLog, "CPackage::%s cell:%d of %d", operation, cell, GetPackageSize());
    return false;
}

// Frees whatever the cells still hold. A caller that wants to keep items has to pop them first, as
// _SetOpenedSpace does. A negative count gives an empty package.
void CPackage::InitSpace(int count) {
    RemoveAllItems();
    m_vecItems.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
}

// Adds empty cells at the end, so the items already there keep their cell numbers. Zero and
// negative counts change nothing.
void CPackage::IncreaseSpace(int count) {
    if (count > 0) m_vecItems.resize(m_vecItems.size() + static_cast<size_t>(count), nullptr);
}

// On true the package owns the item; on false, for a bad or an occupied cell, it still belongs to
// the caller. Pushing null into an empty cell succeeds and leaves it empty, which the moving loops
// rely on.
bool CPackage::PushItem(CItem* item, int cell) {
    if (!_InRange(cell, "PushItem")) return false;
    CItem*& slot = m_vecItems[static_cast<size_t>(cell - 1)];
    if (slot) return false;
    slot = item;
    return true;
}

// Ownership passes to the caller. Null means an empty cell or one out of range.
CItem* CPackage::PopItem(int cell) {
    if (!_InRange(cell, "PopItem")) return nullptr;
    CItem* item = m_vecItems[static_cast<size_t>(cell - 1)];
    m_vecItems[static_cast<size_t>(cell - 1)] = nullptr;
    return item;
}

CItem* CPackage::GetItem(int cell) const {
    if (!_InRange(cell, "GetItem")) return nullptr;
    return m_vecItems[static_cast<size_t>(cell - 1)];
}

// Gives the number of the first cell that holds the instance, counted from 1, or -1 when no cell
// has it.
int CPackage::GetCellId(unsigned long long instanceId) const {
    for (size_t i = 0; i < m_vecItems.size(); ++i)
        if (m_vecItems[i] && m_vecItems[i]->GetItemInstanceID() == instanceId) return static_cast<int>(i) + 1;
    return -1;
}

int CPackage::GetUsedSize() const {
    return static_cast<int>(std::count_if(m_vecItems.begin(), m_vecItems.end(), [](CItem* i) { return i != nullptr; }));
}

// The number of cells stays as it is; each slot is set to null so that a later push finds it
// empty.
void CPackage::RemoveAllItems() {
    for (CItem*& item : m_vecItems) {
        delete item;
        item = nullptr;
    }
}

// ---- life cycle ----

CBackPackage::CBackPackage() : CSingleton(SSingletonTakeOver()) {
    // Making a bag already sends a message to the server, so the network side has to be ready
    // before the first instance is built.
    CDataBuff report;
    report.PushInt(static_cast<int>(MsgId::kHeroLevelReport));
    report.PushInt(1);
    _Send(report);
}

CBackPackage::~CBackPackage() { m_lstGotGoods.clear(); }

// The old bag frees the items in its cells as it goes, so pointers obtained from it must not be
// used afterwards.
void CBackPackage::TakeOver(CBackPackage* previous) {
    Sarnik::CLog::Log(kBagLog, "CBackPackage made twice: the new bag replaces the old one");
    delete previous;
}

void CBackPackage::SetHeroSource(HeroSource source) { s_heroSource = source; }

// True says that the message was handed over for sending, not that the server has accepted the
// request.
bool CBackPackage::_Send(const CDataBuff& request) {
    return SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0) >= 0;
}

// The item pointer may be null: a move into an empty cell reports the cell left behind with no
// item.
void CBackPackage::_RaiseItem(EItemUpdate kind, int cell, CItem* item) {
    CCBackPackItemUpdate event;
    event.nUpdate = kind;
    event.nCell = cell;
    event.pItem = item;
    m_dispatcher.DispatchEvent(event);
}

void CBackPackage::_RaiseSpace() {
    CCBackPackSpaceUpdate event;
    event.nCount = m_package.GetPackageSize();
    m_dispatcher.DispatchEvent(event);
}

// This goes out on the public bus, not on the bag's own dispatcher, and needs no item object. That
// is why the handlers can raise it for an unknown template or an item the bag does not hold.
void CBackPackage::_RaiseAmulet(unsigned long long instanceId, int templateId) {
    if (!IsAmuletBook(templateId)) return;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    CAmuletSkillResult event;
    event.llInstanceId = instanceId;
    event.nTemplateId = templateId;
    bus->DispatchEvent(event);
}

void CBackPackage::OnUpdate(float dt) {
    const int next = m_package.GetPackageSize() + 1;
    const bool full = m_package.GetPackageSize() >= kMaxCells;
    // A negative time means that no countdown runs. The request goes out once, in the step that
    // crosses zero: 0.5 left and a dt of 0.6 gives -0.1 and sends, and the next update skips the
    // block until _OnCellTime sets a new time.
    if (m_dOpenCellTime >= 0.0) {
        m_dOpenCellTime -= dt;
        if (m_dOpenCellTime < 0.0 && !full) ReqOpenCellByTimeUp();
    }
    // Works like the countdown above and is started again by an answer for the next cell. Since
    // the bag is not full, next is at most kMaxCells and passes the check in ReqCellTimeQuery.
    if (m_fCellQueryCountdown >= 0.0f) {
        m_fCellQueryCountdown -= dt;
        if (m_fCellQueryCountdown < 0.0f && !full) ReqCellTimeQuery(next);
    }
    // The early return holds back the fly effect alone, so this block has to stay behind the two
    // cell countdowns.
    if (m_fFlyDelay > 0.0f) {
        m_fFlyDelay -= dt;
        return;
    }
    if (!m_lstGotGoods.empty()) PlayGoodsFlyEffect();
}

// ---- the hero's enter data ----

void CBackPackage::_SetOpenedSpace(int count) {
    count = std::min(std::max(count, 0), static_cast<int>(kMaxCells));
    const int size = m_package.GetPackageSize();
    if (count > size) {
        m_package.IncreaseSpace(count - size);
    } else if (count < size) {
        // Shrinking is given up as soon as a cell to be cut off holds an item: with 50 cells, an
        // item in cell 45 and a count of 40, the bag stays at 50.
        for (int cell = count + 1; cell <= size; ++cell)
            if (m_package.GetItem(cell)) {
                Sarnik::CLog::Log(kBagLog, "CBackPackage::_SetOpenedSpace %d would cut off cell %d", count, cell);
                count = size;
                break;
            }
        if (count < size) {
            // The items are taken out before InitSpace, which would free them, and then go back to
            // the same cell numbers. Empty cells travel along as null.
            std::vector<CItem*> kept;
            for (int cell = 1; cell <= count; ++cell) kept.push_back(m_package.PopItem(cell));
            m_package.InitSpace(count);
            for (int cell = 1; cell <= count; ++cell) m_package.PushItem(kept[static_cast<size_t>(cell - 1)], cell);
        }
    }
    _RaiseSpace();
}

// All or nothing: on false the caller has to discard what was staged. Nothing in the live bag is
// touched, and the items made so far are freed with the staging list.
bool CBackPackage::_ReadRecords(CDataParse& in, std::vector<SStagedItem>& out, const char* what) {
    const int count = in.ReadINT16();
    if (in.Failed() || count < 0) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage %s: item count %d or short", what, count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        SStagedItem staged;
        ReadHead(in, staged.head);
        if (in.Failed()) {
            Sarnik::CLog::Log(kBagLog, "CBackPackage %s: record %d of %d cut short", what, i, count);
            return false;
        }
        if (staged.head.nCount < 0) {
            Sarnik::CLog::Log(kBagLog, "CBackPackage %s: item %llu (template %d) count %d", what,
                              staged.head.llInstanceId, staged.head.nTemplateId, staged.head.nCount);
            return false;
        }
        // The item reads its own instance data out of the message, which moves the reader on to
        // the next record.
        staged.item.reset(CreateItem(staged.head.nTemplateId, &in));
        if (!staged.item) {
            Sarnik::CLog::Log(kBagLog, "CBackPackage %s: template %d unknown, item %llu skipped", what,
                              staged.head.nTemplateId, staged.head.llInstanceId);
            SkipInstanceData(in);
        }
        // One test covers both ways the instance data were read, by the item itself or by the
        // skip.
        if (in.Failed()) {
            Sarnik::CLog::Log(kBagLog, "CBackPackage %s: record %d of %d cut short", what, i, count);
            return false;
        }
        if (staged.item) {
            staged.item->SetItemInstanceID(staged.head.llInstanceId);
            staged.item->SetItemCurrentNum(staged.head.nCount);
        }
        // A record without an item is kept too: ReadItemList reports its head, while _Replace
        // passes over it.
        out.push_back(std::move(staged));
    }
    return true;
}

std::vector<int> CBackPackage::_Replace(int cellCount, std::vector<SStagedItem>& staged, const char* what) {
    // The whole list was read: it stands in a container of its own before the old
    // items go, so that a refused record cannot touch a live cell.
    CPackage fresh;
    fresh.InitSpace(cellCount);
    std::vector<int> placed;
    for (SStagedItem& s : staged) {
        if (!s.item) continue;
        // The first record for a cell wins. A second one for the same cell is refused, still
        // belongs to its staged entry and is freed with it.
        if (!fresh.PushItem(s.item.get(), s.head.nCell)) {
            Sarnik::CLog::Log(kBagLog, "CBackPackage %s: item %llu (template %d) dropped, cell %d of %d taken or out of range",
                              what, s.head.llInstanceId, s.head.nTemplateId, s.head.nCell, cellCount);
            continue;
        }
        // Given up only after the push succeeded. From here the package owns the item, and a
        // second owner would free it again.
        s.item.release();
        placed.push_back(s.head.nCell);
    }
    // The old items are freed at this point, so pointers to them that views still hold are dead
    // until the callers raise their events.
    m_package.InitSpace(cellCount);
    for (int cell = 1; cell <= cellCount; ++cell) m_package.PushItem(fresh.PopItem(cell), cell);
    // The cells that were filled, in the order of the message, so that _OnItemList can announce
    // them one by one.
    return placed;
}

// Reads a list without changing the bag. The items made on the way are freed on return and just
// the heads are handed out, keyed by cell. On failure the map is left as it was, and with a null
// map the list is merely read past.
bool CBackPackage::ReadItemList(CDataParse& in, std::map<int, SBagItem>* out) {
    std::vector<SStagedItem> staged;
    if (!_ReadRecords(in, staged, "ReadItemList")) return false;
    if (out)
        for (const SStagedItem& s : staged) (*out)[s.head.nCell] = s.head;
    return true;
}

bool CBackPackage::_InitItems(CDataParse& in) {
    std::vector<SStagedItem> staged;
    if (!_ReadRecords(in, staged, "_InitItems")) return false;
    // Uses the number of cells open now, so the cells have to be opened before the items are read:
    // an item for cell 30 would be dropped from a bag of 20.
    _Replace(m_package.GetPackageSize(), staged, "_InitItems");
    // A later hero record frees the items it replaces, as a full list does: the holders
    // of the old objects let go on the same announcement.
    CCBackPackClearUp clearUp;
    m_dispatcher.DispatchEvent(clearUp);
    return true;
}

// Announces an amount and stores nothing; the callers keep the figure themselves.
void CBackPackage::_UpdateMoney(EMongyType kind, int value) {
    CCMoneyUpdate event;
    event.nKind = kind;
    event.nValue = value;
    m_dispatcher.DispatchEvent(event);
}

// ---- queries ----

// Stack counts come from the server up to the top of the 32-bit range: a template's
// total is summed wide and held within the range, so that it never wraps negative.
int CBackPackage::GetItemNum(int templateId) const {
    long long n = 0;
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell)
        if (CItem* item = m_package.GetItem(cell))
            if (static_cast<int>(item->GetTempleteId()) == templateId) n += item->GetItemCurrentNum();
    // Two stacks of 2000000000 add up to 4000000000 and are reported as 2147483647, where an int
    // sum would have turned negative.
    return ClampToInt(n);
}

int CBackPackage::GetItemNum(int templateId, bool bound) const {
    long long n = 0;
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell)
        if (CItem* item = m_package.GetItem(cell))
            if (static_cast<int>(item->GetTempleteId()) == templateId && (item->GetIsBind() != 0) == bound)
                n += item->GetItemCurrentNum();
    return ClampToInt(n);
}

int CBackPackage::GetItemNumNotExpired(int templateId) const {
    long long n = 0;
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell)
        if (CItem* item = m_package.GetItem(cell))
            if (static_cast<int>(item->GetTempleteId()) == templateId && !IsItemExpired(item))
                n += item->GetItemCurrentNum();
    return ClampToInt(n);
}

// The first matching cell wins, so the lowest cell is used up first. 0 means that there is none.
unsigned long long CBackPackage::GetItemInstId(int templateId, bool bound) const {
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (item && static_cast<int>(item->GetTempleteId()) == templateId && (item->GetIsBind() != 0) == bound &&
            !IsItemExpired(item))
            return item->GetItemInstanceID();
    }
    return 0;
}

unsigned long long CBackPackage::GetItemInstId(int templateId, std::string name, bool bound) const {
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (!item) continue;
        // The name is stored in the item's parameter text as JSON and is compared in full, case
        // included.
        const std::string owner = PlayerNameOf(item->GetParameters());
        if (static_cast<int>(item->GetTempleteId()) == templateId && (item->GetIsBind() != 0) == bound &&
            owner == name && !IsItemExpired(item))
            return item->GetItemInstanceID();
    }
    return 0;
}

void CBackPackage::GetCanMergeStoneList(std::list<int>& out) const {
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (item && InStoneRange(static_cast<int>(item->GetTempleteId()), 18264) && !IsItemExpired(item))
            out.push_back(static_cast<int>(item->GetTempleteId()));
    }
    // Sorting has to come first, because unique removes equal neighbours only: 18265, 18264, 18265
    // ends as 18264, 18265. Ids that were in the list before the call are sorted in as well.
    out.sort();
    out.unique();
}

// Same method with the blocks from 18192 to 18250, which do not overlap those of
// GetCanMergeStoneList.
void CBackPackage::GetCloakCanMergeStoneList(std::list<int>& out) const {
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell) {
        CItem* item = m_package.GetItem(cell);
        if (item && InStoneRange(static_cast<int>(item->GetTempleteId()), 18192) && !IsItemExpired(item))
            out.push_back(static_cast<int>(item->GetTempleteId()));
    }
    out.sort();
    out.unique();
}

bool CBackPackage::IsItemExpired(CItem* item) {
    if (!item) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage::IsItemExpired no item");
        return false;
    }
    // The expiry is in seconds, and 0 stands for an item that does not expire.
    const unsigned long long expiry = static_cast<unsigned long long>(item->GetLostTime());
    if (expiry == 0) return false;
    const long long nowMs = os::WallMillis();
    // The clock gives milliseconds and is cut to whole seconds. An item is still good in the very
    // second of its expiry and counts as expired one second later.
    const unsigned long long now = nowMs > 0 ? static_cast<unsigned long long>(nowMs / 1000) : 0;
    return expiry < now;
}

// Without a hero source the answer is no, since neither level nor sex can be checked. Null is
// refused too, which callers such as IsMakeBuff rely on.
bool CBackPackage::IsItemCanUse(CItem* item) {
    if (!item) return false;
    int level = 0;
    int sex = 0;
    if (!s_heroSource || !s_heroSource(level, sex)) return false;
    if (level < item->GetLowestLevel() || IsItemExpired(item)) return false;
    if (item->ClassType() == ECT_EQUIPMENT) {
        CEquipment* piece = dynamic_cast<CEquipment*>(item);
        if (!piece) return false;
        // A piece with sex 0 fits every hero; any other value has to equal the hero's.
        if (piece->GetSex() != 0 && piece->GetSex() != sex) return false;
    }
    return true;
}

bool CBackPackage::IsMakeBuff(int templateId) {
    CGlobalData* table = CGlobalData::GetInstance();
    const GlobalData* row = table ? table->GetGlobalData(kMakeBuffConstant) : nullptr;
    if (!row) return false;
    const std::string& list = row->text;
    std::string::size_type start = 0;
    // Walks the parts between the commas. For "12,34" start takes the values 0 and 3, and then 6,
    // which is past the size of 5 and ends the loop.
    while (start <= list.size()) {
        std::string::size_type end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string entry = list.substr(start, end - start);
        // Read as a decimal number (blanks and a sign allowed); a part without digits names
        // no template, and one beyond 64 bits saturates, which no template id equals.
        char* stop = nullptr;
        const long long value = std::strtoll(entry.c_str(), &stop, 10);
        if (stop != entry.c_str() && value == templateId) return true;
        start = end + 1;
    }
    return false;
}

bool CBackPackage::IsMakeBuff(CItem* item) {
    // The order protects the second call: a null item fails IsItemCanUse, so it is not
    // dereferenced.
    return IsItemCanUse(item) && IsMakeBuff(static_cast<int>(item->GetTempleteId()));
}

// The lowest empty cell, or -1 when the bag is full.
int CBackPackage::GetUnUsedCell() const {
    for (int cell = 1; cell <= m_package.GetPackageSize(); ++cell)
        if (!m_package.GetItem(cell)) return cell;
    return -1;
}

int CBackPackage::GetCanUseCell() const { return m_package.GetPackageSize() - m_package.GetUsedSize(); }

// The pointer leads into the map, so a change made through it changes the stored record. Null when
// the template has no record.
SItemUsed* CBackPackage::GetItemUsed(int templateId) {
    auto found = m_mapItemUsed.find(templateId);
    if (found == m_mapItemUsed.end()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage::GetItemUsed no record of %d", templateId);
        return nullptr;
    }
    return &found->second;
}

CItem* CBackPackage::CreateItem(int templateId, CDataParse* record) {
    // Copper (-1) and gold (-2) are item templates too: the table decides.
    CItem* templet = CItem::FindTemplate(static_cast<unsigned int>(templateId));
    if (!templet) return nullptr;
    // The template's class decides which object is made, so that equipment gets its own fields.
    // The smart pointer frees the new item if its instance data cannot be read.
    std::unique_ptr<CItem> item(templet->ClassType() == ECT_EQUIPMENT ? new CEquipment() : new CItem());
    item->Copy(templet);
    // With a null record the item stays a plain copy of its template, without instance data;
    // SetCellItem uses it that way.
    if (record && !item->InitInstance(record)) return nullptr;
    return item.release();
}

// ---- requests ----

bool CBackPackage::ReqGetItems() {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagListRequest));
    return _Send(request);
}

// Nothing moves here. The cells change when the server's answer goes through the message handlers.
bool CBackPackage::ReqItemMoveTo(unsigned long long instanceId, int targetCell, int count) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagMoveRequest));
    request.PushUInt64(instanceId);
    request.PushInt(targetCell);
    request.PushInt(count);
    return _Send(request);
}

bool CBackPackage::ReqUseItem(unsigned long long instanceId, int count) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kUseItemRequest));
    request.PushUInt64(instanceId);
    request.PushInt(count);
    _Send(request);
    return true;
}

bool CBackPackage::ReqClearUpBackPack() {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagSortRequest));
    return _Send(request);
}

bool CBackPackage::ReqOpenCellByGold(int endCell) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagGoldCellsRequest));
    request.PushInt(endCell);
    return _Send(request);
}

// False means that the cell was refused here; whether the sending worked is not reported. Cells 1
// to kMaxCells are accepted.
bool CBackPackage::ReqCellTimeQuery(int cell) {
    if (cell < 1 || cell > kMaxCells) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage::ReqCellTimeQuery cell:%d", cell);
        return false;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCellTimeQuery));
    request.PushInt(cell);
    _Send(request);
    return true;
}

bool CBackPackage::ReqDiscardItem(int cell) {
    if (cell < 0) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage::ReqDiscardItem cell:%d", cell);
        return false;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagDiscardRequest));
    request.PushInt(cell);
    _Send(request);
    return true;
}

bool CBackPackage::ReqOpenCellByTimeUp() {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagTimeUpRequest));
    request.PushChar(0);
    return _Send(request);
}

bool CBackPackage::ReqSellItem(unsigned long long instanceId) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kSellItemRequest));
    request.PushUInt64(instanceId);
    return _Send(request);
}

// ---- the server's messages ----

void CBackPackage::SetSplitArrival(SplitArrival hook) { s_splitArrival = hook; }

bool CBackPackage::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // A null payload is read as an empty one, so the first read fails and the handler drops the
    // message. The result tells whether the id belongs to the bag, not whether its data were
    // usable.
    CDataParse in(payload, payload ? length : 0);
    switch (id) {
        case MsgId::kBagItemList: _OnItemList(in); return true;
        case MsgId::kBagItemAdded: _OnItemAdded(in); return true;
        case MsgId::kBagItemChanged: _OnItemChanged(in); return true;
        case MsgId::kBagItemRemoved: _OnItemRemoved(in); return true;
        case MsgId::kBagMoney: _OnAmount(in, m_nMoney, EMongyType_Money, "104105"); return true;
        case MsgId::kBagGold: _OnAmount(in, m_nGold, EMongyType_Gold, "104106"); return true;
        case MsgId::kBagItemUsed: _OnItemUsed(in); return true;
        case MsgId::kBagCellTime: _OnCellTime(in); return true;
        case MsgId::kBagCellOpened: _OnCellOpened(in); return true;
        case MsgId::kBagBindGold: _OnAmount(in, m_nBindGold, EMongyType_BindGold, "104111"); return true;
        case MsgId::kBagQuiet1: return true;
        case MsgId::kBagQuiet2: in.ReadINT(); return true;
        case MsgId::kBagReputation: _OnReputation(in); return true;
        case MsgId::kBagUseRecords: _OnUseRecords(in); return true;
        case MsgId::kPickUpGoods: _OnPickedUp(in); return true;
        case MsgId::kBagGotGoodsList: _OnGotGoodsList(in); return true;
        case MsgId::kGotGoods: _OnGotGoods(in); return true;
        default: return false;
    }
}

void CBackPackage::_OnItemList(CDataParse& in) {
    const int cells = in.ReadINT();
    // Checked before anything is built, because this number sizes the cell list.
    if (in.Failed() || cells < 0 || cells > kMaxCells) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104101: open cells %d or short, list dropped", cells);
        return;
    }
    std::vector<SStagedItem> staged;
    if (!_ReadRecords(in, staged, "104101")) return;
    // Complete: the old items are freed at once and the new list takes the cells.
    std::vector<int> placed = _Replace(cells, staged, "104101");
    // The space is announced before the items, so that a view has its cells by the time the
    // additions arrive.
    _RaiseSpace();
    for (int cell : placed) _RaiseItem(EItemUpdate_Add, cell, m_package.GetItem(cell));
    CCBackPackClearUp clearUp;
    m_dispatcher.DispatchEvent(clearUp);
}

void CBackPackage::_OnItemAdded(CDataParse& in) {
    SBagItem head;
    ReadHead(in, head);
    if (in.Failed() || head.nCount < 0) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104102: item %llu (template %d) count %d or short, dropped",
                          head.llInstanceId, head.nTemplateId, head.nCount);
        return;
    }
    // The item has to be created before the prompt flag can be read, since the flag stands behind
    // the instance data and their length depends on the item.
    std::unique_ptr<CItem> item(CreateItem(head.nTemplateId, &in));
    if (!item) {
        // Unknown template: the rest of the message is not read.
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104102: template %d unknown, item %llu dropped", head.nTemplateId,
                          head.llInstanceId);
        _RaiseAmulet(head.llInstanceId, head.nTemplateId);
        return;
    }
    const int promptFlag = in.ReadINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104102: item %llu (template %d) cut short, dropped", head.llInstanceId,
                          head.nTemplateId);
        return;
    }
    (void)promptFlag;
    _RaiseAmulet(head.llInstanceId, head.nTemplateId);
    item->SetItemInstanceID(head.llInstanceId);
    item->SetItemCurrentNum(head.nCount);
    // The smart pointer keeps the item until the push has succeeded, so a refused one is freed on
    // return.
    if (!m_package.PushItem(item.get(), head.nCell)) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104102: item %llu (template %d) dropped, cell %d of %d taken or out of range",
                          head.llInstanceId, head.nTemplateId, head.nCell, m_package.GetPackageSize());
        return;
    }
    CItem* added = item.release();
    // Listeners may change the bag during this event, which is why the split hook below first
    // checks that the cell still holds the same item.
    _RaiseItem(EItemUpdate_Add, head.nCell, added);
    // Only a flag of 0 may finish a split into the warehouse; other values run nothing.
    if (promptFlag == 0 && s_splitArrival && m_package.GetItem(head.nCell) == added)
        s_splitArrival(head.nCell, added);
    if (promptFlag == 1) _GainPrompts(added, head.nCell);
}

void CBackPackage::_OnItemChanged(CDataParse& in) {
    SBagItem head;
    ReadHead(in, head);
    const int target = head.nCell;
    if (in.Failed() || head.nCount < 0 || target < 1 || target > m_package.GetPackageSize()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104103: item %llu (template %d) count %d target %d of %d or short, dropped",
                          head.llInstanceId, head.nTemplateId, head.nCount, target, m_package.GetPackageSize());
        return;
    }
    // The item is found by its instance id in the cell it has now; the cell in the message is the
    // one it should end up in.
    const int cell = m_package.GetCellId(head.llInstanceId);
    if (cell < 0) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104103: item %llu not in the bag", head.llInstanceId);
        _RaiseAmulet(head.llInstanceId, head.nTemplateId);
        return;
    }
    CItem* item = m_package.GetItem(cell);
    {
        // The change data are read into a copy first: a cut one leaves the item whole.
        std::unique_ptr<CItem> copy(CloneItem(*item));
        // Copying the reader keeps its position, so the trial read leaves the original at the
        // start of the change data for the real read further down.
        CDataParse probe = in;
        copy->SetChangeData(&probe);
        if (probe.Failed()) {
            Sarnik::CLog::Log(kBagLog, "CBackPackage 104103: item %llu change data cut short, dropped", head.llInstanceId);
            return;
        }
    }
    _RaiseAmulet(head.llInstanceId, head.nTemplateId);
    m_package.PopItem(cell);
    // Has to be worked out before the new count overwrites the old one.
    const bool grew = item->GetItemCurrentNum() < head.nCount;
    (void)grew;
    item->SetItemCurrentNum(head.nCount);
    item->SetChangeData(&in);
    // Both cells are emptied before either is filled, because PushItem refuses an occupied cell.
    // An item moving from cell 3 to cell 7 swaps with the one in 7; if 7 was empty, null goes into
    // 3 and is announced for it.
    if (target != cell) {
        CItem* other = m_package.PopItem(target);
        m_package.PushItem(other, cell);
        _RaiseItem(EItemUpdate_Change, cell, other);
    }
    m_package.PushItem(item, target);
    _RaiseItem(EItemUpdate_Change, target, item);
    _ChangePrompts(item, target, grew);
    // A split into the warehouse may also finish on a stack that changed in the split cell.
    if (s_splitArrival && m_package.GetItem(target) == item) s_splitArrival(target, item);
}

void CBackPackage::_OnItemRemoved(CDataParse& in) {
    const unsigned long long instanceId = in.ReadINT_64();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104104 short, dropped");
        return;
    }
    const int cell = m_package.GetCellId(instanceId);
    // An id that is not in the bag is passed over without a log entry.
    if (cell < 0) return;
    std::unique_ptr<CItem> item(m_package.PopItem(cell));
    // Holders drop the item on this event; it is freed when the event returns.
    _RaiseItem(EItemUpdate_Remove, cell, item.get());
}

void CBackPackage::_OnAmount(CDataParse& in, int& amount, EMongyType kind, const char* what) {
    const int value = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage %s short, dropped", what);
        return;
    }
    // Stored before the event goes out, so a listener that asks the bag gets the new amount. A
    // short message leaves the old one standing.
    amount = value;
    _UpdateMoney(kind, value);
}

void CBackPackage::_OnItemUsed(CDataParse& in) {
    const unsigned long long used = in.ReadINT_64();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104107 short, dropped");
        return;
    }
    CCUseItemSuccess event;
    // The template id is in the low 32 bits: 0x0000000100002454 gives 0x2454, which is 9300. The
    // step through uint32_t drops the upper half before the value becomes signed.
    event.nTemplateId = static_cast<int>(static_cast<uint32_t>(used & 0xFFFFFFFFull));
    m_dispatcher.DispatchEvent(event);
}

void CBackPackage::_OnCellTime(CDataParse& in) {
    const int cell = in.ReadINT();
    const int seconds = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104109 short, dropped");
        return;
    }
    // Only an answer for the next closed cell sets the countdowns: with 40 cells open that is cell
    // 41. Answers for other cells are just passed on with the event.
    if (cell == m_package.GetPackageSize() + 1) {
        m_dOpenCellTime = static_cast<double>(seconds);
        m_fCellQueryCountdown = kCellQueryPeriod;
    }
    CCCellOpenTimeNeed event;
    event.nCell = cell;
    event.nSeconds = seconds;
    m_dispatcher.DispatchEvent(event);
}

void CBackPackage::_OnCellOpened(CDataParse& in) {
    const int cells = in.ReadINT();
    const int result = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104110 short, dropped");
        return;
    }
    if (result != 1) return;
    // The bag never shrinks (a smaller count would lose items) and never passes 140.
    if (cells <= m_package.GetPackageSize() || cells > kMaxCells) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104110: open cells %d with %d open, dropped", cells,
                          m_package.GetPackageSize());
        return;
    }
    // With 40 cells open and 42 reported, two cells are added and the time of cell 43 is asked
    // next, as its countdown is not known yet.
    m_package.IncreaseSpace(cells - m_package.GetPackageSize());
    _RaiseSpace();
    if (m_package.GetPackageSize() < kMaxCells) ReqCellTimeQuery(m_package.GetPackageSize() + 1);
}

void CBackPackage::_OnReputation(CDataParse& in) {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // When the setting hides the figure, listeners are told 0, the payload is not read and the
    // stored reputation keeps its last value.
    if (settings && settings->GetHideSW()) {
        _UpdateMoney(EMongyType_Reputation, 0);
        return;
    }
    const int value = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104116 short, dropped");
        return;
    }
    m_nReputation = value;
    _UpdateMoney(EMongyType_Reputation, value);
}

void CBackPackage::_OnUseRecords(CDataParse& in) {
    const int count = in.ReadINT16();
    std::vector<SItemUsed> records;
    for (int i = 0; i < count && !in.Failed(); ++i) {
        SItemUsed record;
        record.nTemplateId = in.ReadINT();
        record.nUseLimit = in.ReadINT();
        record.nUsedTimes = in.ReadINT();
        records.push_back(record);
    }
    if (in.Failed() || count < 0) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104117: %d records or short, dropped", count);
        return;
    }
    // Merged only once the whole message was read, so a short one changes no record. Records of
    // templates that are not mentioned stay, and a repeated template ends with its last entry.
    for (const SItemUsed& record : records) m_mapItemUsed[record.nTemplateId] = record;
}

void CBackPackage::_OnPickedUp(CDataParse& in) {
    // Read to move past the leading 64-bit field; only the template id behind it is used.
    in.ReadINT_64();
    const int templateId = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104212 short, dropped");
        return;
    }
    _QueueGotGoods(templateId);
    _StartGoodsFly();
}

void CBackPackage::_OnGotGoodsList(CDataParse& in) {
    in.ReadINT();
    const int count = in.ReadINT16();
    std::vector<int> templates;
    for (int i = 0; i < count && !in.Failed(); ++i) {
        // Each entry is a 64-bit value, the template id and two more numbers. The unused ones must
        // still be read to reach the next entry.
        in.ReadINT_64();
        templates.push_back(in.ReadINT());
        in.ReadINT();
        in.ReadINT();
    }
    if (in.Failed() || count < 0) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 104214: %d entries or short, dropped", count);
        return;
    }
    for (int templateId : templates) _QueueGotGoods(templateId);
    _StartGoodsFly();
}

void CBackPackage::_OnGotGoods(CDataParse& in) {
    const int templateId = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage 368 short, dropped");
        return;
    }
    _QueueGotGoods(templateId);
    _StartGoodsFly();
}

void CBackPackage::_QueueGotGoods(int templateId) {
    // Copper and gold have the negative template ids -1 and -2, so they are not queued for the fly
    // effect.
    if (templateId > 0) m_lstGotGoods.push_back(templateId);
}

// ---- direct cell changes ----

bool CBackPackage::AddItem(int cell, CItem* item) {
    // The item is taken over in either case: if the cell refuses it, it is freed here, so the
    // caller must not touch it after a false result.
    std::unique_ptr<CItem> owned(item);
    if (!item || !m_package.PushItem(item, cell)) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage::AddItem cell:%d refused", cell);
        return false;
    }
    owned.release();
    _RaiseItem(EItemUpdate_Add, cell, item);
    return true;
}

bool CBackPackage::ChangeItemCount(int cell, int count) {
    CItem* item = cell >= 1 && cell <= m_package.GetPackageSize() ? m_package.GetItem(cell) : nullptr;
    if (!item) return false;
    // A count of 0 or below empties the cell, and listeners then get a removal instead of a
    // change.
    if (count < 1) return RemoveItem(cell);
    item->SetItemCurrentNum(count);
    _RaiseItem(EItemUpdate_Change, cell, item);
    return true;
}

bool CBackPackage::RemoveItem(int cell) {
    if (cell < 1 || cell > m_package.GetPackageSize() || !m_package.GetItem(cell)) return false;
    // Keeps the item alive until the listeners have seen the removal, then frees it on return.
    std::unique_ptr<CItem> item(m_package.PopItem(cell));
    _RaiseItem(EItemUpdate_Remove, cell, item.get());
    return true;
}

// Writes a cell directly and raises no event, so views do not learn of it from here. A count below
// 1 just empties the cell.
void CBackPackage::SetCellItem(const SBagItem& head) {
    if (head.nCell < 1 || head.nCell > kMaxCells) {
        Sarnik::CLog::Log(kBagLog, "CBackPackage::SetCellItem cell:%d", head.nCell);
        return;
    }
    // The bag grows as far as needed to reach the cell: with 40 open, cell 45 opens five more.
    if (head.nCell > m_package.GetPackageSize()) m_package.IncreaseSpace(head.nCell - m_package.GetPackageSize());
    delete m_package.PopItem(head.nCell);
    if (head.nCount < 1) return;
    CItem* item = CreateItem(head.nTemplateId, nullptr);
    if (!item) {
        // An unknown template still gets a plain item that carries its id, so the cell counts as
        // used.
        item = new CItem();
        item->SetTempleteId(static_cast<unsigned int>(head.nTemplateId));
    }
    item->SetItemInstanceID(head.llInstanceId);
    item->SetItemCurrentNum(head.nCount);
    // Cannot be refused: the cell was brought into range and emptied above.
    m_package.PushItem(item, head.nCell);
}

// ---- prompts and goods fly: BackPackagePrompts.cpp ----

}  // namespace Dax
