/*
 * Reads the command line and plays the game with it, or ends at once with a status when there is
 * nothing to play.
 */
#include <cstdio>
#include <cstdlib>

#include "app/application.h"

int main(int count, char** arguments) {
    std::variant<vorn::AppOptions, int> parsed;
    try {
        parsed = vorn::ParseCommandLine(count, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return vorn::PlayGame(std::get<vorn::AppOptions>(parsed));
}
