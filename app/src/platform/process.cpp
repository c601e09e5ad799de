/*
 * Starts child processes through one spawn() helper that fixes their descriptors, signal state and
 * arguments. relaunch() first checks that the launch path still names the running file, then goes
 * through start_instance() and spawn_detached(), which return without waiting. open_web_page()
 * uses the same helper but waits and judges the exit status. The launch path is read once during
 * static initialisation and is constant afterwards.
 */
#include "platform/process.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <vector>

extern char** environ;

namespace quillmoor::app::platform {

namespace {

// A failed read gives an empty path, which same_executable() later turns into NotFound, so loading
// the program never fails on it.
std::filesystem::path read_running_executable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : path;
}

// Read while the program loads, before anything could move the file.
const std::filesystem::path launch_path = read_running_executable();

// Path searches the PATH variable for a bare name such as "xdg-open"; ExactPath takes the program
// as a file path.
enum class Search : bool { ExactPath, Path };

IoResult<pid_t> spawn(const std::string& program, std::span<const std::string> arguments, Search search) {
    std::vector<char*> argv;
    // Two more than the arguments: the program's name in front and the null pointer that ends the
    // list. The entries point into the caller's strings, which outlive the spawn call.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // Every descriptor above the standard three closes, also one a library opened
    // without close-on-exec: the data file's lock must never reach the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // The child starts with no blocked signal and default handlers, whatever threads
    // of this process had set.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    // The action of SIGKILL and SIGSTOP cannot be changed, so they are taken out of the set to
    // reset.
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // The mask and the default set take effect only when their flags are set here.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int status = search == Search::Path
                           ? ::posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ)
                           : ::posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The posix_spawn functions return the error number rather than setting errno, so `status` is
    // what gets translated.
    if (status != 0) return std::unexpected(IoError::from_errno(status, "cannot start " + program));
    return child;
}

}  // namespace

IoResult<std::filesystem::path> same_executable(const std::filesystem::path& launch,
                                                const std::filesystem::path& running) {
    // Device and inode together identify a file whatever its name. If another file is put at the
    // launch path, the path still matches but the inode differs, and the result is NotFound. The
    // stat of /proc/self/exe follows the link to the file actually running.
    struct stat at_launch_path {};
    struct stat running_file {};
    if (launch.empty() || ::stat(running.c_str(), &running_file) != 0 || ::stat(launch.c_str(), &at_launch_path) != 0 ||
        at_launch_path.st_dev != running_file.st_dev || at_launch_path.st_ino != running_file.st_ino) {
        return io_fail(IoError::Kind::NotFound, "the program's executable file was moved or deleted");
    }
    return launch;
}

IoResult<std::filesystem::path> own_executable() { return same_executable(launch_path, "/proc/self/exe"); }

IoResult<int> spawn_detached(const std::filesystem::path& executable, std::span<const std::string> arguments) {
    return spawn(executable.string(), arguments, Search::ExactPath);
}

IoResult<void> start_instance(const std::filesystem::path& executable, bool with_chooser) {
    std::vector<std::string> arguments;
    if (with_chooser) arguments.emplace_back(choose_database_argument);
    auto child = spawn_detached(executable, arguments);
    if (!child) return std::unexpected(std::move(child.error()));
    return {};
}

IoResult<void> relaunch(bool with_chooser) {
    auto executable = own_executable();
    if (!executable) return std::unexpected(std::move(executable.error()));
    return start_instance(*executable, with_chooser);
}

IoResult<void> open_web_page(std::string_view url) {
    // Only our own https addresses are opened; a leading "-" or another scheme could make
    // the opener do something else than show a page.
    if (!url.starts_with("https://")) return io_fail(IoError::Kind::InvalidInput, "not an https address");
    // The address travels as a single argument with no shell in between, so characters such as "&"
    // or ";" keep their literal meaning.
    const std::vector<std::string> arguments{std::string{url}};
    auto child = spawn("xdg-open", arguments, Search::Path);
    if (!child) return std::unexpected(std::move(child.error()));
    int status = 0;
    // A signal arriving in this process may interrupt the wait, which then starts again. The
    // successful wait also reaps the child.
    while (::waitpid(*child, &status, 0) < 0) {
        if (errno != EINTR) return std::unexpected(IoError::from_errno(errno, "cannot wait for xdg-open"));
    }
    // WEXITSTATUS has meaning only after a normal exit, so WIFEXITED is tested first; an opener
    // ended by a signal counts as a failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return io_fail(IoError::Kind::Other, "xdg-open could not open the address");
    }
    return {};
}

}  // namespace quillmoor::app::platform
