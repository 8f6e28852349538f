/*
 * Implements the same file system on Win32 calls. Files are opened with every sharing mode, then
 * read through a mapped view when at least 64 KiB are wanted or by reading the start into memory,
 * with the handle kept for later offset reads. Handle owns each HANDLE and treats both
 * INVALID_HANDLE_VALUE and null as none, since CreateFileW returns the one and CreateMutexW and
 * CreateFileMappingW the other. Failures go through GetLastError into a Status carrying the
 * system's own message. A folder lock is a named mutex whose name is a hash of the folder's final
 * path.
 */
#ifdef _WIN32

#include <windows.h>

#include <string>
#include <utility>

#include "fs/copied_file.h"
#include "fs/file_system.h"

namespace typetest {
namespace {

constexpr LONGLONG kSmallestMappedFile = 64 * 1024;

// Turns a Win32 error code into a FileError; any code not listed becomes kIo.
FileError ErrorOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return FileError::kNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return FileError::kPermission;
    case ERROR_WRITE_PROTECT:
      return FileError::kReadOnlyFileSystem;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return FileError::kNoSpace;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return FileError::kAlreadyExists;
    case ERROR_DIRECTORY:
      return FileError::kNotARegularFile;
    default:
      return FileError::kIo;
  }
}

// The system's own description of `error`, in UTF-8.
std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
  // through the pointer passed, hence the cast of &text; it is freed by LocalFree below. Language
  // 0 lets the system choose.
  DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (length > 0) {
    // The first conversion only measures the UTF-8 length; the second fills a string of that size.
    int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr,
                                   nullptr);
    message.resize(static_cast<std::size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), message.data(), size, nullptr,
                        nullptr);
  }
  LocalFree(text);
  // The system's text ends in a period and a line break, which would clash with the caller's
  // punctuation; all of these are trimmed from the end.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  // An empty result, from a failed lookup or a text that was all trimmed, falls back to the bare
  // code.
  return message.empty() ? "Windows error " + std::to_string(error) : message;
}

Status FromLastError(const std::filesystem::path& path) {
  // Read first, before the calls in SystemMessage can change it.
  DWORD error = GetLastError();
  return Status::Error(ErrorOf(error), path, SystemMessage(error));
}

std::filesystem::path FolderOrCurrent(const std::filesystem::path& folder) {
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Owns one HANDLE; Reset clears the field before closing, so a handle is never closed twice, and
// returns true when nothing was held or CloseHandle succeeded.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() { Reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }
  bool Reset() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle == INVALID_HANDLE_VALUE || handle == nullptr || CloseHandle(handle);
  }

 private:
  HANDLE handle_;
};

// Windows refuses to shorten a file while a view of it is mapped, so a
// mapped file cannot shrink under the reader.
// For the bytes past what was mapped or read at the open.
Status ReadPart(HANDLE file, const std::filesystem::path& path, std::uint64_t offset,
                std::size_t most, std::string* out) {
  out->resize(most);
  std::size_t done = 0;
  while (done < most) {
    OVERLAPPED at = {};
    // The 64-bit offset is split across two 32-bit fields; for example 0x100000010 gives Offset
    // 0x10 and OffsetHigh 1. An offset in OVERLAPPED on a synchronous handle reads at that
    // position.
    at.Offset = static_cast<DWORD>(offset + done);
    at.OffsetHigh = static_cast<DWORD>((offset + done) >> 32);
    // ReadFile takes a DWORD count, so each call asks for at most 1 GiB.
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(most - done, 1 << 30));
    DWORD got = 0;
    if (!ReadFile(file, out->data() + done, chunk, &got, &at)) {
      // Reading at or past the end reports ERROR_HANDLE_EOF, which ends the loop like a read of 0
      // bytes.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return FromLastError(path);
    }
    if (got == 0) break;
    done += got;
  }
  out->resize(done);
  return Status::Ok();
}

// Owns the view and the file handle; the mapping object's handle is closed when OpenForReading
// returns, while the view keeps the mapping itself alive until UnmapViewOfFile.
class MappedFile : public ReadableFile {
 public:
  MappedFile(std::filesystem::path path, HANDLE file, const char* data, std::size_t mapped,
             std::uint64_t size)
      : path_(std::move(path)), file_(file), data_(data), mapped_(mapped), size_(size) {}
  ~MappedFile() override { UnmapViewOfFile(data_); }
  std::string_view bytes() const override { return {data_, mapped_}; }
  std::uint64_t size() const override { return size_; }
  Status ReadAt(std::uint64_t offset, std::size_t most, std::string* out) const override {
    return ReadPart(file_.get(), path_, offset, most, out);
  }
  Status CheckIntact() const override { return Status::Ok(); }

 private:
  std::filesystem::path path_;
  Handle file_;
  const char* data_;
  std::size_t mapped_;
  std::uint64_t size_;
};

