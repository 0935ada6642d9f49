#ifndef VALTO_SHOWOBJECT_CROLLIMAGE_H
#define VALTO_SHOWOBJECT_CROLLIMAGE_H

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Node.h"
#include "SDK/core/CObjectBase.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CRollImage;

typedef void (CObjectBase::*RollDoneCallback)(CRollImage*);

// What a new reel shows and how it rolls.
struct SRollImageParam {
    std::vector<std::string> pictures;  // sprite-frame names, else image files
    int16_t start = 0;
    int16_t target = -1;   // -1: the last picture
    uint8_t turns = 1;
    float speed = 60.0f;   // points per second; negative rolls downward
    int32_t tag = -1;
};

// A slot-machine reel of equal-sized pictures: rolls until it stands on the target
// picture after the asked passes, then calls its owner back once. The owner drives it
// with Update; it draws only inside its own rectangle.
class CRollImage : public engine::Node
{
public:
    // An autoreleased reel with anchor (0, 0), or null when a picture cannot be made.
    static CRollImage* Node(const SRollImageParam& param);

    CRollImage();
    ~CRollImage() override;

    template <class T>
    void SetRollDoneCallbackObj(T* object, void (T::*callback)(CRollImage*))
    {
        m_pCallbackObj = object;
        m_pCallback = static_cast<RollDoneCallback>(callback);
    }
    void SetRollDoneCallbackObj(CObjectBase* object, RollDoneCallback callback)
    {
        m_pCallbackObj = object;
        m_pCallback = callback;
    }
    void SetRollSpeed(float speed) { m_fSpeed = speed; }
    float GetRollSpeed() const { return m_fSpeed; }
    int GetFlag() const { return m_nTag; }

    bool ReRoll(int16_t start, int16_t target, uint8_t turns);
    // Shows a picture at rest; no callback follows.
    void SetStay(uint8_t index);
    void Update(float dt);
    void visit() override;

    // For owners and tests: where the reel stands.
    int GetCurrent() const { return m_nCurrent; }
    int GetTarget() const { return m_nTarget; }
    int GetTurnsLeft() const { return m_nTurnsLeft; }
    bool IsDone() const { return m_bDone; }
    bool IsStopped() const { return static_cast<uint8_t>(m_nCurrent) == m_nTarget && m_nTurnsLeft < 1; }
    const std::vector<engine::Sprite*>& GetPictures() const { return m_pictures; }

private:
    CRollImage(const CRollImage&) = delete;
    CRollImage& operator=(const CRollImage&) = delete;

    bool _Init(const std::vector<std::string>& pictures, int16_t start, int16_t target, uint8_t turns);
    void _LayOut(float y);

    std::vector<engine::Sprite*> m_pictures;
    CObjectBase* m_pCallbackObj;
    RollDoneCallback m_pCallback;
    int16_t m_nTurnsLeft;
    uint8_t m_nTarget;
    int16_t m_nCurrent;
    float m_fSpeed;
    int32_t m_nTag;
    bool m_bDone;
};

} // namespace Dax

#endif
