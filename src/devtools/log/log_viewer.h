#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv::Testing {

/// One message in the viewer's list.
class LogEntry : public Behaviour<LogEntry> {
public:
    Ref<ui::Text> TextComponent;

    void SetMe(const std::string& condition, const std::string& stackTrace, LogType type);
    void CopyToClipBoard() const;
};

/// Shows the log on the screen and appends it to a file in the data folder. An error pauses the game.
class LogViewer : public Behaviour<LogViewer> {
public:
    int maxEntries = 999;
    /// Switched off; it carries a `LogEntry`.
    Ref<Object> logEntryTemplate;
    Ref<Object> logEntryContainer;
    Ref<Object> logWindow;
    Ref<Object> toggleConsoleButton;
    Ref<Object> brakePointButton;
    /// A write that fails clears it.
    bool saveLogsInFile = true;
    bool showConsole = true;
    bool isErrorPaused = false;
    std::string logFilePath;

    /// Writes the file at once, so that a crash loses nothing. The list follows late in the frame, because a message
    /// can come from the middle of a layout or a copy, where no object may be made.
    void HandleLog(const std::string& condition, const std::string& stackTrace, LogType type);
    void ToggleLogs() const;
    /// Logs an error that says which menu, popup and step the game is in.
    void AddBrakePoint() const;
    void ClearLog() const;
    void resumeApp();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Hear(const zv::LogEntry& message) { HandleLog(message.text, message.where, message.type); }
    void ChooseFile();
    void List(const zv::LogEntry& message) const;
    void PauseForError();
    /// Opens it at the newest entry.
    void ShowWindow() const;

    std::vector<zv::LogEntry> unlisted_;
    bool hasUnreportedFailure_ = false;
};

}  // namespace zv::Testing
