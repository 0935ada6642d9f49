#ifndef VALTO_LOGIC_GAMEUI_CGAMEUILOGIC_H
#define VALTO_LOGIC_GAMEUI_CGAMEUILOGIC_H

namespace Dax {

// The UI hub: a member object of the game world. It starts when the hero's
// data arrives and hands UI and server messages to the panel that owns them.
class CGameUILogic
{
public:
    CGameUILogic();
    ~CGameUILogic();

    void Init();
    void update(float dt);
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsInited() const { return m_bInited; }

private:
    CGameUILogic(const CGameUILogic&) = delete;
    CGameUILogic& operator=(const CGameUILogic&) = delete;

    bool m_bInited;
};

} // namespace Dax

#endif
