// Points keycard's data and config folders into the build tree before any test runs, so that the versions every
// save keeps and keycard's own key file never reach the real home. A test that needs folders of its own sets them.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool kFoldersSet = [] {
    ::setenv("XDG_DATA_HOME", KEYCARD_TEST_HOME "/data-home", 1);
    ::setenv("XDG_CONFIG_HOME", KEYCARD_TEST_HOME "/config-home", 1);
    return true;
}();

}  // namespace
