/*
 * Writes a set of files in two passes: every content first goes to a draft beside its target, and
 * the drafts are then renamed onto their targets. An error while writing therefore leaves the
 * earlier files as they were. Check turns an error code into an exception, and the drafts clean up
 * after themselves as it passes.
 */
#include "output/OutputFiles.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <list>
#include <system_error>

namespace standin {
namespace {

namespace fs = std::filesystem;

void Check(const std::error_code& error, const fs::path& path)
{
    if (error)
        throw std::system_error(error, fmt::format("{}: cannot be written", path.string()));
}

/// A file beside its target, which either takes the target's place in one move or disappears.
class Draft {
public:
    explicit Draft(fs::path file) : target(std::move(file)), path(fmt::format("{}.{}.new", target.string(), getpid()))
    {
    }
    // A copy would delete the same file a second time, perhaps before it is published.
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    ~Draft()
    {
        // After Publish nothing is left under this path, and a destructor must not throw, so the
        // outcome does not matter.
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    void Write(const std::string& content) const
    {
        // The move would fail too, but by then another draft may have replaced its target.
        if (std::error_code ignored; fs::is_directory(target, ignored))
            Check(std::make_error_code(std::errc::is_a_directory), target);
        std::ofstream file(path, std::ios::binary);
        file << content;
        file.close();
        if (!file)
            Check({errno != 0 ? errno : EIO, std::generic_category()}, target);
    }

    void Publish() const
    {
        std::error_code error;
        fs::rename(path, target, error);
        Check(error, target);
    }

private:
    fs::path target;
    fs::path path;
};

} // namespace

void WriteOutputFiles(const fs::path& folder, const std::vector<OutputFile>& files)
{
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, folder);

    // A list builds each draft in place and does not move it later, as a growing vector would.
    std::list<Draft> drafts;
    for (const OutputFile& file : files)
        drafts.emplace_back(folder / file.name).Write(file.content);
    for (const Draft& draft : drafts)
        draft.Publish();
}

} // namespace standin
