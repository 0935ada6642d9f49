#pragma once
// The logic behind the role panel's strengthen page: it asks for the strengthening state
// of every piece once, keeps the server's bless records in the shared cache, applies
// strengthen and stage-up results to the worn piece and plays the success effect, and owns
// the page's two side panels (the preview and the recommendation), at most one at a time.
// The hub makes it on 61 while the role panel stands and deletes it on 62.

#include <list>
#include <memory>

#include "SDK/core/CObjectBase.h"
#include "Utility/CGlobalInstanceMsg.h"

class COtherShow;

namespace Dax {

class CStrengthPreview;
class CStrengthRecommend;

// One strengthen or stage-up result (130101, 130102) read whole.
struct SStrengthResult {
    unsigned char cOutcome = 0;  // 1: the attempt succeeded
    EquipStrengInfo info;
};

class CStrengthLogic : public CObjectBase
{
public:
    static const char* const kEffectFolder;  // the success effect, also its effect key
    static constexpr int kStrengthenEffectZ = 999;

    // Sends 130204.
    CStrengthLogic();
    ~CStrengthLogic() override;

    // Local 63-66; server 130101, 130102, 130104, 130105. Other ids are ignored.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Deletes the success effects that are done.
    void Update(float dt);

    void CreateStrengthPreviewUI();
    void DestroyStrengthPreviewUI();
    void CreateStrengthRecommendUI();
    void DestroyStrengthRecommendUI();

    // The readers of 130101, 130102 and 130104. A short or garbled message is logged and
    // changes neither the worn piece nor the cache.
    void StrengRet(const void* payload, unsigned int length);
    void StageUpRet(const void* payload, unsigned int length);
    void StrengState(const void* payload, unsigned int length);

    // 130101/130102 without touching anything: the result fields behind the whole piece
    // record, whatever its template. False for a short or garbled message.
    static bool ReadResult(const void* payload, unsigned int length, SStrengthResult& out);
    // 130104 into a list; false (out empty) for a short or garbled message.
    static bool ReadState(const void* payload, unsigned int length, std::list<EquipStrengInfo>& out);

    CStrengthPreview* GetPreview() const { return m_pPreview.get(); }
    CStrengthRecommend* GetRecommend() const { return m_pRecommend.get(); }
    size_t GetEffectCount() const { return m_effects.size(); }
    const std::list<COtherShow*>& GetEffects() const { return m_effects; }

private:
    CStrengthLogic(const CStrengthLogic&) = delete;
    CStrengthLogic& operator=(const CStrengthLogic&) = delete;

    void _ApplyResult(const void* payload, unsigned int length, bool strengthen);
    void _PlaySuccess(bool strengthen);

    std::unique_ptr<CStrengthRecommend> m_pRecommend;
    std::unique_ptr<CStrengthPreview> m_pPreview;
    std::list<COtherShow*> m_effects;
};

} // namespace Dax
