/*
 * Turns the use of one bag item into a client message, a linked feature call or a server request.
 * OnUseItem checks the function gate, catches the rename card, then branches on the item's open-UI
 * id; ids without a case of their own go to _DefaultUse, which asks for a confirmation or sends
 * the use request through the bag. The gate and some features are reached through g_links, so
 * SetItemUseLinks has to run before items with an open-UI id can get past the gate. Message
 * payloads are positional: a reader must take the fields in the order they are pushed here.
 */
#include "Logic/Package/CItemUse.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/ItemUseLinks.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/ToolkitHooks.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

SItemUseLinks g_links;

const int kLockedText = 100720005;
const int kStageText = 110610042;
const int kRenameCard = 10021;
const int kSexChangeCard = 10152;
const int kDressBook = 3017;
const int kGoldSpendKind = 11;
const int kNoticeKindUse = 3;
const int kShopCatalogue = 2;
const int kLegendTabLegend = 2;
// Items whose use changes what the shop's first page of catalogue 2 offers.
const int kShopRefreshItems[] = {9493, 9223, 9259, 9671};

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }
void Post(unsigned int id, const CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// An unset gate link reads as closed, so until the links are filled an item with a nonzero open-UI
// id ends in the locked notice. Id 0 does not ask the gate at all.
bool FunOpen(int function) { return g_links.pFunIsOpen && g_links.pFunIsOpen(function); }

// Without a toolkit bus the notice is dropped silently; callers get no sign of it.
void Report(int type, const std::string& text) {
    CEventDispatcher* bus = ToolkitBus();
    if (!bus) return;
    CReportMessageEvent event;
    event.nType = type;
    event.strText = text;
    bus->DispatchEvent(event);
}

// Closes and reopens the character panel on a page.
void CharacterPage(short page) {
    // The order matters: close, then the row tap that brings the panel up again, then the page.
    // The page message goes last because it addresses the reopened panel.
    Post(MsgId::kCharacterPanelClose);
    Post(MsgId::kRowCharacterTap);
    CDataBuff payload;
    payload.PushShort(page);
    Post(MsgId::kCharacterPanelPage, payload);
}

void BuffCue(CItem* item, const engine::Vec2& point) {
    CDataBuff payload;
    // Cut toward zero; a point past the int's ends (a far-off layout widget) stops at them.
    payload.PushInt(TruncToInt(point.x));
    payload.PushInt(TruncToInt(point.y));
    payload.PushString(item->GetItemImageName());
    Post(MsgId::kBuffFlight, payload);
}

void UseRequest(unsigned long long instanceId, int count) {
    if (CBackPackage* bag = CBackPackage::GetInstance()) bag->ReqUseItem(instanceId, count);
}

// Uses every bound dress book of the bag, one each.
void UseBoundDressBooks(const engine::Vec2* point) {
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag) return;
    const CPackage& cells = bag->GetPackage();
    const int size = cells.GetPackageSize();
    // Cells are numbered from 1, so the loop includes the size itself.
    for (int cell = 1; cell <= size; ++cell) {
        CItem* book = cells.GetItem(cell);
        // Empty cells, other templates and books not bound are passed over; one request goes out
        // per matching cell, not per book in a stack.
        if (!book || static_cast<int>(book->GetTempleteId()) != kDressBook || book->GetIsBind() != 1) continue;
        if (point && CBackPackage::IsMakeBuff(kDressBook)) BuffCue(book, *point);
        const int count = book->GetItemCurrentNum();
        // A stack of 12 asks for 1. A count of 0 or less is passed on as it is, not raised to 1.
        UseRequest(book->GetItemInstanceID(), count >= 1 ? 1 : count);
    }
}

}  // namespace

// Replaces the whole set at once. To change one link, copy GetItemUseLinks, alter the copy and set
// it again, or the other links are lost.
void SetItemUseLinks(const SItemUseLinks& links) { g_links = links; }

const SItemUseLinks& GetItemUseLinks() { return g_links; }

// The game world makes one per world; a newer one simply takes the older one's place.
CItemUse::CItemUse() : CSingleton(SSingletonTakeOver()), m_bUseBianXinKa(false) {}

CItemUse::~CItemUse() { m_bUseBianXinKa = false; }

