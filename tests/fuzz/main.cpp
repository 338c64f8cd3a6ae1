/*
 * Runs each input from the fuzzer through one target, chosen on the first call and kept for the
 * process.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/targets.h"

/// The environment variable VORN_FUZZ_TARGET chooses the target; see scripts/fuzz.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vorn::FuzzTarget kTarget = [] {
        const char* name = std::getenv("VORN_FUZZ_TARGET");
        const auto targets = vorn::FuzzTargets();
        const auto found = std::ranges::find(targets, std::string_view{name ? name : ""}, &vorn::FuzzTarget::name);
        // An unset or unknown name aborts on the first input instead of fuzzing nothing.
        if (found == targets.end()) std::abort();
        return *found;
    }();
    kTarget.feed({data, data + size});
    return 0;
}
