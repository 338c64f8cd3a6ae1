#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorn::playtest {

/// Why a playtest ends badly: a mistake in the script, a failed expectation, a time-out or an error of the game.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, with the lines that it governs if it opens a block.
struct Statement {
    /// "file:line".
    std::string place;
    std::vector<std::string> words;
    std::vector<Statement> body;
    std::vector<Statement> otherwise;
};

using Script = std::vector<Statement>;

/// Reads a script with the files that it includes.
Script ReadScript(const std::filesystem::path& file);

/// The words of a line that are still to be read.
class Words {
public:
    explicit Words(std::span<const std::string> words) : words(words) {}

    bool IsEmpty() const { return words.empty(); }
    /// These throw when the next word is missing or no such thing.
    const std::string& Next();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    bool AtNumber() const;
    std::span<const std::string> Rest();
    void ExpectEnd() const;

private:
    std::span<const std::string> words;
};

}  // namespace vorn::playtest
