#pragma once

namespace vorn {

class Preferences;
class World;

/// Lets each preference that a slider or option group of the templates keeps hold only what that control can show: the
/// slider's range, or the values of the group's options. A key that several controls keep may hold what any of them
/// allows. Of an option group's values none has an order, so another value reads as a missing key would.
void LimitSettingsToTheirControls(World& world, Preferences& store);

}  // namespace vorn
