/*
 * Carries log messages from a sink to a text file and a list on the screen. HandleLog appends to
 * the file at once but only queues for the list; OnLateUpdate turns the queue into entries and
 * stops the clock at an error. A failed write travels the same way, as a flag that is reported
 * late in the frame.
 */
#include "devtools/log/log_viewer.h"

#include <fmt/chrono.h>

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/settings/game_constants.h"

namespace zv::Testing {
namespace {

constexpr std::string_view kProductName = "Zavozoder";

/// The log as an event, which a component can join without owning a sink.
struct LogFeed : System {
    Event<const zv::LogEntry&> written;
    LogSink sink{[this](const zv::LogEntry& message) { written(message); }};
};

struct TypeStyle {
    std::string_view name;
    Color color;
};

TypeStyle StyleOf(LogType type) {
    switch (type) {
        case LogType::Error: return {"Error", Rgb(0xff0000)};
        case LogType::Assert: return {"Assert", Rgb(0xff00ff)};
        case LogType::Warning: return {"Warning", Rgb(0xffeb04)};
        case LogType::Exception: return {"Exception", Rgb(0xff0000)};
        case LogType::Message: break;
    }
    // Plain messages leave the switch and end up here, as does a value outside the enum.
    return {"Log", kWhite};
}

/// The wall clock is local already, so it is split up without a time zone.
std::tm Now() {
    return fmt::gmtime(std::chrono::floor<std::chrono::seconds>(Time::wallClock()).time_since_epoch().count());
}

}  // namespace

void LogEntry::SetMe(const std::string& condition, const std::string& stackTrace, LogType type) {
    TextComponent->text = fmt::format("{}\n{}", condition, stackTrace);
    TextComponent->color = StyleOf(type).color;
}

void LogEntry::CopyToClipBoard() const {
    SetClipboardText(TextComponent->text);
}

void LogViewer::OnStart() {
    // Logged before the viewer joins the feed, so this line appears in neither its list nor its
    // file.
    Log::Info("saveLogsInFile: {}", saveLogsInFile);
    if (showConsole || saveLogsInFile) {
        KeepAcrossScenes(object());
        Use<LogFeed>().written.Add(*this, &LogViewer::Hear);
    }
    // Comes after joining, so the message with the path is itself written to the new file.
    if (saveLogsInFile) ChooseFile();
    toggleConsoleButton->SetActive(showConsole);
    brakePointButton->SetActive(showConsole);
}

void LogViewer::OnDisable() {
    Use<LogFeed>().written.Remove(self());
}

void LogViewer::ChooseFile() {
    logFilePath = DataPath(fmt::format("{} log_{:%Y%m%d_%H%M%S}.txt", kProductName, Now()));
    if (logFilePath.empty()) {
        // Cleared before the error is logged; otherwise HandleLog would try to append that error
        // to an empty path.
        saveLogsInFile = false;
        return Log::Error("There is no data folder for the log file");
    }
    Log::Info("Log file path: {}", logFilePath);
}

void LogViewer::HandleLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (showConsole) unlisted_.push_back({type, condition, stackTrace});
    if (!saveLogsInFile) return;
    const std::string lines =
        fmt::format("[{:%Y-%m-%d %H:%M:%S}] [{}] {}\n{}\n\n", Now(), StyleOf(type).name, condition, stackTrace);
    if (AppendToFile(logFilePath, lines)) return;
    // One failure ends the writing for good, so a full disk is not tried again with each message
    // and is reported once.
    saveLogsInFile = false;
    // What is logged from inside a sink reaches no sink, so the report has to wait.
    hasUnreportedFailure_ = true;
}

void LogViewer::OnLateUpdate() {
    // Logged before the queue is taken, so with the console on the report is listed in this same
    // pass.
    if (std::exchange(hasUnreportedFailure_, false)) Log::Error("Cannot write the log file {}", logFilePath);
    // The queue is swapped for an empty one first. Whatever is logged while entries are being made
    // lands in the new queue and waits for the next frame, without disturbing this loop.
    for (const zv::LogEntry& message : std::exchange(unlisted_, {})) {
        List(message);
        // Only this type pauses; asserts and exceptions are listed and the game goes on.
        if (message.type == LogType::Error) PauseForError();
    }
}

void LogViewer::List(const zv::LogEntry& message) const {
    const Ref<Object> entry = Instantiate(logEntryTemplate, logEntryContainer);
    entry->Get<LogEntry>()->SetMe(message.text, message.where, message.type);
    entry->SetActive(true);
    // Each call adds one entry, so removing one is enough: with a maxEntries of 999, the 1000th
    // pushes out the first child.
    if (logEntryContainer->childCount() > maxEntries) DestroyNow(logEntryContainer->child(0));
}

void LogViewer::PauseForError() {
    // Further errors during a pause do not stop the clock again, so the single Resume in resumeApp
    // matches a single Stop.
    if (std::exchange(isErrorPaused, true)) return;
    Time::Stop(*this);
    ShowWindow();
}

void LogViewer::ToggleLogs() const {
    logWindow->activeSelf() ? logWindow->SetActive(false) : ShowWindow();
}

void LogViewer::ShowWindow() const {
    logWindow->SetActive(true);
    if (const auto view = logEntryContainer->GetUpward<ui::ScrollView>()) view->SetProgress(1);
}

void LogViewer::AddBrakePoint() const {
    Log::Error("x⸑x ☢ {} \n☢ x⸑x", GameConstants::GiveInfo());
}

void LogViewer::ClearLog() const {
    // Goes through a snapshot, because DestroyNow changes the list of children during the loop.
    for (const Ref<Object>& entry : logEntryContainer->ChildrenSnapshot()) DestroyNow(entry);
}

void LogViewer::resumeApp() {
    if (std::exchange(isErrorPaused, false)) Time::Resume(*this);
}

}  // namespace zv::Testing
