/*
 * Reads a script line by line, skips lines without a command, and passes the rest through word
 * splitting and command parsing. The first error ends the reading, and no commands are returned
 * with it. Line numbers are attached here, as the layers below do not know them.
 */
#include "engine/automation/script_parser.h"

#include "engine/automation/script_line.h"
#include "engine/automation/script_words.h"

namespace bd::automation {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Carriage returns are trimmed with the blanks, so a file with CRLF line ends reads the same as
// one with LF.
std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (isBlank(line.front()) || line.front() == '\r')) {
    line.remove_prefix(1);
  }
  while (!line.empty() && (isBlank(line.back()) || line.back() == '\r')) {
    line.remove_suffix(1);
  }
  return line;
}

// nullopt for a line that holds no command.
std::optional<std::variant<Command, ParseError>> parseLine(std::string_view source, int number) {
  // The line is already trimmed, so an indented `#` also starts a comment.
  if (source.empty() || source.front() == '#') {
    return std::nullopt;
  }
  auto words = splitWords(source);
  if (auto* error = std::get_if<ParseError>(&words)) {
    return ParseError{number, error->message};
  }
  auto parsed = parseCommandWords(std::get<std::vector<Word>>(words));
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    return ParseError{number, error->message};
  }
  Command& command = std::get<Command>(parsed);
  command.line = number;
  command.source = std::string(source);
  return parsed;
}

}  // namespace

std::variant<Script, ParseError> parseScript(std::string_view text) {
  // Editors on some systems start files with a byte order mark; it is not part of a command.
  if (text.starts_with(kUtf8Mark)) {
    text.remove_prefix(kUtf8Mark.size());
  }
  Script script;
  int number = 0;
  while (!text.empty()) {
    // Counts blank and comment lines too, so the number matches what an editor shows.
    ++number;
    const size_t newline = text.find('\n');
    const std::string_view line = text.substr(0, newline);
    // The last line may lack a newline. Without this case npos + 1 would wrap to 0, nothing would
    // be removed and the loop would never end.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    auto parsed = parseLine(trimmed(line), number);
    if (!parsed.has_value()) {
      continue;
    }
    if (auto* error = std::get_if<ParseError>(&*parsed)) {
      return *error;
    }
    script.commands.push_back(std::move(std::get<Command>(*parsed)));
  }
  return script;
}

}  // namespace bd::automation
