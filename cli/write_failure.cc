/*
 * Turns a failed write into one line of advice. FindWhyNotWritten reads the failure's FileError
 * and, where the user can act on it, gives a cause, a remedy and whether the retry must happen in
 * another folder. WhyNotWritten joins these with the description of the unwritten outputs and a
 * command to run again. When no cause is found, it gives a general hint naming the disk space and
 * the open file instead.
 */
#include "cli/write_failure.h"

#include <algorithm>
#include <optional>

#include "cli/program_name.h"
#include "model/utf8.h"

namespace typetest {
namespace {

struct WriteFailure {
  std::string cause;       // "на месте kavopros.bin стоит папка"
  std::string remedy;      // what to do before trying again: a sentence ending in ':'
  bool elsewhere = false;  // the command must run in another folder
};

// Only the file name is compared, so a path in any folder counts as an output when its last part
// equals one of names.
bool IsOutput(const std::filesystem::path& path, std::initializer_list<std::string_view> names) {
  std::string name = Utf8(path.filename());
  return std::any_of(names.begin(), names.end(),
                     [&name](std::string_view output) { return output == name; });
}

// Nothing when the failure says nothing the user could act on.
std::optional<WriteFailure> FindWhyNotWritten(FileSystem& file_system, const Status& failure,
                                              std::initializer_list<std::string_view> names) {
  const bool at_output = IsOutput(failure.path(), names);
  const std::string name = Utf8(failure.path().filename());
  switch (failure.error()) {
    case FileError::kBusy:
      return WriteFailure{"в этой папке сейчас работает другой запуск " +
                              std::string(kProgramName) + " или TypeTest.exe",
                          "Дождитесь, пока он закончит, и повторите:"};
    case FileError::kNotARegularFile:
      // A non-regular file that is not one of the outputs gets no cause, and the general hint is
      // used.
      if (!at_output) break;
      // IsFolder tells a folder standing in the output's place apart from a link, pipe or device,
      // and each gets its own remedy.
      if (file_system.IsFolder(failure.path()).ok()) {
        return WriteFailure{"на месте " + name + " стоит папка",
                            "Уберите или переименуйте её и повторите:"};
      }
      return WriteFailure{
          "на месте " + name + " стоит не обычный файл (ссылка, канал или устройство)",
          "Уберите его и повторите:"};
    case FileError::kPermission:
      if (at_output) {
        return WriteFailure{name + " защищён от записи или занят другой программой",
                            "Снимите защиту или закройте его в другой программе и повторите:"};
      }
      // When the folder itself refuses new files, running again in it cannot succeed, so elsewhere
      // makes WhyNotWritten suggest CommandElsewhere.
      return WriteFailure{"в папке нельзя создавать файлы (отказано в доступе)",
                          "Работайте в другой папке:", true};
    case FileError::kReadOnlyFileSystem:
      return WriteFailure{"диск открыт только для чтения", "Работайте в другой папке:", true};
    case FileError::kNoSpace:
      return WriteFailure{"на диске нет места (или исчерпан предел размера файла)",
                          "Освободите место и повторите:"};
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string WhyNotWritten(FileSystem& file_system, const WorkingFolder& folder,
                          const Status& failure, const UnwrittenOutputs& outputs) {
  // Without a cause, the line ends with the command in the user's own folder.
  std::optional<WriteFailure> why = FindWhyNotWritten(file_system, failure, outputs.names);
  if (!why) {
    return outputs.what + ". Проверьте, есть ли место на диске и " +
           std::string(outputs.which_open) +
           " в другой программе, и повторите: " + folder.Command(outputs.command) + "\n";
  }
  // The elsewhere form carries a fixed word after -C instead of the folder given. Otherwise the
  // rerun keeps the -C the user gave, or none.
  std::string command =
      why->elsewhere ? CommandElsewhere(outputs.command) : folder.Command(outputs.command);
  return outputs.what + ": " + why->cause + ". " + why->remedy + " " + command + "\n";
}

}  // namespace typetest
