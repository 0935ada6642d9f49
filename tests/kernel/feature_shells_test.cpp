// The feature singletons the kernel creates and deletes, and the script interpreter.

#include <functional>
#include <memory>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "Engine/Alert.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "Logic/zone/ZoneManager.h"
#include <gtest/gtest.h>

using namespace Dax;

namespace {

// Makes one instance, reads the registered one, deletes one.
struct SShell {
    const char* name;
    // The instances travel as void pointers so that one list can hold unrelated classes.
    std::function<void*()> make;
    std::function<void*()> instance;
    std::function<void(void*)> drop;
};

// The lambdas capture nothing but are compiled for T. Since make turns a T pointer into void, drop
// must cast back to that same T before deleting, or the wrong destructor would run.
template <class T>
SShell Shell(const char* name)
{
    return SShell{name, [] { return static_cast<void*>(new T()); },
                  [] { return static_cast<void*>(T::GetInstance()); },
                  [](void* p) { delete static_cast<T*>(p); }};
}

const std::vector<SShell>& Shells()
{
    static const std::vector<SShell> all = {
        Shell<CRealmBreakDataMgr>("CRealmBreakDataMgr"), Shell<CRealmBasicDataMgr>("CRealmBasicDataMgr"),
        Shell<CCollectLogic>("CCollectLogic"),           Shell<CHorseWeaponLogic>("CHorseWeaponLogic"),
        Shell<CZoneManager>("CZoneManager"),
        Shell<CLuaManager>("CLuaManager"),
    };
    return all;
}

// The alert history is not cleared in these tests, so callers compare with a count taken
// beforehand.
size_t AssertBoxes() { return engine::Alert::countWithTitle("Assert error"); }

TEST(FeatureSingletons, RegisterOnConstructionAndClearOnDeletion)
{
    for (const SShell& s : Shells()) {
        SCOPED_TRACE(s.name);
        // Holds only if nothing before left an instance behind, which is why the loops here delete
        // what they make.
        ASSERT_EQ(s.instance(), nullptr);
        void* made = s.make();
        EXPECT_EQ(s.instance(), made);
        s.drop(made);
        EXPECT_EQ(s.instance(), nullptr);
    }
}

TEST(FeatureSingletons, SecondConstructionIsReportedAndTheLaterOneRegistered)
{
    for (const SShell& s : Shells()) {
        SCOPED_TRACE(s.name);
        size_t before = AssertBoxes();
        void* first = s.make();
        EXPECT_EQ(AssertBoxes(), before);
        void* second = s.make();
        EXPECT_EQ(AssertBoxes(), before + 1);
        // Registration moves to the later instance while the first is still alive and has to be
        // deleted separately.
        EXPECT_EQ(s.instance(), second);
        // Deleting the one no longer registered leaves the registered one alone.
        s.drop(first);
        EXPECT_EQ(s.instance(), second);
        s.drop(second);
        EXPECT_EQ(s.instance(), nullptr);
    }
}

TEST(FeatureSingletons, DeletionThroughTheObjectBaseReachesTheFeature)
{
    // The kernel deletes these through their virtual destructor.
    std::unique_ptr<CObjectBase> logic(new CHorseWeaponLogic());
    EXPECT_NE(CHorseWeaponLogic::GetInstance(), nullptr);
    // reset takes the new zone manager, already constructed, before it deletes the old object, so
    // both exist for a moment.
    logic.reset(new CZoneManager());
    EXPECT_EQ(CHorseWeaponLogic::GetInstance(), nullptr);
    logic.reset();
    EXPECT_EQ(CZoneManager::GetInstance(), nullptr);
}

TEST(ScriptInterpreter, StateRunsScriptsWithTheStandardLibraries)
{
    CLuaManager lua;
    lua_State* state = lua.GetState();
    ASSERT_NE(state, nullptr);
    // A result of 0 means success, with the returned value on top of the stack. The script calls
    // string.format, so it would fail in a state without the string library.
    ASSERT_EQ(luaL_dostring(state, "return string.format('%d', 6 * 7)"), 0);
    EXPECT_STREQ(lua_tostring(state, -1), "42");
    // Takes the result off again and leaves the stack as it was found.
    lua_pop(state, 1);
}

} // namespace
