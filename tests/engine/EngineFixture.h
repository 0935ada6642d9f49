#pragma once
#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

// A fresh director per test; after teardown every engine object must be gone.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        m_liveBefore = engine::Object::liveCount();
        director()->setFrameSize(960.f, 640.f);
        director()->setDesignResolutionSize(960.f, 640.f);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    // A running scene to put nodes in.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }
    void frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) director()->frame(dt);
    }

private:
    long m_liveBefore = 0;
};
