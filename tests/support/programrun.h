#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Running the program's own binary as a user runs it, and what came of it.

struct ProgramRun
{
    int status = -1; // -2 when it crashed, -1 when it did not finish in time
    QString out;
    QString err;
};

// The system's environment without a display (window-less commands must not
// need one), and home as HOME with configHome as XDG_CONFIG_HOME, so that
// the user's own settings are never read or written.
inline QProcessEnvironment programEnvironment(const QString& home, const QString& configHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    return env;
}

// programEnvironment with the home, its settings and the runtime folder all
// in dir.
inline QProcessEnvironment programEnvironmentIn(const QTemporaryDir& dir)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    QProcessEnvironment env = programEnvironment(home, home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    return env;
}

// Waits a minute at most for a started process (killed if it takes longer)
// and gives its exit status, standard output and standard error.
inline ProgramRun finishedRun(QProcess& process)
{
    if (!process.waitForFinished(60000)) {
        process.kill();
        return {};
    }
    ProgramRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Runs program with the arguments in env and gives what came of it.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    return finishedRun(process);
}

// A file of bytes named name in dir, for a run to read; empty when it
// cannot be written.
inline QString writeInto(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}
