#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace zv {

/// What the game may ask about the machine: `Use<SystemInfo>()`. A desktop reports a full battery and ample memory.
/// Tests overwrite the fields.
struct SystemInfo : System {
    SystemInfo();

    std::string operatingSystem;
    std::string deviceModel = "Desktop";
    std::string applicationVersion;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 4096;
    /// 0 to 1.
    float batteryLevel = 1;
    bool internetReachable = true;
};

/// The memory that this process holds now.
int ResidentMemoryMb();
/// The processor time that the calling thread has used so far, in milliseconds.
double ThreadCpuMs();

void SetClipboardText(const std::string& text);
std::string ClipboardText();
/// Opens a web address in the player's browser. An empty address opens nothing, and so does a run without a window.
void OpenAddress(const std::string& address);

enum class Haptic { Vibrate, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Rumble, on the first device that has it: `Use<Haptics>()`.
class Haptics : public System {
public:
    Haptics();
    ~Haptics() override;

    void Play(Haptic kind);

    /// Tests may set it.
    bool supported = false;
    /// How many were played.
    int playCount = 0;

private:
    void* device_ = nullptr;
};

}  // namespace zv
