/*
 * Wraps text into lines of a fixed width, counting one column per UTF-8 lead byte. WrapText splits
 * the text into space-separated words and feeds them in order to a LineFiller. The LineFiller
 * builds the current line in line_ and moves it into text_ at each break. Finish must come last,
 * since it flushes the final line; a word too long for any line is cut at a character boundary by
 * BytesOfColumns.
 */
#include "cli/word_wrap.h"

#include <algorithm>
#include <vector>

#include "model/utf8.h"

namespace typetest {
namespace {

// The bytes of the first `columns` characters of `utf8`.
std::size_t BytesOfColumns(std::string_view utf8, int columns) {
  std::size_t bytes = 0;
  // Each pass takes one lead byte and the continuation bytes after it. The size checks stop at the
  // end of utf8 when fewer than columns characters are left.
  for (int column = 0; column < columns && bytes < utf8.size(); ++column) {
    ++bytes;
    while (bytes < utf8.size() && IsUtf8Continuation(utf8[bytes])) ++bytes;
  }
  return bytes;
}

// Runs of spaces give no empty words. The last word runs to the end because find returns npos
// there, which min turns into text.size().
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    std::size_t end = std::min(text.find(' '), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

class LineFiller {
 public:
  LineFiller(int width, std::string_view first_prefix, std::string_view next_prefix)
      : width_(width), next_prefix_(next_prefix), line_(first_prefix) {
    columns_ = DisplayColumns(line_);
  }

  void Add(std::string_view word) {
    while (!word.empty()) {
      int word_columns = DisplayColumns(word);
      int needed = word_columns + (has_word_ ? 1 : 0);
      if (columns_ + needed <= width_) {
        Append(word, word_columns);
        return;
      }
      if (has_word_) {
        Break();
        continue;
      }
      // Alone on its line and still too long: cut it, at least one character a line.
      int fits = std::max(1, width_ - columns_);
      // With a prefix of 3 columns and width 5, fits is 2, so "abcdef" goes out as "ab" and "cd",
      // and then "ef" fits whole.
      std::size_t cut = BytesOfColumns(word, fits);
      Append(word.substr(0, cut), fits);
      word.remove_prefix(cut);
      if (!word.empty()) Break();
    }
  }

  std::string Finish() {
    // This always breaks, so empty text still gives one line holding just the first prefix.
    Break();
    return text_;
  }

 private:
  void Append(std::string_view word, int word_columns) {
    if (has_word_) {
      line_ += ' ';
      ++columns_;
    }
    line_ += word;
    columns_ += word_columns;
    has_word_ = true;
  }

  void Break() {
    text_ += line_ + "\n";
    line_ = next_prefix_;
    columns_ = DisplayColumns(line_);
    has_word_ = false;
  }

  int width_;
  std::string next_prefix_;
  std::string line_;
  int columns_ = 0;
  bool has_word_ = false;
  std::string text_;
};

}  // namespace

// This counts every byte that is not a continuation byte, so "Пара" is 8 bytes but 4 columns.
int DisplayColumns(std::string_view utf8) {
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

std::string WrapText(std::string_view text, int width, std::string_view first_prefix,
                     std::string_view next_prefix) {
  LineFiller filler(width, first_prefix, next_prefix);
  for (std::string_view word : Words(text)) filler.Add(word);
  return filler.Finish();
}

}  // namespace typetest
