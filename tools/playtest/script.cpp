/*
 * Turns a script file into a tree of statements and hands out the words of a line one by one.
 * ReadBlock and ReadBodies call each other for nested blocks and share one stream and line count,
 * so an inner block goes on exactly where its opener stopped. An included file gets a parser of
 * its own, and its statements are spliced flat into the block that includes it. Every mistake is
 * thrown as a Failure.
 */
#include "script.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace vorn::playtest {
namespace {

constexpr std::array<std::string_view, 6> kBlockWords{"if", "while", "repeat", "for", "define", "attempt"};
constexpr int kMaxIncludeDepth = 16;

// The whole word has to be a finite number: "2.5" is one, while "12s" leaves a rest and "inf" and
// "nan" parse but are turned down.
std::optional<double> ParseNumber(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream{line};
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin, so a#b stays one word. Quotes keep
    // spaces together: say "two words" # note gives the words say and two words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

class Parser {
public:
    Parser(std::filesystem::path path, int depth) : path(std::move(path)), depth(depth), stream(this->path) {
        // The depth limit is what ends a file that includes itself.
        if (!stream || depth > kMaxIncludeDepth) throw Failure(fmt::format("cannot read {}", this->path.string()));
    }

    Script ReadAll() {
        Script script;
        const std::string closer = ReadBlock(script);
        if (!closer.empty()) throw Failure(fmt::format("{}: '{}' closes nothing", Place(), closer));
        return script;
    }

private:
    std::string Place() const { return fmt::format("{}:{}", path.filename().string(), lineNumber); }

    /// Answers the word that closed the block, or "" at the end of the file.
    std::string ReadBlock(Script& block) {
        for (std::string line; std::getline(stream, line);) {
            ++lineNumber;
            // The place is taken before ReadBodies moves the line count on, so a missing 'end' is
            // reported at the opener.
            Statement statement{Place(), SplitWords(line)};
            if (statement.words.empty()) continue;
            const std::string first = statement.words.front();
            if (first == "end" || first == "else") return first;
            if (first == "include" && statement.words.size() == 2) {
                // The path counts from the folder of the including file. ReadAll also makes the
                // included file close its own blocks.
                const Script included = Parser{path.parent_path() / statement.words[1], depth + 1}.ReadAll();
                block.insert(block.end(), included.begin(), included.end());
                continue;
            }
            if (std::ranges::find(kBlockWords, first) != kBlockWords.end()) ReadBodies(statement);
            block.push_back(std::move(statement));
        }
        return {};
    }

    void ReadBodies(Statement& opener) {
        std::string closer = ReadBlock(opener.body);
        // Only an 'if' goes on after 'else'. For another opener, or at a second 'else', the closer
        // is still "else" and the next line throws, as it does for "" at the end of the file.
        if (closer == "else" && opener.words.front() == "if") closer = ReadBlock(opener.otherwise);
        if (closer != "end") throw Failure(fmt::format("{}: '{}' has no 'end'", opener.place, opener.words.front()));
    }

    std::filesystem::path path;
    int depth;
    std::ifstream stream;
    int lineNumber = 0;
};

}  // namespace

Script ReadScript(const std::filesystem::path& file) { return Parser{file, 0}.ReadAll(); }

// The reference points into the caller's strings, which this view does not own.
const std::string& Words::Next() {
    if (words.empty()) throw Failure("the line ends too soon");
    const std::string& word = words.front();
    words = words.subspan(1);
    return word;
}

double Words::Number() {
    const std::string& word = Next();
    const std::optional<double> number = ParseNumber(word);
    if (!number) throw Failure(fmt::format("expected a number, found '{}'", word));
    return *number;
}

bool Words::Accept(std::string_view word) {
    if (words.empty() || words.front() != word) return false;
    Next();
    return true;
}

bool Words::AtNumber() const { return !words.empty() && ParseNumber(words.front()); }

// Leaves nothing to read, so that ExpectEnd passes afterwards.
std::span<const std::string> Words::Rest() { return std::exchange(words, {}); }

void Words::ExpectEnd() const {
    if (!words.empty()) throw Failure(fmt::format("unexpected '{}'", words.front()));
}

}  // namespace vorn::playtest
