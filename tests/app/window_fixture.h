#pragma once
// A throw-away directory for a window test, and the registry hive it reads.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "app/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace keycard {
class UnitTreeView;
}

namespace keycard::testing {

// A Wine hive holding the game's two keys with the given value lines (each ending in "\n", escaped as
// the hive file escapes them); a key whose lines are empty is left out.
std::string HiveText(const std::string& gameValues, const std::string& gamePlayValues);

// A window over a hive whose installation path is the test's directory, so the key file is dir/customkeys.txt, and
// with keycard's own hive in dir/config (XDG_CONFIG_HOME stays there after the window); every scripted dialog must
// have come by the end.
struct GameWindow {
    TempDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    // keyFile: the key file's bytes, none when empty; keyFileOption: the window's --file.
    explicit GameWindow(std::string_view keyFile = {}, std::optional<std::string> keyFileOption = std::nullopt);
    ~GameWindow();

    template <class T = QWidget>
    T* find(const char* name) const {
        T* found = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Runs the menu action of that name.
    void trigger(const char* action) const;

    std::string keyFilePath() const { return dir.File("customkeys.txt"); }
    UnitTreeView* tree() const;
    // The node of the tree's current item, -1 for none.
    int currentNode() const;
    const CommandRecord& record(const char* section) const;
};

}  // namespace keycard::testing
