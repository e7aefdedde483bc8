#pragma once
// Where the save store lives: the per-user data folder that SDL gives the application.
#include <string>

namespace tob {

// "<per-user data folder>/tobrisen.db"; "tobrisen.db" in the current folder if SDL has none.
std::string defaultStorePath();
// The settings store's file beside a save store's: "tobrisen.db" gives "tobrisen-settings.db",
// "dir/run.db" gives "dir/run-settings.db".
std::string settingsPathFor(const std::string& storePath);

}  // namespace tob
