#include "backends/sdl/CardProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ninefold {
namespace {

constexpr const char* kAsked = "NINEFOLD_ASK_CARD";
// A driver that takes longer than this is not worth waiting for.
constexpr std::chrono::milliseconds kPatience{5000};

// Every card's driver makes a device: a render node for Mesa's and most others, and its own device for NVIDIA's
// without its DRM module, or for a virtual machine's pass-through. Without one, OpenGL could only be emulated.
bool HasRenderNode() {
    std::error_code error;
    for (const char* device : {"/dev/nvidia0", "/dev/dxg"}) {
        if (std::filesystem::exists(device, error)) return true;
    }
    for (std::filesystem::directory_iterator node("/dev/dri", error), end; !error && node != end;
         node.increment(error)) {
        if (node->path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

// Begins the copy's answer, which a driver's own words might otherwise be taken for.
constexpr std::string_view kTag = "ninefold card: ";

// In the copy: opens a context on a window that is never shown, says whose it is, and ends.
[[noreturn]] void Answer() {
    const char* name = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window && SDL_GL_CreateContext(window)) {
            constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER
            using GetString = const unsigned char* (*)(unsigned);
            if (const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
                name = reinterpret_cast<const char*>(getString(kRendererName));
        }
    }
    std::printf("%.*s%s\n", static_cast<int>(kTag.size()), kTag.data(), name ? name : "");
    std::fflush(stdout);
    _exit(EXIT_SUCCESS);
}

// Whichever program opens the window answers as its copy, before anything of its own begins, when its parent asks:
// the variable names the parent. It goes either way, so that nothing the program starts takes it for a question.
[[maybe_unused]] const bool kAnswered = [] {
    const char* asked = std::getenv(kAsked);
    if (!asked) return false;
    const bool mine = std::to_string(getppid()) == asked;
    unsetenv(kAsked);
    if (mine) Answer();
    return false;
}();

std::string ThisProgram() {
    std::array<char, 4096> program{};
    if (readlink("/proc/self/exe", program.data(), program.size() - 1) <= 0) return {};
    return program.data();
}

std::string Ask(std::vector<std::string> command) {
    if (command.empty() || command.front().empty()) return {};
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};

    const std::string prefix = std::string(kAsked) + "=";
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with(prefix)) environment.push_back(*variable);
    }
    std::string asked = prefix + std::to_string(getpid());
    environment.push_back(asked.data());
    environment.push_back(nullptr);
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    // Drivers that fail complain at length. What else the game has open is none of the copy's business, and a copy
    // that outlived the game would hold it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t copy = 0;
    const bool started =
        posix_spawn(&copy, arguments.front(), &actions, nullptr, arguments.data(), environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    // The first whole line that bears the tag is the answer, as soon as it is read: a driver may say something
    // before it, and the copy may yet hang in its driver as it ends.
    std::string said;
    std::optional<std::string> answer;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // A signal that the game handles, such as the one that closes it, only cuts a wait short.
    for (std::array<char, 256> chunk{}; started && !answer;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = ends[0], .events = POLLIN, .revents = 0};
        const int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        const ssize_t read = ::read(ends[0], chunk.data(), chunk.size());
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        said.append(chunk.data(), static_cast<std::size_t>(read));
        for (std::size_t begin = 0, end = 0; (end = said.find('\n', begin)) != said.npos; begin = end + 1) {
            const std::string_view line = std::string_view(said).substr(begin, end - begin);
            if (line.starts_with(kTag)) {
                answer = line.substr(kTag.size());
                break;
            }
        }
    }
    close(ends[0]);
    // Whatever it was doing, its answer is in or too late. A driver stuck in the kernel can keep its process from
    // ending, killed or not: the game does not wait for it.
    if (started) {
        kill(copy, SIGKILL);
        std::thread([copy] {
            while (waitpid(copy, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
    return answer.value_or("");
}

}  // namespace

CardProbe::CardProbe()
    : answer_(std::async(std::launch::async, [] {
                  return HasRenderNode() ? Ask({ThisProgram()}) : std::string();
              }).share()) {}

CardProbe::CardProbe(std::vector<std::string> command)
    : answer_(std::async(std::launch::async, Ask, std::move(command)).share()) {}

const char* NamedDriver() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && *driver ? driver : nullptr;
}

bool EmulatesCard(std::string_view renderer) {
    return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](std::string_view emulator) { return renderer.find(emulator) != renderer.npos; });
}

}  // namespace ninefold
