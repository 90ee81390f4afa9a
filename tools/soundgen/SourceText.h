#pragma once
// Line reader shared by the sound-effect and music sources: a word that
// begins with '#' starts a comment (so C#5 is a note), blank lines are
// skipped, words are separated by white space.
// Every mistake is reported with its line number.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace snd {

struct SourceLine {
  int number = 0;
  std::vector<std::string> words;
  const std::string& key() const { return words.front(); }
};

class SourceError : public std::runtime_error {
 public:
  SourceError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

std::vector<SourceLine> readSourceLines(std::string_view text);

/// Word `index` of the line as a number within [lo, hi].
double number(const SourceLine& line, std::size_t index, double lo, double hi);
/// Word `index` as a number when present, else `fallback`.
double numberOr(const SourceLine& line, std::size_t index, double lo, double hi, double fallback);
/// Throws unless the line has between `least` and `most` words after its key.
void expectArgs(const SourceLine& line, std::size_t least, std::size_t most);

}  // namespace snd
