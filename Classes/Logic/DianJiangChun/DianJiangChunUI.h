#pragma once
// The luck-draw panel ("ui/pointdownlip.ui"): six slots each land on one of six
// outcomes; the slots on outcome 0 are counted and their reward in true qi is received.
// The server decides every result and keeps every count (116101); the panel shows what it
// is sent, shuffles the icons while a draw or a change of luck waits on its timer, flies
// the outcome-0 icons to the total on a receipt and sends the four requests of module 116.

#include <functional>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CObjectBase.h"

class COneAnimationShow;

namespace engine {
struct Vec2;
}

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// The draw state as the server last sent it.
struct SDianJiangChunInfo {
    int nFirst = 0;        // kept, not read
    int nReward = 0;       // true qi of the current result; below 1: no draw yet
    int nTotal = 0;        // shown as it is
    unsigned char nDrawsUsed = 0;
    unsigned char nDrawsAllowed = 0;
    unsigned char nFreeUsed = 0;
    unsigned char nFreeAllowed = 0;
    std::vector<int> slotIds;  // ascending, outcome 0 first
};

class CDianJiangChunUI : public CObjectBase
{
public:
    static const int kSlots = 6;
    static const char* const kLayout;  // "ui/pointdownlip.ui"
    static const char* const kSheet;   // "ui/pointdownlip.plist"
    // The item a paid change of luck spends.
    static const int kChangeItem = 18188;
    static constexpr float kDrawWait = 1.0f;
    static constexpr float kChangeWait = 0.5f;
    static constexpr float kReceiveWait = 1.0f;
    static constexpr float kFlightTime = 0.8f;

    // A non-negative draw; the panel's own generator, seeded once. Null restores it.
    typedef std::function<long()> RandomSource;
    static void SetRandomSource(RandomSource source);

    CDianJiangChunUI();
    ~CDianJiangChunUI() override;

    // Builds the panel and asks for the state; a failure posts 501.
    void CreateUI();
    // 500: a paid change of luck; 116101: the draw state.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void OnStartDJCBtnClicked(CWidget* widget);
    void OnReceiveBtnClicked(CWidget* widget);
    void OnChangeLuckBtnClicked(CWidget* widget);
    void OnCloseBtnClick(CWidget* widget);

    // The control points of a flight from start to end, from four draws; an axis on which
    // both points lie (a span that truncates to 0) gets no offset.
    static void FlightControlPoints(const engine::Vec2& start, const engine::Vec2& end, const long draws[4],
                                    engine::Vec2& first, engine::Vec2& second);

    // ---- read by tests and the demo's summary ----
    CWidgetForm* GetForm() const { return m_pForm; }
    const SDianJiangChunInfo& GetInfo() const { return m_info; }
    int GetZeroCount() const { return m_nZeroCount; }
    float GetRequestTimer() const { return m_fRequestTimer; }
    bool IsRequestPending() const { return m_bPending; }
    float GetReceiveTimer() const { return m_fReceiveTimer; }
    bool IsReceivePending() const { return m_bReceive; }
    CStaticImage* GetIcon(int slot) const { return _In(slot) ? m_pIcon[slot] : nullptr; }
    CStaticImage* GetFrame(int slot) const { return _In(slot) ? m_pFrame[slot] : nullptr; }
    COneAnimationShow* GetRerollEffect(int slot) const { return _In(slot) ? m_pReroll[slot].get() : nullptr; }
    COneAnimationShow* GetZeroEffect(int slot) const { return _In(slot) ? m_pZero[slot].get() : nullptr; }
    COneAnimationShow* GetFlyEffect(int slot) const { return _In(slot) ? m_pFly[slot].get() : nullptr; }
    COneAnimationShow* GetDrawEffect() const { return m_pDrawEffect.get(); }
    COneAnimationShow* GetDrawHint() const { return m_pDrawHint.get(); }
    COneAnimationShow* GetReceiveHint() const { return m_pReceiveHint.get(); }
    COneAnimationShow* GetChangeHint() const { return m_pChangeHint.get(); }

private:
    CDianJiangChunUI(const CDianJiangChunUI&) = delete;
    CDianJiangChunUI& operator=(const CDianJiangChunUI&) = delete;

    static bool _In(int slot) { return slot >= 0 && slot < kSlots; }

    bool InitUI();
    bool InitContentTxt();
    void SetClientViewInfo(const void* payload, unsigned int length);
    void SendMsgDiangJiangChun();
    void RandomSelectImg();
    engine::RefPtr<COneAnimationShow> CreateStartSprite(CButton* button);
    void Clear();

    void _Pending(unsigned int request, float wait);
    static void _Remove(engine::RefPtr<COneAnimationShow>& effect);

    CWidgetForm* m_pForm;
    CStaticText* m_pDescription;  // static_txt_ts4_cx
    CStaticText* m_pTotal;        // static_txt_zqzl
    CWidgetForm* m_pUpper;        // form_zhongsezi
    CStaticImage* m_pFrame[kSlots];
    engine::RefPtr<COneAnimationShow> m_pReroll[kSlots];
    engine::RefPtr<COneAnimationShow> m_pDrawEffect;
    CWidgetForm* m_pLower;    // form_xiagezi
    CStaticText* m_pCount;    // static_txt_xcsl
    CStaticText* m_pReward;   // static_txt_hdzq
    CStaticImage* m_pIcon[kSlots];
    engine::RefPtr<COneAnimationShow> m_pZero[kSlots];
    engine::RefPtr<COneAnimationShow> m_pFly[kSlots];
    engine::RefPtr<COneAnimationShow> m_pDrawHint;
    engine::RefPtr<COneAnimationShow> m_pReceiveHint;
    engine::RefPtr<COneAnimationShow> m_pChangeHint;
    CButton* m_pDrawBtn;
    CButton* m_pReceiveBtn;
    CButton* m_pChangeBtn;
    CButton* m_pCloseBtn;
    SDianJiangChunInfo m_info;
    float m_fRequestTimer;
    CDataBuff m_pending;
    bool m_bPending;
    int m_nZeroCount;
    float m_fReceiveTimer;
    bool m_bReceive;
    bool m_bSheet;
};

} // namespace Dax
