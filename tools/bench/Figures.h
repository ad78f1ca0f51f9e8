// The figures of the benchmark. Each is measured in several runs and reported as their median with their spread; a
// time is measured beside a reference of its own kind in the same run, and what is judged is the program's share over
// that reference. A figure whose screen does not exist yet says so in place of a number.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quorvel::bench {

// One run of a figure: its value, or why it cannot be measured. A time's value is the program's share: what it took
// over the reference, or as a multiple of it, as the figure says; `reference` is what the reference took in that run.
struct Sample {
    std::optional<double> value;
    QString note;
    std::optional<double> reference = {};
};

struct Figure {
    QString name;
    // The target: the figure holds when it is at most this. An infinite one is a figure without a target.
    double most;
    std::function<Sample()> run;
    // How many runs the median is taken of.
    int runs = 5;
    // What the reference of a time is, as "an empty dialog".
    QString reference = {};
};

double median(std::vector<double> values);

// Of the same run: the median of several openings of a reference, which is what a program's share is taken over.
class Reference {
public:
    void add(double millis) { m_millis.push_back(millis); }
    bool empty() const { return m_millis.empty(); }
    double millis() const { return m_millis.empty() ? 0 : median(m_millis); }

private:
    std::vector<double> m_millis;
};

// What the client does between frames, measured in this process against the local server on a manual clock.
Sample toLobby();
Sample dialogOpening();
Sample tableOpening();
// The purchase history, the mail and the leaderboard, of a thousand rows each.
Sample listOpening();
Sample frameWork();
Sample parsing();

// Measured in processes of their own, against the real clock: "program" is this benchmark's own path.
Sample firstFrameRatio(const QString& program);
Sample stillFrames(const QString& program);
Sample memoryOverFloor(const QString& program);
Sample webViewOpening(const QString& program);
// What a web page adds, client and page program together, while it is on show, or what is left of it after it closed.
Sample webPageMemory(const QString& program, bool left);
// The client idle in the lobby, or at a three-card table, in a real window under an X server of its own.
Sample idleCpu(const QString& program, bool atTable);
// Floods of sign-in replies and of random bodies on every command that the lobby handles.
Sample burstPeak(const QString& program);
Sample burstStall(const QString& program);

// The other half of those: what runs in the child process. Returns the process's exit status.
int child(const QString& mode);
int burstChild();

} // namespace quorvel::bench