void CItemUse::OnUseItem(CItem* item, const engine::Vec2* point) {
    if (!item) return;
    const int openUI = item->GetOpenUIId();
    // The last five digits name the function and the digits above them a variant, so 100923 and
    // 400923 both ask the gate for 923, and 100916 asks for 916 just as plain 916 does.
    if (openUI != 0 && !FunOpen(openUI % 100000)) {
        Report(0, UIText(kLockedText));
        return;
    }
    const int templateId = static_cast<int>(item->GetTempleteId());
    // Tested by template before the switch, so the card opens the rename window whatever its
    // open-UI id is. No use request is sent here; the gate above still applies.
    if (templateId == kRenameCard) {
        Post(MsgId::kRenameOpen);
        return;
    }
    const unsigned long long instanceId = item->GetItemInstanceID();
    switch (openUI) {
    case 104:
        Post(MsgId::kPetWindowOpen);
        break;
    // Unlike most cases, this one uses the item as well as opening a window, and the request is
    // sent before the open message.
    case 109:
        UseRequest(instanceId, 1);
        Post(MsgId::kGodTreeOpen);
        break;
    case 202:
        CharacterPage(3);
        break;
    case 203:
        CharacterPage(4);
        break;
    case 204:
        CharacterPage(5);
        break;
    // Instance id first, then template, then the bind flag cut to one byte. Case 916 below sends
    // its two ids the other way round.
    case 208: {
        CDataBuff payload;
        payload.PushUInt64(instanceId);
        payload.PushInt(templateId);
        payload.PushChar(static_cast<char>(item->GetIsBind()));
        Post(MsgId::kSmeltingOpen, payload);
        break;
    }
    // Works on the bag rather than on the tapped item: all bound dress books are used, and a
    // tapped book that is not bound just brings up the page.
    case 209:
        CharacterPage(6);
        UseBoundDressBooks(point);
        break;
    case 504: {
        Post(MsgId::kOpenSkillPanel);
        CDataBuff tab;
        tab.PushShort(4);
        Post(MsgId::kSelectSkillTab, tab);
        break;
    }
    case 914: {
        CDataBuff payload;
        payload.PushInt(templateId);
        payload.PushChar(1);
        Post(MsgId::kCollectAlbum, payload);
        break;
    }
    case 916: {
        CDataBuff payload;
        payload.PushInt(templateId);
        payload.PushUInt64(instanceId);
        Post(MsgId::kAmuletAppraisalOpen, payload);
        break;
    }
    // With no link set the tap does nothing and gives no notice; case 921 behaves the same way.
    case 919:
        if (g_links.pStarStoneUse) g_links.pStarStoneUse(templateId, instanceId);
        break;
    case 920: {
        const int need = g_links.pHiddenWeaponNeedLevel ? g_links.pHiddenWeaponNeedLevel(templateId) : 0;
        // 0 means that the template is no skill book, or that the link is unset; either way
        // nothing is opened or reported.
        if (need == 0) break;
        const int stage = g_links.pHiddenWeaponStage ? g_links.pHiddenWeaponStage() : 0;
        // Reaching the needed stage exactly is enough: with a need of 3, stage 3 opens the
        // learning window and stage 2 reports the text with 3 filled in. An unset stage link
        // counts as stage 0.
        if (stage >= need) {
            CDataBuff payload;
            payload.PushInt(templateId);
            payload.PushUInt64(instanceId);
            Post(MsgId::kHiddenSkillLearnOpen, payload);
        } else {
            Report(1, FormatUIText(UIText(kStageText), {need}));
        }
        break;
    }
    case 921:
        if (g_links.pCloakStoneUse) g_links.pCloakStoneUse(templateId, instanceId);
        break;
    // Shares gate function 916 with the appraisal case, but opens the amulet window's page 0 and
    // carries no item ids.
    case 100916: {
        CDataBuff page;
        page.PushInt(0);
        Post(MsgId::kAmuletWindowPage, page);
        break;
    }
    case 100920: {
        // The legend-weapon hub's open message: its tab alone.
        CDataBuff tab;
        tab.PushInt(kLegendTabLegend);
        Post(MsgId::kOpenLegendUI, tab);
        break;
    }
    case 100923:
    case 200923:
    case 300923:
    case 400923: {
        Post(MsgId::kFourBeastsOpen);
        CDataBuff page;
        // The variant digit is the page: 300923 / 100000 gives 3. The open message goes out before
        // the page message.
        page.PushInt(openUI / 100000);
        Post(MsgId::kFourBeastsPage, page);
        break;
    }
    default:
        _DefaultUse(item, point);
        break;
    }
}

// Expects a non-null item, which OnUseItem has already checked. One of three ways is taken: gold
// confirmation, notice confirmation, or direct use.
void CItemUse::_DefaultUse(CItem* item, const engine::Vec2* point) {
    const int templateId = static_cast<int>(item->GetTempleteId());
    const unsigned long long instanceId = item->GetItemInstanceID();
    CGlobalInstanceMsg* notices = CGlobalInstanceMsg::GetInstance();
    // Without the notice singleton both values are 0, and the item is used directly with no
    // question asked.
    const int cost = notices ? notices->NoticeGoldItem(templateId) : 0;
    const int confirmText = notices ? notices->NoticeImportantItem(templateId) : 0;
    // A gold cost takes precedence: an item with both a cost and a confirm text gets the gold
    // question alone. Both confirmation branches pass the instance id along and send no use
    // request themselves.
    if (cost >= 1) {
        CDataBuff payload;
        payload.PushInt(kGoldSpendKind);
        payload.PushInt(cost);
        payload.PushUInt64(instanceId);
        Post(MsgId::kGoldSpendConfirm, payload);
    } else if (confirmText >= 1) {
        CDataBuff payload;
        payload.PushChar(static_cast<char>(kNoticeKindUse));
        payload.PushInt(confirmText);
        payload.PushUInt64(instanceId);
        payload.PushInt(1);
        Post(MsgId::kConfirmNotice, payload);
    } else {
        if (point && CBackPackage::IsMakeBuff(templateId)) BuffCue(item, *point);
        UseRequest(instanceId, 1);
        // The mark goes with the direct request. A card that is sent to a confirmation instead
        // does not set it here.
        if (templateId == kSexChangeCard) m_bUseBianXinKa = true;
    }
    // Runs after whichever branch was taken. The break after a match keeps it to one catalogue
    // request per use.
    for (int refresh : kShopRefreshItems) {
        if (templateId != refresh) continue;
        CDataBuff request;
        // Here the message id is the first field of the buffer itself, while Post hands it over as
        // a separate argument.
        request.PushInt(MsgId::kShopCatalogueRequest);
        request.PushInt(kShopCatalogue);
        request.PushChar(1);
        request.PushChar(0);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        break;
    }
}

}  // namespace Dax
