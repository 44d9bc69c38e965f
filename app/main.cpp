// Program entry: the command line's subcommands, else the editor's window.

#include <QApplication>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dialogs.h"
#include "app/first_paint.h"
#include "app/ui_language.h"
#include "app/main_window.h"
#include "keyfile/atomic_file.h"
#include "settings/hive_location.h"

namespace {

// An error that escapes an event handler is shown, and the window carries on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, keycard::Dialogs& dialogs) : QApplication(argc, argv), dialogs_(dialogs) {}

    // Every event goes through notify. An exception thrown in any handler is therefore caught here
    // and shown in a message box, not passed up through Qt's event loop. The event that threw then
    // reports false, as unhandled.
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            ShowError(error.what());
        } catch (...) {
            ShowError("unknown error");
        }
        return false;
    }

    void ShowError(const char* what) {
        // The message is parented to the active window, and that window may be null.
        dialogs_.message(activeWindow(), QString::fromUtf8(what), QStringLiteral("keycard"), keycard::Buttons::Ok);
    }

private:
    keycard::Dialogs& dialogs_;
};

}  // namespace

int main(int argc, char** argv) {
    keycard::IgnoreFileSizeSignal();
    // Skips argv[0], the program's name. When argc is 0, args is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // A measuring aid for bench/startup.py, left out of --help: quit as soon as the window has painted.
    const bool exitAfterStart = std::erase(args, std::string("--exit-after-start")) > 0;
    const keycard::CommandLineResult commandLine =
        keycard::RunCommandLine(args, std::cout, std::cerr, keycard::SystemLanguage());
    // A set exit code means the command line has finished the run by itself, and no window opens.
    if (commandLine.exitCode) return *commandLine.exitCode;

    keycard::QtDialogs dialogs;
    Application app(argc, argv, dialogs);
    keycard::UseLanguage(commandLine.language);
    try {
        const std::optional<std::string> registryOption =
            commandLine.registryPath.empty() ? std::nullopt : std::optional<std::string>(commandLine.registryPath);
        keycard::TForm1 form(dialogs, keycard::LocateHive(registryOption, keycard::SystemEnvironment),
                             commandLine.keyFile);
        // A failed start-up, such as too little memory for the hotkey table, ends with exit code 1
        // before anything is shown.
        if (form.startupFailed()) return 1;
        if (exitAfterStart) keycard::QuitAfterFirstPaint(form);
        form.show();
        app.exec();
    } catch (const std::exception& error) {
        app.ShowError(error.what());
    }
    return 0;
}
