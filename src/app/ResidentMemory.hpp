#pragma once

#include <optional>
#include <string_view>

// The VmRSS figure (kB) of a /proc/PID/status text; none when it has no readable one.
std::optional<long> ParseResidentKilobytes(std::string_view status);
// This process's resident memory in kB; none where the system does not tell it.
std::optional<long> ReadResidentKilobytes();
