/*
 * Writes a backtrace to a file on a fatal signal, then lets the signal take its earlier course.
 * `CollectCrashReports` stores the path before it installs the handlers, since one may run at any
 * moment after that; later calls only change the path.
 */
#include "engine/platform/outside/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <string_view>

namespace zv {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;

// The handler may not allocate, and needs a stack of its own to outlive a stack overflow.
std::array<char, PATH_MAX> reportPath;
std::array<char, 64 * 1024> handlerStack;
std::array<struct sigaction, NSIG> earlierHandlers;

void WriteText(int file, std::string_view text) {
    [[maybe_unused]] const auto written = write(file, text.data(), text.size());
}

void OnFatalSignal(int signal) {
    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file >= 0) {
        WriteText(file, "Fatal signal SIG");
        // Gives the name without its prefix, such as "SEGV", which completes the "SIG" written
        // before.
        WriteText(file, sigabbrev_np(signal));
        WriteText(file, "\n");
        std::array<void*, kMaxFrames> frames;
        // Writes straight to the file, where `backtrace_symbols` would allocate.
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kMaxFrames), file);
        close(file);
    }
    // Must come before `raise`, or the signal would return to this handler endlessly. It is
    // blocked while the handler runs, so the raised one is delivered on return, to the earlier
    // handler or the default action.
    sigaction(signal, &earlierHandlers[signal], nullptr);
    raise(signal);
}

void InstallHandlers() {
    void* frame = nullptr;
    backtrace(&frame, 1);  // The first call loads the unwinder, which a handler must not do.

    const stack_t stack{.ss_sp = handlerStack.data(), .ss_flags = 0, .ss_size = handlerStack.size()};
    stack_t present{};
    // A stack that the thread already has is left in place.
    if (sigaltstack(nullptr, &present) == 0 && (present.ss_flags & SS_DISABLE)) sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : kFatalSignals) sigaction(signal, &action, &earlierHandlers[signal]);
}

}  // namespace

void CollectCrashReports(const std::string& path) {
    if (path.empty() || path.size() >= reportPath.size()) return;
    // Installing twice would record `OnFatalSignal` as its own earlier handler, and a crash would
    // never end.
    const bool isFirstCall = reportPath.front() == '\0';
    // `copy` returns the length, the place for the terminator; the check above has left room for
    // it.
    reportPath[path.copy(reportPath.data(), path.size())] = '\0';
    if (isFirstCall) InstallHandlers();
}

}  // namespace zv
