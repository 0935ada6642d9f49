/*
 * Gives the shared break panel CLegendBreakPanel what is particular to the star array: its record,
 * bless limit, material and money tests, messages and log texts. A button press goes through
 * IsMeetBreakCondition to _Send, and the server's answer comes back through MessageProc and
 * DealLevelUp to the base's TakeAnswer. Two bits of m_cStatu steer this: kAuto marks automatic
 * mode and kWaitBag an attempt held back until a bought material reaches the bag. Update has to be
 * called regularly, since it runs the panel's timer.
 */
#include "Logic/StarArray/StartBreakStarArrayUI.h"

#include <string>

#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

const char* const kLog = "CStartBreakStarArrayUI.log";

void WriteLog(const char* line) { Sarnik::CLog::Log(kLog, "%s", line); }

// Null when a manager is missing or the present array id has no record; _BlessLimit turns that
// into -1.
const SStarArray* CurrentRow()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    return logic && data ? data->GetArrayData(logic->GetStarArrayInfo().stInfo.nArrayID) : nullptr;
}

} // namespace

// The values are positional, so their order has to follow the fields of SKind. The casts turn
// handlers of this class into the general callback type, which is valid because the object that
// receives them is a CStartBreakStarArrayUI.
const CLegendBreakPanel::SKind CStartBreakStarArrayUI::kKind = {
    WriteLog,
    "CStartBreakStarArrayUI::InitUI the parent Form pointer is NULL!!!",
    "CStartBreakStarArrayUI::InitUI Node the ui file of ui/star_qianghua.ui failed!!!",
    "CStartBreakStarArrayUI::InitUI there have null pointer",
    "CStartBreakStarArrayUI::IsMeetBreakCondition get item data failed!!! !!!",
    "77 dropped: short",
    static_cast<WidgetCallBack>(&CStartBreakStarArrayUI::OnStartBreakBtnClicked),
    static_cast<WidgetCallBack>(&CStartBreakStarArrayUI::OnAutoBreakBtnClicked),
    static_cast<WidgetCallBack>(&CStartBreakStarArrayUI::OnStopBreakBtnClicked),
    MsgId::kStarBreakClose,
    true,
};

CStartBreakStarArrayUI::CStartBreakStarArrayUI() : CLegendBreakPanel(kKind) {}

CStartBreakStarArrayUI* CStartBreakStarArrayUI::CreateUI(CWidgetForm*& parent)
{
    return Made(new CStartBreakStarArrayUI(), parent);
}

CStartBreakStarArrayUI::~CStartBreakStarArrayUI() {}

int CStartBreakStarArrayUI::HeldBless() const
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    return logic ? logic->GetStarArrayInfo().stInfo.nBless : 0;
}

// The bag's event is what lets an attempt waiting for a purchase go on; the map event closes the
// panel.
void CStartBreakStarArrayUI::ListenForChanges()
{
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CStartBreakStarArrayUI::UpdateItem);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CStartBreakStarArrayUI::OnRoleChangeMap);
}

// Follows the present record to its d_next_id and compares the attributes of both. All lookups
// come before the first label is written, so a failure leaves the panel as it was. A last record,
// whose next id finds nothing, ends here too.
void CStartBreakStarArrayUI::SetData()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    if (!m_pForm || !logic) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData the form pointer is null or the star logic is null~~~");
        return;
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    if (!data || !attrs) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData the CCommonAttributeDataMgr or CStarArrayDataMgr is null ~~~");
        return;
    }
    const SStarArray* row = data->GetArrayData(logic->GetStarArrayInfo().stInfo.nArrayID);
    if (!row) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the star array data failed~~~");
        return;
    }
    const SStarArray* next = data->GetArrayData(row->d_next_id);
    if (!next) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the next star array data failed~~~");
        return;
    }
    const SCommonAttr* now = attrs->GetCommAttrByID(row->d_attr_id);
    const SCommonAttr* then = attrs->GetCommAttrByID(next->d_attr_id);
    if (!now || !then) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the comm attr data of ID=%d or ID=%d failed~~~",
                          row->d_attr_id, next->d_attr_id);
        return;
    }
    // RowTexts collects the 15 labels of the comparison; the last one, index 14, takes the next
    // record's name.
    CStaticText* texts[15] = {};
    if (!RowTexts(texts)) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the child of form failed~~~");
        return;
    }
    CStaticImage* plus = dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_icon_plus7"));
    if (!plus) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetData get the up image %d child of form failed~~~", 7);
        return;
    }
    // Six values are compared, so the plus icon numbered 7 has no row to belong to.
    plus->setVisible(false);
    int nowValues[6], thenValues[6];
    CommonRowValues(*now, nowValues);
    CommonRowValues(*then, thenValues);
    FillRows(texts, nowValues, thenValues);
    SetLabel(texts[14], next->d_name);
}

// The answer -1 means unknown and has to stay apart from 0, which is a limit a table row can hold.
// With report false it stays silent; a missing level-up manager is not logged in either case.
int CStartBreakStarArrayUI::_BlessLimit(bool report, const char* where) const
{
    const SStarArray* row = CurrentRow();
    if (!row) {
        if (report)
            Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::%s get the star array data failed~~~", where);
        return -1;
    }
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    const SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->d_levelup_id) : nullptr;
    if (!step) {
        if (report && levels)
            Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::%s get the level up data failed~~~", where);
        return -1;
    }
    return step->nBlessMax;
}

