#pragma once
// What the break panels of the star array, the hidden weapon and the cloak share: the
// gold-mall entry of a material and its purchase, texts with their fallback, the rising
// notices, and the panel itself (CLegendBreakPanel): the window "ui/star_qianghua.ui" over
// a form of the legend-weapon window with its three buttons, the bless bar and text, the
// attribute rows of the next step, the state byte and the automatic timer, and the steps
// of the checks before an attempt and of the answers that the feature's panel puts
// together.

#include <cstddef>
#include <initializer_list>
#include <list>
#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWidgetForm.h"

class CCBackPackItemUpdate;
class COtherShow;

namespace Dax {

class CButton;
class CDataParse;
class CProgressUI;
class CStaticText;
struct SCommonAttr;
struct ShopItemInfo;

// The last entry of the gold mall's material page (2, 2) that sells the item; null when
// the page or the entry is missing.
const ShopItemInfo* LegendMallEntry(int item);
// Request 105201 for a count of the entry.
void SendLegendMallPurchase(const ShopItemInfo& entry, int count);
// The table's text of an id, or the fallback when the table lacks it.
std::string LegendText(int id, const char* fallback);
// A label rising from (half the window's width, delta y) by (delta x, delta y + offset)
// over one second, kept in `shows` until it is done; nothing without a window.
bool LegendRiseNotice(CWidgetForm* window, std::list<COtherShow*>& shows, const std::string& text, float dx,
                      float dy, float offset);
void LegendPostInts(unsigned int id, std::initializer_list<int> values);
// The six values of a common attribute record in the order of the break panels' rows:
// columns 3, 8, 4, 5, 6 and 7.
void CommonRowValues(const SCommonAttr& attr, int out[6]);

// A test of the feature logic's instance (the material or the money test); false without one.
template <class Logic, class... Out>
bool LegendLogicTest(bool (Logic::*test)(Out&...) const, Out&... out)
{
    Logic* logic = Logic::GetInstance();
    return logic && (logic->*test)(out...);
}

class CLegendBreakPanel : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/star_qianghua.ui"
    static constexpr float kAutoDelay = 0.3f;

    // The notices go, the window leaves its parent, the listeners are dropped.
    ~CLegendBreakPanel() override;

    // The window over parent with its five widgets, the rows, the bless value and the
    // buttons; true when the panel is ready (a panel built once stays as it is).
    bool InitUI(CWidgetForm*& parent);
    virtual void SetData() = 0;
    virtual void SetBless(int bless) = 0;
    virtual void AutoBreak() = 0;

    CWidgetForm* GetForm() const { return m_pForm.get(); }
    float GetAutoTimer() const { return m_fAutoBreakTime; }
    CButton* GetStartButton() const { return m_pStartBreakBtn; }
    CButton* GetAutoButton() const { return m_pAutoBreakBtn; }
    CButton* GetStopButton() const { return m_pStopBreakBtn; }
    CProgressUI* GetProgress() const { return m_pProgress; }
    const std::list<COtherShow*>& GetNotices() const { return m_listNotice; }

protected:
    enum : unsigned char { kAutoBit = 1, kAwaitBit = 2 };

    // What differs between the feature's panels.
    struct SKind {
        void (*log)(const char* line);  // null: the panel writes no lines
        const char* noParent;
        const char* noLayout;
        const char* noWidget;
        const char* noTemplate;   // the short material has no item template
        const char* shortAnswer;  // the answer is cut
        WidgetCallBack start, automatic, stop;
        unsigned int close;       // the message that asks the window to delete the panel
        bool wrapLabels;          // every label set wraps at its own width
    };
    explicit CLegendBreakPanel(const SKind& kind);

    // The panel made for T, or null (a panel that fails to build is deleted).
    template <class T>
    static T* Made(T* panel, CWidgetForm*& parent)
    {
        if (!panel->InitUI(parent)) {
            delete panel;
            return nullptr;
        }
        return panel;
    }

