#pragma once

#include "pilot.h"

namespace vorn::playtest {

/// Plays a script (docs/playtests.md).
class Interpreter {
public:
    /// With no folder for them, screenshots are skipped.
    Interpreter(GameProbe& game, std::filesystem::path shotFolder) : game(game), shotFolder(std::move(shotFolder)) {}

    /// "NAME=VALUE" gives the variable a value that the script's `set` does not change.
    void Fix(std::string_view assignment);
    /// Throws a `Failure` that names the line.
    void Run(const Script& script);
    /// Called before each line; it may play on, or throw to end the run.
    void SetBeforeLine(std::function<void()> call) { beforeLine = std::move(call); }

private:
    using Command = void (Interpreter::*)(Words& words);

    static Command FindCommand(std::string_view name);
    void RunBlock(const Script& block);
    void RunStatement(const Statement& statement);
    bool RunBlockStatement(const Statement& statement, const std::string& name, Words& words);
    /// A command that a lost day overtakes ends with it, as a failure, within an attempt at once.
    void RunCommand(Command command, Words& words);
    /// Runs the block; a failure while the statement's condition holds ends the block alone.
    void Attempt(const Statement& statement);
    void Call(const Statement& procedure, Words& arguments);
    bool Holds(const Statement& statement);
    std::vector<std::string> Expand(const std::vector<std::string>& words);
    std::string Expand(std::string word);

    void Set(Words& words);
    void Print(Words& words);
    void Wait(Words& words);
    void Sneak(Words& words);
    void Expect(Words& words);
    void Forget(Words& words);
    void Allow(Words& words);
    void Rate(Words& words);
    void Shot(Words& words);
    void Press(Words& words);
    void Hold(Words& words);
    void Type(Words& words);
    void Tap(Words& words);
    void Slide(Words& words);
    void Do(Words& words);
    void Move(Words& words);
    void Look(Words& words);
    void Aim(Words& words);
    void Walk(Words& words);
    void Select(Words& words);
    void Use(Words& words);
    void Take(Words& words);

    GameProbe& game;
    Controls controls{game};
    Pilot pilot{game, controls};
    std::filesystem::path shotFolder;
    std::map<std::string, std::string> variables;
    std::set<std::string, std::less<>> fixedVariables;
    std::map<std::string, const Statement*> procedures;
    /// The lines under way, outermost first.
    std::vector<const Statement*> trail;
    /// How many attempts are under way.
    int attempts = 0;
    std::function<void()> beforeLine;
};

}  // namespace vorn::playtest
