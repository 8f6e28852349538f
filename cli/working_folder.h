// The folder a command works in, as the messages name it: in full, so that a
// user who gave no -C still learns where the files are, and in the commands
// suggested as next steps, with the -C the user gave.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace typetest {

class WorkingFolder {
 public:
  // `folder` as given with -C; empty for the current folder.
  explicit WorkingFolder(std::filesystem::path folder);

  // Where the files are, as given: the file system finds them there.
  const std::filesystem::path& path() const { return given_; }

  // «/full/path», in UTF-8.
  std::string Shown() const;

  // The whole command to type, "typetest -C work determine" for
  // `arguments` "determine".
  std::string Command(std::string_view arguments) const;

 private:
  std::filesystem::path given_;
  std::filesystem::path absolute_;
};

// The command to type in another folder of the user's choosing.
std::string CommandElsewhere(std::string_view arguments);

}  // namespace typetest
