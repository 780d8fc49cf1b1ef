#pragma once
// Writing files so that a failed write never destroys the previous file.

#include <filesystem>
#include <string>
#include <string_view>

namespace karvelo {

// Writes `data` to a temporary file in the target's folder and renames it
// over `target` only when everything was written and flushed. Returns false
// and fills `error` (when given) on any failure; the target is then unchanged
// and no temporary file is left behind.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view data,
                     std::string* error = nullptr);

// Reads a whole file. False with `error` filled when it cannot be read.
bool ReadFile(const std::filesystem::path& path, std::string& data, std::string* error = nullptr);

}  // namespace karvelo
