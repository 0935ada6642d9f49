/*
 * Tracks playback purely as state in one instance created on first use. Effects pile up in a list,
 * where stopping marks an entry but keeps it, while music is a single path with playing and
 * looping flags.
 */
#include "Engine/AudioEngine.h"

namespace engine {

namespace {
AudioEngine* s_audio = nullptr;
}

AudioEngine* AudioEngine::getInstance() {
    if (!s_audio) s_audio = new AudioEngine();
    return s_audio;
}

void AudioEngine::destroyInstance() {
    delete s_audio;
    s_audio = nullptr;
}

unsigned int AudioEngine::playEffect(const std::string& path, bool loop) {
    if (path.empty()) return 0;
    Effect e;
    e.id = m_nextId++;
    e.path = path;
    e.loop = loop;
    m_effects.push_back(e);
    return e.id;
}

void AudioEngine::stopEffect(unsigned int id) {
    for (Effect& e : m_effects)
        if (e.id == id) e.stopped = true;
}

void AudioEngine::stopAllEffects() {
    for (Effect& e : m_effects) e.stopped = true;
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    if (path.empty()) return;
    m_music = path;
    m_musicLoop = loop;
    m_musicPlaying = true;
}

void AudioEngine::stopBackgroundMusic() { m_musicPlaying = false; }

// Path and loop flag stay, so resumeBackgroundMusic can pick the same music up again.
void AudioEngine::pauseBackgroundMusic() { m_musicPlaying = false; }

void AudioEngine::resumeBackgroundMusic() {
    if (!m_music.empty()) m_musicPlaying = true;
}

void AudioEngine::end() {
    stopAllEffects();
    stopBackgroundMusic();
    m_ended = true;
}

// m_nextId is not reset, so an id handed out earlier will not soon name a new effect.
void AudioEngine::clearHistory() {
    m_effects.clear();
    m_preloaded.clear();
}

}  // namespace engine