// The start of a file, read at the open, with the file kept open for the rest.
class StartOfFile : public ReadableFile {
 public:
  StartOfFile(std::filesystem::path path, HANDLE file, std::string bytes, std::uint64_t size)
      : path_(std::move(path)), file_(file), bytes_(std::move(bytes)), size_(size) {}
  std::string_view bytes() const override { return bytes_; }
  std::uint64_t size() const override { return size_; }
  Status ReadAt(std::uint64_t offset, std::size_t most, std::string* out) const override {
    return ReadPart(file_.get(), path_, offset, most, out);
  }
  Status CheckIntact() const override { return Status::Ok(); }

 private:
  std::filesystem::path path_;
  Handle file_;
  std::string bytes_;
  std::uint64_t size_;
};

class WindowsWritableFile : public WritableFile {
 public:
  WindowsWritableFile(std::filesystem::path path, HANDLE handle)
      : path_(std::move(path)), handle_(handle) {}

  Status Append(std::string_view bytes) override {
    while (!bytes.empty()) {
      // WriteFile takes a DWORD count, so larger writes go in 1 GiB pieces.
      DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
      DWORD put = 0;
      if (!WriteFile(handle_.get(), bytes.data(), chunk, &put, nullptr)) {
        return FromLastError(path_);
      }
      // put may be smaller than chunk; the loop writes the rest.
      bytes.remove_prefix(put);
    }
    return Status::Ok();
  }

  // Files here inherit their folder's access rules; the read-only attribute
  // of a predecessor has already refused the replacement.
  Status AdoptPermissionsOf(const std::filesystem::path&) override { return Status::Ok(); }

  Status Sync() override {
    // FlushFileBuffers writes the file's data and metadata to the disk.
    if (!FlushFileBuffers(handle_.get())) return FromLastError(path_);
    return Status::Ok();
  }

  Status Close() override {
    if (!handle_.Reset()) return FromLastError(path_);
    return Status::Ok();
  }

 private:
  std::filesystem::path path_;
  Handle handle_;
};

// A named mutex per folder: the system hands it on when its holder dies, so
// no stale lock is ever left, and nothing is written into the folder.
class MutexFolderLock : public FolderLock {
 public:
  explicit MutexFolderLock(HANDLE mutex) : mutex_(mutex) {}
  ~MutexFolderLock() override { ReleaseMutex(mutex_.get()); }

 private:
  Handle mutex_;
};

