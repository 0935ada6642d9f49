#ifndef VALTO_SHOWOBJECT_GAMEGUIDE_H
#define VALTO_SHOWOBJECT_GAMEGUIDE_H

#include <set>

#include "SDK/core/Singleton.h"

namespace engine {
class Touch;
class Event;
} // namespace engine

namespace Dax {

// The tutorial and the function-unlock gate. What stands here so far: the gate
// every feature asks before it shows an unlockable function; the unlock
// messages and the tutorial steps come with the guidance feature.
class CGameGuide : public CSingleton<CGameGuide>
{
public:
    // The highlight mask stands with the HUD, above this layer: the game world
    // installs how the tutorial makes, closes and deletes it.
    struct SMaskHooks {
        void (*create)() = nullptr;   // when none exists
        void (*close)() = nullptr;    // when one exists
        void (*destroy)() = nullptr;
    };
    static void SetMaskHooks(const SMaskHooks& hooks);

    CGameGuide();
    ~CGameGuide();

    // True when the function is unlocked.
    bool GetFunIsOpen(int id) const { return m_open.count(id) != 0; }
    void SetFunOpen(int id, bool open);

    // The world's calls; the tutorial steps and their saved progress come with the
    // guidance feature.
    void Update(float dt);
    // Loads the tutorial progress.
    void load();
    // Every touch passes here first; the world ignores the answer.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);
    // Client 250 and 283.
    void CloseStrangeUI();
    void CloseActiveUI();
    // 167101: the function-state list.
    void DealFuncListState(const void* payload, unsigned int length);

private:
    CGameGuide(const CGameGuide&) = delete;
    CGameGuide& operator=(const CGameGuide&) = delete;

    std::set<int> m_open;
};

} // namespace Dax

#endif
