#ifndef VALTO_KERNEL_APPDELEGATE_H
#define VALTO_KERNEL_APPDELEGATE_H

#include <string>

#include "SDK/core/Singleton.h"

// The application delegate: fixes the screen geometry, creates the main logic
// and carries the pause and resume of the whole client.
class AppDelegate : public Dax::CSingleton<AppDelegate>
{
public:
    // Target platforms as the engine numbers them; this build is Android.
    enum { kPlatformAndroid = 3, kPlatformIPhone = 4, kPlatformIPad = 5 };

    AppDelegate();
    virtual ~AppDelegate();

    virtual bool applicationDidFinishLaunching();
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();

    void setAndroid_sdcardpath(std::string path);

    // The design size chosen for a frame on a platform other than 4 and 5.
    static void DesignSizeForFrame(float frameWidth, float frameHeight, float* width, float* height);

private:
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
};

extern "C" {
// The renderer's start-up native without the JNI wrapping, for hosts without a VM.
void valto_nativeInit(int width, int height, const char* storagePath);
void valto_onPause();
void valto_onResume();
// The current game status (0 before the main logic exists).
int valto_gameStatus();
// Where a host's scripted tap on the widget of that name lands: 1 with its centre in
// view pixels (y down) when a tap could reach it (shown and enabled, in shown and
// enabled windows), else 0.
int valto_widgetCentre(const char* name, float* x, float* y);
// The HUD as the player sees it: one line per visible window of the widget registry
// with its form name, its design position and what the last frame drew of it. Writes
// at most size bytes (terminated) into out and returns the whole text's length, or 0
// while the game world's HUD is not up (out then untouched).
int valto_hudSummary(char* out, int size);
// The task tracker's line "task tracker: kind K, "title" "name" "progress"" (with the
// book's main task and "(hidden)" when it is), written as valto_hudSummary writes; 0
// while there is no tracker window.
int valto_taskTrackerLine(char* out, int size);
// 1 while the HUD's function-button row stands (built and shown), else 0.
int valto_hudRowUp();
// Deletes the delegate and with it the main logic.
void valto_shutdown();
}

#endif
