#include "cli/write_failure.h"

#include <algorithm>

#include "fs/file_system.h"

namespace typetest {
namespace {

bool IsOutput(const std::filesystem::path& path, std::initializer_list<std::string_view> names) {
  std::u8string name = path.filename().u8string();
  return std::any_of(names.begin(), names.end(), [&name](std::string_view output) {
    return std::u8string_view(reinterpret_cast<const char8_t*>(output.data()), output.size()) ==
           name;
  });
}

std::string NameOf(const std::filesystem::path& path) {
  std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

}  // namespace

std::optional<WriteFailure> FindWhyNotWritten(const Status& failure,
                                              std::initializer_list<std::string_view> names) {
  const bool at_output = IsOutput(failure.path(), names);
  switch (failure.error()) {
    case FileError::kBusy:
      return WriteFailure{"в этой папке сейчас работает другой запуск typetest или TypeTest.exe",
                          "Дождитесь, пока он закончит, и повторите:"};
    case FileError::kNotAFile:
      if (!at_output) break;
      if (RealFileSystem().IsFolder(failure.path()).ok()) {
        return WriteFailure{"на месте " + NameOf(failure.path()) + " стоит папка",
                            "Уберите или переименуйте её и повторите:"};
      }
      return WriteFailure{"на месте " + NameOf(failure.path()) +
                              " стоит не обычный файл (ссылка, канал или устройство)",
                          "Уберите его и повторите:"};
    case FileError::kAccessDenied:
      if (at_output) {
        return WriteFailure{
            NameOf(failure.path()) + " защищён от записи или занят другой программой",
            "Снимите защиту или закройте его в другой программе и повторите:"};
      }
      return WriteFailure{"в папке нельзя создавать файлы (отказано в доступе)",
                          "Работайте в другой папке:", true};
    case FileError::kNoSpace:
      return WriteFailure{"на диске нет места (или исчерпан предел размера файла)",
                          "Освободите место и повторите:"};
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace typetest
