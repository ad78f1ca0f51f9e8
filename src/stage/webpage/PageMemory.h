// The memory of the page program and of every process it started (the engine's renderers, its graphics and network
// processes), read from what the system tells of each, and the way to end all of them at once.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <csignal>
#include <cstdint>
#include <optional>

#include <sys/types.h>
#include <unistd.h>

namespace quorvel::pagememory {

// The whole tree of a process is bounded to this many: more is no engine of ours.
constexpr qsizetype mostProcesses = 512;

inline std::optional<QByteArray> readSmall(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return file.read(4096);
}

// Each thread lists the children that it started itself.
inline QList<pid_t> childrenOf(pid_t process)
{
    QList<pid_t> children;
    const QString tasks = "/proc/" + QString::number(process) + "/task";
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (const auto listed = readSmall(tasks + '/' + task + "/children"))
            for (const QByteArray& child : listed->simplified().split(' '))
                if (const pid_t id = pid_t(child.toInt()); id > 0)
                    children.append(id);
    return children;
}

// The process and everything below it, the process first.
inline QList<pid_t> treeOf(pid_t root)
{
    QList<pid_t> tree{root};
    for (qsizetype i = 0; i < tree.size() && tree.size() < mostProcesses; ++i)
        for (const pid_t child : childrenOf(tree[i]))
            if (!tree.contains(child))
                tree.append(child);
    return tree;
}

// Resident bytes, shared pages counted in each process that maps them, so the sum errs on the high side.
inline std::int64_t residentBytes(pid_t process)
{
    const auto statm = readSmall("/proc/" + QString::number(process) + "/statm");
    if (!statm)
        return 0;
    return statm->split(' ').value(1).toLongLong() * std::int64_t(sysconf(_SC_PAGESIZE));
}

inline std::int64_t residentBytesOfTree(pid_t root)
{
    std::int64_t total = 0;
    for (const pid_t process : treeOf(root))
        total += residentBytes(process);
    return total;
}

// Every process below the root, ended at once, so that none of them goes on allocating while the root ends.
inline void endDescendants(pid_t root)
{
    const QList<pid_t> tree = treeOf(root);
    for (qsizetype i = 1; i < tree.size(); ++i)
        ::kill(tree[i], SIGKILL);
}

} // namespace quorvel::pagememory
