#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace standin {

struct OutputFile {
    std::string name;
    std::string content;
};

/// Creates the folder when it is missing. Earlier files are replaced only after all new ones are complete.
/// Throws std::system_error, whose text names the file.
void WriteOutputFiles(const std::filesystem::path& folder, const std::vector<OutputFile>& files);

} // namespace standin
