#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

// One run of the program as a child, its output thrown away.
struct Child
{
    int status = -1; // the exit status, -1 when it did not start or exit
    double milliseconds = 0;
    double megabytes = 0; // the child's own peak resident memory, from wait4
};

// Runs the program with `arguments`, in this process's environment unless
// `environment` ("NAME=value" each) is given.
inline Child runChild(const QList<QByteArray>& arguments, const QList<QByteArray>& environment = {})
{
    std::vector<char*> argv {const_cast<char*>(LAMELLATOR_BINARY)};
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const QByteArray& variable : environment)
        envp.push_back(const_cast<char*>(variable.constData()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    Child child;
    if (posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environment.isEmpty() ? environ : envp.data())
        == 0) {
        int status = 0;
        rusage usage {};
        wait4(pid, &status, 0, &usage);
        child.milliseconds = timer.nsecsElapsed() / 1e6;
        child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        child.megabytes = usage.ru_maxrss / 1024.0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}
