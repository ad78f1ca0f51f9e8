// The figures of the benchmark. Each is measured five times and reported as its median; a figure whose screen does not
// exist yet says so in place of a number.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quorvel::bench {

// One run of a figure: its value, or why it cannot be measured.
struct Sample {
    std::optional<double> value;
    QString note;
};

struct Figure {
    QString name;
    // The target: the figure holds when it is at most this. An infinite one is a figure without a target.
    double most;
    std::function<Sample()> run;
};

double median(std::vector<double> values);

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
