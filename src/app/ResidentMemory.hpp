#pragma once

#include <optional>
#include <string_view>

// The VmRSS figure (kB) of a /proc/PID/status text; none when it has no readable one.
std::optional<long> ParseResidentKilobytes(std::string_view status);
// This process's resident memory in kB; none where the system does not tell it.
std::optional<long> ReadResidentKilobytes();
// The bytes malloc has handed out and not had back, in kB: what the program holds,
// without the allocator's own free lists. None where the C library does not tell it.
std::optional<long> ReadHeapInUseKilobytes();
