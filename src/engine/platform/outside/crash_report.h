#pragma once

#include <string>

namespace zv {

/// From now on a fatal signal writes a backtrace to `path` before the process dies of it.
void CollectCrashReports(const std::string& path);

}  // namespace zv