    // The bless value the panel opens with.
    virtual int HeldBless() const = 0;
    // Listeners the panel keeps from InitUI on.
    virtual void ListenForChanges() {}
    // The feature's material and money tests.
    virtual bool MaterialsHeld(int& item, int& need) const = 0;
    virtual bool MoneyHeld(int& money) const = 0;
    // Buys a short material from the gold mall; true when the purchase was sent.
    virtual bool BuyMaterial(int item, int count);
    // The bless gained as a percentage of the limit; false when it cannot be known (no
    // progress notice then, and no next attempt).
    virtual bool GainedPercent(int gained, double& percent) const { (void)gained, (void)percent; return false; }

    void Log(const char* line) const;
    // Stores the state; the start and automatic buttons are usable exactly while the
    // automatic bit is clear.
    void SetStateByte(unsigned char state);
    void EnableButtons(bool automatic);
    // "static_txt3"-"static_txt9", "addstatic_txt3"-"addstatic_txt9" and "static_txt2";
    // false when one is missing.
    bool RowTexts(CStaticText* texts[15]) const;
    // Six rows: each text id filled with the current value, the gain to the next step beside it.
    void FillRows(CStaticText* const texts[15], const int now[6], const int then[6]) const;
    // A label's text, wrapped at the label's own width where the panel's kind asks for that.
    void SetLabel(CStaticText* label, const std::string& text) const;
    // The bar and the text 109610032 of a percentage, the text held to bytes.
    void ShowBless(float percent, std::size_t bytes);
    // The notice of a short material with a count and the quick-buy dialog (59) with
    // another; false when the material has no item template (nothing is told then).
    bool TellShortMaterial(int item, int shown, int quickBuy, std::size_t bytes);
    void TellShortMoney(int money);
    // The test before an attempt of a panel that waits for a bought material: the material
    // (item 20516 counted from record 40 on), bought when the player asked for that, and
    // the money; a failed test without a purchase on its way ends the automatic mode.
    bool MeetOrAwaitPurchase(int record, std::size_t noticeBytes);
    // A bag change while a purchase is on its way (the event names the bought material or
    // no item): once the material is there the wait ends and the attempt that waited is
    // made, automatic or the start button's.
    void ResumeAfterPurchase(CCBackPackItemUpdate& event);
    // A success clears the automatic purchases and closes the panel: true.
    bool TakeSuccess(int result);
    // The experience gained rising over the panel, text 100420008 for none.
    void RiseExperience(int exp, bool noneAtZeroOnly);
    // The answer of a panel that waits for bought materials: result, bless value, bless
    // gained, experience; in the automatic mode the next attempt is timed.
    void TakeAnswer(CDataParse& in, std::size_t progressBytes);
    // One frame of the automatic timer: an attempt once it has run out.
    void RunTimer(float dt);
    void DropFinishedNotices();
    void SetTimer(float seconds) { m_fAutoBreakTime = seconds; }
    // In the automatic mode the next attempt comes after kAutoDelay.
    void TimeNextAttempt();
    void Close() const;
    // The automatic button: the automatic mode and its first attempt at once.
    void StartAutomatic();
    // The stop button: the automatic mode ends and the panel asks to be closed.
    void StopAndClose();

    engine::RefPtr<CWidgetForm> m_pForm;
    CButton* m_pStartBreakBtn = nullptr;
    CButton* m_pAutoBreakBtn = nullptr;
    CButton* m_pStopBreakBtn = nullptr;
    CStaticText* m_pProgressTxt = nullptr;
    CProgressUI* m_pProgress = nullptr;
    std::list<COtherShow*> m_listNotice;
    unsigned char m_cStatu = 0;
    float m_fAutoBreakTime = -1.f;
    int m_nAwaitedItem = 0;  // the material a purchase is on its way for
    CListenerSet m_listeners;

private:
    CLegendBreakPanel(const CLegendBreakPanel&) = delete;
    CLegendBreakPanel& operator=(const CLegendBreakPanel&) = delete;

    const SKind& m_kind;
};

} // namespace Dax
