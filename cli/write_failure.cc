#include "cli/write_failure.h"

#include <cerrno>
#include <chrono>
#include <cstdint>

#include "cli/os_reason.h"
#include "model/file.h"

namespace typetest {
namespace {

// Below this the outputs, tens of kilobytes for the shipped bank, may well
// not fit.
constexpr std::uintmax_t kLittleRoom = 1 << 20;

// Creating a file and removing it again is the one sure way to learn
// whether, and why not, files can be created in a folder.
std::error_code TryCreatingFileIn(const std::filesystem::path& folder) {
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path probe = folder / (".typetest-write-check-" + std::to_string(stamp));
  errno = 0;
  FilePtr file = OpenFile(probe, "w");
  if (!file) return {errno != 0 ? errno : EIO, std::generic_category()};
  file.reset();
  std::error_code ignored;
  std::filesystem::remove(probe, ignored);
  return {};
}

std::string Name(std::string_view name) { return std::string(name); }

}  // namespace

std::optional<WriteFailure> FindWhyNotWritten(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> names) {
  std::error_code error;
  for (std::string_view name : names) {
    if (std::filesystem::is_directory(folder / name, error)) {
      return WriteFailure{"на месте " + Name(name) + " стоит папка",
                          "Уберите или переименуйте её и повторите:"};
    }
  }
  if (std::error_code denied = TryCreatingFileIn(folder)) {
    return WriteFailure{"в папке нельзя создавать файлы (" + ReasonInRussian(denied) + ")",
                        "Работайте в другой папке:", true};
  }
  std::filesystem::space_info space = std::filesystem::space(folder, error);
  if (!error && space.available < kLittleRoom) {
    std::uintmax_t kib = space.available / 1024;
    return WriteFailure{kib == 0 ? "на диске нет места"
                                 : "на диске почти нет места (свободно " + std::to_string(kib) +
                                       " КиБ)",
                        "Освободите место и повторите:"};
  }
  return std::nullopt;
}

}  // namespace typetest
