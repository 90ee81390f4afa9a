/*
 * Splits source text into numbered lists of words and gives the parsers checked access to their
 * values. Lines without words are dropped, so each returned line has at least its key, which
 * expectArgs relies on when it subtracts one. Blank and comment lines still count, so errors name
 * the line as seen in an editor.
 */
#include "tools/soundgen/SourceText.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"

namespace snd {

SourceError::SourceError(int line, const std::string& message)
    : std::runtime_error(eng::cat("line ", line, ": ", message)), line_(line) {}

std::vector<SourceLine> readSourceLines(std::string_view text) {
  std::vector<SourceLine> lines;
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // A comment begins with a '#' that starts a word ('#' inside a word is a sharp).
    for (std::size_t at = raw.find('#'); at != std::string::npos; at = raw.find('#', at + 1)) {
      // "C#5" keeps its sharp and the search goes on, while "C4 # lead" is cut to "C4 ".
      if (at == 0 || raw[at - 1] == ' ' || raw[at - 1] == '\t') {
        raw.erase(at);
        break;
      }
    }
    std::istringstream words(raw);
    SourceLine line{number, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Index 0 is the key, so values start at 1.
double number(const SourceLine& line, std::size_t index, double lo, double hi) {
  if (index >= line.words.size()) throw SourceError(line.number, eng::cat("'", line.key(), "' needs more values"));
  const std::string& w = line.words[index];
  char* end = nullptr;
  const double v = std::strtod(w.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12x" is refused.
  if (w.empty() || end != w.c_str() + w.size())
    throw SourceError(line.number, eng::cat("'", w, "' is not a number"));
  // Written as a negated test so that NaN, which strtod accepts, fails too.
  if (!(v >= lo && v <= hi))
    throw SourceError(line.number, eng::cat("'", line.key(), "' value ", w, " is outside ", lo, " .. ", hi));
  return v;
}

double numberOr(const SourceLine& line, std::size_t index, double lo, double hi, double fallback) {
  // A value that is present is still checked; the fallback is not.
  return index < line.words.size() ? number(line, index, lo, hi) : fallback;
}

void expectArgs(const SourceLine& line, std::size_t least, std::size_t most) {
  const std::size_t n = line.words.size() - 1;
  if (n < least || n > most)
    throw SourceError(line.number, eng::cat("'", line.key(), "' takes ", least == most ? eng::cat(least) : eng::cat(least, " to ", most),
                                            " values, not ", n));
}

}  // namespace snd
