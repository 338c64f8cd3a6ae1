#pragma once

#include "game_probe.h"

namespace vorn::playtest {

/// Something that a script waits for, expects or branches on.
using Condition = std::function<bool()>;

/// Takes the words of one condition, with any that `and` and `or` join to it.
Condition ReadCondition(GameProbe& game, Words& words);

/// Where a shot at an enemy is aimed: the middle of its body.
Vec3 MiddleOfBody(const SceneObject& enemy);

/// The value of `${question:argument}`; none for an unknown question.
std::optional<std::string> AnswerQuestion(GameProbe& game, std::string_view question, const std::string& argument);

}  // namespace vorn::playtest
