#pragma once

#include "host/Host.hpp"

namespace standin {

/// The add-on's code, loaded for as long as this lives.
class AddOn {
public:
    /// Finds the two exports and reads the entry table. Throws HostError.
    explicit AddOn(const HostOptions& options);

    /// Hands over the table and runs the first three entry functions. Throws HostError.
    void Start(const API_FunctionTable& table) const;
    /// Runs the last entry function and takes the table back.
    void Stop() const;
    void HandOver(const API_FunctionTable& table) const;

    GSResModule Resources() const { return entries.resources; }
    const std::filesystem::path& File() const { return file; }

private:
    struct Unloader {
        void operator()(void* loaded) const;
    };

    GetEntriesFunction Load();
    void Require(bool holds, const std::string& problem) const;

    std::filesystem::path file;
    std::unique_ptr<void, Unloader> library;
    SetTableFunction setTable = nullptr;
    API_EntryTable entries;
};

} // namespace standin
