/*
 * Registers mapped ranges in a fixed table of atomic slots and installs a SIGBUS handler once.
 * When a fault lands inside a registered range, the handler maps an anonymous read-only page over
 * the faulting page and marks that slot faulted. Faults outside every slot, or whose page cannot
 * be replaced, go on to the earlier handler. A guard claims a free slot when constructed and frees
 * it when destroyed.
 */
#ifndef _WIN32

#include "fs/mapping_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>

namespace typetest {
namespace {

// A few mappings live at once (a source, a sheet); the handler may only
// touch lock-free data, hence fixed slots of atomics.
struct Slot {
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
  std::atomic<bool> faulted{false};
};

constexpr int kSlotCount = 16;
Slot slots[kSlotCount];
std::uintptr_t page_size = 4096;
struct sigaction previous_action;

// Hands the signal to the handler that was in place before, in the form its flags name.
void PassOn(int signal_number, siginfo_t* info, void* context) {
  if ((previous_action.sa_flags & SA_SIGINFO) && previous_action.sa_sigaction != nullptr) {
    previous_action.sa_sigaction(signal_number, info, context);
    return;
  }
  if (previous_action.sa_handler != SIG_DFL && previous_action.sa_handler != SIG_IGN) {
    previous_action.sa_handler(signal_number);
    return;
  }
  // Returning re-runs the faulting read, which now ends the program.
  signal(signal_number, SIG_DFL);
}

void OnBusError(int signal_number, siginfo_t* info, void* context) {
  auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Slot& slot : slots) {
    if (address < slot.begin.load() || address >= slot.end.load()) continue;
    // The mask rounds the address down to its page start for a power-of-two page size; for
    // example, 0x12345 with 4096 gives 0x12000.
    void* page = reinterpret_cast<void*>(address & ~(page_size - 1));
    if (mmap(page, page_size, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) ==
        MAP_FAILED) {
      break;
    }
    slot.faulted.store(true);
    return;
  }
  PassOn(signal_number, info, context);
}

void InstallHandler() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    page_size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGBUS, &action, &previous_action);
  });
}

}  // namespace

MappingGuard::MappingGuard(const char* data, std::size_t size) : slot_(-1) {
  InstallHandler();
  for (int i = 0; i < kSlotCount; ++i) {
    std::uintptr_t expected = 0;
    // Swapping end from 0 to 1 lets concurrent guards claim slots without two taking the same one;
    // the real range is stored only after the claim.
    if (!slots[i].end.compare_exchange_strong(expected, 1)) continue;  // taken
    slots[i].faulted.store(false);
    slots[i].begin.store(reinterpret_cast<std::uintptr_t>(data));
    slots[i].end.store(reinterpret_cast<std::uintptr_t>(data) + size);
    slot_ = i;
    return;
  }
}

MappingGuard::~MappingGuard() {
  if (slot_ < 0) return;
  slots[slot_].begin.store(0);
  slots[slot_].end.store(0);
}

bool MappingGuard::Faulted() const { return slot_ >= 0 && slots[slot_].faulted.load(); }

}  // namespace typetest

#endif  // _WIN32
