/*
 * Names the fields that content may set on a timeline and checks its length once it is loaded.
 */
#include "engine/timeline/timeline.h"

namespace vorn {
namespace {

constexpr float kShortestLength = 0.01f;

}  // namespace

void Timeline::Describe(Schema<Timeline>& schema) {
    schema.Required("length", &Timeline::length)
        .Field("end", &Timeline::end)
        .Field("partial", &Timeline::partial)
        .Field("camera", &Timeline::camera)
        .Field("move", &Timeline::move)
        .Field("active", &Timeline::active)
        .Field("clips", &Timeline::clips)
        .Field("sounds", &Timeline::sounds)
        .Field("signals", &Timeline::signals)
        .Field("calls", &Timeline::calls);
}

void Timeline::OnLoaded(Reader& reader, const Node& definition) {
    // Also catches zero and negative lengths. The value is reported but not corrected, so the
    // timeline keeps it.
    if (length < kShortestLength) {
        reader.Fault(definition, fmt::format("expected a length of at least {}", kShortestLength));
    }
}

}  // namespace vorn
