/*
 * Makes a uniquely named folder with mkdtemp, which fills in the six X characters of path_ in
 * place.
 */
#include "support/engine/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

namespace zv {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "zavozoder-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zv
