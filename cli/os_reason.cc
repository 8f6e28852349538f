/*
 * Maps each FileError to Russian wording, adding the status detail where it gives more.
 */
#include "cli/os_reason.h"

namespace typetest {

std::string ReasonInRussian(const Status& status) {
  switch (status.error()) {
    case FileError::kNone:
      break;
    case FileError::kNotFound:
      return "нет такого файла";
    case FileError::kNotARegularFile:
      return "это не обычный файл (папка, канал, устройство или ссылка)";
    case FileError::kAlreadyExists:
      return "такое имя уже занято";
    case FileError::kBusy:
      return "файл занят другой программой";
    case FileError::kNoSpace:
      return "на диске нет места";
    case FileError::kPermission:
      return "отказано в доступе";
    case FileError::kReadOnlyFileSystem:
      return "диск открыт только для чтения";
    case FileError::kDamaged:
      // The detail is added after a colon only when there is one.
      return status.detail().empty() ? "файл повреждён" : "файл повреждён: " + status.detail();
    case FileError::kTooLarge:
      return "файл слишком велик" + (status.detail().empty() ? "" : " (" + status.detail() + ")");
    case FileError::kIo:
      return status.detail().empty() ? "ошибка ввода-вывода"
                                     : "ошибка ввода-вывода (" + status.detail() + ")";
  }
  // kNone, and any value outside the listed cases, gives an empty reason.
  return "";
}

}  // namespace typetest
