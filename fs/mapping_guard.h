// Keeps the program alive when a file shrinks while it is mapped. A read past
// the file's new end raises SIGBUS; while a guard covers that address, the
// handler puts a page of zeros there and notes the fault, and the reader
// then reports the file as damaged instead of the program dying.
#pragma once

#include <cstddef>

namespace typetest {

class MappingGuard {
 public:
  MappingGuard(const char* data, std::size_t size);
  ~MappingGuard();
  MappingGuard(const MappingGuard&) = delete;
  MappingGuard& operator=(const MappingGuard&) = delete;

  // True once a read of the guarded bytes has faulted.
  bool Faulted() const;

 private:
  int slot_;  // -1 when every slot was taken: the mapping is then unguarded
};

}  // namespace typetest
