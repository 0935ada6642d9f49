#pragma once
// Audio engine stand-in: nothing is heard; it records the effects played and the state
// of the background music so that callers can be checked.

#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    struct Effect {
        unsigned int id = 0;
        std::string path;
        bool loop = false;
        bool stopped = false;
    };

    static AudioEngine* getInstance();
    static void destroyInstance();

    // Ids start at 1; an empty path plays nothing and gives 0.
    unsigned int playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void preloadEffect(const std::string& path) { m_preloaded.push_back(path); }
    void setEffectsVolume(float v) { m_effectsVolume = v; }
    float getEffectsVolume() const { return m_effectsVolume; }

    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return m_musicPlaying; }
    const std::string& getBackgroundMusic() const { return m_music; }
    bool isBackgroundMusicLooping() const { return m_musicLoop; }
    void setBackgroundMusicVolume(float v) { m_musicVolume = v; }
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    // Stops everything; later calls are still recorded.
    void end();
    bool isEnded() const { return m_ended; }

    const std::vector<Effect>& effects() const { return m_effects; }
    const std::vector<std::string>& preloaded() const { return m_preloaded; }
    void clearHistory();

private:
    AudioEngine() = default;
    std::vector<Effect> m_effects;
    std::vector<std::string> m_preloaded;
    unsigned int m_nextId = 1;
    float m_effectsVolume = 1.f;
    float m_musicVolume = 1.f;
    std::string m_music;
    bool m_musicPlaying = false;
    bool m_musicLoop = false;
    bool m_ended = false;
};

}  // namespace engine