// The folder's full, final path in capitals, as one name for the lock
// however the folder was named.
std::wstring FolderIdentity(const std::filesystem::path& folder) {
  // The absolute path is the fallback when the folder cannot be opened or its final path does not
  // fit. FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder; access 0 asks only for
  // queries.
  std::wstring name = std::filesystem::absolute(folder).wstring();
  Handle handle(CreateFileW(folder.c_str(), 0,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (handle.valid()) {
    wchar_t final_name[32768];
    DWORD size = GetFinalPathNameByHandleW(handle.get(), final_name, 32768, 0);
    // A size of 32768 or more means the buffer was too small, and the absolute path is kept.
    if (size > 0 && size < 32768) name.assign(final_name, size);
  }
  // Uppercased, so that names differing only in case give one lock.
  CharUpperBuffW(name.data(), static_cast<DWORD>(name.size()));
  return name;
}

std::wstring LockName(const std::filesystem::path& folder) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : FolderIdentity(folder)) {
    // Hashed by UTF-16 unit, so any folder path gives a name of fixed length with no separators.
    hash = (hash ^ static_cast<std::uint16_t>(c)) * 1099511628211ull;
  }
  wchar_t name[64];
  // "Local\\" puts the mutex in the session's own namespace; the hash is written as 16 hex digits.
  swprintf(name, 64, L"Local\\typetest-folder-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

class WindowsFileSystem : public FileSystem {
 public:
  using FileSystem::OpenForReading;
  Status OpenForReading(const std::filesystem::path& path, std::unique_ptr<ReadableFile>* file,
                        std::size_t most_bytes) override {
    // A folder is caught here first, so it is reported as kNotARegularFile rather than as the
    // error CreateFileW gives for one.
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return Status::Error(FileError::kNotARegularFile, path, "a folder");
    }
    // Every sharing mode is granted, so other programs may go on writing, renaming or deleting the
    // file while it is read.
    Handle handle(CreateFileW(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) return FromLastError(path);
    // Devices, pipes and consoles are not FILE_TYPE_DISK and are refused.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
      return Status::Error(FileError::kNotARegularFile, path, "not a regular file");
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle.get(), &size)) return FromLastError(path);
    const auto whole = static_cast<std::uint64_t>(size.QuadPart);
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(whole, most_bytes));
    if (wanted >= kSmallestMappedFile) {
      // Sizes of 0 map the whole file; the view covers only the wanted prefix. If the mapping or
      // view fails, the file is read instead.
      Handle mapping(CreateFileMappingW(handle.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
      void* data =
          mapping.valid() ? MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, wanted) : nullptr;
      if (data != nullptr) {
        *file = std::make_unique<MappedFile>(path, handle.Release(), static_cast<const char*>(data),
                                             wanted, whole);
        return Status::Ok();
      }
    }
    // Reads from the start sequentially in pieces of at most 1 GiB until `wanted` bytes or a read
    // of 0; the buffer is then cut to what came.
    std::string bytes(wanted, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
      DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
      DWORD got = 0;
      if (!ReadFile(handle.get(), bytes.data() + done, chunk, &got, nullptr)) {
        return FromLastError(path);
      }
      if (got == 0) break;
      done += got;
    }
    bytes.resize(done);
    *file = std::make_unique<StartOfFile>(path, handle.Release(), std::move(bytes), whole);
    return Status::Ok();
  }

  Status CreateExclusive(const std::filesystem::path& path,
                         std::unique_ptr<WritableFile>* file) override {
    // CREATE_NEW fails on any existing name; others may only read the file while it is written.
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return FromLastError(path);
    *file = std::make_unique<WindowsWritableFile>(path, handle);
    return Status::Ok();
  }

  Status CheckReplaceable(const std::filesystem::path& path, bool* exists) override {
    *exists = false;
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      DWORD error = GetLastError();
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Status::Ok();
      return FromLastError(path);
    }
    *exists = true;
    // Reparse points, such as symbolic links and junctions, are refused along with folders.
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
      return Status::Error(FileError::kNotARegularFile, path, "not a regular file");
    }
    // The read-only attribute is refused before the open, with kPermission.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      return Status::Error(FileError::kPermission, path, "read-only");
    }
    // Asking for deletion too fails while another program holds the file
    // without letting it be deleted or renamed, as word processors do.
    Handle handle(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    // A failure here is the sharing violation or denied access of the comment above, turned into
    // kPermission by ErrorOf.
    if (!handle.valid()) return FromLastError(path);
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
      return Status::Error(FileError::kNotARegularFile, path, "not a regular file");
    }
    return Status::Ok();
  }

  Status Exists(const std::filesystem::path& path, bool* exists) override {
    *exists = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!*exists) {
      DWORD error = GetLastError();
      if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
        return FromLastError(path);
      }
    }
    return Status::Ok();
  }

  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    // MOVEFILE_REPLACE_EXISTING lets the move overwrite `to`; MOVEFILE_WRITE_THROUGH returns only
    // once the move is on the disk, which SyncFolder relies on.
    if (!MoveFileExW(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return FromLastError(to);
    }
    return Status::Ok();
  }

  Status Remove(const std::filesystem::path& path) override {
    if (!DeleteFileW(path.c_str())) return FromLastError(path);
    return Status::Ok();
  }

  // Moves are written through; a folder cannot be flushed on its own here.
  Status SyncFolder(const std::filesystem::path&) override { return Status::Ok(); }

  Status IsFolder(const std::filesystem::path& path) override {
    std::filesystem::path name = FolderOrCurrent(path);
    DWORD attributes = GetFileAttributesW(name.c_str());
    // A missing name is reported as kNotFound through FromLastError; an existing file that is not
    // a folder gives kNotARegularFile.
    if (attributes == INVALID_FILE_ATTRIBUTES) return FromLastError(name);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return Status::Error(FileError::kNotARegularFile, name, "not a folder");
    }
    return Status::Ok();
  }

  Status ListFolder(const std::filesystem::path& folder, std::vector<std::string>* names) override {
    // The pattern "*" matches every entry of the folder.
    std::filesystem::path pattern = FolderOrCurrent(folder) / L"*";
    WIN32_FIND_DATAW entry;
    HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    // Cleared before the search, so a failure leaves names empty; a folder with no match at all
    // gives an empty list and success.
    names->clear();
    if (search == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_NOT_FOUND) return Status::Ok();
      return FromLastError(FolderOrCurrent(folder));
    }
    do {
      // Wide names are turned into UTF-8 through u8string before they are stored.
      std::u8string name = std::filesystem::path(entry.cFileName).u8string();
      if (name != u8"." && name != u8"..") names->emplace_back(name.begin(), name.end());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return Status::Ok();
  }

  Status LockFolder(const std::filesystem::path& folder, std::chrono::milliseconds wait,
                    std::unique_ptr<FolderLock>* lock) override {
    std::filesystem::path name = FolderOrCurrent(folder);
    // CreateMutexW opens the mutex if a run already made one under this name; FALSE means it is
    // not taken at creation. The holder is the calling thread, and that thread may take it again
    // without waiting.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, LockName(name).c_str());
    if (mutex == nullptr) return FromLastError(name);
    // wait is taken in milliseconds; 0 means a single try.
    DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(wait.count()));
    // WAIT_ABANDONED means the last holder ended without releasing; the mutex is still handed to
    // this thread, so a killed run never keeps the folder locked.
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
      // On timeout or failure the handle is closed here, since no lock object takes it over.
      CloseHandle(mutex);
      return Status::Error(FileError::kBusy, name, "another run holds the folder");
    }
    *lock = std::make_unique<MutexFolderLock>(mutex);
    return Status::Ok();
  }
};

}  // namespace

// Built on the first call and shared by every caller after it.
FileSystem& RealFileSystem() {
  static WindowsFileSystem file_system;
  return file_system;
}

}  // namespace typetest

#endif  // _WIN32
