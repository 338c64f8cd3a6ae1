/*
 * Plays the statements of a script in the running game. `Run` steps a frame and walks the blocks;
 * each line first has its variables and questions filled in, then is tried as a block statement,
 * as a command from the table, and last as a procedure. Commands read their arguments from the
 * line's words and act through the probe, the controls and the pilot. Variables and procedures
 * last from one run to the next, and a procedure points into the script that defined it, so that
 * script must outlive its use.
 */
#include "interpreter.h"

#include "conditions.h"
#include "engine/ui/element_probe.h"

namespace vorn::playtest {
namespace {

constexpr double kDefaultPatience = 60;
constexpr int kMaxRounds = 10'000;
// Counts every line under way, not calls alone: a procedure that calls itself from within an `if`
// uses two at each level, so it fails after some 50.
constexpr std::size_t kMaxNesting = 100;
/// Long enough for the hand's animations.
constexpr double kHandSeconds = 1;

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Enum>
Enum ReadEnumerator(Words& words) {
    const std::string& word = words.Next();
    for (int value = 0; value < kEnumLimit<Enum>; ++value) {
        if (SameLetters(EnumName(static_cast<Enum>(value)), word)) return static_cast<Enum>(value);
    }
    throw Failure(fmt::format("there is no {} '{}'", TypeName<Enum>(), word));
}

Vec3 ReadPoint(Words& words) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = static_cast<float>(words.Number());
    return point;
}

}  // namespace

// Splits at the first '=', so the value may hold more of them: "A=b=c" gives A the value "b=c",
// and "A=" an empty one.
void Interpreter::Fix(std::string_view assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw Failure(fmt::format("--set {}: expected NAME=VALUE", assignment));
    }
    const std::string name{assignment.substr(0, equals)};
    variables[name] = assignment.substr(equals + 1);
    fixedVariables.insert(name);
}

void Interpreter::Run(const Script& script) {
    // What was under way when a run before this one failed is over.
    trail.clear();
    try {
        game.Frame();
        RunBlock(script);
    } catch (const std::exception& error) {
        // The innermost line gives the place, and the lines around it follow from the inside out,
        // with `${...}` as written, not filled in.
        std::string message = trail.empty() ? error.what() : fmt::format("{}: {}", trail.back()->place, error.what());
        for (auto line = trail.rbegin(); line != trail.rend(); ++line) {
            message += fmt::format("\n  {}: {}", (*line)->place, fmt::join((*line)->words, " "));
        }
        throw Failure(message);
    }
}

Interpreter::Command Interpreter::FindCommand(std::string_view name) {
    static const std::map<std::string_view, Command> kCommands{
        {"set", &Interpreter::Set},       {"print", &Interpreter::Print},   {"wait", &Interpreter::Wait},
        {"expect", &Interpreter::Expect}, {"forget", &Interpreter::Forget}, {"allow", &Interpreter::Allow},
        {"rate", &Interpreter::Rate},     {"shot", &Interpreter::Shot},     {"press", &Interpreter::Press},
        {"hold", &Interpreter::Hold},     {"type", &Interpreter::Type},     {"tap", &Interpreter::Tap},
        {"slide", &Interpreter::Slide},   {"do", &Interpreter::Do},         {"move", &Interpreter::Move},
        {"look", &Interpreter::Look},     {"walk", &Interpreter::Walk},     {"select", &Interpreter::Select},
        {"use", &Interpreter::Use},       {"take", &Interpreter::Take},     {"sneak", &Interpreter::Sneak},
        {"aim", &Interpreter::Aim},
    };
    const auto found = kCommands.find(name);
    return found == kCommands.end() ? nullptr : found->second;
}

void Interpreter::RunBlock(const Script& block) {
    for (const Statement& statement : block) {
        // Pushed before the check, so that the line that goes too deep is in the message. Nothing
        // is popped when a statement throws: `Run` still needs the lines, and `Attempt` cuts them
        // off itself.
        trail.push_back(&statement);
        if (trail.size() > kMaxNesting) throw Failure("procedures nest without end");
        RunStatement(statement);
        trail.pop_back();
    }
}

void Interpreter::RunStatement(const Statement& statement) {
    // Comes before the words are expanded, so that questions in the line are answered from the
    // game as the call left it. A `while` gets here once, not at each round.
    if (beforeLine) beforeLine();
    const std::vector<std::string> line = Expand(statement.words);
    Words words{line};
    const std::string& name = words.Next();
    if (RunBlockStatement(statement, name, words)) return;

    // Commands come before procedures: a procedure defined under a command's name is never
    // reached.
    if (const Command command = FindCommand(name)) {
        RunCommand(command, words);
    } else if (procedures.contains(name)) {
        Call(*procedures[name], words);
    } else {
        throw Failure(fmt::format("there is no command '{}'", name));
    }
    words.ExpectEnd();
}

