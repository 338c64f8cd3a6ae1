#include <cstdio>
#include <cstdlib>

#include "app/application.h"

int main(int count, char** arguments) {
    try {
        const std::variant<vorn::AppOptions, int> parsed = vorn::ParseCommandLine(count, arguments);
        if (const int* status = std::get_if<int>(&parsed)) return *status;
        return vorn::Application{std::get<vorn::AppOptions>(parsed)}.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