void CStartBreakStarArrayUI::SetBless(int bless)
{
    // The bar is left as it was when the limit is unknown. Otherwise it shows the share in
    // percent: bless 30 of a limit of 120 gives 25.
    if (!m_pForm || !CStarArrayLogic::GetInstance()) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::SetBless the form pointer is null or the star logic is null~~~");
        return;
    }
    const int limit = _BlessLimit(true, "SetBless");
    if (limit < 0)
        return;
    // A limit of 0 shows an empty bar.
    ShowBless(limit > 0 ? static_cast<float>(bless) / static_cast<float>(limit) * 100.f : 0.f, 512);
}

// False does not always end the matter: the base may have started a purchase, and the attempt then
// waits under kWaitBag.
bool CStartBreakStarArrayUI::IsMeetBreakCondition()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    if (!logic) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::IsMeetBreakCondition the star logic is null !!!");
        return false;
    }
    return MeetOrAwaitPurchase(logic->GetStarArrayInfo().stInfo.nArrayID, 1024);
}

// The logic's own test decides here and for the money below; both hand back the amounts through
// the reference parameters.
bool CStartBreakStarArrayUI::MaterialsHeld(int& item, int& need) const
{
    return LegendLogicTest(&CStarArrayLogic::IsItemMeetingCondition, item, need);
}

bool CStartBreakStarArrayUI::MoneyHeld(int& money) const
{
    return LegendLogicTest(&CStarArrayLogic::IsMoneyMettinCondition, money);
}

bool CStartBreakStarArrayUI::BuyDrug(int item, int count) { return BuyMaterial(item, count); }

void CStartBreakStarArrayUI::_Send() { MsgReqStarArrayLevelUp(0).send(); }

void CStartBreakStarArrayUI::OnStartBreakBtnClicked(CWidget*)
{
    // A purchase on its way resumes the attempt itself when the bag has the material.
    if (m_cStatu & kWaitBag)
        return;
    if (!IsMeetBreakCondition())
        return;
    // One press is a single attempt, so this drops automatic mode. It comes after the check
    // because a failed check returns early and must keep a wait bit that is set.
    ChangeState(0);
    _Send();
}

void CStartBreakStarArrayUI::OnAutoBreakBtnClicked(CWidget*) { StartAutomatic(); }

void CStartBreakStarArrayUI::OnStopBreakBtnClicked(CWidget*) { StopAndClose(); }

// The next automatic attempt. It leaves the state alone, so the mode goes on after the answer;
// while a purchase is awaited it does nothing, and UpdateItem picks the attempt up again.
void CStartBreakStarArrayUI::AutoBreak()
{
    if ((m_cStatu & kAuto) == 0 || (m_cStatu & kWaitBag))
        return;
    if (IsMeetBreakCondition())
        _Send();
}

void CStartBreakStarArrayUI::DoAutoBreak() { TimeNextAttempt(); }

// The cast keeps the value a plain byte from 0 to 255 where char is signed.
void CStartBreakStarArrayUI::ChangeState(char state) { SetStateByte(static_cast<unsigned char>(state)); }

void CStartBreakStarArrayUI::ChangeBtnView(bool automatic) { EnableButtons(automatic); }

// The answer 1 says the id belongs to this panel, not that the payload could be read. A null
// payload is parsed with length 0.
int CStartBreakStarArrayUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kStarLevelUp) {
        CDataParse in(payload, payload ? length : 0);
        DealLevelUp(in);
        return 1;
    }
    if (id == MsgId::kStarBreakStop) {
        // Clears both bits, so a waiting purchase no longer resumes an attempt.
        ChangeState(0);
        return 1;
    }
    return 0;
}

void CStartBreakStarArrayUI::DealLevelUp(CDataParse& in) { TakeAnswer(in, 512); }

// Turns a gain in bless points into percent of the limit: 5 of 200 gives 2.5, and a limit of 0
// gives 0. On false, percent is left untouched and must not be used.
bool CStartBreakStarArrayUI::GainedPercent(int gained, double& percent) const
{
    if (!m_pForm || !CStarArrayLogic::GetInstance()) {
        Sarnik::CLog::Log(kLog, "CStartBreakStarArrayUI::DealLevelUp the form pointer is null or the star logic is null~~~");
        return false;
    }
    const int limit = _BlessLimit(true, "DealLevelUp");
    if (limit < 0)
        return false;
    percent = limit > 0 ? static_cast<double>(gained) / limit * 100.0 : 0.0;
    return true;
}

void CStartBreakStarArrayUI::UpdateItem(CCBackPackItemUpdate& event) { ResumeAfterPurchase(event); }

void CStartBreakStarArrayUI::OnRoleChangeMap(CCMapChanged& event)
{
    if (event.name == CCMapChanged::EventName)
        Close();
}

void CStartBreakStarArrayUI::Update(float dt)
{
    RunTimer(dt);
    DropFinishedNotices();
}

} // namespace Dax