bool Interpreter::RunBlockStatement(const Statement& statement, const std::string& name, Words& words) {
    if (name == "define") {
        procedures[words.Next()] = &statement;
    } else if (name == "if") {
        RunBlock(Holds(statement) ? statement.body : statement.otherwise);
    } else if (name == "while") {
        // `Holds` expands the statement's words anew at each round, so the condition follows the
        // variables that the body sets.
        for (int round = 0; Holds(statement); ++round) {
            if (round == kMaxRounds) throw Failure("the loop does not end");
            RunBlock(statement.body);
        }
    } else if (name == "repeat") {
        // The count is read once and cut to a whole number: 2.9 gives two rounds, 0 or less none.
        for (int rounds = static_cast<int>(words.Number()); rounds > 0; --rounds) RunBlock(statement.body);
    } else if (name == "for") {
        const std::string& variable = words.Next();
        if (!words.Accept("in")) throw Failure("expected 'in'");
        for (const std::string& value : words.Rest()) {
            variables[variable] = value;
            RunBlock(statement.body);
        }
    } else if (name == "attempt") {
        Attempt(statement);
    } else {
        return false;
    }
    return true;
}

void Interpreter::RunCommand(Command command, Words& words) {
    const int lostBefore = game.LostDays();
    // Within an attempt, what was begun on a day that is over ends with it: a walk or a wait does not go on into the
    // next day, nor a hand reach for what the end of the run took away.
    const std::optional<int> limit = game.LostDayLimit();
    // Outside an attempt the limit stays as it was.
    if (attempts > 0) game.SetLostDayLimit(lostBefore);
    const ScopeExit restore{[&] { game.SetLostDayLimit(limit); }};
    // A `Failure` passes as it is. Another exception becomes one only when a day was lost during
    // the command; otherwise `Attempt`, which catches `Failure` alone, lets it end the run.
    try {
        (this->*command)(words);
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& error) {
        // What the capture or the game over left behind, such as an object of the level that was taken away.
        if (game.LostDays() == lostBefore) throw;
        throw Failure(fmt::format("the player was caught or killed, and the day is over ({})", error.what()));
    }
}

void Interpreter::Attempt(const Statement& statement) {
    // The condition is asked after the failure but before the trail is cut, so that a failure it
    // does not cover goes on with its lines still named. Variables in the condition need values
    // before the body begins, because `RunStatement` expands the whole line first.
    const std::size_t depth = trail.size();
    ++attempts;
    const ScopeExit leave{[this] { --attempts; }};
    try {
        RunBlock(statement.body);
    } catch (const Failure&) {
        // The lines that were under way when it failed are over.
        if (!Holds(statement)) throw;
        trail.resize(depth);
    }
}

// The parameters follow `define` and the name, hence `subspan(2)`. During the call they are
// ordinary variables, which procedures called from the body see too. Each call keeps the values it
// hid in a map of its own, so a procedure may call itself.
void Interpreter::Call(const Statement& procedure, Words& arguments) {
    std::map<std::string, std::string> hidden;
    for (const std::string& parameter : std::span{procedure.words}.subspan(2)) {
        hidden[parameter] = std::exchange(variables[parameter], arguments.Next());
    }
    RunBlock(procedure.body);
    for (const auto& [parameter, value] : hidden) variables[parameter] = value;
}

bool Interpreter::Holds(const Statement& statement) {
    const std::vector<std::string> line = Expand(statement.words);
    Words words{std::span{line}.subspan(1)};
    const Condition condition = ReadCondition(game, words);
    // Comes before the condition is evaluated, so that a word too many fails whether it would hold
    // or not.
    words.ExpectEnd();
    return condition();
}

std::vector<std::string> Interpreter::Expand(const std::vector<std::string>& words) {
    std::vector<std::string> expanded;
    for (const std::string& word : words) expanded.push_back(Expand(word));
    return expanded;
}

/// From the last `${` backwards, so that the innermost comes first.
std::string Interpreter::Expand(std::string word) {
    // With b = 1, "${a${b}}" has its last "${" at 3 and the '}' at 6, and becomes "${a1}"; the
    // search goes on to the left, finds the one at 0, and looks up `a1`.
    for (std::size_t open = word.rfind("${"); open != std::string::npos;) {
        const std::size_t close = word.find('}', open);
        const std::string name = word.substr(open + 2, close - open - 2);
        const std::size_t colon = name.find(':');
        std::optional<std::string> value;
        if (colon != std::string::npos) value = AnswerQuestion(game, name.substr(0, colon), name.substr(colon + 1));
        if (variables.contains(name)) value = variables[name];
        if (!value || close == std::string::npos) throw Failure(fmt::format("'{}' has no value", name));
        word.replace(open, close - open + 1, *value);
        // At 0 nothing is left to search, and `open - 1` would wrap round to the largest value,
        // which makes `rfind` search the whole word again.
        open = open == 0 ? std::string::npos : word.rfind("${", open - 1);
    }
    return word;
}

void Interpreter::Set(Words& words) {
    const std::string& name = words.Next();
    const std::string& value = words.Next();
    if (!fixedVariables.contains(name)) variables[name] = value;
}

void Interpreter::Print(Words& words) { fmt::print("[{:7.1f}] {}\n", game.Now(), fmt::join(words.Rest(), " ")); }

