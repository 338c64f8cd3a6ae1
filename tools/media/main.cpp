/*
 * Hands the recipe folder, the output folder and the built-in version to the generator, then
 * reports: faults go to stderr and make the exit code a failure, and a run that made nothing
 * prints no summary.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "media/generator.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: vorn-media RECIPES_DIR OUT_DIR\n");
        return EXIT_FAILURE;
    }
    try {
        const vorn::media::Report report = vorn::media::Generate(argv[1], argv[2], VORN_MEDIA_VERSION);
        for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
        if (report.made > 0) fmt::print("Media: {} made, {} up to date\n", report.made, report.upToDate);
        return report.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-media: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
