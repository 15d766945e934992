#pragma once
// A file's bytes as one string, and a file written from one, for test set-ups and checks.
// Both throw std::runtime_error naming the file when it cannot be read or written.

#include <filesystem>
#include <string>

namespace testsupport {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& content);

} // namespace testsupport
