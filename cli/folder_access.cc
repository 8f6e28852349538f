/*
 * Decides whether a failed Status concerns the working folder itself and, if it does, words advice
 * that leaves the folder's files alone. The comparison is lexical, so the disk is not consulted
 * again.
 */
#include "cli/folder_access.h"

#include "cli/os_reason.h"
#include "cli/shell_quoting.h"
#include "model/utf8.h"

namespace typetest {
namespace {

bool IsTheFolder(const WorkingFolder& folder, const std::filesystem::path& path) {
  // An empty folder path means the current directory. Normalizing both sides makes "./a/" and "a"
  // compare equal.
  const std::filesystem::path given = folder.path().empty() ? "." : folder.path();
  return path.lexically_normal() == given.lexically_normal();
}

std::string HowToAllowListing(const WorkingFolder& folder) {
#ifdef _WIN32
  (void)folder;
  return "Дайте себе право на чтение папки (свойства папки, вкладка «Безопасность»)";
#else
  // Quoted so that the suggested chmod command can be typed as it stands, even for names with
  // spaces.
  const std::string name = folder.path().empty() ? "." : Utf8(folder.path());
  return "Дайте себе это право (chmod u+rwx " + QuotedForShell(name) + ")";
#endif
}

}  // namespace

std::optional<std::string> WhyFolderUnusable(const WorkingFolder& folder, const Status& status,
                                             std::string_view command) {
  // Nothing is returned on success, when the folder is busy, or when the failure is about some
  // other path, such as a file inside the folder.
  if (status.ok() || status.error() == FileError::kBusy || !IsTheFolder(folder, status.path())) {
    return std::nullopt;
  }
  if (status.error() == FileError::kPermission) {
    return "Папку " + folder.Shown() +
           " нельзя просмотреть: нет права читать список её файлов. Файлы в ней не тронуты. " +
           HowToAllowListing(folder) + " и повторите: " + folder.Command(command) + "\n";
  }
  return "Папка " + folder.Shown() + " недоступна: " + ReasonInRussian(status) +
         ". Файлы в ней не тронуты; исправьте это и повторите: " + folder.Command(command) + "\n";
}

}  // namespace typetest
