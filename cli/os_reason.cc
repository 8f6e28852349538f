#include "cli/os_reason.h"

#include <utility>

namespace typetest {
namespace {

const std::pair<std::errc, const char*> kReasons[] = {
    {std::errc::no_such_file_or_directory, "нет такого файла"},
    {std::errc::permission_denied, "отказано в доступе"},
    {std::errc::operation_not_permitted, "отказано в доступе"},
    {std::errc::no_space_on_device, "на диске нет места"},
    {std::errc::file_too_large, "файл слишком велик"},
    {std::errc::is_a_directory, "это папка, а не файл"},
    {std::errc::not_a_directory, "часть пути — файл, а не папка"},
    {std::errc::read_only_file_system, "диск открыт только для чтения"},
    {std::errc::device_or_resource_busy, "файл занят другой программой"},
    {std::errc::text_file_busy, "файл занят другой программой"},
    {std::errc::filename_too_long, "слишком длинное имя файла"},
    {std::errc::too_many_files_open, "открыто слишком много файлов"},
    {std::errc::io_error, "ошибка ввода-вывода"},
};

}  // namespace

std::error_code ErrorCodeOf(const Status& status) {
  switch (status.error()) {
    case FileError::kNone:
      return {};
    case FileError::kNotFound:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case FileError::kAccessDenied:
      return std::make_error_code(std::errc::permission_denied);
    case FileError::kNoSpace:
      return std::make_error_code(std::errc::no_space_on_device);
    case FileError::kNotAFile:
      return std::make_error_code(std::errc::is_a_directory);
    case FileError::kBusy:
      return std::make_error_code(std::errc::device_or_resource_busy);
    case FileError::kBadData:
    case FileError::kCrashed:
    case FileError::kOther:
      break;
  }
  return std::make_error_code(std::errc::io_error);
}

std::string ReasonInRussian(std::error_code error) {
  for (const auto& [condition, reason] : kReasons) {
    if (error == condition) return reason;
  }
  return error.message();
}

}  // namespace typetest
