/*
 * Implements the file system on POSIX calls. Regular files are read either through a read-only
 * mapping, when at least 64 KiB are wanted and mmap succeeds, or by reading the start into memory,
 * with the descriptor kept open for later pread. New files are created exclusively without
 * following links, and folders are locked with flock on the folder's own descriptor. Each failure
 * goes through ErrorOf and FromErrno into a Status carrying strerror's words. Descriptor owns each
 * descriptor, so every early return closes what was opened.
 */
#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "fs/copied_file.h"
#include "fs/file_system.h"
#include "fs/mapping_guard.h"

namespace typetest {
namespace {

// Smaller files are copied: a mapping costs more than it saves.
constexpr off_t kSmallestMappedFile = 64 * 1024;

// Turns an errno value into a FileError; any value not listed becomes kIo.
FileError ErrorOf(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
      return FileError::kNotFound;
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return FileError::kPermission;
    case EROFS:
      return FileError::kReadOnlyFileSystem;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return FileError::kNoSpace;
    case EISDIR:
    case ELOOP:  // a link where O_NOFOLLOW forbids one
    // ENXIO is what open gives for a device with nothing behind it.
    case ENXIO:
      return FileError::kNotARegularFile;
    case EEXIST:
      return FileError::kAlreadyExists;
    default:
      return FileError::kIo;
  }
}

Status FromErrno(const std::filesystem::path& path) {
  // Read once, before the calls below can overwrite errno.
  int error_number = errno;
  return Status::Error(ErrorOf(error_number), path, std::strerror(error_number));
}

// An empty folder means the current one, since an empty path cannot be opened.
std::filesystem::path FolderOrCurrent(const std::filesystem::path& folder) {
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// Owns one descriptor, -1 for none; Release hands ownership out without closing it.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  // The field is cleared before close, so a second Reset or the destructor never closes the same
  // number twice; true when nothing was held or close succeeded.
  bool Reset() {
    int fd = Release();
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// pread, for the bytes past what was mapped or read at the open.
Status ReadPart(int fd, const std::filesystem::path& path, std::uint64_t offset, std::size_t most,
                std::string* out) {
  // pread may return fewer bytes than asked, so it loops; EINTR is retried and 0 means end of
  // file, leaving out shorter. For example, offset 90 and most 20 on a 100-byte file give 10
  // bytes. pread leaves the file offset alone, so these const reads do not disturb each other.
  out->resize(most);
  std::size_t done = 0;
  while (done < most) {
    ssize_t got = ::pread(fd, out->data() + done, most - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FromErrno(path);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  out->resize(done);
  return Status::Ok();
}

// bytes() spans only the mapped prefix, while size() is the whole size seen at the open; anything
// past the prefix comes through ReadAt on the kept descriptor. guard_ is given the mapped range
// and is later asked whether a read of it faulted.
class MappedFile : public ReadableFile {
 public:
  MappedFile(std::filesystem::path path, int fd, const char* data, std::size_t mapped,
             std::uint64_t size)
      : path_(std::move(path)),
        fd_(fd),
        data_(data),
        mapped_(mapped),
        size_(size),
        guard_(data, mapped) {}
  ~MappedFile() override { ::munmap(const_cast<char*>(data_), mapped_); }
  std::string_view bytes() const override { return {data_, mapped_}; }
  std::uint64_t size() const override { return size_; }
  Status ReadAt(std::uint64_t offset, std::size_t most, std::string* out) const override {
    return ReadPart(fd_.get(), path_, offset, most, out);
  }
  // A read past the new end faults; one within the last page reads zeros
  // without a fault, so the size is asked as well.
  Status CheckIntact() const override {
    // fstat on the kept descriptor, so the size is that of the file actually mapped, even if its
    // name now points elsewhere.
    struct stat status;
    bool same_size =
        ::fstat(fd_.get(), &status) == 0 && static_cast<std::uint64_t>(status.st_size) == size_;
    // Intact only when the size is unchanged and no fault was seen; either one alone yields
    // kDamaged.
    if (same_size && !guard_.Faulted()) return Status::Ok();
    return Status::Error(FileError::kDamaged, path_, "файл укоротился, пока его читали");
  }

 private:
  std::filesystem::path path_;
  Descriptor fd_;
  const char* data_;
  std::size_t mapped_;
  std::uint64_t size_;
  MappingGuard guard_;
};

// At most `most` bytes, however many there are.
Status ReadStart(int fd, std::size_t size, std::size_t most, const std::filesystem::path& path,
                 std::string* bytes) {
  // Starts at the size stat gave, capped at most, and grows by 4096 while the file keeps
  // delivering, never past most. With a stat size of 10 and most 1000, 10 bytes are read, the
  // buffer grows to 1000, the next read returns 0, and the result is cut back to 10.
  bytes->resize(std::min(size, most));
  std::size_t done = 0;
  while (true) {
    if (done == bytes->size()) {
      if (done >= most) break;
      bytes->resize(std::min(done + 4096, most));  // it may have grown
    }
    // read, not pread: a fresh descriptor starts at offset 0 and the reads follow each other.
    ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FromErrno(path);
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes->resize(done);
  return Status::Ok();
}

// The start of a file, read at the open, with the file kept open for the rest.
class StartOfFile : public ReadableFile {
 public:
  StartOfFile(std::filesystem::path path, int fd, std::string bytes, std::uint64_t size)
      : path_(std::move(path)), fd_(fd), bytes_(std::move(bytes)), size_(size) {}
  std::string_view bytes() const override { return bytes_; }
  std::uint64_t size() const override { return size_; }
  Status ReadAt(std::uint64_t offset, std::size_t most, std::string* out) const override {
    return ReadPart(fd_.get(), path_, offset, most, out);
  }
  Status CheckIntact() const override { return Status::Ok(); }

 private:
  std::filesystem::path path_;
  Descriptor fd_;
  std::string bytes_;
  std::uint64_t size_;
};

class PosixWritableFile : public WritableFile {
 public:
  PosixWritableFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}

  // write may take fewer bytes than offered, so the rest is written again until none is left;
  // EINTR is retried.
  Status Append(std::string_view bytes) override {
    while (!bytes.empty()) {
      ssize_t put = ::write(fd_.get(), bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return FromErrno(path_);
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return Status::Ok();
  }

  Status AdoptPermissionsOf(const std::filesystem::path& model) override {
    struct stat model_status;
    // lstat, so a link as model gives the link's own mode, not its target's; a missing model
    // leaves the new file's permissions as they are.
    if (::lstat(model.c_str(), &model_status) != 0) {
      return errno == ENOENT ? Status::Ok() : FromErrno(model);
    }
    // Owner and group only where allowed: another user's file keeps ours.
    (void)!::fchown(fd_.get(), model_status.st_uid, model_status.st_gid);
    // 07777 keeps the permission, set-id and sticky bits and drops the file-type bits of st_mode.
    if (::fchmod(fd_.get(), model_status.st_mode & 07777) != 0) return FromErrno(path_);
    return Status::Ok();
  }

  Status Sync() override {
    if (::fsync(fd_.get()) != 0) return FromErrno(path_);
    return Status::Ok();
  }

  // close can report a write that failed late, so its result is checked.
  Status Close() override {
    if (!fd_.Reset()) return FromErrno(path_);
    return Status::Ok();
  }

 private:
  std::filesystem::path path_;
  Descriptor fd_;
};

class PosixFolderLock : public FolderLock {
 public:
  explicit PosixFolderLock(int fd) : fd_(fd) {}

 private:
  // The lock lives exactly as long as this object.
  Descriptor fd_;  // closing it drops the lock
};

class PosixFileSystem : public FileSystem {
 public:
  using FileSystem::OpenForReading;
  // The file is checked through fstat on the opened descriptor, so the check and the reads concern
  // the same file. Pipes, devices and folders are refused with kNotARegularFile. At most
  // most_bytes are taken at the open: mapped when that is at least kSmallestMappedFile and mmap
  // succeeds, otherwise read; a failed mmap falls back to reading.
  Status OpenForReading(const std::filesystem::path& path, std::unique_ptr<ReadableFile>* file,
                        std::size_t most_bytes) override {
    // Non-blocking, so that a pipe cannot hold the open up.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return FromErrno(path);
    struct stat status;
    if (::fstat(fd.get(), &status) != 0) return FromErrno(path);
    if (!S_ISREG(status.st_mode)) {
      return Status::Error(FileError::kNotARegularFile, path, "not a regular file");
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // wanted is the smaller of the size and most_bytes; for example a 300003-byte file with
    // most_bytes of 65536 maps or reads 65536 bytes.
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(size, most_bytes));
    if (wanted >= kSmallestMappedFile) {
      void* data = ::mmap(nullptr, wanted, PROT_READ, MAP_PRIVATE, fd.get(), 0);
      if (data != MAP_FAILED) {
        *file = std::make_unique<MappedFile>(path, fd.Release(), static_cast<const char*>(data),
                                             wanted, size);
        return Status::Ok();
      }
    }
    std::string bytes;
    // Given both wanted and most_bytes, so a file that grew since the fstat is read up to
    // most_bytes.
    Status status_of_read = ReadStart(fd.get(), wanted, most_bytes, path, &bytes);
    if (!status_of_read.ok()) return status_of_read;
    // A file that grew while it was read is as long as what was read of it.
    const std::uint64_t read_size = std::max<std::uint64_t>(size, bytes.size());
    *file = std::make_unique<StartOfFile>(path, fd.Release(), std::move(bytes), read_size);
    return Status::Ok();
  }

  Status CreateExclusive(const std::filesystem::path& path,
                         std::unique_ptr<WritableFile>* file) override {
    // O_CREAT with O_EXCL fails on any existing name, a dangling link included, and never follows
    // a link; O_NONBLOCK keeps a pipe from holding the open up. 0666 is still narrowed by the
    // umask.
    int fd =
        ::open(path.c_str(),
               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return FromErrno(path);
    *file = std::make_unique<PosixWritableFile>(path, fd);
    return Status::Ok();
  }

  // exists is set before any check, so it is meaningful on every return; lstat makes a link report
  // itself rather than its target, and so be refused.
  Status CheckReplaceable(const std::filesystem::path& path, bool* exists) override {
    struct stat status;
    *exists = false;
    if (::lstat(path.c_str(), &status) != 0) {
      return errno == ENOENT ? Status::Ok() : FromErrno(path);
    }
    *exists = true;
    if (!S_ISREG(status.st_mode)) {
      return Status::Error(FileError::kNotARegularFile, path, "not a regular file");
    }
    // Opening for writing, without truncating, asks the system whether this
    // user may change the file: permission bits, read-only mounts, the
    // immutable attribute.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return FromErrno(path);
    return Status::Ok();
  }

  // lstat, so a dangling link counts as existing.
  Status Exists(const std::filesystem::path& path, bool* exists) override {
    struct stat status;
    *exists = ::lstat(path.c_str(), &status) == 0;
    if (!*exists && errno != ENOENT) return FromErrno(path);
    return Status::Ok();
  }

  // rename replaces an existing `to` in one step; the failure is reported against `to`.
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return FromErrno(to);
    return Status::Ok();
  }

  Status Remove(const std::filesystem::path& path) override {
    if (::unlink(path.c_str()) != 0) return FromErrno(path);
    return Status::Ok();
  }

  // fsync on the folder itself makes creations, renames and removals in it durable.
  Status SyncFolder(const std::filesystem::path& folder) override {
    std::filesystem::path name = FolderOrCurrent(folder);
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) return FromErrno(name);
    return Status::Ok();
  }

  // stat follows links, so a link to a folder counts as a folder; anything else is refused with
  // kNotARegularFile.
  Status IsFolder(const std::filesystem::path& path) override {
    std::filesystem::path name = FolderOrCurrent(path);
    struct stat status;
    if (::stat(name.c_str(), &status) != 0) {
      // Here a loop of links, not a link where none may stand.
      if (errno == ELOOP) return Status::Error(FileError::kIo, name, "ссылки замыкаются в круг");
      return FromErrno(name);
    }
    if (!S_ISDIR(status.st_mode))
      return Status::Error(FileError::kNotARegularFile, name, "not a folder");
    return Status::Ok();
  }

  // names is cleared only after opendir succeeds, so a failed open leaves it as it was; the order
  // is readdir's own, not sorted.
  Status ListFolder(const std::filesystem::path& folder, std::vector<std::string>* names) override {
    std::filesystem::path name = FolderOrCurrent(folder);
    DIR* dir = ::opendir(name.c_str());
    if (dir == nullptr) return FromErrno(name);
    names->clear();
    while (const dirent* entry = ::readdir(dir)) {
      std::string_view entry_name = entry->d_name;
      if (entry_name != "." && entry_name != "..") names->emplace_back(entry_name);
    }
    ::closedir(dir);
    return Status::Ok();
  }

  // flock on the folder itself: no file of ours stays behind, and the lock
  // goes with the last descriptor, so a killed process never leaves it.
  Status LockFolder(const std::filesystem::path& folder, std::chrono::milliseconds wait,
                    std::unique_ptr<FolderLock>* lock) override {
    std::filesystem::path name = FolderOrCurrent(folder);
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return FromErrno(name);
    // Each try is non-blocking; a held lock or an interrupted call is tried again every 20 ms
    // until the deadline. With a wait of 0 there is one try, then kBusy; a wait of 100 ms gives
    // about six tries.
    auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) return FromErrno(name);
      if (std::chrono::steady_clock::now() >= deadline) {
        return Status::Error(FileError::kBusy, name, "another run holds the folder");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    *lock = std::make_unique<PosixFolderLock>(fd.Release());
    return Status::Ok();
  }
};

}  // namespace

// Built on the first call and shared by every caller after it.
FileSystem& RealFileSystem() {
  static PosixFileSystem file_system;
  return file_system;
}

}  // namespace typetest

#endif  // _WIN32
