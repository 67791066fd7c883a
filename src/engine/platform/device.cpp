/*
 * Reports facts about the machine and passes clipboard, browser and rumble requests on to SDL.
 * `HasDesktop` decides whether those requests leave the program: without a desktop the clipboard
 * is a text held by the world, an address is only logged, and no rumble device is opened.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace zv {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

/// In the order of `Haptic`.
constexpr Rumble kRumbles[] = {{1, 400},    {0.2f, 20}, {0.5f, 120}, {0.6f, 180},
                               {0.9f, 260}, {0.3f, 30}, {0.6f, 50},  {1, 80}};

/// Stands in for the desktop's clipboard in a run without a window.
struct LocalClipboard : System {
    std::string text;
};

// SDL names no driver until its video part has started, and that counts as no desktop too.
bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

SystemInfo::SystemInfo() : applicationVersion(ZV_VERSION), systemMemoryMb(SDL_GetSystemRAM()) {
    utsname names{};
    uname(&names);
    operatingSystem = fmt::format("{} {}", names.sysname, names.release);
}

int ResidentMemoryMb() {
    long pages = 0;
    // Skips the first number, the total size, and takes the second, the resident pages. If the
    // file cannot be read, `pages` stays 0 and so does the answer.
    std::sscanf(ReadFile("/proc/self/statm").value_or("").c_str(), "%*d %ld", &pages);
    // The product is taken before the shift: 25600 pages of 4096 bytes are 104857600 bytes, which
    // gives 100.
    return static_cast<int>(pages * sysconf(_SC_PAGESIZE) >> 20);
}

double ThreadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

void SetClipboardText(const std::string& text) {
    Use<LocalClipboard>().text = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string ClipboardText() {
    if (!HasDesktop()) return Use<LocalClipboard>().text;
    // SDL allocates this text and leaves the caller to free it. The temporary owner does so only
    // after the returned string has been copied from it.
    return std::unique_ptr<char, void (*)(void*)>(SDL_GetClipboardText(), SDL_free).get();
}

void OpenAddress(const std::string& address) {
    if (address.empty()) return;
    Log::Info("Opening {}", address);
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

Haptics::Haptics() {
    // Leaving early keeps `device_` null and `supported` false.
    if (!HasDesktop() || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
    SDL_Haptic* device = SDL_HapticOpen(0);
    // Kept even if rumble then fails to start, so that the destructor still closes it.
    device_ = device;
    supported = device && SDL_HapticRumbleInit(device) == 0;
}

Haptics::~Haptics() {
    if (device_) SDL_HapticClose(static_cast<SDL_Haptic*>(device_));
}

void Haptics::Play(Haptic kind) {
    // Counted before the device is looked at, so plays add up on a machine without rumble as well.
    ++playCount;
    // The kind is an index into the table: `Selection` is 1, a strength of 0.2 for 20 ms. A new
    // kind needs a row at the same place.
    const Rumble rumble = kRumbles[static_cast<int>(kind)];
    if (device_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_), rumble.strength, rumble.milliseconds);
}

}  // namespace zv
