/*
 * Builds the throw-away setting each window test runs in. HiveText composes a Wine registry hive
 * as text. The GameWindow constructor points XDG_CONFIG_HOME at the test's directory, writes a
 * hive whose install path is that directory, optionally writes the key file, and only then builds
 * the window over them. The destructor checks that every scripted dialog was used, and the
 * remaining helpers look widgets and records up in the finished window.
 */
#include "app/window_fixture.h"

#include <QAction>
#include <cstdlib>

#include "catalog/command_catalog.h"
#include "editor/widgets/unit_tree_view.h"

namespace keycard::testing {

std::string HiveText(const std::string& gameValues, const std::string& gamePlayValues) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n#arch=win32\n";
    // An empty value string drops the whole key, header included, so a hive can lack the game's
    // key or its GamePlay subkey.
    if (!gameValues.empty()) text += "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III] 1700000000\n" + gameValues;
    if (!gamePlayValues.empty()) {
        text += "\n[Software\\\\Blizzard Entertainment\\\\Warcraft III\\\\GamePlay] 1700000000\n" + gamePlayValues;
    }
    return text;
}

GameWindow::GameWindow(std::string_view keyFile, std::optional<std::string> keyFileOption) {
    // keycard's own choices are kept in the test's directory, apart from the user's and every other test's.
    setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    WriteFile(dir.File("user.reg"), HiveText("\"InstallPathX\"=\"" + dir.path().string() + "\"\n", ""));
    if (!keyFile.empty()) WriteFile(keyFilePath(), keyFile);
    // The second HiveLocation member is left empty here, whereas the Wine running test passes a
    // prefix path there.
    form = std::make_unique<TForm1>(dialogs, HiveLocation{dir.File("user.reg"), std::nullopt}, std::move(keyFileOption));
}

void GameWindow::trigger(const char* action) const { find<QAction>(action)->trigger(); }

GameWindow::~GameWindow() { dialogs.verifyAllUsed(); }

UnitTreeView* GameWindow::tree() const { return form->findChild<UnitTreeView*>(QStringLiteral("tvBuilding")); }

int GameWindow::currentNode() const { return UnitTreeView::nodeOf(tree()->currentItem()); }

const CommandRecord& GameWindow::record(const char* section) const {
    // The result of FindCommandBySection is dereferenced unchecked, so the section must exist in
    // the catalog.
    return form->hotkeyTable()->at(static_cast<std::size_t>(*FindCommandBySection(section)));
}

}  // namespace keycard::testing