// A number alone lets that time pass. A condition that is not met in time is a failure, after 60 s
// or the time given by `within`, but with `atmost` the script simply goes on.
void Interpreter::Wait(Words& words) {
    if (words.AtNumber()) {
        std::ignore = pilot.WaitFor([] { return false; }, words.Number());
        return;
    }
    const Condition condition = ReadCondition(game, words);
    if (words.Accept("atmost")) {
        std::ignore = pilot.WaitFor(condition, words.Number());
        return;
    }
    const double patience = words.Accept("within") ? words.Number() : kDefaultPatience;
    if (!pilot.WaitFor(condition, patience)) throw Failure(fmt::format("not so after {} s", patience));
}

void Interpreter::Sneak(Words& words) {
    const std::string& answer = words.Next();
    if (answer != "yes" && answer != "no") throw Failure(fmt::format("expected yes or no, not '{}'", answer));
    pilot.SetSneaking(answer == "yes");
}

void Interpreter::Expect(Words& words) {
    if (!ReadCondition(game, words)()) throw Failure("not so");
}

void Interpreter::Forget(Words&) { game.ForgetHistory(); }

void Interpreter::Allow(Words& words) { game.AllowError(words.Next()); }

// Frames per second, kept within 5 and 500, which also keeps 0 out of the division: 50 gives steps
// of 0.02 s, and 1 gives 0.2 s, as 5 does.
void Interpreter::Rate(Words& words) { game.SetFrameSeconds(1 / std::clamp(words.Number(), 5.0, 500.0)); }

void Interpreter::Shot(Words& words) {
    // Folders are dropped: "a/b" is saved as "b.png". The word is read even when screenshots are
    // skipped, or `RunStatement` would find it left over.
    const std::filesystem::path name = std::filesystem::path{words.Next() + ".png"}.filename();
    if (!shotFolder.empty()) game.App().SaveScreenshot(shotFolder / name);
}

void Interpreter::Press(Words& words) { controls.Press(ReadEnumerator<Key>(words)); }

void Interpreter::Hold(Words& words) {
    const Key key = ReadEnumerator<Key>(words);
    controls.SetHeld(key, true);
    game.Wait(words.Number());
    controls.SetHeld(key, false);
    game.Frame();
}

void Interpreter::Type(Words& words) { controls.Type(words.Next()); }

void Interpreter::Tap(Words& words) { controls.Tap(words.Next()); }

void Interpreter::Slide(Words& words) {
    const std::string& path = words.Next();
    const Ref<SceneObject> slider = FindElement(game.GetWorld(), path);
    if (!slider || !ElementProbe::Of(*slider).tappable) throw Failure(fmt::format("'{}' cannot be dragged", path));
    const Rect rect = ElementProbe::Of(*slider).rect;
    // The number is the share of the way from the left edge to the right: with edges at 100 and
    // 300, 0.25 drags from 200 to 150.
    controls.Drag(rect.Center(), {Lerp(rect.min.x, rect.max.x, static_cast<float>(words.Number())), rect.Center().y});
}

void Interpreter::Do(Words& words) { controls.Perform(ReadEnumerator<Action>(words)); }

void Interpreter::Move(Words& words) {
    const auto right = static_cast<float>(words.Number());
    const auto forward = static_cast<float>(words.Number());
    controls.Move({right, forward});
    game.Wait(words.Number());
    controls.LetGo();
    game.Frame();
}

void Interpreter::Look(Words& words) {
    if (words.AtNumber()) return pilot.LookAt(ReadPoint(words));
    pilot.LookAt(game.Object(words.Next()));
}

void Interpreter::Aim(Words& words) {
    const SceneObject& enemy = game.Object(words.Next());
    // It may walk on while he turns: he turns to where it is now, and again.
    for (int turn = 0; turn < 2; ++turn) pilot.LookAt(MiddleOfBody(enemy));
}

void Interpreter::Walk(Words& words) {
    const bool toPoint = words.AtNumber();
    const SceneObject* object = toPoint ? nullptr : &game.Object(words.Next());
    // An object's place is taken once: with `until` he walks to where it stood at the start, even
    // if it moves on. Without, the pilot gets the object itself.
    const Vec3 goal = toPoint ? ReadPoint(words) : object->GetTransform().Position();
    if (words.Accept("until")) return pilot.WalkTo(goal, ReadCondition(game, words));
    if (toPoint) return pilot.WalkTo(goal);
    pilot.Approach(*object);
}

void Interpreter::Select(Words& words) { pilot.Select(game.Object(words.Next())); }

void Interpreter::Use(Words& words) {
    Select(words);
    controls.Perform(Action::Use);
}

void Interpreter::Take(Words& words) {
    const Ref<SceneObject> item = game.Object(words.Next());
    pilot.Select(*item);
    controls.Perform(Action::Use);
    // Compares objects, not names, so another item of the same name in the hand does not count.
    const auto held = [&] {
        const Ref<Component> current = game.Player().ItemsGrabber()->CurrentItem().As<Component>();
        return current && item == &current->GetObject();
    };
    if (!game.WaitFor(held, 5)) throw Failure("it does not come into the hand");
    game.Wait(kHandSeconds);
}

}  // namespace vorn::playtest
