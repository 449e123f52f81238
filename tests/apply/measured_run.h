#pragma once

// Runs a program to its end, its output thrown away, and takes from the
// kernel's account of the finished child what it cost: the wall time and the
// peak of its resident memory (fsync and all, as a user waits for it).

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

struct MeasuredRun
{
    int exitCode = -1; // -1: it did not start or did not end by itself
    double wallMs = 0;
    double peakMb = 0;
};

inline MeasuredRun measuredRun(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    MeasuredRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started =
        posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (!started || wait4(child, &status, 0, &usage) != child)
        return run;
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.wallMs = wall.count();
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    return run;
}
