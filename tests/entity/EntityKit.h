/*
 * Lets a test drive the entity base class and see what it did through public fields.
 * CreateShowObject supplies the show that the base class then works with, and Show returns it
 * under its test type, so a test can set the hit result or read the opacity.
 */
#pragma once
// A display object with a settable hit test, size and opacity, and an entity
// that counts the hooks the base class calls.

#include <functional>

#include "Eneity/Entity.h"
#include "Engine/Object.h"
#include "SDK/core/CEventDispatcher.h"
#include "ShowObject/ShowObject.h"

namespace entitytest {

class TestShow : public CAnimationShow {
public:
    static TestShow* create() { return engine::createAutoreleased<TestShow>(); }
    bool IsTouched(engine::Touch* touch) override {
        (void)touch;
        return hit;
    }
    // Kept here as well as passed on, so getOpacity returns exactly the last value set.
    void setOpacity(unsigned char o) override {
        opacity = o;
        CAnimationShow::setOpacity(o);
    }
    unsigned char getOpacity() const override { return opacity; }
    // Empty, so a test needs no animation data for it.
    void SetAnimation(int, int, int, int, float) override {}
    engine::Size GetObjectSize() override { return engine::Size(40.f, 80.f); }
    bool hit = true;
    unsigned char opacity = 255;
};

class TestEntity : public Dax::CEntity {
public:
    explicit TestEntity(unsigned long long id, Dax::EClassType type = Dax::ECT_ENTITY, bool withShow = true)
        : m_type(type), m_withShow(withShow) {
        _SetEntityID(id);
    }
    ~TestEntity() override {
        // The flag belongs to the test and must outlive the entity; it shows when an owner has
        // deleted it.
        if (deleted) *deleted = true;
    }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    void CreateShowObject() override {
        ++creates;
        // Counts each call but builds a show only if none is held. Without withShow the entity
        // stays bare, and Show returns null.
        if (m_withShow && !m_pShowObject) m_pShowObject = TestShow::create();
    }
    void ChangeShow(int reason) override {
        (void)reason;
        ++changeShows;
    }
    void OnTouched() override { ++touched; }
    void ActivityDoOver() override { ++doOvers; }
    void ResumeShow(Dax::EReplaceType type) override { resumed = type; }
    void Update(float dt) override {
        CEntity::Update(dt);
        ++updates;
        // Runs last, after the base update and the count.
        if (onUpdate) onUpdate();
    }
    void Wait(void* data) {
        ++waitCalls;
        lastData = data;
    }
    // The unchecked cast holds because CreateShowObject makes only this type.
    TestShow* Show() const { return static_cast<TestShow*>(m_pShowObject); }

    int creates = 0, changeShows = 0, touched = 0, doOvers = 0, updates = 0, waitCalls = 0;
    void* lastData = nullptr;
    Dax::EReplaceType resumed = Dax::ERT_NONE;
    bool* deleted = nullptr;
    std::function<void()> onUpdate;

private:
    Dax::EClassType m_type;
    bool m_withShow;
};

// The hero's shape as far as the wait action cares: class type 9 and a dispatcher.
class TestHero : public TestEntity, public CEventDispatcher {
public:
    explicit TestHero(unsigned long long id) : TestEntity(id, Dax::ECT_ROLE, false) {}
};

}  // namespace entitytest
