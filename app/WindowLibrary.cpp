#include "app/WindowLibrary.h"

#include "common/ProgramTexts.h"

#include <cstddef>
#include <cstdio>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace kosha {

namespace {

// The folders in which the dynamic loader looks for a library that the executable loads: those of
// LD_LIBRARY_PATH, the executable's run path (its $ORIGIN filled in), the system's. The library is looked for
// here rather than by dlopen with a bare name, because a sanitizer's wrapper of dlopen counts as its caller, and
// the loader would then search the wrapper's run path instead of the program's.
std::vector<std::string> SearchFolders()
{
    std::vector<std::string> folders;
    void* program = dlopen(nullptr, RTLD_LAZY);
    Dl_serinfo size{};
    if (program == nullptr || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) {
        return folders;
    }
    std::vector<std::max_align_t> storage(size.dls_size / sizeof(std::max_align_t) + 1);
    auto* info = reinterpret_cast<Dl_serinfo*>(storage.data());
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
        for (unsigned int i = 0; i < info->dls_cnt; ++i) {
            folders.emplace_back(info->dls_serpath[i].dls_name);
        }
    }
    return folders;
}

} // namespace

int RunWindowProgram(int argc, char* argv[])
{
    std::string problem;
    void* library = nullptr;
    for (const std::string& folder : SearchFolders()) {
        const std::string path = folder + "/" + WindowLibraryName;
        if (access(path.c_str(), F_OK) != 0) {
            continue;
        }
        // Bound lazily, as the dynamic loader binds a program's own libraries.
        library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = dlerror();
            problem = why != nullptr ? why : path + ": not loadable";
        }
        break;
    }
    const auto entry =
        library != nullptr ? reinterpret_cast<int (*)(int, char**)>(dlsym(library, WindowEntryName)) : nullptr;
    if (entry == nullptr) {
        if (library != nullptr) {
            const char* why = dlerror();
            problem = why != nullptr ? why : std::string(WindowEntryName) + " is missing";
        } else if (problem.empty()) {
            problem = "it is in none of the program's library folders";
        }
        std::fprintf(stderr,
                     "kosha: cannot open a window: the window library %s cannot be loaded (%s).\n"
                     "Please reinstall Kosha; `kosha --print WORD` works without it.\n",
                     WindowLibraryName, problem.c_str());
        return ExitDataError;
    }
    return entry(argc, argv);
}

} // namespace kosha
